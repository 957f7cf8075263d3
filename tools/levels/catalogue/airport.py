"""The Airport level: an afternoon at a small airport that runs on into the night. At the start
a jet taxis out and takes off over the front runway, a helicopter settles on its pad and a bus
brings passengers out to the plane at the far gate while the baggage train runs along the apron;
a suitcase tips off its last cart and lies on the tarmac until a loader fetches it. Pigeons
circle the grass and one of them rests on the taxiway sign for a while. As the sun goes down
the plane with the red tail comes in to land, rolls out, taxis to the empty middle gate and the
marshaller walks out to wave it in, while the terminal windows and the runway lights come on."""

import math

from levels.scene_model import Level
from levels.palette import GRASS, WHITE, rgba
from levels.decor import stage
from levels.placing import person_colors
from levels.routines import flap, walk
from levels.lv6_decor import child, daylight, drive, light_up, spin_keys, suitcase

TARMAC = rgba(0.36, 0.36, 0.38)
APRON = rgba(0.58, 0.58, 0.6)
HI_VIS = rgba(0.98, 0.6, 0.12)
GATES = (-4.5, 0.0, 4.5)
GATE_Z = 3.6
RUNWAY_Z = -5.8
TAXI_Z = -2.9
WARM = (1.0, 0.85, 0.5)


def plane(L, parent, name, pos, yaw, tail, body=rgba(0.95, 0.95, 0.97), target=False, find=None):
    """An airliner built along its own z: fuselage, wings, engines, fin and wheels about a
    hub inside the fuselage (the target's own mesh, for the plane that is looked for)."""
    hub = (pos[0], pos[1] + 0.78, pos[2])
    if target:
        g = L.target(name, "sphere", hub, (0.5, 0.5, 0.5), body, (0, yaw, 0), find=find,
                     collider=("box", (0, 0.1, 0), (2.4, 2.6, 6.8)))
    else:
        g = L.group(parent, name, hub, (0, yaw, 0))
        L.o(g, "Hub", "sphere", (0, 0, 0), (0.5, 0.5, 0.5), body)

    def add(part, mesh, off, size, colour, rot=(0, 0, 0)):
        L.part(g, part, mesh, (off[0], off[1] - 0.78, off[2]), size, colour, rot)

    grey = rgba(0.7, 0.72, 0.75)
    add("Fuselage", "capsule", (0, 0.78, 0), (0.55, 3.3, 0.55), body, (90, 0, 0))
    add("Wings", "box", (0, 0.62, 0.15), (3.2, 0.07, 0.7), grey)
    for x in (-0.9, 0.9):
        add("Engine", "cylinder", (x, 0.45, 0.35), (0.3, 0.55, 0.3), grey, (90, 0, 0))
    add("Fin", "box", (0, 1.35, -1.35), (0.08, 0.85, 0.6), tail)
    add("Tailplane", "box", (0, 0.95, -1.45), (1.3, 0.06, 0.4), body)
    add("Windows", "box", (0, 0.88, 0.1), (0.57, 0.08, 2.1), rgba(0.2, 0.3, 0.45))
    add("Cockpit", "box", (0, 0.9, 1.45), (0.42, 0.12, 0.22), rgba(0.15, 0.2, 0.3))
    for x, z in ((0, 1.1), (-0.4, -0.1), (0.4, -0.1)):
        add("Strut", "box", (x, 0.3, z), (0.05, 0.3, 0.05), grey)
        add("Wheel", "cylinder", (x, 0.1, z), (0.2, 0.1, 0.2), rgba(0.1, 0.1, 0.1), (0, 0, 90))
    return g


def air(route):
    """A plane's route with its heights above the ground: the stops of its hub."""
    return [(t, x, y + 0.78, z) for t, x, y, z in route]


