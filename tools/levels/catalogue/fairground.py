"""The Fairground level: a summer fair from the afternoon to the fireworks. The big wheel turns
its gondolas slowly round, the carousel spins its painted horses up and down, ducks bob round
the hook-a-duck pool and visitors stroll between the stalls. Early on a child at the front holds
a red balloon; she lets it go and it floats off over the wheel, shrinking into the sky. The
candy floss stall spins a blue floss, a boy wins the pink teddy at the shooting gallery and
carries it off, and as night falls the stalls, string lights and wheel lamps come on before
the fireworks burst over the fair."""

import math

from levels.scene_model import Level
from levels.palette import GRASS, WHITE, YELLOW, rgba
from levels.placing import person_colors
from levels.routines import walk
from levels.lv6_decor import child, daylight, drive, light_up, spin_keys

PATH = rgba(0.86, 0.78, 0.6)
WHEEL_C = (-3.2, 6.6, 11.0)
WHEEL_R = 4.0
CAROUSEL_C = (2.2, 0, 4.6)
BASIN_C = (0.6, 0, -3.6)
WARM = (1.0, 0.8, 0.45)


def balloon(L, parent, name, pos, colour, target=False, find=None):
    """A balloon on its string, the string hanging below it."""
    if target:
        g = L.target(name, "sphere", pos, (0.55, 0.65, 0.55), colour, find=find,
                     collider=("box", (0, 0, 0), (1.05, 1.0, 1.05)))
    else:
        g = L.o(parent, name, "sphere", pos, (0.55, 0.65, 0.55), colour)
    L.part(g, "Knot", "cone", (0, -0.36, 0), (0.1, 0.1, 0.1), colour, (180, 0, 0))
    L.part(g, "String", "cylinder", (0, -0.95, 0), (0.02, 1.1, 0.02), WHITE)
    return g


def floss(L, parent, name, pos, colour, target=False, find=None):
    """Candy floss: a fluffy ball on a paper stick."""
    if target:
        g = L.target(name, "sphere", pos, (0.5, 0.45, 0.5), colour, find=find,
                     collider=("box", (0, -0.2, 0), (1.35, 1.6, 1.35)))
    else:
        g = L.o(parent, name, "sphere", pos, (0.5, 0.45, 0.5), colour)
    L.part(g, "Puff", "sphere", (0.1, 0.12, 0.05), (0.35, 0.3, 0.35), colour)
    L.part(g, "Stick", "cylinder", (0, -0.4, 0), (0.04, 0.45, 0.04), rgba(0.95, 0.92, 0.85))
    return g


def teddy(L, parent, name, pos, fur, rot=(0, 180, 0), target=False, find=None):
    """A prize teddy bear sitting up: body, head, ears, snout and paws."""
    if target:
        g = L.target(name, "sphere", pos, (0.42, 0.45, 0.36), fur, rot, find=find,
                     collider=("box", (0, 0.5, 0), (1.45, 2.0, 1.6)))
    else:
        g = L.o(parent, name, "sphere", pos, (0.42, 0.45, 0.36), fur, rot)
    L.part(g, "Head", "sphere", (0, 0.35, 0), (0.32, 0.3, 0.3), fur)
    L.part(g, "Snout", "sphere", (0, 0.32, 0.14), (0.13, 0.1, 0.1), rgba(0.95, 0.88, 0.75))
    for x in (-0.12, 0.12):
        L.part(g, "Ear", "sphere", (x, 0.5, 0), (0.1, 0.1, 0.06), fur)
        L.part(g, "Paw", "sphere", (x * 1.5, 0.02, 0.1), (0.12, 0.12, 0.12), fur)
    return g


