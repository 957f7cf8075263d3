"""The Workshop level: in the clockmaker's workshop, sand becomes glass and glass becomes the
hourglass."""

from levels.scene_model import Level
from levels.palette import DARKWOOD, ORANGE, SAND, WHITE, WOOD, YELLOW, rgba
from levels.decor import stage
from levels.motion import spin


def build(seed):
    L = Level("Workshop", 40, view=12, light_rot=(55, 35, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.45, 0.3, 0.2), rgba(0.35, 0.28, 0.25))
    L.o(None, "Wall", "box", (0, 3.0, 5.8), (15, 6, 0.4), rgba(0.6, 0.5, 0.4))
    L.o(None, "Bench", "box", (1.25, 1.5, 2.0), (8.5, 1.0, 5.0), rgba(0.55, 0.38, 0.22))
    for x in (-2.6, 5.1):
        L.o(None, "BenchLeg", "box", (x, 0.5, -0.2), (0.4, 1.0, 0.4), DARKWOOD)
    furnace = L.group(None, "Furnace", (-4.8, 0, 4.3))
    L.o(furnace, "Body", "box", (0, 1.6, 0), (2.6, 3.2, 2.4), rgba(0.4, 0.35, 0.35))
    mouth = L.o(furnace, "Mouth", "box", (0.6, 1.8, -1.21), (1.0, 0.8, 0.02), rgba(0.3, 0.1, 0.05))
    L.tint(mouth, [(0, 0.3, 0.1, 0.05, 1), (7, 0.3, 0.1, 0.05, 1), (9, 1, 0.5, 0.1, 1), (16, 1, 0.5, 0.1, 1),
                   (18, 0.3, 0.1, 0.05, 1), (d, 0.3, 0.1, 0.05, 1)])
    clock = L.group(None, "CuckooClock", (4.2, 0, 5.2))
    L.o(clock, "Case", "box", (0, 3.8, 0), (2.0, 2.4, 0.8), DARKWOOD)
    L.o(clock, "Face", "cylinder", (0, 3.5, -0.41), (1.2, 0.05, 1.2), WHITE, (-90, 0, 0))
    L.o(clock, "Roof", "box", (0, 5.1, 0), (1.6, 1.6, 0.9), DARKWOOD, (0, 0, 45))
    L.o(None, "Stool", "cylinder", (4.2, 0.5, -2.6), (1.6, 1.0, 1.6), WOOD)
    L.o(None, "Shelf", "box", (-1.5, 4.2, 5.4), (4.0, 0.2, 0.6), WOOD)
    for i in range(3):
        L.o(None, "Jar", "cylinder", (-2.8 + 1.3 * i, 4.7, 5.4), (0.6, 0.8, 0.6), rgba(0.8, 0.9, 0.95, 0.8))

    sand = L.target("SandPile", "cone", (-1.5, 2.65, 1.2), (2.2, 1.3, 2.2), SAND, find=[(0, 8)])
    L.show(sand, [(0, 10)])
    L.size(sand, [(0, 2.2, 1.3, 2.2), (8, 2.2, 1.3, 2.2), (10, 0.4, 0.2, 0.4)])
    L.move(sand, [(0, -1.5, 2.65, 1.2), (8, -1.5, 2.65, 1.2), (10, -1.5, 2.1, 1.2)])
    glass = L.target("Magnifier", "torus", (3.6, 2.25, 0.4), (1.4, 1.4, 1.4), rgba(0.7, 0.55, 0.25))
    L.part(glass, "Lens", "cylinder", (0, 0, 0), (1.0, 0.05, 1.0), rgba(0.75, 0.9, 1, 0.6))
    L.part(glass, "Handle", "box", (1.1, 0, -0.2), (1.0, 0.2, 0.25), DARKWOOD, (0, 20, 0))
    mount = L.group(None, "GearMount", (-2.2, 4.1, 3.8), (-45, 0, 0))
    gear = L.target("Gear", "cylinder", (0, 0, 0), (1.6, 0.4, 1.6), rgba(0.75, 0.7, 0.6), parent=mount)
    for i in range(4):
        L.part(gear, "Tooth", "box", (0, 0, 0), (2.0, 0.3, 0.35), rgba(0.75, 0.7, 0.6), (0, 45 * i, 0))
    spin(L, gear, d, 5, axis=1)
    L.o(None, "GearStand", "box", (-2.2, 3.0, 4.2), (0.3, 1.8, 0.3), DARKWOOD)
    blob = L.target("GlassBlob", "sphere", (-4.2, 2.0, 3.2), (1.3, 1.3, 1.3), rgba(1, 0.55, 0.1), find=[(12, 18)])
    L.show(blob, [(10, 18)])
    L.move(blob, [(10, -4.2, 2.0, 3.2), (11, -2.5, 2.4, 1.0), (12, 0.8, 2.8, 1.5), (d, 0.8, 2.8, 1.5)])
    L.tint(blob, [(10, 1, 0.55, 0.1, 1), (14, 1, 0.55, 0.1, 1), (18, 0.7, 0.9, 1, 1)])
    bird = L.target("Cuckoo", "sphere", (4.2, 4.0, 4.6), (1.3, 1.3, 1.3), YELLOW, find=[(12.5, 16), (30.5, 34)])
    L.part(bird, "Beak", "cone", (0, 0, -0.65), (0.3, 0.4, 0.3), ORANGE, (-90, 0, 0))
    L.show(bird, [(12, 16), (30, 34)])
    L.move(bird, [(12, 4.2, 4.0, 4.6), (12.5, 4.2, 4.0, 3.9), (15.5, 4.2, 4.0, 3.9), (16, 4.2, 4.0, 4.6),
                  (30, 4.2, 4.0, 4.6), (30.5, 4.2, 4.0, 3.9), (33.5, 4.2, 4.0, 3.9), (34, 4.2, 4.0, 4.6)])
    cat = L.target("Cat", "sphere", (4.2, 1.5, -2.6), (1.5, 1.0, 1.2), rgba(0.3, 0.3, 0.32))
    for x in (-0.25, 0.25):
        L.o(cat, "Ear", "cone", (x, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.3, 0.3, 0.32))
    L.move(cat, [(0, 4.2, 1.5, -2.6), (20, 4.2, 1.5, -2.6), (21, 3.0, 0.5, -3.2), (26, -3.5, 0.5, -3.2),
                 (d, -3.5, 0.5, -3.2)])
    candle = L.target("Candle", "cylinder", (2.9, 2.8, 3.3), (1.2, 1.6, 1.2), rgba(0.95, 0.92, 0.8))
    L.o(candle, "Flame", "cone", (0, 0.7, 0), (0.3, 0.3, 0.3), ORANGE)
    L.size(candle, [(0, 1.2, 1.6, 1.2), (d, 1.2, 0.6, 1.2)])
    L.move(candle, [(0, 2.9, 2.8, 3.3), (d, 2.9, 2.3, 3.3)])
    hg = L.target("Hourglass", "cylinder", (0.8, 3.8, 1.5), (0.5, 0.3, 0.5), rgba(0.75, 0.9, 1, 0.9),
                  find=[(28, d)], collider=("box", (0, 0, 0), (4.4, 12.0, 4.4)))
    L.show(hg, [(18, d)])
    parts = [("BottomCap", "cylinder", (0, -1.65, 0), (2.2, 0.3, 2.2), DARKWOOD, 18),
             ("LowerBulb", "cone", (0, -0.75, 0), (1.8, 1.5, 1.8), rgba(0.75, 0.9, 1, 0.8), 20),
             ("UpperBulb", "cone", (0, 0.75, 0), (1.8, 1.5, 1.8), rgba(0.75, 0.9, 1, 0.8), 22),
             ("TopCap", "cylinder", (0, 1.65, 0), (2.2, 0.3, 2.2), DARKWOOD, 24),
             ("PillarL", "cylinder", (-0.95, 0, 0), (0.2, 3.3, 0.2), DARKWOOD, 26),
             ("PillarR", "cylinder", (0.95, 0, 0), (0.2, 3.3, 0.2), DARKWOOD, 26)]
    for name, mesh, off, size, colour, start in parts:
        rot = (180, 0, 0) if name == "UpperBulb" else (0, 0, 0)
        p = L.part(hg, name, mesh, off, size, colour, rot)
        L.show(p, [(start, d)])
    top = L.part(hg, "TopSand", "cone", (0, 0.55, 0), (1.4, 1.0, 1.4), SAND, (180, 0, 0))
    L.show(top, [(28, d)])
    L.size(top, [(28, top.scale[0], top.scale[1], top.scale[2]), (d, 0.2, 0.2, 0.2)])
    bottom = L.part(hg, "BottomSand", "cone", (0, -1.0, 0), (0.2, 0.2, 0.2), SAND)
    L.show(bottom, [(28, d)])
    L.size(bottom, [(28, bottom.scale[0], bottom.scale[1], bottom.scale[2]), (d, 2.8, 3.3, 2.8)])
    return L
