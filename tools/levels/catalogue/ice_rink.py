"""The IceRink level: a winter afternoon at the town's open-air rink, running on into the evening.
Skaters circle the ice while small children push their penguin skating aids round the middle,
a robin rests on the front boards and families watch from the benches. At the turn of the
light a skater in red falls at the front of the rink, lies there a moment and loses her pink
scarf, which slides off to the boards; soon after, the cocoa stall puts out a fresh cup and the
lanterns, lamps and string lights come on. At the end of the session the skaters leave through
the back gate and the ice machine comes out to smooth the rink."""

import math

from levels.scene_model import Level
from levels.palette import SNOW, WHITE, rgba
from levels.decor import stage
from levels.placing import person_colors
from levels.routines import walk
from levels.lv6_decor import child, daylight, drive, light_up

ICE = rgba(0.82, 0.92, 1.0)
BOARD = rgba(0.85, 0.2, 0.22)
WARM = (1.0, 0.8, 0.45)
RX, RZ = 3.7, 3.0          # the skaters' circuit: an ellipse round the middle of the ice
ICE_Y = 0.12


def circuit(start, end, laps, phase, rx=RX, rz=RZ, per_lap=20, cx=0.0, cz=0.2):
    """Stops round the rink's ellipse, anticlockwise seen from above."""
    n = max(2, int(per_lap * laps))
    return [(round(start + (end - start) * i / n, 3),
             round(cx + rx * math.cos(phase + 2 * math.pi * laps * i / n), 3),
             round(cz + rz * math.sin(phase + 2 * math.pi * laps * i / n), 3)) for i in range(n + 1)]


def penguin(L, parent, name, pos, hat, target=False, find=None):
    """A penguin skating aid: round body, white belly, beak, feet, a bobble hat and a push bar."""
    if target:
        g = L.target(name, "sphere", (pos[0], pos[1] + 0.42, pos[2]), (0.55, 0.62, 0.5), rgba(0.12, 0.12, 0.16),
                     find=find, collider=("box", (0, 0.1, 0), (1.2, 1.1, 1.2)))
    else:
        g = L.o(parent, name, "sphere", (pos[0], pos[1] + 0.42, pos[2]), (0.55, 0.62, 0.5), rgba(0.12, 0.12, 0.16))
    L.part(g, "Belly", "sphere", (0, -0.03, 0.12), (0.42, 0.5, 0.3), WHITE)
    L.part(g, "Beak", "sphere", (0, 0.14, 0.26), (0.12, 0.08, 0.14), rgba(1.0, 0.6, 0.1))
    L.part(g, "Hat", "hemisphere", (0, 0.28, 0), (0.34, 0.16, 0.32), hat)
    L.part(g, "Bobble", "sphere", (0, 0.38, 0), (0.1, 0.1, 0.1), WHITE)
    for x in (-0.13, 0.13):
        L.part(g, "Foot", "sphere", (x, -0.38, 0.1), (0.14, 0.06, 0.2), rgba(1.0, 0.6, 0.1))
    L.part(g, "Bar", "box", (0, 0.05, -0.3), (0.5, 0.05, 0.05), rgba(0.6, 0.6, 0.65))
    return g


def scarf(L, parent, name, pos, colour, fringe, rot=(0, 0, 0), target=False, find=None):
    """A knitted scarf lying in a loose fold: two lengths and a fringe at each end."""
    if target:
        g = L.target(name, "box", pos, (0.75, 0.08, 0.22), colour, rot, find=find,
                     collider=("box", (0, 2.5, 0.6), (0.9, 7.0, 3.2)))
    else:
        g = L.o(parent, name, "box", pos, (0.75, 0.08, 0.22), colour, rot)
    L.part(g, "Fold", "box", (0.1, 0.02, 0.24), (0.6, 0.08, 0.2), colour)
    L.part(g, "FringeA", "box", (-0.42, 0, 0), (0.1, 0.05, 0.22), fringe)
    L.part(g, "FringeB", "box", (0.42, 0.02, 0.36), (0.1, 0.05, 0.2), fringe)
    return g


