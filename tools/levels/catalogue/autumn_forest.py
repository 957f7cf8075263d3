"""The AutumnForest level: one autumn day in a clearing by a stream, from misty morning to
dusk. Leaves keep falling. An acorn drops from the old oak; the red squirrel fetches it and
buries it in the middle of the clearing, and late in the day a little sapling pushes up
where it went in. Hikers cross the footbridge, one with her dog; the forester rakes the
leaves into heaps; rabbits hop between the ferns, a hedgehog ambles past, grey squirrels
chase each other up the trunks. A fox slips out of the bracken to watch the rabbits and
slips back; after a shower a red toadstool springs up among the brown ones; at dusk the owl
comes out onto its branch and the cabin's windows light up."""

import math

from levels import routines
from levels.decor import falling
from levels.scene_model import Level
from levels.palette import DARKWOOD, WHITE, WOOD, rgba
from levels.lv4_decor import daylight, find, glow, house_lights, walker

AUTUMN = (rgba(0.9, 0.45, 0.1), rgba(0.85, 0.3, 0.12), rgba(0.95, 0.72, 0.18), rgba(0.7, 0.35, 0.15),
          rgba(0.88, 0.58, 0.12), rgba(0.6, 0.55, 0.2))
RED_FUR = rgba(0.78, 0.36, 0.12)
GREY_FUR = rgba(0.55, 0.52, 0.5)
ACORN = rgba(0.68, 0.46, 0.2)
ACORN_CAP = rgba(0.42, 0.3, 0.15)


def squirrel(L, parent, name, pos, fur, rot=(0, 0, 0), find_windows=None, k=1.15):
    """A squirrel sitting up, its bushy tail curled behind it (front +z), `k` times the
    usual size."""
    belly = rgba(min(1, fur[0] + 0.25), min(1, fur[1] + 0.25), min(1, fur[2] + 0.25))
    if find_windows is not None:
        body = L.target(name, "capsule", pos, (0.36 * k, 0.56 * k, 0.36 * k), fur, rot=rot, find=find_windows,
                        collider=("box", (0, 0.25, -0.38), (1.0, 1.6, 2.05)))
    else:
        body = L.o(parent, name, "capsule", pos, (0.36 * k, 0.56 * k, 0.36 * k), fur, rot)
    L.part(body, "Belly", "sphere", (0, -0.02 * k, 0.08 * k), (0.26 * k, 0.36 * k, 0.22 * k), belly)
    L.part(body, "Head", "sphere", (0, 0.36 * k, 0.08 * k), (0.3 * k, 0.28 * k, 0.3 * k), fur)
    for x in (-0.08, 0.08):
        L.part(body, "Ear", "cone", (x * k, 0.52 * k, 0.05 * k), (0.07 * k, 0.12 * k, 0.07 * k), fur)
        L.part(body, "Eye", "sphere", (x * 0.9 * k, 0.4 * k, 0.21 * k), (0.05 * k, 0.05 * k, 0.03 * k), rgba(0.08, 0.06, 0.05))
    L.part(body, "Tail", "capsule", (0, 0.12 * k, -0.32 * k), (0.26 * k, 0.72 * k, 0.3 * k), fur, (-15, 0, 0))
    L.part(body, "TailTip", "sphere", (0, 0.47 * k, -0.4 * k), (0.28 * k, 0.26 * k, 0.28 * k), belly)
    L.part(body, "Feet", "roundedBox", (0, -0.27 * k, 0.05 * k), (0.3 * k, 0.06 * k, 0.2 * k), fur)
    return body


def acorn(L, parent, name, pos, find_windows=None, rot=(0, 0, 0)):
    if find_windows is not None:
        nut = L.target(name, "sphere", pos, (0.7, 0.78, 0.7), ACORN, rot=rot, find=find_windows,
                       collider=("box", (0, 0.12, 0), (1.05, 1.3, 1.05)))
    else:
        nut = L.o(parent, name, "sphere", pos, (0.7, 0.78, 0.7), ACORN, rot)
    L.part(nut, "Cap", "hemisphere", (0, 0.2, 0), (0.76, 0.34, 0.76), ACORN_CAP)
    L.part(nut, "Stalk", "cylinder", (0, 0.42, 0), (0.06, 0.14, 0.06), ACORN_CAP)
    return nut


