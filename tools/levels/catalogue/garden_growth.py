"""The GardenGrowth level: one day in a family garden, from pink dawn to a lamp-lit evening.
The gardener fetches the green watering can, waters the three sunflower seeds and brings the
can back to the lawn; through the morning the seeds shoot up, and at noon their heads open
and follow the sun across the sky until it sets. The second gardener wheels the barrow to the
vegetable beds, fills it with cabbages and wheels it home. Rabbits nibble the beds, ducks
paddle the pond, sparrows hop along the path, and in the warm afternoon a blue butterfly joins
the others over the flowers. At dusk the cottage windows light up."""

import math

from levels.scene_model import Level
from levels.palette import GRASS, rgba
from levels.placing import kit_scatter, person_colors
from levels import routines
from levels.lv3_decor import day_to_night, glow_from, hop, part, walker

SOIL = rgba(0.42, 0.28, 0.18)
PATH = rgba(0.78, 0.72, 0.6)


def gnome(L, parent, name, pos, coat, target=False, find=None):
    """A garden gnome: coat, face, white beard, pointed hat, boots. Facing the camera."""
    scale = (0.9, 0.65, 0.9)
    at = (pos[0], 0.325, pos[2])
    if target:
        g = L.target(name, "cylinder", at, scale, coat, find=find,
                     collider=("box", (0, 0.7, 0), (1.0, 2.8, 1.0)))
    else:
        g = L.o(parent, name, "cylinder", at, scale, coat)
    L.part(g, "Belt", "cylinder", (0, 0.05, 0), (0.92, 0.1, 0.92), rgba(0.2, 0.15, 0.1))
    L.part(g, "Face", "sphere", (0, 0.6, -0.05), (0.46, 0.44, 0.46), rgba(0.98, 0.8, 0.68))
    L.part(g, "Beard", "sphere", (0, 0.42, -0.3), (0.44, 0.42, 0.2), rgba(0.97, 0.97, 0.97))
    L.part(g, "Nose", "sphere", (0, 0.62, -0.28), (0.13, 0.12, 0.1), rgba(0.95, 0.6, 0.55))
    L.part(g, "Hat", "cone", (0, 1.08, -0.05), (0.55, 0.7, 0.55), rgba(0.88, 0.15, 0.15))
    for x in (-0.2, 0.2):
        L.part(g, "Boot", "box", (x, -0.3, -0.1), (0.22, 0.1, 0.35), rgba(0.25, 0.18, 0.1))
    return g


def watering_can(L, parent, name, pos, colour, target=False, find=None):
    """A round watering can with its long spout to the right."""
    scale = (0.7, 0.6, 0.7)
    at = (pos[0], 0.3, pos[2])
    if target:
        c = L.target(name, "cylinder", at, scale, colour, find=find,
                     collider=("box", (0.25, 0.05, 0), (1.3, 1.1, 0.9)))
    else:
        c = L.o(parent, name, "cylinder", at, scale, colour)
    L.part(c, "Spout", "cylinder", (0.5, 0.15, 0), (0.1, 0.6, 0.1), colour, (0, 0, -55))
    L.part(c, "Rose", "cylinder", (0.76, 0.34, 0), (0.2, 0.06, 0.2), colour, (0, 0, -55))
    L.part(c, "Handle", "torus", (-0.05, 0.38, 0), (0.5, 0.4, 0.1), colour, (90, 0, 0))
    L.part(c, "Top", "cylinder", (0, 0.31, 0), (0.45, 0.03, 0.45), rgba(0.2, 0.2, 0.22))
    return c


def sunflower_head(L, parent, name, pos, petals, target=False, find=None):
    """A sunflower's face: the seed disc and the ring of petals behind it."""
    scale = (0.62, 0.08, 0.62)
    if target:
        h = L.target(name, "cylinder", pos, scale, rgba(0.35, 0.2, 0.1), find=find,
                     collider=("box", (0, 0, 0), (1.45, 1.0, 1.45)))
    else:
        h = L.o(parent, name, "cylinder", pos, scale, rgba(0.35, 0.2, 0.1))
    L.part(h, "Petals", "cylinder", (0, -0.03, 0), (0.92, 0.04, 0.92), petals)
    L.part(h, "Seeds", "sphere", (0, 0.04, 0), (0.4, 0.05, 0.4), rgba(0.25, 0.14, 0.06))
    return h


