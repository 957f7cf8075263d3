"""The BeachTide level: a summer day on a sandy bay. Families spread their towels under the
umbrellas, children build sandcastles and throw a beach ball about, a dog runs along the
water and gulls wheel over the boats. Through the morning the tide goes out and uncovers the
wet sand and the rock pools: a red crab scuttles out, ducks into its burrow and comes out
again, a pink shell and a starfish lie in the open, and a child carries her bucket down to the
pools. In the afternoon the sea comes back in and covers it all again."""

import math

from levels import lv2_decor as D
from levels import routines
from levels.palette import SAND, WHITE, rgba
from levels.placing import crowd, person_colors
from levels.scene_model import Level

SEA_IN, SEA_OUT = 10.0, 15.4          # where the sea's box stands: its front edge at z 3 and 8.4
TIDE = [(0, SEA_IN), (5, SEA_IN), (11, SEA_OUT), (20, SEA_OUT), (26, SEA_IN), (30, SEA_IN)]
WET = rgba(0.72, 0.6, 0.4)


def crab(L, parent, name, pos, colour, yaw=0.0, target=False, find=None):
    """A crab: shell, two claws, two eyes on stalks and six legs."""
    if target:
        body = L.target(name, "sphere", pos, (0.62, 0.26, 0.46), colour, (0, yaw, 0), find=find,
                        collider=("box", (0, 0.4, 0), (1.6, 3.3, 1.9)))
    else:
        body = L.o(parent, name, "sphere", pos, (0.62, 0.26, 0.46), colour, (0, yaw, 0))
    for side in (-1, 1):
        L.part(body, "Claw", "sphere", (side * 0.36, 0.02, 0.26), (0.2, 0.14, 0.24), colour)
        L.part(body, "Eye", "sphere", (side * 0.08, 0.16, 0.2), (0.07, 0.07, 0.07), rgba(0.05, 0.05, 0.05))
        for k in range(3):
            L.part(body, "Leg", "box", (side * 0.36, -0.06, -0.12 + 0.12 * k), (0.26, 0.04, 0.05), colour)
    return body


def shell(L, parent, name, pos, colour, yaw=0.0, target=False, find=None):
    """A scallop shell: its fan, its hinge and three ribs."""
    if target:
        fan = L.target(name, "hemisphere", pos, (0.62, 0.22, 0.56), colour, (0, yaw, 0), find=find,
                       collider=("box", (0, 0.6, 0), (1.35, 3.2, 1.5)))
    else:
        fan = L.o(parent, name, "hemisphere", pos, (0.62, 0.22, 0.56), colour, (0, yaw, 0))
    L.part(fan, "Hinge", "box", (0, 0.02, -0.3), (0.22, 0.08, 0.1), colour)
    for k in (-1, 0, 1):
        L.part(fan, "Rib", "box", (k * 0.15, 0.06 - 0.02 * abs(k), 0.02), (0.04, 0.05, 0.48 - 0.08 * abs(k)),
               tuple(c * 0.85 for c in colour[:3]) + (1,))
    return fan


def starfish(L, parent, name, pos, colour, yaw=0.0, target=False, find=None):
    """A starfish: five arms round a middle."""
    if target:
        middle = L.target(name, "cylinder", pos, (0.26, 0.08, 0.26), colour, (0, yaw, 0), find=find,
                          collider=("box", (0, 2.5, 0), (3.3, 8.0, 3.3)))
    else:
        middle = L.o(parent, name, "cylinder", pos, (0.26, 0.08, 0.26), colour, (0, yaw, 0))
    for k in range(5):
        a = 2 * math.pi * k / 5
        L.part(middle, "Arm", "sphere", (0.2 * math.sin(a), 0, 0.2 * math.cos(a)), (0.15, 0.07, 0.42),
               colour, (0, math.degrees(a), 0))
    return middle


def ball(L, parent, name, pos, colour, target=False, find=None):
    """A beach ball: white, with two coloured bands across it."""
    if target:
        b = L.target(name, "sphere", pos, (0.7, 0.7, 0.7), WHITE, find=find, collider=("sphere", (0, 0, 0), 0.68))
    else:
        b = L.o(parent, name, "sphere", pos, (0.7, 0.7, 0.7), WHITE)
    L.part(b, "Band", "torus", (0, 0, 0), (0.72, 0.72, 0.2), colour, (90, 0, 0))
    L.part(b, "Cross", "torus", (0, 0, 0), (0.72, 0.72, 0.2), colour, (90, 90, 0))
    return b