def toadstool(L, parent, name, pos, cap, spots, scale=1.0, find_windows=None):
    """A toadstool: its stem, domed cap and three spots."""
    stem_color = rgba(0.95, 0.92, 0.82)
    size = (0.26 * scale, 0.42 * scale, 0.26 * scale)
    if find_windows is not None:
        stem = L.target(name, "cylinder", pos, size, stem_color, find=find_windows,
                        collider=("box", (0, 0.35, 0), (3.1, 1.9, 3.1)))
    else:
        stem = L.o(parent, name, "cylinder", pos, size, stem_color)
    L.part(stem, "Cap", "hemisphere", (0, 0.2 * scale, 0), (0.8 * scale, 0.38 * scale, 0.8 * scale), cap)
    for i in range(3):
        a = 2 * math.pi * i / 3
        L.part(stem, "Spot", "sphere", (0.2 * scale * math.cos(a), 0.36 * scale, 0.2 * scale * math.sin(a)),
               (0.12 * scale, 0.05 * scale, 0.12 * scale), spots)
    return stem


def hedgehog(L, parent, name, pos, rot=(0, 0, 0)):
    body = L.o(parent, name, "hemisphere", pos, (0.5, 0.32, 0.62), rgba(0.4, 0.3, 0.22), rot)
    L.part(body, "Face", "cone", (0, -0.02, 0.34), (0.16, 0.22, 0.16), rgba(0.8, 0.68, 0.52), (90, 0, 0))
    L.part(body, "Nose", "sphere", (0, -0.02, 0.45), (0.05, 0.05, 0.05), rgba(0.1, 0.08, 0.08))
    for i in range(6):
        a = math.pi * (0.15 + 0.7 * i / 5)
        L.part(body, "Spine", "cone", (0.2 * math.cos(a), 0.12 + 0.06 * math.sin(a), -0.05 * (i % 3)),
               (0.08, 0.2, 0.08), rgba(0.3, 0.22, 0.15), (0, 0, round(90 - math.degrees(a), 1)))
    return body


