"""The PondLife level: a summer day at the village pond, from the fresh morning to a purple
evening. In the morning the tadpoles wriggle in the shallows; by noon they have turned into
frogs sitting on the lily pads, and later one of them leaps to another pad. The goldfish
jumps clear of the water just once; the pink water lily opens at midday and closes again in
the evening; a dragonfly lands on a lily pad for a few seconds only. Meanwhile the mallard
paddles round with the brown ducks and the mother duck's ducklings, a man rows across the
back, a child fishes from the jetty, a family picnics on the bank, the heron stalks the reeds,
walkers and a dog pass along the front path, and at dusk the fireflies come out."""

import math

from levels import routines
from levels.scene_model import Level
from levels.palette import WHITE, rgba
from levels.lv4_decor import daylight, glow, lamp_lights, rotated, walker
from levels.placing import person_colors

WATER_TOP = 0.1
PAD = rgba(0.3, 0.62, 0.28)
FROG_GREEN = rgba(0.35, 0.78, 0.25)


def frog(L, parent, name, pos, skin, rot=(0, 0, 0), find_windows=None):
    """A frog sitting up, its eyes on top and its legs folded (front +z)."""
    if find_windows is not None:
        body = L.target(name, "sphere", pos, (0.6, 0.38, 0.66), skin, rot=rot, find=find_windows,
                        collider=("box", (0, 0.25, -0.05), (1.5, 1.9, 1.45)))
    else:
        body = L.o(parent, name, "sphere", pos, (0.6, 0.38, 0.66), skin, rot)
    belly = rgba(min(1, skin[0] + 0.4), min(1, skin[1] + 0.15), min(1, skin[2] + 0.35))
    L.part(body, "Belly", "sphere", (0, -0.06, 0.12), (0.46, 0.24, 0.4), belly)
    for x in (-0.17, 0.17):
        L.part(body, "Eye", "sphere", (x, 0.2, 0.2), (0.2, 0.2, 0.2), skin)
        L.part(body, "Pupil", "sphere", (x, 0.24, 0.28), (0.1, 0.1, 0.06), rgba(0.05, 0.05, 0.05))
        L.part(body, "Thigh", "capsule", (x * 1.8, -0.06, -0.18), (0.16, 0.4, 0.16), skin, (80, 0, 0))
        L.part(body, "Hand", "sphere", (x * 1.1, -0.17, 0.3), (0.14, 0.06, 0.16), skin)
    return body


def tadpole(L, parent, name, pos, find_windows=None):
    color = rgba(0.2, 0.2, 0.18)
    if find_windows is not None:
        head = L.target(name, "sphere", pos, (0.56, 0.44, 0.56), color, find=find_windows,
                        collider=("box", (0, 0, -0.5), (1.1, 1.1, 2.1)))
    else:
        head = L.o(parent, name, "sphere", pos, (0.56, 0.44, 0.56), color)
    L.part(head, "Tail", "box", (0, 0.02, -0.5), (0.06, 0.24, 0.62), rgba(0.3, 0.3, 0.26))
    L.part(head, "Fin", "sphere", (0, 0.02, -0.75), (0.05, 0.3, 0.3), rgba(0.3, 0.3, 0.26))
    for x in (-0.14, 0.14):
        L.part(head, "Eye", "sphere", (x, 0.1, 0.2), (0.1, 0.1, 0.08), rgba(0.85, 0.85, 0.7))
    return head


