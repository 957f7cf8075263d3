"""The FarmyardDay level: the hen lays an egg at noon; the cat naps on the barn roof in the
afternoon."""

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, GRASS, RED, WHITE, rgba
from levels.decor import fence, house, stage, tree


def build(seed):
    L = Level("FarmyardDay", 20, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, GRASS)
    L.tint(sky, [(0, 0.95, 0.8, 0.6, 1), (10, 0.55, 0.78, 0.98, 1), (d, 0.95, 0.7, 0.45, 1)])
    barn = house(L, None, "Barn", -3, 4.2, 4.2, 3.6, 3.4, rgba(0.75, 0.2, 0.15), rgba(0.35, 0.3, 0.3))
    L.o(barn, "Door", "box", (0, 1.1, -1.81), (1.6, 2.2, 0.05), WHITE)
    house(L, None, "HenHouse", 3.2, 2.6, 2.4, 2.0, 1.6, rgba(0.85, 0.7, 0.45), RED)
    hen = L.group(None, "Hen", (3.9, 0, 0.9))
    L.o(hen, "Body", "sphere", (0, 0.45, 0), (0.8, 0.7, 0.9), WHITE)
    L.o(hen, "Comb", "box", (0, 0.85, -0.3), (0.1, 0.2, 0.25), RED)
    L.move(hen, [(0, 4.4, 0, 0.2), (6, 4.4, 0, 1.0), (9, 3.8, 0, 0.6), (14, 4.6, 0, 0.4), (d, 4.2, 0, 1.0)])
    fence(L, None, "Fence", -6.2, 6.2, -7.5)
    L.o(None, "Trough", "box", (-3.5, 0.35, -1.0), (2.0, 0.7, 0.9), DARKWOOD)
    for i, x in enumerate((-5.2, 5.3)):
        tree(L, None, "Tree", x, 7.5 - i, 2.4, 2.4)
    L.o(None, "Hay", "cylinder", (0.6, 0.55, 5.0), (1.6, 1.1, 1.6), rgba(0.9, 0.78, 0.35), (0, 0, 90))

    tractor = L.target("Tractor", "box", (-4.4, 0.9, -5), (1.9, 1.2, 1.4), rgba(0.2, 0.6, 0.25))
    L.o(tractor, "Cab", "box", (-0.2, 0.8, 0), (0.45, 0.8, 0.8), rgba(0.2, 0.6, 0.25))
    for x in (-0.3, 0.3):
        L.o(tractor, "Wheel", "cylinder", (x, -0.35, 0), (0.45, 1.15, 0.6), BLACK, (0, 0, 90))
    L.move(tractor, [(0, -4.4, 0.9, -5), (d / 2, 4.4, 0.9, -5), (d, -4.4, 0.9, -5)])
    egg = L.target("Egg", "sphere", (2.6, 0.75, -0.4), (1.2, 1.5, 1.2), rgba(0.98, 0.93, 0.82))
    L.show(egg, [(8, d)])
    cat = L.target("Cat", "sphere", (-3, 6.1, 2.9), (1.5, 1.0, 1.2), rgba(0.25, 0.25, 0.28))
    L.o(cat, "EarL", "cone", (-0.25, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.25, 0.25, 0.28))
    L.o(cat, "EarR", "cone", (0.25, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.25, 0.25, 0.28))
    L.show(cat, [(9, d)])
    return L
