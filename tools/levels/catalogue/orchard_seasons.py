"""The OrchardSeasons level: a year in the apple orchard. In spring the trees are pink with
blossom, the bees work the hives and the gardener walks his rounds; in summer the leaves
are green, little green apples swell and the children play under the trees; in autumn the
leaves turn orange, the apples redden, a picker fills a basket from his ladder and wheels
it to the cart, and the great pumpkin in the patch grows fat and orange; in winter the
leaves fall, snow covers everything, a child builds a snowman and a robin comes to sit
on the fence."""

import math

from levels import routines
from levels.lv1_decor import carry_walk, daylight, part, ride, wave_arm
from levels.motion import circle_keys
from levels.palette import rgba
from levels.placing import person_colors
from levels.scene_model import Level

BLOSSOM = (1.0, 0.8, 0.88)
LEAF = (0.3, 0.62, 0.28)
AUTUMN = (0.93, 0.55, 0.15)
BROWN = (0.75, 0.38, 0.15)
SNOW = rgba(0.96, 0.97, 1.0)
WINTER = 21.5                 # when the snow has come


def season_keys(values, times):
    return [(t, *v, 1) for t, v in zip(times, values)]


def hive(L, parent, name, pos, color, target=False):
    """A beehive: a stand, two boxes, a lid, and the snow that settles on it in winter."""
    if target:
        h = L.target(name, "box", pos, (0.9, 0.3, 0.8), rgba(0.5, 0.4, 0.3),
                     collider=("box", (0, 1.55, 0), (1.05, 4.1, 1.05)))
    else:
        h = L.o(parent, name, "box", pos, (0.9, 0.3, 0.8), rgba(0.5, 0.4, 0.3))
    L.part(h, "Lower", "box", (0, 0.4, 0), (0.92, 0.5, 0.8), color)
    L.part(h, "Upper", "box", (0, 0.9, 0), (0.92, 0.45, 0.8), rgba(color[0] * 0.9, color[1] * 0.9, color[2] * 0.9))
    L.part(h, "Lid", "box", (0, 1.18, 0), (1.1, 0.12, 0.95), rgba(0.55, 0.55, 0.58))
    cap = L.part(h, "Snow", "box", (0, 1.3, 0), (1.1, 0.12, 0.95), SNOW)
    L.show(cap, [(WINTER + 0.5, L.duration)])
    return h


def pumpkin(L, parent, name, pos, ripe, size, target=False, find=None, sprout=7.0, full=13.5):
    """A pumpkin that sprouts in summer, swells and ripens in autumn and wears snow in
    winter."""
    grown = (size, size * 0.75, size)
    small = tuple(v * 0.08 for v in grown)
    if target:
        p = L.target(name, "sphere", pos, small, rgba(0.45, 0.65, 0.25), find=find)
    else:
        p = L.o(parent, name, "sphere", pos, small, rgba(0.45, 0.65, 0.25))
    L.o(p, "Stalk", "cylinder", (0, 0.55, 0), (0.12, 0.35, 0.12), rgba(0.35, 0.45, 0.2))
    cap = L.o(p, "Snow", "hemisphere", (0, 0.38, 0), (0.8, 0.35, 0.8), SNOW)
    L.show(cap, [(WINTER + 0.5, L.duration)])
    x, y, z = pos
    L.size(p, [(0, *small), (sprout, *small), (full, *grown), (L.duration, *grown)])
    L.move(p, [(0, x, small[1] / 2, z), (sprout, x, small[1] / 2, z), (full, x, grown[1] / 2, z),
               (L.duration, x, grown[1] / 2, z)])
    L.tint(p, [(0, 0.45, 0.65, 0.25, 1), (10, 0.45, 0.65, 0.25, 1), (13, *ripe, 1), (L.duration, *ripe, 1)])
    return p


