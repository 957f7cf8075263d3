"""The BuildingSite level: one working day on a building site, from the morning delivery to
the floodlit evening. The lorry brings the bricks, the walls of the new house rise course
by course, the window frames and the front door go in, the rafters go up and the roof is
laid; last of all the bricklayer sets the chimney on the roof, and as dusk falls the site
lamps and the new windows light up. All day the tower crane swings its orange skip of
mortar from the mixer to the walls and back, a labourer wheels his barrow between the sand
pile and the house, and the foreman makes his rounds."""

import math

from levels import routines
from levels.lv1_decor import carry, carry_walk, daylight, glow_between, part, ride, sway, wave_arm
from levels.motion import spin
from levels.palette import rgba
from levels.placing import person_colors
from levels.scene_model import Level

BRICK = rgba(0.72, 0.33, 0.24)
MORTAR = rgba(0.78, 0.76, 0.72)
TIMBER = rgba(0.78, 0.6, 0.38)
CRANE = rgba(0.98, 0.75, 0.1)
VESTS = ((0.98, 0.55, 0.1, 1), (0.85, 0.95, 0.2, 1))
MAST = (-5.2, 7.5)           # where the crane stands
JIB_Y = 8.0
REACH = 7.4                  # the trolley's distance from the mast


def hard_hat(L, person, color=(0.98, 0.85, 0.1, 1)):
    """A hard hat on a Person placement's head."""
    L.o(person, "HardHat", "hemisphere", (0, 1.78, 0), (0.34, 0.2, 0.36), rgba(*color[:3]))
    L.o(person, "Brim", "cylinder", (0, 1.74, 0.03), (0.38, 0.02, 0.42), rgba(*color[:3]))


def worker(L, parent, pos, yaw=0, vest=0, hat=(0.98, 0.85, 0.1, 1), pose="stand"):
    colors = dict(person_colors(L.rng), shirt=VESTS[vest % 2], trousers=(0.25, 0.3, 0.45, 1))
    p = L.kit(parent, "Person", pos, rot=(0, yaw, 0), pose=pose, colors=colors)
    hard_hat(L, p, hat)
    return p


def barrow(L, parent, name, pos, yaw, tub, target=False, find=None):
    """A wheelbarrow: its tub (the object itself), the wheel at the front, two handles
    and two legs at the back."""
    scale = (0.72, 0.36, 0.8)
    if target:
        b = L.target(name, "box", pos, scale, tub, rot=(0, yaw, 0), find=find,
                     collider=("box", (0, -0.5, -0.16), (1.08, 2.15, 2.2)))
    else:
        b = L.o(parent, name, "box", pos, scale, tub, rot=(0, yaw, 0))
    L.o(b, "Wheel", "cylinder", (0, -0.37 / scale[1], 0.55 / scale[2]),
        (0.36 / scale[1], 0.1 / scale[0], 0.36 / scale[2]), rgba(0.15, 0.15, 0.15), (0, 0, 90))
    for x in (-0.26, 0.26):
        L.part(b, "Handle", "box", (x, -0.05, -0.75), (0.05, 0.05, 0.85), rgba(0.3, 0.3, 0.32))
        L.part(b, "Leg", "box", (x, -0.36, -0.3), (0.05, 0.38, 0.05), rgba(0.3, 0.3, 0.32))
    return b


def at_reach(angle, y):
    a = math.radians(angle)
    return (MAST[0] + REACH * math.sin(a), y, MAST[1] + REACH * math.cos(a))


