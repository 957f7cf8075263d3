"""The StreetCentury level: one high street through a hundred years, from a sepia morning to a
modern evening. First come horse carts on the cobbles, a paperboy calling the news, ladies
with parasols and gas lamps on the pavement; a sapling is planted in the little park in front.
Then the road is tarred, the first cars roll in and park, a postman leans his red bicycle by
the shop and the gas lamps give way to electric streetlights. In the last years the street is
painted bright, modern cars and a bus pass, an electric car plugs in at the kerb and a ginger
cat naps on the park wall, while the tree planted at the start has grown into an old giant and
the windows light up as evening falls."""

from levels.scene_model import Level
from levels.palette import GRASS, rgba
from levels.decor import stage
from levels.placing import person_colors
from levels.routines import walk
from levels.lv6_decor import child, daylight, drive, light_up

ERA2, ERA3 = 13.0, 27.0        # the road is tarred; the street is modernised
LANE_E, LANE_W = 1.5, 3.6      # eastbound (+x) and westbound (-x) lanes
KERB = 4.95                    # where cars park on the far side
FRONT_WALK, BACK_WALK = -1.6, 6.6
WARM = (1.0, 0.82, 0.45)


def era_tint(L, node, colours):
    """Colour keys that hold each era's colour and change over a second at each new era."""
    a, b, c = colours
    L.tint(node, [(0, *a), (ERA2, *a), (ERA2 + 1, *b), (ERA3, *b), (ERA3 + 1, *c), (L.duration, *c)])


def cart(L, parent, name, pos, wood):
    """A two-wheeled delivery cart with its shafts and a load of crates."""
    g = L.group(parent, name, pos)
    L.o(g, "Bed", "box", (0, 0.7, 0), (0.9, 0.12, 1.5), wood)
    L.o(g, "Side", "box", (0.45, 0.9, 0), (0.05, 0.35, 1.5), wood)
    L.o(g, "SideB", "box", (-0.45, 0.9, 0), (0.05, 0.35, 1.5), wood)
    for x in (-0.52, 0.52):
        L.o(g, "Wheel", "cylinder", (x, 0.45, 0), (0.9, 0.06, 0.9), rgba(0.3, 0.2, 0.12), (0, 0, 90))
        L.o(g, "Shaft", "box", (x * 0.7, 0.7, 1.2), (0.05, 0.05, 1.2), wood)
    L.o(g, "Load", "box", (0, 1.0, -0.1), (0.7, 0.45, 0.9), rgba(0.85, 0.85, 0.8))
    return g


