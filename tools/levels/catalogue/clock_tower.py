"""The ClockTower level: the hands go round; on the hour a bird pops out above the clock."""

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, ORANGE, WHITE, YELLOW, rgba
from levels.decor import house, stage


def build(seed):
    L = Level("ClockTower", 24, view=13, light_rot=(40, -35, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.6, 0.58))
    L.o(None, "Square", "box", (0, 0.05, -4), (15, 0.1, 12), rgba(0.75, 0.7, 0.62))
    tower = L.group(None, "Tower", (0, 0, 2))
    L.o(tower, "Body", "box", (0, 4, 0), (4, 8, 3), rgba(0.8, 0.7, 0.55))
    L.o(tower, "Ledge", "box", (0, 3.2, -1.6), (4.2, 0.3, 0.5), rgba(0.65, 0.55, 0.45))
    L.o(tower, "Face", "cylinder", (0, 5.6, -1.6), (3.0, 0.2, 3.0), WHITE, (-90, 0, 0))
    L.o(tower, "Hatch", "box", (0, 7.4, -1.52), (1.2, 1.0, 0.05), DARKWOOD)
    for x in (-1.7, 1.7):
        L.o(tower, "Pillar", "box", (x, 9.0, -1.2), (0.4, 2.0, 0.4), rgba(0.8, 0.7, 0.55))
    L.o(tower, "Lintel", "box", (0, 10.2, -1.2), (3.8, 0.4, 0.6), rgba(0.65, 0.55, 0.45))
    minute = L.group(tower, "MinutePivot", (0, 5.6, -1.75))
    L.o(minute, "Hand", "box", (0, 0.65, 0), (0.2, 1.3, 0.05), BLACK)
    L.turn(minute, [(3 * i, 0, 0, 90 - 90 * i) for i in range(9)])
    hour = L.group(tower, "HourPivot", (0, 5.6, -1.78))
    L.o(hour, "Hand", "box", (0, 0.45, 0), (0.28, 0.9, 0.05), BLACK)
    L.turn(hour, [(0, 0, 0, 120), (d, 0, 0, 60)])
    L.o(None, "Wall", "box", (0, 0.5, -5.2), (15, 1.0, 0.6), rgba(0.7, 0.6, 0.5))
    L.o(None, "LampPole", "cylinder", (4.0, 1.5, -3.0), (0.15, 3.0, 0.15), BLACK)
    for x in (-5, 5):
        house(L, None, "House", x, 6, 3, 3, 3, rgba(0.85, 0.8, 0.7), rgba(0.6, 0.3, 0.25))

    pigeon = L.target("Pigeon", "sphere", (-1.4, 3.95, 0.1), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62),
                      find=[(0, 11)])
    L.show(pigeon, [(0, 12)])
    L.move(pigeon, [(0, -1.4, 3.95, 0.1), (11, -1.4, 3.95, 0.1), (12, -6, 8, -2)])
    bird = L.target("Cuckoo", "sphere", (0, 7.4, 0.6), (1.3, 1.2, 1.3), YELLOW, find=[(3.5, 7), (15.5, 19)])
    L.part(bird, "Beak", "cone", (0, 0, -0.7), (0.3, 0.4, 0.3), ORANGE, (-90, 0, 0))
    L.show(bird, [(3, 7), (15, 19)])
    L.move(bird, [(3, 0, 7.4, 0.9), (3.5, 0, 7.4, -0.1), (6.5, 0, 7.4, -0.1), (7, 0, 7.4, 0.9), (15, 0, 7.4, 0.9),
                  (15.5, 0, 7.4, -0.1), (18.5, 0, 7.4, -0.1), (19, 0, 7.4, 0.9)])
    bell = L.target("Bell", "cone", (0, 9.1, 0.8), (1.6, 1.4, 1.6), rgba(0.85, 0.65, 0.2))
    swing = [(0, 0, 0, 0)]
    t, sign = 1.5, 1
    while t < d:
        swing.append((t, 0, 0, 25 * sign))
        sign = -sign
        t += 1.5
    swing.append((d, 0, 0, 0))
    L.turn(bell, swing)
    L.target("Lamp", "sphere", (4.0, 3.6, -3.0), (1.5, 1.5, 1.5), rgba(1, 0.9, 0.5))
    cat = L.target("Cat", "sphere", (-5, 1.5, -5.2), (1.4, 1.0, 1.2), rgba(0.9, 0.55, 0.2))
    for x in (-0.25, 0.25):
        L.o(cat, "Ear", "cone", (x, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.9, 0.55, 0.2))
    L.move(cat, [(0, -5, 1.5, -5.2), (12, 2.5, 1.5, -5.2), (d, -5, 1.5, -5.2)])
    return L
