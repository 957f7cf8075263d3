"""The TrainStation level: the train pulls in, a passenger steps out and forgets a suitcase, the
train leaves."""

from levels.scene_model import Level
from levels.palette import BLACK, RED, WHITE, WOOD, YELLOW, rgba
from levels.decor import stage


def build(seed):
    L = Level("TrainStation", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.55, 0.5, 0.45), rgba(0.75, 0.85, 0.95))
    L.o(None, "TrackBed", "box", (0, 0.05, 3.5), (15, 0.1, 2.6), rgba(0.4, 0.35, 0.3))
    for z in (3.0, 4.0):
        L.o(None, "Rail", "box", (0, 0.15, z), (15, 0.1, 0.12), rgba(0.3, 0.3, 0.32))
    L.o(None, "Platform", "box", (0, 0.4, -0.5), (15, 0.8, 4), rgba(0.78, 0.75, 0.7))
    L.o(None, "Edge", "box", (0, 0.82, 1.35), (15, 0.04, 0.3), YELLOW)
    L.o(None, "Station", "box", (0, 2, 8), (12, 4, 2.2), rgba(0.8, 0.6, 0.45))
    L.o(None, "StationRoof", "box", (0, 4.2, 8), (12.6, 0.4, 2.6), rgba(0.4, 0.25, 0.2))
    train = L.group(None, "Train")
    L.move(train, [(0, -16, 0, 0), (6, -2.5, 0, 0), (8, 0, 0, 0), (20, 0, 0, 0), (24, 4, 0, 0), (28, 18, 0, 0),
                   (d, 18, 0, 0)])
    for x in (0, -4.4):
        L.o(train, "Carriage", "box", (x, 1.35, 3.5), (4, 2.1, 2), rgba(0.2, 0.45, 0.7))
        L.o(train, "Windows", "box", (x, 1.75, 2.49), (3.2, 0.6, 0.02), rgba(0.8, 0.9, 1))
        opened = L.o(train, "Doorway", "box", (x, 1.2, 2.48), (0.9, 1.6, 0.02), BLACK)
        L.show(opened, [(10, 18)])
    loco = L.target("Loco", "box", (4.4, 1.4, 3.5), (4, 2.2, 2), RED, parent=train, find=[(8.5, 20)])
    L.o(loco, "Funnel", "cylinder", (0.3, 0.65, 0), (0.12, 0.4, 0.3), BLACK)
    L.o(loco, "Lamp", "sphere", (0.5, 0, -0.5), (0.08, 0.15, 0.1), YELLOW)
    L.o(None, "Bench", "box", (3.5, 1.1, 0.6), (2.2, 0.5, 0.7), WOOD)
    L.o(None, "Pillar", "cylinder", (-4.2, 2.0, -1.2), (0.3, 2.4, 0.3), rgba(0.3, 0.3, 0.35))
    L.o(None, "Sign", "box", (1.5, 3.0, 6.85), (3.0, 0.8, 0.1), WHITE)

    clock = L.target("Clock", "cylinder", (-4.2, 3.6, -1.5), (1.4, 0.25, 1.4), WHITE, (-45, 0, 0))
    L.o(clock, "Hand", "box", (0, -0.6, 0.15), (0.08, 0.3, 0.4), BLACK)
    passenger = L.target("Passenger", "cylinder", (0, 1.6, 2.0), (1.3, 1.6, 1.3), rgba(0.55, 0.3, 0.6),
                         find=[(10.5, 21)])
    L.o(passenger, "Head", "sphere", (0, 0.75, 0), (0.5, 0.45, 0.5), rgba(0.96, 0.8, 0.65))
    L.show(passenger, [(10, 24)])
    L.move(passenger, [(10, 0, 1.6, 2.0), (13, -1.0, 1.6, -1.0), (17, -1.0, 1.6, -1.0), (22, -5.0, 1.6, -1.2),
                       (d, -5.0, 1.6, -1.2)])
    case = L.target("Suitcase", "box", (0.8, 1.35, -0.6), (1.4, 1.1, 0.8), rgba(0.6, 0.4, 0.15))
    L.o(case, "Handle", "box", (0, 0.6, 0), (0.3, 0.15, 0.15), BLACK)
    L.show(case, [(14, d)])
    return L
