"""The LighthouseStorm level: an afternoon on the harbour quay as a storm rolls in. Fishermen
stack barrels and coil ropes, the moored boats rock, gulls wheel over the water and people
hurry home under umbrellas. The sky darkens and the waves rise; lightning strikes twice over
the sea. The keeper lights the lighthouse and its beam begins to sweep, the lanterns along the
quay glow, a barrel breaks loose and rolls along the quay, a gull comes down to shelter on a
bollard, and the last boat out runs for the harbour and ties up beside the others."""

from levels import placing
from levels.decor import falling, stage
from levels.lv5_decor import day_light, fly, light_up, pace, part_of, snug, walker
from levels.palette import DARKWOOD, STONE, rgba
from levels.routines import walk
from levels.scene_model import Level

BUOY = rgba(0.95, 0.45, 0.15)
QUAY_TOP = 0.6


def buoy_parts(L, ring, band):
    for a in (0, 90):
        L.part(ring, "Band", "box", (0, 0, 0), (ring.scale[0] + 0.02, 0.2, 0.14), band, (0, a, 0))


def anchor_parts(L, shaft, metal):
    """Stock, ring, arms and flukes round an anchor's shaft (a unit cylinder scaled to its
    length), sized along with it."""
    k = shaft.scale[1]
    L.part(shaft, "Stock", "box", (0, 0.3 * k, 0), (0.7 * k, 0.1, 0.1), metal)
    L.part(shaft, "Ring", "torus", (0, 0.48 * k, 0), (0.22, 0.22, 0.06), metal, (90, 0, 0))
    L.part(shaft, "Arms", "box", (0, -0.46 * k, 0), (0.74 * k, 0.1, 0.1), metal)
    for x, rz in ((-0.36, 30), (0.36, -30)):
        L.part(shaft, "Fluke", "cone", (x * k, -0.32 * k, 0), (0.16, 0.3 * k, 0.1), metal, (0, 0, rz))


