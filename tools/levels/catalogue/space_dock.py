"""The SpaceDock level: a shuttle docks, an astronaut floats out, and a satellite drifts past once."""

from levels.scene_model import Level
from levels.palette import RED, STONE, WHITE, rgba


def build(seed):
    L = Level("SpaceDock", 30, view=50, ortho=False, cam_pos=(0, 10, -22), cam_rot=(22, 0, 0),
              light_rot=(30, 60, 0), seed=seed)
    d = L.duration
    L.o(None, "Space", "box", (0, 0, 45), (120, 120, 1), rgba(0.02, 0.02, 0.08))
    for _ in range(30):
        L.o(None, "Star", "sphere", (round(L.rng.uniform(-40, 40), 1), round(L.rng.uniform(-25, 40), 1), 44),
            (0.4, 0.4, 0.1), rgba(1, 1, 0.9))
    L.o(None, "Planet", "sphere", (16, -26, 30), (40, 40, 40), rgba(0.2, 0.45, 0.75))
    station = L.group(None, "Station", (0, 2, 4))
    L.o(station, "Hub", "cylinder", (0, 0, 0), (3, 8, 3), rgba(0.8, 0.8, 0.85), (0, 0, 90))
    L.o(station, "Ring", "torus", (-2.5, 0, 0), (6, 4, 6), rgba(0.6, 0.6, 0.65), (0, 0, 90))
    L.o(station, "Port", "cylinder", (0, 0, -1.8), (1.2, 0.8, 1.2), rgba(0.5, 0.5, 0.55), (90, 0, 0))
    for x in (-6.2, 6.2):
        L.o(station, "Panel", "box", (x, 0, 0), (3.6, 0.1, 2.2), rgba(0.2, 0.3, 0.7))
    L.o(station, "Mast", "cylinder", (4.0, 1.6, 0), (0.2, 1.6, 0.2), STONE)

    shuttle = L.target("Shuttle", "box", (-12, 5, -6), (1.6, 1.2, 3.2), WHITE, find=[(10, d)])
    L.part(shuttle, "Wings", "box", (0, -0.4, 0.3), (3.6, 0.15, 1.6), rgba(0.3, 0.3, 0.35))
    L.move(shuttle, [(0, -12, 5, -6), (7, -2, 3, -3.6), (10, 0, 2, -2.0), (d, 0, 2, -2.0)])
    dish = L.target("Dish", "cone", (-0.5, 4.3, 4.0), (2.2, 0.9, 2.2), rgba(0.85, 0.85, 0.9), (-30, 0, 0))
    L.turn(dish, [(0, -30, -40, 0), (15, -30, 40, 0), (d, -30, -40, 0)])
    beacon = L.target("Beacon", "sphere", (4.0, 4.9, 4.0), (1.3, 1.3, 1.3), RED)
    blink = [(0, 1, 0.2, 0.15, 1)]
    for i in range(1, 15):
        blink.append((2 * i, *((0.45, 0.1, 0.1) if i % 2 else (1, 0.2, 0.15)), 1))
    blink.append((d, 1, 0.2, 0.15, 1))
    L.tint(beacon, blink)
    astro = L.target("Astronaut", "sphere", (1.6, 2.6, -2.0), (1.3, 1.5, 1.3), WHITE, find=[(13, d)])
    L.part(astro, "Visor", "sphere", (0, 0.25, -0.5), (0.8, 0.5, 0.4), rgba(0.9, 0.7, 0.2))
    L.show(astro, [(12, d)])
    L.move(astro, [(12, 1.6, 2.6, -2.0), (16, 2.6, 4.2, -0.5), (24, 4.2, 4.4, 1.8), (d, 1.6, 4.8, 1.0)])
    sat = L.target("Satellite", "box", (-10, 6.8, 8), (1.4, 1.2, 1.4), rgba(0.9, 0.75, 0.3), find=[(18, 23.5)])
    L.part(sat, "Wings", "box", (0, 0, 0), (4.0, 0.08, 0.9), rgba(0.2, 0.3, 0.7))
    L.show(sat, [(16, 26)])
    L.move(sat, [(16, -10, 6.8, 8), (26, 10, 6.0, 6)])
    L.turn(sat, [(16, 0, 0, 0), (21, 0, 0, 40), (26, 0, 0, 80)])
    return L
