"""The HarbourMorning level: dawn over a little fishing harbour. The quay lamps and the cottage
windows still glow while the sky turns from rose to blue; the fishmonger sets out the
night's catch and the harbour cat keeps a close eye on it, but for a moment. One after
another the boats cast off from the pier and head out past the lighthouse; the skipper's dog
trots down the quay, hops into the red boat and rides out with it. Mid-morning a gull sweeps
in over the water and settles on the lighthouse rail, where it stays, while the lamps go out
one by one and the village wakes."""

import math

from levels import routines
from levels.lv1_decor import carry, carry_walk, daylight, glow_between, part, sway, wave_arm
from levels.motion import bob, circle_keys
from levels.palette import DARKWOOD, RED, STONE, WHITE, WOOD, rgba
from levels.placing import person_colors
from levels.scene_model import Level

SEA = rgba(0.22, 0.48, 0.78)
LAMP = (1.0, 0.8, 0.45)
WINDOW = (1.0, 0.78, 0.4)
GINGER = rgba(0.93, 0.55, 0.2)


def build(seed):
    L = Level("HarbourMorning", 20, view=12, light_rot=(20, -60, 0), seed=seed)
    d = L.duration
    rng = L.rng

    daylight(L, [
        (0, (0.98, 0.66, 0.55), (1.0, 0.62, 0.42), (0.36, 0.3, 0.38), 0.5, 12, -70),
        (7, (0.85, 0.78, 0.8), (1.0, 0.85, 0.7), (0.36, 0.34, 0.38), 0.6, 28, -55),
        (d, (0.55, 0.78, 0.98), (1.0, 0.97, 0.92), (0.35, 0.35, 0.37), 0.66, 48, -35)])

    # The land: the quay across the front, the village's shore on the left, the sea.
    land = L.group(None, "Land")
    L.o(land, "Quay", "box", (0, -0.5, -8.5), (15, 1, 12), STONE)
    L.o(land, "Kerb", "box", (0.8, 0.08, -2.62), (13.6, 0.16, 0.3), rgba(0.5, 0.5, 0.52))
    L.o(land, "Shore", "box", (-5.6, -0.5, 6), (4.2, 1, 16), rgba(0.55, 0.68, 0.42))
    L.o(land, "ShoreWall", "box", (-3.45, -0.35, 6), (0.3, 0.7, 16), rgba(0.5, 0.5, 0.52))
    sea = L.o(land, "Sea", "box", (2.0, -0.9, 7), (11.5, 1, 19), SEA)
    L.tint(sea, [(0, 0.55, 0.5, 0.68, 1), (8, 0.3, 0.5, 0.75, 1), (d, 0.2, 0.5, 0.82, 1)])
    L.o(land, "FarShore", "box", (1, -0.2, 17.5), (17, 1.4, 2), rgba(0.45, 0.58, 0.45))
    for x, s in ((-4, 4.0), (1.5, 5.5), (6, 3.5)):
        L.o(land, "Hill", "sphere", (x, 0, 18), (s * 1.4, s * 0.7, 2.5), rgba(0.4, 0.55, 0.42))
    for i in range(7):
        x = -5.5 + 1.9 * i + rng.uniform(-0.3, 0.3)
        L.o(land, "Flagstone", "box", (x, 0.005, -6.2 + rng.uniform(-1.5, 1.5)),
            (1.2, 0.01, 0.9), rgba(0.52, 0.52, 0.55))

    # The pier and its posts, bollards along the quay edge.
    pier = L.group(None, "Pier")
    L.o(pier, "Deck", "box", (0.6, 0.05, 1.8), (1.6, 0.2, 9.0), WOOD)
    for z in range(-2, 7, 2):
        for x in (-0.25, 1.45):
            L.o(pier, "Post", "cylinder", (x, -0.2, z), (0.22, 0.9, 0.22), DARKWOOD)
    for i in range(9):
        L.o(pier, "Plank", "box", (0.6, 0.16, -2.2 + i), (1.6, 0.02, 0.06), DARKWOOD)
    bollards = L.group(None, "Bollards")
    for x in (-2.6, -1.0, 2.3, 4.0, 5.6):
        L.o(bollards, "Bollard", "cylinder", (x, 0.3, -2.45), (0.32, 0.6, 0.32), rgba(0.2, 0.22, 0.25))

    # The lighthouse on its rock, to the right out in the water.
    lh = L.group(None, "Lighthouse", (4.9, 0, 4.0))
    L.o(lh, "Rock", "sphere", (0, -0.3, 0), (3.0, 1.4, 2.8), rgba(0.45, 0.42, 0.4))
    L.o(lh, "Tower", "cylinder", (0, 2.1, 0), (1.3, 3.8, 1.3), WHITE)
    L.o(lh, "Stripe", "cylinder", (0, 2.3, 0), (1.34, 0.7, 1.34), RED)
    L.o(lh, "Balcony", "cylinder", (0, 4.05, 0), (1.9, 0.12, 1.9), DARKWOOD)
    L.o(lh, "Rail", "torus", (0, 4.35, 0), (1.9, 0.4, 1.9), DARKWOOD)
    lamp = L.o(lh, "Lamp", "cylinder", (0, 4.6, 0), (0.9, 0.8, 0.9), rgba(1, 0.9, 0.55))
    glow_between(L, lamp, None, 6.0, (1.0, 0.85, 0.4), d, fade=1.0)
    L.o(lh, "Cap", "cone", (0, 5.35, 0), (1.2, 0.7, 1.2), RED)

    # The village: three cottages on the shore, their windows lit before the sun is up.
    village = L.group(None, "Village")
    walls = ((0.95, 0.9, 0.8, 1), (0.75, 0.85, 0.95, 1), (0.98, 0.85, 0.6, 1))
    roofs = ((0.7, 0.25, 0.2, 1), (0.3, 0.35, 0.45, 1), (0.55, 0.3, 0.2, 1))
    for i, z in enumerate((0.6, 4.4, 8.2)):
        house = L.kit(village, "House", (-5.7, 0, z), rot=(0, 90, 0), scale=(0.72, 0.72, 0.72),
                      colors={"walls": walls[i], "roof": roofs[i], "door": (0.2, 0.4, 0.6, 1)})
        for w, off in (("WindowL", 2.5 + 1.5 * i), ("WindowR", 4.0 + 1.2 * i)):
            glow_between(L, part(house, w), None, off, WINDOW, d)

    # Quay lamps, lit at dawn, out as the morning comes.
    lamps = L.group(None, "Lamps")
    for i, x in enumerate((-2.0, 3.2)):
        post = L.kit(lamps, "LampPost", (x, 0, -3.1), colors={"metal": (0.2, 0.25, 0.3, 1)})
        glow_between(L, part(post, "Bulb"), None, 5.0 + 2.0 * i, LAMP, d)

    # The fish stall and the night's catch.
    stall = L.group(None, "Stall")
    L.kit(stall, "Table", (-1.6, 0, -6.4), colors={"wood": (0.55, 0.4, 0.3, 1)})
    L.o(stall, "Ice", "box", (-1.6, 0.78, -6.4), (1.3, 0.04, 0.7), rgba(0.85, 0.92, 0.96))
    L.o(stall, "Sign", "box", (-1.6, 0.45, -6.82), (0.9, 0.4, 0.04), rgba(0.2, 0.5, 0.85))
    catch = L.group(None, "Catch")
    for i, (x, z, c) in enumerate(((-2.0, -6.5, (0.7, 0.75, 0.8, 1)), (-1.6, -6.25, (0.85, 0.4, 0.35, 1)),
                                   (-1.2, -6.55, (0.7, 0.75, 0.8, 1)), (-1.75, -6.7, (0.4, 0.55, 0.75, 1)))):
        L.kit(catch, "Fish", (x, 0.8, z), rot=(0, 80 + 20 * i, 0), colors={"scales": c}, pose="flick")
    for x in (-3.1, -2.9):
        L.kit(catch, "Bucket", (x, 0, -6.9 + (x + 3.0) * 3), pose="full",
              colors={"bucket": (0.6, 0.62, 0.66, 1), "water": (0.45, 0.6, 0.75, 1)})

    crates = L.group(None, "Cargo")
    for x, y, z in ((-4.6, 0, -7.8), (-3.8, 0, -7.8), (-4.2, 0.83, -7.8), (3.8, 0, -6.0), (4.7, 0, -6.0)):
        L.kit(crates, "Crate", (x, y, z), rot=(0, rng.uniform(-8, 8), 0))
    for x, z, pose in ((5.6, -7.4, "upright"), (5.9, -6.5, "upright"), (4.2, -7.2, "lying")):
        L.kit(crates, "Barrel", (x, 0, z), rot=(0, 90, 0), pose=pose,
              colors={"wood": (0.45, 0.3, 0.18, 1)})
    L.kit(crates, "Bench", (1.2, 0, -8.6), rot=(0, 180, 0), colors={"wood": (0.4, 0.55, 0.35, 1)})

    # The people of the quay.
    folk = L.group(None, "Folk")
    seller = L.kit(folk, "Person", (-1.6, 0, -5.75), rot=(0, 180, 0), pose="stand",
                   colors=dict(person_colors(rng), shirt=(0.9, 0.9, 0.88, 1)))
    wave_arm(L, seller, [(3, 5), (12.5, 14.5)])
    porter = L.kit(folk, "Person", (1.0, 0, -4.5), colors=person_colors(rng))
    carry(L, porter, "Crate", colors={"wood": (0.7, 0.55, 0.35, 1)})
    carry_walk(L, porter, [(0, 4.2, -5.2), (3, 1.2, -5.2), (4.5, 1.2, -5.2), (7, 0.7, -2.0),
                           (8.5, 0.7, 0.2), (10, 0.7, 0.2), (12, 0.7, -3.4), (15, 4.2, -5.2), (d, 4.2, -5.2)])
    walker = L.kit(folk, "Person", (-4.5, 0, -4.0), pose="stand", colors=person_colors(rng))
    dog2 = L.kit(folk, "Dog", (-3.8, 0, -4.3), scale=(1.05, 1.05, 1.05),
                 colors={"fur": (0.45, 0.3, 0.2, 1), "ears": (0.3, 0.2, 0.12, 1)})
    route = [(0, -4.8, -5.3), (9, 5.8, -5.3), (10, 5.8, -5.3), (19, -4.8, -5.3), (d, -4.8, -5.3)]
    routines.walk(L, walker, route)
    routines.walk(L, dog2, [(t, x + 0.8, z - 0.5) for t, x, z in route])
    child = L.kit(folk, "Child", (2.6, 0, -3.4), rot=(0, 10, 0), pose="stand", colors=person_colors(rng))
    wave_arm(L, child, [(3.5, 6.5), (12.5, 16)])
    for k, x in enumerate((0.8, 1.6)):
        sitter = L.kit(folk, "Person", (x, 0.0, -8.6), rot=(0, 180, 0), pose="sit", colors=person_colors(rng))
        sway(L, part(sitter, "Head"), 1, 30 if k else -30, 4.0, d, phase=k * 1.5)
    L.kit(folk, "Person", (0.2, 0.15, 2.6), rot=(0, 90, 0), pose="stand",
          colors=dict(person_colors(rng), shirt=(0.95, 0.75, 0.2, 1)))

    # Boats: four moored at the pier; three cast off as the morning goes on.
    boats = L.group(None, "Boats")
    hulls = ((0.2, 0.45, 0.8, 1), (0.95, 0.95, 0.9, 1), (0.25, 0.6, 0.4, 1), (0.85, 0.2, 0.18, 1))
    moorings = ((-0.85, 4.6, 6.0), (2.15, 4.8, 2.5), (-0.85, 1.0, None), (2.15, 0.7, 11.5))
    moored = []
    for i, ((x, z, leave), hull) in enumerate(zip(moorings, hulls)):
        boat = L.kit(boats, "Boat", (x, -0.62, z), scale=(0.7, 0.7, 0.7), pose="sailDown" if i == 3 else "sailUp",
                     colors={"hull": hull, "sail": (0.98, 0.96, 0.9, 1), "trim": (0.95, 0.95, 0.95, 1)})
        moored.append(boat)
        if leave is not None and i < 2:
            out = (-1.5, 12.0) if i == 0 else (2.6, 13.5)
            routines.walk(L, boat, [(0, x, z), (leave, x, z), (leave + 3.5, x, z + 3.2),
                                    (leave + 9, out[0] + (5 if i == 0 else 4), out[1] + 3)])
        elif leave is not None:
            L.move(boat, [(0, x, -0.62, z), (leave, x, -0.62, z), (d, x, -0.62, z + 10.1)])
        else:
            sway(L, boat, 2, 3.0, 4.0, d)
    L.kit(boats, "Boat", (-2.3, -0.62, 7.5), rot=(0, 70, 0), scale=(0.55, 0.55, 0.55), pose="sailDown",
          colors={"hull": (0.95, 0.75, 0.2, 1)})
    floats = L.group(None, "Buoys")
    for x, z, c in ((3.0, 7.5, (0.98, 0.82, 0.2, 1)), (-1.4, 9.5, (0.95, 0.4, 0.2, 1)), (4.4, 0.8, (0.98, 0.82, 0.2, 1))):
        buoy = L.o(floats, "Buoy", "sphere", (x, -0.3, z), (0.55, 0.55, 0.55), c)
        L.o(buoy, "Top", "cone", (0, 0.75, 0), (0.5, 0.8, 0.5), RED)
        bob(L, buoy, (x, -0.3, z), 0.1, 3.0 + x * 0.1, d)

    # Ducks paddling in the harbour.
    ducks = L.group(None, "Ducks")
    for i, (cx, cz) in enumerate(((3.6, 2.2), (-1.8, 5.5))):
        duck = L.kit(ducks, "Duck", (cx, -0.42, cz), pose="swim", scale=(1.2, 1.2, 1.2))
        pts = [(cx + 0.9 * math.cos(a * math.pi / 2), cz + 0.6 * math.sin(a * math.pi / 2)) for a in range(4)]
        routines.walk(L, duck, routines.loop_route(pts, 0, d, laps=1.5 + i * 0.5), limbs=False)

    # Cats: the harbour cat by the stall (a target), and two others about the quay.
    cats = L.group(None, "Cats")
    sleeper = L.kit(cats, "Cat", (-4.2, 1.66, -7.8), rot=(0, 200, 0), pose="sleep", scale=(1.5, 1.5, 1.5),
                    colors={"fur": (0.55, 0.55, 0.58, 1)})
    prowler = L.kit(cats, "Cat", (5.0, 0, -3.6), scale=(1.55, 1.55, 1.55), colors={"fur": (0.12, 0.12, 0.14, 1)})
    routines.walk(L, prowler, [(0, 5.4, -8.9), (3, 5.4, -8.9), (7, 2.8, -8.9), (9, 2.8, -8.9), (13, 5.4, -8.9), (d, 5.4, -8.9)])

    # Gulls: two resting about the harbour, three circling, and one that lands on the rail.
    gulls = L.group(None, "Gulls")
    grey = {"feathers": (0.85, 0.86, 0.88, 1), "wings": (0.5, 0.52, 0.56, 1), "breast": (0.95, 0.95, 0.95, 1),
            "beak": (0.95, 0.75, 0.2, 1)}
    dark = {"feathers": (0.3, 0.3, 0.34, 1), "wings": (0.15, 0.15, 0.18, 1), "breast": (0.85, 0.85, 0.85, 1),
            "beak": (0.95, 0.6, 0.2, 1)}
    L.kit(gulls, "Bird", (4.0, 0.6, -2.45), rot=(0, 200, 0), pose="perch", scale=(2.6, 2.6, 2.6), colors=grey)
    L.kit(gulls, "Bird", (-5.7, 2.85, 4.4), rot=(0, 160, 0), pose="perch", scale=(2.5, 2.5, 2.5), colors=dark)
    for i in range(3):
        bird = L.kit(gulls, "Bird", (0, 6, 6), pose="fly", scale=(1.4, 1.4, 1.4), colors=grey)
        turns, phase = 1.5 + 0.5 * i, i * 2.0
        keys = circle_keys((0.5 + 2.5 * i, 5.0 + i * 0.4, 6.5 - i), 1.6, 0, d, turns=turns, phase=phase)
        L.move(bird, keys)
        L.turn(bird, [(k[0], 0, -math.degrees(phase + 2 * math.pi * turns * k[0] / d), 0) for k in keys])
        routines.flap(L, bird, 0, d, beat=0.6 + 0.1 * i, swing=30)

    # The targets.
    # The first target of the game slips away for a moment in the middle of the morning,
    # when the slider starts: the first thing a player learns is to drag time a little.
    cat = L.kit_target("HarbourCat", "Cat", (0.15, 0, -6.6), rot=(0, 270, 0), pose="sit", scale=(1.8, 1.8, 1.8),
                       colors={"fur": GINGER, "eyes": (0.3, 0.7, 0.3, 1)}, find=[(0, 8.5), (11.5, d)])
    L.show(cat, [(0, 9.0), (11.0, d)])
    L.clue(L.targets[-1], "the cat that keeps an eye on the catch, but for a moment", "守着鱼摊、只溜开一会儿的猫")
    tail = part(L.targets[-1], "Tail")
    sway(L, tail, 1, 25, 2.0, d)

    dog = L.kit_target("SkipperDog", "Dog", (-3.6, 0, -3.2), rot=(0, 90, 0), scale=(1.4, 1.4, 1.4),
                       colors={"fur": (0.95, 0.95, 0.92, 1), "ears": (0.15, 0.12, 0.1, 1),
                               "nose": (0.1, 0.1, 0.1, 1)},
                       find=[(0, 4.5), (7.5, 18.5)])
    L.clue(L.targets[-1], "the dog that goes out to sea", "跟着船出海的狗")
    aboard = (2.15, 0.03, 0.2)
    routines.walk(L, dog, [(0, -3.6, -3.2), (5.0, 0.6, -3.2), (6.6, 0.6, 0.2), (7.2, *aboard[::2]),
                           (d, *aboard[::2])])
    ride = [tr for tr in L.tracks if tr[0] is dog and tr[1] == "position"][0][2]
    ride[-1:] = [(11.5, *aboard), (d, aboard[0], aboard[1], aboard[2] + 10.1)]

    gull = L.kit_target("Gull", "Bird", (4.9, 4.42, 2.95), rot=(0, 250, 0), pose="perch", scale=(3.2, 3.2, 3.2),
                        colors={"feathers": (0.98, 0.98, 0.98, 1), "wings": (0.7, 0.72, 0.76, 1),
                                "breast": (1, 1, 1, 1), "beak": (1.0, 0.6, 0.1, 1)},
                        find=[(6.0, d)])
    L.clue(L.targets[-1], "the last gull to arrive", "最后飞来的海鸥")
    L.show(gull, [(3.5, d)])
    L.move(gull, [(3.5, -3.0, 7.0, 2.0), (5.5, 4.9, 4.42, 2.95), (d, 4.9, 4.42, 2.95)])
    routines.flap(L, gull, 3.5, 5.6, beat=0.3, swing=50)
    # The moments a player notices, shown over the time slider.
    L.moment(5, "lights")
    L.moment(7, "sunrise")
    L.moment(8, "tide")
    return L
