"""The Bakery level: dough rises, goes into the oven and comes out a golden loaf."""

from levels.scene_model import Level
from levels.palette import RED, WHITE, WOOD, rgba
from levels.decor import person, row, stage


def build(seed):
    L = Level("Bakery", 18, view=12, light_rot=(55, 20, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.75, 0.6, 0.45), rgba(0.95, 0.88, 0.75))
    L.o(None, "Counter", "box", (-1.0, 0.6, 0.5), (8, 1.2, 2.4), rgba(0.6, 0.45, 0.3))
    L.o(None, "CounterTop", "box", (-1.0, 1.25, 0.5), (8.2, 0.1, 2.6), rgba(0.9, 0.88, 0.85))
    oven = L.group(None, "Oven", (3.6, 0, 5))
    L.o(oven, "Body", "box", (0, 1.6, 0), (3.2, 3.2, 3), rgba(0.4, 0.38, 0.38))
    L.o(oven, "Mouth", "box", (0, 1.6, -1.5), (1.8, 1.0, 0.05), rgba(0.15, 0.08, 0.05))
    glow = L.o(oven, "Glow", "box", (0, 1.6, -1.52), (1.4, 0.6, 0.02), rgba(0.3, 0.1, 0.05))
    L.tint(glow, [(0, 0.3, 0.1, 0.05, 1), (4, 1, 0.45, 0.1, 1), (7, 1, 0.45, 0.1, 1), (9, 0.3, 0.1, 0.05, 1)])
    L.o(oven, "Chimney", "cylinder", (0.8, 3.8, 0.5), (0.6, 1.4, 0.6), rgba(0.3, 0.3, 0.3))
    shelf = L.group(None, "Shelf", (-2.6, 0, 6))
    L.o(shelf, "Board", "box", (0, 2.6, 0), (4.5, 0.2, 1.2), WOOD)
    L.o(shelf, "Board", "box", (0, 4.4, 0), (4.5, 0.2, 1.2), WOOD)
    row(L, shelf, "Jar", 3, (-1.5, 3.05, 0), (1.5, 0, 0), "cylinder", (0.7, 0.8, 0.7), rgba(0.8, 0.9, 0.95, 0.7))
    baker = person(L, None, "Baker", (-3.8, 0, 3.0), WHITE)
    L.o(baker, "Hat", "cylinder", (0, 1.65, 0), (0.5, 0.4, 0.5), WHITE)
    L.move(baker, [(0, -3.8, 0, 3.0), (6, 0.5, 0, 3.0), (12, -2.0, 0, 3.0), (d, -3.8, 0, 3.0)])
    L.o(None, "Tray", "box", (-1.6, 1.35, 0.4), (2.2, 0.1, 1.6), rgba(0.5, 0.5, 0.52))

    L.target("Pretzel", "torus", (-4.0, 1.6, 0.2), (1.6, 1.6, 1.6), rgba(0.75, 0.45, 0.2))
    loaf = L.target("Loaf", "box", (-1.6, 1.55, 0.4), (1.2, 0.5, 0.9), rgba(0.96, 0.9, 0.75),
                    find=[(7.5, d)])
    L.size(loaf, [(0, 1.2, 0.5, 0.9), (4, 1.6, 1.0, 1.2), (d, 1.6, 1.0, 1.2)])
    L.move(loaf, [(0, -1.6, 1.55, 0.4), (4, -1.6, 1.8, 0.4), (4.6, -1.6, 1.8, 2.6), (5.4, 3.6, 1.8, 2.6),
                  (6, 3.6, 1.6, 5.0), (6.5, 3.6, 1.6, 5.0), (7.5, 2.2, 1.8, -0.1), (d, 2.2, 1.8, -0.1)])
    L.tint(loaf, [(0, 0.96, 0.9, 0.75, 1), (6, 0.96, 0.9, 0.75, 1), (6.5, 0.85, 0.55, 0.2, 1),
                  (d, 0.85, 0.55, 0.2, 1)])
    cupcake = L.target("Cupcake", "cylinder", (0.1, 1.8, 0.1), (1.3, 1.0, 1.3), rgba(0.95, 0.6, 0.75))
    L.o(cupcake, "Cherry", "sphere", (0, 0.75, 0), (0.35, 0.45, 0.35), RED)
    return L
