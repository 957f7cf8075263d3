"""The DesertOasis level: a day at a market by the water. At dawn the traders set out jugs and
rugs under their sunshades, a scorpion scuttles from under its rock and ducks paddle on the
pool. Mid-morning a camel caravan comes in over the sand, led by the camel with the red
blanket; the camels drink while a vulture circles and a palace mirage shimmers on the dunes
in the noon heat, then fades. In the evening the caravan moves on, lanterns glow in the
stalls and a desert fox creeps out of the dunes to drink."""

from levels import placing
from levels.decor import stage
from levels.lv5_decor import day_light, fly, light_up, pace, part_of, snug, walker
from levels.palette import SAND, rgba
from levels.routines import walk
from levels.scene_model import Level

CAMEL = rgba(0.82, 0.64, 0.4)
PALM = rgba(0.55, 0.4, 0.25)
FROND = rgba(0.25, 0.58, 0.25)


def camel(L, parent, x, z, coat, blanket, name="Camel", target=False):
    """A camel of primitives, facing +z, built round its hump; its legs are pivots that
    swing as it walks."""
    hump = 0.65
    make = L.target if target else (lambda n, *a, **k: L.o(parent, n, *a, **k))
    g = make(name, "sphere", (x, 1.9, z), (hump, hump, hump), coat)
    L.part(g, "Body", "capsule", (0, -0.4, 0.1), (0.8, 1.7, 0.8), coat, (90, 0, 0))
    L.part(g, "Blanket", "box", (0, -0.02, 0.55), (0.86, 0.1, 0.5), blanket)
    neck = L.group(g, "Neck", (0, -0.35 / hump, 0.85 / hump), (40, 0, 0), scale=(1 / hump, 1 / hump, 1 / hump))
    L.o(neck, "NeckBone", "capsule", (0, 0.45, 0), (0.3, 1.0, 0.3), coat)
    L.o(neck, "Head", "roundedBox", (0, 0.9, 0.2), (0.32, 0.3, 0.6), coat, (-40, 0, 0))
    for leg, lx, lz in (("LegFL", -0.24, 0.6), ("LegFR", 0.24, 0.6), ("LegBL", -0.24, -0.4), ("LegBR", 0.24, -0.4)):
        pivot = L.group(g, leg, (lx / hump, -0.65 / hump, lz / hump), scale=(1 / hump, 1 / hump, 1 / hump))
        L.o(pivot, "Leg", "cylinder", (0, -0.62, 0), (0.18, 1.25, 0.18), coat)
    return g


def palm(L, parent, x, z, lean, height=3.2):
    g = L.group(parent, "Palm", (x, 0, z), (0, 0, lean))
    for i in range(3):
        L.o(g, "Trunk", "cylinder", (0, height * (i + 0.5) / 3, 0), (0.32 - 0.04 * i, height / 3 + 0.05, 0.32 - 0.04 * i), PALM)
    for k in range(5):
        a = 72 * k
        L.o(g, "Frond", "sphere", (0, height + 0.05, 0), (0.5, 0.12, 2.2), FROND, (12, a, 0))
    L.o(g, "Dates", "sphere", (0, height - 0.15, 0), (0.35, 0.3, 0.35), rgba(0.5, 0.3, 0.15))
    return g


def scorpion_parts(L, body, shell, k=0.85):
    for x in (-0.24, 0.24):
        L.part(body, "Claw", "sphere", (x * k, 0, 0.34 * k), (0.18 * k, 0.1 * k, 0.22 * k), shell)
    L.part(body, "Tail", "sphere", (0, 0.12 * k, -0.3 * k), (0.13 * k, 0.24 * k, 0.13 * k), shell, (-30, 0, 0))
    L.part(body, "Tail2", "sphere", (0, 0.3 * k, -0.24 * k), (0.11 * k, 0.2 * k, 0.11 * k), shell, (30, 0, 0))
    L.part(body, "Sting", "cone", (0, 0.38 * k, -0.1 * k), (0.08 * k, 0.14 * k, 0.08 * k), rgba(0.2, 0.12, 0.1),
           (120, 0, 0))


