"""The SkiSlope level: a skier rides the lift up, skis down in turns and drops a glove in the snow."""

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, SNOW, WHITE, WOOD, YELLOW, rgba
from levels.decor import house, stage


def build(seed):
    L = Level("SkiSlope", 30, view=13, light_rot=(35, -50, 0), seed=seed)
    d = L.duration
    stage(L, SNOW, rgba(0.6, 0.8, 1))
    ys = lambda z: 0.404 * (z + 4) if z > -4 else 0.0
    L.o(None, "Slope", "box", (0, 2.54, 3.61), (15, 1, 16), rgba(0.97, 0.98, 1), (-22, 0, 0))
    for x in (-2.9, -6.1):
        L.o(None, "Cable", "cylinder", (x, 2.6 + ys(0), 0), (0.05, 8.7, 0.05), BLACK, (68, 0, 0))
    for z in (-4.2, 4.2):
        L.o(None, "LiftTower", "box", (-4.5, ys(z) + 1.4, z + 0.2), (0.3, 2.8, 0.3), rgba(0.4, 0.4, 0.45))
    house(L, None, "Lodge", -3.8, -9.5, 3.6, 2.2, 2.0, DARKWOOD, rgba(0.9, 0.9, 0.95))
    L.o(None, "Table", "box", (2.0, 0.5, -6.5), (2.2, 1.0, 1.4), WOOD)
    for x, z in ((5.6, 1.0), (5.2, 5.5), (-6.2, 6.0), (6.0, -2.5)):
        g = L.group(None, "Pine", (x, ys(z), z))
        L.o(g, "Trunk", "cylinder", (0, 0.4, 0), (0.3, 0.8, 0.3), WOOD)
        L.o(g, "Needles", "cone", (0, 1.8, 0), (1.6, 2.4, 1.6), rgba(0.15, 0.4, 0.25))
    for x, z in ((-2.4, 2.0), (1.2, -0.8)):
        L.o(None, "Gate", "cylinder", (x, ys(z) + 0.8, z), (0.1, 1.6, 0.1), rgba(0.2, 0.4, 0.9))

    mug = L.target("Mug", "cylinder", (2.0, 1.75, -6.5), (1.4, 1.5, 1.4), rgba(0.9, 0.4, 0.3))
    L.part(mug, "Handle", "torus", (0.65, 0, 0), (0.6, 0.6, 0.6), rgba(0.9, 0.4, 0.3), (90, 0, 0))
    chair = L.target("LiftChair", "box", (-5.4, ys(4) + 1.6, 4), (1.3, 1.2, 1.0), YELLOW)
    down = []
    for lap in range(3):
        t0 = lap * 10
        down += [(t0, -5.4, ys(4) + 1.6, 4), (t0 + 10, -5.4, ys(-4) + 1.6, -4)]
    L.move(chair, down)
    skier = L.target("Skier", "box", (-3.6, 1.6, -4), (1.3, 1.6, 1.0), rgba(0.85, 0.15, 0.2))
    L.part(skier, "Head", "sphere", (0, 1.0, 0), (0.55, 0.5, 0.55), rgba(0.3, 0.5, 0.9))
    path = [(0, -3.6, -4), (10, -3.6, 4), (12, -3.0, 4.5), (14, -1.0, 3.0), (16.5, 2.5, 1.5), (19, -0.5, 0),
            (21.5, 2.0, -2.0), (24, 0.5, -5.5), (d, 0.5, -5.5)]
    keys = []
    for t, x, z in path:
        y = (ys(z) + 2.6 - 1.0) if t <= 10 else ys(z) + 0.8
        keys.append((t, x, round(y, 3), z))
    L.move(skier, keys)
    ball = L.target("Snowball", "sphere", (3.5, ys(5) + 0.4, 5), (0.8, 0.8, 0.8), WHITE, find=[(8.5, 14)])
    L.show(ball, [(6, 14)])
    roll = []
    for i in range(7):
        t = 6 + i
        z = 5 - 8.5 * i / 6
        s = 0.8 + i / 6
        roll.append((t, 3.5 - 0.5 * i / 6, round(ys(z) + s / 2, 3), round(z, 3)))
    L.move(ball, roll + [(14, 3.0, roll[-1][2], roll[-1][3])])
    L.size(ball, [(6, 0.8, 0.8, 0.8), (12, 1.8, 1.8, 1.8), (14, 1.8, 1.8, 1.8)])
    flag = L.target("Flag", "box", (-1.6, ys(-1) + 1.7, -1), (1.6, 1.7, 0.25), rgba(0.95, 0.3, 0.2))
    L.part(flag, "Pole", "cylinder", (-0.6, -0.5, 0), (0.1, 2.2, 0.1), rgba(0.3, 0.3, 0.3))
    glove = L.target("Glove", "box", (3.6, ys(2.2) + 0.3, 2.2), (1.4, 0.5, 1.4), rgba(0.2, 0.5, 0.95), (-22, 0, 0),
                     find=[(18, d)])
    L.show(glove, [(17.5, d)])
    return L
