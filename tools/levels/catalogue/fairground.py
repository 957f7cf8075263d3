"""The Fairground level: the big wheel turns, the carousel spins and a child's balloon floats off
into the sky."""

import math

from levels.scene_model import Level
from levels.palette import GRASS, RED, SKY, WHITE, YELLOW, rgba
from levels.decor import person, ring
from levels.motion import circle_keys, spin


def build(seed):
    L = Level("Fairground", 30, view=55, ortho=False, cam_pos=(0, 8, -22), cam_rot=(15, 0, 0),
              light_rot=(40, -30, 0), seed=seed)
    d = L.duration
    L.o(None, "Ground", "box", (0, -0.5, 5), (40, 1, 40), GRASS)
    sky = L.o(None, "Sky", "box", (0, 15, 30), (80, 50, 1), SKY)
    L.tint(sky, [(0, 0.55, 0.78, 0.98, 1), (20, 0.9, 0.6, 0.5, 1), (d, 0.15, 0.12, 0.3, 1)])
    L.o(None, "Path", "box", (0, 0.01, -2), (14, 0.02, 5), rgba(0.85, 0.78, 0.6))
    for x in (-3.0, 0.0):
        L.o(None, "Leg", "box", (x, 3.25, 7.6), (0.3, 6.8, 0.3), WHITE, (0, 0, 25 if x < -1.5 else -25))
    wheel = L.group(None, "Wheel", (-1.5, 6.5, 7.2))
    spin(L, wheel, d, -1, axis=2)
    L.o(wheel, "Rim", "torus", (0, 0, 0), (9, 2, 9), rgba(0.9, 0.2, 0.3), (90, 0, 0))
    for i in range(3):
        L.o(wheel, "Spoke", "box", (0, 0, 0), (8.6, 0.15, 0.15), WHITE, (0, 0, 60 * i))
    colours = (rgba(0.3, 0.5, 0.9), YELLOW, rgba(0.3, 0.75, 0.4), rgba(0.9, 0.5, 0.2), rgba(0.7, 0.3, 0.8),
               rgba(0.2, 0.7, 0.8))
    for i, colour in enumerate(colours):
        a = math.radians(90 - 60 * i)
        pos = (round(4.2 * math.cos(a), 3), round(4.2 * math.sin(a), 3), -0.5)
        if i == 1:
            g = L.target("YellowGondola", "box", pos, (1.45, 1.35, 1.1), colour, parent=wheel, find=[(11, 19)])
        else:
            g = L.o(wheel, "Gondola", "box", pos, (1.3, 1.2, 1.0), colour)
        spin(L, g, d, 1, axis=2)
    carousel = L.group(None, "Carousel", (4.0, 0, 4.5))
    spin(L, carousel, d, 2, axis=1)
    L.o(carousel, "Platform", "cylinder", (0, 0.15, 0), (4, 0.3, 4), rgba(0.95, 0.85, 0.6))
    L.o(carousel, "Pole", "cylinder", (0, 1.8, 0), (0.3, 3.2, 0.3), YELLOW)
    L.o(carousel, "Roof", "cone", (0, 3.9, 0), (4.6, 1.4, 4.6), rgba(0.9, 0.3, 0.4))
    ring(L, carousel, "Horse", 4, 1.5, 1.0, "box", (0.4, 0.7, 0.9), WHITE)
    stall = L.group(None, "FlossStall", (-4.2, 0, -2.5))
    L.o(stall, "Counter", "box", (0, 0.6, 0.3), (2.0, 1.2, 1.0), rgba(0.95, 0.6, 0.75))
    L.o(None, "Basin", "cylinder", (1.2, 0.25, -3.8), (3.4, 0.5, 3.4), rgba(0.3, 0.55, 0.9))
    L.o(None, "PopcornCart", "box", (-1.5, 0.3, -3.5), (1.6, 0.6, 1.2), RED)
    person(L, None, "Child", (2.6, 0, -1.3), rgba(0.3, 0.6, 0.9), height=1.2)

    floss = L.target("CandyFloss", "sphere", (-4.2, 1.9, -2.5), (1.4, 1.4, 1.4), rgba(1, 0.7, 0.85))
    L.part(floss, "Stick", "cylinder", (0, -0.7, 0), (0.08, 0.6, 0.08), WHITE)
    balloon = L.target("Balloon", "sphere", (2.6, 3.2, -1.0), (1.4, 1.6, 1.4), RED, find=[(0, 12)])
    L.part(balloon, "String", "cylinder", (0, -1.3, 0), (0.03, 1.4, 0.03), WHITE)
    L.show(balloon, [(0, 25)])
    L.move(balloon, [(0, 2.6, 3.2, -1.0), (10, 2.6, 3.2, -1.0), (25, 5.5, 16, 8)])
    L.size(balloon, [(0, 1.4, 1.6, 1.4), (10, 1.4, 1.6, 1.4), (25, 0.3, 0.35, 0.3)])
    duck = L.target("Duck", "sphere", (2.3, 1.05, -3.8), (1.3, 1.1, 1.2), YELLOW)
    L.move(duck, circle_keys((1.2, 1.05, -3.8), 1.1, 0, d, turns=2, y=1.05))
    for i in (1, 2):
        other = L.o(None, "ToyDuck", "sphere", (0, 1.05, -3.8), (1.1, 0.9, 1.0), rgba(0.95, 0.95, 0.95))
        L.move(other, circle_keys((1.2, 1.05, -3.8), 1.1, 0, d, turns=2, phase=2 * math.pi * i / 3, y=1.05))
    popcorn = L.target("Popcorn", "box", (-1.5, 1.3, -3.5), (1.2, 1.4, 1.2), rgba(0.95, 0.95, 0.9))
    L.part(popcorn, "Pop", "sphere", (0, 0.75, 0), (1.1, 0.5, 1.1), rgba(1, 0.95, 0.6))
    booth = L.target("TicketBooth", "box", (4.6, 1.1, -1.0), (1.6, 2.2, 1.4), rgba(0.3, 0.5, 0.85))
    L.part(booth, "Roof", "cone", (0, 1.4, 0), (2.0, 0.6, 1.8), rgba(0.95, 0.85, 0.3))
    burst = L.target("Firework", "sphere", (5.5, 6.5, 7), (0.3, 0.3, 0.3), rgba(1, 0.5, 0.9), find=[(25, d)])
    L.show(burst, [(24, d)])
    L.size(burst, [(24, 0.3, 0.3, 0.3), (25, 3.0, 3.0, 3.0), (d, 3.2, 3.2, 3.2)])
    L.tint(burst, [(24, 1, 0.5, 0.9, 1), (27, 0.6, 0.8, 1, 1), (d, 1, 0.9, 0.4, 1)])
    return L
