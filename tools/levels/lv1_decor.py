"""Helpers the harbour, farmyard, bakery, building-site and orchard levels share: a sun
that climbs or sets with the sky and light following it, windows and lamps that light up
and go out, people who carry things as they walk, and small pieces of street furniture."""

import math

from levels import kits, routines
from levels.scene_model import segment
from levels.vectors import m_vec, q_matrix


def daylight(L, keys):
    """The level's light over time from `keys` [(t, sky, light, ambient, intensity, pitch,
    yaw), ...]: the sky colour, the direct light's colour and strength, the ambient light,
    and a Sun object whose turn points the light (pitch: the sun's height in degrees)."""
    first = keys[0]
    sun = L.group(None, "Sun", rot=(first[5], first[6], 0))
    L.light("sky", [(k[0], *k[1]) for k in keys], sun="Sun", skyColor=first[1],
            lightColor=first[2], ambientColor=first[3], lightIntensity=first[4])
    L.light("lightColor", [(k[0], *k[2]) for k in keys])
    L.light("ambient", [(k[0], *k[3]) for k in keys])
    L.light("lightIntensity", [(k[0], k[4]) for k in keys])
    L.turn(sun, [(k[0], k[5], k[6], 0) for k in keys])
    return sun


def glow_between(L, mesh, on, off, color, duration, fade=0.6):
    """Emission keys for a window or lamp: dark, lit from `on` to `off` (either may be
    None: lit from the start, or to the end), fading over `fade` seconds."""
    dark = (0.0, 0.0, 0.0)
    keys = []
    if on is None:
        keys.append((0.0, *color))
    else:
        keys += [(0.0, *dark), (max(0.0, on - fade), *dark), (on, *color)]
    if off is None:
        keys.append((duration, *color))
    else:
        keys += [(off, *color), (min(duration, off + fade), *dark), (duration, *dark)]
    L.glow(mesh, routines.dedupe_times(keys))


def part(placement, path):
    """The expanded part of a kit placement at `path` ("ArmR", "Head/EyeL")."""
    node = placement
    for name in path.split("/"):
        node = next(child for child in node.children if child.name == name)
    return node


def carry(L, person, kit, offset=(0, 1.05, 0.32), scale=(0.5, 0.5, 0.5), colors=None, pose=None):
    """Puts a kit in a Person's arms (both arms held forwards) and returns it; walk the
    person with carry_walk so that only the legs swing."""
    for arm in ("ArmL", "ArmR"):
        limb = part(person, arm)
        limb.rot = (-70.0, 0.0, 0.0)
        person.kit["parts"][arm] = {"rotation": [-70, 0, 0]}
    return L.kit(person, kit, offset, scale=scale, colors=colors, pose=pose)


def carry_walk(L, person, route, swing=26.0):
    """Walks a carrying person along `route`: turned the way it goes, legs swinging, arms
    kept round what it carries."""
    routines.walk(L, person, route, limbs=False)
    for limb, sign in routines.limbs_of(person):
        if limb.name.startswith("Leg"):
            L.turn(limb, routines.swing_keys(route, limb.rot, sign * swing, routines.STEP))


def wave_arm(L, person, times, arm="ArmR", up=(0, 0, 150), down=(0, 0, 10)):
    """An arm waving: up and down at each of `times` [(start, end), ...]."""
    limb = part(person, arm)
    rest = limb.rot
    keys = [(0.0, *rest)]
    for a, b in times:
        keys.append((a, *rest))
        t = a + 0.25
        high = True
        while t < b - 0.2:
            keys.append((round(t, 3), *(up if high else (up[0], up[1], up[2] - 40))))
            high = not high
            t += 0.35
        keys.append((b, *rest))
    L.turn(limb, routines.dedupe_times(keys))


def sway(L, node, axis, amount, period, duration, phase=0.0):
    """Rotation keys rocking `node` about `axis` by `amount` degrees either side of its
    own turn (tails swishing, heads turning, boats rocking)."""
    base = list(node.rot)
    keys = []
    t, i = 0.0, 0
    while t <= duration + 1e-6:
        r = list(base)
        r[axis] += amount * math.sin(phase + i * math.pi / 2)
        keys.append((round(t, 3), *r))
        t += period / 4
        i += 1
    if keys[-1][0] < duration:
        keys.append((duration, *keys[-1][1:]))
    L.turn(node, keys)


def offset_keys(keys, dx=0.0, dy=0.0, dz=0.0):
    """Position keys moved by (dx, dy, dz): something riding along with another mover."""
    return [(k[0], k[1] + dx, k[2] + dy, k[3] + dz) for k in keys]


def track(L, node, prop):
    """The key list of `node`'s track on `prop` (to extend it in place), or None."""
    for n, p, data in L.tracks:
        if n is node and p == prop:
            return data
    return None


def extend(L, node, prop, keys):
    """Adds keys after the end of `node`'s track on `prop` (or starts the track)."""
    data = track(L, node, prop)
    if data is None:
        {"position": L.move, "rotation": L.turn, "scale": L.size}[prop](node, keys)
        return
    rounded = [tuple(round(float(v), 3) + 0.0 for v in key) for key in keys]
    data.extend(k for k in rounded if k[0] > data[-1][0])


def pose_change(L, placement, kit_pose, at, span=0.4):
    """Moves the parts of a placement into the pose `kit_pose` of its kit between `at` and
    `at + span` (a cat sitting down), adding to the parts' own tracks; parts the pose
    switches off go out at `at + span`."""
    target = kits.kit(placement.kit["kit"])["poses"][kit_pose]
    for path, values in target.items():
        limb = part(placement, path)
        if "position" in values:
            extend(L, limb, "position", [(at, *limb.pos), (at + span, *values["position"])])
        if "rotation" in values:
            extend(L, limb, "rotation", [(at, *limb.rot), (at + span, *values["rotation"])])
        if "scale" in values:
            extend(L, limb, "scale", [(at, *limb.scale), (at + span, *values["scale"])])
        if values.get("active") is False:
            L.show(limb, [(0.0, at + span)])


def ride(L, rider, carrier, offset, t0, t1, step=0.25, yaw=0.0):
    """Position and turn keys that keep `rider` at `offset` (in the carrier's own turned
    space) from `carrier` between t0 and t1: a loaf in a baker's hands. Both are placed
    directly in top-level groups, so their local states are their world states."""
    pos_keys, rot_keys = [], []
    turns = L.track_of(carrier, "rotation")
    t = t0
    while True:
        pos, rot, _scale, _color, _active = L.local_at(carrier, t)
        world = m_vec(q_matrix(rot), offset)
        pos_keys.append((round(t, 3), pos[0] + world[0], pos[1] + world[1], pos[2] + world[2]))
        if turns:
            before, after, f = segment(turns, t)
            heading = before[2] + (after[2] - before[2]) * f
        else:
            heading = carrier.rot[1]
        rot_keys.append((round(t, 3), 0.0, heading + yaw, 0.0))
        if t >= t1 - 1e-6:
            break
        t = min(t1, t + step)
    return pos_keys, rot_keys


def raise_arm(L, person, times, arm="ArmR", up=(-100, 0, 0), lift=0.5):
    """An arm lifted and held at each of `times` [(start, end), ...], then lowered again:
    a cup raised to the lips, a hand shading the eyes."""
    limb = part(person, arm)
    rest = limb.rot
    keys = [(0.0, *rest)]
    for a, b in times:
        keys += [(a, *rest), (a + lift, *up), (b - lift, *up), (b, *rest)]
    L.turn(limb, routines.dedupe_times(keys))
