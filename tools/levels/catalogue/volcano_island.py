"""The VolcanoIsland level: smoke, an eruption, and a lava flow that cools into new rock on the
shore."""

from levels.scene_model import Level
from levels.palette import GREEN, RED, SAND, WHITE, WOOD, rgba
from levels.decor import stage


def build(seed):
    L = Level("VolcanoIsland", 30, view=13, seed=seed)
    d = L.duration
    _ground, sky = stage(L, rgba(0.2, 0.5, 0.75))
    L.tint(sky, [(0, 0.6, 0.8, 0.95, 1), (10, 0.7, 0.6, 0.55, 1), (18, 0.55, 0.45, 0.45, 1), (d, 0.6, 0.78, 0.92, 1)])
    L.o(None, "Island", "cylinder", (0, 0, 2), (12, 1, 11), SAND)
    L.o(None, "Volcano", "cone", (0, 3.0, 4.5), (7, 5, 7), rgba(0.45, 0.35, 0.3))
    crater = L.o(None, "Crater", "sphere", (0, 5.3, 4.5), (1.4, 0.5, 1.4), rgba(0.5, 0.2, 0.1))
    L.tint(crater, [(0, 0.5, 0.2, 0.1, 1), (9, 0.5, 0.2, 0.1, 1), (11, 1, 0.4, 0.1, 1), (20, 1, 0.4, 0.1, 1),
                    (24, 0.5, 0.2, 0.1, 1), (d, 0.5, 0.2, 0.1, 1)])
    lava = L.o(None, "LavaFlow", "box", (0, 3.0, 2.75), (1.4, 6.1, 0.3), rgba(1, 0.35, 0.05), (35, 0, 0))
    L.show(lava, [(12, d)])
    L.tint(lava, [(12, 1, 0.35, 0.05, 1), (18, 1, 0.35, 0.05, 1), (24, 0.3, 0.28, 0.27, 1), (d, 0.3, 0.28, 0.27, 1)])
    for i in range(4):
        puff = L.o(None, "Puff", "sphere", (0, 6, 4.5), (0.8, 0.8, 0.8), rgba(0.7, 0.7, 0.7))
        start = 0.5 + i * 2.2
        L.show(puff, [(start, start + 4)])
        L.move(puff, [(start, 0, 5.8, 4.6), (start + 4, 1.8 + 0.3 * i, 9.5, 5.0)])
        L.size(puff, [(start, 0.6, 0.6, 0.6), (start + 4, 1.6, 1.4, 1.6)])
    for x, z in ((3.4, 3.6), (-3.6, 4.0)):
        palm = L.group(None, "Palm", (x, 0.5, z))
        L.o(palm, "Trunk", "cylinder", (0, 1.3, 0), (0.3, 2.6, 0.3), WOOD, (0, 0, 8))
        L.o(palm, "Fronds", "sphere", (0.15, 2.7, 0), (2.0, 0.5, 2.0), GREEN)

    cloud = L.target("SmokeCloud", "sphere", (0, 6.2, 4.2), (1.8, 1.5, 1.8), rgba(0.55, 0.55, 0.58),
                     find=[(2, 9)])
    L.show(cloud, [(1, 10)])
    L.move(cloud, [(1, 0, 6.2, 4.2), (9, 1.2, 7.0, 3.6), (10, 1.4, 7.2, 3.5)])
    boat = L.target("Boat", "box", (-5.5, 0.2, -5.5), (2.2, 0.9, 1.2), WHITE)
    L.part(boat, "Sail", "box", (0, 1.1, 0), (0.1, 1.4, 1.0), RED)
    L.move(boat, [(0, -5.5, 0.2, -5.5), (15, 5.5, 0.2, -6.0), (d, -5.5, 0.2, -5.5)])
    bomb = L.target("LavaBomb", "sphere", (0, 5.8, 4.3), (1.3, 1.3, 1.3), rgba(1, 0.45, 0.1), find=[(12, 18)])
    L.show(bomb, [(11, 18)])
    L.move(bomb, [(11, 0, 5.8, 4.3), (12.5, -2.5, 7.5, 3.0), (14, -4.5, 1.15, 1.0), (18, -4.5, 1.15, 1.0)])
    L.tint(bomb, [(11, 1, 0.45, 0.1, 1), (14, 1, 0.45, 0.1, 1), (18, 0.45, 0.25, 0.2, 1)])
    turtle = L.target("Turtle", "sphere", (-4.0, 0.9, -1.5), (1.6, 0.8, 1.3), rgba(0.3, 0.55, 0.3))
    L.part(turtle, "Head", "sphere", (0, 0, -0.75), (0.45, 0.4, 0.45), rgba(0.4, 0.65, 0.35))
    L.move(turtle, [(0, -4.0, 0.9, -1.5), (16, -4.0, 0.9, -1.5), (26, -4.8, 0.9, -3.0), (d, -4.8, 0.9, -3.0)])
    rock = L.target("NewRock", "box", (0, 1.1, -0.2), (0.5, 0.4, 0.5), rgba(0.25, 0.23, 0.23), (0, 15, 0),
                    find=[(24, d)])
    L.show(rock, [(22, d)])
    L.size(rock, [(22, 0.5, 0.4, 0.5), (24, 1.8, 1.2, 1.6), (d, 1.8, 1.2, 1.6)])
    hut = L.target("Hut", "box", (4.0, 1.3, 0.5), (2.2, 1.6, 1.8), rgba(0.8, 0.65, 0.4))
    L.part(hut, "Roof", "cone", (0, 1.3, 0), (2.8, 1.0, 2.4), rgba(0.6, 0.5, 0.2))
    return L
