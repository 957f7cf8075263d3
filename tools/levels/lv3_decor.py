"""Helpers shared by the city, garden, kitchen, volcano and space dock levels: a day that
turns to dusk and night, people who walk a route, wheels that roll, birds that circle,
and the glow of windows and lamps once the light goes."""

import math

from levels import routines
from levels.placing import person_colors


def day_to_night(L, dusk, night, sun=None, morning=None):
    """The level's light from (optionally) a pink morning through bright day to a golden
    dusk at `dusk` seconds and a blue night from `night` on."""
    d = L.duration
    fields = {"sun": sun} if sun else {}
    start = morning if morning is not None else 0.0
    sky = [(0, 0.55, 0.75, 0.95)] if morning is None else [(0, 0.95, 0.7, 0.6), (start, 0.55, 0.75, 0.95)]
    sky += [(dusk - 4, 0.6, 0.75, 0.92), (dusk, 0.98, 0.6, 0.35), (night, 0.12, 0.14, 0.32), (d, 0.08, 0.09, 0.25)]
    L.light("sky", sky, skyColor=sky[0][1:], **fields)
    colour = [(0, 1, 0.95, 0.9)] if morning is None else [(0, 1, 0.75, 0.6), (start, 1, 0.97, 0.92)]
    colour += [(dusk - 4, 1, 0.95, 0.88), (dusk, 1, 0.7, 0.45), (night, 0.55, 0.6, 0.9), (d, 0.5, 0.55, 0.85)]
    L.light("lightColor", colour)
    L.light("ambient", [(0, 0.36, 0.36, 0.38), (dusk, 0.36, 0.3, 0.3), (night, 0.3, 0.3, 0.42),
                        (d, 0.28, 0.28, 0.4)])
    L.light("lightIntensity", [(0, 0.65), (dusk, 0.6), (night, 0.42), (d, 0.4)])


def glow_from(L, node, t_on, rgb, t_full=None, t_off=None):
    """`node` (a mesh) starts to glow at `t_on`, fully lit by `t_full`, dark again at `t_off`."""
    t_full = t_on + 1.5 if t_full is None else t_full
    keys = [(0, 0, 0, 0), (t_on, 0, 0, 0), (t_full, *rgb)]
    if t_off is not None:
        keys += [(t_off - 0.5, *rgb), (t_off, 0, 0, 0)]
    keys.append((L.duration, *keys[-1][1:]))
    L.glow(node, keys)


def part(placement, path):
    """The expanded part of a kit placement at `path` ("Head/EyeL")."""
    node = placement
    for name in path.split("/"):
        node = next(c for c in node.children if c.name == name)
    return node


def walker(L, group, route, kit="Person", colors=None, pose="stand", avoid=(), swing=28.0, y=0.0):
    """A person (or a Child, or an animal kit) who walks `route` [(t, x, z), ...]."""
    if colors is None and kit in ("Person", "Child"):
        colors = person_colors(L.rng, avoid)
    t, x, z = route[0]
    fig = L.kit(group, kit, (x, y, z), colors=colors, pose=pose)
    routines.walk(L, fig, route, swing=swing)
    return fig


def roll_wheels(L, vehicle, route, radius=0.35, names=("WheelFL", "WheelFR", "WheelBL", "WheelBR")):
    """Turns a vehicle's wheels (tracks on rotation [angle, 0, 90]) as it travels `route`
    [(t, x, z), ...], in steps under half a turn."""
    keys = [(route[0][0], 0, 0, 90)]
    angle = 0.0
    for (t0, x0, z0), (t1, x1, z1) in zip(route, route[1:]):
        dist = math.hypot(x1 - x0, z1 - z0)
        turn = math.degrees(dist / radius)
        n = max(1, int(turn / 150) + 1)
        for i in range(1, n + 1):
            keys.append((t0 + (t1 - t0) * i / n, angle + turn * i / n, 0, 90))
        angle += turn
    keys = routines.dedupe_times(keys)
    for name in names:
        wheel = next((c for c in vehicle.children if c.name == name), None)
        if wheel is not None:
            L.turn(wheel, keys)


