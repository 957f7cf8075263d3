"""The VolcanoIsland level: a day on a little fishing island under a grumbling volcano.
Through the morning a grey cloud of smoke rises from the crater while fishing boats sail
out, turtles haul themselves up the beach and crabs scuttle along the tideline. At midday
the volcano erupts: the crater glows, lava spurts, a hot lava bomb thumps onto the sand and
the villagers hurry to the jetty. All afternoon a tongue of lava creeps down the slope to
the shore, where it hisses into the sea and cools into a new black rock as the sun goes
down, the glow of the crater bright against the evening sky."""

import math

from levels.scene_model import Level
from levels.palette import SAND, rgba
from levels.placing import person_colors
from levels import routines
from levels.lv3_decor import day_to_night, glow_from, part, thing, walker

SEA = rgba(0.2, 0.5, 0.78)
LAVA = (1.0, 0.42, 0.08)
COOLED = rgba(0.22, 0.2, 0.2)


def palm(L, parent, x, z, lean=8, height=2.6):
    g = L.group(parent, "Palm", (x, 0.2, z), (0, L.rng.uniform(0, 360), 0))
    for i in range(4):
        L.o(g, "Trunk", "cylinder", (0.06 * i * lean / 8, 0.33 + i * height / 4, 0), (0.28 - 0.03 * i, height / 4, 0.28 - 0.03 * i),
            rgba(0.55, 0.4, 0.25), (0, 0, lean))
    top = (0.25 * lean / 8, height + 0.2, 0)
    for k in range(5):
        a = 72 * k
        L.o(g, "Frond", "sphere", (top[0] + 0.6 * math.cos(math.radians(a)), top[1], 0.6 * math.sin(math.radians(a))),
            (1.4, 0.12, 0.45), rgba(0.25, 0.6, 0.25), (0, -a, -18))
    return g


def hut(L, parent, x, z, wall, door):
    g = L.group(parent, "Hut", (x, 0.2, z), (0, 180, 0))
    L.o(g, "Walls", "cylinder", (0, 0.7, 0), (1.8, 1.4, 1.8), wall)
    L.o(g, "Roof", "cone", (0, 1.9, 0), (2.4, 1.1, 2.4), rgba(0.75, 0.6, 0.3))
    L.o(g, "Door", "box", (0, 0.55, 0.88), (0.5, 1.0, 0.06), door)
    return g


def turtle(L, parent, name, pos, shell, target=False, find=None):
    t = thing(L, parent, name, "hemisphere", pos, (0.7, 0.34, 0.84), shell, target, find,
              ("box", (0, 0.3, 0.12), (1.35, 1.4, 1.3)))
    skin = rgba(0.5, 0.65, 0.4)
    L.part(t, "Head", "sphere", (0, 0.07, 0.5), (0.22, 0.19, 0.24), skin)
    for x, z in ((-0.34, 0.27), (0.34, 0.27), (-0.3, -0.3), (0.3, -0.3)):
        L.part(t, "Flipper", "sphere", (x, 0.03, z), (0.28, 0.06, 0.15), skin, (0, 30 if x * z > 0 else -30, 0))
    L.part(t, "Plate", "hemisphere", (0, 0.13, 0), (0.4, 0.2, 0.47), rgba(shell[0] * 0.7, shell[1] * 0.7, shell[2] * 0.7))
    return t


def crab(L, parent, name, pos, shell, target=False, find=None):
    k_ = 0.72
    c = thing(L, parent, name, "sphere", (pos[0], 0.2 + 0.3 * k_, pos[2]), (0.8 * k_, 0.38 * k_, 0.6 * k_), shell,
              target, find, ("box", (0, 0.0, 0.1), (1.4, 2.0, 1.6)))
    for sign in (-1, 1):
        L.part(c, "Claw", "sphere", (sign * 0.45 * k_, 0.05 * k_, 0.38 * k_), (0.3 * k_, 0.2 * k_, 0.26 * k_), shell)
        L.part(c, "Arm", "cylinder", (sign * 0.34 * k_, 0.0, 0.22 * k_), (0.08 * k_, 0.3 * k_, 0.08 * k_), shell,
               (60, 0, 0))
        for k in range(3):
            L.part(c, "Leg", "box", (sign * 0.45 * k_, -0.2 * k_, (-0.15 + 0.15 * k) * k_),
                   (0.32 * k_, 0.05 * k_, 0.05 * k_), shell, (0, 0, sign * -35))
    for sign in (-1, 1):
        L.part(c, "Eye", "sphere", (sign * 0.12 * k_, 0.22 * k_, 0.25 * k_), (0.09 * k_, 0.12 * k_, 0.09 * k_),
               rgba(0.05, 0.05, 0.05))
    return c