def basket(L, parent, name, pos, fruit, target=False, find=None):
    """A basket heaped with fruit."""
    if target:
        b = L.target(name, "cylinder", pos, (0.95, 0.5, 0.8), rgba(0.7, 0.5, 0.28), find=find,
                     collider=("box", (0, 0.35, 0), (1.05, 1.7, 1.1)))
    else:
        b = L.o(parent, name, "cylinder", pos, (0.95, 0.5, 0.8), rgba(0.7, 0.5, 0.28))
    for x, y, z in ((-0.22, 0.3, 0.0), (0.2, 0.32, 0.08), (0.0, 0.42, -0.12)):
        L.part(b, "Fruit", "sphere", (x, y, z), (0.36, 0.34, 0.36), fruit)
    L.part(b, "Handle", "torus", (0, 0.35, 0), (0.75, 0.1, 0.75), rgba(0.6, 0.42, 0.22), (90, 0, 0))
    return b


def build(seed):
    L = Level("OrchardSeasons", 28, view=12, seed=seed)
    d = L.duration
    rng = L.rng
    seasons = (0, 6, 8, 13, 15.5, 19.5, 21.5, d)

    daylight(L, [
        (0, (0.7, 0.86, 0.98), (1.0, 0.97, 0.9), (0.36, 0.36, 0.38), 0.62, 45, -30),
        (10, (0.5, 0.76, 0.98), (1.0, 1.0, 0.92), (0.36, 0.36, 0.36), 0.68, 62, 0),
        (17, (0.95, 0.75, 0.55), (1.0, 0.8, 0.55), (0.35, 0.32, 0.32), 0.6, 35, 30),
        (22, (0.75, 0.8, 0.88), (0.85, 0.9, 1.0), (0.4, 0.42, 0.48), 0.5, 22, 40),
        (d, (0.8, 0.84, 0.9), (0.88, 0.92, 1.0), (0.42, 0.44, 0.5), 0.5, 20, 45)])

    land = L.group(None, "Land")
    ground = L.o(land, "Ground", "box", (0, -0.5, -1.5), (15, 1, 26), rgba(0.45, 0.72, 0.35))
    L.tint(ground, season_keys([(0.5, 0.75, 0.38), (0.5, 0.75, 0.38), (0.42, 0.68, 0.3), (0.42, 0.68, 0.3),
                                (0.62, 0.58, 0.3), (0.6, 0.5, 0.3), (0.93, 0.94, 0.97), (0.93, 0.94, 0.97)], seasons))
    path = L.o(land, "Path", "box", (0, 0.005, -1.0), (1.3, 0.01, 19), rgba(0.7, 0.62, 0.5))
    L.tint(path, season_keys([(0.7, 0.62, 0.5)] * 6 + [(0.88, 0.88, 0.9)] * 2, seasons))
    soil = L.o(land, "Patch", "box", (-3.9, 0.01, -5.8), (4.4, 0.02, 4.4), rgba(0.45, 0.32, 0.2))
    L.tint(soil, season_keys([(0.45, 0.32, 0.2)] * 6 + [(0.9, 0.9, 0.93)] * 2, seasons))
    hedge = L.o(land, "Hedge", "box", (0, 0.7, 9.6), (16, 1.6, 1.4), rgba(0.25, 0.5, 0.25))
    L.tint(hedge, season_keys([(0.3, 0.55, 0.28), (0.3, 0.55, 0.28), (0.25, 0.5, 0.25), (0.25, 0.5, 0.25),
                               (0.5, 0.45, 0.2), (0.45, 0.35, 0.2), (0.85, 0.88, 0.92), (0.85, 0.88, 0.92)], seasons))
    L.o(land, "Hills", "sphere", (-2, 0, 13.5), (16, 5, 3), rgba(0.45, 0.62, 0.45))

    # The orchard: two rows of apple trees through the year.
    orchard = L.group(None, "Orchard")
    leaf_colors = [BLOSSOM, BLOSSOM, LEAF, LEAF, AUTUMN, BROWN, BROWN, BROWN]
    for row, z in enumerate((2.2, 5.8)):
        for col, x in enumerate((-4.8, -1.6, 1.6, 4.8)):
            k = row * 4 + col
            tree = L.kit(orchard, "Tree", (x + rng.uniform(-0.2, 0.2), 0, z), rot=(0, rng.uniform(-40, 40), 0),
                         scale=(1.1, 1.1, 1.1), colors={"bark": (0.42, 0.3, 0.2, 1)})
            for leaves in ("Leaves", "LeavesL", "LeavesR", "LeavesTop"):
                lag = 0.15 * k
                L.tint(part(tree, "Crown/" + leaves),
                       season_keys(leaf_colors, [0, 6 + lag, 8 + lag, 13 + lag, 15.5 + lag, 19.5, 21.5, d]))
            crown = part(tree, "Crown")
            fall = 19.8 + 0.2 * k
            L.size(crown, [(0, 1, 1, 1), (fall, 1, 1, 1), (fall + 1.6, 0.04, 0.04, 0.04), (d, 0.04, 0.04, 0.04)])
            for bx, ang in ((-0.45, 40), (0.45, -35), (0.1, 5)):
                L.o(tree, "Branch", "box", (bx, 2.55, 0), (0.09, 1.3, 0.09), rgba(0.42, 0.3, 0.2), (0, 0, ang))
            for j, (ax, ay, az) in enumerate(((-0.8, 2.4, -0.4), (0.7, 2.3, -0.6), (0.1, 2.9, -0.8))):
                apple = L.o(tree, "Apple", "sphere", (ax, ay, az), (0.24, 0.24, 0.24), rgba(0.5, 0.75, 0.25))
                L.show(apple, [(8.5, 21.5 + 0.1 * j)])
                L.tint(apple, [(0, 0.5, 0.75, 0.25, 1), (14, 0.5, 0.75, 0.25, 1), (16.5, 0.88, 0.15, 0.12, 1),
                               (d, 0.88, 0.15, 0.12, 1)])
                drop = 19.6 + 0.2 * k + 0.3 * j
                L.move(apple, [(0, ax, ay, az), (drop, ax, ay, az), (drop + 0.5, ax, 0.12, az - 0.3),
                               (d, ax, 0.12, az - 0.3)])

    # The fence along the front, the bench, the cart, the scarecrow's pole.
    furniture = L.group(None, "Furniture")
    for x in (-5.4, -3.3, 3.3, 5.4):
        L.kit(furniture, "Fence", (x, 0, -9.3), colors={"posts": (0.5, 0.36, 0.24, 1), "rails": (0.6, 0.45, 0.3, 1)})
    L.kit(furniture, "Fence", (-1.2, 0, -9.3), colors={"posts": (0.5, 0.36, 0.24, 1), "rails": (0.6, 0.45, 0.3, 1)})
    L.kit(furniture, "Bench", (-2.6, 0, -1.2), rot=(0, 180, 0), colors={"wood": (0.55, 0.4, 0.28, 1)})
    cart = L.group(None, "Cart", (4.7, 0, -1.6))
    L.o(cart, "Bed", "box", (0, 0.75, 0), (1.3, 0.12, 1.9), rgba(0.55, 0.38, 0.22))
    L.o(cart, "SideL", "box", (-0.62, 0.95, 0), (0.06, 0.35, 1.9), rgba(0.5, 0.34, 0.2))
    L.o(cart, "SideR", "box", (0.62, 0.95, 0), (0.06, 0.35, 1.9), rgba(0.5, 0.34, 0.2))
    for x in (-0.72, 0.72):
        L.o(cart, "Wheel", "cylinder", (x, 0.4, 0), (0.8, 0.08, 0.8), rgba(0.35, 0.25, 0.15), (0, 0, 90))
    L.o(cart, "Shaft", "box", (0, 0.6, -1.4), (0.08, 0.08, 1.2), rgba(0.5, 0.34, 0.2))
    cart_snow = L.o(cart, "Snow", "box", (0, 0.83, 0.45), (1.2, 0.06, 0.9), SNOW)
    L.show(cart_snow, [(WINTER + 1.0, d)])
    for x in (-5.8, 5.9):
        L.kit(furniture, "PineTree", (x, 0, 8.4), scale=(0.8, 0.8, 0.8))
    L.kit(furniture, "Rock", (-5.9, 0, -1.5), pose="mossy", scale=(0.8, 0.8, 0.8))
    L.kit(furniture, "Bucket", (-1.0, 0, -3.6), pose="full")

    # Flowers along the path in spring and summer, and the scarecrow in the patch.
    flowers = L.group(None, "Flowers")
    petals = ((0.95, 0.3, 0.4, 1), (0.98, 0.85, 0.2, 1), (0.6, 0.4, 0.9, 1), (0.98, 0.98, 0.98, 1))
    for i in range(10):
        side = -1 if i % 2 else 1
        f = L.kit(flowers, "Flower", (side * rng.uniform(0.85, 1.3), 0, -8.2 + 1.5 * (i // 2) + rng.uniform(-0.3, 0.3)),
                  rot=(0, rng.uniform(-180, 180), 0), scale=(2.2, 2.2, 2.2),
                  pose="open" if i % 3 else "bud", colors={"petals": petals[i % 4]})
        L.show(f, [(0, 15.0 + 0.3 * i)])
    scarecrow = L.kit(flowers, "Person", (-5.2, 0.3, -6.9), rot=(0, 180, 0), pose="stand",
                      colors={"shirt": (0.55, 0.35, 0.6, 1), "trousers": (0.45, 0.4, 0.3, 1),
                              "skin": (0.93, 0.85, 0.55, 1), "hair": (0.93, 0.8, 0.35, 1)},
                      parts={"ArmL": {"rotation": [0, 0, -85]}, "ArmR": {"rotation": [0, 0, 85]}})
    L.o(scarecrow, "Pole", "cylinder", (0, 0.3, 0), (0.08, 0.8, 0.08), rgba(0.45, 0.32, 0.2))
    L.o(scarecrow, "Hat", "cone", (0, 1.95, 0), (0.5, 0.35, 0.5), rgba(0.75, 0.6, 0.3))
    L.o(scarecrow, "HatBrim", "cylinder", (0, 1.8, 0), (0.7, 0.03, 0.7), rgba(0.75, 0.6, 0.3))

    # Hives and bees, front right.
    hives = L.group(None, "Hives")
    hive(L, hives, "Hive", (2.9, 0.15, -6.3), (0.98, 0.85, 0.35, 1))
    hive(L, hives, "Hive", (5.6, 0.15, -6.6), (0.95, 0.95, 0.92, 1))
    bees = L.group(None, "Bees")
    L.show(bees, [(0.5, 15.0)])
    for i in range(6):
        bee = L.o(bees, "Bee", "sphere", (0, 0, 0), (0.16, 0.12, 0.2), rgba(0.98, 0.8, 0.1))
        L.o(bee, "Stripe", "box", (0, 0, 0), (1.05, 0.5, 0.3), rgba(0.1, 0.1, 0.1))
        c = ((2.9, 1.8, -5.6), (4.2, 2.2, -3.2), (5.6, 1.9, -5.9))[i % 3]
        L.move(bee, circle_keys(c, 0.8 + 0.2 * (i // 3), 0, d, turns=3 + i, phase=i, steps_per_turn=8))

    # The pumpkin patch: vines and three pumpkins, the great one a target.
    patch = L.group(None, "Patch")
    for i in range(12):
        leaf = L.o(patch, "Vine", "sphere", (-5.8 + (i % 4) * 1.2 + rng.uniform(-0.2, 0.2), 0.08,
                                            -7.5 + (i // 4) * 1.3 + rng.uniform(-0.2, 0.2)),
                   (0.7, 0.12, 0.6), rgba(0.3, 0.55, 0.25))
        L.show(leaf, [(6.5 + 0.1 * i, WINTER + 0.3)])
    pumpkin(L, patch, "Squash", (-5.3, 0, -4.4), (0.45, 0.6, 0.25), 0.85)
    pumpkin(L, patch, "Squash", (-2.5, 0, -7.6), (0.95, 0.85, 0.4), 0.9)

    # People through the year.
    folk = L.group(None, "Folk")
    gardener = L.kit(folk, "Person", (-0.3, 0, -8.0), colors=person_colors(rng))
    routines.walk(L, gardener, [(0, 0.0, -10.5), (3.0, 0.0, -4.0), (4.0, 0.0, -4.0), (7.5, 3.2, 0.3), (d, 3.2, 0.3)])
    L.show(gardener, [(0, 7.5)])
    reader = L.kit(folk, "Person", (-2.6, 0, -1.2), rot=(0, 180, 0), pose="sit", colors=person_colors(rng))
    L.show(reader, [(7.0, 14.5)])
    for i in range(2):
        kid = L.kit(folk, "Child", (0, 0, 0), colors=person_colors(rng))
        pts = [(1.9 + 1.4 * math.cos((a + 3 * i) * math.pi / 3), -0.4 + 0.6 * math.sin((a + 3 * i) * math.pi / 3))
               for a in range(6)]
        routines.walk(L, kid, routines.loop_route(pts, 7.0, 14.0, laps=2.0))
        L.show(kid, [(7.0, 14.0)])
    picker = L.kit(folk, "Person", (1.05, 0.9, 1.15), rot=(0, 20, 0), colors=dict(person_colors(rng),
                                                                                     shirt=(0.3, 0.5, 0.3, 1)))
    ladder = L.kit(folk, "Ladder", (1.1, 0, 1.0), rot=(0, 200, 0), pose="leaning")
    L.show(ladder, [(13.0, 21.5)])
    wave_arm(L, picker, [(14.0, 18.0)], up=(-150, 0, 0), down=(-100, 0, 0))
    route = [(13.0, 1.05, 1.15), (18.0, 1.05, 1.15), (18.6, 1.0, 0.6), (19.0, 1.4, 0.2), (19.3, 1.4, 0.2),
             (20.8, 3.7, -1.1), (21.3, 3.7, -1.1), (22.5, 1.6, -3.5)]
    carry_walk(L, picker, route)
    climb = L.track_of(picker, "position")
    climb[2:] = [(k[0], k[1], 0.0, k[3]) for k in climb[2:]]
    L.show(picker, [(13.0, 22.5)])
    builder = L.kit(folk, "Child", (1.0, 0, -3.4), rot=(0, 120, 0), colors=dict(person_colors(rng),
                                                                                 shirt=(0.85, 0.2, 0.2, 1)))
    L.show(builder, [(WINTER, d)])
    wave_arm(L, builder, [(22.0, 25.5)], up=(-60, 0, 0), down=(-20, 0, 0))
    walker = L.kit(folk, "Person", (0, 0, 0), colors=dict(person_colors(rng), shirt=(0.3, 0.35, 0.6, 1)))
    routines.walk(L, walker, [(21.5, 0.0, 8.0), (26.5, 0.0, -10.8), (d, 0.0, -10.8)])
    L.show(walker, [(21.5, 26.5)])

    # Other birds about the orchard through the year (the robin comes in winter).
    birds = L.group(None, "Birds")
    L.kit(birds, "Bird", (-4.3, 1.02, -9.3), rot=(0, 200, 0), pose="perch", scale=(1.4, 1.4, 1.4),
          colors={"feathers": (0.55, 0.45, 0.35, 1), "wings": (0.4, 0.3, 0.2, 1), "breast": (0.8, 0.72, 0.6, 1)})
    L.show(birds.children[-1], [(2.0, 12.0)])
    blackbird = L.kit(birds, "Bird", (4.3, 1.02, -9.3), rot=(0, 140, 0), pose="perch", scale=(1.9, 1.9, 1.9),
                      colors={"feathers": (0.12, 0.12, 0.14, 1), "wings": (0.08, 0.08, 0.1, 1),
                              "breast": (0.15, 0.15, 0.17, 1), "beak": (0.98, 0.7, 0.1, 1)})
    L.show(blackbird, [(9.0, 20.0)])

    # The snowman, built in winter.
    snowman = L.group(None, "Snowman")
    L.show(snowman, [(WINTER + 0.5, d)])
    base = L.o(snowman, "Base", "sphere", (1.7, 0.5, -2.6), (1.1, 1.0, 1.1), SNOW)
    body = L.o(snowman, "Body", "sphere", (1.7, 1.25, -2.6), (0.8, 0.75, 0.8), SNOW)
    head = L.o(snowman, "Head", "sphere", (1.7, 1.85, -2.6), (0.55, 0.55, 0.55), SNOW)
    nose = L.o(snowman, "Nose", "cone", (1.7, 1.85, -2.95), (0.1, 0.3, 0.1), rgba(0.98, 0.5, 0.1), (-90, 0, 0))
    hat = L.o(snowman, "Hat", "cylinder", (1.7, 2.2, -2.6), (0.4, 0.35, 0.4), rgba(0.1, 0.1, 0.12))
    for node, on in ((base, 22.5), (body, 23.5), (head, 24.2), (nose, 24.6), (hat, 25.0)):
        L.show(node, [(on, d)])

    # Winter snow, falling at the sides and the back.
    flakes = L.group(None, "Snowfall")
    L.show(flakes, [(WINTER - 1.0, d)])
    for i in range(24):
        x = rng.choice((-1, 1)) * rng.uniform(4.8, 6.4) if i % 2 else rng.uniform(-6, 6)
        z = rng.uniform(-8, 8) if i % 2 else rng.uniform(7.0, 9.0)
        flake = L.o(flakes, "Flake", "sphere", (x, 6, z), (0.12, 0.12, 0.12), SNOW)
        fall = rng.uniform(3.5, 5.0)
        start = WINTER - 1.0 + rng.uniform(0, fall)
        keys = [(WINTER - 1.0, x, 6.0, z)]
        t = start
        while t + fall < d:
            keys += [(t, x, 6.0, z), (t + fall, x, 0.0, z)]
            t += fall + 0.01
        keys.append((d, x, 6.0 * (1 - (d - t) / fall) if t < d else 6.0, z))
        L.move(flake, routines.dedupe_times(keys))

    # The targets.
    hive(L, None, "BlueHive", (4.2, 0.15, -4.6), (0.35, 0.55, 0.85, 1), target=True)
    L.clue(L.targets[-1], "the hive that stands out of line", "没排进队里的蜂箱")
    pumpkin(L, None, "GreatPumpkin", (-3.8, 0, -5.7), AUTUMN, 1.15, target=True, find=[(13.0, d)])
    L.clue(L.targets[-1], "the pumpkin that is fattest by autumn", "到秋天长得最胖的南瓜")
    apples = basket(L, None, "AppleBasket", (1.6, 0.25, 0.5), (0.85, 0.12, 0.1, 1), target=True,
                    find=[(14.5, 18.5), (21.0, d)])
    L.clue(L.targets[-1], "the basket the picker fills in autumn", "秋天采果人装满的篮子")
    L.show(apples, [(14.0, d)])
    carried_pos, carried_rot = ride(L, apples, picker, (0, 0.95, 0.6), 19.3, 20.8, step=0.25)
    L.move(apples, [(0, 1.6, 0.25, 0.5), (19.0, 1.6, 0.25, 0.5)] + carried_pos +
           [(21.2, 4.7, 1.06, -1.2), (d, 4.7, 1.06, -1.2)])
    snow_cap = L.part(apples, "Snow", "hemisphere", (0, 0.55, 0), (0.9, 0.25, 0.8), SNOW)
    L.show(snow_cap, [(WINTER + 1.5, d)])

    robin = L.kit_target("Robin", "Bird", (-2.2, 1.02, -9.3), rot=(0, 235, 0), pose="perch", scale=(3.2, 3.2, 3.2),
                         colors={"feathers": (0.5, 0.36, 0.24, 1), "wings": (0.42, 0.3, 0.2, 1),
                                 "breast": (0.95, 0.35, 0.1, 1), "beak": (0.2, 0.2, 0.2, 1)},
                         parts={"Breast": {"position": [0, 0.15, 0.06], "scale": [0.125, 0.15, 0.13]}},
                         find=[(20.8, d)])
    L.clue(L.targets[-1], "the bird that comes with the winter", "跟着冬天一起来的鸟")
    L.show(robin, [(19.8, d)])
    L.move(robin, [(19.8, -5.0, 5.0, -2.0), (20.6, -2.2, 1.02, -9.3), (d, -2.2, 1.02, -9.3)])
    routines.flap(L, robin, 19.8, 20.6, beat=0.25, swing=50)
    # The moments a player notices, shown over the time slider.
    L.moment(2, "leaf")
    L.moment(10, "sunrise")
    L.moment(17, "leaf")
    L.moment(22, "snow")
    return L
