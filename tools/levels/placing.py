"""Kits placed many at a time: in a row, round a ring, scattered over an area, or as a
crowd of people in varied colours and poses.

Choices of colour, pose and turn draw from the level's own seeded generator, so a rerun
writes the same files byte for byte."""

import math

from levels import kits

# Colours people wear and have, for crowds that look like many different people.
SKINS = ((0.96, 0.8, 0.66, 1), (0.87, 0.66, 0.5, 1), (0.66, 0.46, 0.32, 1), (0.45, 0.3, 0.2, 1),
         (0.98, 0.86, 0.74, 1))
HAIRS = ((0.15, 0.1, 0.06, 1), (0.35, 0.22, 0.12, 1), (0.85, 0.7, 0.35, 1), (0.6, 0.3, 0.15, 1),
         (0.75, 0.75, 0.75, 1), (0.1, 0.1, 0.1, 1))
CLOTHES = ((0.85, 0.25, 0.2, 1), (0.2, 0.45, 0.8, 1), (0.25, 0.6, 0.3, 1), (0.95, 0.75, 0.2, 1),
           (0.55, 0.3, 0.65, 1), (0.95, 0.55, 0.2, 1), (0.9, 0.9, 0.88, 1), (0.3, 0.3, 0.35, 1),
           (0.4, 0.7, 0.75, 1), (0.85, 0.45, 0.6, 1))
TROUSERS = ((0.2, 0.22, 0.3, 1), (0.3, 0.25, 0.2, 1), (0.15, 0.15, 0.18, 1), (0.35, 0.4, 0.55, 1),
            (0.5, 0.45, 0.35, 1))


def person_colors(rng, avoid=()):
    """Colours for one Person or Child placement; never a shirt from `avoid` (keep a
    target's own look to itself and its chosen look-alikes)."""
    shirts = [c for c in CLOTHES if c not in avoid] or list(CLOTHES)
    return {"skin": rng.choice(SKINS), "hair": rng.choice(HAIRS), "shirt": rng.choice(shirts),
            "trousers": rng.choice(TROUSERS)}


def kit_row(level, parent, kit, count, first, step, name=None, rot=(0, 0, 0), scale=(1, 1, 1),
            colors=None, pose=None):
    """`count` placements of `kit` in a line: the first at `first`, each next one `step`
    further on. `colors` is one set for all, or a function of the index giving each its own."""
    nodes = []
    for i in range(count):
        pos = tuple(f + s * i for f, s in zip(first, step))
        c = colors(i) if callable(colors) else colors
        nodes.append(level.kit(parent, kit, pos, rot, scale, name, c, pose))
    return nodes


def kit_ring(level, parent, kit, count, radius, y=0.0, name=None, facing_out=True, colors=None,
             pose=None, scale=(1, 1, 1)):
    """`count` placements evenly round a circle about the parent's origin, each turned to
    face out of the ring (or into it)."""
    nodes = []
    for i in range(count):
        a = 2 * math.pi * i / count
        x, z = radius * math.cos(a), radius * math.sin(a)
        yaw = math.degrees(math.atan2(x, z)) + (0 if facing_out else 180)
        c = colors(i) if callable(colors) else colors
        nodes.append(level.kit(parent, kit, (round(x, 3), y, round(z, 3)), (0, round(yaw, 1), 0),
                               scale, name, c, pose))
    return nodes


def free_spot(level, xr, zr, avoid, spacing, taken):
    """A place in the area x in xr, z in zr that keeps `spacing` from what is `taken`
    and out of the circles `avoid` [(x, z, r), ...]; the last try if none is free."""
    for _attempt in range(40):
        x = round(level.rng.uniform(*xr), 2)
        z = round(level.rng.uniform(*zr), 2)
        if all((x - ax) ** 2 + (z - az) ** 2 > ar * ar for ax, az, ar in avoid) and all(
                (x - tx) ** 2 + (z - tz) ** 2 > spacing * spacing for tx, tz in taken):
            break
    taken.append((x, z))
    return x, z


def kit_scatter(level, parent, kit, count, xr, zr, y=0.0, name=None, avoid=(), spacing=1.0,
                colors=None, poses=None, sizes=(0.85, 1.15), taken=None):
    """`count` placements of `kit` at random over an area, each turned at random, sized
    within `sizes`, with colours from `colors` (a set, a list of sets to choose from, or a
    function of the generator) and a pose chosen from `poses`."""
    taken = [] if taken is None else taken
    nodes = []
    for _ in range(count):
        x, z = free_spot(level, xr, zr, avoid, spacing, taken)
        s = round(level.rng.uniform(*sizes), 2)
        yaw = round(level.rng.uniform(-180, 180), 1)
        if callable(colors):
            c = colors(level.rng)
        elif isinstance(colors, list):
            c = level.rng.choice(colors)
        else:
            c = colors
        pose = level.rng.choice(poses) if poses else None
        nodes.append(level.kit(parent, kit, (x, y, z), (0, yaw, 0), (s, s, s), name, c, pose))
    return nodes


def crowd(level, parent, count, xr, zr, kits_=("Person", "Person", "Child"), name="Passer",
          poses=("stand", "stand", "wave", "walk"), avoid=(), spacing=0.9, avoid_shirts=(),
          facing=None, taken=None):
    """A standing crowd of people in varied colours and poses, turned at random (or all
    towards `facing` degrees, give or take 40)."""
    taken = [] if taken is None else taken
    nodes = []
    for _ in range(count):
        x, z = free_spot(level, xr, zr, avoid, spacing, taken)
        kit = level.rng.choice(kits_)
        pose = level.rng.choice([p for p in poses if p in kits.poses_of(kit)] or [None])
        yaw = (level.rng.uniform(-180, 180) if facing is None
               else facing + level.rng.uniform(-40, 40))
        nodes.append(level.kit(parent, kit, (x, 0, z), (0, round(yaw, 1), 0), name=name,
                               colors=person_colors(level.rng, avoid_shirts), pose=pose))
    return nodes