def butterfly(L, parent, name, pos, wings, target=False, find=None):
    """A butterfly: a small body and two pairs of wings on hinges that beat."""
    s = 0.16
    if target:
        b = L.target(name, "sphere", pos, (s, s, s), rgba(0.15, 0.12, 0.1), find=find,
                     collider=("box", (0, 0, 0), (0.8 / s, 0.4 / s, 0.62 / s)))
    else:
        b = L.o(parent, name, "sphere", pos, (s, s, s), rgba(0.15, 0.12, 0.1))
    L.part(b, "Tail", "capsule", (0, 0, -0.18), (0.08, 0.3, 0.08), rgba(0.15, 0.12, 0.1), (90, 0, 0))
    hinges = []
    for side, sign in (("WingL", -1), ("WingR", 1)):
        hinge = L.group(b, side, scale=(1 / s, 1 / s, 1 / s))
        L.o(hinge, "Fore", "box", (sign * 0.28, 0, 0.08), (0.5, 0.03, 0.4), wings)
        L.o(hinge, "Hind", "box", (sign * 0.22, 0, -0.2), (0.36, 0.03, 0.3), wings)
        L.o(hinge, "Spot", "sphere", (sign * 0.32, 0.02, 0.1), (0.14, 0.02, 0.14), rgba(0.1, 0.1, 0.1))
        hinges.append((hinge, sign))
    return b, hinges


def flutter(L, bfly, hinges, centre, radius, start, end, height=1.5, phase=0.0, turns=2.0):
    """Loops round `centre`, bobbing, facing the way it flies, wings beating."""
    n = max(4, int(16 * turns))
    pos, rot = [], []
    yaw_prev = None
    for i in range(n + 1):
        t = start + (end - start) * i / n
        a = phase + 2 * math.pi * turns * i / n
        x, z = centre[0] + radius * math.cos(a), centre[1] + 0.6 * radius * math.sin(a)
        pos.append((t, x, height + 0.25 * math.sin(3 * a), z))
        yaw = routines.heading(-math.sin(a), 0.6 * math.cos(a) * (1 if turns > 0 else -1))
        yaw = yaw if yaw_prev is None else routines.nearest_turn(yaw_prev, yaw)
        rot.append((t, 0, yaw, 0))
        yaw_prev = yaw
    L.move(bfly, pos)
    L.turn(bfly, rot)
    for hinge, sign in hinges:
        keys, t, up = [], start, True
        while t < end:
            keys.append((round(t, 3), 0, 0, sign * (35 if up else -25)))
            t += 0.18
            up = not up
        keys.append((end, 0, 0, 0))
        L.turn(hinge, keys)


def wheelbarrow(L, parent, name, pos, paint, target=False, find=None):
    """A wheelbarrow whose front (+z) is its wheel."""
    if target:
        w = L.target(name, "box", (pos[0], 0.55, pos[2]), (0.62, 0.28, 0.79), paint, find=find,
                     collider=("box", (0, -0.72, -0.21), (1.1, 2.45, 2.13)))
    else:
        w = L.o(parent, name, "box", (pos[0], 0.55, pos[2]), (0.62, 0.28, 0.79), paint)
    L.part(w, "Wheel", "cylinder", (0, -0.35, 0.48), (0.39, 0.09, 0.39), rgba(0.15, 0.15, 0.15), (0, 0, 90))
    for x in (-0.25, 0.25):
        L.part(w, "Handle", "box", (x, -0.07, -0.66), (0.05, 0.05, 0.7), rgba(0.5, 0.33, 0.18))
        L.part(w, "Leg", "box", (x, -0.35, -0.26), (0.05, 0.4, 0.05), rgba(0.3, 0.3, 0.3))
    return w


def barrow_load(barrow):
    """Cabbages heaped in a barrow's tray."""
    L = barrow_load.level
    load = L.group(barrow, "Load", scale=(1 / 0.62, 1 / 0.28, 1 / 0.79))
    for x, z in ((-0.15, -0.1), (0.15, 0.15), (0.0, 0.25)):
        L.o(load, "Cabbage", "sphere", (x, 0.2, z), (0.35, 0.3, 0.35), rgba(0.45, 0.7, 0.35))
    return load