def build(seed):
    L = Level("StreetCentury", 40, view=12, seed=seed)
    rng = L.rng
    d = L.duration
    daylight(L, [(0, "sepia"), (ERA2, "sepia"), (ERA2 + 1, "morning"), (ERA3, "day"), (ERA3 + 1, "day"),
                 (33, "afternoon"), (37, "dusk"), (d, "evening")])
    stage(L, GRASS, rgba(0.7, 0.75, 0.8), depth=(-14, 13), width=16)

    street = L.group(None, "Street")
    road = L.o(street, "Road", "box", (0, 0.02, 2.75), (16, 0.04, 5.5), rgba(0.55, 0.45, 0.36))
    era_tint(L, road, ((0.55, 0.45, 0.36, 1), (0.3, 0.3, 0.32, 1), (0.24, 0.24, 0.27, 1)))
    for z in (-0.05, 5.55):
        L.o(street, "Kerb", "box", (0, 0.1, z), (16, 0.2, 0.2), rgba(0.7, 0.7, 0.68))
    front = L.o(street, "FrontWalk", "box", (0, 0.06, -1.6), (16, 0.12, 3.0), rgba(0.72, 0.68, 0.6))
    back = L.o(street, "BackWalk", "box", (0, 0.06, 7.0), (16, 0.12, 2.9), rgba(0.72, 0.68, 0.6))
    for walkway in (front, back):
        era_tint(L, walkway, ((0.72, 0.68, 0.6, 1), (0.68, 0.68, 0.66, 1), (0.8, 0.78, 0.74, 1)))
    lines = L.group(street, "Markings")
    for i in range(8):
        dash = L.o(lines, "Dash", "box", (-7 + 2 * i, 0.05, 2.75), (1.0, 0.02, 0.14), rgba(0.95, 0.95, 0.9))
        L.show(dash, [(ERA2 + 1, d)])
    for i in range(6):
        stripe = L.o(lines, "Zebra", "box", (0.0, 0.05, 0.5 + 0.9 * i), (1.6, 0.02, 0.45), rgba(0.95, 0.95, 0.9))
        L.show(stripe, [(ERA3 + 1, d)])
    cobbles = L.group(street, "Cobbles")
    for i in range(24):
        c = L.o(cobbles, "Cobble", "box", (round(rng.uniform(-7.5, 7.5), 2), 0.045, round(rng.uniform(0.3, 5.2), 2)),
                (0.35, 0.03, 0.25), rgba(0.5, 0.4, 0.32))
        L.show(c, [(0, ERA2)])

    # The row of buildings behind the far pavement: their paint changes with the years.
    row = L.group(None, "Buildings")
    looks = [
        ("House", ((0.75, 0.6, 0.45, 1), (0.85, 0.8, 0.65, 1), (0.95, 0.65, 0.55, 1))),
        ("Shop", ((0.6, 0.5, 0.4, 1), (0.55, 0.7, 0.6, 1), (0.35, 0.6, 0.85, 1))),
        ("House", ((0.7, 0.55, 0.5, 1), (0.9, 0.88, 0.8, 1), (0.95, 0.85, 0.4, 1))),
        ("Shop", ((0.65, 0.55, 0.45, 1), (0.8, 0.55, 0.5, 1), (0.6, 0.8, 0.55, 1))),
    ]
    buildings = []
    for i, (kit, walls) in enumerate(looks):
        b = L.kit(row, kit, (-5.4 + 3.6 * i, 0, 10.1), (0, 180, 0), (0.8, 0.8, 0.8),
                  colors={"walls": walls[0], "roof": (0.45, 0.3, 0.25, 1)})
        era_tint(L, child(b, "Walls"), walls)
        windows = ("WindowL", "WindowR") if kit == "House" else ("ShopWindow",)
        for w in windows:
            light_up(L, child(b, w), (36 + 0.5 * i, 38 + 0.5 * i), WARM, duration=d)
        if kit == "Shop":
            era_tint(L, child(b, "Awning"), ((0.4, 0.3, 0.2, 1), (0.85, 0.3, 0.3, 1), (0.95, 0.75, 0.2, 1)))
        buildings.append(b)
    for x in (-7.2, 7.2):
        L.o(row, "Wall", "box", (x, 1.5, 10.5), (0.6, 3.0, 3.0), rgba(0.55, 0.5, 0.48))

    # The little park in front: fence, benches, flower beds, old trees.
    park = L.group(None, "Park")
    L.o(park, "Lawn", "box", (0, 0.03, -6.8), (16, 0.06, 6.2), rgba(0.38, 0.66, 0.3))
    L.o(park, "Path", "box", (0, 0.07, -6.5), (1.4, 0.02, 6.0), rgba(0.8, 0.74, 0.6))
    for x0, x1 in ((-7.6, -0.9), (0.9, 7.6)):
        wall = L.o(park, "ParkWall", "box", ((x0 + x1) / 2, 0.3, -3.55), (x1 - x0, 0.6, 0.35), rgba(0.65, 0.55, 0.5))
        era_tint(L, wall, ((0.65, 0.55, 0.5, 1), (0.7, 0.62, 0.55, 1), (0.85, 0.85, 0.82, 1)))
    for x, z in ((-4.8, -8.2), (5.2, -8.6)):
        L.kit(park, "Bench", (x, 0, z), (0, 180, 0), colors={"wood": (0.5, 0.32, 0.18, 1)})
    for x, z in ((-6.2, -5.6), (-2.4, -9.4), (6.4, -5.2)):
        L.kit(park, "Tree", (x, 0, z), scale=(0.85, 0.85, 0.85), colors={"leaves": (0.28, 0.58, 0.3, 1)})
    for k in range(10):
        x = -3.0 + 0.6 * (k % 5) if k < 5 else 1.4 + 0.6 * (k % 5)
        L.kit(park, "Flower", (x, 0.06, -4.3), scale=(1.6, 1.6, 1.6),
              colors={"petals": ((0.95, 0.3, 0.4, 1), (0.98, 0.85, 0.2, 1), (0.6, 0.4, 0.9, 1))[k % 3]})
    for x in (-0.75, 0.75):
        L.o(park, "GatePost", "box", (x, 0.5, -3.55), (0.3, 1.0, 0.4), rgba(0.55, 0.45, 0.4))
    statue = L.group(park, "Statue", (0, 0.06, -8.2))
    L.o(statue, "Plinth", "box", (0, 0.5, 0), (1.0, 1.0, 1.0), rgba(0.7, 0.7, 0.72))
    L.o(statue, "Body", "capsule", (0, 1.5, 0), (0.4, 1.0, 0.4), rgba(0.45, 0.6, 0.55))
    L.o(statue, "Head", "sphere", (0, 2.15, 0), (0.3, 0.3, 0.3), rgba(0.45, 0.6, 0.55))
    L.o(statue, "Arm", "box", (0.3, 1.9, 0), (0.5, 0.1, 0.1), rgba(0.45, 0.6, 0.55), (0, 0, 30))
    for x, z in ((-6.8, -9.5), (-3.4, -6.8), (4.2, -9.6), (6.9, -7.8)):
        L.kit(park, "Bush", (x, 0.06, z), scale=(0.8, 0.8, 0.8), pose="berries" if x > 0 else "plain")
    players = L.group(None, "ParkLife")
    for e, (a, b) in enumerate(((0, ERA2), (ERA2, ERA3), (ERA3, d))):
        for k in range(2):
            cx, cz = (-4.0 + 9.0 * k, -7.0 - 0.6 * k)
            kid = L.kit(players, "Person", (cx, 0.06, cz), name="Jogger", colors=person_colors(rng))
            pts = [(cx - 1.2, cz + 0.8), (cx + 1.0, cz + 1.0), (cx + 1.2, cz - 1.2), (cx - 1.0, cz - 1.4)]
            laps = [(a, *pts[0])]
            n = 8
            for i in range(1, n + 1):
                laps.append((round(a + (b - a - 0.5) * i / n, 2), *pts[(i + k) % 4]))
            walk(L, kid, laps)
            L.show(kid, [(a, b)])
    pup = L.kit(players, "Dog", (0, 0.06, -5.6), name="ParkDog", colors={"fur": (0.85, 0.7, 0.4, 1)})
    walk(L, pup, [(0, -6.5, -5.6), (8, -1.5, -5.0), (10, -1.5, -5.0), (18, 5.5, -5.3), (22, 5.5, -5.3),
                  (32, -5.5, -9.8), (d, -5.5, -9.8)])
    planters = L.group(None, "Planters")
    for x in (-3.6, 3.6):
        L.o(planters, "Tub", "cylinder", (x, 0.3, 6.0), (0.8, 0.5, 0.8), rgba(0.5, 0.35, 0.25))
        L.kit(planters, "Tree", (x, 0.5, 6.0), scale=(0.28, 0.28, 0.28), colors={"leaves": (0.35, 0.65, 0.3, 1)})

    # Lamps: gas lamps until the electric streetlights go up.
    lamps = L.group(None, "Lamps")
    for x in (-5.0, 3.6):
        gas = L.kit(lamps, "LampPost", (x, 0.06, -2.9), (0, 180, 0), (0.75, 0.75, 0.75),
                    colors={"metal": (0.12, 0.12, 0.14, 1), "light": (1.0, 0.8, 0.45, 1)})
        L.show(gas, [(0, 20)])
    for x in (-4.4, 0.8, 5.2):
        new = L.kit(lamps, "LampPost", (x, 0.06, -2.9), (0, 180, 0), (0.9, 0.9, 0.9),
                    colors={"metal": (0.55, 0.58, 0.62, 1), "light": (0.95, 0.95, 1.0, 1)})
        L.show(new, [(20, d)])
        light_up(L, child(new, "Bulb"), (35, 37), (1.0, 0.95, 0.8), duration=d)
    boxes = L.group(None, "Mailboxes")
    for x, colour, span in ((-1.2, (0.2, 0.4, 0.75, 1), (0, ERA2)), (6.2, (0.2, 0.5, 0.3, 1), (ERA3, d))):
        mb = L.kit(boxes, "Mailbox", (x, 0.12, 5.95), (0, 180, 0), colors={"box": colour})
        L.show(mb, [span])

    # Horses and carts of the first years.
    traffic = L.group(None, "Traffic")
    carts = L.group(None, "Carts")
    other = L.kit(traffic, "Horse", (9, 0, LANE_W), (0, -90, 0), (0.6, 0.6, 0.6), name="DrayHorse",
                  colors={"coat": (0.2, 0.16, 0.14, 1)}, pose="walk")
    other_route = [(0, 9.5, LANE_W), (1.5, 9.5, LANE_W), (12, -9.5, LANE_W), (ERA2, -9.5, LANE_W)]
    walk(L, other, other_route, swing=18, step=0.8)
    L.show(other, [(0, ERA2)])
    dray = cart(L, carts, "Dray", (10.6, 0, LANE_W), rgba(0.45, 0.3, 0.18))
    dray.rot = (0, -90, 0)
    L.move(dray, [(t, x + 1.7, 0, z) for t, x, z in other_route])
    L.show(dray, [(0, ERA2)])
    tied = L.kit(traffic, "Horse", (-6.4, 0.12, 6.4), (0, 170, 0), (0.6, 0.6, 0.6), name="TiedHorse",
                 colors={"coat": (0.85, 0.8, 0.72, 1)}, pose="graze")
    L.show(tied, [(0, ERA2)])

    # Cars of the middle years, and modern ones later.
    def car(name, paint, route, span, scale=0.55):
        c = L.kit(traffic, "Car", (route[0][1], 0, route[0][3]), (0, 90, 0), (scale, scale, scale), name=name,
                  colors={"paint": paint})
        drive(L, c, route)
        L.show(c, [span])
        return c

    car("OldCar", (0.1, 0.1, 0.12, 1), [(0, -9, 0, LANE_E), (ERA2 + 1, -9, 0, LANE_E), (19, 9, 0, LANE_E),
                                         (d, 9, 0, LANE_E)], (ERA2, 20))
    car("OldCar", (0.5, 0.15, 0.15, 1), [(0, 9, 0, LANE_W), (16, 9, 0, LANE_W), (17.3, 5.4, 0, LANE_W),
                                          (17.9, 4.2, 0, KERB), (18.4, 3.2, 0, KERB), (ERA3 - 1, 3.2, 0, KERB), (ERA3, -9, 0, KERB),
                                          (d, -9, 0, KERB)],
        (ERA2, ERA3))
    car("OldCar", (0.75, 0.7, 0.55, 1), [(0, 9, 0, LANE_W), (20, 9, 0, LANE_W), (24, -9, 0, LANE_W),
                                          (d, -9, 0, LANE_W)], (19.5, 24.5))
    car("NewCar", (0.95, 0.75, 0.15, 1), [(0, 9, 0, LANE_W), (ERA3 + 1, 9, 0, LANE_W), (30.0, 0.2, 0, LANE_W),
                                           (30.6, -1.2, 0, KERB), (31.1, -2.4, 0, KERB), (d, -2.4, 0, KERB)], (ERA3, d))
    car("NewCar", (0.85, 0.2, 0.2, 1), [(0, -9, 0, LANE_E), (30, -9, 0, LANE_E), (34, 9, 0, LANE_E),
                                         (d, 9, 0, LANE_E)], (29.5, 34.5))
    bus = L.kit(traffic, "Bus", (-10, 0, LANE_E), (0, 90, 0), (0.42, 0.42, 0.42), name="Bus",
                colors={"paint": (0.85, 0.2, 0.2, 1)})
    drive(L, bus, [(0, -10, 0, LANE_E), (35, -10, 0, LANE_E), (37, -3.5, 0, LANE_E), (d, -3.5, 0, LANE_E)])
    L.show(bus, [(34.5, d)])
    charger = L.group(street, "Charger", (4.5, 0.12, 5.95))
    L.o(charger, "Post", "box", (0, 0.55, 0), (0.3, 1.1, 0.2), rgba(0.3, 0.75, 0.45))
    L.o(charger, "Screen", "box", (0, 0.85, -0.11), (0.2, 0.15, 0.02), rgba(0.6, 0.9, 1.0))
    L.show(charger, [(ERA3, d)])

    # Bicycles through the years.
    bikes = L.group(None, "Bicycles")
    rider_bike = L.kit(bikes, "Bicycle", (-9, 0, LANE_E - 0.9), (0, 90, 0), colors={"frame": (0.1, 0.1, 0.1, 1)})
    drive(L, rider_bike, [(0, -9, 0, LANE_E - 0.9), (3, -9, 0, LANE_E - 0.9), (11, 9, 0, LANE_E - 0.9),
                          (d, 9, 0, LANE_E - 0.9)])
    for x in (-2.6, -2.0):
        b = L.kit(bikes, "Bicycle", (x, 0.12, 5.9), (0, 100, 0), colors={"frame": (0.2, 0.5, 0.9, 1)})
        L.show(b, [(ERA3, d)])

    # People on both pavements, era by era.
    people = L.group(None, "People")
    eras = ((0, ERA2), (ERA2, ERA3), (ERA3, d))
    dress = (((0.3, 0.25, 0.22, 1), (0.5, 0.4, 0.35, 1), (0.2, 0.2, 0.25, 1), (0.7, 0.65, 0.55, 1)),
             ((0.6, 0.25, 0.25, 1), (0.3, 0.45, 0.7, 1), (0.85, 0.8, 0.6, 1), (0.35, 0.55, 0.4, 1)),
             ((0.95, 0.5, 0.2, 1), (0.2, 0.7, 0.8, 1), (0.9, 0.3, 0.6, 1), (0.5, 0.8, 0.3, 1)))
    for e, (a, b) in enumerate(eras):
        for k in range(4):
            kit = "Child" if k == 3 else "Person"
            z = (FRONT_WALK - 0.3, BACK_WALK + 0.4, FRONT_WALK + 0.4, BACK_WALK - 0.3)[k]
            going = 1 if k % 2 == 0 else -1
            x0 = -8.5 * going
            stop = round(a + (b - a) * (0.35 + 0.1 * k), 2)
            route = [(0, x0, z), (a, x0, z), (stop, x0 * -0.1 + 1.5 * k - 2, z), (stop + 1.5, x0 * -0.1 + 1.5 * k - 2, z),
                     (b, -x0, z), (d, -x0, z)]
            route = [r for i, r in enumerate(route) if i == 0 or r[0] > route[i - 1][0]]
            colours = dict(person_colors(rng), shirt=dress[e][k], trousers=dress[e][(k + 2) % 4])
            p = L.kit(people, kit, (x0, 0.12, z), name="Walker", colors=colours)
            walk(L, p, route)
            L.show(p, [(a, b)])
    for x, z, yaw, span in ((-3.8, 6.9, 170, (0, ERA2)), (3.0, -2.2, 200, (ERA2, ERA3)), (-5.8, -2.0, 160, (ERA3, d)),
                            (5.6, 7.2, 190, (0, d))):
        p = L.kit(people, "Person", (x, 0.12, z), (0, yaw, 0), name="Chatter", colors=person_colors(rng),
                  pose="wave" if span[0] > 0 else "stand")
        L.show(p, [span])
    cats = L.group(None, "Cats")
    for x, y, z, fur, span in ((1.7, 0.12, 7.9, (0.1, 0.1, 0.1, 1), (0, ERA2)),
                               (-5.3, 0.12, 7.8, (0.6, 0.6, 0.62, 1), (ERA2, d))):
        c = L.kit(cats, "Cat", (x, y, z), (0, 170, 0), (1.5, 1.5, 1.5), pose="sit", colors={"fur": fur})
        L.show(c, [span])

    # ---- what the player looks for
    horse = L.kit_target("CartHorse", "Horse", (-9, 0, LANE_E), (0, 90, 0), (0.6, 0.6, 0.6),
                         colors={"coat": (0.55, 0.33, 0.18, 1), "mane": (0.95, 0.92, 0.85, 1)}, pose="walk",
                         collider=("box", (0, 1.1, 0.2), (1.4, 1.7, 1.5)), find=[(3, 10)])
    L.clue(horse, "the horse pulling the milk cart", "拉牛奶车的马")
    route = [(0, -9.5, LANE_E), (0.5, -9.5, LANE_E), (12.5, 9.5, LANE_E), (ERA2, 9.5, LANE_E)]
    walk(L, horse, route, swing=18, step=0.8)
    L.show(horse, [(0, ERA2)])
    milk = cart(L, carts, "MilkCart", (-11, 0, LANE_E), rgba(0.85, 0.85, 0.8))
    milk.rot = (0, 90, 0)
    L.move(milk, [(t, x - 1.7, 0, z) for t, x, z in route])
    L.show(milk, [(0, ERA2)])

    boy = L.kit_target("Paperboy", "Child", (6, 0.12, FRONT_WALK - 0.6), pose="wave",
                       colors={"shirt": (0.55, 0.4, 0.25, 1), "trousers": (0.35, 0.35, 0.38, 1),
                               "hair": (0.1, 0.08, 0.06, 1), "skin": (0.96, 0.8, 0.66, 1)},
                       collider=("box", (0, 0.65, 0), (0.65, 1.3, 0.65)), find=[(6, 9.2)])
    L.clue(boy, "the boy who stops to call the news", "停下来叫卖报纸的男孩")
    lane = FRONT_WALK - 0.6
    walk(L, boy, [(0, 6.5, lane), (2, 5.0, lane), (3, 5.0, lane), (5.7, 1.5, lane), (6.0, 1.5, lane - 0.15), (9.3, 1.5, lane - 0.15),
                  (12.5, -3.5, lane), (d, -3.5, lane)])
    L.show(boy, [(0, ERA2)])

    gas = L.kit_target("GasLamp", "LampPost", (-1.6, 0.06, -2.9), (0, 180, 0), (0.75, 0.75, 0.75),
                       colors={"metal": (0.15, 0.3, 0.2, 1), "light": (1.0, 0.8, 0.45, 1)},
                       collider=("box", (0, 1.85, 0.2), (0.9, 3.7, 1.2)), find=[(0, 19)])
    L.clue(gas, "the gas lamp that lights the park gate", "照着公园大门的煤气灯")
    L.show(gas, [(0, 20)])

    old = L.kit_target("VintageCar", "Car", (-9, 0, LANE_E), (0, 90, 0), (0.55, 0.55, 0.55),
                       colors={"paint": (0.15, 0.4, 0.25, 1), "trim": (0.85, 0.8, 0.6, 1)},
                       collider=("box", (0, 0.65, 0), (1.3, 1.3, 1.5)), find=[(17.5, 25)])
    L.clue(old, "the old car that idles mid-street", "停在路中间的老爷车")
    drive(L, old, [(0, -9, 0, LANE_E), (15, -9, 0, LANE_E), (17.5, -3.6, 0, LANE_E), (25, -3.6, 0, LANE_E),
                   (26.8, 9, 0, LANE_E), (d, 9, 0, LANE_E)])
    L.show(old, [(ERA2, ERA3)])

    bike = L.kit_target("RedBicycle", "Bicycle", (0.9, 0.12, 6.2), (0, 80, 0),
                        colors={"frame": (0.85, 0.15, 0.15, 1), "saddle": (0.15, 0.1, 0.08, 1)},
                        collider=("box", (0, 0.5, 0), (0.8, 0.9, 0.9)), find=[(15, 26)])
    L.clue(bike, "the bicycle the postman leaves a while", "邮递员暂时停放的自行车")
    L.show(bike, [(14.5, ERA3)])
    postman = L.kit(people, "Person", (9, 0.12, BACK_WALK), name="Postman",
                    colors=dict(person_colors(rng), shirt=(0.2, 0.3, 0.55, 1), trousers=(0.2, 0.3, 0.55, 1)))
    walk(L, postman, [(0, 9, BACK_WALK - 0.4), (13, 9, BACK_WALK - 0.4), (14.5, 3.4, BACK_WALK - 0.4),
                      (16, 2.4, BACK_WALK + 0.6), (25, 2.4, BACK_WALK + 0.6), (ERA3, 9, BACK_WALK - 0.4),
                      (d, 9, BACK_WALK - 0.4)])
    L.show(postman, [(ERA2, ERA3)])

    ecar = L.kit_target("ElectricCar", "Car", (9, 0, LANE_W), (0, -90, 0), (0.55, 0.55, 0.55),
                        colors={"paint": (0.2, 0.75, 0.75, 1), "glass": (0.15, 0.2, 0.3, 1)},
                        collider=("box", (0, 0.65, 0), (1.3, 1.3, 1.5)), find=[(31, d)])
    L.clue(ecar, "the car that plugs in at the kerb", "停在路边充电的汽车")
    drive(L, ecar, [(0, 9, 0, LANE_W), (28, 9, 0, LANE_W), (30.0, 6.8, 0, LANE_W), (30.6, 5.6, 0, KERB),
                    (31, 4.6, 0, KERB), (d, 4.6, 0, KERB)])
    L.show(ecar, [(ERA3, d)])

    tree = L.kit_target("Sapling", "Tree", (2.8, 0.06, -6.2), scale=(0.22, 0.22, 0.22),
                        colors={"leaves": (0.45, 0.75, 0.35, 1)},
                        collider=("box", (0, 1.9, 0), (3.2, 3.8, 3.2)), find=[(1, 11)])
    L.clue(tree, "the sapling that grows into a giant", "日后长成大树的小苗")
    L.size(tree, [(0, 0.22, 0.22, 0.22), (ERA2, 0.3, 0.3, 0.3)])
    L.show(tree, [(0, ERA2)])
    grown = L.kit(park, "Tree", (2.8, 0.06, -6.2), scale=(0.3, 0.3, 0.3), name="OldTree",
                  colors={"leaves": (0.45, 0.75, 0.35, 1)})
    L.size(grown, [(0, 0.3, 0.3, 0.3), (ERA2, 0.3, 0.3, 0.3), (ERA3, 0.75, 0.75, 0.75), (d, 1.05, 1.05, 1.05)])
    L.show(grown, [(ERA2, d)])
    for leaves in child(grown, "Crown").subtree():
        if leaves.mesh:
            L.tint(leaves, [(0, 0.45, 0.75, 0.35, 1), (ERA2, 0.4, 0.7, 0.33, 1), (ERA3, 0.3, 0.62, 0.3, 1),
                            (d, 0.25, 0.5, 0.25, 1)])

    cat = L.kit_target("GingerCat", "Cat", (-3.4, 0.6, -3.55), (0, 170, 0), (1.5, 1.5, 1.5), pose="sleep",
                       colors={"fur": (0.95, 0.55, 0.2, 1)},
                       collider=("box", (0, 0.2, 0), (0.5, 0.4, 0.5)), find=[(ERA3 + 1, 36)])
    L.clue(cat, "the cat napping once the street is new", "街道翻新后来打盹的猫")
    L.show(cat, [(ERA3, 36.5)])
    # The moments a player notices, shown over the time slider.
    L.moment(13, "arrival")
    L.moment(27, "lights")
    L.moment(33, "sunset")
    L.moment(37, "lights")
    return L