def sled(L, parent, name, pos, rot, colour, target=False, find=None):
    """A wooden sled: slatted seat on two runners curled up at the front, and its rope."""
    if target:
        g = L.target(name, "box", (pos[0], pos[1] + 0.25, pos[2]), (0.5, 0.06, 0.95), colour, rot, find=find,
                     collider=("box", (0, 2.5, 0), (1.4, 9.0, 0.9)))
    else:
        g = L.o(parent, name, "box", (pos[0], pos[1] + 0.25, pos[2]), (0.5, 0.06, 0.95), colour, rot)
    for x in (-0.22, 0.22):
        L.part(g, "Runner", "box", (x, -0.2, 0), (0.05, 0.05, 1.0), rgba(0.3, 0.3, 0.32))
        L.part(g, "Leg", "box", (x, -0.1, 0.2), (0.05, 0.18, 0.05), rgba(0.3, 0.3, 0.32))
        L.part(g, "LegB", "box", (x, -0.1, -0.25), (0.05, 0.18, 0.05), rgba(0.3, 0.3, 0.32))
        L.part(g, "Curl", "sphere", (x, -0.12, 0.5), (0.06, 0.16, 0.08), rgba(0.3, 0.3, 0.32))
    L.part(g, "Rope", "box", (0, -0.05, 0.75), (0.03, 0.03, 0.5), rgba(0.85, 0.75, 0.5))
    return g


