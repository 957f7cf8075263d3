"""The FarmyardDay level: one day on the farm, from the cool morning to the golden evening.
The sun climbs over the barn and sinks behind the hen house; the hens peck about the yard,
the sheep graze and the dog rounds them up, the pigs root in their sty and the farmer
carries water to the trough. The brown hen sits on her nest all morning and at noon gets
up to show a fresh speckled egg. The barn cat crosses the yard, climbs the ladder onto the
barn roof and settles on the ridge for its afternoon nap."""

from levels import routines
from levels.lv1_decor import carry, carry_walk, daylight, extend, glow_between, part, pose_change, sway, wave_arm
from levels.palette import GRASS, rgba
from levels.placing import person_colors
from levels.scene_model import Level

STRAW = rgba(0.93, 0.8, 0.42)
MUD = rgba(0.42, 0.3, 0.18)
WINDOW = (1.0, 0.8, 0.45)


def hen(L, parent, pos, yaw, feathers, wings, scale=3.6):
    """A hen: the bird kit, plump, with a red comb."""
    h = L.kit(parent, "Bird", pos, rot=(0, yaw, 0), pose="perch", scale=(scale, scale, scale),
              colors={"feathers": feathers, "wings": wings, "breast": feathers, "beak": (0.95, 0.7, 0.2, 1)})
    L.o(h, "Comb", "box", (0, 0.285, 0.09), (0.02, 0.04, 0.06), rgba(0.9, 0.15, 0.12))
    return h


def egg(L, parent, name, pos, color, target=False, find=None):
    scale = (0.66, 0.82, 0.66)
    if target:
        e = L.target(name, "sphere", pos, scale, color, find=find)
    else:
        e = L.o(parent, name, "sphere", pos, scale, color)
    L.o(e, "Speck", "sphere", (0.3, 0.15, -0.3), (0.16, 0.14, 0.12), rgba(0.5, 0.35, 0.25))
    L.o(e, "Speck", "sphere", (-0.25, -0.1, -0.38), (0.13, 0.12, 0.1), rgba(0.5, 0.35, 0.25))
    return e


