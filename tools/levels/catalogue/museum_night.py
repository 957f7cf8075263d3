"""The MuseumNight level: at night the guard patrols the hall, and late on the statue turns its
head."""

from levels.scene_model import Level
from levels.palette import RED, WHITE, YELLOW, rgba
from levels.decor import stage


def build(seed):
    L = Level("MuseumNight", 30, view=12, light_rot=(70, 10, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.35, 0.25, 0.2), rgba(0.12, 0.12, 0.2))
    L.o(None, "BackWall", "box", (0, 2.25, 6.3), (15, 4.5, 0.4), rgba(0.45, 0.42, 0.5))
    L.o(None, "Rug", "box", (0, 0.01, 0.5), (5, 0.02, 9), rgba(0.5, 0.12, 0.15))
    for x in (-6.2, 6.2):
        L.o(None, "Column", "cylinder", (x, 2.25, 4.5), (0.8, 4.5, 0.8), rgba(0.8, 0.78, 0.72))
    L.o(None, "Frame", "box", (3.6, 2.6, 6.05), (2.2, 1.6, 0.1), rgba(0.7, 0.55, 0.2))
    L.o(None, "Pedestal", "box", (0, 0.6, 2.5), (1.6, 1.2, 1.6), WHITE)
    L.o(None, "StatueBody", "cylinder", (0, 2.3, 2.5), (1.0, 2.2, 1.0), rgba(0.85, 0.85, 0.82))
    L.o(None, "VasePlinth", "box", (-4.0, 0.6, 1.0), (1.2, 1.2, 1.2), WHITE)
    L.o(None, "SkullPlinth", "box", (3.8, 0.5, 2.5), (2.4, 1.0, 1.6), WHITE)
    L.o(None, "MaskCase", "box", (3.2, 0.5, -2.5), (1.6, 1.0, 1.4), rgba(0.3, 0.3, 0.35))
    L.o(None, "Cushion", "box", (-3.0, 0.75, -2.5), (1.6, 0.3, 1.6), rgba(0.55, 0.1, 0.2))
    L.o(None, "CushionStand", "box", (-3.0, 0.3, -2.5), (1.0, 0.6, 1.0), rgba(0.3, 0.3, 0.35))
    moon = L.o(None, "Moonbeam", "box", (-1.5, 0.02, 4.5), (2.0, 0.02, 2.0), rgba(0.6, 0.65, 0.85))
    L.move(moon, [(0, -1.5, 0.02, 4.5), (d, 1.5, 0.02, 4.0)])

    vase = L.target("Vase", "sphere", (-4.0, 2.0, 1.0), (1.3, 1.6, 1.3), rgba(0.2, 0.4, 0.75))
    L.part(vase, "Neck", "cylinder", (0, 0.9, 0), (0.5, 0.4, 0.5), rgba(0.2, 0.4, 0.75))
    painting = L.target("Painting", "box", (-3.5, 2.6, 6.05), (2.4, 1.8, 0.1), rgba(0.3, 0.55, 0.35))
    L.part(painting, "Sun", "sphere", (0.5, 0.4, -0.06), (0.5, 0.5, 0.02), YELLOW)
    skull = L.target("Skull", "box", (3.8, 1.6, 2.5), (2.2, 1.2, 1.4), rgba(0.9, 0.88, 0.8))
    L.part(skull, "Jaw", "box", (-0.3, -0.45, -0.5), (1.4, 0.3, 0.4), rgba(0.9, 0.88, 0.8))
    L.target("Mask", "box", (3.2, 1.5, -2.5), (1.3, 1.5, 0.3), rgba(0.9, 0.75, 0.2), (45, 0, 0))
    crown = L.target("Crown", "cylinder", (-3.0, 1.3, -2.5), (1.4, 0.8, 1.4), rgba(0.95, 0.8, 0.2))
    L.part(crown, "Jewel", "sphere", (0, 0, -0.7), (0.3, 0.3, 0.1), RED)
    guard = L.target("Guard", "cylinder", (-5.0, 0.9, -0.8), (1.3, 1.8, 1.3), rgba(0.15, 0.2, 0.4))
    L.part(guard, "Head", "sphere", (0, 1.15, 0), (0.6, 0.55, 0.6), rgba(0.96, 0.8, 0.65))
    L.part(guard, "Cap", "cylinder", (0, 1.45, 0), (0.65, 0.15, 0.65), rgba(0.15, 0.2, 0.4))
    L.part(guard, "Torch", "cone", (0.7, 0.3, -0.5), (0.6, 1.2, 0.6), rgba(1, 1, 0.7, 0.5), (-70, 0, 0))
    L.move(guard, [(0, -5.0, 0.9, -0.8), (7.5, 5.0, 0.9, -0.8), (15, -5.0, 0.9, -0.8), (22.5, 5.0, 0.9, -0.8),
                   (d, -5.0, 0.9, -0.8)])
    head = L.target("StatueHead", "sphere", (0, 4.1, 2.5), (1.3, 1.4, 1.3), rgba(0.85, 0.85, 0.82), find=[(24, d)])
    L.part(head, "Nose", "cone", (0, 0, -0.7), (0.3, 0.4, 0.3), rgba(0.85, 0.85, 0.82), (-90, 0, 0))
    L.turn(head, [(0, 0, 0, 0), (22, 0, 0, 0), (24, 0, 80, 0), (d, 0, 80, 0)])
    return L