def build(seed):
    L = Level("IceRink", 30, view=12, seed=seed)
    rng = L.rng
    d = L.duration
    daylight(L, [(0, "afternoon"), (10, "afternoon"), (15, "dusk"), (21, "evening"), (d, "night")])
    stage(L, SNOW, rgba(0.7, 0.78, 0.9), depth=(-14, 13), width=16)

    rink = L.group(None, "Rink")
    L.o(rink, "Ice", "box", (0, 0.06, 0.2), (10.6, 0.12, 10.0), ICE)
    for r, shade in ((4.3, 0.9), (2.6, 0.95)):
        L.o(rink, "Mark", "torus", (0, 0.125, 0.2), (r * 2, 0.01, r * 1.6), rgba(0.7, 0.82, 0.95 * shade))
    L.o(rink, "CentreSpot", "cylinder", (0, 0.125, 0.2), (0.6, 0.01, 0.6), rgba(0.3, 0.45, 0.85))
    boards = L.group(rink, "Boards")
    for x in (-5.4, 5.4):
        L.o(boards, "Side", "box", (x, 0.3, 0.2), (0.2, 0.6, 10.2), BOARD)
        L.o(boards, "Cap", "box", (x, 0.62, 0.2), (0.28, 0.05, 10.2), WHITE)
    L.o(boards, "Front", "box", (0, 0.3, -4.9), (10.8, 0.6, 0.2), BOARD)
    L.o(boards, "FrontCap", "box", (0, 0.62, -4.9), (10.9, 0.05, 0.28), WHITE)
    for x in (-3.3, 3.3):
        L.o(boards, "Back", "box", (x, 0.3, 5.3), (4.2, 0.6, 0.2), BOARD)
        L.o(boards, "BackCap", "box", (x, 0.62, 5.3), (4.3, 0.05, 0.28), WHITE)
    for i in range(6):
        L.o(boards, "Advert", "box", (-4.5 + 1.8 * i, 0.3, -5.01), (1.2, 0.35, 0.02),
            (rgba(0.95, 0.85, 0.2), rgba(0.3, 0.55, 0.9), WHITE)[i % 3])

    # String lights on poles round the rink, lit as the light fades.
    lights = L.group(None, "StringLights")
    bulbs = L.group(lights, "Bulbs")
    for x in (-5.4, 5.4):
        L.o(lights, "Pole", "cylinder", (x, 1.8, 5.3), (0.1, 3.6, 0.1), rgba(0.3, 0.3, 0.32))
    colours = ((1, 0.3, 0.3), (1, 0.85, 0.3), (0.3, 0.8, 1), (0.5, 1, 0.5))
    for i in range(18):
        x = -5.4 + 10.8 * i / 17
        y = 3.5 - 0.6 * math.sin(math.pi * i / 17)
        b = L.o(bulbs, "Bulb", "sphere", (round(x, 3), round(y, 3), 5.3), (0.16, 0.2, 0.16), rgba(0.85, 0.85, 0.8))
        light_up(L, b, (14 + 0.2 * (i % 5), 16 + 0.2 * (i % 5)), colours[i % 4], duration=d)

    # Around the rink: trees and the skate hut behind, benches, lamps and the cocoa stall in front.
    around = L.group(None, "Around")
    for i in range(8):
        L.kit(around, "PineTree", (-7.2 + 2.05 * i + rng.uniform(-0.3, 0.3), 0, 11.5 + rng.uniform(-0.5, 0.5)),
              scale=(0.9, 1.0, 0.9), colors={"needles": (0.16, 0.38 + 0.04 * (i % 3), 0.26, 1)})
    hut = L.kit(around, "House", (-4.3, 0, 8.4), (0, 180, 0), (0.7, 0.7, 0.7), name="SkateHut", pose="doorOpen",
                colors={"walls": (0.55, 0.35, 0.22, 1), "roof": (0.9, 0.92, 0.95, 1)})
    for w in ("WindowL", "WindowR"):
        light_up(L, child(hut, w), (15, 17), WARM, duration=d)
    shed = L.kit(around, "House", (4.3, 0, 8.4), (0, 180, 0), (0.65, 0.65, 0.65), name="MachineShed",
                 colors={"walls": (0.4, 0.45, 0.55, 1), "roof": (0.9, 0.92, 0.95, 1)})
    light_up(L, child(shed, "WindowL"), (16, 18), WARM, duration=d)
    stall = L.kit(around, "Shop", (-4.3, 0, -8.2), (0, 180, 0), (0.55, 0.55, 0.55), name="CocoaStall",
                  colors={"walls": (0.9, 0.85, 0.75, 1), "awning": (0.55, 0.3, 0.2, 1), "stripes": (0.95, 0.95, 0.9, 1)})
    light_up(L, child(stall, "ShopWindow"), (15, 17), WARM, duration=d)
    counter = L.group(around, "Counter", (-4.3, 0, -9.7))
    L.o(counter, "Top", "box", (0, 0.85, 0), (2.2, 0.08, 0.6), rgba(0.45, 0.28, 0.16))
    L.o(counter, "Front", "box", (0, 0.42, -0.1), (2.2, 0.8, 0.4), rgba(0.6, 0.38, 0.22))
    for x, z in ((-1.6, -6.3), (1.6, -6.3), (4.6, -6.3)):
        L.kit(around, "Bench", (x, 0, z), (0, 0, 0), colors={"wood": (0.55, 0.35, 0.2, 1)})
    lamps = []
    for x, z in ((-6.2, -5.6), (6.2, -5.6), (-6.2, 4.4), (6.2, 4.4)):
        lamp = L.kit(around, "LampPost", (x, 0, z), (0, 90 if x < 0 else -90, 0), (0.8, 0.8, 0.8))
        light_up(L, child(lamp, "Bulb"), (15, 17), (1.0, 0.9, 0.6), duration=d)
        lamps.append(lamp)
    snowmen = L.group(None, "Snowmen")
    for k, (x, z) in enumerate(((6.6, -8.8), (-6.7, 1.0))):
        s = L.group(snowmen, "Snowman", (x, 0, z), (0, 180 + 20 * k, 0))
        L.o(s, "Base", "sphere", (0, 0.45, 0), (0.9, 0.85, 0.9), SNOW)
        L.o(s, "Middle", "sphere", (0, 1.1, 0), (0.65, 0.6, 0.65), SNOW)
        L.o(s, "Head", "sphere", (0, 1.6, 0), (0.45, 0.45, 0.45), SNOW)
        L.o(s, "Nose", "cone", (0, 1.6, 0.28), (0.08, 0.22, 0.08), rgba(1, 0.5, 0.1), (90, 0, 0))
        L.o(s, "Hat", "cylinder", (0, 1.9, 0), (0.35, 0.3, 0.35), rgba(0.12, 0.12, 0.14))
    drifts = L.group(None, "Drifts")
    for _ in range(14):
        x = rng.choice((-1, 1)) * rng.uniform(5.9, 7.5)
        z = rng.uniform(-10, 10)
        L.o(drifts, "Drift", "hemisphere", (round(x, 2), 0, round(z, 2)),
            (round(rng.uniform(0.8, 1.6), 2), 0.35, round(rng.uniform(0.6, 1.2), 2)), rgba(0.95, 0.96, 1.0))

    # The scarves hanging on the benches and the stall, the cups on the counter.
    things = L.group(None, "Things")
    scarf(L, things, "Scarf", (-1.3, 0.47, -6.25), rgba(0.3, 0.5, 0.9), rgba(0.95, 0.95, 0.9), (0, 10, 0))
    scarf(L, things, "Scarf", (6.6, 1.36, -9.0), rgba(0.3, 0.7, 0.4), rgba(0.95, 0.9, 0.3), (0, -15, 0))
    scarf(L, things, "Scarf", (1.5, 0.47, -6.25), rgba(0.95, 0.8, 0.2), rgba(0.85, 0.25, 0.2), (0, 5, 0))
    for x, drink, pose in ((-5.1, (0.45, 0.25, 0.12, 1), "full"), (-4.7, (0.45, 0.25, 0.12, 1), "empty"),
                           (-3.5, (0.95, 0.95, 0.95, 1), "full")):
        L.kit(things, "Cup", (x, 0.89, -9.7), scale=(3.6, 3.6, 3.6), pose=pose,
              colors={"china": (0.9, 0.3, 0.3, 1), "drink": drink})
    L.kit(things, "Cup", (2.25, 0.47, -6.3), scale=(3.6, 3.6, 3.6), colors={"china": (0.3, 0.5, 0.9, 1)})
    L.kit(things, "Cup", (-2.8, 0.47, -6.3), scale=(3.6, 3.6, 3.6), pose="empty", colors={"china": (0.95, 0.95, 0.9, 1)})
    scarf(L, things, "Scarf", (-6.7, 1.36, 0.8), rgba(0.85, 0.2, 0.25), rgba(0.95, 0.95, 0.9), (0, 70, 0))
    scarf(L, things, "Scarf", (-4.55, 0.9, -9.75), rgba(0.95, 0.6, 0.75), rgba(0.3, 0.5, 0.9), (0, 5, 0))
    sleds = L.group(None, "Sleds")
    for x, z, yaw in ((5.0, -10.0, 80), (-6.6, -6.8, 20)):
        sled(L, sleds, "Sled", (x, 0, z), (0, yaw, 0), rgba(0.35, 0.5, 0.8) if x > 0 else rgba(0.3, 0.6, 0.35))
    birds = L.group(None, "Birds")
    for x, y, z, yaw in ((-3.2, 0.65, -4.9, 150), (3.3, 0.65, 5.3, 200), (5.4, 0.65, -2.0, 250),
                         (-5.4, 0.65, 2.5, 120), (5.4, 0.65, 3.6, 230), (-3.0, 0.65, 5.3, 160)):
        L.kit(birds, "Bird", (x, y, z), (0, yaw, 0), (2.4, 2.4, 2.4),
              colors={"feathers": (0.45, 0.35, 0.25, 1), "breast": (0.9, 0.45, 0.2, 1)})

    # The people: skaters round the ice, children with penguins, people on the benches.
    skaters = L.group(None, "Skaters")
    exit_route = lambda t, x, z: [(t, x, z), (t + 1.5, 0, 4.2), (t + 2.5, 0, 6.0), (t + 4, -4.3, 7.4)]
    for k in range(9):
        kit = "Child" if k in (2, 5, 7) else "Person"
        phase = 2 * math.pi * k / 9
        laps = 2.0 + 0.15 * (k % 3)
        s = L.kit(skaters, kit, (0, ICE_Y, 0), name="Skater", colors=person_colors(rng, ((0.85, 0.25, 0.2, 1),)))
        rx, rz = RX + 0.5 * (k % 3 - 1), RZ + 0.4 * (k % 3 - 1)
        route = circuit(0, 20.5 - 0.3 * k, laps, phase, rx, rz)
        t, x, z = route[-1]
        walk(L, s, route + exit_route(t, x, z)[1:], swing=22, step=1.1)
        L.show(s, [(0, route[-1][0] + 4)])
    kids = L.group(None, "Penguins")
    for k, hat in enumerate((rgba(0.9, 0.2, 0.2), rgba(0.25, 0.45, 0.9), rgba(0.3, 0.75, 0.35),
                             rgba(0.95, 0.5, 0.15), rgba(0.6, 0.3, 0.7))):
        phase = 2 * math.pi * k / 6 + 0.8
        route = circuit(0, d, 1.0, phase, 1.9, 1.5, per_lap=14)
        ahead = circuit(0, d, 1.0, phase + 0.3, 1.9, 1.5, per_lap=14)
        p = penguin(L, kids, "Penguin", (ahead[0][1], ICE_Y, ahead[0][2]), hat)
        drive(L, p, [(t, x, ICE_Y + 0.42, z) for t, x, z in ahead])
        kid = L.kit(skaters, "Child", (route[0][1], ICE_Y, route[0][2]), name="Pusher",
                    colors=person_colors(rng))
        walk(L, kid, route, swing=15, step=0.7)
    crowd = L.group(None, "Watchers")
    for x, z in ((-2.0, -6.25), (1.1, -6.25), (4.2, -6.25), (5.0, -6.25)):
        L.kit(crowd, "Person", (x, 0, z), (0, 0, 0), name="Watcher", pose="sit", colors=person_colors(rng))
    vendor = L.kit(crowd, "Chef", (-2.8, 0, -9.4), (0, 200, 0), name="Vendor", pose="carry",
                   colors={"jacket": (0.55, 0.3, 0.2, 1), "hat": (0.95, 0.95, 0.95, 1)})
    walk(L, vendor, [(0, -2.8, -9.4), (14, -2.8, -9.4), (15.5, -2.8, -8.9), (16.5, -2.8, -9.4), (d, -2.8, -9.4)])
    parent = L.kit(crowd, "Person", (-1.0, 0, -8.8), (0, 200, 0), name="Parent", colors=person_colors(rng))
    walk(L, parent, [(0, 5.5, -7.0), (6, 5.5, -7.0), (12, 2.0, -7.0), (16, -1.5, -8.8), (d, -1.5, -8.8)])

    # ---- what the player looks for
    fall_at, up_at = 12.0, 15.6
    route = circuit(0, fall_at, 1.5, -math.pi / 2 - 3 * math.pi, RX, RZ)
    fx, fz = route[-1][1], route[-1][2]
    red = L.kit_target("FallenSkater", "Person", (route[0][1], ICE_Y, route[0][2]),
                       colors=dict(person_colors(rng), shirt=(0.85, 0.25, 0.2, 1), trousers=(0.2, 0.2, 0.3, 1)),
                       collider=("box", (0, 0.9, 0), (0.7, 1.8, 0.6)), find=[(fall_at + 0.4, up_at - 0.2)])
    L.clue(red, "the skater who takes a tumble", "摔了一跤的滑冰者")
    after = circuit(up_at + 0.6, 20, 0.7, -math.pi / 2, RX, RZ)
    t_end, ex, ez = after[-1]
    walk(L, red, route + [(fall_at + 0.4, fx + 0.2, fz - 0.7), (up_at, fx + 0.2, fz - 0.7),
                          (up_at + 0.6, after[0][1], after[0][2])] + after[1:] + exit_route(t_end, ex, ez)[1:],
         swing=22, step=1.1)
    L.show(red, [(0, t_end + 4)])
    yaws = L.track_of(red, "rotation")
    L.tracks.remove((red, "rotation", yaws))
    keyed = []
    for k in yaws:
        t = k[0]
        keyed.append((t, -85 if fall_at + 0.4 <= t <= up_at else 0, k[2], k[3]))
    yaw_fall = next(k[2] for k in reversed(yaws) if k[0] <= fall_at)
    keyed += [(fall_at, 0, yaw_fall, 0), (fall_at + 0.4, -85, yaw_fall, 0), (up_at, -85, yaw_fall, 0)]
    keyed = sorted({k[0]: k for k in keyed}.values())
    L.turn(red, keyed)

    pink = scarf(L, None, "PinkScarf", (fx + 1.0, 0.4, fz - 1.0), rgba(0.95, 0.35, 0.6), rgba(0.95, 0.9, 0.3), target=True,
                 find=[(13.8, d)])
    L.clue(pink, "the scarf the fallen skater loses", "摔倒的人掉的围巾")
    L.move(pink, [(0, fx + 1.0, 0.4, fz - 1.0), (fall_at + 0.5, fx + 1.0, 0.4, fz - 1.0),
                  (13.6, fx + 1.8, 0.17, -4.2), (d, fx + 1.8, 0.17, -4.2)])
    L.turn(pink, [(0, 0, 0, 0), (fall_at, 0, 0, 0), (13.6, 0, 40, 0), (d, 0, 40, 0)])
    L.show(pink, [(fall_at + 0.5, d)])

    aid = penguin(L, None, "YellowHatPenguin", (0, ICE_Y, 0), rgba(0.98, 0.85, 0.15), target=True,
                  find=[(10.5, 16.8)])
    L.clue(aid, "the penguin as yellow as the fresh cup", "帽子和新杯子同色的企鹅")
    phase = 2 * math.pi * 5 / 6 + 0.8
    route = circuit(0, d, 1.0, phase, 1.9, 1.5, per_lap=14)
    ahead = circuit(0, d, 1.0, phase + 0.3, 1.9, 1.5, per_lap=14)
    drive(L, aid, [(t, x, ICE_Y + 0.42, z) for t, x, z in ahead])
    kid = L.kit(skaters, "Child", (route[0][1], ICE_Y, route[0][2]), name="Pusher", colors=person_colors(rng))
    walk(L, kid, route, swing=15, step=0.7)

    cup = L.kit_target("CocoaCup", "Cup", (-4.1, 0.89, -9.7), scale=(3.6, 3.6, 3.6),
                       colors={"china": (0.95, 0.85, 0.2, 1), "drink": (0.45, 0.25, 0.12, 1)},
                       collider=("box", (0, 0.08, 0), (0.2, 0.19, 0.2)), find=[(16.5, d)])
    L.clue(cup, "the cup the stall puts out at dusk", "黄昏时新端出的可可")
    L.show(cup, [(16, d)])

    robin = L.kit_target("Robin", "Bird", (-1.5, 0.65, -4.9), (0, 180, 0), (2.4, 2.4, 2.4),
                         colors={"feathers": (0.45, 0.35, 0.25, 1), "breast": (0.9, 0.3, 0.15, 1)},
                         collider=("box", (0, 0.14, 0), (0.27, 0.3, 0.27)), find=[(5, 14)])
    L.clue(robin, "the robin that flies off at dusk", "黄昏时飞走的知更鸟")
    L.move(robin, [(0, -9, 4, -7), (4, -3, 1.5, -5.5), (4.8, -1.5, 0.65, -4.9), (14.3, -1.5, 0.65, -4.9),
                   (16, -6.0, 2.5, -7.0), (d, -12, 5, -8)])
    L.turn(robin, [(0, 0, 110, 0), (4.8, 0, 180, 0), (14.3, 0, 180, 0), (14.8, 0, 250, 0), (d, 0, 250, 0)])

    lantern = L.kit_target("GreenLantern", "Lantern", (3.1, 0.64, -4.9), scale=(2.2, 2.2, 2.2),
                           colors={"metal": (0.2, 0.55, 0.3, 1)}, find=[(17, d)],
                           collider=("box", (0, 0.2, 0), (0.3, 0.42, 0.3)))
    L.clue(lantern, "the lantern painted like the pines", "漆成松树绿的灯笼")
    light_up(L, child(lantern, "Glass"), (16, 17), WARM, duration=d)
    for x, z in ((-4.4, -4.9), (-0.4, -4.9), (4.5, -4.9), (-5.4, -1.2), (5.4, 2.0), (-5.4, 4.0)):
        lan = L.kit(things, "Lantern", (x, 0.64, z), scale=(2.2, 2.2, 2.2),
                    colors={"metal": (0.2, 0.2, 0.22, 1)})
        light_up(L, child(lan, "Glass"), (15.5, 17), WARM, duration=d)

    machine = L.target("IceMachine", "roundedBox", (4.3, 0.55, 8.3), (1.1, 0.7, 1.6), rgba(0.2, 0.45, 0.8),
                       find=[(26, d)], collider=("box", (0, 0.2, 0), (0.7, 1.0, 0.5)))
    L.clue(machine, "what smooths the ice once skaters go", "散场后来磨冰的车")
    L.part(machine, "Cab", "box", (0, 0.55, -0.3), (0.9, 0.5, 0.6), rgba(0.85, 0.9, 0.95))
    L.part(machine, "Seat", "box", (0, 0.5, 0.25), (0.5, 0.3, 0.4), rgba(0.15, 0.15, 0.15))
    L.part(machine, "Driver", "sphere", (0, 0.85, 0.25), (0.3, 0.3, 0.3), rgba(0.95, 0.8, 0.65))
    L.part(machine, "Beacon", "sphere", (0, 0.85, -0.35), (0.16, 0.16, 0.16), rgba(1, 0.6, 0.1))
    L.part(machine, "Blade", "box", (0, -0.28, -0.9), (1.2, 0.14, 0.2), rgba(0.6, 0.6, 0.62))
    for x in (-0.5, 0.5):
        for z in (-0.5, 0.5):
            L.part(machine, "Wheel", "sphere", (x, -0.3, z), (0.22, 0.3, 0.3), rgba(0.1, 0.1, 0.1))
    L.show(machine, [(23.5, d)])
    loop = circuit(25.5, d, 0.45, math.pi / 2, 3.9, 3.3, per_lap=16)
    drive(L, machine, [(0, 4.3, 0.55, 8.3), (23.5, 4.3, 0.55, 8.3), (25.0, 0.4, 0.55, 5.4)] +
          [(t, x, 0.55, z) for t, x, z in loop])

    toboggan = sled(L, None, "RedSled", (7.5, 0, -7.6), (0, -90, 0), rgba(0.85, 0.2, 0.2), target=True,
                    find=[(10, d)])
    L.clue(toboggan, "the sled a child pulls to the rink", "被小孩拖到冰场边的雪橇")
    drive(L, toboggan, [(0, 8.0, 0.25, -7.7), (2, 8.0, 0.25, -7.7), (9, 2.6, 0.25, -7.8), (d, 2.6, 0.25, -7.8)])
    puller = L.kit(crowd, "Child", (6.8, 0, -7.7), name="SledChild", colors=person_colors(rng))
    walk(L, puller, [(0, 6.8, -7.7), (2, 6.8, -7.7), (9, 1.4, -7.8), (10, 0.6, -7.3), (d, 0.6, -7.3)])
    # The moments a player notices, shown over the time slider.
    L.moment(10, "sunset")
    L.moment(16, "lights")
    L.moment(21, "moon")
    return L
