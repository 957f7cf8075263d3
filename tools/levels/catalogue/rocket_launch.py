"""The RocketLaunch level: launch day at a seaside space port. Spectators crowd the fence and
wave their flags, photographers wait by the dunes and the fuel truck drives off the pad. In the
control hut the red countdown lamps light one by one until the green one says go; the rocket
lifts off on its flame and smoke, climbs past the gulls, drops its spent first stage into the
sea and later the capsule of an earlier flight drifts down under its orange parachute."""

from levels import lv2_decor as D
from levels import routines
from levels.palette import ORANGE, RED, STONE, WHITE, rgba
from levels.placing import crowd
from levels.scene_model import Level

PAD = (0.0, 8.0)
RISE = [(0, 0), (10, 0), (12, 0.8), (14, 2.6), (16, 5.6), (18, 9.6), (20, 14.6), (22, 20.6), (26, 40), (30, 40)]


def rise_at(t):
    for (t0, y0), (t1, y1) in zip(RISE, RISE[1:]):
        if t0 <= t <= t1:
            return y0 + (y1 - y0) * (t - t0) / (t1 - t0)
    return RISE[-1][1]


def lamp(L, parent, name, pos, colour, target=False, find=None):
    """A panel lamp: its glass dome on a short black socket (all lamps the same meshes)."""
    if target:
        dome = L.target(name, "sphere", pos, (0.5, 0.5, 0.5), colour, find=find,
                        collider=("box", (0, -0.15, 0), (1.8, 2.0, 1.8)))
    else:
        dome = L.o(parent, name, "sphere", pos, (0.5, 0.5, 0.5), colour)
    L.part(dome, "Socket", "cylinder", (0, -0.28, 0), (0.5, 0.2, 0.5), rgba(0.1, 0.1, 0.12))
    return dome


def flag(L, parent, name, pos, stripes, target=False):
    """A flag of three stripes on its pole (every flag the same meshes)."""
    x, y, z = pos
    if target:
        cloth = L.target(name, "box", (x + 0.55, y + 2.6, z), (1.05, 0.7, 0.06), stripes[0],
                         collider=("box", (0, 0, 0), (1.0, 1.0, 12.0)))
    else:
        cloth = L.o(parent, name, "box", (x + 0.55, y + 2.6, z), (1.05, 0.7, 0.06), stripes[0])
    L.part(cloth, "Middle", "box", (0, 0, -0.035), (1.05, 0.24, 0.02), stripes[1])
    L.part(cloth, "Low", "box", (0, -0.23, -0.035), (1.05, 0.24, 0.02), stripes[2])
    L.part(cloth, "Pole", "cylinder", (-0.55, -1.1, 0), (0.08, 3.2, 0.08), rgba(0.85, 0.85, 0.88))
    return cloth


def wave(L, node, d, phase=0.0, amount=8):
    keys = []
    t = 0.0
    i = 0
    while t <= d:
        keys.append((round(t, 2), 0, amount * (1 if (i + int(phase)) % 2 else -1), 0))
        t += 1.5
        i += 1
    keys.append((d, 0, 0, 0))
    L.turn(node, routines.dedupe_times(keys))


