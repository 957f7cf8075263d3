"""The SpaceDock level: one orbit of a busy space dock above a blue planet. In full
sunlight the cargo crews and their rovers shift crates between the pads while maintenance
drones buzz about. The red-striped shuttle comes in from the sky, settles on its pad and an
astronaut in an orange suit steps out and walks to the hangar. Then the dock swings into
the planet's shadow: the deck lights, the tower windows and the hangar door glow, and a
satellite drifts past once above the far edge of the deck before the sun comes up again."""

import math

from levels.scene_model import Level
from levels.palette import rgba
from levels import routines
from levels.lv3_decor import drive, glow_from, part, thing, unit_frame, walker

DECK = rgba(0.62, 0.64, 0.68)
HULL = rgba(0.92, 0.93, 0.95)
SUIT = {"shirt": (0.95, 0.95, 0.97, 1), "trousers": (0.95, 0.95, 0.97, 1), "shoes": (0.4, 0.4, 0.45, 1),
        "skin": (0.95, 0.75, 0.25, 1), "hair": (0.95, 0.95, 0.97, 1)}


def orbit_light(L):
    """Sunlight, then the planet's shadow, then sunrise."""
    d = L.duration
    L.light("sky", [(0, 0.03, 0.03, 0.1), (d, 0.03, 0.03, 0.1)], skyColor=(0.03, 0.03, 0.1), sun="Sun")
    L.light("lightColor", [(0, 1, 0.98, 0.95), (14, 1, 0.95, 0.9), (17, 1, 0.6, 0.4), (19, 0.35, 0.4, 0.7),
                           (25, 0.35, 0.4, 0.7), (27, 1, 0.65, 0.45), (d, 1, 0.9, 0.8)])
    L.light("ambient", [(0, 0.35, 0.35, 0.38), (17, 0.32, 0.3, 0.34), (19, 0.25, 0.27, 0.4), (25, 0.25, 0.27, 0.4),
                        (27, 0.33, 0.3, 0.33), (d, 0.35, 0.35, 0.38)])
    L.light("lightIntensity", [(0, 0.65), (16, 0.62), (19, 0.3), (25, 0.3), (27, 0.55), (d, 0.65)])


def shuttle(L, parent, name, pos, stripe, target=False, find=None):
    """A small shuttle, its nose to +z, standing on two skids."""
    s = thing(L, parent, name, "box", pos, (1.0, 0.8, 2.6), HULL, target, find,
              ("box", (0, 0, 0.05), (2.5, 1.5, 1.3)))
    frame = unit_frame(L, s, "Frame")
    L.o(frame, "Nose", "sphere", (0, 0, 1.3), (1.0, 0.8, 1.2), HULL)
    L.o(frame, "Wing", "wedge", (0, -0.2, -0.4), (2.6, 0.15, 1.4), rgba(0.35, 0.36, 0.4), (0, 180, 0))
    L.o(frame, "Fin", "wedge", (0, 0.75, -1.0), (0.12, 0.8, 0.8), stripe, (0, 180, 0))
    L.o(frame, "Stripe", "box", (0, 0.0, 0.3), (1.04, 0.22, 1.4), stripe)
    L.o(frame, "Cockpit", "sphere", (0, 0.32, 1.1), (0.62, 0.36, 0.7), rgba(0.2, 0.3, 0.45))
    for x in (-0.28, 0.28):
        L.o(frame, "Nozzle", "cylinder", (x, -0.05, -1.45), (0.35, 0.3, 0.35), rgba(0.25, 0.25, 0.28), (90, 0, 0))
    for x in (-0.55, 0.55):
        L.o(frame, "Skid", "box", (x, -0.52, 0), (0.1, 0.1, 2.0), rgba(0.3, 0.3, 0.32))
    return s