def horse(L, parent, name, pos, coat, saddle, target=False, find=None):
    """A carousel horse: body, neck and head, legs stretched out, saddle and tail (its brass
    pole belongs to the carousel)."""
    if target:
        g = L.target(name, "roundedBox", pos, (0.34, 0.38, 0.95), coat, find=find,
                     collider=("box", (0, 0.25, 0.1), (1.9, 2.1, 0.9)))
    else:
        g = L.o(parent, name, "roundedBox", pos, (0.34, 0.38, 0.95), coat)
    L.part(g, "Neck", "box", (0, 0.28, 0.36), (0.16, 0.45, 0.2), coat)
    L.part(g, "Head", "box", (0, 0.5, 0.52), (0.16, 0.2, 0.42), coat)
    L.part(g, "Mane", "box", (0, 0.42, 0.26), (0.06, 0.4, 0.12), saddle)
    L.part(g, "Saddle", "box", (0, 0.21, -0.05), (0.38, 0.06, 0.32), saddle)
    L.part(g, "FrontLegs", "box", (0, -0.33, 0.34), (0.28, 0.42, 0.08), coat)
    L.part(g, "BackLegs", "box", (0, -0.33, -0.32), (0.28, 0.42, 0.08), coat)
    L.part(g, "Tail", "box", (0, 0.0, -0.52), (0.06, 0.32, 0.08), saddle)
    return g


def burst(L, parent, name, pos, colour, start, target=False, find=None):
    """A firework burst: a glowing core and a ring of sparks that swell and fade."""
    if target:
        g = L.target(name, "sphere", pos, (0.7, 0.7, 0.7), colour, find=find,
                     collider=("sphere", (0, 0, 0), 0.9))
    else:
        g = L.o(parent, name, "sphere", pos, (0.7, 0.7, 0.7), colour)
    g.emission = colour[:3]
    for k in range(8):
        a = 2 * math.pi * k / 8
        s = L.part(g, "Spark", "sphere", (round(0.9 * math.cos(a), 3), round(0.9 * math.sin(a), 3), 0),
                   (0.25, 0.25, 0.25), colour)
        s.emission = colour[:3]
    L.show(g, [(start, min(start + 4.0, L.duration))])
    L.size(g, [(start, 0.2, 0.2, 0.2), (start + 0.6, 0.7, 0.7, 0.7), (min(start + 4.0, L.duration), 0.8, 0.8, 0.8)])
    return g