def build(seed):
    L = Level("GardenGrowth", 24, view=12, seed=seed)
    barrow_load.level = L
    d = L.duration
    sun = L.group(None, "Sun")
    L.turn(sun, [(0, 20, 70, 0), (6, 45, 40, 0), (12, 65, 0, 0), (18, 45, -40, 0), (d, 15, -70, 0)])
    day_to_night(L, dusk=18, night=22, sun="Sun", morning=3)

    # The ground: lawn, path, beds.
    L.o(None, "Lawn", "box", (0, -0.5, -1), (15, 1, 24), GRASS)
    L.o(None, "Path", "box", (0, 0.01, -0.8), (15, 0.02, 1.3), PATH)
    L.o(None, "GatePath", "box", (0, 0.01, 5.4), (1.3, 0.02, 5.0), PATH)
    beds = L.group(None, "Beds")
    L.o(beds, "SunflowerBed", "box", (0, 0.08, 4.5), (8.5, 0.16, 1.6), SOIL)
    for x in (-3.1, 3.1):
        L.o(beds, "VegBed", "box", (x, 0.08, 1.7), (4.0, 0.16, 1.7), SOIL)
    crops = L.group(None, "Crops")
    for bx in (-3.1, 3.1):
        for i in range(5):
            x = bx - 1.5 + i * 0.75
            L.o(crops, "Cabbage", "sphere", (x, 0.35, 1.25), (0.55, 0.45, 0.55), rgba(0.45, 0.7, 0.35))
            L.o(crops, "Carrot", "cone", (x, 0.35, 2.15), (0.25, 0.35, 0.25), rgba(0.3, 0.6, 0.25))
    pond = L.group(None, "Pond")
    L.o(pond, "Water", "cylinder", (-3.4, 0.03, -6.2), (4.2, 0.06, 2.6), rgba(0.3, 0.55, 0.85))
    L.o(pond, "Edge", "cylinder", (-3.4, 0.01, -6.2), (4.6, 0.02, 3.0), rgba(0.6, 0.58, 0.55))
    for x, z in ((-4.6, -6.6), (-2.3, -5.6), (-3.0, -7.0)):
        L.o(pond, "Lily", "cylinder", (x, 0.07, z), (0.5, 0.02, 0.5), rgba(0.3, 0.65, 0.3))

    # The cottage, the shed, the tree and the fence at the back.
    back = L.group(None, "Back")
    house = L.kit(back, "House", (-3.9, 0, 9.6), (0, 180, 0), colors={"walls": (0.96, 0.9, 0.78, 1),
                                                                      "roof": (0.7, 0.3, 0.2, 1)})
    for w, t_on in (("WindowL", 18.5), ("WindowR", 19.5)):
        glow_from(L, part(house, w), t_on, (0.95, 0.8, 0.4))
    shed = L.group(back, "Shed", (3.8, 0, 9.3))
    L.o(shed, "Walls", "box", (0, 1.1, 0), (3.0, 2.2, 2.2), rgba(0.45, 0.55, 0.35))
    L.o(shed, "Roof", "box", (0, 2.3, 0), (3.4, 0.2, 2.6), rgba(0.3, 0.25, 0.2), (-8, 0, 0))
    L.o(shed, "Door", "box", (-0.6, 0.9, -1.12), (0.8, 1.7, 0.05), rgba(0.35, 0.45, 0.28))
    lamp = L.o(shed, "Lamp", "sphere", (0.6, 1.9, -1.15), (0.25, 0.25, 0.12), rgba(0.9, 0.85, 0.6))
    glow_from(L, lamp, 19, (1, 0.85, 0.5))
    L.kit(back, "Tree", (6.4, 0, 6.4), (0, 30, 0), (0.8, 0.8, 0.8))
    L.kit(back, "Tree", (-6.5, 0, 6.0), (0, 80, 0), (0.7, 0.7, 0.7), colors={"leaves": (0.35, 0.6, 0.3, 1)})
    for x in (-5.6, -3.5, -1.6, 1.6, 3.5, 5.6):
        L.kit(back, "Fence", (x, 0, 7.3), colors={"posts": (0.95, 0.95, 0.92, 1), "rails": (0.95, 0.95, 0.92, 1)})
    L.kit(back, "Barrel", (1.9, 0, 8.6), scale=(0.8, 0.8, 0.8))
    L.kit(back, "Ladder", (5.6, 0, 8.0), (0, 180, 0), pose="leaning")

    # The lawn: flowers along the borders, bushes, bird bath, tea table.
    lawn = L.group(None, "Flowers")
    petals = [{"petals": (0.95, 0.3, 0.4, 1)}, {"petals": (0.98, 0.85, 0.2, 1)}, {"petals": (0.6, 0.4, 0.9, 1)},
              {"petals": (1, 1, 1, 1)}, {"petals": (0.98, 0.55, 0.15, 1)}]
    kit_scatter(L, lawn, "Flower", 14, (-6.3, 6.3), (-9.6, -8.6), colors=petals, poses=("open", "open", "bud"),
                sizes=(2.2, 2.6), spacing=0.7)
    kit_scatter(L, lawn, "Flower", 10, (-6.4, -5.2), (-5, 5.5), colors=petals, poses=("open", "bud"),
                sizes=(2.2, 2.6), spacing=0.8)
    kit_scatter(L, lawn, "Flower", 10, (5.3, 6.4), (-7, 5.5), colors=petals, poses=("open", "wilt", "open"),
                sizes=(2.2, 2.6), spacing=0.8)
    kit_scatter(L, lawn, "Flower", 8, (-4.2, 4.2), (5.6, 6.6), colors=petals, poses=("open",), sizes=(2.0, 2.4),
                spacing=0.8, avoid=((0, 6, 0.9),))
    shrubs = L.group(None, "Shrubs")
    for x, z in ((-6.0, -3.0), (6.1, -4.0), (0.8, -9.4), (-1.2, 6.5)):
        L.kit(shrubs, "Bush", (x, 0, z), (0, L.rng.uniform(0, 90), 0), (0.85, 0.85, 0.85), pose="berries")
    bath = L.group(None, "BirdBath", (2.0, 0, -5.4))
    L.o(bath, "Stand", "cylinder", (0, 0.45, 0), (0.25, 0.9, 0.25), rgba(0.75, 0.74, 0.72))
    L.o(bath, "Bowl", "cylinder", (0, 0.95, 0), (1.0, 0.15, 1.0), rgba(0.78, 0.77, 0.75))
    L.o(bath, "Water", "cylinder", (0, 1.03, 0), (0.85, 0.02, 0.85), rgba(0.4, 0.65, 0.9))
    tea = L.group(None, "Tea")
    L.kit(tea, "Table", (4.0, 0, -7.6))
    L.kit(tea, "Chair", (3.1, 0, -7.6), (0, 90, 0), colors={"cushion": (0.9, 0.4, 0.4, 1)})
    L.kit(tea, "Chair", (4.9, 0, -7.6), (0, -90, 0), colors={"cushion": (0.4, 0.6, 0.9, 1)})
    for x in (3.7, 4.3):
        L.kit(tea, "Cup", (x, 0.76, -7.6), scale=(1.6, 1.6, 1.6))
    L.kit(tea, "Person", (3.1, 0, -7.6), (0, 90, 0), colors=person_colors(L.rng), pose="sit")

    # Sunflowers: three seeds that grow through the morning.
    stalks = L.group(None, "Stalks")
    for i, x in enumerate((-2.6, 0.0, 2.6)):
        stalk = L.group(stalks, "Stalk", (x, 0.16, 4.5))
        L.o(stalk, "Stem", "cylinder", (0, 0.5, 0), (0.1, 1.0, 0.1), rgba(0.3, 0.6, 0.25))
        L.o(stalk, "LeafL", "sphere", (-0.2, 0.45, 0), (0.4, 0.04, 0.2), rgba(0.3, 0.6, 0.25), (0, 0, 25))
        L.o(stalk, "LeafR", "sphere", (0.2, 0.7, 0), (0.4, 0.04, 0.2), rgba(0.3, 0.6, 0.25), (0, 0, -25))
        start = 1.5 + 0.4 * i
        L.size(stalk, [(0, 1, 0.05, 1), (start, 1, 0.05, 1), (start + 3, 1.2, 1.0, 1.2),
                       (9.5 + 0.3 * i, 1.5, 2.6, 1.5), (d, 1.5, 2.6, 1.5)])
    heads = L.group(None, "Heads")
    head_turn = [(0, -45, -40, 0), (12, -45, 0, 0), (d, -45, 40, 0)]
    for x in (-2.6, 2.6):
        h = sunflower_head(L, heads, "Sunflower", (x, 2.95, 4.3), rgba(0.98, 0.82, 0.15))
        grow_head(L, h, 10.0 if x < 0 else 10.6, head_turn)

    # People: the gardener with the can, the gardener with the barrow, a child at play.
    people = L.group(None, "People")
    can_route = [(0, -1.7, -2.9), (1.0, -1.7, -2.9), (2.2, -0.2, -1.6), (3.6, -0.2, 3.3), (4.4, -1.9, 3.3),
                 (6.6, -1.9, 3.3), (7.4, -0.2, 3.3), (8.8, -0.2, -1.6), (9.8, -1.7, -2.9), (d, -1.7, -2.9)]
    gardener = walker(L, people, [(0, -2.2, -2.9)] + [(t, x - 0.15, z) for t, x, z in can_route[1:-1]] +
                      [(10.6, -2.2, -3.6), (13, -5.6, -3.6), (d, -5.6, -3.6)],
                      colors={"shirt": (0.3, 0.55, 0.3, 1), "trousers": (0.3, 0.3, 0.45, 1)})
    gardener.name = "Gardener"
    barrow_route = [(0, 4.0, -0.8), (3, 4.0, -0.8), (9, -3.5, -0.8), (14, -3.5, -0.8), (20, 4.0, -0.8),
                    (d, 4.0, -0.8)]
    pusher = walker(L, people, [(0, 5.2, -0.8), (3, 5.2, -0.8), (9, -2.3, -0.8), (9.8, -2.3, 0.5),
                                (13.0, -2.3, 0.5), (13.6, -4.7, 0.4), (14.2, -4.7, -0.8), (20.2, 2.8, -0.8),
                                (d, 2.8, -0.8)], colors={"shirt": (0.85, 0.3, 0.25, 1)})
    pusher.name = "Barrower"
    child = walker(L, people, [(0, 1.0, -3.4), (4, 5.0, -3.4), (5, 5.0, -3.4), (9, 1.0, -4.6),
                               (10, 1.0, -4.6), (15, 5.2, -2.8), (17, 5.2, -2.8), (21, 0.8, -3.4), (d, 0.8, -3.4)],
                   kit="Child")
    child.name = "Child"

    # Animals: rabbits at the beds, ducks on the pond, sparrows on the path, a cat, a dog.
    animals = L.group(None, "Animals")
    for colour, route in (
            ((0.95, 0.95, 0.92, 1), [(0, 5.4, -2.6), (3, 2.6, -2.0), (5, 2.6, -2.0), (8, 4.4, 0.5), (12, 4.4, 0.5),
                                     (15, 1.6, 0.5), (19, 5.6, -2.4), (d, 5.6, -2.4)]),
            ((0.55, 0.55, 0.57, 1), [(0, -5.2, 0.5), (4, -5.2, 0.5), (7, -1.8, 0.6), (11, -1.8, 0.6),
                                     (14, -5.0, -2.2), (18, -5.0, -2.2), (22, -5.6, 0.3), (d, -5.6, 0.3)])):
        rabbit = L.kit(animals, "Rabbit", (route[0][1], 0, route[0][2]), scale=(1.4, 1.4, 1.4),
                       colors={"fur": colour}, pose="hop")
        hop(L, rabbit, route, 0.22, 0.55)
    for i, (cx, cz) in enumerate(((-3.9, -6.0), (-2.6, -6.5))):
        duck = L.kit(animals, "Duck", (cx, 0.02, cz), scale=(1.3, 1.3, 1.3), pose="swim")
        pts = [(cx + 0.9 * math.cos(a / 4 * math.pi), cz + 0.5 * math.sin(a / 4 * math.pi)) for a in range(8)]
        if i:
            pts.reverse()
        routines.walk(L, duck, routines.loop_route(pts, 0, d, laps=2), limbs=False)
    for i, x in enumerate((-5.5, 1.4, 4.8)):
        bird = L.kit(animals, "Bird", (x, 0, -0.9), scale=(1.5, 1.5, 1.5),
                     colors={"feathers": (0.55, 0.4, 0.25, 1), "breast": (0.85, 0.7, 0.5, 1)})
        hop(L, bird, [(0, x, -0.9), (3 + i, x + 1.2, -0.6), (6 + i, x + 0.3, -1.1), (10 + i, x - 1.0, -0.7),
                      (14 + i, x, -1.0), (d, x + 0.6, -0.8)], 0.12, 0.3)
    L.kit(animals, "Cat", (3.4, 2.32, 9.0), (0, 200, 0), (1.2, 1.2, 1.2), colors={"fur": (0.95, 0.6, 0.25, 1)},
          pose="sleep")
    L.kit(animals, "Dog", (-5.0, 0, 7.6), (0, 160, 0), colors={"fur": (0.85, 0.75, 0.55, 1)}, pose="sit")

    # Look-alikes of the targets: gnomes, watering cans, a second barrow, butterflies.
    things = L.group(None, "GardenThings")
    gnome(L, things, "Gnome", (-5.6, 0, -1.9), rgba(0.85, 0.2, 0.2))
    gnome(L, things, "Gnome", (5.4, 0, -9.0), rgba(0.2, 0.6, 0.3))
    gnome(L, things, "Gnome", (-5.9, 0, -6.3), rgba(0.95, 0.75, 0.2))
    watering_can(L, things, "WateringCan", (4.4, 0, 6.6), rgba(0.2, 0.45, 0.85))
    watering_can(L, things, "WateringCan", (-5.3, 0, -8.0), rgba(0.85, 0.25, 0.2))
    barrow_load(wheelbarrow(L, things, "Wheelbarrow", (5.3, 0, 7.9), rgba(0.3, 0.5, 0.8)))
    flyers = L.group(None, "Butterflies")
    for colour, centre, phase in ((rgba(0.98, 0.6, 0.1), (-4.6, -4.0), 0.0), (rgba(0.98, 0.9, 0.25), (3.6, -6.4), 2.0)):
        b, hinges = butterfly(L, flyers, "Butterfly", (centre[0], 1.5, centre[1]), colour)
        flutter(L, b, hinges, centre, 1.5, 0.0, d, 1.5, phase, turns=3.0)

    # The targets.
    blue_gnome = gnome(L, None, "Gnome", (-0.8, 0, -8.2), rgba(0.2, 0.35, 0.85), target=True)
    L.clue(blue_gnome, "the one gnome away from the edges", "唯一不靠边站的小矮人")
    can = watering_can(L, None, "WateringCan", (-1.2, 0, -2.9), rgba(0.25, 0.65, 0.3), target=True,
                       find=[(10.0, d)])
    keys, tilt = [], [(0, 0, 0, 0)]
    for t, x, z in can_route:
        carried = 1.0 <= t <= 9.8 and t not in (1.0, 9.8)
        keys.append((t, x + 0.45, 0.95 if carried else 0.3, z))
    L.move(can, keys)
    L.turn(can, [(0, 0, 0, 0), (4.4, 0, 0, 0), (4.9, 0, 0, -30), (6.2, 0, 0, -30), (6.6, 0, 0, 0), (d, 0, 0, 0)])
    L.clue(can, "the can that's back after watering", "浇完水放回来的水壶")
    barrow = wheelbarrow(L, None, "Wheelbarrow", (4.0, 0, -0.8), rgba(0.85, 0.55, 0.15), target=True,
                         find=[(0, d)])
    routines.walk(L, barrow, [(t, x, z) for t, x, z in barrow_route], limbs=False)
    L.show(barrow_load(barrow), [(11, d)])
    L.clue(barrow, "the barrow that fetches the cabbages", "去菜地运白菜的手推车")
    head = sunflower_head(L, None, "Sunflower", (0.0, 2.95, 4.3), rgba(0.9, 0.3, 0.12), target=True,
                          find=[(11.4, d)])
    grow_head(L, head, 10.3, head_turn)
    L.clue(head, "the sunflower that opens red at noon", "中午开出红花的向日葵")
    b, hinges = butterfly(L, None, "Butterfly", (0.8, 1.6, -5.5), rgba(0.25, 0.45, 0.95), target=True,
                          find=[(14.2, 21.0)])
    L.show(b, [(13.5, 21.5)])
    flutter(L, b, hinges, (0.2, -6.0), 1.6, 13.5, 21.5, 1.7, 1.0, turns=1.5)
    L.clue(b, "the butterfly that joins after noon", "午后才飞来的蝴蝶")
    # The moments a player notices, shown over the time slider.
    L.moment(3, "sunrise")
    L.moment(12, "leaf")
    L.moment(18, "sunset")
    L.moment(20, "lights")
    return L


def grow_head(L, head, start, turn):
    """A sunflower head that opens at `start` and follows the sun from then on."""
    L.show(head, [(start, L.duration)])
    full = head.scale
    L.size(head, [(start, full[0] * 0.3, full[1], full[2] * 0.3), (start + 1.0, *full), (L.duration, *full)])
    L.turn(head, turn)
