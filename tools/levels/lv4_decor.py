"""Helpers shared by the town and countryside dioramas of the middle of the catalogue (the
clock tower's square, the autumn wood, the pond, the ski slope and the market): parts of
placements found by path, a day's light in a few stops, lamps and windows that light up,
and people who stroll round the scene on their own loops."""

from levels.placing import person_colors
from levels.routines import loop_route, walk


def find(placement, path):
    """The part of a kit placement at `path` ("Door/Panel")."""
    node = placement
    for name in path.split("/"):
        node = next(c for c in node.children if c.name == name)
    return node


def daylight(L, stops, sun=None):
    """The level's light through the day: stops (t, sky, light, intensity, ambient), each
    colour an RGB triple; `sun` names the object whose rotation points the light."""
    fields = {"skyColor": stops[0][1], "lightColor": stops[0][2], "lightIntensity": stops[0][3],
              "ambientColor": stops[0][4]}
    if sun:
        fields["sun"] = sun
    L.light("sky", [(t, *sky) for t, sky, _l, _i, _a in stops], **fields)
    L.light("lightColor", [(t, *light) for t, _s, light, _i, _a in stops])
    L.light("lightIntensity", [(t, i) for t, _s, _l, i, _a in stops])
    L.light("ambient", [(t, *amb) for t, _s, _l, _i, amb in stops])


def glow(L, node, on, color, off=None, ramp=0.8, duration=None):
    """A lamp or window (a mesh) that lights up at `on` (and goes out at `off`)."""
    keys = [(0, 0, 0, 0), (on, 0, 0, 0), (on + ramp, *color)]
    if off is not None:
        keys += [(off, *color), (off + ramp, 0, 0, 0)]
    if duration is not None and keys[-1][0] < duration:
        keys.append((duration, *keys[-1][1:]))
    L.glow(node, keys)


def house_lights(L, house, on, color=(1.0, 0.82, 0.45), duration=None):
    """A House placement's windows light up one after another from `on`."""
    for i, name in enumerate(("WindowL", "WindowR", "WindowSideL", "WindowSideR")):
        glow(L, find(house, name), on + 0.6 * i, color, duration=duration)


def walker(L, group, route, kit="Person", name="Walker", colors=None, scale=1.0, y=0.0,
           avoid_shirts=()):
    """A person (or any kit with limbs) placed in `group` who walks `route`
    [(t, x, z), ...]."""
    s = (scale, scale, scale)
    route = clipped(route, L.duration)
    c = colors if colors is not None else person_colors(L.rng, avoid_shirts)
    figure = L.kit(group, kit, (route[0][1], y, route[0][2]), scale=s, name=name, colors=c)
    walk(L, figure, route)
    return figure


def clipped(route, end):
    """The stops of `route` up to `end`, the last one where the walker is at `end`."""
    out = [stop for stop in route if stop[0] <= end]
    later = [stop for stop in route if stop[0] > end]
    if later and out and out[-1][0] < end:
        (t0, x0, z0), (t1, x1, z1) = out[-1], later[0]
        f = (end - t0) / (t1 - t0)
        out.append((end, round(x0 + (x1 - x0) * f, 3), round(z0 + (z1 - z0) * f, 3)))
    return out


def rotated(points, k):
    """The closed path `points` begun at its k-th corner."""
    k %= len(points)
    return list(points[k:]) + list(points[:k])


def strollers(L, group, loops, start, end, kit="Person", name="Stroller", avoid_shirts=(),
              pause=0.4):
    """People who go round closed paths: `loops` is [(points, first corner, laps), ...]."""
    out = []
    for points, first, laps in loops:
        route = loop_route(rotated(points, first), start, end, laps=laps, pause=pause)
        out.append(walker(L, group, route, kit=kit, name=name, avoid_shirts=avoid_shirts))
    return out


def cobbles(L, parent, name, xr, zr, step, size, colors, y=0.02, jitter=0.15):
    """Paving stones in a loose grid over an area, in colours chosen at random."""
    x = xr[0]
    row = 0
    while x <= xr[1] + 1e-6:
        z = zr[0] + (step / 2 if row % 2 else 0)
        while z <= zr[1] + 1e-6:
            dx = round(L.rng.uniform(-jitter, jitter), 2)
            dz = round(L.rng.uniform(-jitter, jitter), 2)
            L.o(parent, name, "box", (round(x + dx, 2), y, round(z + dz, 2)), (size, 0.04, size),
                L.rng.choice(colors), (0, round(L.rng.uniform(-8, 8), 1), 0))
            z += step
        x += step
        row += 1


def ride(L, node, route, y_of, lift=0.0, turn_time=0.3):
    """Moves `node` along `route` [(t, x, z), ...] over uneven ground: its height at each stop
    is y_of(x, z) + `lift`, and it turns to face the way it goes (skiers, sleds, riders)."""
    import math as _math

    from levels.routines import dedupe_times, heading, nearest_turn

    route = clipped(route, L.duration)
    L.move(node, [(t, x, round(y_of(x, z) + lift, 3), z) for t, x, z in route])
    base = node.rot
    moving = [(a, b) for a, b in zip(route, route[1:]) if _math.hypot(b[1] - a[1], b[2] - a[2]) > 1e-6]
    if not moving:
        return
    yaw = heading(moving[0][1][1] - moving[0][0][1], moving[0][1][2] - moving[0][0][2])
    turns = [(route[0][0], base[0], yaw, base[2])]
    for (t0, x0, z0), (t1, x1, z1) in moving:
        new = nearest_turn(yaw, heading(x1 - x0, z1 - z0))
        if abs(new - yaw) > 1e-6:
            done = t0 + min(turn_time, (t1 - t0) / 2)
            turns.append((t0, base[0], yaw, base[2]))
            if abs(new - yaw) >= 170:
                turns.append(((t0 + done) / 2, base[0], (yaw + new) / 2, base[2]))
            turns.append((done, base[0], new, base[2]))
            yaw = new
    turns.append((route[-1][0], base[0], yaw, base[2]))
    L.turn(node, dedupe_times(turns))


def lamp_lights(L, lamp, on, color=(1.0, 0.85, 0.5), duration=None):
    """A LampPost placement lighting up at `on`: its bulb, and its shade glowing warm so that
    the lamp shows lit from above too."""
    glow(L, find(lamp, "Bulb"), on, color, duration=duration)
    glow(L, find(lamp, "Shade"), on, tuple(round(0.7 * c, 3) for c in color), duration=duration)
