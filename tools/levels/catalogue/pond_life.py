"""The PondLife level: tadpoles become frogs; a fish jumps once and a dragonfly lands on a lily pad
once."""

import math

from levels.scene_model import Level
from levels.palette import GRASS, ORANGE, STONE, WHITE, rgba
from levels.decor import stage
from levels.motion import circle_keys


def build(seed):
    L = Level("PondLife", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Pond", "cylinder", (0, 0.05, 1.5), (11, 0.2, 10), rgba(0.25, 0.5, 0.7))
    for x, z in ((1.5, 0.5), (-2.2, 2.8), (3.0, 3.2), (-3.8, -0.5), (0.2, 4.8)):
        L.o(None, "LilyPad", "cylinder", (x, 0.17, z), (1.6, 0.05, 1.6), rgba(0.3, 0.65, 0.3))
    for i in range(9):
        a = math.pi * (0.15 + 0.7 * i / 8)
        x, z = 5.6 * math.cos(a), 1.5 + 5.1 * math.sin(a)
        L.o(None, "Reed", "cylinder", (round(x, 2), 0.9, round(z, 2)), (0.12, 1.8, 0.12), rgba(0.45, 0.55, 0.25))
    L.o(None, "Rock", "sphere", (-4.8, 0.3, -4.2), (1.8, 0.9, 1.4), STONE)
    heron = L.group(None, "Heron", (4.8, 0, 7.6))
    L.o(heron, "Legs", "cylinder", (0, 0.8, 0), (0.1, 1.6, 0.1), ORANGE)
    L.o(heron, "Body", "sphere", (0, 2.0, 0), (1.0, 0.8, 1.4), rgba(0.7, 0.75, 0.8))

    tadpole = L.target("Tadpole", "sphere", (0.8, 0.45, 2.0), (1.4, 0.6, 1.6), rgba(0.2, 0.2, 0.2))
    L.part(tadpole, "Tail", "box", (0, 0, 1.0), (0.2, 0.3, 1.0), rgba(0.2, 0.2, 0.2))
    L.show(tadpole, [(0, 13)])
    L.move(tadpole, circle_keys((-1.0, 0.45, 2.0), 1.8, 0, 13, turns=1.5, y=0.45))
    fish = L.target("Fish", "sphere", (3.2, 0.2, 1.0), (1.6, 1.0, 1.0), ORANGE)
    L.show(fish, [(8, 11)])
    L.move(fish, [(8, 3.4, 0.25, 0.6), (9.5, 2.8, 2.2, 0.9), (11, 2.2, 0.25, 1.2)])
    frog = L.target("Frog", "sphere", (1.5, 0.6, 0.5), (1.4, 1.0, 1.3), rgba(0.35, 0.75, 0.25))
    for x in (-0.3, 0.3):
        L.o(frog, "Eye", "sphere", (x, 0.45, -0.2), (0.25, 0.3, 0.25), rgba(0.35, 0.75, 0.25))
    L.show(frog, [(13, d)])
    L.move(frog, [(13, 1.5, 0.6, 0.5), (21.5, 1.5, 0.6, 0.5), (22, -0.4, 2.0, 1.6), (22.5, -2.2, 0.6, 2.6),
                  (d, -2.2, 0.6, 2.6)])
    fly = L.target("Dragonfly", "box", (8, 3, 0), (1.6, 0.5, 1.4), rgba(0.3, 0.8, 0.9), find=[(18, 22)])
    L.part(fly, "Wings", "box", (0, 0.2, 0), (2.6, 0.05, 0.5), rgba(0.85, 0.95, 1, 0.7))
    L.show(fly, [(16, 24)])
    L.move(fly, [(16, 8, 3, 0.5), (18, 3.0, 0.45, 3.2), (22, 3.0, 0.45, 3.2), (22.8, 3.5, 3.0, 2.5), (24, 8, 3.5, 1.0)])
    duck = L.target("Duck", "sphere", (-3.5, 0.65, 5.6), (1.5, 1.1, 1.3), WHITE)
    L.part(duck, "Beak", "cone", (0.8, 0.2, 0), (0.3, 0.4, 0.3), ORANGE, (0, 0, -90))
    L.move(duck, [(0, -3.5, 0.65, 5.6), (15, 3.2, 0.65, 5.8), (d, -3.5, 0.65, 5.6)])
    L.target("LilyFlower", "cone", (-3.8, 0.75, -0.5), (1.3, 1.1, 1.3), rgba(1, 0.6, 0.8))
    return L