def build(seed):
    L = Level("Fairground", 30, view=55, ortho=False, cam_pos=(0, 8, -22), cam_rot=(15, 0, 0),
              light_rot=(40, -30, 0), seed=seed)
    rng = L.rng
    d = L.duration
    daylight(L, [(0, "day"), (10, "afternoon"), (17, "dusk"), (22, "evening"), (26, "night"), (d, "night")])
    L.o(None, "Ground", "box", (0, -0.5, 8), (44, 1, 44), GRASS)
    land = L.group(None, "Land")
    L.o(land, "MainPath", "box", (0, 0.01, -1.5), (16, 0.02, 5.0), PATH)
    L.o(land, "WheelPath", "box", (-3.0, 0.01, 6.0), (4.0, 0.02, 9.0), PATH)
    for i in range(5):
        L.o(land, "Hill", "sphere", (-24 + 12 * i, -2, 34 + 3 * (i % 2)), (18, 9, 8),
            rgba(0.3, 0.5 + 0.04 * (i % 3), 0.3))
    trees = L.group(None, "Trees")
    for i in range(9):
        L.kit(trees, "Tree", (-16 + 4 * i + rng.uniform(-1, 1), 0, 22 + rng.uniform(-1.5, 1.5)),
              scale=(1.3, 1.3, 1.3), colors={"leaves": (0.25, 0.55 + 0.05 * (i % 3), 0.28, 1)})

    # The big wheel: legs, a turning rim with its spokes and lamps; the gondolas hang from it.
    rides = L.group(None, "Rides")
    legs = L.group(rides, "WheelLegs", (WHEEL_C[0], 0, WHEEL_C[2]))
    for x, z in ((-1.6, -0.9), (1.6, -0.9), (-1.6, 0.9), (1.6, 0.9)):
        tilt = 14 if x < 0 else -14
        L.o(legs, "Leg", "box", (x * 0.5, WHEEL_C[1] / 2, z), (0.25, WHEEL_C[1] + 0.4, 0.25), WHITE, (0, 0, tilt))
    L.o(legs, "Axle", "cylinder", (0, WHEEL_C[1], 0), (0.5, 2.0, 0.5), rgba(0.5, 0.5, 0.55), (90, 0, 0))
    L.o(legs, "Booth", "box", (-2.4, 0.7, -1.2), (1.4, 1.4, 1.2), rgba(0.9, 0.3, 0.35))
    wheel = L.group(rides, "Wheel", WHEEL_C)
    L.turn(wheel, spin_keys(0, d, -1.0, axis=2, step=30))
    L.o(wheel, "Rim", "torus", (0, 0, -0.4), (WHEEL_R * 2, 0.2, WHEEL_R * 2), rgba(0.9, 0.2, 0.3), (90, 0, 0))
    L.o(wheel, "RimBack", "torus", (0, 0, 0.4), (WHEEL_R * 2, 0.2, WHEEL_R * 2), rgba(0.9, 0.2, 0.3), (90, 0, 0))
    for i in range(4):
        L.o(wheel, "Spoke", "box", (0, 0, -0.4), (WHEEL_R * 2, 0.12, 0.12), WHITE, (0, 0, 45 * i))
    for i in range(16):
        a = 2 * math.pi * i / 16
        lamp = L.o(wheel, "Lamp", "sphere", (round(WHEEL_R * math.cos(a), 3), round(WHEEL_R * math.sin(a), 3), -0.55),
                   (0.2, 0.2, 0.2), rgba(0.95, 0.95, 0.85))
        light_up(L, lamp, (18 + 0.1 * (i % 4), 20), ((1, 0.4, 0.4), (1, 0.9, 0.4), (0.5, 0.8, 1))[i % 3], duration=d)

    # The carousel: a turning platform, its roof and pole; the horses ride round it.
    carousel = L.group(rides, "Carousel", CAROUSEL_C)
    L.turn(carousel, spin_keys(0, d, 2.0, step=30))
    L.o(carousel, "Platform", "cylinder", (0, 0.15, 0), (5.0, 0.3, 5.0), rgba(0.95, 0.85, 0.6))
    L.o(carousel, "Pole", "cylinder", (0, 1.9, 0), (0.6, 3.4, 0.6), rgba(0.95, 0.8, 0.3))
    L.o(carousel, "Canopy", "cylinder", (0, 3.6, 0), (5.4, 0.3, 5.4), rgba(0.95, 0.95, 0.9))
    L.o(carousel, "Roof", "cone", (0, 4.45, 0), (5.6, 1.4, 5.6), rgba(0.9, 0.3, 0.4))
    L.o(carousel, "Flag", "box", (0.25, 5.4, 0), (0.5, 0.3, 0.04), YELLOW)
    for k in range(6):
        a = 2 * math.pi * k / 6
        L.o(carousel, "HorsePole", "cylinder", (round(1.9 * math.cos(a), 3), 1.9, round(1.9 * math.sin(a), 3)),
            (0.06, 3.4, 0.06), rgba(0.95, 0.8, 0.3))
    for i in range(12):
        a = 2 * math.pi * i / 12
        bulb = L.o(carousel, "Bulb", "sphere", (round(2.7 * math.cos(a), 3), 3.55, round(2.7 * math.sin(a), 3)),
                   (0.16, 0.16, 0.16), rgba(0.95, 0.95, 0.85))
        light_up(L, bulb, (18.5, 20), (1, 0.85, 0.4), duration=d)

    # Stalls: candy floss on the left, the shooting gallery on the right, the hook-a-duck pool.
    stalls = L.group(None, "Stalls")
    floss_stall = L.kit(stalls, "Shop", (-5.0, 0, 0.6), (0, 180, 0), (0.6, 0.6, 0.6), name="FlossStall",
                        colors={"walls": (0.98, 0.75, 0.85, 1), "awning": (0.95, 0.4, 0.6, 1),
                                "stripes": (1, 1, 1, 1), "sign": (0.95, 0.4, 0.6, 1)})
    gallery = L.kit(stalls, "Shop", (5.6, 0, -0.6), (0, 180, 0), (0.6, 0.6, 0.6), name="ShootingGallery",
                    colors={"walls": (0.4, 0.6, 0.9, 1), "awning": (0.95, 0.8, 0.2, 1),
                            "stripes": (0.9, 0.2, 0.2, 1), "sign": (0.95, 0.8, 0.2, 1)})
    food = L.kit(stalls, "Shop", (0.8, 0, 9.5), (0, 180, 0), (0.6, 0.6, 0.6), name="FoodStall",
                 colors={"walls": (0.95, 0.9, 0.7, 1), "awning": (0.3, 0.6, 0.35, 1), "stripes": (1, 1, 1, 1)})
    for shop in (floss_stall, gallery, food):
        light_up(L, child(shop, "ShopWindow"), (16.5, 18), WARM, duration=d)
    for x, z in ((-5.0, -0.95), (5.6, -2.3)):
        counter = L.group(stalls, "Counter", (x, 0, z))
        L.o(counter, "Top", "box", (0, 0.95, 0), (2.4, 0.1, 0.7), rgba(0.55, 0.35, 0.2))
        L.o(counter, "Front", "box", (0, 0.47, -0.15), (2.4, 0.9, 0.4), rgba(0.95, 0.95, 0.9))
    shelf = L.group(stalls, "PrizeShelf", (5.6, 0, -2.0))
    L.o(shelf, "Board", "box", (0, 1.75, 0), (2.4, 0.08, 0.4), rgba(0.55, 0.35, 0.2))
    pool = L.group(stalls, "DuckPool", BASIN_C)
    L.o(pool, "Rim", "cylinder", (0, 0.3, 0), (3.0, 0.6, 3.0), rgba(0.95, 0.45, 0.2))
    L.o(pool, "Water", "cylinder", (0, 0.45, 0), (2.7, 0.35, 2.7), rgba(0.3, 0.6, 0.95))
    L.o(pool, "Island", "cylinder", (0, 0.55, 0), (0.8, 0.3, 0.8), rgba(0.95, 0.85, 0.3))
    string = L.group(None, "StringLights")
    for side, z in ((0, 7.6),):
        for i in range(14):
            x = -6.5 + 13 * i / 13
            y = 4.4 - 0.5 * math.sin(math.pi * i / 13)
            b = L.o(string, "Bulb", "sphere", (round(x, 3), round(y, 3), z), (0.16, 0.2, 0.16), rgba(0.85, 0.85, 0.8))
            light_up(L, b, (17.5 + 0.15 * (i % 4), 19.5), ((1, 0.35, 0.35), (1, 0.9, 0.3), (0.4, 0.8, 1), (0.5, 1, 0.5))[i % 4],
                     duration=d)
    for x in (-6.6, 6.6):
        for z in (7.6,):
            L.o(string, "Pole", "cylinder", (x, 2.3, z), (0.1, 4.6, 0.1), rgba(0.3, 0.3, 0.32))

    # Things the player sorts through: balloons, floss, teddies, ducks, horses, gondolas.
    things = L.group(None, "Balloons")
    seller_at = (-4.6, 0, -7.6)
    for k, colour in enumerate((rgba(0.2, 0.45, 0.9), rgba(0.98, 0.85, 0.2), rgba(0.3, 0.75, 0.35),
                                rgba(0.9, 0.45, 0.85), rgba(0.98, 0.55, 0.15))):
        x = seller_at[0] - 0.7 + 0.35 * k
        y = 2.6 + 0.25 * (k % 2)
        b = balloon(L, things, "Balloon", (x, y, seller_at[2] + 0.1 * (k % 3)), colour)
        L.move(b, [(t, x + 0.05 * math.sin(t + k), y + 0.08 * math.sin(1.3 * t + k), b.pos[2])
                   for t in range(0, 31, 2)])
    flosses = L.group(None, "Floss")
    for x in (-5.9, -5.55, -4.25):
        floss(L, flosses, "Floss", (x, 1.5, -0.95), rgba(0.98, 0.65, 0.8))
    prizes = L.group(None, "Prizes")
    for x, fur in ((4.7, (0.6, 0.4, 0.2, 1)), (5.25, (0.95, 0.9, 0.8, 1)), (6.35, (0.35, 0.55, 0.85, 1)),
                   (6.85, (0.6, 0.4, 0.2, 1))):
        teddy(L, prizes, "Teddy", (x, 2.02, -2.0), fur)
    ducks = L.group(None, "Ducks")
    for k in range(6):
        a0 = 2 * math.pi * k / 7
        dk = L.kit(ducks, "Duck", (0, 0.6, 0), scale=(1.4, 1.4, 1.4), pose="swim",
                   colors={"feathers": (0.98, 0.85, 0.2, 1) if k % 2 else (0.95, 0.95, 0.95, 1),
                           "head": (0.98, 0.85, 0.2, 1) if k % 2 else (0.95, 0.95, 0.95, 1)})
        drive(L, dk, duck_route(a0, d))
    horses = L.group(None, "Horses")
    coats = (rgba(0.95, 0.95, 0.95), rgba(0.6, 0.4, 0.25), rgba(0.95, 0.95, 0.95), rgba(0.75, 0.6, 0.45),
             rgba(0.95, 0.95, 0.95))
    for k, coat in enumerate(coats):
        a0 = 2 * math.pi * (k + 1) / 6
        h = horse(L, horses, "Horse", (0, 1.2, 0), coat, (rgba(0.9, 0.2, 0.3), rgba(0.2, 0.5, 0.9))[k % 2])
        ride(L, h, a0, d, k)
    gondolas = L.group(None, "Gondolas")
    shades = (rgba(0.3, 0.5, 0.9), rgba(0.3, 0.75, 0.4), rgba(0.9, 0.5, 0.2), rgba(0.7, 0.3, 0.8),
              rgba(0.2, 0.7, 0.8), rgba(0.9, 0.3, 0.35), rgba(0.95, 0.95, 0.95))
    for k, shade in enumerate(shades):
        g = gondola(L, gondolas, "Gondola", shade)
        L.move(g, gondola_route(2 * math.pi * (k + 1) / 8, d))

    # Visitors strolling, queueing and watching.
    people = L.group(None, "Visitors")
    strolls = [
        [(0, -6.5, -0.4), (8, 2.0, -0.4), (10, 2.0, -0.4), (18, -2.0, 0.4), (24, -6.5, -0.6), (d, -6.5, -0.6)],
        [(0, 6.5, -0.2), (6, 2.2, 0.6), (9, 2.2, 0.6), (15, -1.5, 2.4), (22, -1.5, 6.4), (d, -1.0, 6.4)],
        [(0, -1.0, 1.5), (5, -1.0, 1.5), (12, 2.6, 1.2), (14, 2.6, 1.2), (22, 6.5, 1.2), (d, 6.5, 1.2)],
        [(0, 5.2, 7.8), (7, -1.2, 5.0), (12, -1.2, 5.0), (20, 5.0, 7.6), (d, 5.0, 7.6)],
        [(0, -6.0, 3.5), (10, -2.0, 3.0), (16, -2.0, 3.0), (26, -6.0, 3.5), (d, -6.0, 3.5)],
        [(0, 3.6, -1.4), (6, 3.6, -1.4), (12, -2.0, -1.6), (14, -2.0, -1.6), (20, 3.0, -1.5), (d, 3.0, -1.5)],
        [(0, -0.8, 8.0), (10, -5.5, 7.5), (12, -5.5, 7.5), (24, 0.0, 8.0), (d, 0.0, 8.0)],
        [(0, 7.0, 3.0), (6, 7.0, 3.0), (14, 7.5, 8.0), (d, 7.5, 8.0)],
        [(0, -2.6, -1.0), (9, -2.6, -1.0), (13, 0.0, -1.2), (19, 3.0, -0.4), (d, 3.0, -0.4)],
        [(0, -1.0, 4.0), (8, -1.0, 4.0), (16, -0.6, 1.4), (d, -0.6, 1.4)],
    ]
    for k, route in enumerate(strolls):
        kit = "Child" if k % 3 == 1 else "Person"
        p = L.kit(people, kit, (route[0][1], 0, route[0][2]), name="Visitor", colors=person_colors(rng))
        walk(L, p, route)
    for x, z, yaw in ((-5.4, -1.8, 180), (-4.4, -2.0, 170), (5.2, -2.9, 190), (6.2, -2.8, 175), (-0.9, -4.9, 20),
                      (1.9, -5.0, -20)):
        L.kit(people, "Child" if x < -4 or x > 6 else "Person", (x, 0, z), (0, yaw, 0), name="Queuer",
              colors=person_colors(rng), pose="stand")
    seller = L.kit(people, "Person", seller_at, (0, 160, 0), name="BalloonSeller",
                   colors=dict(person_colors(rng), shirt=(0.95, 0.95, 0.95, 1)), pose="wave")
    L.kit(people, "Chef", (-5.0, 0, -0.3), (0, 180, 0), name="FlossMaker",
          colors={"jacket": (0.98, 0.7, 0.85, 1), "hat": (0.98, 0.7, 0.85, 1)})
    L.kit(people, "Person", (3.9, 0, -2.5), (0, 150, 0), name="GalleryKeeper",
          colors=dict(person_colors(rng), shirt=(0.9, 0.2, 0.2, 1)))
    bursts = L.group(None, "Fireworks")
    for k, (x, y, colour, start) in enumerate(((-6, 9.0, rgba(1, 0.4, 0.7), 23.5), (5, 9.8, rgba(1, 0.85, 0.3), 24.5),
                                                (-1, 10.2, rgba(0.5, 0.7, 1), 25.2))):
        burst(L, bursts, "Burst", (x, y, 20), colour, start)

    # ---- what the player looks for
    girl = L.kit(people, "Child", (-1.6, 0, -6.6), (0, 200, 0), name="BalloonGirl",
                 colors=dict(person_colors(rng), shirt=(0.95, 0.8, 0.2, 1)))
    walk(L, girl, [(0, -2.4, -6.8), (4, -1.6, -6.6), (10, -1.6, -6.6), (14, -0.5, -7.0), (d, -0.5, -7.0)])
    red = balloon(L, None, "RedBalloon", (-2.4, 2.5, -6.8), rgba(0.9, 0.12, 0.15), target=True,
                  find=[(0, 9.5)])
    L.clue(red, "the balloon a girl is about to lose", "小女孩快要放飞的气球")
    L.move(red, [(0, -2.4, 2.5, -6.8), (4, -1.6, 2.5, -6.6), (10, -1.6, 2.5, -6.6), (16, 0.5, 8.0, 4.0),
                 (22, 2.0, 14.0, 16.0), (d, 2.0, 14.0, 16.0)])
    L.size(red, [(0, 0.55, 0.65, 0.55), (10, 0.55, 0.65, 0.55), (22, 0.42, 0.5, 0.42), (d, 0.42, 0.5, 0.42)])
    L.show(red, [(0, 22)])

    yellow = gondola(L, None, "YellowGondola", rgba(0.98, 0.85, 0.2), target=True)
    L.clue(yellow, "the gondola matching the carousel flag", "和木马小旗同色的吊厢")
    a0 = 0.0
    L.move(yellow, gondola_route(a0, d))
    yellow.windows = gondola_windows(a0, d)

    black = horse(L, None, "BlackHorse", (0, 1.2, 0), rgba(0.12, 0.12, 0.14), rgba(0.95, 0.8, 0.2), target=True)
    L.clue(black, "the horse that would vanish at night", "到了夜里就看不见的马")
    ride(L, black, 0.0, d, 5)
    black.windows = horse_windows(0.0, d)[1:]

    duck = L.kit_target("RedDuck", "Duck", (0, 0.6, 0), scale=(1.4, 1.4, 1.4), pose="swim",
                        colors={"feathers": (0.9, 0.2, 0.2, 1), "head": (0.9, 0.2, 0.2, 1)},
                        collider=("box", (0, 0.22, 0), (0.45, 0.43, 0.45)))
    L.clue(duck, "the duck painted like the big wheel", "和摩天轮一样红的鸭子")
    drive(L, duck, duck_route(2 * math.pi * 6 / 7, d))
    duck.windows = duck_windows(2 * math.pi * 6 / 7, d)

    blue = floss(L, None, "BlueFloss", (-4.6, 1.5, -0.95), rgba(0.45, 0.7, 1.0), target=True, find=[(9, d)])
    L.clue(blue, "the newest floss on the counter", "柜台上刚做好的棉花糖")
    L.show(blue, [(8, d)])
    L.size(blue, [(8, 0.1, 0.1, 0.1), (9, 0.5, 0.45, 0.5), (d, 0.5, 0.45, 0.5)])

    boy = L.kit(people, "Child", (4.2, 0, -3.0), (0, 0, 0), name="Winner",
                colors=dict(person_colors(rng), shirt=(0.3, 0.7, 0.75, 1)))
    boy_route = [(0, 4.2, -3.0), (18, 4.2, -3.0), (22, 2.6, -6.0), (23, 2.6, -6.4), (d, 2.6, -6.4)]
    walk(L, boy, boy_route)
    pink = teddy(L, None, "PinkTeddy", (5.8, 2.02, -2.0), rgba(0.98, 0.6, 0.75), target=True, find=[(23.5, d)])
    L.clue(pink, "the teddy a boy wins and carries off", "被男孩赢走的小熊")
    L.move(pink, [(0, 5.8, 2.02, -2.0), (18, 5.8, 2.02, -2.0), (18.6, 4.2, 0.75, -3.35), (22, 2.6, 0.75, -6.35),
                  (23, 2.6, 0.75, -6.8), (d, 2.6, 0.75, -6.8)])
    L.turn(pink, [(0, 0, 180, 0), (d, 0, 180, 0)])

    clown = L.kit_target("Clown", "Person", (-3.0, 0, 0.3),
                         colors={"shirt": (0.98, 0.85, 0.1, 1), "trousers": (0.2, 0.45, 0.95, 1),
                                 "hair": (0.2, 0.85, 0.3, 1), "shoes": (0.9, 0.15, 0.15, 1),
                                 "skin": (0.98, 0.9, 0.85, 1)},
                         pose="wave", collider=("box", (0, 0.95, 0), (0.7, 1.9, 0.7)), find=[(6.9, 10)])
    L.clue(clown, "the entertainer who stops to wave", "停下来挥手的小丑")
    walk(L, clown, [(0, -3.0, 0.3), (7, 3.8, 0.3), (10, 3.8, 0.3), (17, -3.0, 0.3), (20, -3.0, 0.3),
                    (27, 3.8, 0.3), (d, 3.8, 0.3)])
    owner = L.kit(people, "Person", (-3.0, 0, -8.1), name="DogOwner", colors=person_colors(rng))
    dog_route = [(0, -3.0, -8.8), (9, 3.0, -8.8), (11, 3.0, -8.8), (20, -3.0, -8.8), (22, -3.0, -8.8), (d, 0, -8.8)]
    walk(L, owner, [(t, x - 0.3, z + 0.7) for t, x, z in dog_route])
    dog = L.kit_target("SpottedDog", "Dog", (-3.0, 0, -8.8), colors={"fur": (0.95, 0.95, 0.92, 1),
                                                                      "ears": (0.15, 0.12, 0.1, 1)},
                       collider=("box", (0, 0.32, 0), (0.62, 0.6, 0.7)))
    L.clue(dog, "the dog out walking its owner", "遛着主人走的狗")
    walk(L, dog, dog_route)
    for x, z, yaw, fur in ((-2.8, -5.8, 160, (0.55, 0.35, 0.2, 1)), (6.2, -4.0, 200, (0.2, 0.18, 0.16, 1))):
        L.kit(people, "Dog", (x, 0, z), (0, yaw, 0), name="Pet", pose="sit", colors={"fur": fur})

    fw = burst(L, None, "GreenBurst", (2.5, 8.4, 20), rgba(0.4, 1.0, 0.45), 26.0, target=True, find=[(26.7, 29.9)])
    L.clue(fw, "the last firework of the night", "当晚最后一朵烟花")
    # The moments a player notices, shown over the time slider.
    L.moment(17, "sunset")
    L.moment(20, "lights")
    L.moment(26, "spark")
    return L


