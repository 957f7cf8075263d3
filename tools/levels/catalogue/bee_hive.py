"""The BeeHive level: a summer's day in the beekeeper's garden. In the morning the bees leave
their hives and visit the four great flowers in turn; the bee from the blue-roofed hive goes
from the yellow flower to the red, then rests a while on the purple one before the white.
The beekeeper walks the hives with his smoker, butterflies dance over the beds, ladybugs
and snails creep along, a robin sits on the fence and a caterpillar inches over the path.
In the afternoon the queen looks out of her hive door, and at sunset the bees fly home and
the lantern on the picnic table is lit."""

from levels import placing
from levels.decor import stage
from levels.lv5_decor import day_light, fly, light_up, pace, part_of, snug, walker
from levels.palette import GRASS, rgba
from levels.routines import walk
from levels.scene_model import Level

YELLOW = rgba(0.98, 0.8, 0.15)
BLACK = rgba(0.1, 0.08, 0.08)
WING = rgba(0.92, 0.96, 1.0, 0.8)
FEATURED = (("Yellow", -4.2, rgba(0.98, 0.85, 0.2)), ("Red", -1.4, rgba(0.9, 0.2, 0.2)),
            ("Purple", 1.4, rgba(0.6, 0.3, 0.85)), ("White", 4.2, rgba(0.96, 0.96, 0.94)))
BLOOM_Y, BLOOM_Z = 1.9, 1.0


def bee(L, parent, name, pos, scale=0.8, target=False, body=YELLOW):
    """A bee of primitives facing +z; WingL and WingR beat as it flies."""
    s = scale
    make = L.target if target else (lambda n, *a, **k: L.o(parent, n, *a, **k))
    b = make(name, "sphere", pos, (0.46 * s, 0.4 * s, 0.62 * s), body)
    for z in (-0.06, 0.14):
        L.part(b, "Stripe", "cylinder", (0, 0, z * s), (0.47 * s, 0.08 * s, 0.41 * s), BLACK, (90, 0, 0))
    L.part(b, "Head", "sphere", (0, 0.02 * s, 0.36 * s), (0.28 * s, 0.28 * s, 0.26 * s), BLACK)
    L.part(b, "Sting", "cone", (0, 0, -0.36 * s), (0.08 * s, 0.14 * s, 0.08 * s), BLACK, (-90, 0, 0))
    for wing, x, rz in (("WingL", -0.2, 25), ("WingR", 0.2, -25)):
        L.part(b, wing, "sphere", (x * s, 0.22 * s, -0.02 * s), (0.36 * s, 0.04 * s, 0.24 * s), WING, (0, 0, rz))
    return b


def hive(L, parent, name, x, z, roof, body=rgba(0.95, 0.82, 0.45), target=False):
    make = L.target if target else (lambda n, *a, **k: L.o(parent, n, *a, **k))
    h = make(name, "box", (x, 0.75, z), (1.0, 0.9, 0.9), body)
    L.part(h, "Super", "box", (0, 0.55, 0), (1.04, 0.2, 0.94), rgba(0.85, 0.7, 0.38))
    L.part(h, "Roof", "box", (0, 0.72, 0), (1.2, 0.14, 1.1), roof)
    L.part(h, "Door", "box", (0, -0.36, -0.46), (0.4, 0.1, 0.03), BLACK)
    L.part(h, "Board", "box", (0, -0.42, -0.56), (0.6, 0.04, 0.2), rgba(0.6, 0.45, 0.3))
    return h


def jar_parts(L, jar, lid, label):
    L.part(jar, "Lid", "cylinder", (0, 0.34, 0), (0.64, 0.1, 0.64), lid)
    L.part(jar, "Label", "box", (0, 0, -0.3), (0.4, 0.3, 0.04), label)


def ladybug_parts(L, bug, shell):
    L.part(bug, "Head", "sphere", (0, -0.02, 0.26), (0.24, 0.18, 0.18), BLACK)
    for x, z in ((-0.12, 0.05), (0.12, 0.05), (-0.1, -0.14), (0.1, -0.14)):
        L.part(bug, "Spot", "sphere", (x, 0.1, z), (0.1, 0.05, 0.1), BLACK)
    L.part(bug, "Line", "box", (0, 0.12, -0.02), (0.02, 0.04, 0.42), BLACK)


