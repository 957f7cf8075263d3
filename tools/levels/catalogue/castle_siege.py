"""The CastleSiege level: a friendly siege. In the morning a camp of visiting knights wakes in
the meadow before the castle; guards pace the battlements, pigeons sit on the merlons and a
black raven circles the towers. The drawbridge comes down, a carter hauls his hay cart across
the moat and in through the gate, and a crate of supplies is winched up onto the wall. As the
sun sinks, the castle flag climbs its pole over the gatehouse, lanterns are lit in the camp,
a red one is hung by the bridge, and the tower windows glow in the dusk."""

from levels import placing
from levels.decor import stage
from levels.lv5_decor import day_light, fly, light_up, pace, part_of, walker
from levels.palette import DARKWOOD, GRASS, WATER, rgba
from levels.routines import there_and_back, walk
from levels.scene_model import Level

STONE_WALL = rgba(0.72, 0.69, 0.62)
STONE_DARK = rgba(0.6, 0.57, 0.52)
HAY = rgba(0.92, 0.8, 0.35)


def cart_parts(L, cart, body, load):
    """A two-wheeled cart (the cart node is its bed): wheels and its load."""
    for x in (-0.55, 0.55):
        L.part(cart, "Wheel", "cylinder", (x, -0.15, 0), (0.7, 0.1, 0.7), DARKWOOD, (0, 0, 90))
    L.part(cart, "Load", "sphere", (0, 0.35, 0), (0.8, 0.5, 1.1), load)


def shield_parts(L, shield, stripe, boss):
    L.part(shield, "Stripe", "box", (0, 0.05, 0), (0.16, 0.02, 0.78), stripe)
    L.part(shield, "Boss", "sphere", (0, 0.07, 0), (0.22, 0.14, 0.22), boss)


def banner_parts(L, banner, tail, emblem):
    L.part(banner, "Tail", "cone", (0, -0.62, 0), (0.3, 0.35, 0.06), tail, (180, 0, 0))
    L.part(banner, "Emblem", "sphere", (0, 0.05, -0.04), (0.34, 0.34, 0.04), emblem)


def tent(L, parent, x, z, cloth, trim, scale=1.0):
    g = L.group(parent, "Tent", (x, 0, z), scale=(scale, scale, scale))
    L.o(g, "Cloth", "cone", (0, 1.1, 0), (2.0, 2.2, 2.0), cloth)
    L.o(g, "Skirt", "cylinder", (0, 0.35, 0), (2.0, 0.7, 2.0), trim)
    L.o(g, "Flap", "wedge", (0, 0.45, -0.98), (0.6, 0.9, 0.12), rgba(0.2, 0.15, 0.12), (0, 180, 0))
    L.o(g, "Pole", "cylinder", (0, 2.5, 0), (0.05, 0.6, 0.05), DARKWOOD)
    return g