def drone(L, parent, name, pos, paint, target=False, find=None):
    dr = thing(L, parent, name, "sphere", pos, (0.7, 0.42, 0.7), paint, target, find,
               ("box", (0, 0, 0), (1.45, 1.5, 1.45)))
    frame = unit_frame(L, dr, "Frame")
    for k in range(4):
        a = math.radians(45 + 90 * k)
        x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
        L.o(frame, "Arm", "box", (x / 2, 0.02, z / 2), (0.5, 0.04, 0.06), rgba(0.3, 0.3, 0.32), (0, -math.degrees(a), 0))
        L.o(frame, "Rotor", "cylinder", (x, 0.08, z), (0.34, 0.02, 0.34), rgba(0.2, 0.2, 0.22))
    L.o(frame, "Eye", "sphere", (0, 0.0, -0.33), (0.16, 0.16, 0.08), rgba(0.2, 0.9, 1.0))
    return dr


def satellite(L, parent, name, pos, body, target=False, find=None):
    s = thing(L, parent, name, "box", pos, (0.9, 0.9, 0.9), body, target, find,
              ("box", (0, 0, 0), (3.4, 1.2, 1.1)))
    L.part(s, "PanelL", "box", (-1.2, 0, 0), (1.4, 0.04, 0.8), rgba(0.2, 0.3, 0.75))
    L.part(s, "PanelR", "box", (1.2, 0, 0), (1.4, 0.04, 0.8), rgba(0.2, 0.3, 0.75))
    L.part(s, "Dish", "hemisphere", (0, 0.55, 0), (0.7, 0.25, 0.7), rgba(0.9, 0.9, 0.92))
    L.part(s, "Antenna", "cylinder", (0, 0.85, 0), (0.05, 0.5, 0.05), rgba(0.3, 0.3, 0.3))
    return s


