"""The GardenGrowth level: a seed sprouts into a sunflower whose head turns after the sun."""

from levels.scene_model import Level
from levels.palette import DARKWOOD, GRASS, GREEN, RED, WHITE, YELLOW, rgba
from levels.decor import fence, stage, tree


def build(seed):
    L = Level("GardenGrowth", 24, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, GRASS)
    L.tint(sky, [(0, 0.9, 0.75, 0.6, 1), (12, 0.55, 0.8, 1, 1), (d, 0.95, 0.65, 0.45, 1)])
    sun = L.o(None, "Sun", "sphere", (-6, 2, 10), (2, 2, 0.3), YELLOW)
    L.move(sun, [(0, -6, 1.5, 10), (12, 0, 8, 10), (d, 6, 1.5, 10)])
    L.o(None, "Bed", "box", (0, 0.15, 2.2), (7, 0.3, 3.2), rgba(0.45, 0.3, 0.2))
    stem = L.o(None, "Stem", "cylinder", (0, 0.3, 2.2), (0.3, 0.05, 0.3), GREEN)
    L.size(stem, [(0, 0.3, 0.05, 0.3), (2, 0.3, 0.05, 0.3), (10, 0.3, 3.5, 0.3), (d, 0.3, 3.5, 0.3)])
    L.move(stem, [(0, 0, 0.3, 2.2), (2, 0, 0.3, 2.2), (10, 0, 2.05, 2.2), (d, 0, 2.05, 2.2)])
    leaves = L.group(None, "Leaves", (0, 0, 2.2))
    L.show(leaves, [(6, d)])
    L.o(leaves, "Leaf", "sphere", (0.5, 1.6, 0), (0.9, 0.2, 0.45), GREEN, (0, 0, 20))
    L.o(leaves, "Leaf", "sphere", (-0.5, 2.2, 0), (0.9, 0.2, 0.45), GREEN, (0, 0, -20))
    for x, c in ((-2.6, rgba(0.9, 0.3, 0.4)), (2.0, rgba(0.6, 0.4, 0.9)), (2.9, rgba(1, 0.6, 0.2))):
        L.o(None, "FlowerStem", "cylinder", (x, 0.8, 2.8), (0.12, 1.0, 0.12), GREEN)
        L.o(None, "Flower", "sphere", (x, 1.4, 2.8), (0.7, 0.5, 0.7), c)
    fence(L, None, "Fence", -6.5, 6.5, 6.5, WHITE)
    L.o(None, "Shed", "box", (-4.5, 1.5, 8.5), (3, 3, 2), rgba(0.5, 0.6, 0.4))
    tree(L, None, "Tree", 5.2, 8.2, 2.5, 2.6)

    can = L.target("WateringCan", "box", (-3.8, 0.85, -2.0), (1.4, 1.1, 0.9), rgba(0.3, 0.6, 0.8))
    L.o(can, "Spout", "cylinder", (0.7, 0.2, 0), (0.15, 0.8, 0.2), rgba(0.3, 0.6, 0.8), (0, 0, -55))
    L.turn(can, [(0, 0, 0, 0), (1, 0, 0, -25), (4, 0, 0, -25), (5, 0, 0, 0), (d, 0, 0, 0)])
    snail = L.target("Snail", "sphere", (4.5, 0.55, -5.0), (1.3, 1.1, 1.3), rgba(0.8, 0.55, 0.3))
    L.o(snail, "Body", "sphere", (-0.45, -0.35, 0), (0.9, 0.3, 0.5), rgba(0.75, 0.75, 0.6))
    L.move(snail, [(0, 4.5, 0.55, -5.0), (d, 1.2, 0.55, -3.5)])
    gnome = L.target("Gnome", "cylinder", (3.8, 0.6, -0.2), (1.2, 1.2, 1.2), rgba(0.2, 0.35, 0.8))
    L.o(gnome, "Hat", "cone", (0, 0.95, 0), (0.9, 0.9, 0.9), RED)
    L.o(gnome, "Beard", "sphere", (0, 0.25, -0.4), (0.6, 0.5, 0.3), WHITE)
    fly = L.target("Butterfly", "box", (-2.6, 2.2, 2.4), (1.6, 1.3, 0.2), rgba(0.95, 0.55, 0.9), (45, 0, 0))
    L.show(fly, [(14, 20)])
    L.move(fly, [(14, -2.6, 2.3, 2.4), (15, -0.3, 2.5, 0.6), (16, 2.0, 2.3, 2.4), (17, -0.3, 2.5, 0.6),
                 (18, -2.6, 2.3, 2.4), (19, 0.3, 2.5, 0.6), (20, 2.9, 2.3, 2.2)])
    head = L.target("Sunflower", "cylinder", (0, 4.1, 2.0), (0.4, 0.1, 0.4), YELLOW, (-60, -35, 0),
                    find=[(11, d)])
    L.part(head, "Seeds", "cylinder", (0, 0.06, -0.04), (0.2, 0.03, 0.2), DARKWOOD)
    L.show(head, [(10, d)])
    L.size(head, [(10, 0.4, 0.1, 0.4), (11, 2.0, 0.35, 2.0), (d, 2.0, 0.35, 2.0)])
    L.turn(head, [(10, -60, -35, 0), (d, -60, 35, 0)])
    return L