def build(seed):
    L = Level("LighthouseStorm", 30, view=13, light_rot=(30, 50, 0), seed=seed)
    d = L.duration
    rng = L.rng
    stage(L, rgba(0.16, 0.34, 0.45), rgba(0.3, 0.33, 0.42), depth=(-14, 13), width=16)
    sun = L.group(None, "Sun", rot=(40, 30, 0))
    table = [(0, (0.62, 0.68, 0.75), (1.0, 0.95, 0.88), (0.36, 0.36, 0.4), 0.6),
             (8, (0.4, 0.44, 0.52), (0.85, 0.88, 0.95), (0.33, 0.34, 0.4), 0.5),
             (8.5, (0.75, 0.78, 0.9), (1.0, 1.0, 1.0), (0.5, 0.5, 0.56), 0.9),
             (9.2, (0.38, 0.42, 0.5), (0.8, 0.84, 0.92), (0.32, 0.33, 0.4), 0.46),
             (20, (0.27, 0.29, 0.37), (0.72, 0.76, 0.88), (0.3, 0.31, 0.38), 0.4),
             (20.5, (0.7, 0.72, 0.85), (1.0, 1.0, 1.0), (0.5, 0.5, 0.56), 0.9),
             (21.2, (0.25, 0.27, 0.35), (0.7, 0.74, 0.86), (0.3, 0.31, 0.38), 0.38),
             (d, (0.17, 0.19, 0.27), (0.6, 0.64, 0.8), (0.28, 0.29, 0.36), 0.32)]
    day_light(L, table, sun=sun, sun_keys=[(0, 40, 30, 0), (d, 28, 60, 0)])

    # The quay in front, the harbour and the breakwater with the lighthouse behind.
    harbour = L.group(None, "Harbour")
    L.o(harbour, "Quay", "box", (0, 0.0, -8.5), (16, 1.2, 11), STONE)
    L.o(harbour, "QuayEdge", "box", (0, QUAY_TOP + 0.05, -3.15), (16, 0.1, 0.3), rgba(0.5, 0.5, 0.52))
    for k in range(8):
        L.o(harbour, "Stone", "box", (-7 + 2 * k, 0.1, -2.9), (1.9, 0.9, 0.2), rgba(0.48, 0.47, 0.46))
    L.o(harbour, "Breakwater", "box", (-3.2, 0.5, 5.6), (9.5, 1.2, 1.2), rgba(0.45, 0.45, 0.48))
    L.o(harbour, "LighthouseRock", "sphere", (-4.4, 0.2, 5.4), (3.6, 1.6, 2.8), rgba(0.35, 0.33, 0.32))
    lighthouse = L.kit(harbour, "Tower", (-4.4, 0.6, 5.4), rot=(0, 180, 0), scale=(0.8, 0.8, 0.8),
                       colors={"stone": (0.95, 0.95, 0.92, 1), "roof": (0.85, 0.15, 0.15, 1),
                               "trim": (0.85, 0.15, 0.15, 1)})
    light_up(L, part_of(lighthouse, "WindowHigh"), 11, (1.0, 0.9, 0.5))
    light_up(L, part_of(lighthouse, "WindowLow"), 13, (1.0, 0.8, 0.4))
    beam = L.group(None, "Beam", (-4.4, 4.8, 5.4))
    ray = L.o(beam, "Light", "cone", (0, 0, -2.4), (0.9, 4.6, 0.9), rgba(1, 0.95, 0.6, 0.3), (90, 0, 0))
    ray.cast_shadows = False
    L.show(beam, [(11, d)])
    sweep = [(11, 0, -70, 0)]
    t, sign = 13.0, 1
    while t + 2 <= d:
        sweep += [(t, 0, 0, 0), (t + 2, 0, 70 * sign, 0)]
        sign = -sign
        t += 4
    L.turn(beam, sweep)

    # Houses and the chandler's shop at the sides of the quay; windows light up.
    town = L.group(None, "Town")
    house = L.kit(town, "House", (-5.9, QUAY_TOP - 0.1, -8.6), rot=(0, 90, 0), colors={
        "walls": (0.85, 0.8, 0.7, 1), "roof": (0.3, 0.35, 0.45, 1), "door": (0.2, 0.35, 0.55, 1)})
    light_up(L, part_of(house, "WindowL"), 15, (1.0, 0.8, 0.4))
    light_up(L, part_of(house, "WindowR"), 17, (1.0, 0.8, 0.4))
    shop = L.kit(town, "Shop", (6.1, QUAY_TOP - 0.1, -8.0), rot=(0, -90, 0), colors={
        "walls": (0.6, 0.7, 0.75, 1), "awning": (0.2, 0.45, 0.35, 1), "sign": (0.9, 0.85, 0.7, 1)})
    light_up(L, part_of(shop, "ShopWindow"), 14, (1.0, 0.85, 0.45))
    house2 = L.kit(town, "House", (-6.2, QUAY_TOP - 0.1, -13.0), rot=(0, 90, 0), colors={
        "walls": (0.7, 0.5, 0.45, 1), "roof": (0.25, 0.25, 0.3, 1)})
    light_up(L, part_of(house2, "WindowR"), 19, (1.0, 0.8, 0.4))

    # The moored boats rock at the quay's edge, the waves roll in and the rain falls.
    boats = L.group(None, "Boats")
    hulls = ((0.8, 0.25, 0.2, 1), (0.25, 0.4, 0.75, 1), (0.95, 0.85, 0.3, 1))
    for i, (x, hull) in enumerate(zip((-5.0, -2.6, 4.0), hulls)):
        b = L.kit(boats, "Boat", (x, 0.0, -1.4), rot=(0, 90, 0), scale=(0.3, 0.3, 0.3), colors={"hull": hull},
                  pose="sailDown")
        keys = [(0, 0, 90, 0)]
        t, s = 0.7 + 0.3 * i, 1
        while t < d:
            amp = 4 + 10 * min(1.0, t / 18)
            keys.append((round(t, 2), 0, 90, amp * s))
            s, t = -s, t + 1.1
        keys.append((d, 0, 90, 0))
        L.turn(b, keys)
    waves = L.group(None, "Waves")
    for i in range(6):
        z = -0.2 + 1.6 * i
        if 4.6 < z < 6.6:
            continue
        for x in (-5.5, 0.0, 5.5):
            w = L.o(waves, "Wave", "capsule", (x, 0.05, z), (0.5, 5.0, 0.5), rgba(0.8, 0.88, 0.95), (0, 0, 90))
            keys = []
            for j in range(16):
                tt = min(d, j * 2.0)
                amp = 0.05 + 0.35 * min(1.0, tt / 15)
                keys.append((tt, x + (0.4 if j % 2 else -0.4), round(0.05 + amp * (1 if (i + j) % 2 else -0.2), 3), z))
            L.move(w, keys)
    rain = L.group(None, "Rain")
    falling(L, rain, "Drop", 26, d, "box", (0.03, 0.5, 0.03), rgba(0.75, 0.82, 0.95, 0.7), top=8.0)

    # Quay clutter: barrels, crates, bollards, nets, lifebuoys, anchors, lanterns.
    quay = L.group(None, "Quay")
    for x in (-0.5, 2.6, -3.4):
        L.o(quay, "Bollard", "cylinder", (x, QUAY_TOP + 0.25, -3.5), (0.4, 0.5, 0.4), rgba(0.15, 0.15, 0.18))
    for x, z, c in ((3.4, -6.2, (0.5, 0.34, 0.2, 1)), (3.9, -6.9, (0.45, 0.3, 0.18, 1)), (-2.8, -10.4, (0.6, 0.42, 0.25, 1))):
        L.kit(quay, "Barrel", (x, QUAY_TOP, z), colors={"wood": c})
    for x, z in ((4.5, -4.4), (4.6, -5.3), (-4.0, -4.4)):
        L.kit(quay, "Crate", (x, QUAY_TOP, z), rot=(0, rng.uniform(-20, 20), 0), scale=(0.8, 0.8, 0.8))
    L.kit(quay, "Crate", (4.5, QUAY_TOP + 0.66, -4.8), rot=(0, 10, 0), scale=(0.8, 0.8, 0.8))
    L.o(quay, "Net", "sphere", (-1.8, QUAY_TOP + 0.1, -9.2), (1.6, 0.3, 1.1), rgba(0.35, 0.5, 0.45))
    L.o(quay, "RopeCoil", "torus", (-0.4, QUAY_TOP + 0.05, -5.0), (0.6, 0.15, 0.6), rgba(0.75, 0.65, 0.45))
    buoys = L.group(None, "Buoys")
    for x, z, band in ((-2.2, -3.6, (0.95, 0.95, 0.92, 1)), (4.9, -9.8, (0.2, 0.35, 0.7, 1)),
                       (-4.9, -9.6, (0.95, 0.85, 0.3, 1))):
        L.o(buoys, "BuoyPost", "cylinder", (x, QUAY_TOP + 0.55, z + 0.25), (0.1, 1.1, 0.1), DARKWOOD)
        r = L.o(buoys, "Lifebuoy", "torus", (x, QUAY_TOP + 1.0, z), (0.85, 0.85, 0.85), BUOY, (-45, 0, 0))
        buoy_parts(L, r, band)
    anchors = L.group(None, "Anchors")
    for x, z, c in ((-4.3, -6.2, (0.3, 0.3, 0.34, 1)), (2.2, -11.4, (0.45, 0.3, 0.25, 1)),
                    (5.2, -6.0, (0.6, 0.25, 0.2, 1))):
        a = L.o(anchors, "Anchor", "cylinder", (x, QUAY_TOP + 0.45, z), (0.1, 0.85, 0.1), c, (40, 0, 0))
        anchor_parts(L, a, c)
    lamps = L.group(None, "Lamps")
    for x, z, on in ((-3.0, -7.6, 12), (3.0, -9.2, 13), (0.0, -12.4, 14)):
        L.o(lamps, "LampPost", "cylinder", (x, QUAY_TOP + 0.6, z), (0.1, 1.2, 0.1), rgba(0.15, 0.15, 0.18))
        lamp = L.kit(lamps, "Lantern", (x, QUAY_TOP + 1.2, z), scale=(2.8, 2.8, 2.8),
                     colors={"metal": (0.15, 0.15, 0.18, 1), "glass": (0.7, 0.72, 0.65, 1)})
        light_up(L, part_of(lamp, "Glass"), on, (1.0, 0.85, 0.45))
    gulls = L.group(None, "Gulls")
    white = {"feathers": (0.95, 0.95, 0.95, 1), "wings": (0.7, 0.72, 0.78, 1), "breast": (0.98, 0.98, 0.98, 1),
             "beak": (0.95, 0.7, 0.2, 1)}
    L.kit(gulls, "Bird", (2.6, QUAY_TOP + 0.5, -3.5), rot=(0, 200, 0), scale=(3.0, 3.0, 3.0), colors=white)
    g2 = L.kit(gulls, "Bird", (0, 5, 0), scale=(3.0, 3.0, 3.0), colors=white, pose="fly")
    fly(L, g2, [(t, 3.0 + 2.5 * ((i % 2) * 2 - 1), 5.0 + 0.4 * (i % 3), 2.0 + 1.5 * ((i // 2) % 2)) for i, t in
                enumerate(range(0, 31, 3))], beat=0.5, swing=20)
    L.kit(gulls, "Bird", (-3.4, QUAY_TOP + 0.5, -3.5), rot=(0, 150, 0), scale=(3.0, 3.0, 3.0), colors=white)
    cats = L.group(None, "Cats")
    L.kit(cats, "Cat", (4.5, QUAY_TOP + 1.32, -4.8), rot=(0, 200, 0), scale=(1.8, 1.8, 1.8),
          colors={"fur": (0.2, 0.2, 0.22, 1)}, pose="sleep")
    L.kit(cats, "Cat", (-1.6, QUAY_TOP, -11.6), rot=(0, 160, 0), scale=(1.8, 1.8, 1.8),
          colors={"fur": (0.9, 0.9, 0.88, 1)}, pose="sit")

    # People hurrying along the quay and out along the breakwater.
    folk = L.group(None, "Folk")
    oilskin = {"shirt": (0.95, 0.8, 0.15, 1), "trousers": (0.2, 0.22, 0.3, 1)}
    placing.crowd(L, folk, 7, (-4.5, 4.5), (-13.8, -12.6), spacing=1.3)
    for route, colors in ((pace([(-4.6, -11.4), (4.6, -11.2)], 0, 13, 0), None),
                          (pace([(4.8, -12.0), (-4.4, -11.8)], 3, 18, 0), None),
                          (pace([(-4.4, -11.0), (4.4, -11.6), (-4.4, -11.0)], 8, d, 1.0), None),
                          (pace([(3.2, -3.6), (5.6, -3.6), (5.4, -7.0), (3.2, -3.6)], 0, d, 1.5), oilskin),
                          (pace([(2.6, -8.6), (5.0, -8.4), (2.6, -8.6)], 2, d - 2, 2.0), oilskin),
                          (pace([(-6.6, -4.2), (-5.0, -5.2), (-6.6, -6.4), (-6.6, -4.2)], 0, d, 1.0), oilskin)):
        walker(L, folk, "Person", [(t, x, z) for t, x, z in route], y=QUAY_TOP,
               colors=colors or placing.person_colors(rng))
    for k, (route, c) in enumerate(((pace([(-0.4, -12.8), (-3.6, -12.2)], 0, 14, 0), (0.85, 0.2, 0.25, 1)),
                                     (pace([(3.8, -12.4), (0.6, -12.9)], 14, d, 0), (0.25, 0.45, 0.8, 1)))):
        p = walker(L, folk, "Person", route, y=QUAY_TOP, colors=placing.person_colors(rng),
                   parts={"ArmR": {"rotation": [-60, 0, 0]}})
        umb = L.kit(folk, "Umbrella", (route[0][1] + 0.1, QUAY_TOP + 0.55, route[0][2]), scale=(0.45, 0.45, 0.45),
                    colors={"canopy": c})
        L.move(umb, [(t, x + 0.1, QUAY_TOP + 0.55, z) for t, x, z in route])
    keeper = walker(L, folk, "Person", pace([(-2.6, 5.6), (-0.2, 5.6), (-2.6, 5.6)], 0, d, 3.0), y=1.1,
                    colors=oilskin)

    # ---- targets
    buoy = L.target("Lifebuoy", "torus", (1.2, QUAY_TOP + 1.0, -3.6), (0.75, 0.75, 0.75), BUOY, (-45, 0, 0))
    L.clue(buoy, "the lifebuoy in the lighthouse's red", "带灯塔红色的救生圈")
    buoy_parts(L, buoy, rgba(0.85, 0.15, 0.15))
    snug(buoy)
    L.o(buoys, "BuoyPost", "cylinder", (1.2, QUAY_TOP + 0.55, -3.35), (0.1, 1.1, 0.1), DARKWOOD)

    anchor = L.target("Anchor", "cylinder", (-1.6, QUAY_TOP + 0.45, -6.4), (0.1, 0.85, 0.1), rgba(0.2, 0.45, 0.3), (40, 0, 0))
    L.clue(anchor, "the anchor turned green by the sea", "被海水泡绿的锚")
    anchor_parts(L, anchor, rgba(0.2, 0.45, 0.3))
    snug(anchor)

    bolt = L.target("Lightning", "box", (2.6, 3.3, 6.5), (0.25, 0.9, 0.1), rgba(1, 1, 0.55), (0, 0, -25))
    L.clue(bolt, "what strikes twice over the sea", "两次劈向海面的闪电")
    L.part(bolt, "Zag", "box", (0.2, -0.55, 0), (0.6, 0.18, 0.1), rgba(1, 1, 0.55), (0, 0, 25))
    L.part(bolt, "Tip", "box", (0.4, -1.05, 0), (0.22, 0.8, 0.1), rgba(1, 1, 0.55), (0, 0, 25))
    snug(bolt)
    bolt.emission = (1.0, 1.0, 0.6)
    L.show(bolt, [(8, 11), (20, 23)])

    boat = L.kit_target("RunningBoat", "Boat", (9.5, 0.0, 9.0), rot=(0, 210, 0), scale=(0.3, 0.3, 0.3),
                        colors={"hull": (0.2, 0.6, 0.4, 1), "sail": (0.95, 0.9, 0.8, 1)}, find=[(18.5, d)])
    L.clue(boat, "the last boat home before the storm", "风暴前最后回港的船")
    L.move(boat, [(0, 9.5, 0, 9.0), (6, 5.0, 0, 6.5), (12, 3.0, 0, 3.0), (16, 1.6, 0, 0.2), (18, 1.5, 0, -1.4),
                  (d, 1.5, 0, -1.4)])
    keys = [(0, 0, 210, 0)]
    t, s = 0.6, 1
    while t < 16:
        keys.append((round(t, 2), 0, 210, 12 * s))
        s, t = -s, t + 0.8
    keys += [(17, 0, 90, 0), (18, 0, 90, 0)]
    t = 18.8
    while t < d:
        keys.append((round(t, 2), 0, 90, 8 * s))
        s, t = -s, t + 1.1
    keys.append((d, 0, 90, 0))
    L.turn(boat, keys)

    lamp = L.kit_target("QuayLantern", "Lantern", (-0.2, QUAY_TOP + 1.2, -8.6), scale=(3.2, 3.2, 3.2),
                        colors={"metal": (0.15, 0.15, 0.18, 1), "glass": (0.8, 0.55, 0.35, 1)}, find=[(12, d)])
    L.clue(lamp, "the first lantern lit on the quay", "码头上最先亮起的灯")
    L.o(lamps, "LampPost", "cylinder", (-0.2, QUAY_TOP + 0.6, -8.6), (0.1, 1.2, 0.1), rgba(0.15, 0.15, 0.18))
    light_up(L, part_of(lamp, "Glass"), 11.5, (1.0, 0.45, 0.2))
    L.show(lamp, [(11, d)])

    barrel = L.kit_target("LooseBarrel", "Barrel", (0.8, QUAY_TOP, -4.8), pose="lying",
                          parts={"Body": {"rotation": [0, 0, 90]}},
                          colors={"wood": (0.55, 0.36, 0.2, 1), "hoops": (0.7, 0.2, 0.15, 1)})
    L.clue(barrel, "the barrel the storm sets rolling", "被风暴吹得滚走的桶")
    L.move(barrel, [(0, 0.8, QUAY_TOP, -4.8), (14, 0.8, QUAY_TOP, -4.8), (20, 0.8, QUAY_TOP, -9.4),
                    (d, 0.8, QUAY_TOP, -9.4)])
    # Rolling towards the camera: a turn about its own axis for each 2.1 m.
    L.turn(part_of(barrel, "Body"), [(0, 0, 0, 90), (14, 0, 0, 90)] +
           [(round(14 + 6 * k / 8, 2), -100 * k, 0, 90) for k in range(1, 9)] + [(d, -800, 0, 90)])

    gull = L.kit_target("PerchedGull", "Bird", (0, 5, 0), scale=(3.2, 3.2, 3.2), colors={**white, "beak": (0.95, 0.3, 0.15, 1)},
                        find=[(14.5, d)])
    L.clue(gull, "the gull that comes down to shelter", "飞下来躲雨的海鸥")
    fly(L, gull, [(0, -2.0, 5.5, 2.0), (4, 2.0, 6.0, 3.0), (8, 1.0, 5.0, 0.0), (12, -2.0, 3.5, -1.0),
                  (14, -0.5, QUAY_TOP + 0.5, -3.5), (d, -0.5, QUAY_TOP + 0.5, -3.5)], beat=0.45, swing=25)

    cat = L.kit_target("WindowCat", "Cat", (-3.45, QUAY_TOP + 0.95, -7.7), rot=(0, 150, 0), scale=(2.3, 2.3, 2.3),
                       colors={"fur": (0.95, 0.6, 0.25, 1)}, pose="sit")
    L.clue(cat, "the cat that watches the rain a while", "出来看一会儿雨的猫")
    L.show(cat, [(16, 27)])
    L.o(town, "WindowBox", "box", (-3.6, QUAY_TOP + 0.9, -7.7), (0.9, 0.1, 1.0), rgba(0.45, 0.3, 0.2))
    L.o(town, "Bracket", "box", (-3.9, QUAY_TOP + 0.7, -7.7), (0.3, 0.4, 0.1), rgba(0.45, 0.3, 0.2))
    # The moments a player notices, shown over the time slider.
    L.moment(8.5, "spark")
    L.moment(12, "lights")
    L.moment(20.5, "spark")
    L.moment(26, "rain")
    return L