def sandcastle(L, parent, x, z, size=1.0):
    keep = L.o(parent, "Sandcastle", "box", (x, 0.35 * size, z), (1.0 * size, 0.7 * size, 1.0 * size),
               rgba(0.88, 0.76, 0.5))
    for dx, dz in ((-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45)):
        L.part(keep, "Turret", "cylinder", (dx * size, 0.1 * size, dz * size), (0.32 * size, 0.9 * size, 0.32 * size),
               rgba(0.9, 0.78, 0.52))
        L.part(keep, "Top", "cone", (dx * size, 0.7 * size, dz * size), (0.36 * size, 0.3 * size, 0.36 * size),
               rgba(0.9, 0.78, 0.52))
    L.part(keep, "Flag", "box", (0, 0.75 * size, 0), (0.04, 0.8 * size, 0.04), rgba(0.4, 0.3, 0.2))
    L.part(keep, "Pennant", "box", (0.12, 1.05 * size, 0), (0.22, 0.14, 0.02), rgba(0.9, 0.2, 0.2))
    return keep


def build(seed):
    L = Level("BeachTide", 30, view=12, light_rot=(45, -10, 0), seed=seed)
    d = L.duration
    D.day_light(L, [
        (0, (0.7, 0.82, 0.95), (1.0, 0.93, 0.82), (0.52, 0.52, 0.58), 1.0),
        (15, (0.5, 0.78, 1.0), (1.0, 0.98, 0.92), (0.5, 0.5, 0.55), 1.0),
        (d, (0.9, 0.7, 0.55), (1.0, 0.82, 0.62), (0.5, 0.46, 0.5), 0.95)],
        sun_turns=[(0, 30, -50), (15, 65, -10), (d, 35, 40)])

    # ---- sand, wet sand, sea and the promenade
    beach = L.group(None, "Beach")
    L.o(beach, "Sand", "box", (0, -0.5, 0), (16, 1, 26), SAND)
    L.o(beach, "WetSand", "box", (0, 0.005, 6.5), (16, 0.02, 8.0), WET)
    L.o(beach, "Promenade", "box", (0, 0.15, -9.4), (16, 0.3, 3.2), rgba(0.75, 0.72, 0.68))
    L.o(beach, "SeaWall", "box", (0, 0.25, -7.7), (16, 0.5, 0.3), rgba(0.6, 0.58, 0.55))
    L.o(beach, "Horizon", "box", (0, 4.5, 13.5), (18, 10, 0.5), rgba(0.55, 0.78, 0.95))
    pool = L.o(beach, "RockPool", "cylinder", (-3.6, 0.02, 6.0), (2.6, 0.03, 1.8), rgba(0.35, 0.6, 0.75))
    del pool
    sea = L.group(None, "Tide")
    water = L.o(sea, "Sea", "box", (0, -0.07, SEA_IN), (16, 0.3, 14), rgba(0.2, 0.5, 0.78))
    L.move(water, [(t, 0, -0.07, z) for t, z in TIDE])
    L.part(water, "Foam", "box", (0, 0.16, -7.0), (16, 0.03, 0.35), rgba(0.95, 0.97, 1.0))

    rocks = L.group(None, "Rocks")
    for x, z, s in ((-5.2, 6.4, 0.9), (-2.0, 6.9, 0.6), (-4.3, 7.6, 0.7), (5.8, 7.2, 1.0), (6.6, 4.8, 0.7)):
        L.kit(rocks, "Rock", (x, 0, z), (0, 70 * x, 0), (s, s, s), pose="mossy",
              colors={"stone": rgba(0.5, 0.48, 0.46), "moss": rgba(0.3, 0.45, 0.25)})
    jetty = L.o(rocks, "Jetty", "box", (4.2, 0.45, 7.5), (1.4, 0.12, 7.0), rgba(0.55, 0.4, 0.25))
    for dz in (-3, -1, 1, 3):
        for dx in (-0.6, 0.6):
            L.part(jetty, "Pile", "cylinder", (dx, -0.3, dz), (0.14, 0.7, 0.14), rgba(0.4, 0.3, 0.2))

    # ---- the dry beach: towels, umbrellas, chairs, sandcastles
    camp = L.group(None, "Towels")
    for n, (x, z, colour) in enumerate(((-5.0, -3.0, rgba(0.9, 0.3, 0.3)), (-2.2, -4.6, rgba(0.3, 0.5, 0.9)),
                                        (1.0, -3.2, rgba(0.95, 0.8, 0.2)), (4.0, -4.4, rgba(0.3, 0.7, 0.4)),
                                        (-0.8, -6.4, rgba(0.8, 0.4, 0.8)), (5.4, -1.4, rgba(1, 0.6, 0.2)))):
        towel = L.o(camp, "Towel", "box", (x, 0.02, z), (1.2, 0.03, 2.0), colour, (0, 10 * n - 20, 0))
        L.part(towel, "Stripe", "box", (0, 0.005, 0.5), (1.2, 0.03, 0.25), WHITE)
    for x, z, canopy in ((-4.2, -2.0, rgba(0.95, 0.4, 0.4)), (-0.9, -3.0, rgba(0.3, 0.6, 0.95)),
                         (4.9, -3.6, rgba(0.95, 0.85, 0.3))):
        L.kit(camp, "Umbrella", (x, 0, z), (0, 30 * x, 0), colors={"canopy": canopy, "trim": WHITE})
    for x, z in ((-3.0, -5.8), (3.1, -5.6), (6.0, -5.0)):
        L.kit(camp, "Chair", (x, 0, z), (0, 180 + 10 * x, 0), colors={"cushion": rgba(0.2, 0.45, 0.8)})
    castles = L.group(None, "Castles")
    sandcastle(L, castles, -1.4, 0.6, 1.0)
    sandcastle(L, castles, 1.0, -1.8, 0.8)
    L.kit(castles, "Crate", (6.4, 0, -7.0), (0, 20, 0), (0.8, 0.8, 0.8))

    # ---- buckets: the child's yellow one goes down to the pools and back
    pails = L.group(None, "Buckets")
    for x, z, colour, size in ((-0.6, 0.9, rgba(0.9, 0.25, 0.25), 2.2), (3.6, 2.3, rgba(0.25, 0.45, 0.9), 1.3)):
        L.kit(pails, "Bucket", (x, 0, z), (0, 40 * x, 0), (size, size, size), colors={"bucket": colour})
    L.kit(pails, "Bucket", (-5.6, 0, -2.4), (0, 0, 0), (1.2, 1.2, 1.2), colors={"bucket": rgba(0.3, 0.8, 0.4)})

    # ---- people on the sand; a swimmer, children, the ice-cream seller
    people = L.group(None, "People")
    for x, z, yaw in ((-5.0, -3.4, 190), (1.0, -3.5, 170), (4.0, -4.8, 200), (-2.2, -5.0, 160)):
        L.kit(people, "Person", (x, 0, z), (0, yaw, 0), pose="sit", colors=person_colors(L.rng))
    for x, z in ((-3.0, -5.8), (3.1, -5.6)):
        L.kit(people, "Person", (x, 0, z), (0, 180 + 10 * x, 0), pose="sit", colors=person_colors(L.rng))
    strollers = crowd(L, people, 3, (-6, 6), (-10.2, -8.8), poses=("stand",), spacing=2.0, facing=180)
    for n, p in enumerate(strollers):
        x, _y, z = p.pos
        p.pos = (x, 0.3, z)
        routines.walk(L, p, routines.there_and_back((x, z), (-x * 0.9 + (1 if n else -1), z), 2 * n, d - n, 2))
    seller = D.walker(L, people, "Person", [(0, 7.5, -9.0), (6, 1.5, -9.0), (12, 1.5, -9.0), (d, -7.5, -9.0)],
                      colors={"shirt": WHITE, "trousers": rgba(0.3, 0.5, 0.8)}, y=0.3)
    L.o(seller, "IceBox", "box", (0, 0.9, 0.3), (0.55, 0.4, 0.3), rgba(0.4, 0.75, 0.95))
    thrower = L.kit(people, "Child", (2.0, 0, -0.8), (0, 60, 0), pose="wave", colors=person_colors(L.rng))
    catcher = L.kit(people, "Child", (5.4, 0, 0.8), (0, -120, 0), pose="wave", colors=person_colors(L.rng))
    for kid in (thrower, catcher):
        arm = D.part_named(kid, "ArmR")
        keys = [(0, *arm.rot)]
        t = 0.0 if kid is thrower else 1.5
        while t + 1.0 < d:
            keys += [(round(t + 0.5, 2), -150, 0, 0), (round(t + 1.0, 2), *arm.rot)]
            t += 3.0
        L.turn(arm, routines.dedupe_times(keys))
    builder = L.kit(people, "Child", (-1.4, 0, -0.3), (0, 170, 0), pose="sit", colors=person_colors(L.rng))
    del builder
    girl = L.kit(people, "Child", (-1.0, 0, 1.9), (0, 0, 0), name="Girl",
                 colors={"skin": rgba(0.87, 0.66, 0.5), "hair": rgba(0.15, 0.1, 0.06), "shirt": rgba(0.95, 0.45, 0.6),
                         "trousers": rgba(0.3, 0.3, 0.6)})
    girl_route = [(0, -1.0, 1.9), (7, -1.0, 1.9), (11, -2.4, 4.4), (16, -2.4, 4.4), (20, -1.0, 1.9), (d, -1.0, 1.9)]
    routines.walk(L, girl, girl_route)
    swimmer = D.walker(L, people, "Person", [(0, 5.4, 2.0), (3, 5.4, 2.0), (6, 5.6, 3.8), (7.5, 5.8, 4.4),
                                             (19, 5.8, 4.4), (22, 5.4, 2.0), (d, 5.4, 2.0)])
    del swimmer
    for x0, x1, z, t0 in ((-7.5, 7.5, 0.0, 0), (7.5, -7.5, -1.2, 8)):
        D.walker(L, people, "Person", [(0, x0, z), (t0, x0, z), (t0 + 18, x1, z), (d, x1, z)])

    # ---- the beach balls: the throwers' one flies to and fro, two more lie about
    balls = L.group(None, "Balls")
    for x, z, colour in ((5.6, -2.4, rgba(0.2, 0.5, 0.95)), (-6.0, -4.6, rgba(0.2, 0.75, 0.35))):
        small = ball(L, balls, "BeachBall", (x, 0.2, z), colour)
        small.scale = (0.4, 0.4, 0.4)

    # ---- the dog runs along the water's edge
    critters = L.group(None, "Animals")
    D.walker(L, critters, "Dog", [(0, -7.5, 2.6), (6, 7.5, 3.4), (8, 7.5, 3.4), (15, -7.5, 7.0), (17, -7.5, 7.0),
                                   (24, 7.5, 3.0), (d, 7.5, 3.0)],
             colors={"fur": rgba(0.2, 0.15, 0.1), "ears": rgba(0.15, 0.1, 0.08)}, pose="run")
    for n in range(3):
        gull = L.kit(critters, "Bird", (0, 5, 9), (0, 0, 0), (2.4, 2.4, 2.4), pose="fly",
                     colors={"feathers": WHITE, "wings": rgba(0.8, 0.8, 0.84), "breast": WHITE})
        cx, cz, r = (-3.0 + 3 * n, 8.5 + n * 0.8, 2.2 + 0.4 * n)
        path = [(round(d * i / 12, 2), round(cx + r * math.cos(2 * math.pi * i / 12 + n), 2), 4.5 + 0.5 * n,
                 round(cz + 0.6 * r * math.sin(2 * math.pi * i / 12 + n), 2)) for i in range(13)]
        D.flight(L, gull, path, flap_during=[(0, d)])
    standing = L.kit(critters, "Bird", (4.2, 0.51, 10.4), (0, 200, 0), (2.4, 2.4, 2.4),
                     colors={"feathers": WHITE, "wings": rgba(0.8, 0.8, 0.84), "breast": WHITE})
    D.peck(L, standing, 0, d, every=2.5)
    for x, z, s in ((-5.6, 10.5, 1.0), (1.5, 11.5, 0.8)):
        boat = L.kit(critters, "Boat", (x, 0.0, z), (0, 90, 0), (s, s, s), pose="sailUp",
                     colors={"sail": WHITE, "hull": rgba(0.2, 0.35, 0.6)})
        L.move(boat, [(0, x, 0.0, z), (d, x + 4.0, 0.0, z)])
    palms = L.group(None, "Promenade")
    for x in (-6.6, -2.2, 2.2, 6.6):
        L.kit(palms, "LampPost", (x, 0.3, -8.2), (0, 180, 0))
    for x in (-4.4, 4.4):
        L.kit(palms, "Bench", (x, 0.3, -10.2), (0, 180, 0))
    for x in (-7.2, 0.0, 7.2):
        L.kit(palms, "Tree", (x, 0.3, -10.6), (0, 40 * x, 0), colors={"leaves": rgba(0.3, 0.6, 0.3)})

    # ---- what the tide leaves: crabs, shells, starfish (look-alikes on the sand and the rocks)
    shore = L.group(None, "Shore")
    crab(L, shore, "Crab", (6.1, 0.8, 5.0), rgba(0.85, 0.45, 0.2), 200)
    side = crab(L, shore, "Crab", (-6.0, 0.12, 0.6), rgba(0.6, 0.35, 0.25), 160)
    L.move(side, [(0, -6.0, 0.12, 0.6), (6, -4.8, 0.12, 0.2), (12, -6.0, 0.12, -0.6), (18, -4.9, 0.12, 0.4),
                  (24, -6.2, 0.12, 0.8), (d, -6.0, 0.12, 0.6)])
    for x, z, colour in ((-2.8, -1.6, rgba(0.95, 0.9, 0.75)), (-4.6, -6.8, rgba(0.85, 0.7, 0.5))):
        shell(L, shore, "Shell", (x, 0.02, z), colour, 40 * x)
    starfish(L, shore, "Starfish", (-5.0, 0.84, 6.1), rgba(0.6, 0.3, 0.7), 20)
    starfish(L, shore, "Starfish", (2.2, 0.02, -5.8), rgba(0.95, 0.85, 0.3), 50)

    # ---- the targets, in the order they are asked for
    red_crab = crab(L, None, "Crab", (0.8, 0.12, 6.0), rgba(0.9, 0.2, 0.15), 180, target=True,
                    find=[(10, 13.3), (17.2, 21)])
    L.clue(L.targets[-1], "the crab that ducks into its burrow", "会钻回洞里的螃蟹")
    L.show(red_crab, [(9.5, 13.5), (17, 21.5)])
    L.move(red_crab, [(9.5, 1.6, 0.12, 7.6), (11.5, 0.2, 0.12, 6.4), (13.5, 1.0, 0.12, 5.6), (17, 1.0, 0.12, 5.6),
                      (19, 2.2, 0.12, 6.4), (21.5, 1.0, 0.12, 7.8)])
    for hole_x, hole_z in ((1.0, 5.6),):
        L.o(shore, "Burrow", "cylinder", (hole_x, 0.0, hole_z), (0.35, 0.03, 0.3), rgba(0.3, 0.25, 0.18))
    pink = shell(L, None, "Shell", (3.0, 0.02, 5.0), rgba(1, 0.6, 0.7), 20, target=True, find=[(10.5, 21.5)])
    L.clue(L.targets[-1], "the shell that waits for low tide", "等到退潮才露面的贝壳")
    L.show(pink, [(9.5, 22.5)])
    star = starfish(L, None, "Starfish", (-3.5, 0.05, 5.5), rgba(0.98, 0.5, 0.15), 10, target=True,
                    find=[(11.5, 21)])
    L.clue(L.targets[-1], "the starfish the sea covers again", "又被潮水盖住的海星")
    L.show(star, [(10.5, 22)])
    pail = L.kit_target("Bucket", "Bucket", (-1.0, 0, 2.3), (0, 0, 0), (2.4, 2.4, 2.4),
                        colors={"bucket": rgba(0.98, 0.82, 0.15), "rim": rgba(0.9, 0.5, 0.1)}, pose="empty",
                        collider=("box", (0, 0.2, 0), (0.4, 0.44, 0.4)))
    L.clue(L.targets[-1], "the bucket that goes down to the pools", "被提到水洼边的小桶")
    pail_route = [(t, x + 0.3, z + 0.35) for t, x, z in girl_route]
    lifted = []
    for (t0, x0, z0), (t1, x1, z1) in zip(pail_route, pail_route[1:]):
        lifted.append((t0, x0, 0, z0))
        if (x0, z0) != (x1, z1):
            lifted += [(t0 + 0.4, x0 + (x1 - x0) * 0.4 / (t1 - t0), 0.3, z0 + (z1 - z0) * 0.4 / (t1 - t0)),
                       (t1 - 0.4, x1 - (x1 - x0) * 0.4 / (t1 - t0), 0.3, z1 - (z1 - z0) * 0.4 / (t1 - t0))]
    lifted.append((pail_route[-1][0], pail_route[-1][1], 0, pail_route[-1][2]))
    L.move(pail, lifted)
    toss = ball(L, None, "BeachBall", (2.4, 1.2, -0.6), rgba(0.95, 0.25, 0.2), target=True)
    L.clue(L.targets[-1], "the ball that never touches the sand", "从不落地的沙滩球")
    keys = []
    t, a, b = 0.0, (2.4, 1.2, -0.6), (5.0, 1.2, 0.6)
    while t + 3.0 <= d:
        mid = tuple((p + q) / 2 for p, q in zip(a, b))
        keys += [(round(t, 2), *a), (round(t + 0.5, 2), *a), (round(t + 1.0, 2), mid[0], 2.6, mid[2]),
                 (round(t + 1.5, 2), *b)]
        a, b = b, a
        t += 1.5
    keys.append((d, *keys[-1][1:]))
    L.move(toss, routines.dedupe_times(keys))
    # The moments a player notices, shown over the time slider.
    L.moment(5, "tide")
    L.moment(11, "tide")
    L.moment(20, "tide")
    L.moment(26, "tide")
    return L
