"""The OrchardSeasons level: blossom, green apples, red apples, bare branches: the orchard's year."""

from levels.scene_model import Level
from levels.palette import GRASS, GREEN, ORANGE, RED, WOOD, rgba
from levels.decor import stage, tree


def build(seed):
    L = Level("OrchardSeasons", 28, view=12, seed=seed)
    d = L.duration
    ground, sky = stage(L, GRASS)
    L.tint(ground, [(0, 0.45, 0.72, 0.35, 1), (13, 0.42, 0.68, 0.3, 1), (16, 0.6, 0.55, 0.3, 1),
                    (21, 0.6, 0.55, 0.3, 1), (24, 0.94, 0.95, 0.98, 1), (d, 0.94, 0.95, 0.98, 1)])
    L.tint(sky, [(0, 0.7, 0.85, 0.98, 1), (14, 0.55, 0.78, 0.98, 1), (21, 0.85, 0.75, 0.6, 1),
                 (24, 0.8, 0.85, 0.9, 1), (d, 0.8, 0.85, 0.9, 1)])
    spots = ((-3.5, 4.5), (0.2, 6.5), (3.6, 4.0))
    for i, (x, z) in enumerate(spots):
        t = tree(L, None, "Tree", x, z, 2.2, 3.0)
        L.o(t, "Branch", "box", (0.6, 2.9, 0), (1.6, 0.18, 0.18), WOOD, (0, 0, 35))
        L.o(t, "Branch", "box", (-0.6, 2.7, 0), (1.4, 0.18, 0.18), WOOD, (0, 0, -40))
        crown = t.children[1]
        L.tint(crown, [(0, 1, 0.78, 0.86, 1), (6, 1, 0.78, 0.86, 1), (8, 0.3, 0.65, 0.3, 1),
                       (13, 0.3, 0.65, 0.3, 1), (15, 0.9, 0.55, 0.15, 1), (d, 0.9, 0.55, 0.15, 1)])
        L.size(crown, [(0, 3.0, 2.7, 3.0), (20 + i * 0.5, 3.0, 2.7, 3.0), (23, 0.05, 0.05, 0.05),
                       (d, 0.05, 0.05, 0.05)])
    greens = L.group(None, "GreenApples")
    L.show(greens, [(8, 14)])
    for x, y, z in ((3.2, 2.7, 2.4), (4.3, 3.6, 2.7), (-4.2, 3.0, 3.1), (-0.5, 3.2, 5.0)):
        L.o(greens, "Apple", "sphere", (x, y, z), (0.8, 0.8, 0.8), rgba(0.55, 0.8, 0.25))
    L.o(None, "Ladder", "box", (-1.6, 1.6, 3.0), (0.8, 3.2, 0.15), WOOD, (-20, 0, 10))
    L.o(None, "Basket", "cylinder", (1.5, 0.4, -3.5), (1.2, 0.8, 1.2), rgba(0.7, 0.5, 0.25))

    blossom = L.target("Blossom", "sphere", (-3.0, 2.9, 2.9), (1.3, 1.3, 1.3), rgba(1, 0.9, 0.95))
    L.show(blossom, [(0, 8)])
    apple = L.target("RedApple", "sphere", (3.2, 2.7, 2.4), (1.3, 1.3, 1.3), RED)
    L.show(apple, [(14, 24)])
    L.move(apple, [(14, 3.2, 2.7, 2.4), (20, 3.2, 2.7, 2.4), (21, 3.0, 0.65, 1.4), (d, 3.0, 0.65, 1.4)])
    pumpkin = L.target("Pumpkin", "sphere", (-2.0, 0.2, -1.5), (0.4, 0.3, 0.4), ORANGE, find=[(18, d)])
    L.o(pumpkin, "Stalk", "cylinder", (0, 0.55, 0), (0.12, 0.3, 0.12), GREEN)
    L.show(pumpkin, [(15, d)])
    L.size(pumpkin, [(15, 0.4, 0.3, 0.4), (18, 1.8, 1.3, 1.8), (d, 1.8, 1.3, 1.8)])
    L.move(pumpkin, [(15, -2.0, 0.15, -1.5), (18, -2.0, 0.62, -1.5), (d, -2.0, 0.62, -1.5)])
    robin = L.target("Robin", "sphere", (0.7, 3.5, 5.2), (1.25, 1.2, 1.2), rgba(0.55, 0.35, 0.25))
    L.o(robin, "Breast", "sphere", (0, -0.1, -0.3), (0.6, 0.6, 0.5), rgba(0.9, 0.3, 0.15))
    L.show(robin, [(23, d)])
    return L
