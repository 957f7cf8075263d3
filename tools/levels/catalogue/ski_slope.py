"""The SkiSlope level: a day on the nursery slope, from a bright morning through an afternoon
snowfall to a blue evening. The chairlift turns all day. The skier in red rides it up, comes
down in wide turns through the slalom gates, drops a blue glove on the way and skis on,
knocking over a red gate flag near the bottom. A child sleds down and leaves the red sled at
the foot of the slope while the children roll a big snowball down and build a snowman with
it; the St Bernard comes out of the lodge to see, the waiter brings out a mug of hot
chocolate, snowboarders and skiers keep coming down, and in the evening the lodge's windows
and the lamps light up."""

import math

from levels.routines import flap, loop_route, walk
from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, WHITE, WOOD, rgba
from levels.lv4_decor import daylight, find, glow, house_lights, lamp_lights, ride, walker
from levels.placing import person_colors

SLOPE_ANGLE = 22.0
SNOW_WHITE = rgba(0.96, 0.97, 1.0)
NEEDLES = rgba(0.15, 0.38, 0.25)


def ys(x, z):
    """The height of the snow at (x, z): flat at the bottom, the slope rising from z = -4."""
    return 0.404 * (z + 4) if z > -4 else 0.0


def lift_chair(L, parent, name, color):
    g = L.o(parent, name, "box", (0, 0, 0), (1.1, 0.1, 0.5), color)
    L.part(g, "Back", "box", (0, 0.3, -0.22), (1.1, 0.55, 0.08), color)
    L.part(g, "Hanger", "cylinder", (0, 1.1, -0.1), (0.06, 2.2, 0.06), rgba(0.3, 0.3, 0.32))
    L.part(g, "Bar", "box", (0, 0.45, 0.25), (1.1, 0.05, 0.05), rgba(0.3, 0.3, 0.32))
    return g


def skis(L, figure, color):
    for x in (-0.12, 0.12):
        L.o(figure, "Ski", "box", (x, 0.03, 0.15), (0.09, 0.04, 1.6), color)
    for x in (-0.38, 0.38):
        L.o(figure, "Pole", "cylinder", (x, 0.55, 0.1), (0.03, 1.1, 0.03), rgba(0.2, 0.2, 0.22), (15, 0, 0))


def glove(L, parent, name, pos, color, rot=(0, 0, 0), find_windows=None):
    """A mitten lying in the snow: its palm, thumb and cuff."""
    if find_windows is not None:
        palm = L.target(name, "roundedBox", pos, (0.46, 0.18, 0.56), color, rot=rot, find=find_windows,
                        collider=("box", (0.08, 0, 0), (1.6, 2.2, 1.55)))
    else:
        palm = L.o(parent, name, "roundedBox", pos, (0.46, 0.18, 0.56), color, rot)
    L.part(palm, "Thumb", "capsule", (0.32, 0, 0.06), (0.16, 0.3, 0.16), color, (0, 0, 60))
    cuff = rgba(min(1, color[0] + 0.3), min(1, color[1] + 0.3), min(1, color[2] + 0.3))
    L.part(palm, "Cuff", "cylinder", (0, 0, -0.38), (0.52, 0.22, 0.24), cuff, (90, 0, 0))
    return palm


def sled(L, parent, name, pos, color, rot=(0, 0, 0), find_windows=None):
    if find_windows is not None:
        seat = L.target(name, "box", pos, (0.55, 0.08, 0.9), color, rot=rot, find=find_windows,
                        collider=("box", (0, -0.6, 0.05), (1.3, 5.0, 1.3)))
    else:
        seat = L.o(parent, name, "box", pos, (0.55, 0.08, 0.9), color, rot)
    for x in (-0.26, 0.26):
        L.part(seat, "Runner", "box", (x, -0.14, 0), (0.05, 0.05, 1.1), rgba(0.3, 0.3, 0.32))
        L.part(seat, "Strut", "box", (x, -0.07, 0.25), (0.04, 0.12, 0.04), rgba(0.3, 0.3, 0.32))
    # A curled front: a cylinder across the sled (sizes given before its quarter turn, in the
    # seat's own stretched space).
    L.part(seat, "Nose", "cylinder", (0, -0.04, 0.47), (1.375, 0.08, 0.2), color, (0, 0, 90))
    L.part(seat, "Rope", "torus", (0, 0.0, 0.7), (0.3, 0.05, 0.3), rgba(0.85, 0.75, 0.4))
    return seat


