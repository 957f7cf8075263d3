"""Decor the levels share: the stage, trees, houses, people, fences, objects in a row or
round a ring, and details scattered or falling at random.

The random placements draw from the level's own seeded generator, so a rerun writes the same
files byte for byte."""

import math

from levels.palette import LEAF, SKY, WOOD, rgba


def stage(level, ground_color, backdrop_color=SKY, depth=(-14, 10), width=15):
    """Ground from the front of the screen to the back, and a backdrop behind it."""
    z0, z1 = depth
    ground = level.o(None, "Ground", "box", (0, -0.5, (z0 + z1) / 2), (width, 1, z1 - z0), ground_color)
    back = level.o(None, "Backdrop", "box", (0, 4.5, z1 + 0.3), (width + 2, 10, 0.5), backdrop_color)
    back.cast_shadows = False
    return ground, back


def tree(level, parent, name, x, z, height=2.2, crown=2.2, color=LEAF, y=0.0):
    g = level.group(parent, name, (x, y, z))
    level.o(g, "Trunk", "cylinder", (0, height / 2, 0), (0.45, height, 0.45), WOOD)
    level.o(g, "Crown", "sphere", (0, height + crown * 0.35, 0), (crown, crown * 0.9, crown), color)
    return g


def house(level, parent, name, x, z, w, d, h, wall, roof, y=0.0):
    g = level.group(parent, name, (x, y, z))
    level.o(g, "Walls", "box", (0, h / 2, 0), (w, h, d), wall)
    side = w / math.sqrt(2)
    level.o(g, "Roof", "box", (0, h, 0), (side, side, d + 0.3), roof, (0, 0, 45))
    return g


def person(level, parent, name, pos, body, head=rgba(0.96, 0.8, 0.65), height=1.6):
    g = level.group(parent, name, pos)
    level.o(g, "Body", "cylinder", (0, height * 0.35, 0), (0.6, height * 0.7, 0.6), body)
    level.o(g, "Head", "sphere", (0, height * 0.82, 0), (0.5, 0.5, 0.5), head)
    return g


def fence(level, parent, name, x0, x1, z, color=WOOD, height=0.8):
    g = level.group(parent, name, (0, 0, z))
    level.o(g, "Rail", "box", ((x0 + x1) / 2, height * 0.7, 0), (abs(x1 - x0), 0.15, 0.1), color)
    n = int(abs(x1 - x0) / 1.5) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        level.o(g, "Post", "box", (x, height / 2, 0), (0.15, height, 0.15), color)
    return g


def row(level, parent, name, count, first, step, mesh, scale, color, rot=(0, 0, 0)):
    """`count` like decor objects in a line: the first at `first`, each next one
    `step` further on (runway dashes, jars on a shelf, zebra stripes)."""
    return [level.o(parent, name, mesh, tuple(f + s * i for f, s in zip(first, step)), scale, color, rot)
            for i in range(count)]


def ring(level, parent, name, count, radius, y, mesh, scale, color, rot=(0, 0, 0)):
    """`count` like decor objects evenly round a circle of `radius` about the
    parent's origin at height `y`, the first on the parent's +x axis (stones
    round a fire, horses on a carousel)."""
    nodes = []
    for i in range(count):
        a = 2 * math.pi * i / count
        nodes.append(level.o(parent, name, mesh, (radius * math.cos(a), y, radius * math.sin(a)),
                             scale, color, rot))
    return nodes


def scatter(level, parent, name, count, xr, zr, y, mesh, scale, color, avoid=()):
    for _ in range(count):
        for _attempt in range(30):
            x = level.rng.uniform(*xr)
            z = level.rng.uniform(*zr)
            if all((x - ax) ** 2 + (z - az) ** 2 > ar * ar for ax, az, ar in avoid):
                break
        s = level.rng.uniform(0.7, 1.3)
        level.o(parent, name, mesh, (round(x, 2), y, round(z, 2)),
                tuple(round(v * s, 2) for v in scale), color,
                (0, round(level.rng.uniform(0, 90), 1), 0))


def falling(level, parent, name, count, until, mesh, scale, color, top=9.0):
    """Flakes or leaves that fall again and again until `until`, kept to the
    sides and the back of the diorama so that they never pass in front of
    the middle of the scene."""
    for i in range(count):
        if i % 2:
            x = level.rng.choice((-1, 1)) * level.rng.uniform(4.8, 6.5)
            z = level.rng.uniform(-6, 6)
        else:
            x = level.rng.uniform(-6, 6)
            z = level.rng.uniform(7.5, 9.5)
        x, z = round(x, 2), round(z, 2)
        fall = level.rng.uniform(4, 6)
        y = round(top * (1 - level.rng.uniform(0, 1)), 2)
        rot = (round(level.rng.uniform(0, 60), 1), round(level.rng.uniform(0, 90), 1), 0)
        flake = level.o(parent, name, mesh, (x, y, z), scale, color, rot)
        keys = [(0, x, y, z)]
        t = fall * y / top
        while t < until:
            keys.append((round(t, 2), x, 0, z))
            keys.append((round(t, 2), x, top, z))
            t += fall
        keys.append((until, x, round(top * (t - until) / fall, 2), z))
        level.move(flake, keys)
