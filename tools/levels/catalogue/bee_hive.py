"""The BeeHive level: bees leave the hive and visit the flowers in turn: find the one on the purple
flower."""

from levels.scene_model import Level
from levels.palette import BLACK, GRASS, GREEN, ORANGE, RED, WHITE, WOOD, YELLOW, rgba
from levels.decor import scatter, stage, tree


def build(seed):
    L = Level("BeeHive", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    flowers = ((-4.2, YELLOW), (-1.4, RED), (1.4, rgba(0.6, 0.3, 0.85)), (4.2, WHITE))
    for x, c in flowers:
        L.o(None, "Stem", "cylinder", (x, 1.3, 2.6), (0.2, 2.6, 0.2), GREEN)
        L.o(None, "Bloom", "cylinder", (x, 2.6, 2.5), (2.0, 0.3, 2.0), c, (-45, 0, 0))
        L.o(None, "Heart", "sphere", (x, 2.72, 2.38), (0.6, 0.2, 0.6), ORANGE, (-45, 0, 0))
    L.o(None, "HivePost", "box", (-4.5, 0.35, -3.0), (0.4, 0.7, 0.4), WOOD)
    L.o(None, "Leaf", "sphere", (0.0, 0.15, -1.5), (2.4, 0.2, 1.6), GREEN)
    scatter(L, None, "Clover", 8, (-6, 6), (-12, -6), 0.1, "sphere", (0.5, 0.15, 0.5), rgba(0.35, 0.6, 0.3))
    tree(L, None, "Tree", 5.0, 7.5, 2.5, 3)
    for i in range(2):
        other = L.o(None, "Bee", "sphere", (-4.5, 3.5, -1.8), (0.6, 0.5, 0.5), YELLOW)
        L.show(other, [(2 + i * 4, 12 + i * 4)])
        L.move(other, [(2 + i * 4, -4.5, 3.5, -1.8), (7 + i * 4, -2.5 + 5 * i, 4.5, 0), (12 + i * 4, -4.5, 3.5, -1.8)])

    hive = L.target("Hive", "box", (-4.5, 1.6, -3.0), (1.6, 1.8, 1.4), rgba(0.95, 0.8, 0.4))
    L.part(hive, "Roof", "box", (0, 1.0, 0), (1.9, 0.2, 1.7), WOOD)
    L.part(hive, "Door", "box", (0, -0.5, -0.71), (0.5, 0.3, 0.02), BLACK)
    bug = L.target("Ladybug", "sphere", (-0.4, 0.65, -1.5), (1.3, 0.8, 1.3), RED)
    L.move(bug, [(0, -0.4, 0.65, -1.5), (15, 0.4, 0.65, -1.6), (d, -0.4, 0.65, -1.5)])
    bee = L.target("Bee", "sphere", (-4.5, 3.5, -1.8), (1.3, 1.2, 1.2), YELLOW, find=[(12, 16)])
    L.part(bee, "Stripe", "cylinder", (0, 0, 0), (1.32, 0.3, 0.3), BLACK, (0, 0, 90))
    L.part(bee, "Wings", "box", (0, 0.65, 0), (1.4, 0.05, 0.5), rgba(0.9, 0.95, 1, 0.7))
    L.show(bee, [(1, 24)])
    at = {name: (x, 3.17, 1.93) for name, (x, _) in zip(("yellow", "red", "purple", "white"), flowers)}
    L.move(bee, [(1, -4.5, 3.5, -1.8), (3.5, *at["yellow"]), (7.5, *at["yellow"]), (8, *at["red"]),
                 (11.5, *at["red"]), (12, *at["purple"]), (16, *at["purple"]), (16.5, *at["white"]),
                 (20, *at["white"]), (23, -4.5, 3.5, -1.8), (24, -4.5, 3.5, -1.8)])
    jar = L.target("HoneyJar", "cylinder", (3.0, 0.65, -3.5), (1.3, 1.3, 1.3), rgba(0.95, 0.65, 0.1))
    L.part(jar, "Lid", "cylinder", (0, 0.7, 0), (1.35, 0.2, 1.35), rgba(0.85, 0.2, 0.2))
    fly = L.target("Butterfly", "box", (-2.0, 2.1, -0.5), (1.6, 1.3, 0.2), rgba(0.4, 0.7, 1), (45, 0, 0))
    L.show(fly, [(6, 18)])
    L.move(fly, [(6, -2.0, 2.1, -0.5), (9, 1.5, 2.5, -0.2), (12, -1.0, 2.2, -0.6), (15, 2.0, 2.1, -0.4),
                 (18, -2.0, 2.3, -0.5)])
    worm = L.target("Caterpillar", "box", (4.0, 0.4, -5.5), (1.8, 0.8, 1.0), rgba(0.5, 0.8, 0.2))
    L.part(worm, "Head", "sphere", (-1.0, 0.2, 0), (0.7, 0.7, 0.7), rgba(0.4, 0.7, 0.15))
    L.move(worm, [(0, 4.0, 0.4, -5.5), (d, -4.0, 0.4, -5.8)])
    return L