def gondola(L, parent, name, colour, target=False):
    """A gondola of the big wheel: cabin, roof, hanger; it hangs upright as the wheel turns."""
    if target:
        g = L.target(name, "box", (0, 0, 0), (0.9, 0.6, 0.8), colour,
                     collider=("box", (0, 0.3, 0), (1.05, 2.0, 1.05)))
    else:
        g = L.o(parent, name, "box", (0, 0, 0), (0.9, 0.6, 0.8), colour)
    L.part(g, "Roof", "box", (0, 0.5, 0), (1.0, 0.1, 0.9), colour)
    for x in (-0.4, 0.4):
        L.part(g, "Post", "box", (x, 0.25, -0.38), (0.06, 0.5, 0.06), rgba(0.9, 0.9, 0.9))
    L.part(g, "Hanger", "box", (0, 0.75, 0), (0.08, 0.45, 0.08), rgba(0.6, 0.6, 0.65))
    return g


def gondola_at(a0, t, d):
    a = a0 - 2 * math.pi * t / d + math.pi / 2
    return (WHEEL_C[0] + WHEEL_R * math.cos(a), WHEEL_C[1] + WHEEL_R * math.sin(a) - 0.95, WHEEL_C[2] - 1.0)


def gondola_route(a0, d, n=48):
    return [(round(d * i / n, 3), *(round(v, 3) for v in gondola_at(a0, d * i / n, d))) for i in range(n + 1)]


