"""The CampsiteNight level: dusk falls on the campsite: the fire is lit, an owl arrives, the tent
glows."""

from levels.scene_model import Level
from levels.palette import DARKWOOD, ORANGE, STONE, WOOD, YELLOW, rgba
from levels.decor import ring, stage, tree


def build(seed):
    L = Level("CampsiteNight", 30, view=12, light_rot=(25, 40, 0), seed=seed)
    d = L.duration
    ground, sky = stage(L, rgba(0.3, 0.5, 0.3))
    L.tint(ground, [(0, 0.32, 0.52, 0.3, 1), (20, 0.12, 0.2, 0.15, 1), (d, 0.1, 0.16, 0.14, 1)])
    L.tint(sky, [(0, 0.95, 0.6, 0.35, 1), (10, 0.45, 0.3, 0.5, 1), (20, 0.08, 0.08, 0.2, 1), (d, 0.05, 0.05, 0.15, 1)])
    stars = L.group(None, "Stars")
    L.show(stars, [(16, d)])
    for _ in range(14):
        L.o(stars, "Star", "sphere", (round(L.rng.uniform(-7, 7), 2), round(L.rng.uniform(3, 9), 2), 10.0),
            (0.18, 0.18, 0.05), rgba(1, 1, 0.85))
    moon = L.o(None, "Moon", "sphere", (4.5, 4, 10), (1.5, 1.5, 0.2), rgba(0.95, 0.95, 0.85))
    L.move(moon, [(0, 4.5, 2, 10), (d, 3.5, 7.5, 10)])
    oak = tree(L, None, "Oak", -4.0, 4.5, 4.0, 2.6, rgba(0.2, 0.4, 0.25))
    L.o(oak, "Branch", "box", (0.6, 2.35, -0.6), (1.6, 0.2, 0.2), WOOD, (0, 45, 0))
    for _ in range(4):
        tree(L, None, "Pine", L.rng.choice((-5.5, 5.5)), round(L.rng.uniform(6, 8.5), 2), 1.2, 2.0,
             rgba(0.15, 0.35, 0.2))
    L.o(None, "Log", "cylinder", (-3.4, 0.35, -1.2), (0.7, 2.2, 0.7), WOOD, (0, 80, 90))
    L.o(None, "Log", "cylinder", (1.9, 0.35, -3.2), (0.7, 2.2, 0.7), WOOD, (0, 20, 90))
    fire_ring = L.group(None, "FireRing", (-0.8, 0, -1.5))
    ring(L, fire_ring, "Stone", 8, 1.0, 0.15, "sphere", (0.45, 0.3, 0.45), STONE)
    L.o(fire_ring, "Wood", "box", (0, 0.2, 0), (1.2, 0.25, 0.3), DARKWOOD, (0, 45, 0))
    L.o(fire_ring, "Wood", "box", (0, 0.2, 0), (1.2, 0.25, 0.3), DARKWOOD, (0, -45, 0))

    kettle = L.target("Kettle", "cylinder", (1.5, 0.65, -1.2), (1.3, 1.1, 1.3), rgba(0.5, 0.55, 0.6))
    L.o(kettle, "Spout", "cone", (-0.55, 0.1, 0), (0.2, 0.5, 0.2), rgba(0.5, 0.55, 0.6), (0, 0, 60))
    flame = L.target("Flame", "cone", (-0.8, 1.1, -1.5), (1.2, 1.6, 1.2), ORANGE, find=[(9, d)])
    L.show(flame, [(8, d)])
    keys = [(8, 0.5, 0.5, 0.5), (9, 1.2, 1.6, 1.2)]
    t = 9.0
    while t + 1.5 <= d:
        keys.append((t + 0.75, 1.3, 1.9, 1.3))
        keys.append((t + 1.5, 1.2, 1.6, 1.2))
        t += 1.5
    L.size(flame, keys)
    owl = L.target("Owl", "sphere", (-3.5, 3.0, 3.3), (1.3, 1.6, 1.2), rgba(0.55, 0.4, 0.25))
    for x in (-0.2, 0.2):
        L.o(owl, "Eye", "sphere", (x, 0.15, -0.4), (0.25, 0.2, 0.2), YELLOW)
    L.show(owl, [(18, d)])
    tent = L.target("Tent", "cone", (2.8, 1.3, 3.5), (3.2, 2.6, 3.2), rgba(0.35, 0.5, 0.3), find=[(21, d)])
    L.tint(tent, [(0, 0.35, 0.5, 0.3, 1), (18, 0.3, 0.42, 0.28, 1), (21, 1, 0.8, 0.35, 1), (d, 1, 0.8, 0.35, 1)])
    return L
