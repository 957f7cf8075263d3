"""Helpers shared by the castle, oasis, lighthouse, museum and hive levels: the day's light
from one table, kit parts found by path, walkers placed at the start of their route, lamps and
windows that light up, and flyers that beat their wings along a path."""

from levels import routines
from levels.motion import dedupe_jumps


def part_of(placement, path):
    """The expanded part `path` ("ArmR/Hand") of a kit placement."""
    node = placement
    for name in path.split("/"):
        node = next(child for child in node.children if child.name == name)
    return node


def day_light(level, table, sun=None, sun_keys=None):
    """The level's light from one table of moments (t, sky, light colour, ambient,
    intensity), and optionally a sun object turned by `sun_keys` [(t, rx, ry, rz), ...]."""
    fields = dict(skyColor=table[0][1], lightColor=table[0][2], ambientColor=table[0][3],
                  lightIntensity=table[0][4])
    if sun is not None:
        fields["sun"] = sun.path()
        level.turn(sun, sun_keys)
    level.light("sky", [(t, *sky) for t, sky, _l, _a, _i in table], **fields)
    level.light("lightColor", [(t, *c) for t, _s, c, _a, _i in table])
    level.light("ambient", [(t, *a) for t, _s, _l, a, _i in table])
    level.light("lightIntensity", [(t, i) for t, _s, _l, _a, i in table])


def walker(level, group, kit, route, colors=None, pose=None, scale=1.0, y=0.0, name=None,
           swing=24.0, parts=None):
    """A kit placed where its route starts and walked along it, its limbs swinging evenly
    about their resting pose."""
    s = (scale, scale, scale)
    node = level.kit(group, kit, (route[0][1], y, route[0][2]), scale=s, colors=colors, pose=pose,
                     name=name, parts=parts)
    routines.walk(level, node, route, swing=swing)
    return node


def light_up(level, node, on, colour, off=(0.0, 0.0, 0.0), fade=1.0, out=None):
    """Emission keys that light `node` from `on` (over `fade` seconds), and put it out
    again at `out` if given."""
    keys = [(0.0, *off), (on, *off), (on + fade, *colour)]
    if out is not None:
        keys += [(out, *colour), (out + fade, *off)]
    keys.append((level.duration, *keys[-1][1:]))
    level.glow(node, dedupe_jumps([k for k in keys if k[0] <= level.duration]))


def fly(level, bird, path, beat=0.3, swing=35.0, flaps=None):
    """Moves `bird` along `path` [(t, x, y, z), ...], turned towards where it goes, its
    wings beating over `flaps` [(start, end), ...] (by default while it moves)."""
    level.move(bird, path)
    turns = []
    yaw = bird.rot[1]
    for (t0, x0, _y0, z0), (t1, x1, _y1, z1) in zip(path, path[1:]):
        if abs(x1 - x0) + abs(z1 - z0) > 1e-3:
            new = routines.nearest_turn(yaw, routines.heading(x1 - x0, z1 - z0))
            if abs(new - yaw) > 1e-3:
                mid = routines.nearest_turn(yaw, (yaw + new) / 2)
                turns.append((t0, 0, yaw, 0))
                turns.append((t0 + min(0.2, (t1 - t0) / 3), 0, mid, 0))
                turns.append((t0 + min(0.4, (t1 - t0) / 2), 0, new, 0))
                yaw = new
    if turns:
        turns.append((path[-1][0], 0, yaw, 0))
        level.turn(bird, routines.dedupe_times([(path[0][0], 0, turns[0][2], 0)] + turns))
    if flaps is None:
        flaps = [(a[0], b[0]) for a, b in zip(path, path[1:]) if a[1:] != b[1:]]
        merged = []
        for a, b in flaps:
            if merged and abs(merged[-1][1] - a) < 1e-6:
                merged[-1] = (merged[-1][0], b)
            else:
                merged.append((a, b))
        flaps = merged
    if flaps:
        _flap_spans(level, bird, flaps, beat, swing)


def _flap_spans(level, bird, spans, beat, swing):
    names = {child.name: child for child in bird.children}
    for wing, sign in (("WingL", 1), ("WingR", -1)):
        if wing not in names:
            continue
        rest = names[wing].rot
        keys = [(0.0, *rest)]
        for start, end in spans:
            keys.append((start, *rest))
            t, up = start + beat / 2, True
            while t < end - 1e-6:
                keys.append((round(t, 3), rest[0], rest[1], rest[2] + sign * (swing if up else -swing / 3)))
                t += beat / 2
                up = not up
            keys.append((end, *rest))
        level.turn(names[wing], routines.dedupe_times(keys))


def pace(points, start, end, pause=0.0):
    """Stops along the open path `points` [(x, z), ...] at an even pace from `start` to
    `end`, resting `pause` seconds at each inner stop."""
    import math
    legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
    moving = (end - start) - pause * (len(points) - 2)
    stops = [(start, *points[0])]
    t = start
    for i, leg in enumerate(legs):
        t += moving * leg / sum(legs)
        stops.append((round(t, 3), *points[i + 1]))
        if pause and i < len(legs) - 1:
            t += pause
            stops.append((round(t, 3), *points[i + 1]))
    return stops


def snug(node):
    """Fits a target's box collider round its own mesh and its parts (in its own space)."""
    from levels.scene_model import parts_box, rounded
    _kind, centre, size = parts_box(node)
    lo = [min(c - s / 2, -0.5) for c, s in zip(centre, size)]
    hi = [max(c + s / 2, 0.5) for c, s in zip(centre, size)]
    node.collider = ("box", rounded([(a + b) / 2 for a, b in zip(lo, hi)]),
                     rounded([b - a for a, b in zip(lo, hi)]))
    return node