def build(seed):
    L = Level("AutumnForest", 30, view=12, seed=seed)
    d = L.duration
    daylight(L, [(0, (0.82, 0.84, 0.86), (0.95, 0.93, 0.9), 0.45, (0.45, 0.45, 0.47)),
                 (6, (0.7, 0.8, 0.92), (1.0, 0.92, 0.75), 0.62, (0.38, 0.36, 0.36)),
                 (12, (0.6, 0.66, 0.75), (0.85, 0.85, 0.9), 0.45, (0.38, 0.38, 0.42)),
                 (15, (0.75, 0.8, 0.9), (1.0, 0.88, 0.65), 0.62, (0.38, 0.35, 0.33)),
                 (22, (0.95, 0.62, 0.38), (1.0, 0.62, 0.35), 0.52, (0.36, 0.3, 0.3)),
                 (d, (0.25, 0.22, 0.42), (0.55, 0.5, 0.75), 0.34, (0.26, 0.25, 0.35))],
             sun="Sun")
    sun = L.group(None, "Sun", rot=(25, -60, 0))
    L.turn(sun, [(0, 25, -60, 0), (15, 55, -10, 0), (d, 18, 50, 0)])

    L.o(None, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.55, 0.42, 0.24))
    back = L.o(None, "Backdrop", "box", (0, 5, 11.5), (18, 10, 0.5), rgba(0.78, 0.6, 0.42))
    back.cast_shadows = False

    # The stream across the wood, its stones, and the footbridge over it.
    water = L.group(None, "Stream")
    L.o(water, "Water", "box", (0, 0.02, 1.8), (16, 0.06, 1.6), rgba(0.35, 0.55, 0.7))
    for i in range(14):
        x = -7 + i * 1.05 + L.rng.uniform(-0.2, 0.2)
        for z in (0.95, 2.65):
            L.kit(water, "Rock", (round(x, 2), 0, z), rot=(0, L.rng.uniform(-90, 90), 0),
                  scale=(0.45, 0.35, 0.4), pose="bare", colors={"stone": rgba(0.55, 0.53, 0.5)})
    bridge = L.group(None, "Bridge")
    for i in range(7):
        L.o(bridge, "Plank", "box", (1.6, 0.35, 0.55 + 0.42 * i), (1.6, 0.1, 0.36), rgba(0.6, 0.42, 0.25))
    for x in (0.85, 2.35):
        L.o(bridge, "Rail", "box", (x, 0.95, 1.8), (0.08, 0.08, 3.0), DARKWOOD)
        for z in (0.5, 1.8, 3.1):
            L.o(bridge, "Post", "box", (x, 0.65, z), (0.1, 0.7, 0.1), DARKWOOD)
    path = L.group(None, "Path")
    for i, (x, z) in enumerate(((-4.8, -9.5), (-3.6, -8.0), (-2.4, -6.6), (-1.0, -5.3), (0.2, -3.9),
                                (1.0, -2.4), (1.5, -0.9), (1.8, 4.0), (2.4, 5.6), (3.2, 7.1), (4.2, 8.6))):
        L.o(path, "Gravel", "cylinder", (x, 0.015, z), (1.6, 0.03, 1.5), rgba(0.72, 0.62, 0.45))

    # Trees: the old oak with its branch, the wood behind the stream, trees down the sides.
    trees = L.group(None, "Trees")
    L.kit(trees, "Tree", (-3.8, 0, 5.2), scale=(1.5, 1.8, 1.5),
          colors={"leaves": rgba(0.88, 0.5, 0.12), "bark": rgba(0.38, 0.26, 0.16)})
    L.o(trees, "OakBranch", "cylinder", (-3.05, 2.05, 5.0), (0.18, 1.3, 0.18), rgba(0.38, 0.26, 0.16),
        (0, 0, 90))
    L.o(trees, "OakHollow", "sphere", (-3.8, 1.3, 4.97), (0.3, 0.45, 0.1), rgba(0.12, 0.08, 0.05))
    spots = [(-6.2, 8.8), (-1.2, 8.0), (0.8, 9.6), (4.6, 9.8), (6.2, 8.4), (-5.8, 3.6), (5.9, 4.2),
             (-0.6, 5.3), (4.4, 5.6), (-6.5, -1.5), (6.5, -3.0), (-6.4, -6.5), (6.4, -8.0)]
    for i, (x, z) in enumerate(spots):
        if i % 4 == 3:
            L.kit(trees, "PineTree", (x, 0, z), scale=(0.9, 1.0, 0.9),
                  colors={"needles": rgba(0.2, 0.42, 0.25)})
        else:
            s = round(L.rng.uniform(0.85, 1.15), 2)
            L.kit(trees, "Tree", (x, 0, z), scale=(s, s, s),
                  colors={"leaves": AUTUMN[i % len(AUTUMN)], "bark": rgba(0.42, 0.3, 0.2)})
    # Two young trees already standing (the sapling's look-alikes).
    for x, z, c in ((-5.4, -3.8, rgba(0.95, 0.72, 0.18)), (5.2, 0.2, rgba(0.85, 0.3, 0.12))):
        L.kit(trees, "Tree", (x, 0, z), scale=(0.37, 0.34, 0.37), colors={"leaves": c})

    # The undergrowth: bracken, bushes, a log, a stump, leaf heaps and ferns.
    under = L.group(None, "Undergrowth")
    for x, z in ((6.0, -1.0), (5.6, 1.0), (-6.2, 1.0), (-2.2, 3.8), (3.2, 3.6), (-5.8, -9.5), (5.5, -5.8)):
        L.kit(under, "Bush", (x, 0, z), rot=(0, L.rng.uniform(-60, 60), 0), scale=(1.0, 0.9, 1.0),
              pose="berries" if x > 0 else "plain",
              colors={"leaves": rgba(0.55, 0.45 + L.rng.uniform(-0.05, 0.1), 0.15), "berries": rgba(0.8, 0.15, 0.15)})
    L.o(under, "Log", "cylinder", (-4.4, 0.35, -6.0), (0.7, 2.6, 0.7), WOOD, (0, 60, 90))
    L.o(under, "LogEnd", "cylinder", (-3.27, 0.35, -5.35), (0.6, 0.05, 0.6), rgba(0.85, 0.7, 0.5), (0, 60, 90))
    L.o(under, "Stump", "cylinder", (-1.8, 0.35, 3.5), (1.0, 0.7, 1.0), rgba(0.45, 0.32, 0.2))
    L.o(under, "StumpTop", "cylinder", (-1.8, 0.71, 3.5), (0.9, 0.03, 0.9), rgba(0.85, 0.7, 0.5))
    for x, z in ((2.6, -7.2), (-0.6, -8.8), (4.2, -3.0)):
        for k in range(4):
            L.o(under, "LeafHeap", "sphere", (x + 0.3 * (k % 2) - 0.15, 0.12, z + 0.25 * (k // 2)),
                (1.0, 0.35, 0.8), AUTUMN[(k + int(x)) % len(AUTUMN)])
    for x, z in ((-2.8, -3.0), (0.2, 6.6), (-6.0, -4.8), (3.6, -9.4), (-3.0, -9.6)):
        for k in range(5):
            a = math.radians(72 * k)
            L.o(under, "Fern", "box", (round(x + 0.35 * math.sin(a), 2), 0.25, round(z + 0.35 * math.cos(a), 2)),
                (0.22, 0.05, 0.75), rgba(0.45, 0.5, 0.18), (-25, 72 * k, 0))
    for _ in range(22):
        x, z = round(L.rng.uniform(-6.5, 6.5), 2), round(L.rng.uniform(-10, 0), 2)
        L.o(under, "Leaf", "box", (x, 0.02, z), (0.3, 0.02, 0.22), L.rng.choice(AUTUMN),
            (0, round(L.rng.uniform(0, 180), 1), 0))
    L.kit(under, "Signpost", (-0.6, 0, -1.2), rot=(0, 20, 0),
          colors={"boardA": rgba(0.8, 0.65, 0.4), "boardB": rgba(0.7, 0.55, 0.35)})
    for i in range(3):
        L.kit(under, "Fence", (3.4 + 2.1 * i, 0, 6.9),
              colors={"posts": rgba(0.45, 0.32, 0.2), "rails": rgba(0.55, 0.4, 0.25)})
    # The forester's cabin at the back, its windows lit at dusk.
    cabin = L.kit(under, "House", (-1.4, 0, 10.0), rot=(0, 180, 0), scale=(0.8, 0.8, 0.8),
                  colors={"walls": rgba(0.55, 0.38, 0.24), "roof": rgba(0.35, 0.28, 0.22),
                          "window": rgba(0.3, 0.35, 0.4)})
    house_lights(L, cabin, 22.0, duration=d)
    L.kit(under, "Barrel", (0.6, 0, 8.9), colors={"wood": rgba(0.5, 0.32, 0.18)})

    # Brown toadstools (the red one is a look-alike of theirs).
    shrooms = L.group(None, "Toadstools")
    for x, z, cap in ((-2.8, -4.5, rgba(0.6, 0.4, 0.22)), (2.9, -1.2, rgba(0.7, 0.5, 0.3)),
                      (-5.6, 4.6, rgba(0.55, 0.35, 0.2))):
        toadstool(L, shrooms, "Toadstool", (x, 0.21, z), cap, rgba(0.9, 0.85, 0.7))
    for x, z in ((-2.4, -4.9), (3.3, -0.8), (-4.2, -7.2), (0.9, -6.4)):
        toadstool(L, shrooms, "Button", (x, 0.1, z), rgba(0.8, 0.7, 0.55), rgba(0.9, 0.85, 0.75), scale=0.45)

    # People: hikers over the bridge, a walker and her dog, the forester raking leaves.
    people = L.group(None, "People")
    trail = [(-4.8, -9.6), (-2.4, -6.6), (0.2, -3.9), (1.5, -0.9), (1.6, 0.3), (1.6, 3.3), (2.4, 5.6), (4.2, 8.6)]

    def along(points, t0, t1):
        legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
        total = sum(legs)
        out, t = [(t0, *points[0])], t0
        for leg, p in zip(legs, points[1:]):
            t += (t1 - t0) * leg / total
            out.append((round(t, 3), *p))
        return out

    walker(L, people, [(0, -6.6, -11.0)] + along(trail, 1.0, 13.0) + [(d, 4.6, 9.4)], name="Hiker",
           colors={"shirt": rgba(0.85, 0.25, 0.2, 1), "trousers": rgba(0.3, 0.35, 0.25, 1)})
    walker(L, people, [(0, 4.6, 9.4)] + along(list(reversed(trail)), 4.0, 18.0) + [(d, -6.6, -11.0)],
           name="Hiker", colors={"shirt": rgba(0.2, 0.45, 0.8, 1), "trousers": rgba(0.25, 0.25, 0.3, 1)})
    lady = walker(L, people, [(0, -6.6, -11.0), (12.0, -6.6, -11.0)] + along(trail, 13.0, 27.0) + [(d, 4.6, 9.4)],
                  name="DogWalker", colors={"shirt": rgba(0.55, 0.3, 0.65, 1)})
    walker(L, people, [(0, 6.8, -6.5), (3.0, 4.8, -6.8), (9.0, 4.8, -6.8), (12.0, 5.8, 2.8),
                       (18.0, 5.8, 2.8), (22.0, 4.8, -6.8), (d, 4.8, -6.8)], kit="Child", name="Child")
    animals = L.group(None, "Animals")
    dog = L.kit(animals, "Dog", (-6.6, 0, -11.0), colors={"fur": rgba(0.45, 0.32, 0.22)})
    keys = L.track_of(lady, "position")
    routines.walk(L, dog, [(t, x + 0.7, z - 0.5) for t, x, _y, z in keys], step=0.3)
    rake = L.kit(people, "Person", (-4.6, 0, -2.2), rot=(0, 150, 0), name="Forester",
                 colors={"shirt": rgba(0.25, 0.5, 0.3, 1), "trousers": rgba(0.35, 0.3, 0.22, 1),
                         "hair": rgba(0.75, 0.75, 0.75, 1)})
    L.o(rake, "RakeHandle", "cylinder", (0, 0.9, 0.45), (0.05, 1.6, 0.05), WOOD, (35, 0, 0))
    L.o(rake, "RakeHead", "box", (0, 0.25, 0.9), (0.5, 0.06, 0.08), rgba(0.4, 0.4, 0.42))
    for arm in ("ArmL", "ArmR"):
        part = find(rake, arm)
        L.turn(part, [(0.75 * i, -50 if i % 2 else -20, 0, 0) for i in range(41)])
    L.turn(rake, [(1.5 * i, 0, 150 + (25 if i % 2 else -25), 0) for i in range(21)])

    # Rabbits hopping about, a hedgehog ambling past, grey squirrels on the trunks.
    for i, (x, z) in enumerate(((-1.5, -7.5), (3.8, -4.6), (0.8, -9.4))):
        r = L.kit(animals, "Rabbit", (x, 0, z), scale=(1.4, 1.4, 1.4), pose="hop",
                  colors={"fur": (rgba(0.6, 0.5, 0.4), rgba(0.75, 0.7, 0.65), rgba(0.5, 0.4, 0.3))[i]})
        pts = [(x, z), (x + 1.2, z + 0.6), (x + 0.4, z + 1.3), (x - 0.8, z + 0.5)]
        routines.walk(L, r, routines.loop_route(pts, 0, d, laps=2, pause=1.5), limbs=False)
    hog = hedgehog(L, animals, "Hedgehog", (-6.5, 0.0, -8.4), rot=(0, 90, 0))
    L.move(hog, [(0, -6.5, 0, -8.4), (d, 6.0, 0, -7.6)])
    for x, z, phase in ((-5.8, 3.6, 0.0), (5.9, 4.2, 3.0)):
        g = squirrel(L, animals, "GreySquirrel", (x, 0.3, z - 0.3), GREY_FUR, rot=(0, 180, 0))
        keys = []
        for k in range(7):
            t = phase + 4.0 * k
            if t > d:
                break
            y = 0.3 if k % 2 == 0 else 2.2
            keys.append((round(t, 2), x, y, z - 0.3))
            keys.append((round(min(d, t + 2.0), 2), x, y, z - 0.3))
        L.move(g, keys)
    for i, (cx, cz) in enumerate(((-4.5, 7.0), (4.5, 8.0), (0.0, 9.5))):
        b = L.kit(animals, "Bird", (cx, 5.5 + 0.3 * i, cz), scale=(1.8, 1.8, 1.8), pose="fly",
                  colors={"feathers": rgba(0.35, 0.3, 0.25), "breast": rgba(0.6, 0.5, 0.4)})
        ring = [(round(cx + 1.6 * math.cos(a), 2), round(cz + 1.0 * math.sin(a), 2))
                for a in (2 * math.pi * k / 8 + i for k in range(8))]
        routines.walk(L, b, routines.loop_route(ring, 0, d, laps=2), limbs=False)
        routines.flap(L, b, 0, d, beat=0.4)
    # Robins on the fence (the owl's look-alikes).
    for x in (3.6, 6.6):
        L.kit(animals, "Bird", (x, 1.0, 6.9), rot=(0, -90, 0), scale=(3.0, 3.0, 3.0),
              colors={"feathers": rgba(0.45, 0.35, 0.25), "breast": rgba(0.9, 0.35, 0.15),
                      "wings": rgba(0.4, 0.3, 0.22)})
    leaves = L.group(None, "FallingLeaves")
    falling(L, leaves, "Leaf", 20, d, "box", (0.4, 0.04, 0.3), rgba(0.92, 0.5, 0.12))

    # ---- what the player looks for
    # 1. The red squirrel: down the oak, to the acorn, across to bury it, and up again.
    red = squirrel(L, None, "RedSquirrel", (-3.8, 2.4, 4.4), RED_FUR, rot=(0, 180, 0), find_windows=[(15.0, d)])
    carried = L.o(animals, "CarriedAcorn", "sphere", (-1.75, 0.45, -1.57), (0.25, 0.28, 0.25), ACORN)
    L.o(carried, "Cap", "hemisphere", (0, 0.3, 0), (1.05, 0.45, 1.05), ACORN_CAP)
    L.show(carried, [(7.5, 11.0)])
    L.move(carried, [(7.5, -1.75, 0.45, -1.57), (9.0, 0.45, 0.45, -3.37), (d, 0.45, 0.45, -3.37)])
    L.move(red, [(0, -3.8, 2.4, 4.4), (2.0, -3.8, 2.4, 4.4), (3.0, -3.8, 0.3, 4.4), (5.0, -2.6, 0.3, 0.2),
                 (7.0, -2.0, 0.3, -1.4), (7.5, -2.0, 0.3, -1.4), (9.0, 0.2, 0.3, -3.2), (11.0, 0.2, 0.3, -3.2),
                 (13.0, -1.0, 0.3, 0.0), (14.0, -1.8, 0.3, 2.8), (14.6, -1.8, 1.02, 3.5), (d, -1.8, 1.02, 3.5)])
    L.turn(red, [(0, 0, 180, 0), (3.0, 0, 180, 0), (3.3, 0, 165, 0), (7.0, 0, 165, 0), (7.3, 0, 125, 0),
                 (11.0, 0, 125, 0), (11.3, 0, 20, 0), (14.6, 0, 20, 0), (15.0, 0, 90, 0), (d, 0, 90, 0)])
    L.clue(red, "the squirrel that buried the acorn", "埋好橡子的那只松鼠")
    # 2. The acorn, fallen from the oak, until the squirrel takes it.
    a = acorn(L, None, "Acorn", (-1.9, 3.0, -2.5), find_windows=[(1.5, 7.2)])
    L.move(a, [(0, -3.3, 3.6, 4.0), (1.2, -1.9, 0.35, -2.5), (d, -1.9, 0.35, -2.5)])
    L.show(a, [(0, 7.4)])
    L.clue(a, "the acorn the squirrel comes down for", "松鼠下树来取的橡子")
    for x, z in ((-2.9, 4.1), (-4.6, 3.9)):
        acorn(L, under, "Acorn", (x, 0.35, z), rot=(0, 0, 15 if x > -4 else -20))
    mound = L.o(under, "Mound", "sphere", (0.5, 0.0, -3.9), (1.0, 0.3, 0.9), rgba(0.38, 0.26, 0.14))
    L.show(mound, [(10.5, d)])
    # 3. The sapling where the acorn went in.
    sap = L.kit_target("Sapling", "Tree", (0.5, 0.05, -3.9), scale=(0.37, 0.34, 0.37),
                       colors={"leaves": rgba(0.45, 0.75, 0.3), "bark": rgba(0.5, 0.35, 0.2)}, find=[(20.0, d)])
    L.show(sap, [(17.0, d)])
    L.size(sap, [(17.0, 0.05, 0.04, 0.05), (20.0, 0.37, 0.34, 0.37), (d, 0.37, 0.34, 0.37)])
    L.clue(sap, "the sapling from the buried acorn", "埋下的橡子长出的树苗")
    # 4. The fox, out of the bracken to watch the rabbits.
    fox = L.kit_target("Fox", "Dog", (6.6, 0, -1.4), scale=(1.3, 1.3, 1.3),
                       colors={"fur": rgba(0.92, 0.45, 0.1), "ears": rgba(0.2, 0.1, 0.06), "nose": rgba(0.1, 0.08, 0.08)},
                       find=[(10.0, 16.0), (18.0, 22.5)])
    L.show(fox, [(5.0, 24.0)])
    routines.walk(L, fox, [(0, 6.6, -1.4), (5.0, 6.6, -1.4), (6.0, 5.6, -2.4), (8.5, 5.6, -2.4),
                           (10.0, 2.0, -5.6), (16.0, 2.0, -5.6), (17.5, 3.8, -5.9), (22.5, 3.8, -5.9),
                           (24.0, 6.8, -2.0), (d, 6.8, -2.0)], step=0.35)
    L.clue(fox, "the fox that sneaks out to eye rabbits", "溜出来盯着兔子的狐狸")
    # 5. The red toadstool that springs up after the shower.
    ts = toadstool(L, None, "RedToadstool", (-0.9, 0.21, -6.6), rgba(0.9, 0.12, 0.1), WHITE,
                   find_windows=[(13.0, d)])
    L.show(ts, [(11.0, d)])
    L.size(ts, [(11.0, 0.05, 0.08, 0.05), (13.0, 0.26, 0.42, 0.26), (d, 0.26, 0.42, 0.26)])
    L.move(ts, [(11.0, -0.9, 0.02, -6.6), (13.0, -0.9, 0.21, -6.6), (d, -0.9, 0.21, -6.6)])
    L.clue(ts, "the toadstool that pops up after rain", "雨后冒出来的蘑菇")
    # 6. The owl, out on the oak's branch at dusk.
    owl = L.kit_target("Owl", "Bird", (-2.7, 2.14, 5.0), rot=(0, 90, 0), scale=(3.2, 3.2, 3.2),
                       colors={"feathers": rgba(0.68, 0.52, 0.32), "breast": rgba(0.96, 0.9, 0.72),
                               "wings": rgba(0.4, 0.3, 0.2), "beak": rgba(0.9, 0.7, 0.2)}, find=[(20.5, d)])
    L.show(owl, [(19.0, d)])
    L.move(owl, [(19.0, -3.8, 1.2, 5.2), (20.0, -2.7, 2.14, 5.0), (d, -2.7, 2.14, 5.0)])
    L.clue(owl, "the bird that comes out at dusk", "黄昏才出来的鸟")
    # The moments a player notices, shown over the time slider.
    L.moment(6, "wind")
    L.moment(12, "rain")
    L.moment(22, "sunset")
    L.moment(24, "lights")
    return L
