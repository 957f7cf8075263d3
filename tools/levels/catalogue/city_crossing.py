"""The CityCrossing level: traffic lights cycle; the bus waits at the red light while a pedestrian
crosses."""

from levels.scene_model import Level
from levels.palette import BLACK, RED, WHITE, WOOD, YELLOW, rgba
from levels.decor import row, stage, tree
from levels.motion import bob, dedupe_jumps


def build(seed):
    L = Level("CityCrossing", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.32, 0.32, 0.35), rgba(0.7, 0.82, 0.95))
    L.o(None, "FrontWalk", "box", (0, 0.15, -7.3), (15, 0.3, 13.4), rgba(0.72, 0.7, 0.66))
    L.o(None, "BackWalk", "box", (0, 0.15, 7.6), (15, 0.3, 5.2), rgba(0.72, 0.7, 0.66))
    row(L, None, "Stripe", 5, (3.3, 0.01, 0.3), (0, 0, 1.0), "box", (2.0, 0.02, 0.5), WHITE)
    L.o(None, "StopLine", "box", (1.7, 0.01, 3.6), (0.25, 0.02, 2.4), WHITE)
    for i, (x, h, c) in enumerate(((-5, 5, rgba(0.75, 0.55, 0.45)), (-1.5, 4, rgba(0.6, 0.65, 0.75)),
                                   (2.2, 5.5, rgba(0.85, 0.8, 0.6)), (5.6, 4.5, rgba(0.55, 0.6, 0.55)))):
        L.o(None, "Building", "box", (x, h / 2, 9.0), (3.4, h, 2.2), c)
    light = L.group(None, "TrafficLight", (5.3, 0, 5.7))
    L.o(light, "Pole", "cylinder", (0, 1.6, 0), (0.18, 3.2, 0.18), rgba(0.2, 0.2, 0.2))
    L.o(light, "Head", "box", (0, 3.6, 0), (0.7, 1.9, 0.5), rgba(0.15, 0.15, 0.15))
    phases = {"Red": [(10, 18), (28, 30)], "Amber": [(8, 10), (26, 28)], "Green": [(0, 8), (18, 26)]}
    colours = {"Red": (1, 0.15, 0.1), "Amber": (1, 0.7, 0.1), "Green": (0.2, 1, 0.3)}
    for i, lamp_name in enumerate(("Red", "Amber", "Green")):
        on = colours[lamp_name]
        off = tuple(round(c * 0.25, 3) for c in on)
        lamp = L.o(light, lamp_name, "sphere", (0, 4.2 - 0.6 * i, -0.26), (0.45, 0.45, 0.1), (*off, 1))
        keys = [(0, *off, 1)]
        for a, b in phases[lamp_name]:
            keys += [(a, *off, 1), (a, *on, 1), (b, *on, 1), (b, *off, 1)]
        keys = [k for k in keys if k[0] <= d]
        keys.sort(key=lambda k: k[0])
        L.tint(lamp, dedupe_jumps(keys))
    for x in (-5.5, -2.2):
        tree(L, None, "Tree", x, 6.5, 1.8, 1.8)
    L.o(None, "ParkedCar", "box", (-3.8, 0.7, 4.6), (2.8, 1.1, 1.3), rgba(0.3, 0.5, 0.8))
    L.o(None, "Bench", "box", (1.0, 0.6, -4.5), (2.0, 0.5, 0.7), WOOD)

    hydrant = L.target("Hydrant", "cylinder", (4.8, 1.0, -4.0), (1.3, 1.4, 1.3), RED)
    L.o(hydrant, "Cap", "sphere", (0, 0.55, 0), (0.8, 0.4, 0.8), RED)
    bus = L.target("Bus", "box", (-16, 1.5, 3.4), (5, 2.4, 2), YELLOW, find=[(10, 18)])
    L.o(bus, "Windows", "box", (0, 0.15, -0.51), (0.9, 0.3, 0.02), rgba(0.75, 0.9, 1))
    L.move(bus, [(0, -16, 1.5, 3.4), (8, -4, 1.5, 3.4), (10, -1.1, 1.5, 3.4), (18, -1.1, 1.5, 3.4),
                 (20, 1.5, 1.5, 3.4), (26, 16, 1.5, 3.4), (d, 16, 1.5, 3.4)])
    walker = L.target("Pedestrian", "cylinder", (-2.0, 1.15, -1.6), (1.3, 1.7, 1.3), rgba(0.2, 0.6, 0.55),
                      find=[(11, 17)])
    L.o(walker, "Head", "sphere", (0, 0.72, 0), (0.45, 0.35, 0.45), rgba(0.96, 0.8, 0.65))
    L.show(walker, [(8, 22)])
    L.move(walker, [(8, -2.0, 1.15, -1.6), (11, 3.3, 1.15, -1.6), (17, 3.3, 1.15, 5.9), (22, 5.8, 1.15, 6.6)])
    cyclist = L.target("Cyclist", "box", (9, 0.95, 0.3), (1.5, 1.6, 0.7), rgba(0.9, 0.4, 0.6),
                       find=[(4, 10), (18, 24)])
    for x in (-0.5, 0.5):
        L.o(cyclist, "Wheel", "torus", (x, -0.35, 0), (0.6, 0.6, 0.6), BLACK, (90, 0, 0))
    L.move(cyclist, [(0, 12, 0.95, 0.3), (2, 9, 0.95, 0.3), (12, -9, 0.95, 0.3), (12, 9, 0.95, 0.3),
                     (16, 9, 0.95, 0.3), (26, -9, 0.95, 0.3), (d, -12, 0.95, 0.3)])
    pigeon = L.target("Pigeon", "sphere", (-3.5, 0.9, -4.5), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62))
    bob(L, pigeon, (-3.5, 0.9, -4.5), 0.5, 6.0, d, axis=0)
    return L
