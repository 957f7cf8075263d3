"""The CastleSiege level: a friendly siege: the drawbridge comes down, a cart rolls in and the flag
goes up."""

import math

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, GRASS, RED, STONE, WATER, YELLOW, rgba
from levels.decor import stage, tree


def build(seed):
    L = Level("CastleSiege", 30, view=13, light_rot=(45, -25, 0), seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Road", "box", (0, 0.01, -6.5), (2.6, 0.02, 11), rgba(0.7, 0.6, 0.45))
    L.o(None, "Moat", "box", (0, 0.02, 0.9), (15, 0.04, 3.4), WATER)
    castle = L.group(None, "Castle")
    wall = rgba(0.7, 0.68, 0.62)
    L.o(castle, "Wall", "box", (0, 2, 4), (15, 4, 2), wall)
    for x in (-6.5, -4.5, -2.6, 2.6, 4.5, 6.5):
        L.o(castle, "Merlon", "box", (x, 4.3, 3.2), (0.8, 0.6, 0.4), wall)
    for x in (-5.0, 5.0):
        L.o(castle, "Tower", "cylinder", (x, 3, 4), (2.6, 6, 2.6), wall)
        L.o(castle, "TowerRoof", "cone", (x, 6.8, 4), (3.0, 1.6, 3.0), rgba(0.35, 0.35, 0.6))
    L.o(castle, "Gatehouse", "box", (0, 2.75, 4), (4, 5.5, 2.4), rgba(0.65, 0.62, 0.56))
    L.o(castle, "Gate", "box", (0, 1.5, 2.78), (2.4, 3, 0.05), rgba(0.15, 0.12, 0.1))
    L.o(castle, "FlagPole", "cylinder", (0, 6.9, 3.7), (0.12, 2.8, 0.12), DARKWOOD)
    bridge = L.group(castle, "Bridge", (0, 0.1, 2.8), (90, 0, 0))
    L.turn(bridge, [(0, 90, 0, 0), (3, 90, 0, 0), (9, 0, 0, 0), (d, 0, 0, 0)])
    for x in (-1.3, 1.3):
        chain = L.o(castle, "Chain", "cylinder", (x, 2.6, 2.3), (0.08, 3.4, 0.08), BLACK, (-40, 0, 0))
        L.show(chain, [(9, d)])
    for x, z in ((-6, -4), (6, -3), (-5.5, -9)):
        tree(L, None, "Tree", x, z, 1.6, 1.8)

    guard = L.target("Guard", "cylinder", (2.4, 0.9, -2.2), (1.3, 1.8, 1.3), rgba(0.6, 0.15, 0.2))
    L.part(guard, "Helmet", "sphere", (0, 1.15, 0), (0.6, 0.5, 0.6), STONE)
    L.part(guard, "Spear", "cylinder", (0.75, 0.6, 0), (0.08, 3.2, 0.08), DARKWOOD)
    kite = L.target("Kite", "box", (-3.5, 5.5, -3.0), (1.5, 1.5, 0.15), rgba(0.95, 0.75, 0.2), (45, 0, 45))
    loop = []
    for i in range(13):
        a = 2 * math.pi * i / 6
        loop.append((d * i / 12, round(-3.5 + 1.2 * math.sin(a), 3), round(5.3 + 0.7 * math.sin(2 * a), 3), -3.0))
    L.move(kite, loop)
    L.target("Drawbridge", "box", (0, 0, -1.8), (2.4, 0.3, 3.6), rgba(0.5, 0.33, 0.18), parent=bridge,
                     find=[(9, 13.5), (20, d)])
    cart = L.target("Cart", "box", (-1.2, 1.0, -7.0), (1.6, 1.0, 1.4), rgba(0.7, 0.5, 0.25), find=[(10, 16)])
    for x in (-0.5, 0.5):
        L.part(cart, "Wheel", "cylinder", (x, -0.5, -0.75), (0.7, 0.12, 0.7), DARKWOOD, (0, 0, 90))
    L.part(cart, "Hay", "sphere", (0, 0.55, 0), (1.4, 0.6, 1.2), rgba(0.9, 0.8, 0.35))
    L.show(cart, [(0, 19.5)])
    L.move(cart, [(0, -1.2, 1.0, -7.0), (10, -1.2, 1.0, -7.0), (13, 0, 1.0, -3.5), (16, 0, 1.0, 0.8),
                  (19.5, 0, 1.0, 2.8)])
    trumpeter = L.target("Trumpeter", "cylinder", (-2.8, 4.8, 3.5), (1.3, 1.6, 1.3), rgba(0.2, 0.35, 0.75))
    L.part(trumpeter, "Trumpet", "cone", (0.6, 0.4, -0.5), (0.3, 0.9, 0.3), YELLOW, (0, 0, -70))
    L.show(trumpeter, [(20, d)])
    flag = L.target("Flag", "box", (1.0, 5.9, 3.7), (2.0, 1.8, 0.25), RED, find=[(25, d)])
    L.show(flag, [(17, d)])
    L.move(flag, [(17, 1.0, 5.9, 3.7), (25, 1.0, 7.5, 3.7), (d, 1.0, 7.5, 3.7)])
    return L
