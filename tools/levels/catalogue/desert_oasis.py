"""The DesertOasis level: a camel caravan arrives to drink at the oasis while a mirage shimmers on
the horizon."""

from levels.scene_model import Level
from levels.palette import GREEN, SAND, WOOD, rgba
from levels.decor import stage
from levels.motion import circle_keys


def build(seed):
    L = Level("DesertOasis", 30, view=12, light_rot=(60, -20, 0), seed=seed)
    d = L.duration
    _ground, sky = stage(L, SAND)
    L.tint(sky, [(0, 0.95, 0.8, 0.6, 1), (10, 0.6, 0.8, 0.98, 1), (22, 0.6, 0.8, 0.98, 1), (d, 0.95, 0.6, 0.4, 1)])
    for x, z, w in ((-4, 8.5, 7), (3.5, 9.0, 8), (0, 9.6, 6)):
        L.o(None, "Dune", "sphere", (x, 0, z), (w, 2.4, 3), rgba(0.9, 0.78, 0.5))
    L.o(None, "Pool", "cylinder", (0.5, 0.03, 1.6), (5, 0.1, 3.4), rgba(0.2, 0.6, 0.8))
    for x, z in ((-2.8, 3.4), (4.2, 3.2), (-0.6, 5.2)):
        palm = L.group(None, "Palm", (x, 0, z))
        L.o(palm, "Trunk", "cylinder", (0, 1.6, 0), (0.35, 3.2, 0.35), WOOD, (0, 0, 6))
        L.o(palm, "Fronds", "sphere", (0.15, 3.3, 0), (2.4, 0.6, 2.4), GREEN)
    L.o(None, "Rock", "sphere", (-3.5, 0.3, -4.0), (2.2, 1.0, 1.8), rgba(0.7, 0.55, 0.4))
    caravan = []
    for offset in (3.2, 6.4):
        camel = L.group(None, "Camel", (9 + offset, 0, -1.5))
        L.o(camel, "Body", "box", (0, 1.8, 0), (2.2, 1.2, 1.0), rgba(0.8, 0.6, 0.35))
        L.o(camel, "Hump", "sphere", (0, 2.6, 0), (1.0, 0.8, 0.8), rgba(0.8, 0.6, 0.35))
        L.o(camel, "Legs", "box", (0, 0.6, 0), (1.6, 1.2, 0.6), rgba(0.75, 0.55, 0.3))
        caravan.append((camel, offset))

    scorpion = L.target("Scorpion", "box", (-3.5, 1.1, -4.2), (1.4, 0.6, 1.3), rgba(0.15, 0.12, 0.1), find=[(0, 11)])
    L.part(scorpion, "Tail", "cone", (0.5, 0.5, 0.3), (0.3, 0.8, 0.3), rgba(0.15, 0.12, 0.1), (0, 0, -30))
    L.show(scorpion, [(0, 12)])
    L.move(scorpion, [(0, -3.5, 1.1, -4.2), (11, -3.5, 1.1, -4.2), (12, -3.5, 0.3, -4.2)])
    cactus = L.target("Cactus", "cylinder", (4.3, 1.3, -3.5), (1.3, 2.6, 1.3), rgba(0.3, 0.6, 0.3))
    L.part(cactus, "Arm", "cylinder", (0.7, 0.3, 0), (0.4, 1.0, 0.4), rgba(0.3, 0.6, 0.3))
    camel = L.target("LeadCamel", "box", (9, 1.8, -1.5), (2.2, 1.2, 1.0), rgba(0.85, 0.65, 0.4), find=[(10, 20)])
    L.part(camel, "Hump", "sphere", (0, 0.8, 0), (1.0, 0.8, 0.8), rgba(0.85, 0.65, 0.4))
    L.part(camel, "Legs", "box", (0, -1.2, 0), (1.6, 1.2, 0.6), rgba(0.8, 0.6, 0.35))
    neck = L.part(camel, "Neck", "box", (-1.1, 0.4, 0), (0.4, 1.4, 0.4), rgba(0.85, 0.65, 0.4), (0, 0, 30))
    L.turn(neck, [(0, 0, 0, 30), (10, 0, 0, 30), (11, 0, 0, 100), (19, 0, 0, 100), (20, 0, 0, 30), (d, 0, 0, 30)])
    walk = [(0, 9.0, -1.5), (10, 1.2, -0.6), (20, 1.2, -0.6), (d, -9.0, -2.5)]
    L.move(camel, [(t, x, 1.8, z) for t, x, z in walk])
    for follower, offset in caravan:
        L.move(follower, [(t, x + offset, 0, z - 0.2) for t, x, z in walk])
    mirage = L.target("Mirage", "box", (-3.0, 2.2, 7.2), (3.2, 1.3, 0.2), rgba(0.6, 0.85, 1, 0.1), (45, 0, 0),
                      find=[(16.5, 21.5)])
    L.show(mirage, [(15, 23)])
    L.tint(mirage, [(15, 0.6, 0.85, 1, 0.1), (17, 0.6, 0.85, 1, 0.8), (21, 0.6, 0.85, 1, 0.8), (23, 0.6, 0.85, 1, 0.1)])
    vulture = L.target("Vulture", "box", (-0.9, 4.6, 0.5), (1.6, 0.5, 1.4), rgba(0.3, 0.25, 0.25))
    L.part(vulture, "Wings", "box", (0, 0.1, 0), (3.2, 0.08, 0.8), rgba(0.25, 0.2, 0.2))
    L.move(vulture, circle_keys((-2.5, 4.6, 0.5), 1.6, 0, d, turns=2, y=4.6))
    jug = L.target("Jug", "cylinder", (2.2, 0.7, 3.6), (1.2, 1.4, 1.2), rgba(0.75, 0.4, 0.25))
    L.part(jug, "Neck", "cylinder", (0, 0.85, 0), (0.5, 0.4, 0.5), rgba(0.75, 0.4, 0.25))
    return L