def dragonfly(L, parent, name, pos, body_color, rot=(0, 0, 0), find_windows=None):
    """A dragonfly, its body along its front (+z) and its four wings spread."""
    if find_windows is not None:
        thorax = L.target(name, "sphere", pos, (0.22, 0.22, 0.22), body_color, rot=rot, find=find_windows,
                          collider=("box", (0, 0.3, -1.0), (5.0, 2.4, 5.2)))
    else:
        thorax = L.o(parent, name, "sphere", pos, (0.22, 0.22, 0.22), body_color, rot)
    L.part(thorax, "Head", "sphere", (0, 0.02, 0.17), (0.2, 0.17, 0.17), rgba(0.15, 0.3, 0.35))
    L.part(thorax, "Abdomen", "capsule", (0, 0, -0.42), (0.08, 0.62, 0.08), body_color, (90, 0, 0))
    wing = rgba(0.85, 0.95, 1.0, 0.75)
    for x in (-0.3, 0.3):
        L.part(thorax, "WingFront", "box", (x, 0.08, 0.04), (0.56, 0.02, 0.15), wing, (0, -10 if x > 0 else 10, 0))
        L.part(thorax, "WingBack", "box", (x * 0.95, 0.08, -0.13), (0.52, 0.02, 0.14), wing,
               (0, 12 if x > 0 else -12, 0))
    return thorax


def lily_flower(L, parent, name, pos, petals, find_windows=None):
    """A water lily: a Flower whose stem stands under the water, its head just above it."""
    if find_windows is not None:
        return L.kit_target(name, "Flower", pos, scale=(3, 3, 3), find=find_windows,
                            colors={"petals": petals, "centre": rgba(0.98, 0.85, 0.2), "stem": PAD},
                            collider=("box", (0, 0.34, 0), (0.3, 0.1, 0.3)))
    return L.kit(parent, "Flower", pos, scale=(3, 3, 3),
                 colors={"petals": petals, "centre": rgba(0.98, 0.85, 0.2), "stem": PAD})


