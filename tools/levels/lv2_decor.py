"""Helpers shared by the station, campsite, snowfield, launch site and beach levels: the
light over a day, luggage and hand-made props that come in look-alike sets, people who walk
a route and wait, birds that land and fly off, and lamps that light up at dusk.

Every choice at random draws from the level's own seeded generator."""

import math

from levels import routines
from levels.placing import person_colors
from levels.scene_model import parts_box


def day_light(level, moments, sun_turns=None):
    """The level's light over its timeline. `moments` are (t, sky, light, ambient,
    intensity) with the colours as RGB; `sun_turns` (t, x-angle, y-angle) turn a "Sun"
    object that points the light."""
    first = moments[0]
    fields = dict(skyColor=first[1], lightColor=first[2], ambientColor=first[3],
                  lightIntensity=first[4])
    if sun_turns:
        sun = level.group(None, "Sun", rot=(sun_turns[0][1], sun_turns[0][2], 0))
        level.turn(sun, [(t, x, y, 0) for t, x, y in sun_turns])
        fields["sun"] = "Sun"
    level.light("sky", [(t, *sky) for t, sky, _l, _a, _i in moments], **fields)
    level.light("lightColor", [(t, *c) for t, _s, c, _a, _i in moments])
    level.light("ambient", [(t, *c) for t, _s, _l, c, _i in moments])
    level.light("lightIntensity", [(t, i) for t, _s, _l, _a, i in moments])


def part_named(placement, path):
    """The expanded part of a kit placement at `path` ("Head/Face")."""
    node = placement
    for name in path.split("/"):
        node = next(c for c in node.children if c.name == name)
    return node


def lamp_on(level, placement, part, at, colour, off=(0.0, 0.0, 0.0), fade=1.0):
    """The part `part` of a placement starts to glow at `at` (reaching `colour` after `fade`)."""
    level.glow(part_named(placement, part), [(0, *off), (at, *off), (at + fade, *colour),
                                             (level.duration, *colour)])


def suitcase(level, parent, name, pos, colour, yaw=0.0, size=1.0, strap=(0.25, 0.2, 0.15, 1),
             target=False, find=None):
    """A suitcase standing on its end: body, handle and two straps (one set of meshes for
    every suitcase, so that they all look alike but for their colour)."""
    w, h, d = 0.62 * size, 0.46 * size, 0.26 * size
    y = pos[1] + h / 2
    at = (pos[0], y, pos[2])
    if target:
        case = level.target(name, "roundedBox", at, (w, h, d), colour, (0, yaw, 0), find=find,
                            collider=("box", (0, 0.1, 0), (0.95 / w, 0.95 / h, 0.9 / d)))
    else:
        case = level.o(parent, name, "roundedBox", at, (w, h, d), colour, (0, yaw, 0))
    level.part(case, "Handle", "torus", (0, h / 2 + 0.04 * size, 0), (0.2 * size, 0.1 * size, 0.06 * size),
               strap, (90, 0, 0))
    for x in (-0.17, 0.17):
        level.part(case, "Strap", "box", (x * size, 0, 0), (0.05 * size, h * 1.02, d * 1.04), strap)
    return case


def walker(level, parent, kit, route, rng=None, colors=None, pose=None, yaw=0.0, name=None,
           avoid_shirts=(), scale=1.0, y=0.0):
    """A person (or animal) placed at the start of `route` who walks it."""
    colors = colors if colors is not None else (
        person_colors(rng or level.rng, avoid_shirts) if kit in ("Person", "Child") else None)
    figure = level.kit(parent, kit, (route[0][1], y, route[0][2]), (0, yaw, 0),
                       (scale, scale, scale), name=name, colors=colors, pose=pose)
    routines.walk(level, figure, route)
    return figure


def hop_keys(route, y, height=0.25, hop=0.5):
    """Position keys for a hopping or pecking creature along `route` (t, x, z): it rises
    `height` in the middle of each hop of `hop` seconds while it moves."""
    keys = []
    for (t0, x0, z0), (t1, x1, z1) in zip(route, route[1:]):
        keys.append((t0, x0, y, z0))
        dist = math.hypot(x1 - x0, z1 - z0)
        if dist < 1e-6:
            continue
        n = max(1, int((t1 - t0) / hop))
        for i in range(n):
            f = (i + 0.5) / n
            keys.append((round(t0 + (t1 - t0) * f, 3), x0 + (x1 - x0) * f, y + height, z0 + (z1 - z0) * f))
    keys.append((route[-1][0], route[-1][1], y, route[-1][2]))
    return routines.dedupe_times(keys)


def peck(level, bird, start, end, every=1.2, dip=35.0):
    """A perched bird that dips its head now and then."""
    head = part_named(bird, "Head")
    rest = head.rot
    keys = [(start, *rest)]
    t = start + 0.3
    while t + 0.6 < end:
        keys += [(round(t, 3), *rest), (round(t + 0.2, 3), rest[0] + dip, rest[1], rest[2]),
                 (round(t + 0.45, 3), *rest)]
        t += every
    keys.append((end, *rest))
    level.turn(head, routines.dedupe_times(keys))


def flight(level, bird, path, flap_during=None, perched=None):
    """A Bird placement moved along `path` [(t, x, y, z), ...], turned its way, its wings
    beating while `flap_during` [(start, end), ...] and folded while `perched`."""
    level.move(bird, path)
    yaw = bird.rot[1]
    turns = [(path[0][0], 0, yaw, 0)]
    for a, b in zip(path, path[1:]):
        dx, dz = b[1] - a[1], b[3] - a[3]
        if math.hypot(dx, dz) > 0.3:
            new = routines.nearest_turn(yaw, routines.heading(dx, dz))
            turns.append((a[0], 0, yaw, 0))
            if abs(new - yaw) >= 170:
                turns.append((a[0] + 0.1, 0, (yaw + new) / 2, 0))
            turns.append((min(b[0], a[0] + 0.25), 0, new, 0))
            yaw = new
    turns.append((path[-1][0], 0, yaw, 0))
    level.turn(bird, routines.dedupe_times(turns))
    if flap_during:
        flap(level, bird, flap_during, perched=perched)


FOLDED = (70.0, 0.0, 0.0)     # a Bird's wings as it perches


def flap(level, bird, spans, beat=0.25, swing=40.0, perched=None):
    """Wing beats about z for a kit with WingL and WingR during each of `spans`; the
    wings fold against the body while `perched` [(start, end), ...]."""
    for wing, sign in (("WingL", 1), ("WingR", -1)):
        node = part_named(bird, wing)
        rest = node.rot
        events = [(a, b, "flap") for a, b in spans] + [(a, b, "fold") for a, b in perched or ()]
        keys = [(0, *rest)]
        for start, end, kind in sorted(events):
            if kind == "fold":
                keys += [(start, *rest), (start + 0.3, *FOLDED)]
                keys += [(end, *FOLDED)] if end >= level.duration else [(end - 0.3, *FOLDED), (end, *rest)]
                continue
            keys.append((start, *rest))
            keys += routines.beat_keys(rest, start, end, sign, beat, swing)
        level.turn(node, routines.dedupe_times(keys))


def padded_box(placement, least=0.75):
    """The placement's parts box, widened so that each side is at least `least` world
    units (in the placement's own, unscaled space)."""
    _kind, centre, size = parts_box(placement)
    s = placement.scale
    return ("box", centre, tuple(max(v, least / abs(k)) for v, k in zip(size, s)))