def drive(L, vehicle, route, radius=0.35, wheels=("WheelFL", "WheelFR", "WheelBL", "WheelBR")):
    """A vehicle along `route` [(t, x, z), ...], turned the way it goes, wheels rolling."""
    routines.walk(L, vehicle, route, limbs=False)
    roll_wheels(L, vehicle, route, radius, wheels)


def hop_keys(start, end, base, height, period):
    """Position keys of small hops (a pecking bird, a bouncing rabbit) about `base`."""
    keys = []
    t = start
    up = False
    while t <= end + 1e-6:
        keys.append((round(t, 3), base[0], base[1] + (height if up else 0.0), base[2]))
        t += period / 2
        up = not up
    if keys[-1][0] < end:
        keys.append((end, *base))
    return keys


def loop_keys(points, start, end, y, laps=1.0):
    """Position keys round the closed path `points` [(x, z), ...] at an even pace."""
    stops = routines.loop_route(points, start, end, laps)
    return [(t, x, y, z) for t, x, z in stops]


def hop(L, fig, route, height=0.25, stride=0.6):
    """Like a walk, but the placement bounces along the ground in small hops (rabbits,
    sparrows): the route's moving legs are cut into hops of `stride` metres."""
    routines.walk(L, fig, route, limbs=False)
    y = fig.pos[1]
    keys = [(route[0][0], route[0][1], y, route[0][2])]
    for (t0, x0, z0), (t1, x1, z1) in zip(route, route[1:]):
        dist = math.hypot(x1 - x0, z1 - z0)
        n = int(dist / stride)
        if n < 1:
            keys.append((t1, x1, y, z1))
            continue
        for i in range(n):
            f0, f1 = (i + 0.5) / n, (i + 1) / n
            keys.append((t0 + (t1 - t0) * f0, x0 + (x1 - x0) * f0, y + height, z0 + (z1 - z0) * f0))
            keys.append((t0 + (t1 - t0) * f1, x0 + (x1 - x0) * f1, y, z0 + (z1 - z0) * f1))
    keys = routines.dedupe_times(keys)
    for i, (node, prop, _data) in enumerate(L.tracks):
        if node is fig and prop == "position":
            L.tracks[i] = (node, prop, [tuple(round(v, 3) + 0.0 for v in k) for k in keys])
    L._still = None
    return keys


def thing(L, parent, name, mesh, pos, scale, color, target=False, find=None, collider=None, rot=(0, 0, 0)):
    """The main mesh of a prop built from parts: a decor object in `parent`, or a target
    (in the finding order, with `collider` in its own space) when `target` is set. Built
    by one function, a target and its look-alikes share their meshes."""
    if target:
        return L.target(name, mesh, pos, scale, color, rot, find=find, collider=collider)
    return L.o(parent, name, mesh, pos, scale, color, rot)


def unit_frame(L, node, name):
    """A group inside `node` that undoes its scale, so parts inside it take metres."""
    return L.group(node, name, scale=tuple(1 / s for s in node.scale))


def carried_keys(route, y, ahead=0.45):
    """Position keys of something held out in front of a walker on `route` [(t, x, z), ...]:
    `ahead` metres along the way the walker goes next (or last went), at height `y`."""
    def way(a, b):
        n = math.hypot(b[1] - a[1], b[2] - a[2])
        return ((b[1] - a[1]) / n, (b[2] - a[2]) / n) if n > 1e-6 else None

    keys = []
    facing = (0.0, 1.0)
    for i, (t, x, z) in enumerate(route):
        nxt = way(route[i], route[i + 1]) if i + 1 < len(route) else None
        prev = way(route[i - 1], route[i]) if i > 0 else None
        facing = nxt or prev or facing
        keys.append((t, x + facing[0] * ahead, y, z + facing[1] * ahead))
    return routines.dedupe_times(keys)