def gate_flag(L, parent, name, pos, color, rot=(0, 0, 0), find_windows=None):
    """A slalom gate: its pole and the flag panel on it."""
    if find_windows is not None:
        pole = L.target(name, "cylinder", pos, (0.08, 1.7, 0.08), rgba(0.95, 0.95, 0.95), rot=rot,
                        find=find_windows, collider=("box", (4.1, 0.02, 0), (9.1, 1.05, 3.75)))
    else:
        pole = L.o(parent, name, "cylinder", pos, (0.08, 1.7, 0.08), rgba(0.95, 0.95, 0.95), rot)
    L.part(pole, "Panel", "box", (0.36, 0.35, 0), (0.66, 0.7, 0.04), color)
    L.part(pole, "Tip", "sphere", (0, 0.88, 0), (0.1, 0.1, 0.1), color)
    return pole


def snowman(L, parent, x, z, d):
    """The snowman the children build: base, middle, head, then nose, eyes, arms and hat."""
    base = L.o(parent, "Snowman", "sphere", (x, 0.65, z), (1.4, 1.3, 1.4), SNOW_WHITE)
    L.show(base, [(13.0, d)])
    parts = []
    parts.append((L.part(base, "Middle", "sphere", (0, 0.95, 0), (1.0, 0.95, 1.0), SNOW_WHITE), 15.0))
    parts.append((L.part(base, "Head", "sphere", (0, 1.65, 0), (0.7, 0.68, 0.7), SNOW_WHITE), 17.0))
    parts.append((L.part(base, "Nose", "cone", (0, 1.62, -0.4), (0.1, 0.32, 0.1), rgba(0.95, 0.5, 0.1),
                         (-90, 0, 0)), 18.5))
    for ex in (-0.13, 0.13):
        parts.append((L.part(base, "Eye", "sphere", (ex, 1.75, -0.31), (0.08, 0.08, 0.06), BLACK), 18.5))
    for side in (-1, 1):
        parts.append((L.part(base, "Arm", "cylinder", (side * 0.75, 1.05, 0), (0.05, 0.8, 0.05), DARKWOOD,
                             (0, 0, side * 55)), 19.0))
    parts.append((L.part(base, "Brim", "cylinder", (0, 1.97, 0), (0.62, 0.04, 0.62), BLACK), 20.0))
    parts.append((L.part(base, "Crown", "cylinder", (0, 2.17, 0), (0.42, 0.4, 0.42), BLACK), 20.0))
    for node, t in parts:
        L.show(node, [(t, d)])
    return base


