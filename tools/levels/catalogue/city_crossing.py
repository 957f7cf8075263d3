"""The CityCrossing level: a day at a busy crossing, from bright morning to lamp-lit evening.
Cars and a courier on a red bicycle stream through while the lights are green; at the red
light the yellow bus pulls in at the stop, its door opens, passengers change, and people
cross on the zebra. Pigeons peck by the fountain until the bus's hiss sends the flock up
for a lap round the square. A dog walker paces the square; at dusk the shop windows and
street lamps come on and the orange cat slips out to sit on the shop step."""

from levels.scene_model import Level
from levels.palette import WHITE, rgba
from levels.placing import crowd, person_colors
from levels import routines
from levels.decor import falling
from levels.lv3_decor import day_to_night, drive, glow_from, hop_keys, part, walker

ASPHALT = rgba(0.3, 0.3, 0.33)
PAVING = rgba(0.74, 0.72, 0.68)
GREEN_PHASES = [(0, 8), (18, 26)]
RED_PHASES = [(10, 18), (28, 30)]


def traffic_light(L, parent, pos, name):
    light = L.group(parent, name, pos)
    L.o(light, "Pole", "cylinder", (0, 1.4, 0), (0.14, 2.8, 0.14), rgba(0.2, 0.2, 0.22))
    L.o(light, "Head", "box", (0, 3.1, 0), (0.45, 1.2, 0.35), rgba(0.12, 0.12, 0.14))
    phases = {"Red": RED_PHASES, "Amber": [(8, 10), (26, 28)], "Green": GREEN_PHASES}
    colours = {"Red": (1, 0.15, 0.1), "Amber": (1, 0.7, 0.1), "Green": (0.2, 1, 0.3)}
    for i, lamp_name in enumerate(("Red", "Amber", "Green")):
        on = colours[lamp_name]
        lamp = L.o(light, lamp_name, "sphere", (0, 3.45 - 0.36 * i, -0.18), (0.28, 0.28, 0.06),
                   (*(c * 0.3 for c in on), 1))
        keys = []
        for a, b in phases[lamp_name]:
            keys += ([] if a == 0 else [(a, 0, 0, 0)]) + [(a, *on), (b, *on)]
            if b < L.duration:
                keys.append((b, 0, 0, 0))
        if keys[0][0] > 0:
            keys.insert(0, (0, 0, 0, 0))
        if keys[-1][0] < L.duration:
            keys.append((L.duration, 0, 0, 0))
        L.glow(lamp, keys)
    return light


def umbrella_walker(L, people, group, route, canopy, name, target=None):
    """Someone who walks out into the rain under an open umbrella."""
    person = walker(L, people, route)
    parts = {"Base": {"active": False}}
    pos = (route[0][1], 1.0, route[0][2])
    if target:
        brolly = L.kit_target("Umbrella", "Umbrella", pos, scale=(0.45, 0.45, 0.45),
                              colors={"canopy": canopy, "trim": (0.9, 0.2, 0.15, 1)}, parts=parts, find=target)
    else:
        brolly = L.kit(group, "Umbrella", pos, scale=(0.45, 0.45, 0.45), colors={"canopy": canopy},
                       parts=parts, name=name)
    L.move(brolly, [(t, x, 1.0, z) for t, x, z in route])
    L.show(brolly, [(route[1][0], route[2][0])])
    return brolly


