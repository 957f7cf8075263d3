"""The Airport level: planes taxi, take off and land: find the plane with the red tail as it lands."""

from levels.scene_model import Level
from levels.palette import BLACK, GRASS, ORANGE, RED, WHITE, rgba
from levels.decor import row, stage
from levels.motion import spin


def build(seed):
    L = Level("Airport", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Runway", "box", (0, 0.02, 3.0), (15, 0.04, 3.0), rgba(0.3, 0.3, 0.32))
    row(L, None, "Dash", 7, (-6, 0.05, 3.0), (2, 0, 0), "box", (1.0, 0.02, 0.15), WHITE)
    L.o(None, "Apron", "box", (0, 0.02, -3.2), (15, 0.04, 5.6), rgba(0.55, 0.55, 0.55))
    L.o(None, "Helipad", "cylinder", (4.5, 0.05, -3.5), (2.2, 0.04, 2.2), rgba(0.9, 0.8, 0.2))
    L.o(None, "Terminal", "box", (-1.5, 1.5, 8.5), (9, 3, 2), rgba(0.85, 0.85, 0.9))
    L.o(None, "Glass", "box", (-1.5, 1.8, 7.48), (8.4, 1.2, 0.05), rgba(0.5, 0.7, 0.9))
    L.o(None, "TowerShaft", "cylinder", (5.0, 2.5, 8.0), (1.0, 5, 1.0), WHITE)
    L.o(None, "TowerCab", "cylinder", (5.0, 5.4, 8.0), (2.0, 1.0, 2.0), rgba(0.4, 0.6, 0.8))
    L.o(None, "SockPole", "cylinder", (-4.5, 1.6, 6.0), (0.1, 3.2, 0.1), WHITE)

    sock = L.target("Windsock", "cone", (-3.5, 3.2, 6.0), (1.0, 2.0, 1.0), ORANGE, (0, 0, 90))
    L.turn(sock, [(0, 0, 0, 90), (5, 0, 25, 90), (10, 0, -10, 90), (15, 0, 30, 90), (20, 0, 0, 90),
                  (25, 0, 20, 90), (d, 0, 0, 90)])
    jet = L.target("BlueJet", "box", (-3.0, 0.8, 3.0), (3.6, 0.9, 1.0), rgba(0.9, 0.9, 0.95), find=[(0, 5)])
    L.part(jet, "Wings", "box", (0.2, -0.1, 0), (0.9, 0.1, 3.6), rgba(0.2, 0.4, 0.85))
    L.part(jet, "Tail", "box", (-1.6, 0.6, 0), (0.6, 1.0, 0.12), rgba(0.2, 0.4, 0.85))
    L.move(jet, [(0, -3.0, 0.8, 3.0), (4, 0.0, 0.8, 3.0), (6, 4.0, 0.8, 3.0), (8, 10, 2.5, 3.0), (10, 20, 7, 3.0),
                 (d, 20, 7, 3.0)])
    truck = L.target("FuelTruck", "box", (-5.0, 0.75, -1.3), (2.4, 1.4, 1.3), rgba(0.95, 0.75, 0.15))
    L.part(truck, "Tank", "cylinder", (0.3, 0.3, 0), (0.9, 1.4, 0.9), WHITE, (0, 0, 90))
    L.move(truck, [(0, -5.0, 0.75, -1.3), (12, 3.0, 0.75, -1.3), (18, 3.0, 0.75, -1.3), (d, -5.0, 0.75, -1.3)])
    heli = L.target("Helicopter", "sphere", (4.5, 0.8, -3.5), (1.6, 1.3, 1.3), RED, find=[(0, 11)])
    L.part(heli, "Tail", "box", (1.2, 0.1, 0), (1.4, 0.25, 0.25), RED)
    rotor = L.part(heli, "Rotor", "box", (0, 0.8, 0), (2.8, 0.05, 0.2), BLACK)
    spin(L, rotor, d, 10, axis=1, end=14)
    L.show(heli, [(0, 14)])
    L.move(heli, [(0, 4.5, 0.8, -3.5), (4, 4.5, 0.8, -3.5), (6, 4.5, 3.5, -3.5), (11, -2.0, 4.0, -1.0),
                  (14, -9, 5, 2)])
    cart = L.target("BaggageCart", "box", (5.5, 0.6, -5.0), (1.5, 1.0, 1.2), rgba(0.3, 0.6, 0.35))
    for i in (1, 2):
        L.part(cart, "Trailer", "box", (1.8 * i, 0, 0), (1.4, 0.9, 1.1), rgba(0.6, 0.6, 0.65))
    L.move(cart, [(0, 5.5, 0.6, -5.0), (6, 5.5, 0.6, -5.0), (20, -4.0, 0.6, -5.0), (d, -4.0, 0.6, -5.0)])
    plane = L.target("RedTail", "box", (-14, 6, 3.0), (4.0, 0.9, 1.0), rgba(0.95, 0.95, 0.95), find=[(20.5, 27)])
    L.part(plane, "Wings", "box", (0.2, -0.1, 0), (0.9, 0.1, 3.8), rgba(0.8, 0.8, 0.85))
    L.part(plane, "Tail", "box", (-1.7, 0.65, 0), (0.6, 1.1, 0.12), RED)
    L.move(plane, [(0, -14, 6, 3.0), (16, -14, 6, 3.0), (20, -3.5, 0.8, 3.0), (26, 2.5, 0.8, 3.0), (d, 2.5, 0.8, 3.0)])
    L.turn(plane, [(0, 0, 0, -10), (19, 0, 0, -10), (20, 0, 0, 0), (d, 0, 0, 0)])
    marshal = L.target("Marshaller", "cylinder", (-1.0, 0.85, -3.2), (1.3, 1.7, 1.3), ORANGE)
    for x in (-0.75, 0.75):
        wand = L.part(marshal, "Wand", "cylinder", (x, 0.5, 0), (0.15, 1.0, 0.15), RED, (0, 0, 30 if x > 0 else -30))
        wave = 30 if x > 0 else -30
        L.turn(wand, [(t, 0, 0, wave if (t // 2) % 2 == 0 else -wave * 0.3) for t in range(0, int(d) + 1, 2)])
    return L
