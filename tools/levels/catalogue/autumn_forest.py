"""The AutumnForest level: leaves fall, a squirrel buries an acorn, and later a sapling grows
there."""

from levels.scene_model import Level
from levels.palette import ORANGE, RED, WHITE, WOOD, rgba
from levels.decor import falling, scatter, stage, tree


def build(seed):
    L = Level("AutumnForest", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.45, 0.25), rgba(0.95, 0.8, 0.6))
    for x, z, c in ((-3.5, 4.0, rgba(0.9, 0.45, 0.1)), (0.5, 7.0, rgba(0.85, 0.3, 0.1)),
                    (4.2, 4.8, rgba(0.95, 0.7, 0.15)), (-5.5, 8.2, rgba(0.8, 0.35, 0.15)),
                    (5.8, 8.5, rgba(0.9, 0.55, 0.1))):
        tree(L, None, "Tree", x, z, 2.6, 3.0, c)
    leaves = L.group(None, "FallingLeaves")
    falling(L, leaves, "Leaf", 18, d, "box", (0.45, 0.05, 0.35), ORANGE)
    scatter(L, None, "LeafPile", 10, (-6, 6), (-12, -7), 0.05, "box", (0.6, 0.08, 0.45), rgba(0.85, 0.4, 0.1))
    L.o(None, "Log", "cylinder", (3.6, 0.4, 1.8), (0.8, 2.8, 0.8), WOOD, (0, 70, 90))
    mound = L.o(None, "Mound", "sphere", (0.9, 0.05, -1.0), (1.6, 0.3, 1.6), rgba(0.4, 0.28, 0.15))
    L.show(mound, [(11, d)])

    acorn = L.target("Acorn", "sphere", (0.9, 0.7, -1.0), (1.2, 1.4, 1.2), rgba(0.6, 0.4, 0.15))
    L.part(acorn, "Cap", "sphere", (0, 0.45, 0), (1.25, 0.55, 1.25), rgba(0.4, 0.27, 0.12))
    L.show(acorn, [(0, 11)])
    squirrel = L.target("Squirrel", "sphere", (-3.0, 0.65, 2.6), (1.3, 1.2, 1.4), rgba(0.8, 0.4, 0.15))
    L.part(squirrel, "Tail", "sphere", (0, 0.6, 0.6), (0.7, 1.2, 0.5), rgba(0.85, 0.5, 0.2))
    L.move(squirrel, [(0, -3.0, 0.65, 2.6), (4, -3.0, 0.65, 2.6), (7, -0.7, 0.65, -1.0), (11, -0.7, 0.65, -1.0),
                      (14, -3.0, 0.65, 2.6), (d, -3.0, 0.65, 2.6)])
    mushroom = L.target("Mushroom", "sphere", (3.6, 1.1, -3.2), (1.6, 0.9, 1.6), RED)
    L.part(mushroom, "Stem", "cylinder", (0, -0.6, 0), (0.5, 0.8, 0.5), WHITE)
    fox = L.target("Fox", "sphere", (2.2, 0.95, 1.0), (1.4, 1.4, 1.3), ORANGE)
    L.part(fox, "Tail", "sphere", (0.8, -0.3, 0.2), (0.9, 0.4, 0.4), WHITE)
    L.show(fox, [(8, 20)])
    hog = L.target("Hedgehog", "sphere", (-4.8, 0.55, -6.0), (1.5, 1.0, 1.3), rgba(0.45, 0.35, 0.25))
    L.move(hog, [(0, -4.8, 0.55, -6.0), (d, 4.8, 0.55, -6.5)])
    sapling = L.target("Sapling", "cone", (0.9, 0.9, -1.0), (0.3, 0.3, 0.3), rgba(0.35, 0.75, 0.3), find=[(22, d)])
    L.show(sapling, [(20, d)])
    L.size(sapling, [(20, 0.3, 0.3, 0.3), (22, 1.4, 1.8, 1.4), (d, 1.4, 1.8, 1.4)])
    L.move(sapling, [(20, 0.9, 0.3, -1.0), (22, 0.9, 0.9, -1.0), (d, 0.9, 0.9, -1.0)])
    return L