def cloud(L, parent, name, pos, grey, target=False, find=None):
    c = thing(L, parent, name, "sphere", pos, (0.8, 0.64, 0.64), grey, target, find,
              ("box", (0.1, 0.05, 0), (1.7, 1.1, 1.0)))
    L.part(c, "PuffL", "sphere", (-0.44, -0.08, 0), (0.56, 0.48, 0.52), grey)
    L.part(c, "PuffR", "sphere", (0.48, -0.04, 0.04), (0.64, 0.52, 0.56), grey)
    return c


def build(seed):
    L = Level("VolcanoIsland", 30, view=13, seed=seed)
    d = L.duration
    day_to_night(L, dusk=23, night=28)

    # Sea, island, volcano.
    L.o(None, "Sea", "box", (0, -0.5, 0), (17, 1, 30), SEA)
    waves = L.group(None, "Waves")
    for i in range(10):
        x, z = L.rng.uniform(-7, 7), L.rng.uniform(-10.5, -3.5)
        w = L.o(waves, "Wave", "box", (round(x, 2), 0.02, round(z, 2)), (1.2, 0.03, 0.12), rgba(0.85, 0.92, 1.0))
        base = (round(x, 2), 0.02, round(z, 2))
        L.move(w, [(t, base[0] + 0.4 * math.sin(t + i), 0.02, base[2] + 0.15 * math.cos(t * 0.7 + i))
                   for t in range(0, int(d) + 1, 2)])
    L.o(None, "Shallows", "cylinder", (0, 0.0, 2.5), (14.5, 0.04, 11.6), rgba(0.4, 0.75, 0.85))
    L.o(None, "Island", "cylinder", (0, 0.05, 2.5), (13, 0.3, 10.2), SAND)
    L.o(None, "Grass", "cylinder", (0.3, 0.21, 4.4), (10, 0.04, 6.2), rgba(0.4, 0.65, 0.3))
    mountain = L.group(None, "Volcano")
    L.o(mountain, "Cone", "cone", (-0.6, 2.7, 6.6), (7.2, 5.0, 6.2), rgba(0.45, 0.36, 0.3))
    L.o(mountain, "Band", "cone", (-0.6, 1.0, 6.6), (7.6, 1.6, 6.6), rgba(0.35, 0.5, 0.28))
    crater = L.o(mountain, "Crater", "cylinder", (-0.6, 5.1, 6.6), (1.5, 0.15, 1.3), rgba(0.35, 0.15, 0.1))
    L.glow(crater, [(0, 0, 0, 0), (9, 0.3, 0.05, 0), (10.5, *LAVA), (d, *LAVA)])

    # The eruption: spurts from the crater, then the lava flow down to the shore.
    spurts = L.group(None, "Spurts")
    for i in range(6):
        blob = L.o(spurts, "Spurt", "sphere", (-0.6, 5.2, 6.6), (0.35, 0.35, 0.35), rgba(*LAVA))
        blob.emission = LAVA
        a = math.radians(60 * i)
        start = 10.6 + 0.35 * i
        top = (-0.6 + 1.2 * math.cos(a), 7.0 + 0.3 * (i % 3), 6.6 + 0.6 * math.sin(a))
        L.show(blob, [(start, start + 3.0)])
        L.move(blob, [(start, -0.6, 5.2, 6.6), (start + 1.2, *top),
                      (start + 3.0, -0.6 + 2.6 * math.cos(a), 3.2, 6.6 + 1.6 * math.sin(a))])
    flow = L.group(None, "LavaFlow")
    path = [(-0.8, 4.7, 5.5), (-1.1, 4.0, 4.9), (-1.4, 3.2, 4.4), (-1.7, 2.4, 3.9), (-2.0, 1.6, 3.4),
            (-2.3, 0.9, 2.9), (-2.6, 0.35, 2.2), (-2.8, 0.3, 1.4), (-3.0, 0.28, 0.6), (-3.2, 0.26, -0.2),
            (-3.3, 0.25, -1.0), (-3.4, 0.24, -1.8)]
    for i, (x, y, z) in enumerate(path):
        start = 12.5 + 0.85 * i
        blob = L.o(flow, "Lava", "sphere", (x, y, z), (0.9, 0.3, 0.9), rgba(*LAVA))
        L.show(blob, [(start, d)])
        L.size(blob, [(start, 0.2, 0.1, 0.2), (start + 1.0, 0.9, 0.3, 0.9), (d, 0.9, 0.3, 0.9)])
        glow_from(L, blob, start, LAVA, start + 0.3)
        cool = start + 9.0
        L.tint(blob, [(0, *LAVA, 1), (start, *LAVA, 1), (min(cool, d), *COOLED[:3], 1), (d, *COOLED[:3], 1)])
    steam = L.group(None, "Steam")
    for i in range(5):
        puff = L.o(steam, "Steam", "sphere", (-3.5, 0.4, -2.6), (0.4, 0.4, 0.4), rgba(0.95, 0.95, 0.97, 0.9))
        start = 22.2 + 1.1 * i
        L.show(puff, [(start, min(start + 3.0, d))])
        L.move(puff, [(start, -3.4 + 0.2 * (i % 2), 0.5, -2.2), (min(start + 3.0, d), -3.8 + 0.6 * (i % 3), 3.0, -1.6)])
        L.size(puff, [(start, 0.4, 0.4, 0.4), (min(start + 3.0, d), 1.2, 1.0, 1.2)])

    # The village: huts, palms, the jetty, washing lines and canoes.
    village = L.group(None, "Village")
    hut(L, village, 3.6, 2.2, rgba(0.85, 0.75, 0.55), rgba(0.6, 0.3, 0.2))
    hut(L, village, 5.4, 4.6, rgba(0.8, 0.68, 0.5), rgba(0.3, 0.45, 0.6))
    hut(L, village, 2.2, 5.2, rgba(0.88, 0.8, 0.6), rgba(0.7, 0.5, 0.2))
    palms = L.group(None, "Palms")
    for x, z, lean in ((-5.3, 1.6, 10), (-4.4, 4.8, -6), (5.9, 0.4, -10), (0.9, -1.7, 12), (4.4, 7.2, 6),
                       (-5.8, 3.3, 4), (6.2, 2.6, -8)):
        palm(L, palms, x, z, lean)
    jetty = L.group(None, "Jetty")
    L.o(jetty, "Deck", "box", (4.3, 0.32, -3.8), (1.2, 0.1, 4.4), rgba(0.6, 0.45, 0.3))
    for z in (-2.0, -3.4, -4.8, -5.8):
        for x in (3.8, 4.8):
            L.o(jetty, "Post", "cylinder", (x, 0.15, z), (0.14, 0.5, 0.14), rgba(0.45, 0.32, 0.2))
    beach = L.group(None, "Beach")
    for x, z, c in ((2.0, -0.7, (0.3, 0.6, 0.9, 1)), (-1.6, 1.2, (0.95, 0.4, 0.3, 1))):
        L.kit(beach, "Umbrella", (x, 0.2, z), scale=(0.6, 0.6, 0.6), colors={"canopy": c})
        L.o(beach, "Towel", "box", (x + 0.6, 0.22, z - 0.3), (0.7, 0.02, 1.3), rgba(c[1], c[2], c[0]))
    for x, z in ((5.0, 1.2), (3.1, 3.6)):
        L.kit(beach, "Crate", (x, 0.2, z), (0, L.rng.uniform(0, 60), 0), (0.7, 0.7, 0.7))
    L.kit(beach, "Barrel", (2.6, 0.2, 2.0), scale=(0.8, 0.8, 0.8))
    L.kit(beach, "Bucket", (1.5, 0.2, -1.2), scale=(1.6, 1.6, 1.6), pose="full")
    for x, z, yaw in ((6.2, -1.2, 20), (-6.0, -0.2, -30)):
        canoe = L.group(beach, "Canoe", (x, 0.25, z), (0, yaw, 0))
        L.o(canoe, "Hull", "capsule", (0, 0.12, 0), (0.6, 1.3, 0.35), rgba(0.55, 0.35, 0.2), (90, 0, 0))
        L.o(canoe, "Paddle", "box", (0.3, 0.3, 0.2), (0.08, 0.04, 1.2), rgba(0.7, 0.55, 0.35))

    # Islanders: at work in the morning, hurrying to the jetty when it erupts.
    people = L.group(None, "Islanders")
    for i, (home, spot) in enumerate((((3.0, 1.2), (4.1, -2.4)), ((4.6, 3.4), (4.5, -3.2)), ((1.6, 0.6), (4.0, -4.0)),
                                      ((-1.2, 0.4), (4.6, -4.6)))):
        wander = (home[0] + (1.4 if i % 2 else -1.4), home[1] - 0.6)
        route = [(0, *home), (3 + i, *wander), (5 + i, *wander), (8 + i * 0.5, *home), (11.0 + 0.3 * i, *home),
                 (14.0 + 0.4 * i, *spot), (24 + i, *spot), (27 + 0.5 * i, *home), (d, *home)]
        kit = "Child" if i == 2 else "Person"
        walker(L, people, route, kit=kit, y=0.2)
    fisher = walker(L, people, [(0, -4.4, -1.6), (6, -4.4, -1.6), (7, -4.4, -1.6), (9.0, -2.6, -0.2),
                                (11.5, 1.0, 0.3), (13, 3.0, 0.2), (14.5, 3.8, -1.5), (d, 3.8, -1.5)],
                    colors={"shirt": (0.95, 0.95, 0.9, 1), "trousers": (0.2, 0.3, 0.5, 1)}, y=0.2)
    fisher.name = "Fisher"

    # Animals: gulls round the volcano, fish jumping, a dog on the beach.
    animals = L.group(None, "Animals")
    gull = {"feathers": (0.96, 0.96, 0.96, 1), "wings": (0.75, 0.78, 0.82, 1), "breast": (0.98, 0.98, 0.98, 1)}
    for i in range(3):
        bird = L.kit(animals, "Bird", (0, 4.5, 0), scale=(2.0, 2.0, 2.0), colors=gull, pose="fly")
        cx, cz, r = ((-4.4, -8.6, 1.5), (4.8, 4.2, 1.2), (-5.2, -8.0, 1.0))[i]
        keys, rot = [], []
        n = 24
        for k in range(n + 1):
            a = 2 * math.pi * k / n * (1.5 + 0.25 * i) + i
            t = d * k / n
            keys.append((round(t, 3), cx + r * math.cos(a), (2.6 if cz < 0 else 4.6) + 0.3 * math.sin(3 * a),
                         cz + r * 0.6 * math.sin(a)))
            rot.append((round(t, 3), 0, -math.degrees(a), 0))
        L.move(bird, keys)
        L.turn(bird, rot)
    for i in range(3):
        fish = L.kit(animals, "Fish", (0, 0, 0), scale=(2.2, 2.2, 2.2),
                     colors={"scales": (0.95, 0.75 - 0.2 * i, 0.2 + 0.3 * i, 1)})
        x0, z0 = -5.5 + 5.0 * i, -9.0 + 0.6 * i
        keys = [(0, x0, -0.6, z0)]
        t = 1.5 + i * 1.7
        while t + 1.2 < d:
            keys += [(t, x0, -0.6, z0), (t + 0.6, x0 + 0.6, 0.8, z0), (t + 1.2, x0 + 1.2, -0.6, z0)]
            t += 6.0
        keys.append((d, *keys[-1][1:]))
        L.move(fish, keys)
        L.turn(fish, [(0, 0, 90, 0), (d, 0, 90, 0)])
    dog = L.kit(animals, "Dog", (0.0, 0.2, -1.0), colors={"fur": (0.85, 0.7, 0.45, 1)})
    routines.walk(L, dog, [(0, -2.0, -1.0), (5, 2.5, -1.2), (7, 2.5, -1.2), (12, -1.0, -0.8), (13, -1.0, -0.8),
                           (16, 3.6, -1.4), (d, 3.6, -1.4)])

    # A little islet off the front, buoys, boats moored at the jetty.
    islet = L.group(None, "Islet")
    L.o(islet, "Sand", "cylinder", (-4.6, 0.0, -8.6), (3.6, 0.3, 2.2), SAND)
    palm(L, islet, -5.2, -8.4, 12, 2.2)
    for x, z in ((-3.6, -8.9), (-4.2, -9.4)):
        L.kit(islet, "Rock", (x, 0.1, z), (0, L.rng.uniform(0, 360), 0), (0.4, 0.4, 0.4), pose="bare")
    buoys = L.group(None, "Buoys")
    for i, (x, z) in enumerate(((2.0, -8.6), (6.0, -9.4), (-1.0, -10.2), (6.2, -5.0))):
        b = L.o(buoys, "Buoy", "sphere", (x, 0.15, z), (0.4, 0.4, 0.4), rgba(0.95, 0.35 + 0.15 * (i % 2), 0.15))
        L.part(b, "Stick", "cylinder", (0, 0.35, 0), (0.05, 0.4, 0.05), rgba(0.2, 0.2, 0.2))
        L.move(b, [(t, x, 0.15 + 0.08 * math.sin(t * 1.3 + i), z) for t in range(0, int(d) + 1)])
    moored = L.group(None, "Moored")
    for x, z, sail in ((5.6, -4.0, (0.3, 0.7, 0.4, 1)), (3.0, -5.2, (0.95, 0.85, 0.3, 1))):
        boat_ = L.kit(moored, "Boat", (x, -0.08, z), (0, 10 if x > 4 else -8, 0), scale=(0.5, 0.5, 0.5),
                      colors={"sail": sail, "hull": (0.5, 0.35, 0.25, 1)}, pose="sailDown")
        L.turn(boat_, [(t, 0, (10 if x > 4 else -8) + 3 * math.sin(t), 2 * math.sin(t * 1.4)) for t in range(0, int(d) + 1)])
    folk = L.group(None, "Villagers")
    for x, z, yaw, pose in ((4.4, 3.0, 200, "wave"), (2.0, 3.2, 160, "stand"), (-4.8, 2.8, 140, "sit")):
        L.kit(folk, "Person", (x, 0.2, z), (0, yaw, 0), colors=person_colors(L.rng), pose=pose)
    for i in range(2):
        kid = walker(L, folk, [(0, -3.6 + i, 1.4), (4, -2.0 + i, 2.2), (8, -3.8 + i, 2.4), (11, -2.4 + i, 1.6),
                               (14, 2.2 + i, 1.2), (d, 2.2 + i, 1.2)], kit="Child", y=0.2)
    for x, z in ((2.8, 6.8), (-3.8, 2.4), (6.0, 5.6)):
        L.kit(folk, "Bush", (x, 0.2, z), (0, L.rng.uniform(0, 90), 0), (0.8, 0.8, 0.8), pose="berries")

    # Look-alikes: clouds, turtles, crabs, boats, rocks on the shore.
    sky = L.group(None, "Clouds")
    for x, y, z, grey in ((-4.8, 5.2, 4.0, 0.97), (5.6, 6.0, 3.2, 0.93)):
        c = cloud(L, sky, "Cloud", (x, y, z), rgba(grey, grey, grey))
        L.move(c, [(0, x, y, z), (d, x + 1.2, y, z)])
    shore = L.group(None, "Shore")
    for x, z, shell, route in ((-5.4, -3.6, rgba(0.45, 0.4, 0.25), [(0, -5.4, -4.6), (9, -5.2, -2.0), (d, -5.2, -2.0)]),
                               (1.2, -6.0, rgba(0.35, 0.45, 0.3), [(0, 6.5, -6.8), (d, -6.0, -7.6)])):
        t = turtle(L, shore, "Turtle", (x, 0.15, z), shell)
        routines.walk(L, t, route, limbs=False)
    for x, z, route in ((1.0, -2.2, [(0, -5.6, -0.8), (6, -4.6, -1.6), (9, -4.6, -1.6), (13, -5.8, 0.0),
                                      (d, -5.8, 0.0)]),
                        (-2.0, 0.5, [(0, -1.5, 0.6), (10, -1.5, 0.6), (12.5, -4.2, 1.2), (20, -4.2, 1.2), (d, -2.0, 0.6)])):
        c = crab(L, shore, "Crab", (x, 0, z), rgba(0.85, 0.45, 0.2))
        routines.walk(L, c, route, limbs=False)
    rocks = L.group(None, "Rocks")
    for x, z, moss in ((-5.6, -1.8, "mossy"), (-6.0, 0.9, "bare"), (5.8, -2.3, "mossy")):
        L.kit(rocks, "Rock", (x, 0.1, z), (0, L.rng.uniform(0, 360), 0), (0.72, 0.72, 0.72), pose=moss)
    boats = L.group(None, "Boats")
    for i, (sail, hull, z, t0) in enumerate((((0.3, 0.55, 0.9, 1), (0.9, 0.9, 0.85, 1), -9.3, 0.0),
                                              ((0.98, 0.96, 0.9, 1), (0.2, 0.5, 0.35, 1), -4.6, 6.0))):
        boat = L.kit(boats, "Boat", (0, -0.08, z), scale=(0.3, 0.3, 0.3), colors={"sail": sail, "hull": hull})
        routines.walk(L, boat, [(0, -9 if i else 9, z), (t0, -9 if i else 9, z), (t0 + 16, 9 if i else -9, z),
                                (d, 9 if i else -9, z)], limbs=False)

    # The targets.
    smoke = cloud(L, None, "SmokeCloud", (0.2, 6.0, 5.6), rgba(0.5, 0.5, 0.52), target=True, find=[(1.5, 9.5)])
    L.show(smoke, [(0.5, 10.5)])
    L.move(smoke, [(0.5, -0.4, 5.0, 6.2), (5, 0.4, 5.4, 5.4), (10.5, 1.8, 5.6, 4.6)])
    L.size(smoke, [(0.5, 0.3, 0.25, 0.25), (1.5, 0.8, 0.64, 0.64), (10.5, 0.9, 0.72, 0.72)])
    L.clue(smoke, "the cloud the volcano puffs out", "火山冒出的那朵烟云")
    big = turtle(L, None, "Turtle", (-0.9, 0.18, -1.6), rgba(0.55, 0.45, 0.2), target=True)
    routines.walk(L, big, [(0, -1.3, -5.6), (8, -0.9, -1.9), (20, -0.9, -1.9), (d, -1.9, -6.2)], limbs=False)
    L.clue(big, "the turtle that heads back to sea", "午后爬回海里的海龟")
    boat = L.kit_target("Boat", "Boat", (-9, -0.08, -7.2), scale=(0.28, 0.28, 0.28),
                        colors={"sail": (0.9, 0.2, 0.15, 1), "hull": (0.95, 0.8, 0.2, 1)},
                        find=[(4.0, 10.0), (19.0, 24.4)])
    routines.walk(L, boat, [(0, -9, -7.2), (1.0, -9, -7.2), (12, 9, -7.0), (16, 9, -6.6), (28, -9, -6.6),
                            (d, -9, -6.6)], limbs=False)
    L.clue(boat, "the boat that sails out and back again", "出海又返航的渔船")
    bomb = L.target("LavaBomb", "sphere", (-0.6, 5.2, 6.6), (0.8, 0.72, 0.76), rgba(*LAVA), find=[(14.2, d)],
                    collider=("sphere", (0, 0, 0), 0.62))
    bomb.emission = None
    L.part(bomb, "Crust", "sphere", (0.22, 0.25, -0.1), (0.45, 0.3, 0.4), COOLED)
    L.part(bomb, "Crack", "sphere", (-0.25, 0.15, -0.2), (0.3, 0.22, 0.3), COOLED)
    L.show(bomb, [(11.2, d)])
    L.move(bomb, [(11.2, -0.6, 5.2, 6.6), (12.6, -3.0, 8.2, 3.6), (14.0, -4.6, 0.6, 0.4), (d, -4.6, 0.6, 0.4)])
    L.glow(bomb, [(0, *LAVA), (14.0, *LAVA), (19.0, 0.3, 0.08, 0.0), (22, 0, 0, 0), (d, 0, 0, 0)])
    L.tint(bomb, [(0, *LAVA, 1), (14.0, *LAVA, 1), (21.0, 0.35, 0.25, 0.22, 1), (d, 0.35, 0.25, 0.22, 1)])
    L.clue(bomb, "the lava that flies clear to the beach", "一路飞到沙滩上的熔岩")
    crabby = crab(L, None, "Crab", (5.2, 0, -1.4), rgba(0.85, 0.12, 0.15), target=True,
                  find=[(0, 13.9), (14.7, d)])
    routines.walk(L, crabby, [(0, 3.0, -2.3), (6, 0.6, -2.4), (8, 0.6, -2.4), (14, 3.0, -2.3), (16, 3.0, -2.3),
                              (22, 0.6, -2.4), (d, 0.6, -2.4)], limbs=False)
    L.clue(crabby, "the crab that scuttles to and fro", "在沙滩上来回横行的螃蟹")
    rock = L.kit_target("NewRock", "Rock", (-3.5, 0.12, -2.5), (0, 30, 0), (0.72, 0.72, 0.72),
                        colors={"stone": COOLED}, pose="bare", find=[(25.0, d)])
    L.show(rock, [(21.8, d)])
    L.size(rock, [(21.8, 0.3, 0.3, 0.3), (23.0, 0.72, 0.72, 0.72), (d, 0.72, 0.72, 0.72)])
    for name in ("Boulder", "Chunk", "Side"):
        glow_from(L, part(rock, name), 21.8, LAVA, 22.2, 25.0)
    L.clue(rock, "the rock that wasn't there at dawn", "清早还没有的那块岩石")
    # The moments a player notices, shown over the time slider.
    L.moment(9, "spark")
    L.moment(13, "spark")
    L.moment(23, "sunset")
    L.moment(28, "moon")
    return L