def build(seed):
    L = Level("BuildingSite", 24, view=12, seed=seed)
    d = L.duration
    rng = L.rng

    daylight(L, [
        (0, (0.75, 0.82, 0.95), (1.0, 0.92, 0.8), (0.36, 0.35, 0.37), 0.6, 30, -60),
        (12, (0.55, 0.78, 0.98), (1.0, 0.99, 0.95), (0.36, 0.36, 0.37), 0.66, 60, 0),
        (19, (0.95, 0.7, 0.5), (1.0, 0.75, 0.5), (0.34, 0.3, 0.33), 0.55, 25, 50),
        (d, (0.3, 0.3, 0.5), (0.7, 0.6, 0.75), (0.26, 0.26, 0.34), 0.35, 12, 65)])

    land = L.group(None, "Land")
    L.o(land, "Ground", "box", (0, -0.5, -1.5), (15, 1, 26), rgba(0.66, 0.58, 0.43))
    L.o(land, "Lawn", "box", (4.5, 0.005, 9.0), (7, 0.01, 5), rgba(0.45, 0.68, 0.35))
    L.o(land, "Road", "box", (0, 0.004, -10.8), (15, 0.01, 2.4), rgba(0.3, 0.3, 0.32))
    L.o(land, "Path", "box", (-0.4, 0.006, -1.0), (1.2, 0.01, 3.6), rgba(0.55, 0.55, 0.58))
    for i in range(10):
        L.o(land, "Rut", "box", (5.0 + (i % 2) * 1.3, 0.008, -9.5 + i * 0.6), (0.3, 0.01, 0.5),
            rgba(0.5, 0.42, 0.3))

    # The new house: a slab, brick courses that rise, frames, rafters, a roof.
    house = L.group(None, "NewHouse")
    L.o(house, "Slab", "box", (0.5, 0.1, 3.0), (5.4, 0.2, 4.4), rgba(0.62, 0.62, 0.64))
    courses = 8
    for k in range(courses):
        y = 0.2 + 0.15 + 0.3 * k
        on = 2.0 + 0.85 * k
        pieces = [("Back", (0.5, y, 4.95), (5.0, 0.3, 0.25)), ("SideL", (-1.875, y, 3.0), (0.25, 0.3, 3.65)),
                  ("SideR", (2.875, y, 3.0), (0.25, 0.3, 3.65))]
        if k < courses - 1:
            pieces += [("FrontL", (-1.45, y, 1.05), (1.1, 0.3, 0.25)), ("FrontR", (1.55, y, 1.05), (2.9, 0.3, 0.25))]
        else:
            pieces += [("Front", (0.5, y, 1.05), (5.0, 0.3, 0.25))]
        for name, pos, size in pieces:
            shade = 0.94 + 0.06 * ((k + len(name)) % 2)
            brick = L.o(house, name + f"Course{k + 1}", "box", pos, size,
                        rgba(BRICK[0] * shade, BRICK[1] * shade, BRICK[2] * shade))
            L.show(brick, [(on, d)])
    frames = []
    for x in (0.9, 2.2):
        frame = L.o(house, "WindowFrame", "box", (x, 1.45, 0.9), (0.9, 0.9, 0.06), rgba(0.95, 0.95, 0.95))
        glass = L.o(house, "WindowGlass", "box", (x, 1.45, 0.86), (0.72, 0.72, 0.04), rgba(0.45, 0.6, 0.75))
        L.show(frame, [(9.0, d)])
        L.show(glass, [(9.2, d)])
        glow_between(L, glass, 19.5, None, (1.0, 0.82, 0.45), d)
        frames.append(glass)
    rise = 1.5
    for i in range(6):
        x = -1.9 + i * 0.95
        for side, z, tilt in (("Front", 1.95, -34.3), ("Back", 4.05, 34.3)):
            rafter = L.o(house, f"Rafter{side}", "box", (x, 2.4 + 0.2 + rise / 2, z), (0.12, 0.12, 2.7), TIMBER,
                         (tilt, 0, 0))
            L.show(rafter, [(10.5 + 0.35 * i, d)])
    L.o(house, "Ridge", "box", (0.5, 2.6 + rise, 3.0), (5.3, 0.14, 0.14), TIMBER)
    L.show(house.children[-1], [(12.6, d)])
    for side, z, tilt, on in (("Front", 1.95, -34.3, 13.6), ("Back", 4.05, 34.3, 14.4)):
        roof = L.o(house, f"Roof{side}", "box", (0.5, 2.7 + rise / 2, z), (5.7, 0.12, 2.8),
                   rgba(0.42, 0.3, 0.3), (tilt, 0, 0))
        L.show(roof, [(on, d)])

    # Scaffolding on the right side of the house, a ladder, the crane.
    scaffold = L.group(None, "Scaffold")
    for x in (3.3, 4.1):
        for z in (1.1, 3.0, 4.9):
            L.o(scaffold, "Pole", "cylinder", (x, 1.6, z), (0.08, 3.2, 0.08), rgba(0.55, 0.55, 0.6))
    for y in (1.2, 2.5):
        L.o(scaffold, "Plank", "box", (3.7, y, 3.0), (0.9, 0.06, 4.0), TIMBER)
    L.kit(scaffold, "Ladder", (4.55, 0, 1.0), rot=(0, 270, 0), pose="leaning")
    crane = L.group(None, "Crane")
    L.o(crane, "Base", "box", (MAST[0], 0.3, MAST[1]), (1.6, 0.6, 1.6), rgba(0.5, 0.5, 0.52))
    L.o(crane, "Mast", "box", (MAST[0], JIB_Y / 2, MAST[1]), (0.6, JIB_Y, 0.6), CRANE)
    for k in range(6):
        L.o(crane, "Brace", "box", (MAST[0], 0.9 + 1.25 * k, MAST[1] - 0.31), (0.55, 0.06, 0.02), rgba(0.3, 0.3, 0.3),
            (0, 0, 35 if k % 2 else -35))
    a1 = math.degrees(math.atan2(-2.5 - MAST[0], 0.2 - MAST[1]))
    a2 = math.degrees(math.atan2(0.6 - MAST[0], 3.0 - MAST[1]))
    jib = L.group(crane, "Jib", (MAST[0], JIB_Y, MAST[1]), rot=(0, a1, 0))
    L.o(jib, "Arm", "box", (0, 0.2, 3.5), (0.45, 0.4, 10.0), CRANE)
    L.o(jib, "Counterweight", "box", (0, 0.0, -1.6), (0.9, 0.8, 1.0), rgba(0.45, 0.45, 0.48))
    L.o(jib, "Cab", "box", (0.45, -0.3, 0.3), (0.5, 0.6, 0.6), rgba(0.9, 0.9, 0.9))
    L.o(jib, "Trolley", "box", (0, -0.05, REACH), (0.5, 0.2, 0.5), rgba(0.3, 0.3, 0.3))
    swing = [(0, a1), (6.5, a1), (9.0, a2), (14.5, a2), (17.0, a1), (d, a1)]
    L.turn(jib, [(t, 0, a, 0) for t, a in swing])

    # The site: the office cabin, the fence, the sand, the mixer, the bricks.
    site = L.group(None, "Site")
    cabin = L.o(site, "Cabin", "box", (-4.6, 1.2, -7.3), (3.0, 2.4, 2.0), rgba(0.35, 0.55, 0.4))
    L.o(site, "CabinRoof", "box", (-4.6, 2.45, -7.3), (3.2, 0.1, 2.2), rgba(0.3, 0.3, 0.32))
    for x in (-5.4, -3.8):
        win = L.o(site, "CabinWindow", "box", (x, 1.5, -8.32), (0.8, 0.6, 0.04), rgba(0.35, 0.45, 0.55))
        glow_between(L, win, 18.5, None, (1.0, 0.85, 0.5), d)
    L.o(site, "Toilet", "box", (-6.1, 1.1, 4.2), (1.0, 2.2, 1.0), rgba(0.25, 0.45, 0.85))
    L.o(site, "Sand", "cone", (2.2, 0.6, -5.3), (2.6, 1.2, 2.2), rgba(0.92, 0.8, 0.55))
    L.o(site, "Gravel", "cone", (3.8, 0.4, -6.6), (1.6, 0.8, 1.4), rgba(0.6, 0.58, 0.55))
    for x in (-6.2, -4.1, -2.0, 0.1, 2.2):
        L.kit(site, "Fence", (x + 0.05, 0, -9.4), colors={"posts": (0.9, 0.9, 0.9, 1), "rails": (0.95, 0.5, 0.15, 1)})
    for x in (3.7, -1.0):
        L.kit(site, "LampPost", (x, 0, -8.7), rot=(0, 0, 0), colors={"metal": (0.25, 0.25, 0.28, 1)})
    for lamp in site.children[-2:]:
        glow_between(L, part(lamp, "Bulb"), 18.0, None, (1.0, 0.92, 0.7), d)
    for x, z in ((-3.6, -3.6), (-3.6, -5.0)):
        L.o(site, "Pallet", "box", (x, 0.08, z), (1.2, 0.16, 1.0), TIMBER)
        for j in range(3):
            L.o(site, "Bricks", "box", (x, 0.3 + 0.26 * j, z), (1.0, 0.24, 0.85),
                rgba(BRICK[0] * (0.95 + 0.05 * j), BRICK[1], BRICK[2]))
    for x, z in ((1.0, -1.9), (5.6, -1.2), (-0.2, -7.8)):
        L.o(site, "Cone", "cone", (x, 0.35, z), (0.4, 0.7, 0.4), rgba(0.98, 0.45, 0.1))
        L.o(site, "ConeBase", "box", (x, 0.03, z), (0.5, 0.06, 0.5), rgba(0.2, 0.2, 0.2))
    L.kit(site, "Barrel", (5.6, 0, 0.4), colors={"wood": (0.2, 0.35, 0.7, 1), "hoops": (0.8, 0.8, 0.8, 1)})
    L.kit(site, "Barrel", (5.9, 0, 1.3), colors={"wood": (0.2, 0.35, 0.7, 1), "hoops": (0.8, 0.8, 0.8, 1)})
    L.kit(site, "Crate", (-6.0, 0, -4.2), colors={"wood": (0.6, 0.5, 0.35, 1)})
    mixer = L.group(None, "Mixer", (-1.6, 0, -4.4))
    L.o(mixer, "Stand", "box", (0, 0.35, 0), (0.9, 0.7, 0.7), rgba(0.3, 0.3, 0.32))
    drum = L.o(mixer, "Drum", "cylinder", (0, 1.05, 0), (0.9, 0.9, 0.9), rgba(0.95, 0.4, 0.15), (0, 0, 0))
    spin(L, drum, d, turns=6)
    L.o(mixer, "Wheel", "cylinder", (-0.5, 0.2, 0), (0.4, 0.1, 0.4), rgba(0.15, 0.15, 0.15), (0, 0, 90))

    # The neighbours' houses behind the site.
    street = L.group(None, "Street")
    L.kit(street, "House", (4.6, 0, 8.6), rot=(0, 180, 0), scale=(0.8, 0.8, 0.8),
          colors={"walls": (0.9, 0.85, 0.72, 1), "roof": (0.45, 0.3, 0.28, 1)})
    for w in ("WindowL", "WindowR"):
        glow_between(L, part(street.children[-1], w), 18.8, None, (1.0, 0.8, 0.45), d)
    L.kit(street, "Tree", (-1.5, 0, 8.8), scale=(0.9, 0.9, 0.9))
    L.kit(street, "Tree", (1.3, 0, 9.8), scale=(0.8, 0.8, 0.8), colors={"leaves": (0.35, 0.55, 0.28, 1)})

    # The lorry brings the bricks in the morning and leaves at dusk.
    vehicles = L.group(None, "Vehicles")
    lorry = L.kit(vehicles, "Truck", (5.7, 0, -13.5), scale=(0.62, 0.62, 0.62), name="Lorry",
                  colors={"paint": (0.85, 0.2, 0.15, 1), "cargo": (0.55, 0.45, 0.35, 1)})
    routines.walk(L, lorry, [(0, 5.7, -13.5), (3.0, 5.7, -5.0), (20.0, 5.7, -5.0), (23.5, 5.7, -13.5)])

    # The workers.
    crew = L.group(None, "Crew")
    layer = worker(L, crew, (3.7, 1.23, 2.0), yaw=270, vest=0)
    wave_arm(L, layer, [(2.0, 9.0), (16.5, 18.5)], up=(-60, 0, 0), down=(-10, 0, 0))
    filler = worker(L, crew, (-3.3, 0, -0.3), yaw=35, vest=1)
    wave_arm(L, filler, [(1.0, 3.8), (18.5, 21.0)], up=(-80, 0, 0), down=(-20, 0, 0))
    mixer_man = worker(L, crew, (-0.6, 0, -5.1), yaw=250, vest=0, hat=(0.95, 0.95, 0.95, 1))
    wave_arm(L, mixer_man, [(3, 6), (9, 12), (15, 18)], up=(-50, 0, 0), down=(-10, 0, 0))
    foreman = worker(L, crew, (-3.2, 0, -6.3), vest=1, hat=(0.95, 0.95, 0.95, 1))
    routines.walk(L, foreman, routines.loop_route([(-3.0, -6.4), (0.2, -6.6), (1.0, -2.6), (-2.8, -2.2)], 0, d,
                                                  laps=1.0, pause=1.5))
    hauler = worker(L, crew, (-3.6, 0, -2.8), vest=0)
    carry(L, hauler, "Crate", colors={"wood": (0.72, 0.33, 0.24, 1)})
    carry_walk(L, hauler, [(0, -3.0, -2.6), (1.0, -3.0, -2.6), (4.0, -1.2, 0.3), (5.0, -1.2, 0.3), (8.0, -3.0, -2.6),
                           (10.0, -3.0, -2.6), (13.0, -1.2, 0.3), (14.0, -1.2, 0.3), (17.0, -3.0, -2.6), (d, -3.0, -2.6)])
    driver = worker(L, crew, (4.5, 0, -7.6), yaw=200, vest=1)
    routines.walk(L, driver, [(0, 4.5, -12.0), (3.0, 4.5, -12.0), (5.0, 4.5, -7.6), (18, 4.5, -7.6), (20, 4.5, -12.0),
                              (d, 4.5, -12.0)])
    pusher = worker(L, crew, (1.0, 0, -3.0), vest=1)
    for arm in ("ArmL", "ArmR"):
        part(pusher, arm).rot = (-35.0, 0.0, 0.0)
        pusher.kit["parts"][arm] = {"rotation": [-35, 0, 0]}
    loop = [(0, 0.2, -2.6), (1.0, 0.2, -2.6), (4.0, 3.6, -3.0), (5.5, 3.6, -3.0), (8.0, 0.2, -1.4), (9.5, 0.2, -1.4),
            (12.5, 3.6, -3.0), (14.0, 3.6, -3.0), (17.0, 0.2, -1.4), (18.5, 0.2, -1.4), (21.5, 3.6, -3.0), (d, 3.6, -3.0)]
    carry_walk(L, pusher, loop)
    sway(L, part(foreman, "Head"), 1, 25, 3.0, d)

    # Two more barrows parked about the site, and two more skips like the crane's.
    tools = L.group(None, "Barrows")
    barrow(L, tools, "Barrow", (-5.6, 0.54, -1.2), 120, rgba(0.25, 0.45, 0.8))
    barrow(L, tools, "Barrow", (1.6, 0.54, -8.1), 250, rgba(0.3, 0.6, 0.3))
    skips = L.group(None, "Skips")
    L.kit(skips, "Bucket", (-0.7, 0, -3.4), scale=(2.8, 2.8, 2.8), colors={"bucket": (0.6, 0.6, 0.62, 1)}, pose="full",
          )
    L.kit(skips, "Bucket", (-5.6, 0, 1.6), scale=(2.8, 2.8, 2.8), colors={"bucket": (0.2, 0.5, 0.8, 1)}, pose="empty")

    # The targets.
    wb = barrow(L, None, "Wheelbarrow", (0.2, 0.54, -1.7), 0, rgba(0.95, 0.75, 0.1), target=True)
    L.clue(L.targets[-1], "the barrow that goes back and forth", "来回跑个不停的手推车")
    pos_keys, rot_keys = ride(L, wb, pusher, (0, 0.54, 1.25), 0, d, step=0.25)
    L.move(wb, pos_keys)
    L.turn(wb, rot_keys)

    skip = L.kit_target("CraneSkip", "Bucket", at_reach(a1, 0.0), scale=(3.0, 3.0, 3.0), pose="full",
                        colors={"bucket": (0.98, 0.5, 0.1, 1), "rim": (0.4, 0.4, 0.42, 1),
                                "water": (0.6, 0.58, 0.55, 1)},
                        collider=("box", (0, 0.21, 0), (0.32, 0.44, 0.32)))
    L.clue(L.targets[-1], "the skip that travels through the air", "在空中来回的料斗")
    lift = [(0, 0.0), (4.0, 0.0), (6.5, 3.2), (9.0, 3.2), (10.5, 2.75), (13.0, 2.75), (14.5, 4.4), (17.0, 4.4),
            (19.0, 0.0), (d, 0.0)]
    keys = []
    for t, y in lift:
        for i in range(len(swing) - 1):
            (ta, aa), (tb, ab) = swing[i], swing[i + 1]
            if ta <= t <= tb:
                a = aa + (ab - aa) * ((t - ta) / (tb - ta) if tb > ta else 0)
                break
        keys.append((t, *at_reach(a, y)))
    for t in (7.0, 7.75, 8.5, 15.0, 15.75, 16.5):
        for i in range(len(swing) - 1):
            (ta, aa), (tb, ab) = swing[i], swing[i + 1]
            if ta <= t <= tb:
                a = aa + (ab - aa) * (t - ta) / (tb - ta)
        y = next(y0 + (y1 - y0) * (t - t0) / (t1 - t0) for (t0, y0), (t1, y1) in zip(lift, lift[1:]) if t0 <= t <= t1)
        keys.append((t, *at_reach(a, y)))
    keys.sort(key=lambda k: k[0])
    L.move(skip, keys)
    top = 0.42 * 3.0
    cable = L.o(crane, "Cable", "cylinder", (keys[0][1], JIB_Y / 2, keys[0][3]), (0.03, 1, 0.03), rgba(0.15, 0.15, 0.15))
    cable_pos, cable_size = [], []
    for k in keys:
        length = JIB_Y - 0.15 - (k[2] + top)
        cable_pos.append((k[0], k[1], k[2] + top + length / 2, k[3]))
        cable_size.append((k[0], 0.03, length, 0.03))
    L.move(cable, cable_pos)
    L.size(cable, cable_size)

    door = L.target("FrontDoor", "box", (-0.35, 1.2, 0.98), (0.92, 2.0, 0.08), rgba(0.15, 0.45, 0.7), find=[(10.2, d)])
    L.clue(L.targets[-1], "the door fitted after the windows", "装好窗户才装的门")
    L.part(door, "Knob", "sphere", (0.35, -0.05, -0.06), (0.1, 0.1, 0.1), rgba(0.95, 0.8, 0.3))
    L.part(door, "Pane", "box", (0, 0.5, -0.05), (0.5, 0.4, 0.02), rgba(0.7, 0.85, 0.95))
    L.show(door, [(10.0, d)])

    chimney = L.target("Chimney", "box", (1.9, 3.85, 2.2), (1.0, 1.3, 1.0), rgba(0.65, 0.28, 0.2), find=[(18.6, d)],
                       collider=("box", (0, 0.12, 0), (1.0, 1.25, 1.0)))
    L.clue(L.targets[-1], "the last piece the new house gets", "新房最后添上的部分")
    L.part(chimney, "Cap", "box", (0, 0.7, 0), (1.15, 0.12, 1.15), rgba(0.5, 0.5, 0.5))
    L.part(chimney, "Pot", "cylinder", (0, 0.95, 0), (0.35, 0.4, 0.35), rgba(0.8, 0.45, 0.3))
    L.show(chimney, [(17.0, d)])
    L.move(chimney, [(17.0, 1.9, 3.0, 2.2), (18.4, 1.9, 3.85, 2.2), (d, 1.9, 3.85, 2.2)])
    # The moments a player notices, shown over the time slider.
    L.moment(2, "arrival")
    L.moment(19, "sunset")
    L.moment(20, "lights")
    return L