def build(seed):
    L = Level("CityCrossing", 30, view=12, seed=seed)
    d = L.duration
    day_to_night(L, dusk=20, night=25)

    # The street: paving, the road with its lanes and the zebra crossing.
    L.o(None, "Ground", "box", (0, -0.5, -1), (15, 1, 24), PAVING)
    L.o(None, "Road", "box", (0, 0.01, 2.1), (15, 0.02, 5.8), ASPHALT)
    for z in (-0.8, 5.0):
        L.o(None, "Kerb", "box", (0, 0.06, z), (15, 0.12, 0.2), rgba(0.85, 0.84, 0.8))
    markings = L.group(None, "Markings")
    for i in range(7):
        x = -6.5 + i * 2.2
        if abs(x) > 1.5:
            L.o(markings, "Dash", "box", (x, 0.025, 2.1), (1.2, 0.02, 0.15), WHITE)
    for i in range(6):
        L.o(markings, "Zebra", "box", (0, 0.025, -0.4 + i * 0.95), (2.0, 0.02, 0.5), WHITE)
    L.o(markings, "StopLine", "box", (-1.25, 0.025, 0.9), (0.2, 0.02, 3.0), WHITE)
    L.o(markings, "StopLine", "box", (1.25, 0.025, 3.4), (0.2, 0.02, 3.0), WHITE)
    L.o(None, "BackWalk", "box", (0, 0.02, 7.0), (15, 0.04, 3.8), rgba(0.8, 0.77, 0.72))

    # The shops across the road, lit from dusk.
    shops = L.group(None, "Shops")
    looks = [dict(walls=(0.85, 0.6, 0.5, 1), awning=(0.2, 0.5, 0.8, 1), stripes=(0.95, 0.95, 0.95, 1)),
             dict(walls=(0.95, 0.88, 0.65, 1), awning=(0.85, 0.25, 0.2, 1), stripes=(0.98, 0.9, 0.8, 1)),
             dict(walls=(0.6, 0.75, 0.7, 1), awning=(0.95, 0.7, 0.2, 1), stripes=(0.3, 0.3, 0.35, 1))]
    for i, x in enumerate((-4.5, 0.0, 4.5)):
        shop = L.kit(shops, "Shop", (x, 0, 10.2), (0, 180, 0), colors=looks[i], name="Shop")
        glow_from(L, part(shop, "ShopWindow"), 19 + i, (0.95, 0.8, 0.45))
    lamps = L.group(None, "Lamps")
    for x, z in ((-6.0, 5.6), (-2.2, 5.6), (2.4, 5.6), (6.0, 5.6), (-6.0, -1.3), (6.2, -1.3)):
        lamp = L.kit(lamps, "LampPost", (x, 0, z), (0, 180 if z > 0 else 0, 0))
        glow_from(L, part(lamp, "Bulb"), 21, (1, 0.85, 0.5))
    signals = L.group(None, "Signals")
    traffic_light(L, signals, (1.6, 0, -1.2), "TrafficLight")
    traffic_light(L, signals, (-1.6, 0, 5.4), "TrafficLight")

    # The back pavement: benches, planters, people waiting and chatting.
    back = L.group(None, "BackStreet")
    L.kit(back, "Bench", (-4.0, 0, 7.0), (0, 180, 0))
    L.kit(back, "Bench", (4.4, 0, 7.2), (0, 180, 0), colors={"wood": (0.3, 0.45, 0.3, 1)})
    for x in (-1.2, 2.0):
        L.kit(back, "Bush", (x, 0, 7.9), (0, 180, 0), (0.8, 0.8, 0.8), pose="berries")
    L.kit(back, "Barrel", (-6.3, 0, 7.1), (0, 0, 0), (0.8, 0.8, 0.8))
    crowd(L, back, 5, (-5.5, 5.5), (6.4, 7.6), name="Shopper", poses=("stand", "wave", "stand"),
          avoid=((-3.0, 6.4, 0.9), (3.2, 6.5, 1.0), (-4.0, 7.0, 1.0), (4.4, 7.2, 1.0)), facing=180)
    L.kit(back, "Person", (-4.3, 0, 7.05), (0, 180, 0), name="Reader", colors=person_colors(L.rng), pose="sit")

    # The front square: bus shelter, cafe tables, fountain, trees, the bicycle stand.
    square = L.group(None, "Square")
    shelter = L.group(square, "Shelter", (-4.6, 0, -2.2))
    L.o(shelter, "Roof", "box", (0, 2.4, 0), (3.0, 0.12, 1.3), rgba(0.25, 0.45, 0.65))
    for x in (-1.4, 1.4):
        L.o(shelter, "Post", "cylinder", (x, 1.2, 0.5), (0.1, 2.4, 0.1), rgba(0.3, 0.3, 0.32))
    L.o(shelter, "Glass", "box", (0, 1.3, 0.6), (2.8, 1.8, 0.04), rgba(0.7, 0.85, 0.95, 0.35))
    L.o(shelter, "Sign", "cylinder", (1.7, 2.6, -0.4), (0.5, 0.05, 0.5), rgba(0.95, 0.8, 0.2), (90, 0, 0))
    L.kit(square, "Bench", (-4.6, 0, -2.4), (0, 180, 0), colors={"wood": (0.55, 0.35, 0.2, 1)})
    for x, z, r in ((-5.3, -2.6, 170), (-3.9, -2.5, 190)):
        L.kit(square, "Person", (x, 0, z), (0, r, 0), colors=person_colors(L.rng), pose="sit")
    fountain = L.group(square, "Fountain", (-1.6, 0, -6.0))
    L.o(fountain, "Basin", "cylinder", (0, 0.25, 0), (2.4, 0.5, 2.4), rgba(0.7, 0.7, 0.72))
    L.o(fountain, "Water", "cylinder", (0, 0.45, 0), (2.1, 0.1, 2.1), rgba(0.4, 0.65, 0.9))
    L.o(fountain, "Column", "cylinder", (0, 0.9, 0), (0.3, 1.0, 0.3), rgba(0.75, 0.75, 0.78))
    L.o(fountain, "Bowl", "hemisphere", (0, 1.4, 0), (0.9, 0.3, 0.9), rgba(0.75, 0.75, 0.78), (180, 0, 0))
    spray = L.o(fountain, "Spray", "sphere", (0, 1.7, 0), (0.35, 0.5, 0.35), rgba(0.7, 0.85, 1.0))
    L.size(spray, [(i * 1.0, 0.35, 0.5 if i % 2 else 0.7, 0.35) for i in range(int(d) + 1)])
    cafe = L.group(None, "Cafe")
    for x, z, canopy in ((3.0, -5.0, (0.9, 0.3, 0.3, 1)), (5.2, -6.8, (0.3, 0.6, 0.4, 1))):
        L.kit(cafe, "Table", (x, 0, z), (0, 0, 0), (0.8, 1, 0.8))
        L.kit(cafe, "Umbrella", (x, 0, z), (0, 0, 0), colors={"canopy": canopy})
        L.kit(cafe, "Chair", (x - 0.8, 0, z), (0, 90, 0))
        L.kit(cafe, "Chair", (x + 0.8, 0, z), (0, -90, 0))
        L.kit(cafe, "Person", (x - 0.8, 0, z), (0, 90, 0), colors=person_colors(L.rng), pose="sit")
        L.kit(cafe, "Cup", (x + 0.2, 0.76, z), (0, 0, 0), (1.5, 1.5, 1.5))
    trees = L.group(None, "Trees")
    for x, z, s in ((-6.0, -8.8, 0.85), (5.6, -9.3, 0.8), (0.9, -9.6, 0.7)):
        L.kit(trees, "Tree", (x, 0, z), (0, L.rng.uniform(0, 90), 0), (s, s, s))
    for x, z in ((-3.6, -9.4), (3.2, -9.0), (-6.2, -5.0)):
        L.kit(trees, "Bush", (x, 0, z), (0, L.rng.uniform(0, 90), 0), (0.9, 0.9, 0.9))
    bikes = L.group(None, "BikeStand")
    for x, frame in ((3.0, (0.2, 0.45, 0.85, 1)), (5.4, (0.3, 0.65, 0.3, 1))):
        L.kit(bikes, "Bicycle", (x, 0, -2.2), (0, 90, 0), colors={"frame": frame})
    L.o(bikes, "Rack", "box", (4.3, 0.35, -2.45), (5.0, 0.08, 0.08), rgba(0.4, 0.4, 0.42))

    # Traffic: cars go with the green light and wait at the stop lines on red.
    traffic = L.group(None, "Traffic")
    paints = [(0.2, 0.4, 0.8, 1), (0.85, 0.85, 0.88, 1), (0.2, 0.6, 0.35, 1), (0.55, 0.2, 0.5, 1)]
    car = L.kit(traffic, "Car", (9, 0, 3.3), colors={"paint": paints[0]})
    drive(L, car, [(0, 9, 3.3), (3.5, -10, 3.3), (d, -10, 3.3)])
    car = L.kit(traffic, "Car", (12, 0, 3.3), colors={"paint": paints[1]})
    drive(L, car, [(0, 12, 3.3), (6.5, 3.6, 3.3), (18.5, 3.6, 3.3), (22.5, -10, 3.3), (d, -10, 3.3)])
    car = L.kit(traffic, "Car", (16, 0, 3.3), colors={"paint": paints[2]})
    drive(L, car, [(0, 16, 3.3), (8.5, 8.3, 3.3), (19.2, 8.3, 3.3), (24.5, -10, 3.3), (d, -10, 3.3)])
    car = L.kit(traffic, "Car", (-10, 0, 0.9), colors={"paint": paints[3]})
    drive(L, car, [(0, -10, 0.9), (1.5, -10, 0.9), (5.0, 10, 0.9), (d, 10, 0.9)])
    car = L.kit(traffic, "Car", (-12, 0, 0.9), colors={"paint": (0.95, 0.55, 0.2, 1)})
    drive(L, car, [(0, -12, 0.9), (19.5, -12, 0.9), (24.5, 10, 0.9), (d, 10, 0.9)])
    bus = L.kit(traffic, "Bus", (-16, 0, 0.9), colors={"paint": (0.98, 0.8, 0.15, 1)})
    drive(L, bus, [(0, -16, 0.9), (5.5, -16, 0.9), (10.0, -5.3, 0.9), (18.4, -5.3, 0.9), (24, 12, 0.9),
                   (d, 12, 0.9)], radius=0.5)
    L.turn(part(bus, "Door"), [(0, 0, 0, 0), (10.5, 0, 0, 0), (11.3, 0, 80, 0), (17.2, 0, 80, 0),
                               (18.0, 0, 0, 0)])

    # People: passengers change at the stop, walkers cross on red.
    people = L.group(None, "People")
    off = walker(L, people, [(0, -3.5, -0.3), (11.5, -3.5, -0.3), (13.5, -3.5, -1.6), (16, -6.0, -4.0),
                             (20, -6.0, -9.5), (d, -6.0, -9.5)])
    L.show(off, [(11.3, d)])
    on = walker(L, people, [(0, -6.3, -3.8), (9, -6.3, -3.8), (12.5, -3.6, -1.5), (14.5, -3.6, -0.3),
                            (d, -3.6, -0.3)])
    L.show(on, [(0, 14.6)])
    for x, z0, z1, t0 in ((-0.5, -2.0, 6.2, 10.6), (0.5, 6.0, -2.2, 11.4), (0.2, -2.3, 6.0, 13.0)):
        walker(L, people, [(0, x - 3, z0 - 0.4), (t0 - 2.5, x, z0), (t0, x, z0), (t0 + 4.2, x, z1),
                           (t0 + 7, x + 2.5, z1 + (0.6 if z1 > 0 else -0.8)), (d, x + 2.5, z1 + (0.6 if z1 > 0 else -0.8))])
    walker(L, people, [(0, 6.5, 6.3), (8, -6.5, 6.3), (9, -6.5, 6.3), (17, 6.5, 6.3), (18, 6.5, 6.3),
                       (26, -6.5, 6.3), (d, -6.5, 6.3)], kit="Child")
    waiter = walker(L, people, [(0, 4.1, -3.6), (4, 4.1, -3.6), (6, 4.1, -6.0), (8, 4.1, -6.0), (10, 4.1, -3.6),
                                (18, 4.1, -3.6), (20, 2.0, -4.2), (22, 2.0, -4.2), (24, 4.1, -3.6), (d, 4.1, -3.6)],
                    colors={"shirt": (0.95, 0.95, 0.95, 1), "trousers": (0.1, 0.1, 0.12, 1)})
    waiter.name = "Waiter"

    # The courier on the red bicycle: along the near kerb, then back along the far one.
    riders = L.group(None, "Riders")
    route = [(0, -8, -0.25), (1, -8, -0.25), (8, 8, -0.25), (19, 8, 4.55), (27, -8, 4.55), (d, -8, 4.55)]
    rider = L.kit(riders, "Person", (-8.2, 0.48, -0.25), colors=person_colors(L.rng), pose="sit",
                  parts={"ArmL": {"rotation": [-70, 0, 0]}, "ArmR": {"rotation": [-70, 0, 0]}})
    routines.walk(L, rider, [(t, x - 0.21 if t < 13 else x + 0.21, z) for t, x, z in route], limbs=False)

    # The dog walker: up and down the square.
    owner_route = [(0, -5.5, -3.0), (7, 0.8, -3.0), (8.5, 0.8, -3.0), (15.5, -5.5, -3.0), (17, -5.5, -3.0),
                   (24, 0.8, -3.0), (25.5, 0.8, -3.0), (d, -4.0, -3.0)]
    walker(L, people, owner_route, colors={"shirt": (0.55, 0.3, 0.65, 1)})

    # Pigeons peck about in front of the fountain and take one lap round the square.
    flock = L.group(None, "Pigeons")
    grey = {"feathers": (0.55, 0.56, 0.62, 1), "wings": (0.45, 0.46, 0.52, 1), "breast": (0.6, 0.5, 0.62, 1)}
    for i, (x, z) in enumerate(((-3.4, -8.2), (-2.6, -7.9), (-1.7, -8.5), (-0.8, -7.8), (0.0, -8.4),
                                (-2.2, -9.2), (-0.9, -9.3))):
        bird = L.kit(flock, "Bird", (x, 0, z), (0, L.rng.uniform(-180, 180), 0), (1.6, 1.6, 1.6), colors=grey)
        up, down = 12.0 + 0.15 * i, 16.0 + 0.15 * i
        keys = hop_keys(0, up - 0.5, (x, 0, z), 0.06, 0.8 + 0.1 * i)
        keys += [(up, x, 1.5, z), (up + 1.0, 1.4, 4.0, -6.5), (up + 2.0, -1.6, 4.5, -4.0),
                 (up + 3.0, -4.6, 4.0, -6.5), (down, x, 0, z)]
        keys += hop_keys(down + 0.4, d, (x, 0, z), 0.06, 0.9 + 0.1 * i)
        L.move(bird, routines.dedupe_times(keys))
        routines.flap(L, bird, up - 0.3, down + 0.3)

    # Rain at dusk: umbrellas go up along the street.
    rain = L.group(None, "Rain")
    L.show(rain, [(17, 26)])
    falling(L, rain, "Drop", 40, d, "capsule", (0.04, 0.3, 0.04), rgba(0.75, 0.85, 1.0, 0.8))
    brollies = L.group(None, "Umbrellas")
    canopies = [(0.2, 0.35, 0.8, 1), (0.15, 0.15, 0.18, 1)]
    routes = [[(0, -7.5, -1.15), (17, -7.5, -1.15), (26, 7.5, -1.15), (d, 7.5, -1.15)],
              [(0, 7.5, 6.1), (16.5, 7.5, 6.1), (25.5, -7.5, 6.1), (d, -7.5, 6.1)],
              [(0, 7.5, -7.0), (17.5, 7.5, -7.0), (26, -7.5, -7.0), (d, -7.5, -7.0)]]
    for i, way in enumerate(routes[:2]):
        umbrella_walker(L, people, brollies, way, canopies[i], "Umbrella")

    # Dogs about the street, a second mailbox, crates by the grocer's door.
    pets = L.group(None, "Pets")
    L.kit(pets, "Dog", (3.7, 0, -5.6), (0, 200, 0), (1.3, 1.3, 1.3),
          colors={"fur": (0.95, 0.95, 0.9, 1), "ears": (0.8, 0.75, 0.7, 1)}, pose="sit")
    L.kit(pets, "Dog", (5.5, 0, 6.6), (0, 160, 0), (1.3, 1.3, 1.3),
          colors={"fur": (0.2, 0.2, 0.22, 1), "ears": (0.1, 0.1, 0.1, 1)}, pose="sit")
    L.kit(pets, "Cat", (-5.3, 0.45, -1.9), (0, 150, 0), colors={"fur": (0.15, 0.15, 0.17, 1)}, pose="sleep")
    L.kit(pets, "Mailbox", (-2.8, 0, 6.3), (0, 90, 0), (1.5, 1.5, 1.5), colors={"box": (0.85, 0.2, 0.15, 1)})
    L.kit(back, "Crate", (-0.9, 0, 8.3), (0, 8, 0), (1.05, 1.05, 1.05))
    grocer = L.kit(people, "Chef", (0.5, 0, 8.4), (0, 180, 0), name="Grocer", pose="carry")
    routines.walk(L, grocer, [(0, 0.5, 8.4), (18.5, 0.5, 8.4), (21.5, 1.0, 6.9), (22.5, 1.0, 6.9),
                              (25.5, 0.5, 8.4), (d, 0.5, 8.4)])
    L.show(grocer, [(18.5, 25.5)])

    # The targets.
    brown = {"fur": (0.6, 0.38, 0.2, 1), "ears": (0.25, 0.15, 0.08, 1)}
    dog = L.kit_target("Dog", "Dog", (-5.5, 0, -3.8), scale=(1.4, 1.4, 1.4), colors=brown, find=[(0, d)])
    routines.walk(L, dog, [(t, x, z - 0.8) for t, x, z in owner_route])
    L.clue(dog, "the dog taking its owner for a walk", "带着主人遛弯的狗")
    bike = L.kit_target("Bicycle", "Bicycle", (-8, 0, -0.25), colors={"frame": (0.9, 0.15, 0.15, 1)},
                        find=[(3.4, 6.7), (22.3, 25.3)])
    routines.walk(L, bike, route, limbs=False)
    L.clue(bike, "the bike that rides on the green light", "绿灯时穿街而过的单车")
    mailbox = L.kit_target("Mailbox", "Mailbox", (2.0, 0, 5.45), (0, 90, 0), (1.6, 1.6, 1.6),
                           colors={"box": (0.2, 0.4, 0.85, 1)}, pose="flagUp")
    L.clue(mailbox, "the mailbox with a letter to go", "有信要寄出的邮筒")
    brolly = umbrella_walker(L, people, None, routes[2], (0.98, 0.8, 0.15, 1), None, target=[(19.6, 25)])
    L.clue(brolly, "the umbrella that comes out with rain", "下雨才出来的那把伞")
    crate = L.kit_target("Crate", "Crate", (0.5, 0.95, 8.0), (0, 180, 0), (1.18, 1.18, 1.18),
                         colors={"trim": (0.85, 0.2, 0.15, 1)}, find=[(22.6, d)])
    L.show(crate, [(18.5, d)])
    L.move(crate, [(0, 0.5, 0.95, 7.9), (18.5, 0.5, 0.95, 7.9), (21.5, 1.0, 0.95, 6.4), (22.5, 1.0, 0, 6.2),
                   (d, 1.0, 0, 6.2)])
    L.clue(crate, "the crate the grocer sets down at dusk", "黄昏时店主搬出的箱子")
    # The moments a player notices, shown over the time slider.
    L.moment(8, "arrival")
    L.moment(18, "arrival")
    L.moment(20, "sunset")
    L.moment(22, "lights")
    return L