def build(seed):
    L = Level("PondLife", 30, view=12, seed=seed)
    d = L.duration
    daylight(L, [(0, (0.75, 0.85, 0.92), (1.0, 0.95, 0.85), 0.55, (0.4, 0.4, 0.42)),
                 (12, (0.5, 0.75, 0.95), (1.0, 1.0, 0.95), 0.68, (0.36, 0.36, 0.36)),
                 (22, (0.92, 0.7, 0.45), (1.0, 0.75, 0.45), 0.55, (0.36, 0.32, 0.3)),
                 (d, (0.35, 0.25, 0.45), (0.6, 0.45, 0.7), 0.35, (0.28, 0.25, 0.36))])

    L.o(None, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.42, 0.66, 0.3))
    back = L.o(None, "Backdrop", "box", (0, 5, 11.5), (18, 10, 0.5), rgba(0.6, 0.78, 0.55))
    back.cast_shadows = False
    pond = L.group(None, "Pond")
    L.o(pond, "Bank", "cylinder", (0, 0.02, 1.0), (12.4, 0.05, 10.4), rgba(0.72, 0.64, 0.45))
    L.o(pond, "Shallows", "cylinder", (0, 0.05, 1.0), (11.6, 0.05, 9.6), rgba(0.4, 0.62, 0.6))
    L.o(pond, "Water", "cylinder", (0, 0.07, 1.0), (10.8, 0.06, 8.8), rgba(0.25, 0.48, 0.62))
    for i in range(16):
        a = 2 * math.pi * i / 16
        L.kit(pond, "Rock", (round(6.0 * math.cos(a), 2), 0, round(1.0 + 5.0 * math.sin(a), 2)),
              rot=(0, 20 * i, 0), scale=(0.5, 0.4, 0.45), pose="mossy" if i % 3 else "bare")

    # Lily pads, and the white and yellow lilies open all day.
    pads = L.group(None, "LilyPads")
    pad_spots = [(-2.8, -1.4), (-0.6, -1.8), (1.6, -1.2), (3.2, 0.4), (-3.8, 1.0), (-1.6, 2.2), (0.8, 1.4),
                 (2.4, 3.2), (-3.0, 3.8), (0.0, 4.2), (4.2, 2.4), (-4.4, -0.8), (3.6, -2.4), (-1.4, 0.2)]
    for x, z in pad_spots:
        L.o(pads, "Pad", "cylinder", (x, WATER_TOP + 0.02, z), (1.3, 0.03, 1.2), PAD, (0, L.rng.uniform(0, 90), 0))
    lilies = L.group(None, "Lilies")
    lily_flower(L, lilies, "WhiteLily", (-3.0, -0.87, 3.8), rgba(0.97, 0.97, 0.95))
    lily_flower(L, lilies, "YellowLily", (3.6, -0.87, -2.4), rgba(0.98, 0.85, 0.3))

    # Reeds along the back and the sides, swaying; cattails among them.
    reeds = L.group(None, "Reeds")
    for i in range(26):
        a = math.pi * (0.05 + 0.9 * i / 25)
        x = round(5.9 * math.cos(a) + L.rng.uniform(-0.2, 0.2), 2)
        z = round(1.0 + 5.0 * math.sin(a) + L.rng.uniform(-0.2, 0.3), 2)
        h = round(L.rng.uniform(1.3, 2.0), 2)
        r = L.o(reeds, "Reed", "cylinder", (x, h / 2, z), (0.08, h, 0.08), rgba(0.45, 0.58, 0.25))
        if i % 3 == 0:
            L.part(r, "Cattail", "capsule", (0, h / 2, 0), (0.14, 0.36, 0.14), rgba(0.45, 0.28, 0.15))
        sway = 6 if i % 2 else -6
        L.turn(r, [(k * 1.5, 0, 0, sway if k % 2 else -sway) for k in range(21)])

    # The jetty on the right, the child fishing from its end.
    jetty = L.group(None, "Jetty")
    for i in range(8):
        L.o(jetty, "Plank", "box", (4.6, 0.35, -4.6 + 0.42 * i), (1.4, 0.08, 0.38), rgba(0.6, 0.45, 0.3))
    for x in (4.0, 5.2):
        for z in (-4.6, -3.0, -1.7):
            L.o(jetty, "Post", "cylinder", (x, 0.2, z), (0.14, 0.6, 0.14), rgba(0.4, 0.3, 0.2))
    people = L.group(None, "People")
    kid = L.kit(people, "Child", (4.6, 0.39, -1.7), rot=(0, -60, 0), pose="sit", name="Angler",
                colors={"shirt": rgba(0.95, 0.75, 0.2, 1), "trousers": rgba(0.25, 0.35, 0.6, 1)})
    rod = L.o(people, "Rod", "cylinder", (3.9, 1.1, -1.4), (0.04, 2.0, 0.04), rgba(0.35, 0.25, 0.15), (0, 0, 55))
    L.turn(rod, [(0, 0, 0, 55), (18.5, 0, 0, 55), (19.0, 0, 0, 35), (20.0, 0, 0, 50), (d, 0, 0, 55)])
    float_ = L.o(people, "Float", "sphere", (2.6, WATER_TOP + 0.08, -1.0), (0.22, 0.22, 0.22), rgba(0.95, 0.2, 0.15))
    L.move(float_, [(k * 0.75, 2.6, WATER_TOP + (0.1 if k % 2 else 0.04), -1.0) for k in range(25)] +
           [(18.6, 2.6, WATER_TOP - 0.1, -1.0), (19.4, 2.6, WATER_TOP + 0.08, -1.0), (d, 2.6, WATER_TOP + 0.08, -1.0)])
    L.kit(people, "Bucket", (5.1, 0.39, -3.6), pose="full", scale=(1.3, 1.3, 1.3))

    # The family's picnic on the front-left bank.
    blanket = L.o(people, "Blanket", "box", (-3.8, 0.03, -6.2), (2.4, 0.04, 1.8), rgba(0.85, 0.3, 0.3))
    for i in range(4):
        L.part(blanket, "Check", "box", (-0.9 + 0.6 * i, 0.01, 0), (0.25, 0.045, 1.8), rgba(0.95, 0.92, 0.88))
    L.kit(people, "Person", (-4.6, 0.05, -6.4), rot=(0, 60, 0), pose="sit", colors=person_colors(L.rng))
    L.kit(people, "Person", (-3.0, 0.05, -5.7), rot=(0, -120, 0), pose="sit", colors=person_colors(L.rng))
    L.kit(people, "Child", (-3.2, 0.05, -6.8), rot=(0, -30, 0), pose="wave", colors=person_colors(L.rng))
    food = L.group(None, "Picnic")
    L.kit(food, "Cake", (-3.7, 0.06, -6.1), scale=(1.3, 1.3, 1.3))
    for x in (-4.2, -3.3):
        L.kit(food, "Cup", (x, 0.06, -6.5), scale=(1.6, 1.6, 1.6))
    L.kit(food, "Bottle", (-4.0, 0.06, -5.7), scale=(1.6, 1.6, 1.6), colors={"glass": rgba(0.3, 0.6, 0.35, 1)})
    for k in range(4):
        L.kit(food, "Apple", (-2.9 + 0.15 * k, 0.06, -6.4), scale=(1.8, 1.8, 1.8))

    # The rower crossing the back of the pond and back again.
    boat = L.kit(people, "Boat", (-6.5, -0.35, 4.6), rot=(0, 90, 0), scale=(0.6, 0.6, 0.6), pose="sailDown",
                 colors={"hull": rgba(0.85, 0.85, 0.8), "trim": rgba(0.2, 0.4, 0.7)})
    L.kit(boat, "Person", (0, 0.6, -0.6), rot=(0, 180, 0), scale=(1.5, 1.5, 1.5), pose="sit",
          colors=person_colors(L.rng), name="Rower")
    L.move(boat, [(0, -3.4, -0.35, 5.2), (13.0, 3.4, -0.35, 5.2), (15.0, 3.4, -0.35, 5.2), (28.0, -3.4, -0.35, 5.2),
                  (d, -3.4, -0.35, 5.2)])
    L.turn(boat, [(0, 0, 90, 0), (13.0, 0, 90, 0), (14.0, 0, 180, 0), (15.0, 0, 270, 0), (d, 0, 270, 0)])

    # The banks: trees, bushes, flowers, a bench and the front path with its walkers.
    banks = L.group(None, "Banks")
    for x, z, s in ((-6.2, 7.5, 1.1), (-3.0, 9.0, 1.2), (1.0, 9.6, 1.0), (4.6, 8.6, 1.2), (6.4, 5.6, 0.9),
                    (-6.6, -2.5, 0.9), (6.7, -6.8, 0.9)):
        L.kit(banks, "Tree", (x, 0, z), scale=(s, s, s), colors={"leaves": rgba(0.28, 0.55 + 0.05 * (x > 0), 0.25)})
    for x, z in ((-5.6, 5.2), (5.8, 3.8), (-6.5, -8.6), (2.0, 8.2), (-1.2, 8.4)):
        L.kit(banks, "Bush", (x, 0, z), rot=(0, L.rng.uniform(-40, 40), 0), pose="berries" if x < 0 else "plain")
    for i in range(12):
        x = round(L.rng.uniform(-6.5, 6.5), 2)
        z = round(L.rng.uniform(-9.8, -7.2), 2)
        L.kit(banks, "Flower", (x, 0, z), scale=(1.5, 1.5, 1.5),
              colors={"petals": (rgba(0.95, 0.4, 0.5), rgba(0.6, 0.45, 0.9), rgba(0.98, 0.85, 0.3))[i % 3]})
    L.kit(banks, "Bench", (0.4, 0, -7.6), rot=(0, 0, 0))
    L.kit(banks, "Signpost", (-1.8, 0, -7.4), rot=(0, 15, 0))
    lamp = L.kit(banks, "LampPost", (2.6, 0, -7.4), colors={"metal": rgba(0.2, 0.22, 0.25)})
    lamp_lights(L, lamp, 24.5, duration=d)
    for i in range(8):
        L.o(banks, "PathStone", "cylinder", (-6.3 + 1.8 * i, 0.02, -8.6), (1.4, 0.04, 1.0), rgba(0.75, 0.7, 0.6))
    walker(L, people, [(0, -7.5, -8.8), (14.0, 7.5, -8.8), (16.0, 7.5, -8.8), (d, -7.5, -8.8)], name="Walker")
    walker(L, people, [(0, 7.5, -9.3), (4.0, 7.5, -9.3), (18.0, -7.5, -9.3), (d, -7.5, -9.3)], name="Walker")
    jogger = walker(L, people, [(0, -7.5, -9.0), (6.0, -7.5, -9.0), (11.0, 7.5, -9.0), (12.0, 7.5, -9.0),
                                (17.0, -7.5, -9.0), (18.0, -7.5, -9.0), (23.0, 7.5, -9.0), (d, 7.5, -9.0)],
                    name="Jogger", colors={"shirt": rgba(0.95, 0.4, 0.6, 1), "trousers": rgba(0.2, 0.2, 0.25, 1)})
    animals = L.group(None, "Animals")
    owner = walker(L, people, [(0, 7.5, -8.5), (10.0, 7.5, -8.5), (22.0, -7.5, -8.5), (d, -7.5, -8.5)],
                   name="DogWalker")
    dog = L.kit(animals, "Dog", (7.5, 0, -8.0), colors={"fur": rgba(0.2, 0.18, 0.16)})
    routines.walk(L, dog, [(t, x - 0.8, z + 0.5) for t, x, _y, z in L.track_of(owner, "position")], step=0.3)

    # The heron in the back reeds, stabbing at the water now and then.
    heron = L.kit(animals, "Bird", (5.0, 0, 4.6), rot=(0, -120, 0), scale=(4.5, 5.5, 4.5),
                  colors={"feathers": rgba(0.72, 0.75, 0.8), "wings": rgba(0.5, 0.55, 0.62),
                          "breast": rgba(0.92, 0.92, 0.92), "beak": rgba(0.9, 0.7, 0.2)})
    L.turn(heron, [(0, 0, -120, 0), (9.0, 0, -120, 0), (9.4, 35, -120, 0), (10.0, 0, -120, 0), (19.0, 0, -150, 0),
                   (25.0, 0, -150, 0), (25.4, 35, -150, 0), (26.0, 0, -150, 0), (d, 0, -120, 0)])
    # Ducks: the mother duck and her ducklings, two more brown ducks.
    loop = [(-3.0, 0.6), (-0.5, 3.0), (2.5, 2.6), (2.2, 0.2), (-0.6, -0.6)]
    for i, first in enumerate((0, 2)):
        duck = L.kit(animals, "Duck", (0, WATER_TOP - 0.05, 0), scale=(1.7, 1.7, 1.7), pose="swim",
                     colors={"feathers": rgba(0.6, 0.45, 0.3), "head": rgba(0.55, 0.42, 0.3),
                             "wings": rgba(0.45, 0.32, 0.22), "bill": rgba(0.9, 0.6, 0.2)})
        route = routines.loop_route(rotated(loop, first), 0, d, laps=1, pause=1.0)
        routines.walk(L, duck, route, limbs=False)
        if i == 0:
            for k in range(4):
                ling = L.kit(animals, "Duck", (0, WATER_TOP - 0.05, 0), scale=(0.9, 0.9, 0.9), pose="swim",
                             colors={"feathers": rgba(0.85, 0.75, 0.35), "head": rgba(0.9, 0.8, 0.4),
                                     "wings": rgba(0.75, 0.65, 0.3)})
                lag = 0.7 * (k + 1)
                routines.walk(L, ling, [(0, route[0][1], route[0][2])] +
                              [(min(d, t + lag), x, z) for t, x, z in route[1:] if t + lag < d], limbs=False)
    # Koi circling just under the surface (the goldfish's look-alikes).
    for i, (cx, cz, c) in enumerate(((-1.6, 2.2, rgba(0.95, 0.95, 0.92)), (1.2, -0.2, rgba(0.9, 0.3, 0.2)))):
        koi = L.kit(animals, "Fish", (cx, WATER_TOP - 0.15, cz), scale=(2.2, 2.2, 2.2),
                    colors={"scales": c, "fins": rgba(0.95, 0.6, 0.4)})
        ring = [(round(cx + 1.3 * math.cos(a), 2), round(cz + 0.9 * math.sin(a), 2))
                for a in (2 * math.pi * k / 8 + 1.3 * i for k in range(8))]
        routines.walk(L, koi, routines.loop_route(ring, 0, d, laps=3), limbs=False)
    # Blue dragonflies darting over the reeds (the red one's look-alikes).
    for i, (cx, cz) in enumerate(((-4.0, 5.2), (3.0, 6.0))):
        fly = dragonfly(L, animals, "BlueDragonfly", (cx, 1.8, cz), rgba(0.2, 0.5, 0.95))
        pts = [(cx, cz), (cx + 1.5, cz - 0.6), (cx + 0.6, cz + 0.8), (cx - 1.2, cz + 0.2)]
        routines.walk(L, fly, routines.loop_route(pts, 0, d, laps=4, pause=0.6), limbs=False)
    # Fireflies at dusk.
    bugs = L.group(None, "Fireflies")
    for i in range(12):
        x = round(L.rng.uniform(-6, 6), 2)
        z = round(L.rng.uniform(4.5, 8.5), 2)
        y = round(L.rng.uniform(0.8, 2.4), 2)
        fly = L.o(bugs, "Firefly", "sphere", (x, y, z), (0.09, 0.09, 0.09), rgba(0.9, 0.95, 0.4))
        glow(L, fly, 23.0 + 0.4 * (i % 6), (0.9, 1.0, 0.4), duration=d)
        L.move(fly, [(0, x, y, z), (d, x + L.rng.uniform(-1, 1), y + 0.4, z + L.rng.uniform(-0.5, 0.5))])

    # ---- what the player looks for
    # 1. A tadpole in the shallows (the three turn into frogs at noon).
    tads = []
    for i, (cx, cz) in enumerate(((-1.0, -2.6), (1.8, -2.4), (-3.2, -2.2))):
        ring = [(round(cx + 0.9 * math.cos(a), 2), round(cz + 0.5 * math.sin(a), 2))
                for a in (2 * math.pi * k / 6 + 2.0 * i for k in range(6))]
        route = routines.loop_route(ring, 0, 12.0, laps=1.5)
        if i == 0:
            tp = tadpole(L, None, "Tadpole", (cx, WATER_TOP + 0.2, cz), find_windows=[(0, 11.8)])
            L.clue(tp, "the tadpole that grows up to leap", "长大后会跳荷叶的蝌蚪")
        else:
            tp = tadpole(L, animals, "Tadpole", (cx, WATER_TOP + 0.2, cz))
        routines.walk(L, tp, route, limbs=False)
        L.show(tp, [(0, 12.0)])
        tads.append(tp)
    # 2. The bright green frog, on a pad from noon, that leaps to another pad later.
    f = frog(L, None, "Frog", (-0.6, WATER_TOP + 0.2, -1.8), FROG_GREEN, rot=(0, 180, 0),
             find_windows=[(12.5, 21.5), (23.0, d)])
    L.show(f, [(12.0, d)])
    L.move(f, [(12.0, -0.6, WATER_TOP + 0.2, -1.8), (21.8, -0.6, WATER_TOP + 0.2, -1.8),
               (22.3, -1.0, 1.4, -0.8), (22.8, -1.4, WATER_TOP + 0.2, 0.2), (d, -1.4, WATER_TOP + 0.2, 0.2)])
    L.clue(f, "the frog that leaps to another pad", "会跳到别的荷叶上的青蛙")
    for x, z, skin, yaw in ((-2.8, -1.4, rgba(0.55, 0.6, 0.25), 160), (1.6, -1.2, rgba(0.5, 0.45, 0.25), 200)):
        other = frog(L, animals, "Frog", (x, WATER_TOP + 0.2, z), skin, rot=(0, yaw, 0))
        L.show(other, [(12.0, d)])
    # 3. The goldfish's one leap.
    fish = L.kit_target("Goldfish", "Fish", (-5.0, -0.4, -0.3), rot=(0, 90, 0), scale=(2.2, 2.2, 2.2),
                        colors={"scales": rgba(1.0, 0.6, 0.1), "fins": rgba(1.0, 0.75, 0.3)}, find=[(6.6, 9.7)])
    L.show(fish, [(6.0, 10.4)])
    L.move(fish, [(6.0, -5.0, -0.4, -0.3), (6.6, -4.4, 0.6, -0.3), (7.2, -4.0, 1.5, -0.3), (9.2, -3.6, 1.5, -0.3),
                  (9.8, -3.2, 0.6, -0.3), (10.4, -2.6, -0.4, -0.3)])
    L.turn(fish, [(6.0, -30, 90, 0), (7.2, -10, 90, 0), (9.2, 10, 90, 0), (10.4, 30, 90, 0)])
    L.clue(fish, "the fish that jumps just once", "只跃出水面一次的鱼")
    # 4. The red dragonfly, resting on a lily pad for a few seconds only.
    red = dragonfly(L, None, "RedDragonfly", (7.5, 3.0, -3.5), rgba(0.9, 0.2, 0.15), rot=(0, 180, 0),
                    find_windows=[(16.5, 21.0)])
    L.show(red, [(14.0, 23.0)])
    L.move(red, [(14.0, 7.5, 3.0, -3.5), (16.0, 3.2, 0.3, 0.4), (21.2, 3.2, 0.3, 0.4), (23.0, 7.5, 3.5, -3.0)])
    L.clue(red, "the dragonfly that lands for a rest", "停下来歇脚的蜻蜓")
    # 5. The mallard drake paddling round the middle of the pond.
    drake = L.kit_target("Mallard", "Duck", (0, WATER_TOP - 0.05, 0), scale=(1.7, 1.7, 1.7), pose="swim",
                         colors={"feathers": rgba(0.75, 0.72, 0.68), "head": rgba(0.1, 0.5, 0.25),
                                 "wings": rgba(0.45, 0.4, 0.38), "bill": rgba(0.95, 0.85, 0.2)})
    routines.walk(L, drake, routines.loop_route([(-2.0, 1.2), (0.2, 2.8), (1.4, 0.8), (-0.8, -0.2)], 0, d,
                                                laps=1.5, pause=1.5), limbs=False)
    L.clue(drake, "the only drake on the pond", "池塘里唯一的公鸭")
    # 6. The pink water lily, open from midday to the evening.
    pink = lily_flower(L, None, "PinkLily", (4.2, -0.87, 2.4), rgba(0.98, 0.5, 0.7), find_windows=[(11.0, 24.0)])
    L.show(pink, [(9.0, 26.0)])
    L.size(pink, [(9.0, 1.0, 1.0, 1.0), (11.0, 3, 3, 3), (24.0, 3, 3, 3), (26.0, 1.0, 1.0, 1.0)])
    L.clue(pink, "the lily that sleeps in till noon", "睡到中午才醒的睡莲")
    # The moments a player notices, shown over the time slider.
    L.moment(12, "sunrise")
    L.moment(22, "sunset")
    L.moment(25, "lights")
    return L