def build(seed):
    L = Level("FarmyardDay", 20, view=12, seed=seed)
    d = L.duration
    rng = L.rng

    daylight(L, [
        (0, (0.95, 0.82, 0.68), (1.0, 0.88, 0.72), (0.36, 0.34, 0.36), 0.58, 22, -75),
        (10, (0.55, 0.78, 0.98), (1.0, 0.99, 0.95), (0.36, 0.36, 0.37), 0.66, 62, 0),
        (d, (0.98, 0.7, 0.45), (1.0, 0.72, 0.45), (0.34, 0.3, 0.32), 0.56, 20, 75)])

    land = L.group(None, "Land")
    ground = L.o(land, "Ground", "box", (0, -0.5, -1.5), (15, 1, 26), GRASS)
    L.tint(ground, [(0, 0.4, 0.66, 0.32, 1), (10, 0.44, 0.72, 0.32, 1), (d, 0.5, 0.66, 0.3, 1)])
    L.o(land, "Yard", "box", (0.5, 0.005, 1.5), (7.5, 0.01, 5.5), rgba(0.72, 0.62, 0.45))
    L.o(land, "Track", "box", (-0.6, 0.006, -6.5), (1.4, 0.01, 9), rgba(0.72, 0.62, 0.45))
    L.o(land, "Hedge", "box", (0, 0.6, 11.5), (16, 1.4, 1.2), rgba(0.25, 0.5, 0.25))
    L.o(land, "Hills", "sphere", (-3, 0, 14), (14, 5, 3), rgba(0.45, 0.65, 0.4))
    L.o(land, "Hills", "sphere", (6, 0, 14), (10, 4, 3), rgba(0.4, 0.6, 0.38))

    # The barn, the hen house and the farmhouse's corner.
    buildings = L.group(None, "Buildings")
    barn = L.kit(buildings, "House", (-3.3, 0, 5.6), rot=(0, 180, 0), colors={
        "walls": (0.72, 0.18, 0.14, 1), "roof": (0.38, 0.33, 0.32, 1), "door": (0.95, 0.92, 0.85, 1),
        "trim": (0.95, 0.92, 0.85, 1), "window": (0.3, 0.3, 0.35, 1)}, pose="doorOpen")
    coop = L.kit(buildings, "House", (3.9, 0, 6.0), rot=(0, 180, 0), scale=(0.55, 0.55, 0.55), colors={
        "walls": (0.95, 0.88, 0.7, 1), "roof": (0.75, 0.28, 0.2, 1), "door": (0.45, 0.3, 0.2, 1)})
    for house, on in ((barn, 17.5), (coop, 18.5)):
        for w in ("WindowL", "WindowR"):
            glow_between(L, part(house, w), on, None, WINDOW, d)
    L.kit(buildings, "Ladder", (-4.7, 0, 3.1), rot=(0, 180, 0), pose="leaning")
    L.kit(buildings, "Tree", (0.6, 0, 8.6), scale=(1.15, 1.15, 1.15))
    L.kit(buildings, "Tree", (6.3, 0, 9.2), scale=(0.9, 0.9, 0.9), colors={"leaves": (0.35, 0.6, 0.28, 1)})
    L.kit(buildings, "Tree", (-6.4, 0, 9.0), scale=(0.95, 0.95, 0.95))
    for x in (-1.0, 2.2):
        L.kit(buildings, "Bush", (x, 0, 7.6), pose="berries", scale=(0.9, 0.9, 0.9))

    # The yard: nests by the hen house, the trough, hay, a cart of straw.
    yard = L.group(None, "YardThings")
    for x in (3.1, 4.7):
        L.o(yard, "Nest", "cylinder", (x, 0.1, 3.6), (1.2, 0.2, 1.0), STRAW)
    L.o(yard, "Trough", "box", (-0.4, 0.3, 3.4), (1.8, 0.6, 0.7), rgba(0.4, 0.28, 0.18))
    L.o(yard, "Water", "box", (-0.4, 0.58, 3.4), (1.6, 0.04, 0.5), rgba(0.35, 0.55, 0.8))
    for x, z in ((-5.7, 1.8), (-5.7, 0.4), (-5.7, 1.1)):
        L.o(yard, "Bale", "cylinder", (x, 0.55, z), (1.1, 0.7, 1.1), STRAW, (0, 0, 90))
    L.kit(yard, "Barrel", (5.9, 0, 3.6), colors={"wood": (0.5, 0.35, 0.2, 1)})
    L.kit(yard, "Bucket", (0.8, 0, 3.5), pose="full")
    L.kit(yard, "Table", (1.3, 0, 0.4), colors={"wood": (0.6, 0.45, 0.3, 1)})
    L.kit(yard, "Signpost", (-1.6, 0, -9.0), rot=(0, 180, 0))
    L.kit(yard, "Mailbox", (0.4, 0, -9.2), rot=(0, 180, 0), pose="flagUp")

    # Eggs already collected, in the basket on the yard table (they look like the new one).
    eggs = L.group(None, "Eggs")
    egg(L, eggs, "Egg", (0.95, 1.18, 0.4), rgba(0.97, 0.95, 0.9))
    egg(L, eggs, "Egg", (1.75, 1.18, 0.45), rgba(0.93, 0.85, 0.7))
    L.o(eggs, "Basket", "cylinder", (1.35, 0.86, 0.4), (1.4, 0.22, 0.6), rgba(0.65, 0.45, 0.25))

    # The pig sty, front left.
    sty = L.group(None, "Sty")
    for x in (-5.4, -3.3):
        L.kit(sty, "Fence", (x, 0, -8.2), colors={"posts": (0.5, 0.35, 0.2, 1), "rails": (0.6, 0.45, 0.28, 1)})
        L.kit(sty, "Fence", (x, 0, -3.0), colors={"posts": (0.5, 0.35, 0.2, 1), "rails": (0.6, 0.45, 0.28, 1)})
    for z in (-7.1, -5.0):
        L.kit(sty, "Fence", (-2.25, 0, z + 0.05), rot=(0, 90, 0), pose="broken" if z > -6 else "intact")
    L.o(sty, "Mud", "cylinder", (-4.3, 0.01, -5.6), (3.0, 0.02, 2.2), MUD)
    L.o(sty, "Shelter", "box", (-5.5, 1.2, -3.8), (1.9, 0.1, 1.5), rgba(0.5, 0.35, 0.22), (12, 0, 0))
    for x in (-6.3, -4.7):
        for z, h in ((-4.45, 1.35), (-3.15, 1.05)):
            L.o(sty, "Post", "box", (x, h / 2, z), (0.1, h, 0.1), rgba(0.42, 0.3, 0.18))
    pigs = L.group(None, "Pigs")
    pink = (0.95, 0.7, 0.7, 1)
    p1 = L.kit(pigs, "Pig", (-5.2, 0, -6.8), rot=(0, 80, 0), pose="stand", scale=(1.05, 1.05, 1.05),
               colors={"skin": pink, "mud": pink})
    routines.walk(L, p1, [(0, -5.3, -6.6), (4, -5.3, -6.6), (7, -3.6, -6.9), (12, -3.6, -6.9),
                          (15, -5.3, -6.6), (d, -5.3, -6.6)])
    for i in range(2):
        piglet = L.kit(pigs, "Pig", (-5.0, 0, -7.3), pose="stand", scale=(0.6, 0.6, 0.6),
                       colors={"skin": (0.98, 0.78, 0.78, 1), "mud": (0.98, 0.78, 0.78, 1)})
        dx, dz = ((0.1, -0.8), (-0.8, -0.25))[i]
        routines.walk(L, piglet, [(t + 0.4 * (i + 1), x + dx, z + dz) for t, x, z in
                                  ((0, -5.3, -6.6), (4, -5.3, -6.6), (7, -3.6, -6.9), (12, -3.6, -6.9),
                                   (15, -5.3, -6.6), (19, -5.3, -6.6))], step=0.3)

    # The sheep field, front right, with the dog rounding the flock.
    field = L.group(None, "Field")
    for x in (2.2, 4.3, 6.4):
        L.kit(field, "Fence", (x - 0.2, 0, -2.0), colors={"posts": (0.9, 0.9, 0.88, 1), "rails": (0.9, 0.9, 0.88, 1)})
    for z in (-3.1, -5.2, -7.3):
        L.kit(field, "Fence", (1.05, 0, z), rot=(0, 90, 0), colors={"posts": (0.9, 0.9, 0.88, 1),
                                                                     "rails": (0.9, 0.9, 0.88, 1)})
    flock = L.group(None, "Flock")
    for i, (x, z) in enumerate(((2.6, -4.2), (4.1, -3.6), (5.5, -5.0), (3.4, -6.4), (5.0, -7.6))):
        sheep = L.kit(flock, "Sheep", (x, 0, z), rot=(0, rng.uniform(-180, 180), 0),
                      pose="graze" if i % 2 == 0 else "stand",
                      colors={"wool": (0.96, 0.95, 0.9, 1) if i != 3 else (0.3, 0.28, 0.28, 1)})
        if i % 2:
            routines.walk(L, sheep, [(0, x, z), (6 + i, x, z), (9 + i, x + 0.8, z - 0.6), (d, x + 0.8, z - 0.6)])
    collie = L.kit(flock, "Dog", (6.0, 0, -8.9), pose="run", scale=(1.05, 1.05, 1.05),
                   colors={"fur": (0.15, 0.12, 0.12, 1), "ears": (0.95, 0.95, 0.95, 1)})
    routines.walk(L, collie, routines.loop_route([(6.0, -8.9), (6.0, -3.0), (1.8, -3.0), (1.8, -8.9)], 0, d, laps=1.0,
                                                 pause=1.0))

    # Hens pecking about the yard; the brown hen sits on her nest until noon.
    hens = L.group(None, "Hens")
    h1 = hen(L, hens, (2.0, 0, 2.6), 200, (0.96, 0.95, 0.92, 1), (0.85, 0.84, 0.8, 1))
    routines.walk(L, h1, [(0, 2.0, 2.6), (3, 0.6, 1.8), (5, 0.6, 1.8), (8, 2.4, 1.6), (11, 2.4, 1.6),
                          (14, 0.2, 2.2), (17, 0.2, 2.2), (d, 2.0, 2.6)], step=0.3, swing=35)
    h2 = hen(L, hens, (-1.8, 0, 1.0), 120, (0.2, 0.2, 0.22, 1), (0.1, 0.1, 0.12, 1))
    routines.walk(L, h2, [(0, -1.8, 1.0), (4, -1.8, 1.0), (7, -0.2, 0.6), (10, -0.2, 0.6),
                          (14, -2.2, -0.2), (d, -2.2, -0.2)], step=0.3, swing=35)
    mother = hen(L, hens, (3.1, 0.15, 3.7), 180, (0.72, 0.4, 0.2, 1), (0.55, 0.28, 0.14, 1))
    routines.walk(L, mother, [(0, 3.1, 3.7), (7.0, 3.1, 3.7), (8.5, 1.9, 2.6), (10, 1.9, 2.6), (13, 2.8, 0.9), (d, 2.8, 0.9)],
                  step=0.3, swing=35)
    hen(L, hens, (4.7, 0.15, 3.7), 190, (0.96, 0.95, 0.92, 1), (0.85, 0.84, 0.8, 1))

    # The farmer carries water; the girl feeds the hens.
    folk = L.group(None, "Folk")
    farmer = L.kit(folk, "Person", (-2.5, 0, 2.2), colors=dict(person_colors(rng), shirt=(0.3, 0.45, 0.7, 1),
                                                                  trousers=(0.3, 0.25, 0.2, 1)))
    carry(L, farmer, "Bucket", offset=(0, 0.85, 0.35), scale=(1, 1, 1), pose="full")
    carry_walk(L, farmer, [(0, -3.0, 3.0), (2, -3.0, 3.0), (4.5, -1.6, 2.6), (6.5, -1.6, 2.6), (9, -3.0, 3.0),
                           (12, -3.0, 3.0), (15, -1.6, 2.6), (17, -1.6, 2.6), (d, -3.0, 3.0)])
    girl = L.kit(folk, "Child", (0.5, 0, -0.6), rot=(0, 200, 0), pose="stand",
                 colors=dict(person_colors(rng), shirt=(0.9, 0.45, 0.6, 1)))
    wave_arm(L, girl, [(2, 5), (9, 12), (15, 18)], up=(0, 0, 100), down=(0, 0, 20))
    walker = L.kit(folk, "Person", (-0.6, 0, -9.5), pose="stand", colors=person_colors(rng))
    routines.walk(L, walker, [(0, -0.6, -9.5), (5, -0.6, -9.5), (9, -0.6, -5.0), (12, -0.6, -5.0),
                              (16, -0.6, -9.5), (d, -0.6, -9.5)])

    # Other cats about the farm.
    cats = L.group(None, "Cats")
    L.kit(cats, "Cat", (-5.7, 1.1, 1.1), rot=(0, 160, 0), pose="sleep", scale=(1.7, 1.7, 1.7),
          colors={"fur": (0.2, 0.2, 0.22, 1)})
    L.kit(cats, "Cat", (5.9, 0.9, 3.6), rot=(0, 200, 0), pose="sit", scale=(1.7, 1.7, 1.7),
          colors={"fur": (0.95, 0.95, 0.93, 1), "eyes": (0.3, 0.5, 0.9, 1)})

    # The targets: the new egg, the barn cat and the muddy pig.
    new_egg = egg(L, None, "SpeckledEgg", (3.1, 0.55, 3.45), rgba(0.82, 0.6, 0.4), target=True, find=[(8.6, d)])
    L.clue(L.targets[-1], "the egg the brown hen lays at noon", "棕母鸡中午下的蛋")
    L.show(new_egg, [(7.2, d)])

    cat = L.kit_target("BarnCat", "Cat", (1.2, 0, -1.0), rot=(0, 270, 0), pose="stand", scale=(2.0, 2.0, 2.0),
                       colors={"fur": (0.9, 0.55, 0.25, 1), "eyes": (0.3, 0.7, 0.3, 1)},
                       find=[(0, 4.0), (10.0, d)])
    L.clue(L.targets[-1], "the cat that climbs up for its nap", "爬到高处睡午觉的猫")
    route = [(0, 1.2, -1.0), (4.5, -4.7, -1.0), (6.5, -4.7, 2.9)]
    routines.walk(L, cat, route, step=0.35)
    extend(L, cat, "position", [(7.6, -4.7, 2.3, 3.45), (8.6, -4.7, 3.78, 5.6), (9.4, -3.3, 3.78, 5.6)])
    extend(L, cat, "rotation", [(8.6, 0, 0, 0), (8.9, 0, 90, 0), (9.4, 0, 90, 0), (9.8, 0, 150, 0)])
    pose_change(L, cat, "sit", 9.6)
    sway(L, part(cat, "Head"), 1, 30, 3.0, 9.0)
    for eye in ("Head/EyeL", "Head/EyeR"):
        e = part(cat, eye)
        L.size(e, [(0, *e.scale), (12.5, *e.scale), (13.0, e.scale[0], 0.006, e.scale[2]), (d, e.scale[0], 0.006,
                                                                                            e.scale[2])])

    pig = L.kit_target("MuddyPig", "Pig", (-4.3, 0, -5.2), rot=(0, 90, 0), pose="stand", scale=(1.15, 1.15, 1.15),
                       colors={"skin": (0.95, 0.72, 0.72, 1), "mud": (0.4, 0.28, 0.16, 1)})
    L.clue(L.targets[-1], "the pig that loves the mud", "最爱泥巴的猪")
    routines.walk(L, pig, [(0, -4.6, -5.2), (3, -4.6, -5.2), (6, -3.2, -5.6), (9, -3.2, -5.6), (12, -4.8, -5.6),
                           (16, -4.8, -5.6), (19, -4.6, -5.2), (d, -4.6, -5.2)])
    sway(L, part(pig, "Tail"), 0, 40, 1.0, d)
    # The moments a player notices, shown over the time slider.
    L.moment(2, "sunrise")
    L.moment(10, "bell")
    L.moment(18, "sunset")
    return L
