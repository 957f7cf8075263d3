"""Routines along the timeline for placed characters: walking a route while facing the way
they go and swinging their limbs, and the limbs' swing itself.

A route is a list of (time, x, z) stops in rising time. Between two stops at different
places the character walks; between two stops at the same place it stands (its limbs at
rest). The placement's own height (its position's y) is kept."""

import math

# The limbs that swing as a kit walks, and which way each swings first: opposite arm and
# leg go forwards together.
GAITS = {
    "people": (("ArmL", 1), ("ArmR", -1), ("LegL", -1), ("LegR", 1)),
    "four legs": (("LegFL", 1), ("LegFR", -1), ("LegBL", -1), ("LegBR", 1)),
    "two legs": (("LegL", 1), ("LegR", -1)),
    "hops": (("FootL", 1), ("FootR", 1)),
}
STEP = 0.55        # metres a person covers in one step
TURN_TIME = 0.3    # seconds a character takes to turn to its new heading


def limbs_of(placement):
    """The limb parts of a placement with the way each swings, by the parts it has."""
    names = {child.name: child for child in placement.children}
    for gait in GAITS.values():
        if all(limb in names for limb, _sign in gait):
            return [(names[limb], sign) for limb, sign in gait]
    return []


def heading(dx, dz):
    """Degrees about y that turn a kit's front (+z) towards (dx, dz)."""
    return math.degrees(math.atan2(dx, dz))


def nearest_turn(previous, angle):
    """`angle` unwrapped to within 180 degrees of `previous`."""
    while angle - previous > 180:
        angle -= 360
    while angle - previous < -180:
        angle += 360
    return angle


def walk(level, figure, route, swing=28.0, step=STEP, limbs=True):
    """Moves `figure` (a kit placement) along `route`, turned towards where it is going,
    its limbs swinging while it moves. Returns the position keys."""
    y = figure.pos[1]
    keys = [(t, x, y, z) for t, x, z in route]
    level.move(figure, keys)

    base = figure.rot
    moving = [(a, b) for a, b in zip(route, route[1:]) if math.hypot(b[1] - a[1], b[2] - a[2]) > 1e-6]
    yaw = heading(moving[0][1][1] - moving[0][0][1], moving[0][1][2] - moving[0][0][2]) if moving else base[1]
    turns = [(route[0][0], base[0], yaw, base[2])]
    for (t0, x0, z0), (t1, x1, z1) in moving:
        new = nearest_turn(yaw, heading(x1 - x0, z1 - z0))
        if abs(new - yaw) > 1e-6:
            done = t0 + min(TURN_TIME, (t1 - t0) / 2)
            turns.append((t0, base[0], yaw, base[2]))
            if abs(new - yaw) >= 170:           # a half turn: by way of a quarter turn
                turns.append(((t0 + done) / 2, base[0], (yaw + new) / 2, base[2]))
            turns.append((done, base[0], new, base[2]))
            yaw = new
    turns.append((route[-1][0], base[0], yaw, base[2]))
    level.turn(figure, dedupe_times(turns))

    if limbs:
        for limb, sign in limbs_of(figure):
            level.turn(limb, swing_keys(route, limb.rot, sign * swing, step))
    return keys


def swing_keys(route, rest, swing, step):
    """Rotation keys of one limb: about x, from `rest`, `swing` degrees forwards and back
    once per step while the route moves, at rest where it stands."""
    keys = [(route[0][0], *rest)]
    for (t0, x0, z0), (t1, x1, z1) in zip(route, route[1:]):
        distance = math.hypot(x1 - x0, z1 - z0)
        steps = int(distance / step)
        if steps < 1 or t1 - t0 < 0.2:
            keys.append((t1, *rest))
            continue
        each = (t1 - t0) / steps
        for i in range(steps):
            a = t0 + each * i
            out = swing if i % 2 == 0 else -swing
            keys.append((round(a + each * 0.5, 3), rest[0] + out, rest[1], rest[2]))
        keys.append((t1, *rest))
    return dedupe_times(keys)


def dedupe_times(keys):
    """Keys in rising time, one per moment (the later wins)."""
    out = []
    for k in keys:
        k = tuple(round(v, 3) for v in k)
        if out and k[0] <= out[-1][0]:
            out[-1] = (out[-1][0],) + k[1:]
            continue
        out.append(k)
    return out


def loop_route(points, start, end, laps=1.0, pause=0.0):
    """Stops that take a character round the closed path `points` [(x, z), ...] at an
    even pace from `start` to `end`, `laps` times, resting `pause` seconds at each corner."""
    path = list(points) + [points[0]]
    legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(path, path[1:])]
    total = sum(legs) * laps
    corners = int(round(len(legs) * laps))
    moving = (end - start) - pause * corners
    assert moving > 0 and total > 0, "no time left to walk"
    stops = [(start, *path[0])]
    t = start
    walked = 0.0
    i = 0
    while walked < total - 1e-6:
        leg = legs[i % len(legs)]
        a, b = path[i % len(legs)], path[i % len(legs) + 1]
        if walked + leg > total + 1e-6:
            # A part lap ends part of the way along this leg, at `end`.
            f = (total - walked) / leg
            leg = total - walked
            b = (round(a[0] + (b[0] - a[0]) * f, 3), round(a[1] + (b[1] - a[1]) * f, 3))
        t += moving * leg / total
        walked += leg
        stops.append((round(t, 3), *b))
        if pause and walked < total - 1e-6:
            t += pause
            stops.append((round(t, 3), *b))
        i += 1
    return stops


def there_and_back(a, b, start, end, pause=1.0):
    """Stops from `a` to `b`, a rest there, and back to `a`, between `start` and `end`."""
    half = (end - start - pause) / 2
    return [(start, *a), (start + half, *b), (start + half + pause, *b), (end, *a)]


def flap(level, bird, start, end, beat=0.25, swing=40.0):
    """Wing beats about z for a kit with WingL and WingR, from `start` to `end`."""
    names = {child.name: child for child in bird.children}
    for wing, sign in (("WingL", 1), ("WingR", -1)):
        if wing not in names:
            continue
        rest = names[wing].rot
        keys = [(start, *rest)] + beat_keys(rest, start, end, sign, beat, swing)
        level.turn(names[wing], dedupe_times(keys))


def beat_keys(rest, start, end, sign, beat=0.25, swing=40.0):
    """Rotation keys of one wing beating about z from `start` to `end`, up
    `swing` degrees and down a third of that each half beat, back at `rest` at
    the end (the key at `start` is the caller's)."""
    keys = []
    t, up = start + beat / 2, True
    while t < end:
        keys.append((round(t, 3), rest[0], rest[1], rest[2] + sign * (swing if up else -swing / 3)))
        t += beat / 2
        up = not up
    keys.append((end, *rest))
    return keys