def build(seed):
    L = Level("RocketLaunch", 30, view=50, ortho=False, cam_pos=(0, 12, -34), cam_rot=(16, 0, 0),
              light_rot=(35, -40, 0), seed=seed)
    d = L.duration
    D.day_light(L, [
        (0, (0.6, 0.75, 0.95), (1.0, 0.93, 0.85), (0.5, 0.52, 0.58), 1.0),
        (10, (0.55, 0.78, 0.98), (1.0, 0.97, 0.9), (0.55, 0.55, 0.6), 1.1),
        (d, (0.45, 0.7, 0.98), (1.0, 0.97, 0.92), (0.55, 0.55, 0.6), 1.1)],
        sun_turns=[(0, 30, -40), (d, 45, -30)])

    # ---- land, sea and sky
    world = L.group(None, "World")
    L.o(world, "Ground", "box", (0, -0.5, 2), (70, 1, 36), rgba(0.62, 0.66, 0.46))
    L.o(world, "Beach", "box", (0, -0.48, 21), (80, 1, 4), rgba(0.9, 0.82, 0.6))
    L.o(world, "Sea", "box", (0, -0.55, 40), (120, 1, 36), rgba(0.2, 0.5, 0.78))
    sky = L.o(world, "Sky", "box", (0, 25, 58), (140, 70, 1), rgba(0.55, 0.78, 0.98))
    sky.cast_shadows = False
    L.tint(sky, [(0, 0.6, 0.76, 0.95, 1), (d, 0.45, 0.7, 0.98, 1)])
    L.o(world, "Road", "box", (6, -0.47, 2), (3, 1, 36), rgba(0.35, 0.35, 0.38))
    L.o(world, "Pad", "box", (PAD[0], 0.3, PAD[1]), (7, 0.6, 7), STONE)
    L.o(world, "Trench", "box", (PAD[0], 0.05, PAD[1] + 4.5), (3, 0.12, 2.5), rgba(0.25, 0.25, 0.27))

    gantry = L.group(None, "Gantry")
    tower = L.o(gantry, "Tower", "box", (-3.0, 6.5, PAD[1]), (1.2, 13, 1.2), rgba(0.8, 0.3, 0.2))
    for y in (2.5, 5.5, 8.5, 11.5):
        L.part(tower, "Arm", "box", (1.1, y - 6.5, 0), (1.4, 0.3, 0.5), rgba(0.8, 0.3, 0.2))
    L.part(tower, "Cap", "box", (0, 6.7, 0), (1.6, 0.4, 1.6), rgba(0.3, 0.3, 0.32))
    beacon = L.part(tower, "Beacon", "sphere", (0, 7.1, 0), (0.4, 0.4, 0.4), rgba(1, 0.3, 0.2))
    L.glow(beacon, [(t, *((0.9, 0.2, 0.1) if int(t) % 2 == 0 else (0.1, 0.0, 0.0))) for t in range(0, 31)])
    L.kit(gantry, "Tower", (14, 0, 26), (0, 0, 0), (1.2, 1.2, 1.2), colors={"stone": rgba(0.9, 0.9, 0.92)})
    for x, z in ((-12, 16), (-8, 18), (11, 14)):
        L.o(gantry, "Hangar", "box", (x, 2.0, z), (5, 4, 6), rgba(0.8, 0.82, 0.85))
        L.o(gantry, "HangarRoof", "cylinder", (x, 4.0, z), (5, 6, 2.0), rgba(0.6, 0.62, 0.66), (90, 0, 0))
    for x in (-10, -6, 9, 13):
        L.o(gantry, "Tank", "sphere", (x, 1.5, 24), (3, 3, 3), WHITE)

    # ---- the rocket
    rocket = L.group(None, "Rocket")
    upper = L.o(rocket, "Upper", "cylinder", (PAD[0], 8.0, PAD[1]), (1.6, 4.2, 1.6), WHITE)
    L.part(upper, "Nose", "cone", (0, 3.1, 0), (1.6, 2.0, 1.6), RED)
    L.part(upper, "Band", "cylinder", (0, 1.0, 0), (1.65, 0.4, 1.65), rgba(0.2, 0.3, 0.7))
    L.part(upper, "Window", "sphere", (0, 1.8, -0.78), (0.4, 0.4, 0.1), rgba(0.4, 0.6, 0.9))
    flame = L.part(upper, "UpperFlame", "cone", (0, -2.9, 0), (1.0, 1.6, 1.0), ORANGE, (180, 0, 0))
    flame.emission = (1.0, 0.6, 0.2)
    L.show(flame, [(18.5, 26)])
    L.move(upper, [(t, PAD[0], 8.0 + y, PAD[1]) for t, y in RISE])
    for side in (-1, 1):
        booster = L.o(rocket, "Booster", "cylinder", (PAD[0] + side * 1.15, 3.0, PAD[1]), (0.7, 4.0, 0.7), WHITE)
        L.part(booster, "Tip", "cone", (0, 2.4, 0), (0.7, 0.9, 0.7), WHITE)
        L.move(booster, [(t, PAD[0] + side * 1.15, 3.0 + y, PAD[1]) for t, y in RISE[:6]] +
               [(20, PAD[0] + side * 3.5, 9.0, PAD[1] + 2), (24, PAD[0] + side * 7, 0.4, PAD[1] + 8),
                (d, PAD[0] + side * 7, 0.4, PAD[1] + 8)])
        L.turn(booster, [(0, 0, 0, 0), (18, 0, 0, 0), (24, 0, 0, -side * 100), (d, 0, 0, -side * 100)])
        L.show(booster, [(0, 24.5)])

    lower = L.o(rocket, "Lower", "cylinder", (PAD[0], 3.6, PAD[1]), (1.6, 4.0, 1.6), WHITE)
    for x in (-0.7, 0.7):
        L.part(lower, "Fin", "box", (x, -1.7, 0), (0.5, 0.6, 0.12), RED)
    engine = L.part(lower, "Flame", "cone", (0, -2.6, 0), (1.1, 1.6, 1.1), ORANGE, (180, 0, 0))
    engine.emission = (1.0, 0.55, 0.15)
    L.show(engine, [(9.8, 18)])
    L.move(lower, [(t, PAD[0], 3.6 + y, PAD[1]) for t, y in RISE if t <= 18] + [(d, PAD[0], 3.6 + 9.6, PAD[1])])
    L.show(lower, [(0, 18)])
    stage1 = L.target("FirstStage", "cylinder", (PAD[0], 13.2, PAD[1]), (1.6, 4.0, 1.6), WHITE, find=[(20.5, 27.5)],
                      collider=("box", (0, 0, 0), (0.85, 0.36, 0.85)))
    L.clue(L.targets[-1], "the lower half the rocket lets go", "火箭放开的下半截")
    for x in (-0.7, 0.7):
        L.part(stage1, "Fin", "box", (x, -1.7, 0), (0.5, 0.6, 0.12), RED)
    L.part(stage1, "Ring", "cylinder", (0, 1.9, 0), (1.7, 0.25, 1.7), rgba(0.3, 0.3, 0.32))
    L.move(stage1, [(18, PAD[0], 13.2, PAD[1]), (20, 1.5, 12.5, PAD[1] + 1), (23, 4.0, 8.5, PAD[1] + 3),
                    (26, 5.5, 3.5, PAD[1] + 6), (27.8, 6.0, 0.8, PAD[1] + 8), (d, 6.0, 0.8, PAD[1] + 8)])
    L.turn(stage1, [(18, 0, 0, 0), (22, 0, 0, -60), (26, 0, 0, -120), (d, 0, 0, -140)])
    L.show(stage1, [(18, 27.8)])

    smoke = L.group(None, "Smoke")
    for k in range(10):
        x = PAD[0] + (k - 4.5) * 1.1
        z = PAD[1] - 1.0 + (k % 2) * 2.5
        y = 0.8 + (k % 3) * 0.5
        puff = L.o(smoke, "Cloud", "sphere", (x, y, z), (0.4, 0.4, 0.4), rgba(0.92, 0.92, 0.94))
        puff.cast_shadows = False
        L.show(puff, [(9.5 + 0.15 * k, 25.5)])
        big = 1.8 + 0.4 * (k % 4)
        L.size(puff, [(9.5 + 0.15 * k, 0.4, 0.4, 0.4), (13 + 0.2 * k, big, big * 0.85, big),
                      (21, big * 1.5, big * 1.2, big * 1.5), (25.5, 0.3, 0.3, 0.3)])
        L.move(puff, [(9.5 + 0.15 * k, x, y, z), (25.5, x * 2.0, y + 1.5 + 0.5 * (k % 3), z + 1.0)])

    # ---- the control hut and its countdown lamps
    hut = L.group(None, "ControlHut")
    L.o(hut, "Desk", "box", (-4.2, 0.7, -6), (3.4, 1.4, 1.4), rgba(0.3, 0.35, 0.45))
    L.o(hut, "Screen", "box", (-4.2, 1.8, -5.5), (2.2, 0.9, 0.1), rgba(0.1, 0.2, 0.3))
    L.o(hut, "Roof", "box", (-4.2, 3.2, -5.5), (4.0, 0.2, 2.6), rgba(0.8, 0.8, 0.82))
    for x in (-5.9, -2.5):
        L.o(hut, "Post", "box", (x, 1.6, -4.5), (0.2, 3.2, 0.2), rgba(0.8, 0.8, 0.82))
    lamps = L.group(None, "Lamps")
    for i in range(3):
        red = lamp(L, lamps, "RedLamp", (-5.3 + 0.75 * i, 1.65, -6.3), rgba(0.5, 0.12, 0.1))
        if i == 0:
            red.scale = (0.3, 0.3, 0.3)
            red.pos = (red.pos[0], 1.55, red.pos[2])
        on = 2 + 2.5 * i
        L.glow(red, [(0, 0, 0, 0), (on, 0, 0, 0), (on + 0.3, 0.9, 0.15, 0.1), (9.5, 0.9, 0.15, 0.1),
                     (9.8, 0, 0, 0), (d, 0, 0, 0)])
    green = lamp(L, None, "GreenLamp", (-3.05, 1.65, -6.3), rgba(0.2, 0.95, 0.3), target=True, find=[(9.5, d)])
    L.clue(L.targets[-1], "the lamp that lights last", "最后亮起的灯")
    L.show(green, [(9, d)])
    green.emission = (0.1, 0.6, 0.15)
    flight = L.kit(hut, "Person", (-4.6, 0, -7.2), (0, 0, 0), colors={"shirt": WHITE})
    arm = D.part_named(flight, "ArmR")
    L.turn(arm, [(0, *arm.rot), (9.5, *arm.rot), (10, -150, 0, 0), (13, -150, 0, 0), (13.5, *arm.rot), (d, *arm.rot)])
    L.kit(hut, "Chair", (-3.4, 0, -7.0), (0, 10, 0))
    L.kit(hut, "Cup", (-5.6, 1.4, -6.1), (0, 0, 0), (1.5, 1.5, 1.5))

    # ---- vehicles: the fuel truck drives off; others wait by the road
    trucks = L.group(None, "Vehicles")
    fuel = L.kit_target("FuelTruck", "Truck", (3.2, 0, PAD[1] - 0.5), (0, 180, 0), (0.55, 0.55, 0.55),
                        colors={"paint": rgba(0.95, 0.85, 0.2), "cargo": rgba(0.9, 0.9, 0.9)},
                        collider=("box", (0, 1.3, 0), (2.3, 2.3, 2.3)))
    L.clue(L.targets[-1], "the truck that leaves the pad in time", "及时开离发射台的卡车")
    L.move(fuel, [(0, 3.2, 0, PAD[1] - 0.5), (1, 3.2, 0, PAD[1] - 0.5), (3, 6.0, 0, PAD[1] - 3.0),
                  (9, 6.0, 0, -1.0), (d, 6.0, 0, -1.0)])
    L.turn(fuel, [(0, 0, 180, 0), (1, 0, 180, 0), (2.5, 0, 180, 0), (d, 0, 180, 0)])
    for x, z, paint in ((9.0, 4.0, rgba(0.9, 0.9, 0.92)), (9.2, 9.5, rgba(0.8, 0.25, 0.2))):
        L.kit(trucks, "Truck", (x, 0, z), (0, 180, 0), (0.55, 0.55, 0.55), colors={"paint": paint})
    for x, z, paint in ((-9, -2, rgba(0.2, 0.4, 0.8)), (-11, -3.5, rgba(0.9, 0.5, 0.2)), (-7.5, 1.0, WHITE),
                        (10.5, -6, rgba(0.3, 0.6, 0.35))):
        L.kit(trucks, "Car", (x, 0, z), (0, 90, 0), colors={"paint": paint})
    jeep = L.kit(trucks, "Car", (-14, 0, 3.0), (0, 90, 0), colors={"paint": rgba(0.85, 0.85, 0.2)})
    L.move(jeep, [(0, -14, 0, 3.0), (2, -14, 0, 3.0), (9, -3.6, 0, 3.0), (d, -3.6, 0, 3.0)])
    L.kit(trucks, "Bus", (-12, 0, -8), (0, 90, 0), colors={"paint": rgba(0.95, 0.6, 0.15)})

    # ---- the spectators behind the fence, with their flags
    fans = L.group(None, "Spectators")
    for x in range(-8, 9, 2):
        L.kit(fans, "Fence", (x, 0, -9.5), (0, 0, 0), colors={"posts": WHITE, "rails": WHITE})
    people = crowd(L, fans, 16, (-6.5, 6.5), (-13.5, -10.3), poses=("stand", "wave", "wave"), spacing=1.0,
                   facing=0, avoid=((-4.5, -10.8, 1.0), (2.0, -11.2, 1.2), (5.0, -10.8, 1.0)))
    for n, p in enumerate(people[:6]):
        arm = D.part_named(p, "ArmR")
        keys = [(0, *arm.rot)]
        t = 0.3 * n
        while t + 0.8 < d:
            keys += [(round(t + 0.4, 2), -160, 0, 0), (round(t + 0.8, 2), -130, 0, 0)]
            t += 0.8
        L.turn(arm, routines.dedupe_times(keys))
    for n, (x, z) in enumerate(((-7.5, -8.8), (7.2, -8.0))):
        D.walker(L, fans, "Person", routines.there_and_back((x, z), (x + (6 if x < 0 else -5), z + (0 if x < 0 else 2)),
                                                            0, d, 4))
    for n, (x, stripes) in enumerate(((-4.5, (rgba(0.2, 0.35, 0.8), WHITE, rgba(0.85, 0.15, 0.15))),
                                      (5.0, (rgba(0.1, 0.55, 0.3), WHITE, rgba(0.95, 0.55, 0.1))))):
        f = flag(L, fans, "Flag", (x, 0, -10.8), stripes)
        wave(L, f, d, n)
    ours = flag(L, None, "Flag", (2.0, 0, -11.2), (rgba(0.95, 0.8, 0.1), rgba(0.85, 0.15, 0.15), rgba(0.95, 0.8, 0.1)),
                target=True)
    L.clue(L.targets[-1], "the flag with no white in it", "没有白色的那面旗")
    wave(L, ours, d, 0.5)
    for x, z in ((-2.0, -8.0), (2.4, -7.5)):
        p = L.kit(fans, "Person", (x, 0, z), (0, 20, 0), colors={"shirt": rgba(0.3, 0.3, 0.35)})
        L.o(p, "Camera", "box", (0, 1.55, 0.25), (0.3, 0.22, 0.18), rgba(0.1, 0.1, 0.1))
        L.o(p, "Tripod", "cylinder", (0, 0.7, 0.35), (0.06, 1.4, 0.06), rgba(0.2, 0.2, 0.2))
    for x, z in ((-14, -6), (-13, 6), (13, 1), (15, -9), (-4, 18), (4, 19)):
        L.kit(fans, "Tree", (x, 0, z), (0, 30 * x, 0), (1.3, 1.3, 1.3), colors={"leaves": rgba(0.3, 0.55, 0.3)})
    for x, z in ((-6.5, -1.5), (-1.0, -3.0)):
        L.kit(fans, "Bench", (x, 0, z), (0, 180, 0))

    # ---- gulls wheel over the beach; boats wait out at sea
    sky_life = L.group(None, "SeaLife")
    for n in range(4):
        gull = L.kit(sky_life, "Bird", (0, 6, 18), (0, 0, 0), (4, 4, 4), pose="fly",
                     colors={"feathers": WHITE, "wings": rgba(0.85, 0.85, 0.88), "breast": WHITE})
        path = []
        for i in range(7):
            t = d * i / 6
            path.append((round(t, 2), round(-14 + 28 * ((i + n) % 7) / 6, 2), 6 + n, 18 + 2 * n))
        path.sort()
        D.flight(L, gull, routines.dedupe_times(path), flap_during=[(0, d)])
    for x, z in ((-16, 30), (-5, 34), (12, 31)):
        boat = L.kit(sky_life, "Boat", (x, 0, z), (0, 90, 0), (1.5, 1.5, 1.5))
        L.move(boat, [(0, x, 0, z), (d, x + 4, 0, z)])

    # ---- an earlier flight's capsule comes down under its parachute
    capsule = L.target("Capsule", "cone", (-6.0, 14, 12), (1.4, 1.2, 1.4), rgba(0.75, 0.75, 0.8), find=[(24, d)],
                       collider=("box", (0, 0.3, 0), (1.1, 1.5, 1.1)))
    L.clue(L.targets[-1], "the craft back from an earlier flight", "上一次飞行回来的舱")
    chute = L.part(capsule, "Chute", "hemisphere", (0, 3.0, 0), (3.2, 1.4, 3.2), ORANGE)
    for x in (-1.2, 1.2):
        L.part(capsule, "Line", "cylinder", (x * 0.6, 1.8, 0), (0.03, 2.3, 0.03), WHITE, (0, 0, -x * 25))
    del chute
    L.show(capsule, [(21, d)])
    L.move(capsule, [(21, -6.0, 14, 12), (d, -6.6, 3.0, 12)])
    # The moments a player notices, shown over the time slider.
    L.moment(2, "lights")
    L.moment(10, "spark")
    L.moment(22, "wind")
    return L