def gondola_windows(a0, d):
    """The moments the gondola shows under the top of the screen, clear of the carousel's roof
    and of the balloon drifting past."""
    def clear(t):
        x, y, _z = gondola_at(a0, t, d)
        return y < 8.6 and (x < -2.2 or y > 5.6) and not 11.9 < t < 12.9
    return spans(clear, d)


def horse_at(a0, t, d, k):
    a = a0 - 2 * math.pi * 2 * t / d
    y = 1.2 + 0.3 * math.sin(2 * math.pi * t / 2.5 + k)
    return (CAROUSEL_C[0] + 1.9 * math.cos(a), y, CAROUSEL_C[2] + 1.9 * math.sin(a))


def ride(L, h, a0, d, k, n=120):
    route = [(round(d * i / n, 3), *(round(v, 3) for v in horse_at(a0, d * i / n, d, k))) for i in range(n + 1)]
    drive(L, h, route)


def horse_windows(a0, d):
    """The moments the horse rides round the front of the carousel."""
    return spans(lambda t: math.sin(a0 - 2 * math.pi * 2 * t / d) < -0.55, d, margin=0.3)


def duck_at(a0, t, d):
    a = a0 + 2 * math.pi * 3 * t / d
    return (BASIN_C[0] + 0.95 * math.cos(a), 0.6, BASIN_C[2] + 0.95 * math.sin(a))


def duck_route(a0, d, n=180):
    return [(round(d * i / n, 3), *(round(v, 3) for v in duck_at(a0, d * i / n, d))) for i in range(n + 1)]


def duck_windows(a0, d):
    return spans(lambda t: math.sin(a0 + 2 * math.pi * 3 * t / d) < -0.2, d, margin=0.2, shortest=3.0)


def spans(ok, d, step=0.05, margin=0.0, shortest=3.0):
    """The spans of the timeline (at least `shortest` long) in which `ok(t)` holds, each
    trimmed by `margin` at both ends."""
    out, start = [], None
    n = int(d / step)
    for i in range(n + 1):
        t = i * step
        if ok(t) and start is None:
            start = t
        if (not ok(t) or i == n) and start is not None:
            a, b = start + margin, min(t, d) - margin
            if b - a >= shortest:
                out.append((round(a, 2), round(b, 2)))
            start = None
    return out