def build(seed):
    L = Level("CastleSiege", 30, view=13, light_rot=(45, -25, 0), seed=seed)
    d = L.duration
    rng = L.rng
    stage(L, GRASS, rgba(0.45, 0.62, 0.38), depth=(-14, 12), width=16)
    sun = L.group(None, "Sun", rot=(30, -60, 0))
    day_light(L, [
        (0, (0.72, 0.82, 0.95), (1.0, 0.92, 0.8), (0.38, 0.38, 0.42), 0.6),
        (10, (0.55, 0.75, 0.95), (1.0, 1.0, 0.97), (0.36, 0.36, 0.38), 0.66),
        (20, (0.95, 0.65, 0.45), (1.0, 0.75, 0.5), (0.34, 0.3, 0.34), 0.55),
        (d, (0.25, 0.22, 0.42), (0.7, 0.55, 0.6), (0.28, 0.27, 0.38), 0.35),
    ], sun=sun, sun_keys=[(0, 30, -60, 0), (12, 55, -10, 0), (d, 22, 55, 0)])

    # The moat, the road and the meadow's paths.
    land = L.group(None, "Land")
    L.o(land, "Moat", "box", (0, 0.02, 2.8), (16, 0.06, 1.6), WATER)
    L.o(land, "Road", "box", (0, 0.01, -5.0), (1.8, 0.02, 13.6), rgba(0.72, 0.62, 0.45))
    for x in (-7.5, 7.5):
        L.o(land, "Reeds", "cone", (x * 0.93, 0.3, 2.1), (0.5, 0.6, 0.3), rgba(0.3, 0.55, 0.25))

    # The castle: curtain wall, gatehouse, two towers and their battlements.
    castle = L.group(None, "Castle")
    L.o(castle, "WallLeft", "box", (-4.9, 1.7, 4.7), (6.2, 3.4, 1.6), STONE_WALL)
    L.o(castle, "WallRight", "box", (4.9, 1.7, 4.7), (6.2, 3.4, 1.6), STONE_WALL)
    L.o(castle, "Gatehouse", "box", (0, 2.3, 4.6), (3.6, 4.6, 2.1), STONE_DARK)
    L.o(castle, "GateHole", "box", (0, 1.25, 3.53), (2.2, 2.5, 0.06), rgba(0.12, 0.1, 0.09))
    L.o(castle, "GateArch", "cylinder", (0, 2.5, 3.53), (2.2, 0.06, 1.0), rgba(0.12, 0.1, 0.09), (90, 0, 0))
    for i in range(17):
        x = -7.6 + 0.95 * i
        if abs(x) < 1.9:
            continue
        L.o(castle, "Merlon", "box", (x, 3.7, 4.05), (0.5, 0.6, 0.3), STONE_WALL)
    for x in (-1.45, -0.5, 0.5, 1.45):
        L.o(castle, "GateMerlon", "box", (x, 4.9, 3.7), (0.5, 0.6, 0.3), STONE_DARK)
    L.o(castle, "FlagPole", "cylinder", (0, 5.9, 4.2), (0.1, 2.6, 0.1), DARKWOOD)
    towers = [L.kit(castle, "Tower", (x, 0, 4.7), rot=(0, 180, 0),
                    colors={"stone": STONE_WALL, "roof": rgba(0.32, 0.35, 0.62), "flag": rgba(0.85, 0.2, 0.2)})
              for x in (-5.6, 5.6)]
    for i, tower in enumerate(towers):
        light_up(L, part_of(tower, "WindowLow"), 20 + i, (1.0, 0.75, 0.3))
        light_up(L, part_of(tower, "WindowHigh"), 22.5 - i, (1.0, 0.8, 0.35))
    # The hoist: an arm over the moat at the right of the gate.
    L.o(castle, "HoistPost", "box", (3.6, 4.3, 4.6), (0.2, 1.8, 0.2), DARKWOOD)
    L.o(castle, "HoistArm", "box", (3.6, 5.15, 3.1), (0.18, 0.18, 3.2), DARKWOOD)

    # The drawbridge, hinged at the foot of the gate: up, then lowered over the moat.
    gate = L.group(None, "Gate")
    bridge = L.group(gate, "Drawbridge", (0, 0.12, 3.45), (90, 0, 0))
    L.o(bridge, "Deck", "box", (0, 0, -1.1), (2.2, 0.16, 2.2), rgba(0.5, 0.34, 0.18))
    for z in (-0.4, -1.1, -1.8):
        L.o(bridge, "Plank", "box", (0, 0.09, z), (2.2, 0.03, 0.12), DARKWOOD)
    L.turn(bridge, [(0, 90, 0, 0), (3, 90, 0, 0), (9, 0, 0, 0), (d, 0, 0, 0)])
    for x in (-1.0, 1.0):
        chain = L.o(gate, "Chain", "cylinder", (x, 1.7, 2.9), (0.06, 3.0, 0.06), rgba(0.2, 0.2, 0.22), (-42, 0, 0))
        L.show(chain, [(9, d)])

    # The visiting knights' camp on the meadow.
    camp = L.group(None, "Camp")
    cloths = ((0.85, 0.2, 0.2, 1), (0.2, 0.4, 0.8, 1), (0.95, 0.85, 0.3, 1), (0.3, 0.6, 0.35, 1),
              (0.6, 0.3, 0.65, 1), (0.95, 0.95, 0.92, 1))
    for i, (x, z) in enumerate(((-5.6, -2.0), (-3.3, -4.6), (-5.8, -7.2), (3.6, -6.8), (5.8, -3.0), (5.6, -9.6))):
        tent(L, camp, x, z, cloths[i], rgba(0.95, 0.93, 0.85), 0.9 + 0.05 * (i % 3))
    for x, z in ((-2.6, -9.2), (2.8, -2.4)):
        L.o(camp, "Fire", "cone", (x, 0.25, z), (0.5, 0.5, 0.5), rgba(1.0, 0.55, 0.15))
        for k in range(5):
            L.o(camp, "FireStone", "sphere", (x + 0.4 * (k % 3 - 1), 0.08, z + 0.35 * (k // 3 - 0.5)),
                (0.22, 0.16, 0.22), rgba(0.45, 0.43, 0.42))
    fields = L.group(None, "Fields")
    for x in (-7.0, 7.0):
        for z in (-10.5, -6.5):
            L.kit(fields, "Tree", (x, 0, z), rot=(0, rng.uniform(0, 90), 0), scale=(0.8, 0.8, 0.8),
                  colors={"leaves": rgba(0.28, 0.58 + 0.06 * rng.random(), 0.28)})
    for x in (-6.9, -4.8, 4.8, 6.9):
        L.kit(fields, "Fence", (x, 0, -1.0), colors={"posts": DARKWOOD, "rails": rgba(0.6, 0.45, 0.28)})
    for x, z in ((-1.8, -11.0), (1.7, -11.2), (-7.1, -2.5), (7.1, -0.6)):
        L.kit(fields, "Bush", (x, 0, z), scale=(0.7, 0.7, 0.7), pose="berries")
    for x, z in ((-3.6, 0.2), (2.0, -12.0), (-6.8, -11.8), (3.3, -0.3)):
        L.kit(fields, "Rock", (x, 0, z), scale=(0.5, 0.5, 0.5), pose="mossy")
    placing.kit_scatter(L, fields, "Flower", 14, (-6.5, 6.5), (-11.5, 0.2), spacing=1.2,
                        colors=lambda r: {"petals": r.choice(((0.95, 0.3, 0.4, 1), (0.98, 0.85, 0.3, 1),
                                                              (0.7, 0.5, 0.95, 1)))},
                        avoid=((0, -5, 1.4), (-1.2, -4.2, 1.0), (1.6, 0.5, 0.9), (0.7, -8.0, 1.0)))

    # Decor look-alikes of the targets: shields on the wall, carts, banners, barrels, crates,
    # cats, pigeons and lanterns.
    shields = L.group(None, "Shields")
    for x, c, s, b in ((-4.1, (0.85, 0.2, 0.2, 1), (0.95, 0.95, 0.9, 1), (0.8, 0.7, 0.3, 1)),
                       (3.4, (0.95, 0.95, 0.9, 1), (0.85, 0.2, 0.2, 1), (0.6, 0.6, 0.62, 1))):
        sh = L.o(shields, "Shield", "cylinder", (x, 2.1, 3.85), (0.8, 0.08, 0.8), c, (-45, 0, 0))
        shield_parts(L, sh, s, b)
    carts = L.group(None, "Carts")
    for x, z, body, load in ((-2.0, -6.6, (0.5, 0.34, 0.2, 1), (0.85, 0.2, 0.15, 1)),
                             (4.3, -1.4, (0.42, 0.3, 0.2, 1), (0.45, 0.7, 0.3, 1))):
        c = L.o(carts, "Cart", "box", (x, 0.5, z), (0.9, 0.4, 1.3), body, (0, 20 if x < 0 else -30, 0))
        cart_parts(L, c, body, load)
    banners = L.group(None, "Banners")
    for x, z, c, e in ((-5.6, -2.0, (0.2, 0.4, 0.8, 1), (0.95, 0.85, 0.3, 1)),
                       (5.8, -3.0, (0.3, 0.6, 0.35, 1), (0.95, 0.95, 0.9, 1))):
        L.o(banners, "BannerPole", "cylinder", (x + 1.15, 1.3, z), (0.08, 2.6, 0.08), DARKWOOD)
        bn = L.o(banners, "Banner", "box", (x + 1.65, 2.1, z), (0.9, 0.8, 0.05), c)
        banner_parts(L, bn, c, e)
    props = L.group(None, "Props")
    for x, z, wood in ((-4.3, -1.0, (0.5, 0.33, 0.2, 1)), (4.6, -8.0, (0.62, 0.42, 0.25, 1)),
                       (-6.4, -5.0, (0.45, 0.3, 0.18, 1))):
        L.kit(props, "Barrel", (x, 0, z), colors={"wood": wood})
    for x, z in ((2.6, 0.9), (-6.9, -8.9)):
        L.kit(props, "Crate", (x, 0, z), rot=(0, 15, 0), colors={"wood": (0.62, 0.45, 0.25, 1)})
    for x, fur, pose in ((-2.4, (0.95, 0.6, 0.25, 1), "sit"), (1.0, (0.9, 0.9, 0.88, 1), "sleep")):
        L.kit(props, "Cat", (x, 4.6 if x > 0 else 3.4, 4.4 if x > 0 else 4.9), rot=(0, 160, 0),
              scale=(1.8, 1.8, 1.8), colors={"fur": fur}, pose=pose)
    for x in (1.45, 4.75):
        y = 4.0 if abs(x) > 2 else 5.2
        L.kit(props, "Bird", (x, y, 4.05 if abs(x) > 2 else 3.7), rot=(0, 180 + rng.uniform(-40, 40), 0),
              scale=(2.6, 2.6, 2.6), colors={"feathers": (0.6, 0.62, 0.68, 1), "wings": (0.5, 0.52, 0.6, 1),
                                              "breast": (0.75, 0.7, 0.75, 1)})
    lamps = L.group(None, "Lamps")
    for x, z, c in ((-4.2, -3.2, (1.0, 0.85, 0.4)), (2.0, -4.6, (0.5, 0.9, 1.0)), (-1.6, -10.0, (1.0, 0.6, 0.2))):
        L.o(lamps, "LampPost", "cylinder", (x, 0.6, z), (0.12, 1.2, 0.12), DARKWOOD)
        lamp = L.kit(lamps, "Lantern", (x, 1.2, z), scale=(2.8, 2.8, 2.8),
                     colors={"metal": (0.25, 0.25, 0.28, 1), "glass": (0.75, 0.75, 0.6, 1)})
        light_up(L, part_of(lamp, "Glass"), 18 + 1.2 * abs(x), c)

    # People: knights and villagers about the camp, guards on the wall.
    folk = L.group(None, "Folk")
    keep_clear = [(0.0, -1.0, 1.4), (-5.0, -0.6, 1.4), (1.6, 0.0, 1.2), (3.6, 1.0, 1.2)]
    placing.crowd(L, folk, 9, (-6.5, 6.5), (-11.0, -3.2), avoid=[(0, -5, 1.3)] + keep_clear, spacing=1.5)
    routes = [
        there_and_back((-6.3, -4.0), (-2.6, -3.0), 0, 14, 1.5) + there_and_back((-6.3, -4.0), (-2.6, -3.0), 14, d, 1.5)[1:],
        pace([(5.6, -11.0), (2.2, -9.0), (5.0, -5.2), (6.4, -7.8), (5.6, -11.0)], 0, d, 1.0),
        pace([(-4.6, -10.8), (-1.4, -8.0), (-4.0, -6.2), (-6.5, -9.6), (-4.6, -10.8)], 0, d, 0.8),
        there_and_back((1.6, -10.8), (3.2, -4.0), 0, 16, 1.0) + there_and_back((1.6, -10.8), (3.2, -4.0), 16, d, 1.0)[1:],
        pace([(-2.4, -5.2), (-3.8, -7.8), (-0.9, -6.6), (-2.4, -5.2)], 2, d - 2, 1.2),
        pace([(6.4, -1.8), (4.0, -4.4), (6.6, -5.4), (6.4, -1.8)], 0, d, 1.5),
    ]
    for route in routes:
        walker(L, folk, "Person", route, colors=placing.person_colors(rng))
    knights = L.group(None, "Knights")
    for route, coat in ((pace([(-1.2, -12.5), (-1.4, -9.5), (-3.6, -8.4), (-1.2, -12.5)], 0, d, 2.0), (0.9, 0.9, 0.88, 1)),
                        (pace([(6.4, -12.2), (3.6, -10.8), (2.6, -7.4), (6.4, -12.2)], 1, d - 1, 2.0), (0.35, 0.22, 0.12, 1))):
        walker(L, knights, "Horse", route, colors={"coat": coat}, pose="stand", swing=16)
    guards = L.group(None, "Guards")
    armour = {"shirt": (0.55, 0.56, 0.6, 1), "trousers": (0.3, 0.3, 0.35, 1), "hair": (0.4, 0.4, 0.42, 1)}
    for a, b, start in (((-4.4, 4.7), (-3.3, 4.7), 0), ((2.0, 4.7), (2.7, 4.7), 3)):
        route = []
        t = start
        while t + 8 <= d:
            leg = there_and_back(a, b, t, t + 8, 1.5)
            route += leg if not route else leg[1:]
            t += 8
        route.append((d, *a)) if route[-1][0] < d else None
        walker(L, guards, "Person", [(0, *a)] + route if start else route, y=3.4, colors=armour)

    # The carter hauls the hay cart over the bridge and in through the gate.
    cart_route = [(0, 0, -8.4), (10, 0, -8.4), (17, 0, 2.0), (19, 0, 3.8)]
    carter = walker(L, folk, "Person", [(t, x, z + 1.3) for t, x, z in cart_route[:3]] + [(17.6, 0, 3.9)],
                    colors={"shirt": (0.6, 0.4, 0.2, 1), "trousers": (0.3, 0.25, 0.2, 1)}, name="Carter")
    L.show(carter, [(0, 17.6)])

    # ---- targets
    shield = L.target("BlueShield", "cylinder", (-3.0, 2.1, 3.85), (0.9, 0.08, 0.9), rgba(0.2, 0.35, 0.8), (-45, 0, 0))
    L.clue(shield, "the shield matching the blue banner", "和蓝旗同色的盾牌")
    shield_parts(L, shield, rgba(0.98, 0.85, 0.25), rgba(0.98, 0.85, 0.25))

    cart = L.target("HayCart", "box", (0, 0.5, -8.4), (0.9, 0.4, 1.3), rgba(0.55, 0.36, 0.2), find=[(0, 16.5)])
    L.clue(cart, "the cart bound for the castle gate", "要拉进城门的车")
    cart_parts(L, cart, None, HAY)
    L.move(cart, [(t, x, 0.5 if z < 1.2 else 0.62, z) for t, x, z in cart_route])
    L.show(cart, [(0, 19)])

    flag = L.target("CastleFlag", "box", (0.6, 4.9, 4.15), (1.0, 1.0, 0.05), rgba(0.85, 0.15, 0.2), find=[(18, d)])
    L.clue(flag, "the flag that climbs as the sun sinks", "日落时升起的旗")
    banner_parts(L, flag, rgba(0.85, 0.15, 0.2), rgba(0.98, 0.85, 0.25))
    L.show(flag, [(17, d)])
    L.move(flag, [(17, 0.6, 4.9, 4.15), (25, 0.6, 6.3, 4.15), (d, 0.6, 6.3, 4.15)])

    barrel = L.kit_target("StripedBarrel", "Barrel", (-1.6, 0, -1.6), scale=(1.3, 1.3, 1.3),
                          colors={"wood": (0.55, 0.36, 0.2, 1), "hoops": (0.85, 0.2, 0.2, 1)})
    L.clue(barrel, "the barrel hooped in the castle's red", "箍着城堡红的木桶")

    cat = L.kit_target("GreyCat", "Cat", (-6.0, 0, 1.25), scale=(2.1, 2.1, 2.1),
                       colors={"fur": (0.35, 0.33, 0.35, 1)}, find=[(0, 19)])
    L.clue(cat, "the cat that slips in after the cart", "跟着车溜进城的猫")
    L.show(cat, [(0, 23)])
    walk(L, cat, [(0, -6.0, 1.25), (6, -3.8, 1.25), (9, -3.8, 1.25), (13, -1.5, 1.25), (19.5, -1.5, 1.25),
                  (20.5, -0.2, 1.6), (23, -0.2, 3.7)], swing=25, step=0.3)

    raven = L.kit_target("Raven", "Bird", (4.6, 0, 4.05), rot=(0, 200, 0), scale=(3.1, 3.1, 3.1),
                         colors={"feathers": (0.1, 0.1, 0.12, 1), "wings": (0.15, 0.15, 0.2, 1),
                                 "breast": (0.2, 0.2, 0.25, 1), "beak": (0.95, 0.75, 0.2, 1)},
                         find=[(8, 20)])
    L.clue(raven, "the bird that circled the towers", "绕着塔楼飞过的鸟")
    fly(L, raven, [(0, -3.0, 7.0, 1.0), (4, 3.0, 7.5, 0.0), (8, -1.45, 5.2, 3.7), (20, -1.45, 5.2, 3.7),
                   (24, -2.0, 8.0, -2.0)])
    L.show(raven, [(0, 24)])

    red_lamp = L.kit_target("RedLantern", "Lantern", (1.5, 1.2, 0.4), scale=(3.6, 3.6, 3.6),
                            colors={"metal": (0.25, 0.25, 0.28, 1), "glass": (0.8, 0.45, 0.4, 1)}, find=[(18, d)])
    L.clue(red_lamp, "the lantern hung when the sun sets", "日落时才挂上的灯笼")
    L.o(lamps, "LampPost", "cylinder", (1.5, 0.6, 0.4), (0.12, 1.2, 0.12), DARKWOOD)
    L.show(red_lamp, [(18, d)])
    light_up(L, part_of(red_lamp, "Glass"), 18.5, (1.0, 0.3, 0.2))

    crate = L.kit_target("SupplyCrate", "Crate", (3.6, 0, 1.6), scale=(1.15, 1.15, 1.15), colors={"wood": (0.7, 0.5, 0.28, 1),
                                                                        "trim": (0.3, 0.45, 0.7, 1)}, find=[(0, 12)])
    L.clue(crate, "the crate winched up onto the wall", "被吊上城墙的木箱")
    L.move(crate, [(0, 3.6, 0, 1.6), (5, 3.6, 0, 1.6), (12, 3.6, 3.5, 1.6), (14, 3.6, 3.5, 4.6)])
    L.show(crate, [(0, 14)])
    rope = L.o(castle, "Rope", "cylinder", (3.6, 4.6, 1.6), (0.04, 1.0, 0.04), rgba(0.5, 0.4, 0.25))
    lift = [(0, 0.0), (5, 0.0), (12, 3.5)]
    L.move(rope, [(t, 3.6, (5.1 + y + 0.95) / 2, 1.6) for t, y in lift])
    L.size(rope, [(t, 0.04, max(0.1, 5.1 - y - 0.95), 0.04) for t, y in lift])
    L.show(rope, [(0, 12.5)])
    # The moments a player notices, shown over the time slider.
    L.moment(10, "arrival")
    L.moment(20, "sunset")
    L.moment(21, "lights")
    return L
