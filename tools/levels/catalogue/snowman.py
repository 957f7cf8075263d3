"""The Snowman level: snow falls, the snowman is built and dressed, then it melts in the sun."""

from levels.scene_model import Level
from levels.palette import BLACK, ORANGE, RED, SNOW, WHITE, YELLOW, rgba
from levels.decor import falling, stage, tree


def build(seed):
    L = Level("Snowman", 28, view=12, light_rot=(40, -20, 0), seed=seed)
    d = L.duration
    ground, sky = stage(L, SNOW, rgba(0.7, 0.8, 0.92))
    L.tint(ground, [(0, 0.96, 0.97, 1, 1), (20, 0.96, 0.97, 1, 1), (d, 0.75, 0.85, 0.7, 1)])
    L.tint(sky, [(0, 0.7, 0.75, 0.85, 1), (18, 0.75, 0.8, 0.9, 1), (22, 0.55, 0.8, 1, 1), (d, 0.55, 0.8, 1, 1)])
    sun = L.o(None, "Sun", "sphere", (-4, 1, 10), (2, 2, 0.3), YELLOW)
    L.show(sun, [(19, d)])
    L.move(sun, [(19, -4, 2, 10), (d, -3, 7.5, 10)])
    for x, z in ((-5.2, 7.5), (5.0, 7.0), (-4.6, 5.0)):
        tree(L, None, "Pine", x, z, 1.2, 2.2, rgba(0.15, 0.4, 0.25))
    L.o(None, "Shovel", "box", (-3.5, 0.9, -0.5), (0.7, 1.8, 0.1), rgba(0.4, 0.45, 0.5), (-10, 30, 0))
    flakes = L.group(None, "Snowfall")
    L.show(flakes, [(0, 18)])
    falling(L, flakes, "Flake", 16, 18, "sphere", (0.25, 0.25, 0.25), WHITE)
    man = L.group(None, "Snowman", (0, 0, 2))
    base = L.o(man, "Base", "sphere", (0, 0.15, 0), (0.3, 0.3, 0.3), SNOW)
    L.size(base, [(0, 0.3, 0.3, 0.3), (5, 2.6, 2.4, 2.6), (20, 2.6, 2.4, 2.6), (d, 2.0, 1.0, 2.0)])
    L.move(base, [(0, 0, 0.15, 0), (5, 0, 1.15, 0), (20, 0, 1.15, 0), (d, 0, 0.5, 0)])
    middle = L.o(man, "Middle", "sphere", (0, 2.3, 0), (0.3, 0.3, 0.3), SNOW)
    L.show(middle, [(5, d)])
    L.size(middle, [(5, 0.3, 0.3, 0.3), (8, 1.9, 1.8, 1.9), (20, 1.9, 1.8, 1.9), (d, 1.4, 0.9, 1.4)])
    L.move(middle, [(5, 0, 2.3, 0), (8, 0, 3.1, 0), (20, 0, 3.1, 0), (d, 0, 1.3, 0)])
    head = L.o(man, "Head", "sphere", (0, 4.0, 0), (0.3, 0.3, 0.3), SNOW)
    L.show(head, [(8, d)])
    L.size(head, [(8, 0.3, 0.3, 0.3), (10, 1.6, 1.55, 1.6), (20, 1.6, 1.55, 1.6), (d, 1.0, 0.8, 1.0)])
    L.move(head, [(8, 0, 4.0, 0), (10, 0, 4.7, 0), (20, 0, 4.7, 0), (d, 0, 2.1, 0)])

    scarf = L.target("Scarf", "box", (0.8, 2.9, 1.0), (1.2, 1.6, 0.3), RED, find=[(9, 20)])
    L.part(scarf, "Ring", "torus", (-0.8, 0.95, 1.0), (2.2, 2.0, 2.2), RED)
    L.show(scarf, [(9, 24)])
    L.move(scarf, [(9, 0.8, 2.9, 1.0), (20, 0.8, 2.9, 1.0), (24, 0.8, 0.8, 1.2)])
    carrot = L.target("Carrot", "cone", (0, 4.75, 0.7), (1.2, 1.4, 1.2), ORANGE, (-90, 0, 0), find=[(10, 20)])
    L.show(carrot, [(10, 24)])
    L.move(carrot, [(10, 0, 4.75, 0.7), (20, 0, 4.75, 0.7), (24, 0, 2.3, 1.3)])
    hat = L.target("Hat", "cylinder", (0, 5.98, 2), (1.3, 1.0, 1.3), BLACK, find=[(11, 19)])
    L.o(hat, "Brim", "cylinder", (0, -0.45, 0), (1.5, 0.08, 1.5), BLACK)
    L.show(hat, [(11, d)])
    L.move(hat, [(11, 0, 5.98, 2), (19, 0, 5.98, 2), (20.5, 2.4, 0.6, 3.6), (d, 2.4, 0.6, 3.6)])
    L.turn(hat, [(11, 0, 0, 0), (19, 0, 0, 0), (20.5, 0, 0, -70), (d, 0, 0, -70)])
    sled = L.target("Sled", "box", (-4.5, 0.45, -5), (2.0, 0.6, 1.2), rgba(0.7, 0.2, 0.2))
    for z in (-0.4, 0.4):
        L.o(sled, "Runner", "box", (0, -0.55, z), (1.1, 0.15, 0.1), rgba(0.3, 0.3, 0.3))
    L.move(sled, [(0, -4.5, 0.45, -5), (d, 4.5, 0.45, -5)])
    return L
