"""Helpers shared by the Airport, IceRink, Fairground, StreetCentury and Workshop levels:
the light of a day that turns to evening, vehicles driven along routes, glowing windows,
parts of a kit placement found by name, and props built from a few meshes (suitcases,
planes, gifts) that the levels use both as targets and as their look-alikes."""

import math

from levels.routines import dedupe_times, heading, nearest_turn

# Sky, direct light, ambient light and intensity at the moments of a day.
DAYLIGHT = {
    "morning": ((0.75, 0.85, 0.95), (1.0, 0.95, 0.85), (0.4, 0.4, 0.42), 0.62),
    "day": ((0.55, 0.78, 0.96), (1.0, 1.0, 0.97), (0.36, 0.36, 0.38), 0.66),
    "afternoon": ((0.62, 0.76, 0.9), (1.0, 0.92, 0.78), (0.36, 0.34, 0.34), 0.62),
    "dusk": ((0.92, 0.55, 0.42), (1.0, 0.68, 0.45), (0.36, 0.3, 0.34), 0.5),
    "evening": ((0.3, 0.25, 0.45), (0.65, 0.6, 0.85), (0.32, 0.3, 0.4), 0.38),
    "night": ((0.1, 0.1, 0.25), (0.5, 0.55, 0.8), (0.3, 0.3, 0.4), 0.3),
    "sepia": ((0.85, 0.8, 0.68), (1.0, 0.92, 0.78), (0.4, 0.38, 0.34), 0.6),
    "indoor": ((0.3, 0.24, 0.2), (1.0, 0.9, 0.75), (0.4, 0.36, 0.32), 0.6),
    "lamplight": ((0.16, 0.12, 0.12), (1.0, 0.75, 0.5), (0.36, 0.3, 0.3), 0.48),
}


def daylight(level, stops, sun=None):
    """Light tracks through the moments `stops` [(t, name), ...] of DAYLIGHT. With `sun`
    (an object whose rotation points the light) it is named in the level's Lighting."""
    first = DAYLIGHT[stops[0][1]]
    fields = dict(skyColor=first[0], lightColor=first[1], ambientColor=first[2],
                  lightIntensity=first[3])
    if sun is not None:
        fields["sun"] = sun
    level.light("sky", [(t, *DAYLIGHT[n][0]) for t, n in stops], **fields)
    level.light("lightColor", [(t, *DAYLIGHT[n][1]) for t, n in stops])
    level.light("ambient", [(t, *DAYLIGHT[n][2]) for t, n in stops])
    level.light("lightIntensity", [(t, DAYLIGHT[n][3]) for t, n in stops])


def child(node, path):
    """The part of a kit placement (or any object) at `path` ("Head/Hair")."""
    for name in path.split("/"):
        node = next(c for c in node.children if c.name == name)
    return node


def light_up(level, node, on, colour, off=None, duration=None):
    """Emission keys: dark until `on` (a moment, or (start, full)), glowing `colour`
    after, and dark again from `off` (start, dark) when given."""
    start, full = on if isinstance(on, tuple) else (on, on + 1.0)
    keys = [(0, 0, 0, 0), (start, 0, 0, 0), (full, *colour)]
    if off is not None:
        keys += [(off[0], *colour), (off[1], 0, 0, 0)]
    if duration is not None and keys[-1][0] < duration:
        keys.append((duration, *keys[-1][1:]))
    level.glow(node, keys)


def drive(level, node, route, pitch=None, turn=True):
    """Moves `node` along `route` [(t, x, y, z), ...], turned (about y) to face where it
    goes; `pitch` [(t, degrees)] tilts its nose up (negative) or down as it climbs or
    lands. Between two stops at the same place it stands, keeping its heading."""
    level.move(node, route)
    if not turn:
        return
    base = node.rot
    yaw = base[1]
    moving = [(a, b) for a, b in zip(route, route[1:]) if math.hypot(b[1] - a[1], b[3] - a[3]) > 1e-6]
    if moving:
        a, b = moving[0]
        yaw = nearest_turn(base[1], heading(b[1] - a[1], b[3] - a[3]))
    keys = [(route[0][0], base[0], yaw, base[2])]
    for a, b in moving:
        new = nearest_turn(yaw, heading(b[1] - a[1], b[3] - a[3]))
        if abs(new - yaw) > 1e-6:
            done = a[0] + min(0.6, (b[0] - a[0]) / 2)
            keys.append((a[0], base[0], yaw, base[2]))
            if abs(new - yaw) >= 170:
                keys.append(((a[0] + done) / 2, base[0], (yaw + new) / 2, base[2]))
            keys.append((done, base[0], new, base[2]))
            yaw = new
    keys.append((route[-1][0], base[0], yaw, base[2]))
    keys = dedupe_times(keys)
    if pitch:
        keys = [(t, pitch_at(pitch, t), y, z) for t, _x, y, z in keys]
        times = {k[0] for k in keys}
        for t, p in pitch:
            if t not in times:
                keys.append((t, p, yaw_at(keys, t), base[2]))
        keys = dedupe_times(sorted(keys))
    level.turn(node, keys)


def pitch_at(pitch, t):
    if t <= pitch[0][0]:
        return pitch[0][1]
    for (t0, p0), (t1, p1) in zip(pitch, pitch[1:]):
        if t0 <= t <= t1:
            return p0 + (p1 - p0) * (t - t0) / (t1 - t0) if t1 > t0 else p1
    return pitch[-1][1]


def yaw_at(keys, t):
    before = [k for k in keys if k[0] <= t]
    return (before[-1] if before else keys[0])[2]


def spin_keys(start, end, turns, axis=1, base=(0, 0, 0), step=60.0):
    """Rotation keys for `turns` whole turns about `axis` between `start` and `end`, a
    key every `step` degrees (so no two keys are half a turn apart)."""
    n = max(1, int(round(abs(turns) * 360.0 / step)))
    keys = []
    for i in range(n + 1):
        r = list(base)
        r[axis] += math.copysign(step, turns) * i
        keys.append((round(start + (end - start) * i / n, 3), *r))
    return keys


def suitcase(level, parent, name, pos, colour, rot=(0, 0, 0), size=1.0, target=False, find=None):
    """A suitcase standing on its end: body, handle on top, two wheels."""
    w, h, d = 0.62 * size, 0.72 * size, 0.32 * size
    if target:
        case = level.target(name, "roundedBox", (pos[0], pos[1] + h / 2, pos[2]), (w, h, d), colour, rot,
                            find=find, collider=("box", (0, 0, 0), (1.15, 1.05, 1.9)))
    else:
        case = level.o(parent, name, "roundedBox", (pos[0], pos[1] + h / 2, pos[2]), (w, h, d), colour, rot)
    level.part(case, "Band", "box", (0, 0.05 * size, 0), (w * 1.02, 0.07 * size, d * 1.04), (0.2, 0.2, 0.22, 1))
    level.part(case, "Handle", "box", (0, h / 2 + 0.05 * size, 0), (0.26 * size, 0.08 * size, 0.08 * size),
               (0.15, 0.15, 0.16, 1))
    for sx in (-1, 1):
        level.part(case, "Wheel", "sphere", (sx * w * 0.35, -h / 2 - 0.02, 0), (0.08 * size, 0.08 * size, 0.08 * size),
                   (0.1, 0.1, 0.1, 1))
    return case