def build(seed):
    L = Level("Airport", 30, view=12, seed=seed)
    rng = L.rng
    d = L.duration
    daylight(L, [(0, "day"), (12, "afternoon"), (19, "dusk"), (25, "evening"), (d, "night")])
    stage(L, GRASS, rgba(0.55, 0.7, 0.55), depth=(-14, 13), width=16)

    ground = L.group(None, "Airfield")
    L.o(ground, "Runway", "box", (0, 0.02, RUNWAY_Z), (16, 0.04, 2.6), TARMAC)
    L.o(ground, "Taxiway", "box", (0, 0.02, TAXI_Z), (16, 0.04, 1.5), TARMAC)
    L.o(ground, "Apron", "box", (0, 0.02, 3.0), (16, 0.04, 9.6), APRON)
    for x in (-5.5, 5.0):
        L.o(ground, "Link", "box", (x, 0.025, -4.2), (1.4, 0.04, 1.6), TARMAC)
    dashes = L.group(ground, "CentreLine")
    for i in range(8):
        L.o(dashes, "Dash", "box", (-7 + 2 * i, 0.05, RUNWAY_Z), (1.0, 0.02, 0.14), WHITE)
        L.o(dashes, "TaxiDash", "box", (-7 + 2 * i, 0.05, TAXI_Z), (0.7, 0.02, 0.08), rgba(0.95, 0.8, 0.2))
    for x in (-7.2, 7.2):
        for k in range(4):
            L.o(dashes, "Threshold", "box", (x, 0.05, RUNWAY_Z - 0.9 + 0.6 * k), (0.8, 0.02, 0.25), WHITE)
    lights = L.group(ground, "RunwayLights")
    for i in range(16):
        for z in (RUNWAY_Z - 1.4, RUNWAY_Z + 1.4):
            lamp = L.o(lights, "Lamp", "sphere", (-7.5 + i, 0.1, z), (0.14, 0.14, 0.14), rgba(0.9, 0.9, 0.8))
            light_up(L, lamp, (18 + 0.1 * (i % 4), 20 + 0.1 * (i % 4)), (1.0, 0.85, 0.4), duration=d)
    for i in range(8):
        lamp = L.o(lights, "TaxiLamp", "sphere", (-7 + 2 * i, 0.08, TAXI_Z - 0.85), (0.12, 0.12, 0.12),
                   rgba(0.3, 0.5, 0.9))
        light_up(L, lamp, (19, 21), (0.3, 0.5, 1.0), duration=d)
    for gx in GATES:
        marks = L.group(ground, "Stand")
        L.o(marks, "LeadIn", "box", (gx, 0.05, 1.0), (0.1, 0.02, 5.5), rgba(0.95, 0.8, 0.2))
        L.o(marks, "StopBar", "box", (gx, 0.05, 5.8), (1.0, 0.02, 0.12), rgba(0.95, 0.8, 0.2))

    # The terminal along the back, its windows lighting up at dusk, and the tower.
    scenery = L.group(None, "Buildings")
    term = L.group(scenery, "Terminal", (0, 0, 9.6))
    L.o(term, "Hall", "box", (0, 1.6, 0), (16, 3.2, 2.6), rgba(0.86, 0.86, 0.9))
    L.o(term, "RoofEdge", "box", (0, 3.3, -1.2), (16, 0.2, 0.4), rgba(0.4, 0.45, 0.55))
    for i in range(12):
        pane = L.o(term, "Window", "box", (-6.6 + 1.2 * i, 2.2, -1.31), (1.0, 0.9, 0.04), rgba(0.45, 0.6, 0.75))
        light_up(L, pane, (17 + 0.4 * (i % 5), 19 + 0.4 * (i % 5)), WARM, duration=d)
    for gx in GATES:
        L.o(term, "GateDoor", "box", (gx, 0.7, -1.31), (1.1, 1.4, 0.04), rgba(0.3, 0.35, 0.45))
        L.o(term, "GateSign", "box", (gx, 1.6, -1.33), (0.6, 0.3, 0.03), rgba(0.95, 0.8, 0.2))
    for gx in (-4.5, 4.5):
        bridge = L.group(scenery, "JetBridge", (gx + 0.9, 0, 7.4))
        L.o(bridge, "Tunnel", "box", (0, 1.0, 0), (0.6, 0.6, 1.8), rgba(0.75, 0.76, 0.8))
        L.o(bridge, "Leg", "box", (0, 0.35, -0.6), (0.12, 0.7, 0.12), rgba(0.4, 0.4, 0.42))
    tower = L.kit(scenery, "Tower", (-7.3, 0, 9.2), (0, 180, 0), (0.7, 0.7, 0.7), name="ControlTower",
                  colors={"stone": (0.9, 0.9, 0.92, 1), "roof": (0.3, 0.4, 0.55, 1)})
    for part in ("WindowLow", "WindowHigh"):
        light_up(L, child(tower, part), (18, 20), (0.6, 0.9, 1.0), duration=d)
    hangar = L.group(scenery, "Hangar", (7.3, 0, 9.0))
    L.o(hangar, "Shed", "box", (0, 1.4, 0), (3.0, 2.8, 3.0), rgba(0.7, 0.72, 0.76))
    L.o(hangar, "Roof", "cylinder", (0, 2.8, 0), (3.0, 3.0, 1.2), rgba(0.6, 0.62, 0.66), (0, 0, 90))
    L.o(hangar, "Door", "box", (0, 1.2, -1.52), (2.4, 2.2, 0.04), rgba(0.5, 0.52, 0.56))
    trees = L.group(None, "Trees")
    for i in range(7):
        L.kit(trees, "PineTree", (-7.5 + 2.5 * i + rng.uniform(-0.4, 0.4), 0, 12.2), scale=(0.9, 0.9, 0.9),
              colors={"needles": (0.2, 0.45 + 0.05 * (i % 3), 0.28, 1)})
    pad = L.group(scenery, "Helipad", (4.6, 0, -9.2))
    L.o(pad, "Pad", "cylinder", (0, 0.04, 0), (2.6, 0.05, 2.6), rgba(0.3, 0.32, 0.34))
    L.o(pad, "Ring", "torus", (0, 0.08, 0), (2.2, 0.05, 2.2), rgba(0.95, 0.8, 0.2))
    L.o(pad, "BarL", "box", (-0.35, 0.08, 0), (0.15, 0.03, 1.0), WHITE)
    L.o(pad, "BarR", "box", (0.35, 0.08, 0), (0.15, 0.03, 1.0), WHITE)
    L.o(pad, "Bar", "box", (0, 0.08, 0), (0.6, 0.03, 0.15), WHITE)
    sock = L.group(scenery, "Windsock", (-6.2, 0, -9.0))
    L.o(sock, "Pole", "cylinder", (0, 1.2, 0), (0.08, 2.4, 0.08), WHITE)
    cone = L.o(sock, "Sock", "cone", (0.5, 2.3, 0), (0.35, 1.0, 0.35), HI_VIS, (0, 0, 90))
    L.turn(cone, [(t, 0, (15 if (t // 5) % 2 else -10), 90) for t in range(0, 31, 5)])

    # Planes at the gates: the two outer ones stay, the middle one leaves at the start.
    planes = L.group(None, "Planes")
    plane(L, planes, "GreenTail", (GATES[0], 0, GATE_Z), 0, rgba(0.2, 0.6, 0.3))
    plane(L, planes, "BlueTail", (GATES[2], 0, GATE_Z), 0, rgba(0.2, 0.4, 0.85))
    leaving = plane(L, planes, "YellowTail", (2.5, 0, TAXI_Z), -90, rgba(0.95, 0.8, 0.2))
    drive(L, leaving, air([(0, 2.5, 0, TAXI_Z), (3.5, -5.5, 0, TAXI_Z), (4.5, -6.8, 0, RUNWAY_Z),
                           (5.5, -6.0, 0, RUNWAY_Z), (9, 3.0, 0.2, RUNWAY_Z), (11, 8.0, 2.0, RUNWAY_Z),
                           (13, 15.0, 5.0, RUNWAY_Z), (d, 15.0, 5.0, RUNWAY_Z)]),
          pitch=[(0, 0), (8.5, 0), (9.5, -12), (13, -12), (14, 0)])
    far = plane(L, planes, "OrangeTail", (-16, 6, 1.0), 90, rgba(0.95, 0.5, 0.15))
    drive(L, far, air([(0, -16, 6, 1.0), (10, -16, 6, 1.0), (22, 16, 7, 1.5), (d, 16, 7, 1.5)]))

    # Vehicles: the baggage train along the apron, the fuel truck, the bus, the stairs.
    vehicles = L.group(None, "Vehicles")
    lane_z = 0.4
    train = [(0, 8.0), (2, 7.5), (8, 0.5), (12, -2.8), (14, -2.8), (18, -9.5), (d, -9.5)]
    tug = L.kit(vehicles, "Car", (8.0, 0, lane_z), (0, -90, 0), (0.36, 0.36, 0.36), name="BaggageTug",
                colors={"paint": (0.95, 0.75, 0.15, 1)})
    drive(L, tug, [(t, x, 0, lane_z) for t, x in train])
    carts = []
    for k in range(3):
        cart = L.group(vehicles, "BaggageCart", (8.0 + 1.4 * (k + 1), 0, lane_z))
        L.o(cart, "Bed", "box", (0, 0.35, 0), (1.1, 0.08, 0.7), rgba(0.45, 0.47, 0.5))
        L.o(cart, "Rail", "box", (0, 0.55, -0.33), (1.1, 0.35, 0.04), rgba(0.45, 0.47, 0.5))
        for wx in (-0.4, 0.4):
            for wz in (-0.28, 0.28):
                L.o(cart, "Wheel", "cylinder", (wx, 0.14, wz), (0.26, 0.08, 0.26), rgba(0.1, 0.1, 0.1), (0, 0, 90))
        L.move(cart, [(t, x + 1.4 * (k + 1), 0, lane_z) for t, x in train])
        carts.append(cart)
    luggage = L.group(None, "Luggage")
    colours = [rgba(0.2, 0.35, 0.7), rgba(0.25, 0.6, 0.35), rgba(0.55, 0.3, 0.6), rgba(0.9, 0.85, 0.2)]
    for k in range(3):
        bag = suitcase(L, luggage, "Suitcase", (0, 0, 0), colours[k], size=0.9)
        L.move(bag, [(t, x + 1.4 * (k + 1) - 0.15, 0.72, lane_z + 0.05) for t, x in train])
    for k, (x, z) in enumerate(((-2.2, 7.2), (2.3, 7.1), (-2.9, 7.5), (-7.0, 6.6), (1.6, 7.6))):
        suitcase(L, luggage, "Suitcase", (x, 0, z), colours[(3 - k) % 4], (0, 20 - 40 * (k % 2), 0), size=0.9)
    fuel = L.kit(vehicles, "Truck", (9.0, 0, -1.0), (0, -90, 0), (0.33, 0.33, 0.33), name="FuelTruckB",
                 colors={"paint": (0.9, 0.9, 0.92, 1), "cargo": (0.75, 0.2, 0.2, 1)})
    drive(L, fuel, [(0, 9.0, 0, -1.0), (20, 9.0, 0, -1.0), (24, 3.0, 0, -1.0), (d, 3.0, 0, -1.0)])
    catering = L.kit(vehicles, "Truck", (6.5, 0, 7.0), (0, -90, 0), (0.33, 0.33, 0.33), name="CateringTruck",
                     colors={"paint": (0.9, 0.9, 0.92, 1), "cargo": (0.3, 0.55, 0.85, 1)})
    drive(L, catering, [(0, 6.5, 0, 6.9), (6, 6.5, 0, 6.9), (9, 2.8, 0, 6.9), (d, 2.8, 0, 6.9)])
    bus = L.kit(vehicles, "Bus", (9, 0, 0.0), (0, -90, 0), (0.42, 0.42, 0.42), name="ApronBus",
                colors={"paint": (0.2, 0.45, 0.8, 1)})
    drive(L, bus, [(0, 11, 0, 1.3), (3, 11, 0, 1.3), (6, 7.6, 0, 1.3), (16, 7.6, 0, 1.3), (20, -9.5, 0, 1.3),
                   (d, -9.5, 0, 1.3)])
    stairs = L.group(vehicles, "Airstairs", (5.6, 0, 4.4), (0, 90, 0))
    L.o(stairs, "Base", "box", (0, 0.25, 0), (0.6, 0.3, 1.3), rgba(0.95, 0.95, 0.95))
    L.o(stairs, "Steps", "wedge", (0, 0.7, 0.2), (0.5, 0.8, 1.0), rgba(0.75, 0.76, 0.8), (0, 180, 0))

    # People: ground crew, a dog handler, passengers walking from the bus to the stairs.
    crew = L.group(None, "Crew")
    vest = {"shirt": HI_VIS, "trousers": rgba(0.2, 0.22, 0.3)}

    def worker(route, name="Worker", kit="Person", colours=None):
        c = dict(person_colors(rng), **(colours or vest))
        p = L.kit(crew, kit, (route[0][1], 0, route[0][2]), name=name, colors=c)
        walk(L, p, route)
        return p

    worker([(0, -2.9, 1.6), (3, -2.9, 1.6), (6, -1.4, 1.6), (9, -1.4, 6.0), (12, -1.4, 6.0), (15, -2.9, 1.8),
            (d, -2.9, 1.8)])
    worker([(0, 2.4, 2.0), (4, 2.4, 6.0), (7, 2.4, 6.0), (11, 2.4, 2.0), (d, 2.4, 2.0)], "Loader")
    worker([(0, -6.4, 1.2), (5, -6.4, 6.4), (9, -6.4, 6.4), (14, -6.4, 1.2), (20, -6.4, 1.2), (25, -6.4, 6.2),
            (d, -6.4, 6.2)], "Engineer", colours={"shirt": rgba(0.2, 0.4, 0.8), "trousers": rgba(0.2, 0.4, 0.8)})
    worker([(0, 4.0, 1.0), (14, 4.0, 1.0), (19, 4.95, -0.25), (22.5, 4.95, -0.25), (27, 2.3, 6.4),
            (d, 2.3, 6.4)], "BagRunner")
    pilot = L.kit(crew, "Person", (-3.2, 0, 7.0), name="Pilot",
                  colors=dict(person_colors(rng), shirt=(0.15, 0.2, 0.35, 1), trousers=(0.15, 0.2, 0.35, 1)))
    walk(L, pilot, [(0, -3.2, 7.0), (6, -3.2, 7.0), (12, -3.2, 6.6), (18, 3.3, 6.6), (d, 3.3, 6.6)])
    passengers = L.group(None, "Passengers")
    for k in range(5):
        kit = "Child" if k in (1, 3) else "Person"
        p = L.kit(passengers, kit, (7.0, 0, 2.0), name="Passenger", colors=person_colors(rng, (HI_VIS,)))
        start = 7 + 1.3 * k
        L.show(p, [(start - 0.3, start + 5.5)])
        walk(L, p, [(0, 7.0, 2.0), (start, 7.0, 2.0), (start + 2.5, 6.5, 3.0), (start + 4, 6.5, 4.4),
                    (start + 5, 6.1, 4.4), (d, 6.1, 4.4)])
    handler = L.kit(crew, "Person", (-5, 0, -7.7), name="DogHandler",
                    colors=dict(person_colors(rng), shirt=(0.25, 0.3, 0.25, 1)))
    dog_route = [(0, -5.0, -8.4), (8, 3.0, -8.4), (10, 3.0, -8.4), (18, -5.0, -8.4), (20, -5.0, -8.4),
                 (d, 0.5, -8.4)]
    walk(L, handler, [(t, x - 0.2, z + 0.7) for t, x, z in dog_route])

    # Animals: pigeons circling the grass, a dog waiting by the hangar and one at the terminal.
    animals = L.group(None, "Animals")
    for k, (cx, cz) in enumerate(((-3.5, 10.5), (-5.5, 9.5), (3.5, 10.0), (5.0, 11.0), (-2.0, 11.5), (2.0, 11.8), (6.0, 9.8))):
        bird = L.kit(animals, "Bird", (cx, 3.0, cz), scale=(2.4, 2.4, 2.4), pose="fly",
                     colors={"feathers": (0.55 + 0.05 * k, 0.56, 0.6, 1)})
        phase = k * 1.7
        route = []
        for i in range(13):
            t = i * d / 12
            ang = phase + i * 0.9
            route.append((round(t, 2), round(cx + 1.6 * math.cos(ang), 2),
                          round(4.6 + 0.4 * (i % 2), 2), round(cz + 1.0 * math.sin(ang), 2)))
        drive(L, bird, route)
        flap(L, bird, 0, d, beat=0.4)
    L.kit(animals, "Dog", (6.2, 0, 7.3), (0, 200, 0), name="HangarDog", pose="sit",
          colors={"fur": (0.2, 0.18, 0.16, 1)})
    L.kit(animals, "Dog", (-1.4, 0, 7.4), (0, 160, 0), name="TravelDog", pose="sit",
          colors={"fur": (0.95, 0.92, 0.85, 1)})
    L.kit(animals, "Dog", (-5.6, 0, -10.2), (0, 150, 0), name="PatrolDog", pose="sit",
          colors={"fur": (0.6, 0.42, 0.22, 1)})

    # ---- what the player looks for
    red = plane(L, None, "RedTail", (16, 5, RUNWAY_Z), -90, rgba(0.85, 0.12, 0.12), target=True,
                find=[(19.8, 22.8), (23.8, 29.5)])
    L.clue(red, "the plane that lands as the sun sets", "日落时降落的飞机")
    land = [(0, 16, 5, RUNWAY_Z), (14, 16, 5, RUNWAY_Z), (18.5, 6.0, 1.0, RUNWAY_Z), (20, 3.0, 0, RUNWAY_Z),
            (22, -3.0, 0, RUNWAY_Z), (23, -5.2, 0, -4.2), (24, -4.0, 0, TAXI_Z), (26, -0.2, 0, TAXI_Z),
            (27, 0, 0, -1.6), (29.5, 0, 0, GATE_Z), (d, 0, 0, GATE_Z)]
    drive(L, red, air(land), pitch=[(0, -4), (18.5, -4), (19.8, 0), (d, 0)])

    bag = suitcase(L, None, "OrangeSuitcase", (0, 0, 0), rgba(0.97, 0.45, 0.1), size=0.9, target=True,
                   find=[(10.5, 21)])
    L.clue(bag, "the bag that fell off the baggage cart", "从行李车上掉下的箱子")
    last = 1.4 * 3 - 0.15
    L.move(bag, [(0, 8.0 + last, 1.36, lane_z + 0.05), (2, 7.5 + last, 1.36, lane_z + 0.05),
                 (7, 1.67 + last, 1.36, lane_z + 0.05), (7.6, 1.0 + last, 0.7, lane_z - 0.6),
                 (8, 0.9 + last, 0.15, lane_z - 1.2), (d, 0.9 + last, 0.15, lane_z - 1.2)])
    L.turn(bag, [(0, 0, 0, 0), (7, 0, 0, 0), (7.6, -50, 0, 0), (8, -88, 15, 0), (d, -88, 15, 0)])
    L.show(bag, [(0, 22.8)])

    dog = L.kit_target("SnifferDog", "Dog", (-6.0, 0, -1.0), colors={"fur": (0.6, 0.4, 0.2, 1)},
                       collider=("box", (0, 0.32, 0), (0.7, 0.6, 0.8)), find=[(0, 8), (11.5, 19)])
    L.clue(dog, "the dog that walks with its handler", "跟着训导员巡逻的狗")
    walk(L, dog, dog_route)

    marshal = L.kit_target("Marshaller", "Person", (0, 0, 7.0), (0, 180, 0),
                           colors=dict(person_colors(rng), shirt=HI_VIS, trousers=rgba(0.95, 0.8, 0.2)),
                           collider=("box", (0, 0.95, 0), (0.9, 1.9, 0.6)), find=[(22, d)])
    L.clue(marshal, "the one who waves the red tail in", "挥手引导红尾飞机的人")
    walk(L, marshal, [(0, 0, 8.2), (20, 0, 8.2), (22, 0, 6.6), (d, 0, 6.6)])
    L.show(marshal, [(19.5, d)])
    for arm, sign in (("ArmL", -1), ("ArmR", 1)):
        limb = child(marshal, arm)
        keys = [(0, 0, 0, 0), (22, 0, 0, 0)]
        t = 22.5
        while t < d:
            keys.append((round(t, 2), 0, 0, sign * (150 if int((t - 22.5) / 0.6) % 2 == 0 else 110)))
            t += 0.6
        keys.append((d, 0, 0, sign * 130))
        L.tracks = [tr for tr in L.tracks if not (tr[0] is limb and tr[1] == "rotation")]
        L.turn(limb, keys)

    truck = L.kit_target("FuelTruck", "Truck", (9, 0, -1.0), (0, -90, 0), (0.33, 0.33, 0.33),
                         colors={"paint": (0.95, 0.85, 0.2, 1), "cargo": (0.9, 0.9, 0.9, 1)},
                         collider=("box", (0, 1.5, 0), (2.3, 3.0, 3.6)), find=[(6, 15)])
    L.clue(truck, "the truck that's gone before dusk", "天黑前就开走的卡车")
    drive(L, truck, [(0, 9.5, 0, -0.5), (3, 9.5, 0, -0.5), (6, 4.8, 0, -0.5), (8, -2.8, 0, -0.5),
                     (9, -3.4, 0, -0.5), (16, -3.4, 0, -0.5), (19, -9.5, 0, -0.5), (d, -9.5, 0, -0.5)])

    pigeon = L.kit_target("Pigeon", "Bird", (-2.6, 0, -4.15), (0, 160, 0), (2.4, 2.4, 2.4),
                          colors={"feathers": (0.5, 0.55, 0.62, 1), "breast": (0.65, 0.45, 0.6, 1)},
                          collider=("box", (0, 0.14, 0), (0.27, 0.3, 0.27)), find=[(7, 15)])
    L.clue(pigeon, "the pigeon that takes a break", "停下来歇脚的鸽子")
    board = L.group(scenery, "TaxiSign", (-2.6, 0, -4.15))
    L.o(board, "Post", "box", (-0.35, 0.25, 0), (0.06, 0.5, 0.06), rgba(0.3, 0.3, 0.3))
    L.o(board, "PostB", "box", (0.35, 0.25, 0), (0.06, 0.5, 0.06), rgba(0.3, 0.3, 0.3))
    L.o(board, "Board", "box", (0, 0.62, 0), (1.1, 0.35, 0.1), rgba(0.95, 0.8, 0.15))
    L.move(pigeon, [(0, -8, 3.5, -9), (5, -4.0, 2.2, -6.5), (6.5, -2.6, 0.8, -4.15), (15.5, -2.6, 0.8, -4.15),
                    (17, -4.0, 2.8, -7.5), (d, -12, 6, -9)])
    L.turn(pigeon, [(0, 0, 120, 0), (6.5, 0, 160, 0), (15.5, 0, 160, 0), (16, 0, 250, 0), (d, 0, 250, 0)])
    flap(L, pigeon, 0, 6.5, beat=0.4)

    heli = L.target("Helicopter", "sphere", (12, 6, -9.2), (1.0, 1.0, 1.0), rgba(0.85, 0.15, 0.2),
                    find=[(3.5, 13)], collider=("sphere", (0, 0, 0), 0.45))
    L.clue(heli, "the one that lands without a runway", "不用跑道就能降落的飞机")
    L.part(heli, "Window", "sphere", (0, 0.12, 0.35), (0.8, 0.55, 0.8), rgba(0.3, 0.5, 0.7))
    L.part(heli, "Boom", "cylinder", (0, 0.1, -1.2), (0.18, 1.2, 0.18), rgba(0.85, 0.15, 0.2), (90, 0, 0))
    L.part(heli, "TailFin", "box", (0, 0.35, -1.8), (0.06, 0.45, 0.25), rgba(0.85, 0.15, 0.2))
    for x in (-0.4, 0.4):
        L.part(heli, "Skid", "box", (x, -0.5, 0), (0.06, 0.06, 1.3), rgba(0.3, 0.3, 0.3))
    mast = L.part(heli, "Mast", "cylinder", (0, 0.5, 0), (0.08, 0.2, 0.08), rgba(0.3, 0.3, 0.3))
    rotor = L.group(heli, "Rotor", tuple(v / s for v, s in zip((0, 0.62, 0), heli.scale)))
    rotor.scale = tuple(1 / s for s in heli.scale)
    L.o(rotor, "Blade", "box", (0, 0, 0), (2.6, 0.03, 0.14), rgba(0.15, 0.15, 0.15))
    L.o(rotor, "Blade", "box", (0, 0, 0), (0.14, 0.03, 2.6), rgba(0.15, 0.15, 0.15))
    L.turn(rotor, spin_keys(0, d, 30, step=60))
    L.move(heli, [(0, 12, 6, -9.2), (3, 4.6, 1.5, -9.2), (4, 4.6, 0.55, -9.2), (14, 4.6, 0.55, -9.2),
                  (16, 4.6, 2.5, -9.2), (20, -14, 7, -9.2), (d, -14, 7, -9.2)])

    cones = L.group(None, "Cones")
    for x, z in ((-6.3, 4.2), (-2.7, 4.2), (1.8, 4.2), (6.3, 4.0), (-2.2, -1.1)):
        c = L.o(cones, "Cone", "cone", (x, 0.31, z), (0.35, 0.55, 0.35), HI_VIS)
        L.part(c, "Foot", "box", (0, -0.26, 0), (0.45, 0.05, 0.45), HI_VIS)
    cone = L.target("KnockedCone", "cone", (2.6, 0.31, -1.3), (0.35, 0.55, 0.35), HI_VIS, find=[(8.5, d)],
                    collider=("box", (0, 0, 0), (2.0, 1.3, 2.0)))
    L.clue(cone, "the cone the fuel truck knocks over", "被油罐车撞倒的锥桶")
    L.part(cone, "Foot", "box", (0, -0.26, 0), (0.45, 0.05, 0.45), HI_VIS)
    L.move(cone, [(0, 2.6, 0.31, -1.3), (6.5, 2.6, 0.31, -1.3), (7.0, 2.6, 0.2, -1.65), (d, 2.6, 0.2, -1.65)])
    L.turn(cone, [(0, 0, 0, 0), (6.5, 0, 0, 0), (7.0, -90, 20, 0), (d, -90, 20, 0)])
    # The moments a player notices, shown over the time slider.
    L.moment(12, "sunset")
    L.moment(18.5, "arrival")
    L.moment(20, "lights")
    return L