def butterfly_parts(L, body, wing, spot):
    for side, x in (("WingL", -0.25), ("WingR", 0.25)):
        L.part(body, side, "sphere", (x, 0, 0.06), (0.42, 0.04, 0.36), wing, (0, 0, 0))
        L.part(body, side + "Low", "sphere", (x * 0.8, 0, -0.18), (0.3, 0.04, 0.26), spot)
    L.part(body, "Feeler", "cylinder", (0, 0.05, 0.36), (0.02, 0.02, 0.24), BLACK, (70, 0, 0))


def snail_parts(L, body, shell):
    L.part(body, "Shell", "sphere", (0, 0.3, -0.08), (0.5, 0.48, 0.4), shell)
    L.part(body, "Swirl", "torus", (0.2, 0.28, -0.08), (0.26, 0.26, 0.06), rgba(0.45, 0.3, 0.2), (0, 0, 90))
    for x in (-0.06, 0.06):
        L.part(body, "Horn", "cylinder", (x, 0.2, 0.32), (0.03, 0.22, 0.03), body.color, (-25, 0, 0))


def build(seed):
    L = Level("BeeHive", 30, view=12, seed=seed)
    d = L.duration
    rng = L.rng
    stage(L, GRASS, rgba(0.35, 0.55, 0.3), depth=(-13, 12), width=16)
    sun = L.group(None, "Sun", rot=(25, -60, 0))
    day_light(L, [
        (0, (0.85, 0.82, 0.75), (1.0, 0.9, 0.78), (0.38, 0.37, 0.38), 0.58),
        (10, (0.55, 0.78, 0.95), (1.0, 1.0, 0.96), (0.36, 0.36, 0.36), 0.66),
        (22, (0.6, 0.78, 0.95), (1.0, 0.95, 0.85), (0.36, 0.35, 0.35), 0.62),
        (d, (0.95, 0.55, 0.4), (1.0, 0.68, 0.45), (0.34, 0.3, 0.32), 0.5),
    ], sun=sun, sun_keys=[(0, 25, -60, 0), (14, 60, -5, 0), (d, 25, 55, 0)])

    garden = L.group(None, "Garden")
    L.o(garden, "Path", "box", (0, 0.01, -5.0), (1.4, 0.02, 16), rgba(0.75, 0.68, 0.55))
    for k in range(14):
        z = -11.8 + 1.05 * k
        L.o(garden, "Flagstone", "box", (0.25 * ((k % 2) * 2 - 1), 0.03, z), (0.9, 0.04, 0.8), rgba(0.65, 0.62, 0.58))
    for x0, x1 in ((-7.0, -0.9), (0.9, 7.0)):
        L.o(garden, "Bed", "box", ((x0 + x1) / 2, 0.05, -4.6), (x1 - x0, 0.1, 5.0), rgba(0.45, 0.32, 0.2))
    L.o(garden, "Pond", "cylinder", (-4.8, 0.02, -10.4), (3.0, 0.04, 1.8), rgba(0.25, 0.55, 0.8))
    for k in range(6):
        L.o(garden, "LilyPad", "cylinder", (-5.9 + 0.45 * k, 0.05, -10.4 + 0.3 * ((k % 3) - 1)), (0.4, 0.02, 0.4),
            rgba(0.3, 0.62, 0.3))

    # The back of the garden: trees, hedges and the fence the robin sits on.
    back = L.group(None, "Back")
    for x in (-6.0, -2.2, 2.4, 6.2):
        L.kit(back, "Tree", (x, 0, 8.8), rot=(0, rng.uniform(0, 90), 0), scale=(1.0, 0.9, 1.0),
              colors={"leaves": rgba(0.25, 0.55 + 0.08 * rng.random(), 0.25)})
    for x in (-6.3, -4.2, -2.1, 0.0, 2.1, 4.2, 6.3):
        L.kit(back, "Fence", (x, 0, 6.6), colors={"posts": (0.95, 0.95, 0.92, 1), "rails": (0.95, 0.95, 0.92, 1)})
    for x in (-5.2, -1.0, 3.2):
        L.kit(back, "Bush", (x, 0, 7.4), pose="berries", colors={"berries": (0.75, 0.2, 0.3, 1)})

    # The four great flowers, on tall stems in front of the hives.
    flowers = L.group(None, "Flowers")
    for name, x, c in FEATURED:
        L.o(flowers, "Stem", "cylinder", (x, BLOOM_Y / 2, BLOOM_Z + 0.1), (0.14, BLOOM_Y, 0.14), rgba(0.25, 0.55, 0.25))
        L.o(flowers, "Leaf", "sphere", (x + 0.3, 0.7, BLOOM_Z + 0.1), (0.6, 0.08, 0.3), rgba(0.3, 0.6, 0.28), (0, 0, 30))
        L.o(flowers, name + "Bloom", "cylinder", (x, BLOOM_Y, BLOOM_Z), (1.4, 0.12, 1.4), c, (-50, 0, 0))
        L.o(flowers, name + "Heart", "sphere", (x, BLOOM_Y + 0.05, BLOOM_Z - 0.05), (0.45, 0.18, 0.45),
            rgba(0.95, 0.6, 0.15), (-50, 0, 0))
    small = L.group(None, "Beds")
    petals = ((0.95, 0.4, 0.55, 1), (0.98, 0.85, 0.3, 1), (0.65, 0.45, 0.9, 1), (0.95, 0.95, 0.95, 1),
              (0.95, 0.55, 0.2, 1))
    placing.kit_scatter(L, small, "Flower", 34, (-6.6, 6.6), (-6.9, -2.3), spacing=0.75, sizes=(1.6, 2.2),
                        colors=lambda r: {"petals": r.choice(petals)}, poses=("open", "open", "bud"),
                        avoid=((0, -4.6, 1.1), (-3.6, -4.0, 0.7), (2.8, -5.4, 0.7), (-1.8, -6.2, 0.7),
                               (4.6, -3.0, 0.7)))

    # The hives and the beekeeper's things.
    apiary = L.group(None, "Apiary")
    hive(L, apiary, "Hive", -4.0, 3.6, rgba(0.85, 0.25, 0.2))
    hive(L, apiary, "Hive", 3.0, 3.8, rgba(0.3, 0.6, 0.3))
    for x in (-4.0, -0.6, 3.0):
        L.o(apiary, "HiveStand", "box", (x, 0.15, 3.7), (1.1, 0.3, 1.0), rgba(0.45, 0.32, 0.2))
    L.kit(apiary, "Bucket", (5.0, 0, 3.0), scale=(1.6, 1.6, 1.6), pose="full")
    L.kit(apiary, "Ladder", (-6.4, 0, 5.6), pose="leaning", rot=(0, 180, 0))
    picnic = L.group(None, "Picnic")
    L.kit(picnic, "Table", (4.0, 0, -9.4), colors={"wood": (0.6, 0.42, 0.25, 1)})
    for x in (3.4, 4.6):
        L.kit(picnic, "Chair", (x, 0, -10.4), colors={"cushion": (0.85, 0.3, 0.3, 1)})
    lamp = L.kit(picnic, "Lantern", (4.6, 0.76, -9.2), scale=(1.5, 1.5, 1.5))
    light_up(L, part_of(lamp, "Glass"), 25, (1.0, 0.8, 0.4))
    L.kit(picnic, "Bench", (-2.6, 0, -8.8), rot=(0, 180, 0), colors={"wood": (0.55, 0.4, 0.25, 1)})
    L.kit(picnic, "Cup", (4.4, 0.76, -9.6), scale=(1.6, 1.6, 1.6))
    jars = L.group(None, "Jars")
    for x, lid in ((3.2, (0.3, 0.5, 0.8, 1)), (3.75, (0.9, 0.9, 0.88, 1))):
        j = L.o(jars, "HoneyJar", "cylinder", (x, 1.06, -9.3), (0.62, 0.6, 0.62), rgba(0.95, 0.65, 0.12))
        jar_parts(L, j, lid, rgba(0.95, 0.92, 0.8))
    j = L.o(jars, "HoneyJar", "cylinder", (-1.95, 0.78, -8.8), (0.62, 0.6, 0.62), rgba(0.9, 0.55, 0.1))
    jar_parts(L, j, (0.5, 0.3, 0.2, 1), rgba(0.95, 0.92, 0.8))

    # Bees at work: each leaves a hive, visits flowers and comes home.
    bees = L.group(None, "Bees")
    at = {name: (x, BLOOM_Y + 0.45, BLOOM_Z - 0.45) for name, x, _c in FEATURED}
    door = {"red": (-4.0, 0.55, 2.9), "green": (3.0, 0.55, 3.1), "blue": (-0.6, 0.55, 2.9)}
    flights = [
        [(0, *door["red"]), (2, *at["Red"]), (5, *at["Red"]), (7, *at["Yellow"]), (11, *at["Yellow"]),
         (13, -3.0, 3.6, 3.2), (15, 3.0, 3.6, 3.2), (16, *at["White"]), (19, *at["White"]), (22, *door["green"]), (d, *door["green"])],
        [(2, *door["green"]), (4, *at["White"]), (7, *at["White"]), (8.5, *at["Purple"]), (10.5, *at["Purple"]),
         (13, 2.6, 3.6, 3.2), (15, -1.4, 3.6, 3.2), (17, *at["Red"]), (21, *at["Red"]), (24, *door["red"]),
         (d, *door["red"])],
        [(0, 6.0, 2.8, -2.0), (4, 2.0, 2.4, -3.0), (8, -2.0, 2.6, -4.0), (12, -5.5, 2.2, -2.5),
         (16, -2.5, 2.8, -6.0), (20, 2.0, 2.6, -5.0), (24, 5.5, 2.4, -3.0), (d, 3.0, 2.6, -1.0)],
        [(0, 5.8, 2.6, -6.5), (5, 3.5, 2.2, -7.5), (10, 5.8, 2.8, -5.0), (15, 3.0, 2.4, -6.8), (20, 5.6, 2.6, -7.6),
         (25, 3.6, 2.2, -5.4), (d, 5.8, 2.6, -6.5)],
    ]
    for k, path in enumerate(flights):
        b = bee(L, bees, "Bee", path[0][1:])
        fly(L, b, path, beat=0.12, swing=30)
    swarm = L.group(None, "Swarm")
    for k in range(8):
        b = bee(L, swarm, "Drone", (0, 0, 0), scale=0.4)
        cx, cz = (-4.0, 3.0) if k % 2 else (3.0, 3.2)
        path = [(0, cx, 1.4, cz)]
        t = 0.5 * k
        while t + 2.5 < d:
            path.append((round(t + 2.5, 2), cx + rng.uniform(-1.6, 1.6), round(rng.uniform(1.2, 2.4), 2),
                         cz + rng.uniform(-1.4, -0.2)))
            t += 2.5
        path.append((d, cx, 1.4, cz))
        b.pos = tuple(path[0][1:])
        fly(L, b, path, beat=0.12, swing=30)

    # Other creatures: butterflies, ladybugs, snails, birds on the trees.
    bugs = L.group(None, "Bugs")
    for route, c, s in ((pace([(-6.0, -3.0), (-5.0, -5.5), (-3.8, -3.2)], 0, d, 3.0), (0.95, 0.65, 0.2, 1), (0.4, 0.2, 0.1, 1)),
                        (pace([(5.8, -6.0), (4.8, -4.0), (6.0, -2.8)], 2, d - 2, 2.5), (0.95, 0.85, 0.3, 1), BLACK)):
        lb = L.o(bugs, "Ladybug", "hemisphere", (route[0][1], 0.1, route[0][2]), (0.52, 0.36, 0.6), c)
        ladybug_parts(L, lb, c)
        walk(L, lb, route, limbs=False)
    for x, z, shell in ((-5.8, -1.2, (0.85, 0.65, 0.4, 1)), (5.6, -7.8, (0.6, 0.45, 0.35, 1))):
        sn = L.o(bugs, "Snail", "sphere", (x, 0.08, z), (0.24, 0.16, 0.7), rgba(0.75, 0.7, 0.55))
        snail_parts(L, sn, shell)
    for x, z, c in ((5.2, -1.6, (0.85, 0.75, 0.3, 1)), (-6.2, -7.6, (0.55, 0.45, 0.3, 1))):
        cp = L.o(bugs, "Caterpillar", "sphere", (x, 0.22, z), (0.48, 0.48, 0.48), c, (0, 90, 0))
        for k in range(1, 4):
            L.part(cp, "Segment", "sphere", (0, 0, -0.38 * k), (0.46, 0.46, 0.46), c)
        L.part(cp, "Face", "sphere", (0, 0.04, 0.2), (0.34, 0.34, 0.12), rgba(0.2, 0.3, 0.1))
    flutter = L.group(None, "Butterflies")
    for k, (wing, spot) in enumerate((((0.95, 0.55, 0.15, 1), BLACK), ((0.95, 0.95, 0.95, 1), (0.9, 0.3, 0.3, 1)))):
        bf = L.o(flutter, "Butterfly", "sphere", (0, 2, 0), (0.1, 0.1, 0.5), BLACK)
        butterfly_parts(L, bf, wing, spot)
        path = [(0, -3.0 + 6.0 * k, 2.6, -5.5 + 2 * k)]
        for i in range(1, 11):
            path.append((3 * i, round(rng.uniform(-5.5, 5.5), 2), round(rng.uniform(2.2, 3.2), 2),
                         round(rng.uniform(-7.0, -2.5), 2)))
        bf.pos = tuple(path[0][1:])
        fly(L, bf, path, beat=0.3, swing=40)
    birds = L.group(None, "Birds")
    for x in (-2.2, 2.4):
        L.kit(birds, "Bird", (x + 0.2, 1.0, 6.6), rot=(0, 200, 0), scale=(3.0, 3.0, 3.0),
              colors={"feathers": (0.55, 0.42, 0.3, 1), "breast": (0.85, 0.75, 0.6, 1)})

    # The beekeeper and the visitors.
    folk = L.group(None, "Folk")
    suit = {"shirt": (0.95, 0.95, 0.92, 1), "trousers": (0.95, 0.95, 0.92, 1), "hair": (0.9, 0.9, 0.85, 1)}
    walker(L, folk, "Person", pace([(-5.6, 5.0), (-2.2, 5.2), (1.4, 5.0), (4.8, 5.2), (1.4, 5.0), (-2.2, 5.2),
                                    (-5.6, 5.0)], 0, d, 1.5), colors=suit, name="Beekeeper",
           parts={"ArmR": {"rotation": [-50, 0, 0]}})
    for route in (pace([(-0.4, -12.2), (-0.3, -7.0), (0.3, -11.0)], 0, d, 3.0),
                  pace([(6.4, -11.6), (2.0, -11.8), (6.4, -12.2)], 2, d - 2, 2.0),
                  pace([(-6.4, -8.0), (-3.6, -7.6), (-6.2, -7.2)], 4, d - 4, 2.5)):
        walker(L, folk, "Person", route, colors=placing.person_colors(rng))
    for route in (pace([(-4.0, -12.4), (-1.8, -11.2), (-4.2, -11.8)], 0, d, 1.0),
                  pace([(1.6, -12.6), (2.6, -11.0), (1.2, -11.6)], 1, d - 1, 1.2)):
        walker(L, folk, "Child", route, colors=placing.person_colors(rng))
    L.kit(folk, "Dog", (-6.0, 0, -11.8), rot=(0, 120, 0), pose="sit", colors={"fur": (0.85, 0.65, 0.35, 1)})

    # ---- targets
    home = (-0.6, 0.6, 2.4)
    path = [(1, *home), (3.5, *at["Yellow"]), (7.0, *at["Yellow"]), (8.5, *at["Red"]), (11.5, *at["Red"]),
            (12.2, *at["Purple"]), (16.2, *at["Purple"]), (17, *at["White"]), (20.5, *at["White"]),
            (23, *home), (24, *home)]
    b = bee(L, None, "PurpleFlowerBee", path[0][1:], target=True, body=rgba(0.98, 0.72, 0.1))
    L.clue(b, "the bee that rests on purple at noon", "中午在紫花上歇脚的蜂")
    b.windows = [(12.3, 16.2)]
    snug(b)
    fly(L, b, path, beat=0.12, swing=30)
    L.show(b, [(1.2, 23.8)])

    hv = hive(L, None, "BlueRoofHive", -0.6, 3.6, rgba(0.25, 0.4, 0.8), target=True)
    L.clue(hv, "the hive the queen looks out of", "蜂后探头张望的蜂箱")
    snug(hv)

    jar = L.target("HoneyJar", "cylinder", (4.3, 1.06, -9.35), (0.62, 0.6, 0.62), rgba(0.98, 0.72, 0.15))
    L.clue(jar, "the jar that matches the cushions", "盖子和椅垫同色的蜜罐")
    jar_parts(L, jar, rgba(0.85, 0.2, 0.2), rgba(0.95, 0.92, 0.8))
    snug(jar)

    bug = L.target("RedLadybug", "hemisphere", (-2.9, 0.66, -8.8), (0.52, 0.36, 0.6), rgba(0.9, 0.15, 0.12))
    L.clue(bug, "the ladybug that left the flower beds", "离开花坛的瓢虫")
    ladybug_parts(L, bug, rgba(0.9, 0.15, 0.12))
    snug(bug)
    walk(L, bug, [(0, -3.1, -8.8), (10, -2.7, -8.8), (12, -2.7, -8.8), (22, -3.1, -8.85), (d, -3.1, -8.85)], limbs=False)

    fl = L.target("BlueButterfly", "sphere", (-4.0, 2.4, -3.0), (0.1, 0.1, 0.5), BLACK, find=[(6.5, 17.5)])
    L.clue(fl, "the butterfly that drops by, then goes", "来了又走的蝴蝶")
    butterfly_parts(L, fl, rgba(0.3, 0.55, 0.95), rgba(0.2, 0.3, 0.7))
    snug(fl)
    L.show(fl, [(6, 18)])
    fly(L, fl, [(6, -4.0, 2.4, -3.0), (9, -1.5, 2.8, -5.0), (12, 1.5, 2.5, -3.5), (15, 4.0, 2.9, -5.5),
                (18, 5.5, 3.4, -2.0)], beat=0.3, swing=40)

    cat = L.target("Caterpillar", "sphere", (-5.0, 0.22, -1.5), (0.48, 0.48, 0.48), rgba(0.5, 0.8, 0.2),
                   find=[(0, 22)])
    L.clue(cat, "the caterpillar heading for the path", "正慢慢爬向小路的毛虫")
    for k in range(1, 4):
        L.part(cat, "Segment", "sphere", (0, 0, -0.38 * k), (0.46, 0.46, 0.46), rgba(0.45, 0.75, 0.2))
    L.part(cat, "Face", "sphere", (0, 0.04, 0.2), (0.34, 0.34, 0.12), rgba(0.2, 0.3, 0.1))
    snug(cat)
    walk(L, cat, [(0, -5.0, -1.5), (d, -1.3, -1.5)], limbs=False)

    queen = bee(L, None, "QueenBee", (-0.6, 0.62, 2.3), scale=1.05, target=True, body=rgba(0.85, 0.5, 0.12))
    L.clue(queen, "the bee who only peeks out her door", "只在门口探头的蜜蜂")
    queen.windows = [(25, 29.5)]
    snug(queen)
    L.show(queen, [(24.5, d)])

    snail = L.target("Snail", "sphere", (0.35, 0.08, -1.5), (0.24, 0.16, 0.7), rgba(0.7, 0.65, 0.5), find=[(12, d)])
    L.clue(snail, "the snail the caterpillar crawls to", "毛虫正爬去找的蜗牛")
    snail_parts(L, snail, rgba(0.95, 0.45, 0.55))
    snug(snail)

    robin = L.kit_target("Robin", "Bird", (4.4, 1.0, 6.6), rot=(0, 250, 0), scale=(2.7, 2.7, 2.7),
                         colors={"feathers": (0.5, 0.38, 0.28, 1), "breast": (0.95, 0.35, 0.15, 1)}, find=[(0, 10)])
    L.clue(robin, "the bird that flies off mid-morning", "上午就飞走的鸟")
    fly(L, robin, [(0, 4.4, 1.0, 6.6), (10, 4.4, 1.0, 6.6), (12, 6.0, 3.0, 7.6), (14, 8.5, 4.5, 8.0),
                   (16, 10.0, 5.0, 8.0)], flaps=[(10, 16)])
    L.show(robin, [(0, 16)])
    # The moments a player notices, shown over the time slider.
    L.moment(10, "sunrise")
    L.moment(22, "sunset")
    L.moment(26, "lights")
    return L