def build(seed):
    L = Level("SkiSlope", 30, view=13, light_rot=(35, -50, 0), seed=seed)
    d = L.duration
    daylight(L, [(0, (0.45, 0.7, 0.98), (1.0, 0.98, 0.92), 0.68, (0.4, 0.42, 0.46)),
                 (10, (0.55, 0.72, 0.92), (1.0, 0.97, 0.9), 0.65, (0.4, 0.42, 0.46)),
                 (14, (0.7, 0.72, 0.78), (0.85, 0.87, 0.92), 0.42, (0.46, 0.47, 0.52)),
                 (22, (0.66, 0.68, 0.75), (0.8, 0.82, 0.9), 0.4, (0.44, 0.45, 0.5)),
                 (d, (0.2, 0.25, 0.48), (0.55, 0.6, 0.85), 0.32, (0.3, 0.32, 0.45))])

    L.o(None, "Ground", "box", (0, -0.5, -4.0), (16, 1, 14), SNOW_WHITE)
    L.o(None, "Slope", "box", (0, 2.54, 3.61), (16, 1, 16), rgba(0.97, 0.98, 1), (-SLOPE_ANGLE, 0, 0))
    back = L.o(None, "Backdrop", "box", (0, 8, 12.0), (18, 14, 0.5), rgba(0.75, 0.82, 0.92))
    back.cast_shadows = False
    peaks = L.group(None, "Peaks")
    for x, h in ((-5.5, 5.0), (-1.5, 6.5), (3.0, 5.5), (6.5, 6.0)):
        L.o(peaks, "Peak", "cone", (x, 6.0 + h / 2, 11.5), (5.0, h, 1.0), rgba(0.7, 0.76, 0.88))
        L.o(peaks, "Cap", "cone", (x, 6.0 + h * 0.85, 11.4), (5.0 * 0.3, h * 0.3, 1.05), WHITE)

    # Pines down both sides of the run.
    pines = L.group(None, "Pines")
    for z in (-2.5, 0.0, 2.4, 4.8, 7.0):
        for x in (-6.6, 5.4, 6.7):
            if x == -6.6 and z < 3:
                continue
            xx = round(x + L.rng.uniform(-0.3, 0.3), 2)
            s = round(L.rng.uniform(0.7, 0.95), 2)
            L.kit(pines, "PineTree", (xx, ys(xx, z) - 0.1, z), scale=(s, s, s), colors={"needles": NEEDLES})
    for x, z in ((-1.6, 8.4), (1.8, 8.9)):
        L.kit(pines, "PineTree", (x, ys(x, z) - 0.1, z), scale=(0.8, 0.8, 0.8), colors={"needles": NEEDLES})

    # The chairlift up the left of the slope: its towers, cable and chairs going round.
    lift = L.group(None, "Lift")
    for z in (-3.2, 2.0, 7.4):
        L.o(lift, "Tower", "box", (-4.7, ys(0, z) + 1.8, z), (0.3, 3.6, 0.3), rgba(0.45, 0.45, 0.5))
        L.o(lift, "Crossbar", "box", (-4.7, ys(0, z) + 3.6, z), (1.6, 0.15, 0.2), rgba(0.45, 0.45, 0.5))
    for x in (-4.15, -5.25):
        L.o(lift, "Cable", "cylinder", (x, 3.55 + (ys(0, 7.4) + ys(0, -3.2)) / 2, 2.1), (0.04, 11.6, 0.04), BLACK,
            (90 - SLOPE_ANGLE, 0, 0))
    L.o(lift, "Station", "box", (-4.7, 1.0, -4.2), (2.2, 2.0, 1.6), rgba(0.5, 0.35, 0.25))
    L.o(lift, "StationRoof", "wedge", (-4.7, 2.3, -4.2), (2.6, 0.6, 2.0), rgba(0.85, 0.2, 0.2))
    chairs = L.group(None, "Chairs")
    loop_time = 20.0
    bottom, top = -3.2, 7.4

    def chair_at(s):
        """Where a chair is `s` of the way round its loop (up the right line, down the left)."""
        s %= 1.0
        if s < 0.5:
            f = s / 0.5
            x, z = -4.15, bottom + (top - bottom) * f
        else:
            f = (s - 0.5) / 0.5
            x, z = -5.25, top - (top - bottom) * f
        return x, round(ys(0, z) + 1.2, 3), round(z, 3)

    chair_colors = (rgba(0.95, 0.75, 0.15), rgba(0.2, 0.45, 0.85), rgba(0.95, 0.75, 0.15), rgba(0.2, 0.45, 0.85),
                    rgba(0.95, 0.75, 0.15), rgba(0.2, 0.45, 0.85), rgba(0.95, 0.75, 0.15), rgba(0.2, 0.45, 0.85))
    riders = L.group(None, "Riders")
    chair_keys = []
    for i, c in enumerate(chair_colors):
        ch = lift_chair(L, chairs, "Chair", c)
        phase = i / len(chair_colors)
        times = sorted({0.0, d} | {round((k * 0.5 - phase) * loop_time, 3) for k in range(-2, 8)
                                   if 0 < (k * 0.5 - phase) * loop_time < d})
        keys = []
        for t in times:
            x, y, z = chair_at(phase + t / loop_time)
            keys.append((t, x, y, z))
        L.move(ch, keys)
        chair_keys.append(keys)
        if i % 2 == 1:
            rider = L.kit(riders, "Person", (0, 0, 0), pose="sit", colors=person_colors(L.rng), name="Rider")
            L.move(rider, [(t, x, round(y - 0.45, 3), round(z + 0.05, 3)) for t, x, y, z in keys])

    # The lodge at the bottom left, its terrace of tables, and the lamps.
    lodge = L.group(None, "Lodge")
    house = L.kit(lodge, "House", (-5.6, 0, -7.6), rot=(0, 90, 0), scale=(1.0, 1.0, 1.0),
                  colors={"walls": rgba(0.55, 0.35, 0.22), "roof": SNOW_WHITE, "door": rgba(0.75, 0.2, 0.15),
                          "window": rgba(0.35, 0.4, 0.5)}, pose="doorOpen")
    house_lights(L, house, 22.0, duration=d)
    L.o(lodge, "Deck", "box", (-1.9, 0.08, -7.7), (4.6, 0.16, 3.4), rgba(0.6, 0.45, 0.3))
    tables = L.group(None, "Terrace")
    for x, z in ((-2.9, -6.7), (-0.8, -6.7), (-1.9, -8.6)):
        L.kit(tables, "Table", (x, 0.16, z), scale=(0.8, 1, 0.8), colors={"wood": rgba(0.5, 0.32, 0.2)})
        for dx in (-0.6, 0.6):
            L.kit(tables, "Chair", (x + dx, 0.16, z), rot=(0, -90 if dx > 0 else 90, 0),
                  colors={"wood": rgba(0.5, 0.32, 0.2), "cushion": rgba(0.8, 0.2, 0.2)})
    L.kit(tables, "Umbrella", (-2.9, 0.16, -6.7), pose="closed", colors={"canopy": rgba(0.8, 0.2, 0.2)})
    L.kit(tables, "Umbrella", (-0.8, 0.16, -6.7), pose="closed", colors={"canopy": rgba(0.2, 0.45, 0.8)})
    lamps = []
    for x, z in ((0.8, -5.2), (-3.9, -5.1), (4.6, -6.2)):
        lamps.append(L.kit(lodge, "LampPost", (x, 0, z), rot=(0, 180, 0), colors={"metal": rgba(0.2, 0.2, 0.22)}))
    for i, lp in enumerate(lamps):
        lamp_lights(L, lp, 23.0 + 0.8 * i, duration=d)
    L.kit(lodge, "Signpost", (1.8, 0, -4.6), rot=(0, 170, 0),
          colors={"boardA": rgba(0.2, 0.45, 0.85), "boardB": rgba(0.85, 0.2, 0.2)})
    for i in range(5):
        L.o(lodge, "SkiRack", "box", (-3.6 + 0.25 * i, 0.8, -9.6), (0.08, 1.6, 0.1),
            (rgba(0.9, 0.2, 0.2), rgba(0.2, 0.5, 0.9), rgba(0.95, 0.8, 0.2))[i % 3], (8, 0, 0))
    L.o(lodge, "RackBar", "box", (-3.1, 1.2, -9.5), (1.6, 0.08, 0.08), DARKWOOD)
    for x, z in ((2.8, -9.2), (5.8, -9.4), (-0.4, -9.8)):
        L.o(lodge, "Drift", "sphere", (x, 0.0, z), (2.2, 0.7, 1.4), SNOW_WHITE)

    # Terrace guests and the waiter.
    people = L.group(None, "People")
    for x, z, yaw in ((-3.5, -6.7, 90), (-0.2, -6.7, -90), (-2.5, -8.6, 90)):
        L.kit(people, "Person", (x, 0.16, z), rot=(0, yaw, 0), pose="sit", colors=person_colors(L.rng))
    waiter = walker(L, people, [(0, -4.4, -7.2), (7.0, -4.4, -7.2), (8.5, -2.0, -8.3), (9.5, 0.5, -7.6),
                                (11.0, 0.5, -7.6), (12.0, -2.0, -8.3), (13.5, -4.4, -7.2), (18.0, -4.4, -7.2),
                                (19.0, -2.0, -8.3), (20.0, 0.5, -7.6), (21.5, 0.5, -7.6), (22.5, -2.0, -8.3),
                                (23.5, -4.4, -7.2), (d, -4.4, -7.2)], kit="Chef", name="Waiter", colors={}, y=0.16)

    # Skiers and snowboarders coming down the run, again and again.
    def run(x0, t0, t1, width, turns):
        """A zig-zag down the run from the top (z = 7) to the foot (z = -3.5)."""
        stops = []
        for k in range(turns + 1):
            f = k / turns
            z = 7.0 - 10.5 * f
            x = x0 + (width if k % 2 else -width) * (0 if k in (0, turns) else 1)
            stops.append((round(t0 + (t1 - t0) * f, 3), round(x, 2), round(z, 2)))
        return stops

    skier_runs = [(1.5, 0.0, 9.0, 1.6, 5, False), (0.5, 6.0, 15.0, 2.0, 5, True), (2.4, 12.0, 20.0, 1.4, 6, False),
                   (0.0, 18.0, 27.0, 1.8, 5, True), (1.8, 23.0, 30.0, 1.5, 4, False)]
    for i, (x0, t0, t1, w, n, board) in enumerate(skier_runs):
        fig = L.kit(people, "Person", (x0, 0, 7.0), name="Snowboarder" if board else "Skier",
                    colors=person_colors(L.rng, avoid=(rgba(0.85, 0.25, 0.2, 1),)), pose="stand",
                    parts={"ArmL": {"rotation": [0, 0, -25]}, "ArmR": {"rotation": [0, 0, 25]}})
        if board:
            L.o(fig, "Board", "roundedBox", (0, 0.04, 0), (0.35, 0.05, 1.4), (rgba(0.2, 0.8, 0.6), rgba(0.9, 0.4, 0.7))[i % 2])
        else:
            skis(L, fig, (rgba(0.2, 0.5, 0.9), rgba(0.95, 0.8, 0.2), rgba(0.1, 0.1, 0.1))[i % 3])
        route = [(0, x0, 7.4)] + run(x0, t0, t1, w, n) + [(min(d, t1 + 1.5), x0 + 2.5, -5.0)]
        route = [(t, x, z) for t, x, z in route if t <= d]
        if route[0][0] == route[1][0]:
            route = route[1:]
        show_from = max(0.0, t0 - 0.01)
        ride(L, fig, route, ys)
        L.show(fig, [(show_from, min(d, t1 + 1.5))] if t0 > 0 else [(0, min(d, t1 + 1.5))])
    # The ski school: the instructor and a line of children snaking slowly down and walking back up.
    school = [(0, -2.6, 6.4), (5.0, -0.4, 5.0), (10.0, -2.8, 3.4), (15.0, -0.6, 1.8), (20.0, -2.8, 0.2),
              (25.0, -1.0, -1.6), (d, -3.0, -2.6)]
    for k in range(5):
        kit = "Person" if k == 0 else "Child"
        colors = ({"shirt": rgba(0.95, 0.55, 0.1, 1), "trousers": rgba(0.2, 0.2, 0.25, 1)} if k == 0
                  else {"shirt": (rgba(0.95, 0.85, 0.2, 1), rgba(0.4, 0.75, 0.9, 1), rgba(0.6, 0.4, 0.85, 1),
                                  rgba(0.35, 0.7, 0.35, 1))[k - 1], "skin": rgba(0.96, 0.8, 0.66, 1)})
        pupil = L.kit(people, kit, (school[0][1], 0, school[0][2]), name="Instructor" if k == 0 else "Pupil",
                      colors=colors, parts={"ArmL": {"rotation": [0, 0, -20]}, "ArmR": {"rotation": [0, 0, 20]}})
        skis(L, pupil, rgba(0.95, 0.4, 0.1) if k == 0 else rgba(0.3, 0.5, 0.9))
        lag = 0.9 * k
        route = [(0, school[0][1], school[0][2])] + [(round(t + lag, 3), x, z) for t, x, z in school[1:]
                                                       if t + lag < d]
        route.append((d, school[-1][1], school[-1][2]))
        ride(L, pupil, route, ys)
    # Safety netting down the right of the run, a snow cannon, rocks and a few young pines.
    for z in (-2.6, -0.2, 2.2, 4.6):
        L.kit(pines, "Fence", (4.5, ys(0, z), z), rot=(0, 90, 0),
              colors={"posts": rgba(0.3, 0.3, 0.32), "rails": rgba(0.98, 0.45, 0.1)})
    cannon = L.o(pines, "SnowCannon", "cylinder", (3.6, ys(0, 6.2) + 1.6, 6.2), (0.5, 1.2, 0.5),
                 rgba(0.9, 0.8, 0.2), (-50, 0, 0))
    L.part(cannon, "Mast", "cylinder", (0, -0.6, 0.5), (0.12, 1.4, 0.12), rgba(0.3, 0.3, 0.32), (50, 0, 0))
    for x, z in ((-2.2, 2.4), (2.8, 4.8), (-0.4, 6.6), (3.2, -1.2)):
        L.kit(pines, "Rock", (x, ys(x, z) - 0.15, z), rot=(0, 40 * x, 0), scale=(0.6, 0.5, 0.5), pose="bare",
              colors={"stone": rgba(0.5, 0.5, 0.55)})
    for x, z in ((-2.8, 7.6), (-1.9, 7.2), (0.4, 7.8), (2.6, 7.4)):
        L.kit(pines, "PineTree", (x, ys(x, z) - 0.1, z), scale=(0.5, 0.5, 0.5), colors={"needles": NEEDLES})
    # The skier in red: up on the lift, down through the gates, the glove dropped on the way.
    red_colors = {"shirt": rgba(0.85, 0.15, 0.15, 1), "trousers": rgba(0.15, 0.15, 0.2, 1),
                  "hair": rgba(0.85, 0.7, 0.35, 1), "skin": rgba(0.96, 0.8, 0.66, 1)}
    seated = L.kit(riders, "Person", (-4.15, 0, -3.2), name="RedSkierRiding", pose="sit", colors=red_colors)
    skis(L, seated, rgba(0.9, 0.9, 0.9))
    L.move(seated, [(t, x, round(y - 0.45, 3), round(z + 0.05, 3)) for t, x, y, z in chair_keys[0] if t <= 10.0])
    L.show(seated, [(0, 10.0)])
    red = L.kit(people, "Person", (-3.8, ys(0, 7.0), 7.0), name="RedSkier", colors=red_colors,
                parts={"ArmL": {"rotation": [0, 0, -25]}, "ArmR": {"rotation": [0, 0, 25]}})
    skis(L, red, rgba(0.9, 0.9, 0.9))
    L.show(red, [(10.0, d)])

    # Children: the sled ride, the snowball and the snowman.
    kids = L.group(None, "Children")
    builder1 = walker(L, kids, [(0, 3.0, -7.6), (11.0, 3.0, -7.6), (12.0, 2.6, -6.8), (21.0, 2.6, -6.8),
                                (23.0, 4.0, -8.2), (d, 4.0, -8.2)], kit="Child", name="Builder")
    builder2 = walker(L, kids, [(0, 5.0, -4.2), (5.0, 4.4, 3.2), (6.0, 4.4, 3.2), (12.0, 3.6, -5.4),
                                (13.0, 4.2, -6.2), (d, 4.2, -6.2)], kit="Child", name="Builder")
    sledder = L.kit(kids, "Child", (1.6, 0, 3.0), name="Sledder", pose="sit", colors=person_colors(L.rng))
    ride(L, sledder, [(0, 0.8, 4.6), (3.0, 0.8, 4.6), (7.0, -1.8, -3.2)], ys, lift=0.1)
    L.show(sledder, [(3.0, 7.2)])
    sledder_walk = walker(L, kids, [(7.2, -1.3, -4.0), (9.0, 1.6, -6.6), (20.0, 1.6, -6.6), (21.5, -2.4, -2.2),
                                    (d, -2.8, -0.6)], kit="Child", name="SledderWalking",
                          colors={"shirt": rgba(0.3, 0.6, 0.35, 1)})
    L.show(sledder_walk, [(7.2, d)])
    spare = L.group(None, "Snowballs")
    for x, z in ((5.2, -7.6), (6.1, -6.9)):
        L.o(spare, "Snowball", "sphere", (x, 0.55, z), (1.1, 1.1, 1.1), SNOW_WHITE)
    snowman(L, kids, 2.6, -7.6, d)

    animals = L.group(None, "Animals")
    for i, (x, z) in enumerate(((3.5, 8.5), (-2.0, 9.5))):
        bird = L.kit(animals, "Bird", (x, 6.6 + i, z), scale=(2.0, 2.0, 2.0), pose="fly",
                     colors={"feathers": rgba(0.15, 0.15, 0.18), "breast": rgba(0.2, 0.2, 0.22)})
        ring = [(round(x + 1.8 * math.cos(a), 2), round(z + 0.8 * math.sin(a), 2))
                for a in (2 * math.pi * k / 8 + i for k in range(8))]
        walk(L, bird, loop_route(ring, 0, d, laps=2), limbs=False)
        flap(L, bird, 0, d, beat=0.5)
    L.kit(animals, "Dog", (-4.5, 0.16, -9.2), rot=(0, 60, 0), scale=(1.2, 1.2, 1.2),
          colors={"fur": rgba(0.2, 0.18, 0.16)})
    collie = L.kit(animals, "Dog", (6.0, 0, -5.0), scale=(1.2, 1.2, 1.2),
                   colors={"fur": rgba(0.85, 0.8, 0.7), "ears": rgba(0.3, 0.25, 0.2)})
    walk(L, collie, loop_route([(6.0, -5.0), (4.6, -3.2), (6.2, -2.4)], 0, d, laps=2, pause=1.0), step=0.35)

    # Snow falling through the afternoon, at the sides and the back.
    snow = L.group(None, "Snowfall")
    for i in range(30):
        x = round(L.rng.choice((-1, 1)) * L.rng.uniform(3.5, 6.5) if i % 2 else L.rng.uniform(-6, 6), 2)
        z = round(L.rng.uniform(-2, 9), 2)
        flake = L.o(snow, "Flake", "sphere", (x, 9, z), (0.12, 0.12, 0.12), WHITE)
        top, low = 10.0, ys(x, z)
        fall = L.rng.uniform(3.5, 5.0)
        keys = []
        t = 13.0 + L.rng.uniform(0, fall)
        keys.append((0, x, top, z))
        keys.append((round(t - fall, 2) if t - fall > 0 else 0.01, x, top, z))
        while t < d:
            keys.append((round(t, 2), x, round(low, 2), z))
            keys.append((round(t + 0.01, 2), x, top, z))
            t += fall
        keys = [k for k in keys if k[0] <= d]
        keys.append((d, x, top, z))
        L.move(flake, sorted(set(keys)))
        L.show(flake, [(13.0, d)])

    # ---- what the player looks for
    # 1. The blue glove the skier in red drops in the snow.
    gz = 1.4
    g = glove(L, None, "BlueGlove", (2.2, ys(0, gz) + 0.12, gz), rgba(0.2, 0.4, 0.95),
              rot=(-SLOPE_ANGLE, 30, 0), find_windows=[(17.5, 27.0)])
    L.show(g, [(17.0, d)])
    L.clue(g, "the glove the skier in red drops", "红衣滑雪者掉下的手套")
    for x, z, c in ((-2.9, -6.7, rgba(0.9, 0.2, 0.2)), (-1.9, -8.6, rgba(0.25, 0.65, 0.3))):
        glove(L, tables, "Glove", (x + 0.25, 0.96, z + 0.1), c, rot=(0, -40, 0))
    down = [(10.4, -3.8, 7.0), (12.0, -1.0, 5.4), (14.0, 2.6, 3.6), (16.0, 0.4, 2.0), (17.0, 2.2, 1.6),
            (18.5, 0.0, -0.6), (19.6, 1.6, -2.6), (21.0, -0.6, -4.6), (22.0, -1.2, -5.0), (d, -1.2, -5.0)]
    keys = [(0, -3.8, round(ys(0, 7.0), 3), 7.0), (10.0, -3.8, round(ys(0, 7.0), 3), 7.0)]
    for t, x, z in down:
        keys.append((t, x, round(ys(x, z), 3), z))
    L.move(red, keys)
    L.turn(red, [(0, 0, 90, 0), (10.0, 0, 90, 0), (10.4, 0, 120, 0), (12.0, 0, 140, 0), (14.0, 0, 210, 0),
                 (16.0, 0, 150, 0), (17.0, 0, 200, 0), (18.5, 0, 150, 0), (19.6, 0, 210, 0), (21.0, 0, 200, 0),
                 (d, 0, 180, 0)])
    # 2. The mug of hot chocolate the waiter brings out.
    mug = L.kit_target("HotChocolate", "Cup", (-0.6, 0.92, -6.7), scale=(5, 5, 5),
                       colors={"china": rgba(0.95, 0.85, 0.3), "drink": rgba(0.4, 0.25, 0.15)}, find=[(11.0, d)])
    L.show(mug, [(10.5, d)])
    L.clue(mug, "the cocoa the waiter brings out", "服务员端来的热可可")
    for x, z, c in ((-3.1, -6.7, rgba(0.9, 0.9, 0.92)), (-2.1, -8.6, rgba(0.3, 0.55, 0.85))):
        L.kit(tables, "Cup", (x, 0.92, z), scale=(5, 5, 5), colors={"china": c})
    # 3. The big snowball the children roll down (it becomes the snowman's base).
    ball = L.target("Snowball", "sphere", (4.4, ys(0, 3.2) + 0.4, 3.2), (0.8, 0.8, 0.8), SNOW_WHITE,
                    find=[(7.5, 12.5)])
    L.show(ball, [(6.0, 13.0)])
    roll = []
    for i in range(7):
        t = 6.0 + i
        z = 3.2 - 7.6 * i / 6
        s = 0.8 + 0.5 * i / 6
        roll.append((t, round(4.4 - 1.0 * i / 6, 3), round(ys(0, z) + s / 2, 3), round(z, 3)))
    L.move(ball, roll)
    L.size(ball, [(6.0, 0.8, 0.8, 0.8), (12.0, 1.3, 1.3, 1.3), (13.0, 1.3, 1.3, 1.3)])
    L.clue(ball, "the snowball that grows as it rolls", "越滚越大的雪球")
    # 4. The red sled left at the foot of the slope.
    sl = sled(L, None, "RedSled", (0.8, ys(0, 4.6) + 0.2, 4.6), rgba(0.9, 0.15, 0.15), find_windows=[(7.5, 19.5)])
    L.show(sl, [(3.0, 21.5)])
    ride(L, sl, [(3.0, 0.8, 4.6), (7.0, -1.8, -3.2), (20.0, -1.8, -3.2), (21.5, -2.6, -1.4)], ys, lift=0.2)
    L.clue(sl, "the sled its rider walked away from", "小主人滑完就丢下的雪橇")
    for z, c in ((-5.6, rgba(0.2, 0.55, 0.3)), (-9.2, rgba(0.25, 0.4, 0.85))):
        sled(L, lodge, "Sled", (-3.4, 0.4, z), c, rot=(0, 90, 0))
    # 5. The St Bernard, out of the lodge to watch the snowman go up.
    dog = L.kit_target("StBernard", "Dog", (-4.2, 0.16, -7.6), scale=(1.45, 1.45, 1.45),
                       colors={"fur": rgba(0.65, 0.35, 0.15), "ears": rgba(0.4, 0.2, 0.1)}, find=[(10.0, 22.0)])
    L.show(dog, [(8.0, 24.0)])
    walk(L, dog, [(8.0, -4.2, -7.6), (10.0, 0.6, -8.2), (22.0, 0.6, -8.2), (24.0, -4.2, -7.6)], step=0.35)
    L.clue(dog, "the dog watching the snowman go up", "出来看堆雪人的狗")
    # 6. The red gate flag, knocked flat by the skier in red.
    gates = L.group(None, "Gates")
    for x, z, c in ((-1.4, 4.4, rgba(0.2, 0.4, 0.9)), (1.6, 3.0, rgba(0.9, 0.2, 0.15)), (-0.6, 0.4, rgba(0.2, 0.4, 0.9))):
        gate_flag(L, gates, "Gate", (x, ys(x, z) + 0.85, z), c)
    fz = -2.2
    standing = gate_flag(L, gates, "Gate", (0.9, ys(0, fz) + 0.85, fz), rgba(0.9, 0.2, 0.15))
    L.show(standing, [(0, 19.7)])
    lying = (0.9, round(ys(0, fz) - 0.32 + 0.14, 3), round(fz - 0.79, 3))
    fallen = gate_flag(L, None, "FallenFlag", lying, rgba(0.9, 0.2, 0.15), rot=(-112, 0, 0),
                       find_windows=[(20.5, 27.2)])
    L.show(fallen, [(19.7, d)])
    L.turn(fallen, [(19.7, -20, 0, 0), (20.2, -112, 0, 0), (d, -112, 0, 0)])
    L.move(fallen, [(19.7, 0.9, round(ys(0, fz) + 0.8, 3), round(fz - 0.3, 3)), (20.2, *lying), (d, *lying)])
    L.clue(fallen, "the flag the red skier knocks flat", "被红衣滑雪者撞倒的旗门")
    # The moments a player notices, shown over the time slider.
    L.moment(10, "sunrise")
    L.moment(14, "snow")
    L.moment(22, "sunset")
    L.moment(24, "lights")
    return L
