"""The IceRink level: skaters circle the rink; one of them falls once and leaves a scarf on the
ice."""

import math

from levels.scene_model import Level
from levels.palette import BLACK, RED, SNOW, WHITE, WOOD, rgba
from levels.decor import person, stage, tree
from levels.motion import circle_keys


def build(seed):
    L = Level("IceRink", 30, view=12, seed=seed)
    d = L.duration
    stage(L, SNOW, rgba(0.65, 0.75, 0.9))
    L.o(None, "Ice", "box", (0, 0.1, 0.25), (11, 0.2, 13.5), rgba(0.8, 0.92, 1))
    for x in (-5.6, 5.6):
        L.o(None, "Board", "box", (x, 0.4, 0.25), (0.2, 0.6, 13.5), rgba(0.9, 0.3, 0.3))
    for z in (-6.5, 7.0):
        L.o(None, "Board", "box", (0, 0.4, z), (11.4, 0.6, 0.2), rgba(0.9, 0.3, 0.3))
    L.o(None, "Stand", "box", (4.4, 0.6, -8.6), (2.4, 1.2, 1.2), WOOD)
    L.o(None, "Plinth", "box", (-4.0, 0.5, -8.2), (1.2, 1.0, 1.2), WHITE)
    centre, radius, speed = (0, 0.95, 1.0), 3.0, 24.0   # degrees per second
    for phase, colour in ((147, rgba(0.3, 0.5, 0.9)), (267, rgba(0.2, 0.7, 0.4))):
        skater = person(L, None, "Skater", (0, 0, 0), colour, height=1.8)
        keys = circle_keys(centre, radius, 0, d, turns=speed * d / 360, phase=math.radians(phase), y=0.2)
        L.move(skater, keys)
    for x, z in ((-6.5, 9), (6.5, 8.5)):
        tree(L, None, "Pine", x, z, 1.2, 2.0, rgba(0.15, 0.4, 0.25))

    penguin = L.target("Penguin", "sphere", (-4.0, 1.0, -5.2), (1.3, 1.6, 1.2), rgba(0.1, 0.1, 0.15))
    L.part(penguin, "Belly", "sphere", (0, -0.1, -0.45), (0.9, 1.2, 0.4), WHITE)
    L.move(penguin, [(0, -4.0, 1.0, -5.2), (15, 4.0, 1.0, -5.2), (d, -4.0, 1.0, -5.2)])
    cup = L.target("Cup", "cylinder", (4.4, 1.85, -8.6), (1.3, 1.3, 1.3), rgba(0.55, 0.3, 0.15))
    L.part(cup, "Steam", "sphere", (0, 0.9, 0), (0.5, 0.5, 0.5), rgba(1, 1, 1, 0.6))
    trophy = L.target("Trophy", "cylinder", (-4.0, 1.75, -8.2), (1.3, 1.5, 1.3), rgba(0.95, 0.8, 0.25))
    L.part(trophy, "Handles", "torus", (0, 0.2, 0), (1.8, 0.8, 0.6), rgba(0.95, 0.8, 0.25), (90, 0, 0))
    fall_angle = -45.0
    fall = (centre[0] + radius * math.cos(math.radians(fall_angle)), centre[2] + radius * math.sin(math.radians(fall_angle)))
    red = L.target("FallenSkater", "cylinder", (0, 1.05, 0), (1.3, 1.7, 1.3), RED, find=[(12.5, 15.5)])
    L.part(red, "Head", "sphere", (0, 1.05, 0), (0.55, 0.5, 0.55), rgba(0.96, 0.8, 0.65))
    before = circle_keys(centre, radius, 0, 12, turns=speed * 12 / 360,
                         phase=math.radians(fall_angle - speed * 12), y=1.05)
    after = circle_keys(centre, radius, 16, d, turns=speed * (d - 16) / 360, phase=math.radians(fall_angle), y=1.05)
    L.move(red, before + [(12.5, fall[0] - 0.3, 0.85, fall[1] + 0.3), (15.5, fall[0] - 0.3, 0.85, fall[1] + 0.3)] + after)
    L.turn(red, [(0, 0, 0, 0), (12, 0, 0, 0), (12.5, 0, 0, -80), (15.5, 0, 0, -80), (16, 0, 0, 0), (d, 0, 0, 0)])
    out = (centre[0] + 5.2 * math.cos(math.radians(fall_angle)), centre[2] + 5.2 * math.sin(math.radians(fall_angle)))
    scarf = L.target("Scarf", "box", (round(out[0], 3), 0.35, round(out[1], 3)), (1.6, 0.3, 1.6),
                     rgba(0.95, 0.2, 0.5))
    L.part(scarf, "Fringe", "box", (0.6, 0, -0.95), (0.4, 0.2, 0.5), rgba(0.95, 0.9, 0.3))
    L.show(scarf, [(13, d)])
    puck = L.target("Puck", "cylinder", (-4.6, 0.45, -3.0), (1.4, 0.5, 1.4), BLACK)
    L.move(puck, [(0, -4.6, 0.45, -3.0), (7.5, -4.6, 0.45, 5.5), (15, -4.4, 0.45, -3.0), (22.5, -4.6, 0.45, 5.5),
                  (d, -4.6, 0.45, -3.0)])
    return L