def jug_parts(L, jug, glaze):
    L.part(jug, "Neck", "cylinder", (0, 0.32, 0), (0.2, 0.24, 0.2), glaze)
    L.part(jug, "Lip", "torus", (0, 0.44, 0), (0.26, 0.06, 0.26), glaze)
    L.part(jug, "Handle", "torus", (0.26, 0.12, 0), (0.26, 0.26, 0.06), glaze, (90, 0, 0))


def cactus_parts(L, cactus, skin, flower):
    L.part(cactus, "ArmL", "capsule", (-0.28, 0.1, 0), (0.16, 0.36, 0.16), skin)
    L.part(cactus, "ArmR", "capsule", (0.26, 0.2, 0), (0.14, 0.3, 0.14), skin)
    return L.part(cactus, "Flower", "sphere", (0, 0.42, 0), (0.18, 0.12, 0.18), flower)


def build(seed):
    L = Level("DesertOasis", 30, view=12, light_rot=(60, -20, 0), seed=seed)
    d = L.duration
    rng = L.rng
    stage(L, SAND, rgba(0.92, 0.75, 0.5), depth=(-13, 12), width=16)
    sun = L.group(None, "Sun", rot=(20, -70, 0))
    day_light(L, [
        (0, (0.95, 0.78, 0.6), (1.0, 0.82, 0.65), (0.38, 0.34, 0.36), 0.55),
        (9, (0.6, 0.8, 0.98), (1.0, 0.98, 0.92), (0.36, 0.36, 0.36), 0.68),
        (19, (0.65, 0.82, 0.98), (1.0, 0.97, 0.88), (0.36, 0.36, 0.36), 0.68),
        (25, (0.98, 0.62, 0.38), (1.0, 0.7, 0.45), (0.34, 0.3, 0.32), 0.55),
        (d, (0.35, 0.25, 0.45), (0.75, 0.55, 0.55), (0.28, 0.26, 0.36), 0.36),
    ], sun=sun, sun_keys=[(0, 20, -70, 0), (15, 65, -10, 0), (d, 18, 65, 0)])

    land = L.group(None, "Land")
    for x, z, w, h in ((-4.5, 9.0, 7.0, 2.6), (3.8, 9.6, 8.0, 3.0), (0.0, 10.6, 7.0, 3.6), (-7.0, 6.8, 4.0, 1.8),
                       (7.0, 6.2, 4.0, 1.6)):
        L.o(land, "Dune", "sphere", (x, 0, z), (w, h, 3.2), rgba(0.9, 0.76, 0.5))
    L.o(land, "Pool", "cylinder", (0.3, 0.03, 1.8), (5.6, 0.08, 3.2), rgba(0.2, 0.58, 0.8))
    L.o(land, "PoolEdge", "cylinder", (0.3, 0.015, 1.8), (6.3, 0.05, 3.9), rgba(0.55, 0.7, 0.35))
    for k in range(9):
        L.o(land, "Reed", "cone", (-2.6 + 0.65 * k, 0.3, 3.55 + 0.1 * (k % 2)), (0.18, 0.6, 0.18), rgba(0.35, 0.6, 0.3))
    for x, z, lean in ((-3.2, 3.8, 6), (3.6, 3.6, -7), (-0.9, 5.2, 3), (5.4, 1.0, -4), (-5.6, 2.2, 8), (1.8, 5.6, -3)):
        palm(L, land, x, z, lean)
    L.o(land, "Path", "box", (-2.0, 0.01, -5.0), (10.0, 0.02, 1.4), rgba(0.85, 0.72, 0.5))

    # The market: sunshades over tables of jugs, rugs and baskets.
    market = L.group(None, "Market")
    canopies = ((0.85, 0.3, 0.25, 1), (0.25, 0.5, 0.75, 1), (0.95, 0.75, 0.25, 1), (0.5, 0.3, 0.6, 1))
    stalls = ((-4.4, -7.6), (-1.2, -8.6), (2.4, -8.0), (-4.6, -2.6))
    for (x, z), c in zip(stalls, canopies):
        L.kit(market, "Umbrella", (x, 0, z), colors={"canopy": c, "trim": (0.95, 0.95, 0.9, 1)})
        L.kit(market, "Table", (x, 0, z - 0.2), colors={"wood": (0.55, 0.38, 0.22, 1)})
        L.o(market, "Rug", "box", (x + 0.2, 0.02, z - 1.5), (1.6, 0.03, 1.0), c)
    for x, z in ((-1.0, -7.2), (2.9, -6.6), (-5.6, -8.8)):
        L.kit(market, "Barrel", (x + 0.3, 0, z - 0.5), colors={"wood": (0.6, 0.45, 0.28, 1)})
    for x, z in ((0.2, -9.4), (-3.0, -6.6), (4.6, -9.6)):
        L.kit(market, "Crate", (x, 0, z), rot=(0, rng.uniform(-30, 30), 0), scale=(0.7, 0.7, 0.7))
    goods = L.group(None, "Goods")
    for (x, z), c in zip(stalls[:3], canopies):
        for k in range(3):
            L.kit(goods, "Cup", (x - 0.45 + 0.45 * k, 0.76, z - 0.35), scale=(1.4, 1.4, 1.4),
                  colors={"china": (0.9, 0.85, 0.7, 1)})
        L.kit(goods, "Bottle", (x + 0.5, 0.76, z + 0.1), scale=(1.6, 1.6, 1.6), colors={"glass": (0.3, 0.6, 0.4, 0.9)})
    lamps = L.group(None, "Lamps")
    for (x, z), c in zip(stalls, ((1.0, 0.75, 0.35), (1.0, 0.6, 0.3), (1.0, 0.85, 0.5), (0.9, 0.7, 0.4))):
        lamp = L.kit(lamps, "Lantern", (x - 0.5, 0.76, z + 0.1), scale=(1.5, 1.5, 1.5))
        light_up(L, part_of(lamp, "Glass"), 23 + abs(x) * 0.4, c)

    # Look-alikes: jugs on the tables, cacti on the sand, scorpions, buckets and dogs.
    jugs = L.group(None, "Jugs")
    for x, z, glaze in ((-1.2, -9.05, (0.3, 0.45, 0.75, 1)), (1.9, -8.45, (0.9, 0.88, 0.8, 1)),
                        (-4.0, -3.05, (0.35, 0.6, 0.45, 1)), (-3.9, -8.05, (0.75, 0.3, 0.3, 1))):
        jug = L.o(jugs, "Jug", "sphere", (x, 0.76 + 0.18, z), (0.48, 0.44, 0.48), glaze)
        jug_parts(L, jug, glaze)
    cacti = L.group(None, "Cacti")
    for x, z, s, f in ((4.8, -4.0, 1.0, (0.98, 0.85, 0.3, 1)), (-6.0, -5.4, 1.2, (0.95, 0.95, 0.9, 1)),
                       (5.6, -11.4, 1.1, (0.98, 0.6, 0.2, 1)), (6.0, -7.4, 0.9, (0.9, 0.5, 0.8, 1))):
        c = L.o(cacti, "Cactus", "capsule", (x, 0.45 * s, z), (0.3 * s, 0.9 * s, 0.3 * s), rgba(0.3, 0.58, 0.3))
        cactus_parts(L, c, rgba(0.3, 0.58, 0.3), f)
    bugs = L.group(None, "Scorpions")
    for route, shell in ((pace([(5.2, -7.0), (3.6, -6.0), (4.6, -5.2), (5.2, -7.0)], 0, d, 1.5), (0.85, 0.6, 0.25, 1)),
                         (pace([(-6.0, -11.0), (-3.6, -11.6), (-5.0, -10.0)], 4, 24, 2.0), (0.5, 0.35, 0.2, 1))):
        sc = L.o(bugs, "Scorpion", "box", (route[0][1], 0.12, route[0][2]), (0.34, 0.13, 0.47), shell)
        scorpion_parts(L, sc, shell)
        walk(L, sc, route, limbs=False)
    well = L.group(None, "Well")
    L.o(well, "WellRing", "cylinder", (4.3, 0.4, -2.2), (1.3, 0.8, 1.3), rgba(0.7, 0.6, 0.48))
    L.o(well, "WellWater", "cylinder", (4.3, 0.81, -2.2), (1.0, 0.02, 1.0), rgba(0.15, 0.35, 0.55))
    L.o(well, "WellBeam", "box", (4.3, 1.9, -2.2), (1.6, 0.12, 0.12), rgba(0.45, 0.3, 0.18))
    for x in (3.6, 5.0):
        L.o(well, "WellPost", "box", (x, 1.0, -2.2), (0.12, 1.9, 0.12), rgba(0.45, 0.3, 0.18))
    pails = L.group(None, "Pails")
    for x, z, c in ((5.6, -3.0, (0.6, 0.6, 0.62, 1)), (-2.4, -3.4, (0.55, 0.4, 0.25, 1))):
        L.kit(pails, "Bucket", (x, 0, z), scale=(2.2, 2.2, 2.2), colors={"bucket": c}, pose="full")
    dogs = L.group(None, "Dogs")
    L.kit(dogs, "Dog", (-2.8, 0, -9.8), rot=(0, 150, 0), colors={"fur": (0.85, 0.8, 0.7, 1)}, pose="sit")
    dog = L.kit(dogs, "Dog", (1.0, 0, -4.6), colors={"fur": (0.3, 0.25, 0.2, 1)})
    walk(L, dog, pace([(1.0, -4.6), (-0.8, -6.0), (1.2, -7.0), (2.2, -5.6), (1.0, -4.6)], 0, d, 1.0), swing=25, step=0.3)
    birds = L.group(None, "Birds")
    for x, z in ((-3.0, 3.8), (3.4, 3.6)):
        b = L.kit(birds, "Bird", (x, 3.2, z - 0.1), rot=(0, 180, 0), scale=(2.4, 2.4, 2.4),
                  colors={"feathers": (0.55, 0.45, 0.4, 1), "wings": (0.45, 0.35, 0.3, 1), "breast": (0.8, 0.7, 0.6, 1)})
    ducks = L.group(None, "Ducks")
    for k in range(3):
        duck = L.kit(ducks, "Duck", (-1.5 + 1.6 * k, 0.02, 1.6), scale=(1.6, 1.6, 1.6), pose="swim")
        walk(L, duck, pace([(-1.5 + 1.6 * k, 1.2), (-0.8 + 1.4 * k, 2.4), (-2.0 + 1.7 * k, 2.0),
                            (-1.5 + 1.6 * k, 1.2)], k, d - 2 + k, 0.5), limbs=False)

    # Traders and shoppers.
    folk = L.group(None, "Folk")
    robes = ((0.95, 0.92, 0.85, 1), (0.3, 0.4, 0.7, 1), (0.75, 0.3, 0.25, 1), (0.9, 0.75, 0.4, 1))
    for (x, z), c in zip(stalls, robes):
        L.kit(folk, "Person", (x + 0.2, 0, z + 0.7), rot=(0, 180, 0), pose="stand",
              colors={**placing.person_colors(rng), "shirt": c})
    placing.crowd(L, folk, 6, (-6.0, 2.6), (-12.2, -10.6), spacing=1.6)
    for route in (pace([(-6.2, -5.6), (0.8, -5.4), (3.0, -6.2), (-1.0, -6.4), (-6.2, -5.6)], 0, d, 1.5),
                  pace([(4.0, -11.0), (0.6, -10.4), (-3.6, -11.0), (0.4, -11.6), (4.0, -11.0)], 1, d - 1, 1.5),
                  pace([(-6.4, -1.8), (-3.0, -1.4), (-6.4, -1.0)], 2, 20, 2.0),
                  pace([(3.2, -4.0), (4.3, -3.0), (3.2, -4.0)], 0, d, 4.0),
                  pace([(-1.0, -12.4), (-3.2, -9.6), (-3.6, -12.2), (-1.0, -12.4)], 0, d, 1.0)):
        walker(L, folk, "Person", route, colors=placing.person_colors(rng))
    for route in (pace([(3.6, -10.2), (5.2, -9.0), (4.4, -11.4), (3.6, -10.2)], 0, d, 0.5),
                  pace([(-6.2, -4.4), (-5.2, -5.4), (-6.2, -4.4)], 3, d - 3, 1.0)):
        walker(L, folk, "Child", route, colors=placing.person_colors(rng))

    # The caravan: the camels come in from the right, drink at the pool's edge and go on.
    caravan = L.group(None, "Caravan")
    col = [(0, 9.5, -0.4), (9, 2.0, -0.4), (19, 2.0, -0.4), (20, 1.2, -1.2), (d, -9.5, -1.4)]
    for k, (coat, blanket) in enumerate((((0.75, 0.55, 0.32, 1), (0.3, 0.45, 0.75, 1)),
                                         ((0.88, 0.72, 0.48, 1), (0.3, 0.6, 0.35, 1)),
                                         ((0.7, 0.5, 0.3, 1), (0.95, 0.8, 0.3, 1)))):
        off = 1.6 * (k + 1)
        c = camel(L, caravan, col[0][1] + off, col[0][2], coat, blanket)
        walk(L, c, [(t, x + off, z) for t, x, z in col], swing=20, step=0.7)
        neck = part_of(c, "Neck")
        L.turn(neck, [(0, 40, 0, 0), (9.5 + k * 0.3, 40, 0, 0), (10.5 + k * 0.3, 120, 0, 0), (18, 120, 0, 0), (19, 40, 0, 0)])
    drover = walker(L, caravan, "Person", [(t, x - 1.4, z - 0.2) for t, x, z in col],
                    colors={"shirt": (0.95, 0.95, 0.92, 1), "trousers": (0.9, 0.9, 0.85, 1)}, name="Drover")

    # ---- targets
    sc = L.target("Scorpion", "box", (-0.6, 0.12, -3.5), (0.34, 0.13, 0.47), rgba(0.5, 0.14, 0.1), find=[(1.5, 10.5)])
    L.clue(sc, "the scorpion out from under its rock", "从石头下爬出来的蝎子")
    scorpion_parts(L, sc, rgba(0.5, 0.14, 0.1))
    snug(sc)
    L.o(land, "ScorpionRock", "sphere", (-0.6, 0.3, -2.5), (1.6, 0.8, 1.0), rgba(0.7, 0.55, 0.42))
    walk(L, sc, [(0, -0.6, -2.6), (1, -0.6, -3.5), (4, 0.9, -3.7), (5, 0.9, -3.7), (8, -1.9, -3.7), (10.5, -0.6, -3.5),
                 (12, -0.6, -2.6)], limbs=False)
    L.show(sc, [(0, 12)])

    cactus = L.target("FloweringCactus", "capsule", (-5.0, 0.5, -10.4), (0.33, 1.0, 0.33), rgba(0.3, 0.58, 0.3))
    L.clue(cactus, "the cactus blooming beside a barrel", "木桶旁开花的仙人掌")
    flower = cactus_parts(L, cactus, rgba(0.3, 0.58, 0.3), rgba(0.95, 0.35, 0.6))
    snug(cactus)

    jug = L.target("CopperJug", "sphere", (2.9, 0.76 + 0.18, -8.45), (0.48, 0.44, 0.48), rgba(0.8, 0.45, 0.22))
    L.clue(jug, "the one jug not made of clay", "唯一不是陶土做的壶")
    jug_parts(L, jug, rgba(0.8, 0.45, 0.22))
    snug(jug)

    lead = camel(L, None, col[0][1], col[0][2], CAMEL, rgba(0.85, 0.15, 0.15), name="RedBlanketCamel", target=True)
    L.clue(lead, "the camel that leads the caravan", "领着驼队的骆驼")
    lead.windows = [(8, 20)]
    snug(lead)
    walk(L, lead, col, swing=20, step=0.7)
    L.turn(part_of(lead, "Neck"), [(0, 40, 0, 0), (9, 40, 0, 0), (10, 120, 0, 0), (18, 120, 0, 0), (19, 40, 0, 0)])

    mirage = L.target("Mirage", "sphere", (-3.2, 2.0, 7.2), (1.0, 1.0, 1.0), rgba(0.7, 0.85, 1.0, 0.1), find=[(17, 21.5)])
    L.clue(mirage, "the palace that isn't really there", "并不存在的宫殿")
    for x in (-0.7, 0.7):
        L.part(mirage, "Minaret", "cylinder", (x, -0.1, 0), (0.2, 1.4, 0.2), rgba(0.7, 0.85, 1.0, 0.1))
    L.part(mirage, "Hall", "box", (0, -0.55, 0), (1.2, 0.5, 0.3), rgba(0.7, 0.85, 1.0, 0.1))
    snug(mirage)
    L.show(mirage, [(15.5, 23)])
    fade = [(15.5, 0.1), (17, 0.8), (21.5, 0.8), (23, 0.1)]
    L.tint(mirage, [(t, 0.7, 0.85, 1.0, a) for t, a in fade])
    for part in mirage.children:
        L.tint(part, [(t, 0.7, 0.85, 1.0, a) for t, a in fade])

    vulture = L.kit_target("Vulture", "Bird", (0, 5.0, 0), scale=(2.5, 2.5, 2.5), pose="fly",
                           colors={"feathers": (0.25, 0.2, 0.2, 1), "wings": (0.2, 0.16, 0.16, 1),
                                   "breast": (0.9, 0.85, 0.8, 1), "beak": (0.9, 0.75, 0.4, 1)})
    L.clue(vulture, "the bird that circles all day", "整天盘旋的鸟")
    ring = [(0.0, -3.0, 6.0, -1.0), (4.0, 2.0, 6.5, -2.5), (8.0, 3.5, 6.0, 1.0), (12.0, -1.0, 6.8, 2.0),
            (16.0, -4.0, 6.2, -0.5), (20.0, 0.5, 6.0, -3.0), (24.0, 3.8, 6.6, 0.0), (27.0, 0.0, 6.4, 1.5),
            (d, -3.0, 6.0, -1.0)]
    fly(L, vulture, ring, beat=0.6, swing=18)

    pail = L.kit_target("WaterPail", "Bucket", (4.3, 0.82, -2.2), scale=(2.2, 2.2, 2.2),
                        colors={"bucket": (0.3, 0.5, 0.8, 1), "rim": (0.8, 0.8, 0.82, 1)}, pose="full", find=[(6, 26)])
    L.clue(pail, "the pail drawn up from the well", "从井里打上来的水桶")
    L.move(pail, [(0, 4.3, 0.82, -2.2), (4, 4.3, 0.82, -2.2), (6, 4.3, 1.2, -2.9), (26, 4.3, 1.2, -2.9),
                  (28, 4.3, 0.82, -2.2)])
    L.show(pail, [(3, 28.5)])

    fox = L.kit_target("DesertFox", "Dog", (-3.8, 0, 6.2), rot=(0, 160, 0), scale=(1.1, 1.1, 1.1),
                       colors={"fur": (0.92, 0.55, 0.25, 1), "ears": (0.95, 0.7, 0.45, 1)}, find=[(23.5, d)])
    L.clue(fox, "the one who drinks once the camels go", "等驼队走了才来喝水")
    walk(L, fox, [(20, -3.8, 6.2), (23, -2.6, 4.6), (26, -2.6, 4.6), (28, -1.6, 4.0), (d, -1.6, 4.0)], swing=25, step=0.3)
    L.show(fox, [(20, d)])
    # The moments a player notices, shown over the time slider.
    L.moment(9, "arrival")
    L.moment(19, "sunset")
    L.moment(25, "lights")
    return L