def build(seed):
    L = Level("SpaceDock", 30, view=50, ortho=False, cam_pos=(0, 10, -22), cam_rot=(22, 0, 0),
              light_rot=(30, 60, 0), seed=seed)
    d = L.duration
    sun = L.group(None, "Sun")
    L.turn(sun, [(0, 40, 60, 0), (10, 45, 20, 0), (18, 30, -30, 0), (26, 20, -80, 0), (d, 35, -110, 0)])
    orbit_light(L)

    # Space: stars, the planet, a distant moon.
    L.o(None, "Space", "box", (0, 10, 70), (200, 120, 1), rgba(0.02, 0.02, 0.07))
    stars = L.group(None, "Stars")
    for _ in range(40):
        L.o(stars, "Star", "sphere", (round(L.rng.uniform(-45, 45), 1), round(L.rng.uniform(2, 40), 1), 69),
            (0.35, 0.35, 0.1), rgba(1, 1, 0.9))
    L.o(None, "Planet", "sphere", (30, -30, 65), (80, 80, 30), rgba(0.2, 0.45, 0.8))
    L.o(None, "Moon", "sphere", (-28, 14, 66), (5, 5, 2), rgba(0.8, 0.8, 0.78))

    # The deck: plating, pads, edge lights.
    L.o(None, "Deck", "box", (0, -0.4, 4), (26, 0.8, 30), DECK)
    plates = L.group(None, "Plating")
    for i in range(9):
        L.o(plates, "Seam", "box", (-12 + 3 * i, 0.005, 4), (0.06, 0.01, 30), rgba(0.5, 0.52, 0.56))
    for i in range(8):
        L.o(plates, "Seam", "box", (0, 0.005, -10 + 3.6 * i), (26, 0.01, 0.06), rgba(0.5, 0.52, 0.56))
    pads = L.group(None, "Pads")
    for x, z in ((-3.8, 8.0), (4.2, 9.5), (-0.4, 16.0)):
        L.o(pads, "Pad", "cylinder", (x, 0.02, z), (4.2, 0.04, 4.2), rgba(0.3, 0.32, 0.36))
        L.o(pads, "Ring", "torus", (x, 0.05, z), (3.8, 0.4, 3.8), rgba(0.98, 0.8, 0.15))
        L.o(pads, "Mark", "box", (x, 0.05, z), (0.3, 0.02, 2.0), rgba(0.98, 0.8, 0.15))
    lights = L.group(None, "EdgeLights")
    for i in range(12):
        for x in (-9.0, 9.0):
            z = -8 + 2.4 * i
            lamp = L.o(lights, "Light", "sphere", (x, 0.12, z), (0.22, 0.22, 0.22), rgba(0.6, 0.9, 1.0))
            glow_from(L, lamp, 16.5 + 0.08 * i, (0.4, 0.85, 1.0), None, 27.0)

    # Buildings: the control tower, the hangar, fuel tanks, the crane.
    build_ = L.group(None, "Buildings")
    tower = L.kit(build_, "Tower", (8.0, 0, 17.0), (0, 200, 0), colors={"stone": (0.85, 0.86, 0.9, 1),
                                                                        "roof": (0.3, 0.35, 0.45, 1),
                                                                        "window": (0.2, 0.3, 0.45, 1)})
    for w in ("WindowLow", "WindowHigh"):
        glow_from(L, part(tower, w), 17.0, (0.6, 0.85, 1.0), None, 27.5)
    hangar = L.group(build_, "Hangar", (-7.0, 0, 18.0))
    L.o(hangar, "Shell", "box", (0, 2.5, 0), (8, 5, 5), rgba(0.78, 0.8, 0.84))
    L.o(hangar, "Roof", "cylinder", (0, 5.0, 0), (8, 1.2, 5), rgba(0.7, 0.72, 0.76), (0, 0, 90))
    door = L.o(hangar, "Door", "box", (0.6, 1.8, -2.52), (4.0, 3.4, 0.05), rgba(0.3, 0.32, 0.36))
    glow_from(L, door, 17.5, (0.9, 0.75, 0.35), None, 27.0)
    for x in (-2.6, 2.6):
        L.o(hangar, "Stripe", "box", (x, 1.8, -2.53), (0.3, 3.4, 0.05), rgba(0.98, 0.8, 0.15))
    for x, z in ((9.2, 4.0), (9.2, 6.2)):
        L.o(build_, "Tank", "capsule", (x, 1.4, z), (1.6, 2.8, 1.6), rgba(0.9, 0.9, 0.92))
        L.o(build_, "TankBand", "cylinder", (x, 1.4, z), (1.65, 0.2, 1.65), rgba(0.85, 0.3, 0.2))
    crane = L.group(build_, "Crane", (1.6, 0, 13.0))
    L.o(crane, "Mast", "box", (0, 2.5, 0), (0.4, 5.0, 0.4), rgba(0.95, 0.7, 0.15))
    jib = L.group(crane, "Jib", (0, 5.0, 0))
    L.o(jib, "Beam", "box", (1.8, 0, 0), (4.2, 0.3, 0.3), rgba(0.95, 0.7, 0.15))
    L.o(jib, "Hook", "box", (3.6, -1.0, 0), (0.08, 2.0, 0.08), rgba(0.3, 0.3, 0.3))
    L.o(jib, "Load", "box", (3.6, -2.2, 0), (0.9, 0.6, 0.9), rgba(0.3, 0.5, 0.75))
    L.turn(jib, [(0, 0, 0, 0), (8, 0, -80, 0), (12, 0, -80, 0), (20, 0, -160, 0), (24, 0, -160, 0), (d, 0, -90, 0)])

    # Cargo: crates and barrels by the pads.
    cargo = L.group(None, "Cargo")
    for x, z, s in ((5.8, 1.5, 1.0), (6.7, 1.6, 0.9), (6.2, 2.5, 1.0), (-6.6, -5.8, 1.0), (-5.6, -6.2, 0.9),
                    (-6.2, -4.8, 0.85), (2.0, 4.0, 0.8), (5.0, -6.6, 1.0), (5.9, -6.0, 0.9), (5.3, -5.5, 0.8),
                    (-7.6, 6.0, 1.0), (-7.8, 7.0, 0.9)):
        L.kit(cargo, "Crate", (x, 0, z), (0, L.rng.uniform(-20, 20), 0), (s, s, s),
              colors={"wood": (0.75, 0.78, 0.82, 1), "trim": (0.95, 0.6, 0.15, 1)})
    for x, z in ((-5.4, 0.6), (-5.0, 1.4), (7.6, -0.4)):
        L.kit(cargo, "Barrel", (x, 0, z), scale=(0.9, 0.9, 0.9), colors={"wood": (0.85, 0.3, 0.25, 1),
                                                                         "hoops": (0.3, 0.3, 0.32, 1)})

    # The near deck: solar arrays, beacon masts, a cargo hauler, pipes, rest benches, lamps.
    near = L.group(None, "NearDeck")
    for i in range(3):
        for j in range(2):
            x, z = -3.6 + 1.5 * i, -7.6 + 1.3 * j
            L.o(near, "Solar", "box", (x, 0.6, z), (1.3, 0.05, 1.0), rgba(0.15, 0.25, 0.6), (-25, 0, 0))
            L.o(near, "SolarLeg", "cylinder", (x, 0.3, z), (0.08, 0.6, 0.08), rgba(0.5, 0.5, 0.55))
    for x in (-8.2, 8.2):
        L.o(near, "Mast", "cylinder", (x, 1.6, -6.5), (0.16, 3.2, 0.16), rgba(0.7, 0.7, 0.75))
        beacon = L.o(near, "Beacon", "sphere", (x, 3.3, -6.5), (0.35, 0.35, 0.35), rgba(0.9, 0.2, 0.15))
        L.glow(beacon, [(2 * i, *((0.9, 0.1, 0.05) if i % 2 == 0 else (0, 0, 0))) for i in range(16)])
    L.o(near, "Pipe", "cylinder", (0, 0.2, -9.2), (0.4, 24, 0.4), rgba(0.75, 0.75, 0.3), (0, 0, 90))
    L.o(near, "Pipe", "cylinder", (0, 0.2, -8.6), (0.3, 24, 0.3), rgba(0.4, 0.6, 0.8), (0, 0, 90))
    hauler = L.kit(near, "Truck", (2.6, 0, -4.8), (0, 100, 0), (0.45, 0.45, 0.45),
                   colors={"paint": (0.9, 0.9, 0.92, 1), "cargo": (0.3, 0.45, 0.7, 1)})
    for x in (-7.0, 7.2):
        L.kit(near, "Bench", (x, 0, -2.6), (0, 90 if x < 0 else -90, 0), colors={"wood": (0.5, 0.5, 0.55, 1)})
    L.kit(near, "Person", (-7.0, 0, -2.6), (0, 90, 0), colors=SUIT, pose="sit")
    for x, z in ((-8.8, 1.0), (8.8, 1.0), (-8.8, 9.0), (8.8, 9.0), (-8.8, 14.0), (8.8, 14.0)):
        lamp = L.kit(near, "LampPost", (x, 0, z), (0, 90 if x < 0 else -90, 0), colors={"metal": (0.6, 0.6, 0.65, 1)})
        glow_from(L, part(lamp, "Bulb"), 16.5, (0.8, 0.9, 1.0), None, 27.0)
    for _ in range(25):
        L.o(stars, "Star", "sphere", (round(L.rng.uniform(-45, 45), 1), round(L.rng.uniform(2, 40), 1), 69),
            (0.25, 0.25, 0.1), rgba(0.9, 0.9, 1.0))

    # Parked shuttles and satellites under repair: look-alikes.
    parked = L.group(None, "Parked")
    shuttle(L, parked, "Shuttle", (4.2, 0.62, 9.5), rgba(0.2, 0.45, 0.85)).rot = (0, 160, 0)
    shuttle(L, parked, "Shuttle", (-0.4, 0.62, 16.0), rgba(0.25, 0.65, 0.35)).rot = (0, 200, 0)
    sat = satellite(L, parked, "Satellite", (-6.2, 1.6, 10.5), rgba(0.6, 0.6, 0.65))
    L.turn(sat, [(0, 0, 0, 0), (10, 0, 60, 0), (20, 0, 120, 0), (d, 0, 170, 0)])
    satellite(L, parked, "Satellite", (-7.4, 1.0, 0.2), rgba(0.85, 0.85, 0.88))

    # Crews and rovers.
    crew = L.group(None, "Crew")
    routes = [[(0, -6.0, 0.0), (5, -2.0, -2.0), (7, -2.0, -2.0), (12, 3.0, 0.5), (14, 3.0, 0.5), (19, -2.0, 2.0),
               (21, -2.0, 2.0), (26, -6.0, 0.0), (d, -6.0, 0.0)],
              [(0, 5.0, 3.0), (4, 5.0, 6.0), (6, 5.0, 6.0), (10, 2.5, 3.5), (13, 2.5, 3.5), (17, 6.0, 0.0),
               (20, 6.0, 0.0), (24, 5.0, 3.0), (d, 5.0, 3.0)],
              [(0, -2.0, 12.0), (6, 1.0, 11.0), (9, 1.0, 11.0), (15, -3.0, 13.0), (18, -3.0, 13.0), (24, 1.5, 12.0),
               (d, 1.5, 12.0)],
              [(0, 7.0, 8.0), (5, 7.0, 12.5), (8, 7.0, 12.5), (13, 7.0, 8.0), (16, 7.0, 8.0), (21, 6.5, 13.0),
               (d, 6.5, 13.0)]]
    for route in routes:
        walker(L, crew, route, colors=SUIT)
        crew.children[-1].scale = (1.1, 1.1, 1.1)
    walker(L, crew, [(0, 4.8, -1.6), (6, 4.8, -3.0), (8, 4.8, -3.0), (14, 6.8, -1.0), (16, 6.8, -1.0),
                     (22, 4.8, -1.6), (d, 4.8, -1.6)], colors=SUIT)
    rovers = L.group(None, "Rovers")
    for i, (paint, pts) in enumerate((((0.95, 0.95, 0.97, 1), [(-4.0, -4.5), (4.0, -4.5), (4.0, -1.0), (-4.0, -1.0)]),
                                      ((0.95, 0.8, 0.2, 1), [(6.5, 4.0), (6.5, 11.0), (2.0, 11.5), (2.0, 4.5)]))):
        rover = L.kit(rovers, "Car", (pts[0][0], 0, pts[0][1]), scale=(0.5, 0.5, 0.5),
                      colors={"paint": paint, "glass": (0.2, 0.3, 0.45, 1)})
        stops = routines.loop_route(pts, 0, d, laps=1.5 + 0.5 * i, pause=0.8)
        stops = [s for s in stops if s[0] <= d]
        if stops[-1][0] < d:
            stops.append((d, *stops[-1][1:]))
        drive(L, rover, stops, radius=0.18)

    # Drones on patrol (look-alikes of the one to find).
    drones = L.group(None, "Drones")
    for i, (paint, centre, r, h) in enumerate((((0.2, 0.6, 0.9), (3.0, -3.2), 1.6, 2.2),
                                               ((0.3, 0.75, 0.35), (5.6, 8.4), 1.5, 3.4))):
        dr = drone(L, drones, "Drone", (centre[0] + r, h, centre[1]), rgba(*paint))
        patrol(L, dr, centre, r, h, 0, d, 2.0 + i, i * 1.3)

    # The targets.
    ship = shuttle(L, None, "Shuttle", (-3.8, 0.62, 8.0), rgba(0.9, 0.2, 0.15), target=True, find=[(10.5, 26.0)])
    L.move(ship, [(0, -16, 9.0, 24.0), (3, -16, 9.0, 24.0), (7.5, -6.5, 4.5, 12.0), (9.5, -3.8, 1.8, 8.0),
                  (10.4, -3.8, 0.62, 8.0), (26.0, -3.8, 0.62, 8.0), (28.0, -3.8, 3.5, 8.0), (d, -3.8, 8.0, 12.0)])
    L.turn(ship, [(0, 0, 143, 0), (7.5, 0, 160, 0), (10.4, 0, 180, 0), (26, 0, 180, 0), (d, -10, 180, 0)])
    L.clue(ship, "the shuttle that comes in to land", "刚刚降落的那架飞船")
    astro = L.kit_target("Astronaut", "Person", (-2.0, 0, 7.6), (0, 180, 0), (1.1, 1.1, 1.1),
                         colors=dict(SUIT, shirt=(0.98, 0.5, 0.12, 1), trousers=(0.98, 0.5, 0.12, 1)),
                         find=[(12.6, 17.9)])
    L.show(astro, [(11.6, 22.0)])
    routines.walk(L, astro, [(11.6, -2.0, 7.6), (12.4, -2.0, 7.6), (16.5, -2.0, 1.5), (18.0, -2.0, 1.5),
                             (19.6, 0.2, 9.6), (21.0, -3.5, 13.0), (22.0, -5.5, 15.4)])
    L.clue(astro, "the one who steps off the shuttle", "走下飞船的那个人")
    sat = satellite(L, None, "Satellite", (-14, 5.0, 22.0), rgba(0.95, 0.78, 0.3), target=True, find=[(21.3, 24.3)])
    L.show(sat, [(17.0, 27.0)])
    L.move(sat, [(17.0, -16, 5.0, 22.0), (27.0, 16, 4.6, 21.0)])
    L.turn(sat, [(17.0, 0, 0, 0), (22, 0, 40, 20), (27.0, 0, 80, 40)])
    L.clue(sat, "the satellite drifting by in the dark", "黑暗中飘过的卫星")
    dr = drone(L, None, "Drone", (1.5, 2.4, -2.0), rgba(0.95, 0.3, 0.55), target=True)
    patrol(L, dr, (0.8, 5.5), 1.6, 2.6, 0, d, 2.5, 0.4)
    L.clue(dr, "the drone that keeps between the pads", "在停机坪之间巡逻的无人机")
    rover = L.kit_target("Rover", "Car", (-5.4, 0, 3.0), scale=(0.5, 0.5, 0.5),
                         colors={"paint": (0.9, 0.2, 0.15, 1), "glass": (0.2, 0.3, 0.45, 1)}, find=[(2.6, 8.0), (8.4, 15.0)])
    drive(L, rover, [(0, -5.4, 3.0), (3.0, -5.4, 3.0), (6.0, -0.8, 3.0), (8.0, -0.8, 3.0), (11.0, -5.4, 4.2),
                     (15.0, -5.4, 4.2), (18.0, -5.4, -1.0), (d, -5.4, -1.0)], radius=0.18)
    L.clue(rover, "the rover that never drives in loops", "从不兜圈子的那辆车")
    # The moments a player notices, shown over the time slider.
    L.moment(10.5, "arrival")
    L.moment(18, "moon")
    L.moment(24, "lights")
    return L


def patrol(L, node, centre, radius, height, start, end, turns, phase):
    """A hovering patrol round `centre`, bobbing a little, facing the way it flies."""
    n = max(8, int(12 * turns))
    pos, rot = [], []
    prev = None
    for k in range(n + 1):
        t = start + (end - start) * k / n
        a = phase + 2 * math.pi * turns * k / n
        pos.append((round(t, 3), centre[0] + radius * math.cos(a), height + 0.25 * math.sin(4 * a),
                    centre[1] + radius * math.sin(a)))
        yaw = routines.heading(-math.sin(a), math.cos(a))
        yaw = yaw if prev is None else routines.nearest_turn(prev, yaw)
        rot.append((round(t, 3), 0, yaw, 0))
        prev = yaw
    L.move(node, pos)
    L.turn(node, rot)
