#!/usr/bin/env python3
"""Builds the thirty level templates of Timeseek and the level catalogue.

Writes assets/Level/<Name>.json (one level template each: a LevelManager, the
level's TimelinePlayer and its TimelineController on the root, then the
diorama) and assets/LevelData/LevelDataA.json (the levels in play order).

Every level is built from primitives (box, sphere, cylinder, cone, plane,
torus) and then checked before anything is written. The checks run the
level's own timeline in this script: each target is tapped at some moment
that the level gives it (its "find window"), and during that window it must
be active, big enough, on screen clear of the interface, in front of the
decor and of the other targets; targets never overlap; only targets carry
colliders; track times, spans and values are well formed. A failed check
stops the tool with the list of faults and writes nothing.

Decor details (snowflakes, stars, stones, leaves) are scattered with a seeded
random generator, so a rerun writes the same files byte for byte.

Rerun from the repository root (standard library only):

    python3 tools/make_levels.py

Add --check to run the checks without writing any file.
"""

import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL_DIR = os.path.join(ROOT, "assets", "Level")
CATALOGUE = os.path.join(ROOT, "assets", "LevelData", "LevelDataA.json")

# The screen the levels are laid out for: a 1080 x 1920 portrait phone.
WIDTH_PER_HEIGHT = 1080.0 / 1920.0
# The interface covers the top of the screen (step counter, target picture,
# skip and restart buttons) down to 310 px, and the bottom (time slider and its
# popup) up to 360 px. Targets must show between the two, in normalised device
# coordinates (-1 bottom, +1 top).
SCREEN_TOP = 1.0 - 2.0 * 310.0 / 1920.0
SCREEN_BOTTOM = -1.0 + 2.0 * 360.0 / 1920.0
SCREEN_SIDE = 0.97            # footprint within 3 % of the screen's side edges
NEAR_PLANE = 0.3
MIN_ACROSS = 1.2              # world units, each way on screen
WIDEST_ORTHO = 14.0           # with a field-of-view camera, targets look at least MIN_ACROSS big in this view
MESHES = ("box", "sphere", "cylinder", "cone", "plane", "torus")
STANDARD_RIG = dict(camPos=(0, 20, -20), camRot=(45, 0, 0))
CHECK_STEP = 0.25             # seconds between checked moments inside a find window
OVERLAP_STEP = 0.1            # seconds between checked moments for target overlaps


# ---------------------------------------------------------------- small vector maths

def v_add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def v_sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def v_scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def v_dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def v_len(a):
    return math.sqrt(v_dot(a, a))


def m_vec(m, v):
    return (m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2])


def m_mul(a, b):
    return [[sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)] for r in range(3)]


def m_det(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
            - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def m_inv(m):
    d = m_det(m)
    if abs(d) < 1e-9:
        return None
    inv = [[0.0] * 3 for _ in range(3)]
    for r in range(3):
        for c in range(3):
            rows = [i for i in range(3) if i != c]
            cols = [j for j in range(3) if j != r]
            minor = (m[rows[0]][cols[0]] * m[rows[1]][cols[1]]
                     - m[rows[0]][cols[1]] * m[rows[1]][cols[0]])
            inv[r][c] = (-1) ** (r + c) * minor / d
    return inv


def q_axis(axis, degrees):
    half = math.radians(degrees) / 2.0
    s = math.sin(half)
    return (math.cos(half), axis[0] * s, axis[1] * s, axis[2] * s)


def q_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def q_euler(e):
    """The engine's convention: roll (z) first, then pitch (x), then yaw (y)."""
    return q_mul(q_mul(q_axis((0, 1, 0), e[1]), q_axis((1, 0, 0), e[0])), q_axis((0, 0, 1), e[2]))


def q_slerp(a, b, f):
    dot = sum(x * y for x, y in zip(a, b))
    if dot < 0.0:
        b = tuple(-x for x in b)
        dot = -dot
    if dot > 0.9995:
        q = tuple(x + (y - x) * f for x, y in zip(a, b))
    else:
        theta = math.acos(min(1.0, dot))
        s = math.sin(theta)
        wa = math.sin((1 - f) * theta) / s
        wb = math.sin(f * theta) / s
        q = tuple(wa * x + wb * y for x, y in zip(a, b))
    n = math.sqrt(sum(x * x for x in q))
    return tuple(x / n for x in q)


def q_matrix(q):
    w, x, y, z = q
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)],
            [2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)],
            [2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)]]


def lerp(a, b, f):
    return tuple(x + (y - x) * f for x, y in zip(a, b))


# ---------------------------------------------------------------- scene model

def rounded(values):
    """Numbers as the files hold them: three decimals."""
    return tuple(round(float(v), 3) + 0.0 for v in values)


class Node:
    def __init__(self, name, parent, mesh=None, pos=(0, 0, 0), scale=(1, 1, 1), color=None,
                 rot=(0, 0, 0)):
        self.name = name
        self.parent = parent
        self.children = []
        self.mesh = mesh
        self.color = rounded(color) if color is not None else None
        self.pos = rounded(pos)
        self.rot = rounded(rot)
        self.scale = rounded(scale)
        self.active = True
        self.tag = None
        self.collider = None      # ("box", centre, size) or ("sphere", centre, radius)
        self.target = False
        self.windows = None       # find windows of a target: [(start, end), ...]
        self.cast_shadows = True

    def path(self):
        parts = []
        node = self
        while node.parent is not None:
            parts.append(node.name)
            node = node.parent
        return "/".join(reversed(parts)) if parts else "."

    def subtree(self):
        yield self
        for child in self.children:
            yield from child.subtree()

    def is_inside(self, other):
        node = self
        while node is not None:
            if node is other:
                return True
            node = node.parent
        return False


class Level:
    """One level being authored: its diorama, camera, timeline and targets."""

    def __init__(self, name, duration, view=12.0, ortho=True, cam_pos=STANDARD_RIG["camPos"],
                 cam_rot=STANDARD_RIG["camRot"], light_rot=(50, -30, 0), seed=0):
        self.name = name
        self.duration = float(duration)
        self.view = float(view)
        self.ortho = ortho
        self.cam_pos = tuple(float(v) for v in cam_pos)
        self.cam_rot = tuple(float(v) for v in cam_rot)
        self.light_rot = tuple(float(v) for v in light_rot)
        self.rng = random.Random(seed)
        self.root = Node(name, None)
        self.tracks = []          # (node, property, keys or spans)
        self.targets = []         # in finding order
        self.group_targets = self.group(None, "Targets")

    # ---- authoring helpers

    def _unique(self, parent, name):
        taken = {child.name for child in parent.children}
        if name not in taken:
            return name
        n = 2
        while f"{name}{n}" in taken:
            n += 1
        return f"{name}{n}"

    def o(self, parent, name, mesh, pos, scale, color, rot=(0, 0, 0)):
        """A decor object (no collider)."""
        parent = parent or self.root
        node = Node(self._unique(parent, name), parent, mesh, pos, scale, color, rot)
        parent.children.append(node)
        return node

    def part(self, parent, name, mesh, world_offset, world_scale, color, rot=(0, 0, 0)):
        """A decor child given by its offset and size in world units along the
        parent's own axes, rather than in the parent's scaled space."""
        ps = parent.scale
        return self.o(parent, name, mesh, tuple(o / s for o, s in zip(world_offset, ps)),
                      tuple(w / s for w, s in zip(world_scale, ps)), color, rot)

    def group(self, parent, name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
        parent = parent or self.root
        node = Node(self._unique(parent, name), parent, None, pos, scale, None, rot)
        parent.children.append(node)
        return node

    def target(self, name, mesh, pos, scale, color, rot=(0, 0, 0), parent=None, find=None,
               collider=None):
        """A target, appended to the finding order. `find` lists the moments
        [(start, end), ...] at which it is meant to be found; by default the
        spans of its active track, or the whole timeline."""
        parent = parent or self.group_targets
        assert name not in {child.name for child in parent.children}, name
        node = Node(name, parent, mesh, pos, scale, color, rot)
        parent.children.append(node)
        node.target = True
        node.tag = "Marker"
        if collider is None:
            if mesh == "sphere":
                collider = ("sphere", (0, 0, 0), 0.5)
            elif mesh == "torus":
                collider = ("box", (0, 0, 0), (1, 0.3, 1))
            elif mesh == "plane":
                collider = ("box", (0, 0, 0), (1, 0.1, 1))
            else:
                collider = ("box", (0, 0, 0), (1, 1, 1))
        node.collider = (collider[0], rounded(collider[1]),
                         rounded(collider[2]) if collider[0] == "box" else round(float(collider[2]), 3))
        node.windows = [tuple(w) for w in find] if find else None
        self.targets.append(node)
        return node

    # Track values are rounded as they will be written, so that the checks
    # below see exactly what the files hold.
    def move(self, node, keys):
        self.tracks.append((node, "position", [rounded(k) for k in keys]))

    def turn(self, node, keys):
        self.tracks.append((node, "rotation", [rounded(k) for k in keys]))

    def size(self, node, keys):
        self.tracks.append((node, "scale", [rounded(k) for k in keys]))

    def tint(self, node, keys):
        self.tracks.append((node, "color", [rounded(k) for k in keys]))

    def show(self, node, spans):
        self.tracks.append((node, "active", [rounded(s) for s in spans]))

    def track_of(self, node, prop):
        for n, p, data in self.tracks:
            if n is node and p == prop:
                return data
        return None

    # ---- evaluation of the timeline, as the engine's player does it

    def local_at(self, node, t):
        pos, rot, scale, color, active = node.pos, q_euler(node.rot), node.scale, node.color, node.active
        for n, prop, data in self.tracks:
            if n is not node:
                continue
            if prop == "active":
                active = any(a <= t < b for a, b in data) or (
                    t >= self.duration and any(a <= t and b >= self.duration for a, b in data))
                continue
            before, after, f = segment(data, t)
            if prop == "rotation":
                rot = q_slerp(q_euler(before[1:4]), q_euler(after[1:4]), f)
            else:
                value = lerp(before[1:], after[1:], f)
                if prop == "position":
                    pos = value
                elif prop == "scale":
                    scale = value
                else:
                    color = value
        return pos, rot, scale, color, active

    def state_at(self, t):
        """Every object's world matrix (A, b), colour and whether it is active
        in the hierarchy, at time t."""
        states = {}

        def visit(node, parent_a, parent_b, parent_active):
            pos, rot, scale, color, active = self.local_at(node, t)
            r = q_matrix(rot)
            local = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
            a = m_mul(parent_a, local)
            b = v_add(m_vec(parent_a, pos), parent_b)
            on = parent_active and active
            states[node] = (a, b, color, on)
            for child in node.children:
                visit(child, a, b, on)

        visit(self.root, [[1, 0, 0], [0, 1, 0], [0, 0, 1]], (0, 0, 0), True)
        return states


def segment(keys, t):
    if t <= keys[0][0]:
        return keys[0], keys[0], 0.0
    if t >= keys[-1][0]:
        return keys[-1], keys[-1], 0.0
    for i in range(1, len(keys)):
        if keys[i][0] > t:
            prev, nxt = keys[i - 1], keys[i]
            return prev, nxt, (t - prev[0]) / (nxt[0] - prev[0])
    return keys[-1], keys[-1], 0.0


# ---------------------------------------------------------------- camera and rays

class View:
    def __init__(self, level):
        r = q_matrix(q_euler(level.cam_rot))
        self.origin = level.cam_pos
        self.right = m_vec(r, (1, 0, 0))
        self.up = m_vec(r, (0, 1, 0))
        self.forward = m_vec(r, (0, 0, 1))
        self.ortho = level.ortho
        self.size = level.view
        self.tan = math.tan(math.radians(level.view) / 2.0)

    def camera_space(self, p):
        d = v_sub(p, self.origin)
        return (v_dot(d, self.right), v_dot(d, self.up), v_dot(d, self.forward))

    def ndc(self, c):
        if self.ortho:
            return (c[0] / (self.size * WIDTH_PER_HEIGHT), c[1] / self.size)
        return (c[0] / (c[2] * self.tan * WIDTH_PER_HEIGHT), c[1] / (c[2] * self.tan))

    def half_height_at(self, depth):
        return self.size if self.ortho else depth * self.tan

    def ray(self, x, y):
        if self.ortho:
            o = v_add(self.origin, v_add(v_scale(self.right, x * self.size * WIDTH_PER_HEIGHT),
                                         v_scale(self.up, y * self.size)))
            return o, self.forward
        d = v_add(self.forward, v_add(v_scale(self.right, x * self.tan * WIDTH_PER_HEIGHT),
                                      v_scale(self.up, y * self.tan)))
        return self.origin, d


def slab(o, d, lo, hi):
    """Entry and exit distances of the ray o + t d through the box lo..hi."""
    t0, t1 = -1e30, 1e30
    for i in range(3):
        if abs(d[i]) < 1e-12:
            if o[i] < lo[i] or o[i] > hi[i]:
                return None
            continue
        a = (lo[i] - o[i]) / d[i]
        b = (hi[i] - o[i]) / d[i]
        if a > b:
            a, b = b, a
        t0, t1 = max(t0, a), min(t1, b)
        if t0 > t1:
            return None
    return t0, t1


def quadratic(a, b, c):
    if abs(a) < 1e-12:
        return (-1e30, 1e30) if c <= 0 else None
    disc = b * b - 4 * a * c
    if disc < 0:
        return None
    s = math.sqrt(disc)
    return (-b - s) / (2 * a), (-b + s) / (2 * a)


def hit_local(shape, o, d):
    """Entry distance (>= 0) of a ray in an object's local space, or None."""
    kind = shape[0]
    if kind == "box":
        c, size = shape[1], shape[2]
        span = slab(o, d, v_sub(c, v_scale(size, 0.5)), v_add(c, v_scale(size, 0.5)))
    elif kind == "ellipsoid":
        span = quadratic(v_dot(d, d), 2 * v_dot(o, d), v_dot(o, o) - 0.25)
    elif kind == "cylinder":
        side = quadratic(d[0] * d[0] + d[2] * d[2], 2 * (o[0] * d[0] + o[2] * d[2]),
                         o[0] * o[0] + o[2] * o[2] - 0.25)
        caps = slab(o, d, (-1e30, -0.5, -1e30), (1e30, 0.5, 1e30))
        span = None
        if side and caps:
            span = (max(side[0], caps[0]), min(side[1], caps[1]))
            if span[0] > span[1]:
                span = None
    else:
        raise ValueError(kind)
    if span is None or span[1] < 0:
        return None
    return max(span[0], 0.0)


MESH_SHAPE = {
    "box": ("box", (0, 0, 0), (1, 1, 1)),
    "sphere": ("ellipsoid",),
    "cylinder": ("cylinder",),
    "cone": ("cylinder",),                      # the cone's bounding cylinder
    "plane": ("box", (0, 0, 0), (1, 0.002, 1)),
    "torus": ("box", (0, 0, 0), (1, 0.3, 1)),   # the ring's bounding box
}


def hit_mesh(state, mesh, o, d, inv=None):
    a, b = state[0], state[1]
    inv = inv or m_inv(a)
    if inv is None:
        return None
    return hit_local(MESH_SHAPE[mesh], m_vec(inv, v_sub(o, b)), m_vec(inv, d))


def sphere_world(state, collider):
    a, b = state[0], state[1]
    centre = v_add(m_vec(a, collider[1]), b)
    scale = max(v_len((a[0][j], a[1][j], a[2][j])) for j in range(3))
    return centre, collider[2] * scale


def hit_collider(state, collider, o, d):
    if collider[0] == "box":
        inv = m_inv(state[0])
        if inv is None:
            return None
        return hit_local(("box", collider[1], collider[2]), m_vec(inv, v_sub(o, state[1])),
                         m_vec(inv, d))
    centre, radius = sphere_world(state, collider)
    oc = v_sub(o, centre)
    span = quadratic(v_dot(d, d), 2 * v_dot(oc, d), v_dot(oc, oc) - radius * radius)
    if span is None or span[1] < 0:
        return None
    return max(span[0], 0.0)


def collider_points(state, collider, view):
    """World points whose projection bounds the collider on screen."""
    if collider[0] == "box":
        c, size = collider[1], collider[2]
        pts = []
        for sx in (-0.5, 0.5):
            for sy in (-0.5, 0.5):
                for sz in (-0.5, 0.5):
                    local = (c[0] + sx * size[0], c[1] + sy * size[1], c[2] + sz * size[2])
                    pts.append(v_add(m_vec(state[0], local), state[1]))
        return pts
    centre, radius = sphere_world(state, collider)
    return [v_add(centre, v_scale(axis, sign * radius))
            for axis in (view.right, view.up, view.forward) for sign in (-1, 1)]


def collider_aabb(state, collider):
    if collider[0] == "sphere":
        centre, radius = sphere_world(state, collider)
        return v_sub(centre, (radius,) * 3), v_add(centre, (radius,) * 3)
    pts = collider_points(state, collider, None)
    return (tuple(min(p[i] for p in pts) for i in range(3)),
            tuple(max(p[i] for p in pts) for i in range(3)))


def collider_centre(state, collider):
    return v_add(m_vec(state[0], collider[1]), state[1])


# ---------------------------------------------------------------- checks

class Faults(list):
    def need(self, condition, message):
        if not condition:
            self.append(message)
        return condition


def window_times(window):
    start, end = window
    times = []
    t = start
    while t < end - 1e-6:
        times.append(round(t, 4))
        t += CHECK_STEP
    times.append(round(end - 0.02, 4))
    return times


def check_structure(level, index, faults):
    where = f"{level.name}"
    faults.need(10.0 <= level.duration <= 40.0, f"{where}: duration {level.duration} is not 10..40 s")
    n = len(level.targets)
    faults.need(3 <= n <= 10, f"{where}: {n} targets; 3 to 10 are needed")
    if level.ortho:
        faults.need(10.0 <= level.view <= 14.0, f"{where}: orthographic camView {level.view} not 10..14")
    else:
        faults.need(40.0 <= level.view <= 60.0, f"{where}: field of view {level.view} not 40..60")

    for node in level.root.subtree():
        label = f"{where}: '{node.path()}'"
        faults.need(node.name and "/" not in node.name, f"{label}: bad name")
        names = [c.name for c in node.children]
        faults.need(len(names) == len(set(names)), f"{label}: children share a name")
        if node.mesh is not None:
            faults.need(node.mesh in MESHES, f"{label}: unknown mesh {node.mesh}")
            faults.need(node.color is not None and len(node.color) == 4 and
                        all(0.0 <= c <= 1.0 for c in node.color), f"{label}: colour not RGBA 0..1")
        if node.target:
            faults.need(node.tag == "Marker", f"{label}: a target must be tagged Marker")
            faults.need(node.mesh is not None, f"{label}: a target needs a MeshRenderer")
            faults.need(node.collider is not None and node.collider[0] in ("box", "sphere"),
                        f"{label}: a target needs exactly one Box or Sphere collider")
            faults.need(tuple(node.collider[1]) == (0, 0, 0),
                        f"{label}: the collider must be centred on the object")
        else:
            faults.need(node.collider is None, f"{label}: only targets may have colliders")
            faults.need(node.tag is None, f"{label}: only targets are tagged")

    seen = set()
    for node, prop, data in level.tracks:
        label = f"{where}: {prop} track of '{node.path()}'"
        faults.need(node.is_inside(level.root), f"{label}: target is not in the level")
        faults.need((node, prop) not in seen, f"{label}: a second track for the same property")
        seen.add((node, prop))
        faults.need(len(data) >= 1, f"{label}: empty")
        if prop == "active":
            last = -1.0
            for a, b in data:
                faults.need(0.0 <= a < b <= level.duration, f"{label}: span {a}..{b} outside 0..duration")
                faults.need(a >= last, f"{label}: spans out of order or overlapping")
                last = b
            faults.need(any(b - a >= 3.0 for a, b in data), f"{label}: no span of 3 s or more")
            continue
        width = 5 if prop == "color" else 4
        last = -1.0
        for k in data:
            faults.need(len(k) == width, f"{label}: key {k} needs {width} numbers")
            faults.need(0.0 <= k[0] <= level.duration, f"{label}: key time {k[0]} outside 0..duration")
            faults.need(k[0] >= last, f"{label}: keys out of time order")
            last = k[0]
        times = [k[0] for k in data]
        faults.need(all(times.count(t) <= 2 for t in times), f"{label}: three keys at one time")
        if prop == "color":
            faults.need(node.mesh is not None, f"{label}: colour track on an object without a mesh")
            faults.need(all(0.0 <= c <= 1.0 for k in data for c in k[1:]), f"{label}: colour not 0..1")
        if prop == "rotation":
            for k0, k1 in zip(data, data[1:]):
                faults.need(all(abs(k1[i] - k0[i]) < 180.0 for i in (1, 2, 3)),
                            f"{label}: keys {k0[0]}..{k1[0]} turn 180 degrees or more")

    for target in level.targets:
        label = f"{where}: target '{target.path()}'"
        spans = level.track_of(target, "active")
        if target.windows is None:
            target.windows = list(spans) if spans else [(0.0, level.duration)]
        for a, b in target.windows:
            faults.need(0.0 <= a < b <= level.duration, f"{label}: find window {a}..{b} outside the timeline")
            faults.need(b - a >= 3.0, f"{label}: find window {a}..{b} shorter than 3 s")

    if index < 3:
        faults.need(n == 3, f"{where}: the first three levels have exactly 3 targets")
        for target in level.targets:
            total = sum(b - a for a, b in target.windows)
            mid = level.duration / 2.0
            faults.need(total >= 0.55 * level.duration,
                        f"{where}: gentle level, '{target.name}' findable only {total:.1f} s")
            faults.need(any(a <= mid < b for a, b in target.windows),
                        f"{where}: gentle level, '{target.name}' not findable at the middle of the timeline")


def time_limited(level, target):
    return level.track_of(target, "active") is not None or any(
        level.track_of(node, "active") for node in ancestors(target))


def ancestors(node):
    node = node.parent
    while node is not None:
        yield node
        node = node.parent


def moves(level, target):
    centres = []
    steps = int(level.duration / 0.5)
    for i in range(steps + 1):
        state = level.state_at(i * 0.5)[target]
        centres.append(collider_centre(state, target.collider))
    return max(v_len(v_sub(c, centres[0])) for c in centres) > 1.0


def check_moments(level, faults):
    view = View(level)
    blockers = [n for n in level.root.subtree() if n.mesh is not None]
    for target in level.targets:
        label = f"{level.name}: target '{target.path()}'"
        bad = {}
        for window in target.windows:
            for t in window_times(window):
                states = level.state_at(t)
                problem = moment_problem(level, view, target, states, blockers)
                if problem:
                    bad.setdefault(problem, []).append(t)
        for problem, times in bad.items():
            faults.append(f"{label}: {problem} at t={times[0]:g}..{times[-1]:g} ({len(times)} moments)")

    steps = int(round(level.duration / OVERLAP_STEP))
    reported = set()
    for i in range(steps + 1):
        t = i * OVERLAP_STEP
        states = level.state_at(t)
        boxes = [(tg, collider_aabb(states[tg], tg.collider)) for tg in level.targets if states[tg][3]]
        for j in range(len(boxes)):
            for k in range(j + 1, len(boxes)):
                (ta, (alo, ahi)), (tb, (blo, bhi)) = boxes[j], boxes[k]
                if all(alo[d] < bhi[d] - 0.01 and blo[d] < ahi[d] - 0.01 for d in range(3)):
                    key = (ta.name, tb.name)
                    if key not in reported:
                        reported.add(key)
                        faults.append(f"{level.name}: targets '{ta.name}' and '{tb.name}' overlap at t={t:g}")


def moment_problem(level, view, target, states, blockers):
    state = states[target]
    if not state[3]:
        return "not active"
    if state[2] is not None and state[2][3] < 0.5:
        return "more than half transparent"
    cam = [view.camera_space(p) for p in collider_points(state, target.collider, view)]
    if min(c[2] for c in cam) <= NEAR_PLANE + 0.5:
        return "behind or at the camera's near plane"
    ndc = [view.ndc(c) for c in cam]
    xs, ys = [p[0] for p in ndc], [p[1] for p in ndc]
    centre_cam = view.camera_space(collider_centre(state, target.collider))
    cx, cy = view.ndc(centre_cam)
    half_h = view.half_height_at(centre_cam[2])
    half_w = half_h * WIDTH_PER_HEIGHT
    width, height = (max(xs) - min(xs)) * half_w, (max(ys) - min(ys)) * half_h
    if width < MIN_ACROSS or height < MIN_ACROSS:
        return f"only {width:.2f} x {height:.2f} across"
    if not view.ortho and ((max(xs) - min(xs)) * WIDEST_ORTHO * WIDTH_PER_HEIGHT < MIN_ACROSS or
                           (max(ys) - min(ys)) * WIDEST_ORTHO < MIN_ACROSS):
        return "too small on screen"
    if abs(cx) > 1.0 - 1.0 / half_w:
        return "centre too close to the screen's side"
    if min(xs) < -SCREEN_SIDE or max(xs) > SCREEN_SIDE:
        return "partly off the side of the screen"
    if min(ys) < SCREEN_BOTTOM or max(ys) > SCREEN_TOP:
        return "under the interface or off screen"

    others = []
    for node in blockers:
        if node.is_inside(target) or not states[node][3]:
            continue
        if node.color is not None and node.color[3] <= 0.05:
            continue
        inv = m_inv(states[node][0])
        if inv is not None:
            others.append(("mesh", node, inv))
    for node in level.targets:
        if node is not target and states[node][3]:
            others.append(("collider", node, None))

    def blocked(x, y):
        o, d = view.ray(x, y)
        own = hit_collider(state, target.collider, o, d)
        if own is None:
            return None
        for kind, node, inv in others:
            hit = (hit_mesh(states[node], node.mesh, o, d, inv) if kind == "mesh"
                   else hit_collider(states[node], node.collider, o, d))
            if hit is not None and hit < own - 1e-3 and (view.ortho or hit > NEAR_PLANE):
                return node.path()
        return False

    first = blocked(cx, cy)
    if first is None:
        return "the tap ray through its centre misses it"
    if first:
        return f"hidden behind '{first}'"
    dx, dy = 0.35 * (max(xs) - min(xs)) / 2, 0.35 * (max(ys) - min(ys)) / 2
    around = [blocked(cx + sx, cy + sy) for sx, sy in ((dx, 0), (-dx, 0), (0, dy), (0, -dy))]
    hidden = [b for b in around if b]
    if len(hidden) > 1:
        return f"half hidden behind '{hidden[0]}'"
    return None


# ---------------------------------------------------------------- writing

def num(v):
    v = round(float(v), 3)
    if v == 0:
        return 0
    if v == int(v) and abs(v) < 1e9:
        return int(v)
    return v


def vec(values):
    return [num(v) for v in values]


def node_json(level, node, t0):
    pos, _rotation, scale, color, active = level.local_at(node, 0.0)
    out = {"name": node.name}
    if node.tag:
        out["tag"] = node.tag
    if not active:
        out["active"] = False
    rotation = node.rot
    rkeys = level.track_of(node, "rotation")
    if rkeys:
        rotation = rkeys[0][1:4]
    if any(abs(v) > 1e-9 for v in pos):
        out["position"] = vec(pos)
    if any(abs(v) > 1e-9 for v in rotation):
        out["rotation"] = vec(rotation)
    if any(abs(v - 1) > 1e-9 for v in scale):
        out["scale"] = vec(scale)
    comps = []
    if node is level.root:
        comps.extend(t0)
    if node.mesh:
        mr = {"type": "MeshRenderer", "mesh": node.mesh, "color": vec(color)}
        if not node.cast_shadows:
            mr["castShadows"] = False
        comps.append(mr)
    if node.collider:
        if node.collider[0] == "box":
            comps.append({"type": "BoxCollider", "size": vec(node.collider[2])})
        else:
            comps.append({"type": "SphereCollider", "radius": num(node.collider[2])})
    if node.target:
        comps.append({"type": "Outline", "enabled": False})
        comps.append({"type": "MarkerManager"})
    if comps:
        out["components"] = comps
    if node.children:
        out["children"] = [node_json(level, c, t0) for c in node.children]
    return out


def level_json(level):
    tracks = []
    for node, prop, data in level.tracks:
        entry = {"target": node.path(), "property": prop}
        entry["spans" if prop == "active" else "keys"] = [vec(k) for k in data]
        tracks.append(entry)
    root_components = [
        {"type": "LevelManager",
         "samples": [f"Images/Levels/{level.name}/Target{k}" for k in range(len(level.targets))],
         "findObjs": [t.path() for t in level.targets],
         "isOrtho": level.ortho,
         "camView": num(level.view),
         "camPos": vec(level.cam_pos),
         "camRot": vec(level.cam_rot),
         "lightRot": vec(level.light_rot)},
        {"type": "TimelinePlayer", "duration": float(level.duration), "tracks": tracks},
        {"type": "TimelineController", "timeline": "."},
    ]
    return node_json(level, level.root, root_components)


def dumps(value, indent=0, width=100):
    """JSON with short arrays and objects kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list) and all(isinstance(v, list) and all(isinstance(x, (int, float)) for x in v)
                                       for v in value):
        lines, line = [], ""
        for v in value:
            item = json.dumps(v, separators=(", ", ": "))
            if line and len(pad) + len(line) + len(item) + 2 > width:
                lines.append(pad + line)
                line = ""
            line = f"{line}, {item}" if line else item
        lines.append(pad + line)
        return "[\n" + ",\n".join(lines) + "\n" + " " * indent + "]"
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


# ---------------------------------------------------------------- shared decor

def rgba(r, g, b, a=1.0):
    return (r, g, b, a)


WHITE = rgba(0.95, 0.95, 0.95)
BLACK = rgba(0.08, 0.08, 0.1)
GRASS = rgba(0.42, 0.7, 0.32)
SAND = rgba(0.93, 0.84, 0.6)
WOOD = rgba(0.55, 0.36, 0.2)
DARKWOOD = rgba(0.35, 0.22, 0.12)
STONE = rgba(0.6, 0.6, 0.62)
WATER = rgba(0.25, 0.55, 0.85)
RED = rgba(0.88, 0.18, 0.16)
YELLOW = rgba(0.98, 0.82, 0.2)
ORANGE = rgba(0.97, 0.55, 0.15)
GREEN = rgba(0.25, 0.6, 0.25)
LEAF = rgba(0.3, 0.65, 0.3)
SKY = rgba(0.55, 0.78, 0.95)
SNOW = rgba(0.96, 0.97, 1.0)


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


def bob(level, node, base, amount, period, duration, axis=1, phase=0.0):
    """Position keys that move `node` up and down (or along `axis`) around `base`."""
    keys = []
    t = 0.0
    i = 0
    while t <= duration + 1e-6:
        off = amount * math.sin(phase + i * math.pi / 2)
        p = list(base)
        p[axis] += off
        keys.append((round(t, 3), *p))
        t += period / 4.0
        i += 1
    if keys[-1][0] < duration:
        keys.append((duration, *keys[-1][1:]))
    level.move(node, keys)


def spin(level, node, duration, turns=1.0, axis=1, start=0.0, end=None, base=(0, 0, 0)):
    """Rotation keys every 90 degrees for `turns` full turns about `axis`."""
    end = duration if end is None else end
    quarters = max(1, int(round(abs(turns) * 4)))
    keys = []
    for i in range(quarters + 1):
        r = list(base)
        r[axis] += math.copysign(90.0, turns) * i
        keys.append((start + (end - start) * i / quarters, *r))
    level.turn(node, keys)


def circle_keys(centre, radius, start, end, turns=1.0, phase=0.0, steps_per_turn=12, y=None):
    keys = []
    n = max(2, int(steps_per_turn * abs(turns)))
    for i in range(n + 1):
        a = phase + 2 * math.pi * turns * i / n
        keys.append((start + (end - start) * i / n, centre[0] + radius * math.cos(a),
                     centre[1] if y is None else y, centre[2] + radius * math.sin(a)))
    return keys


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


def dedupe_jumps(keys):
    """Drops keys that repeat the one before them exactly (same time, same value)."""
    out = []
    for k in keys:
        if out and out[-1] == k:
            continue
        out.append(k)
    return out


LEVELS = []


def level(fn):
    LEVELS.append(fn)
    return fn


# ================================================================ the levels, in play order

@level
def harbour_morning(seed):
    """Fishing boats leave at dawn; a gull lands on the lighthouse rail mid-morning."""
    L = Level("HarbourMorning", 20, view=12, light_rot=(20, -60, 0), seed=seed)
    d = L.duration
    L.o(None, "Sea", "box", (0, -0.6, 3), (15, 1, 14), rgba(0.35, 0.45, 0.7))
    L.tint(L.root.children[-1], [(0, 0.55, 0.45, 0.6, 1), (8, 0.25, 0.5, 0.8, 1), (d, 0.2, 0.55, 0.85, 1)])
    L.o(None, "Quay", "box", (0, -0.2, -9), (15, 1.2, 10), STONE)
    sky = L.o(None, "Sky", "box", (0, 4.5, 10.4), (17, 10, 0.5), rgba(0.95, 0.65, 0.5))
    L.tint(sky, [(0, 0.95, 0.6, 0.45, 1), (8, 0.7, 0.82, 0.95, 1), (d, 0.55, 0.78, 0.98, 1)])
    sun = L.o(None, "Sun", "sphere", (-4, 1, 10), (2, 2, 0.4), rgba(1, 0.8, 0.4))
    L.move(sun, [(0, -4, 0.5, 10), (d, -3, 6, 10)])
    pier = L.group(None, "Pier")
    L.o(pier, "Deck", "box", (-2, 0.25, -2), (1.8, 0.3, 4), WOOD)
    for z in (-3.5, -1.5, 0):
        L.o(pier, "Post", "cylinder", (-2.8, 0, z), (0.3, 1.2, 0.3), DARKWOOD)
    light = L.group(None, "Lighthouse", (3.4, 0, 5))
    L.o(light, "Rock", "sphere", (0, -0.2, 0), (3.4, 1.4, 3.2), rgba(0.45, 0.42, 0.4))
    L.o(light, "Tower", "cylinder", (0, 2.5, 0), (1.4, 4.6, 1.4), WHITE)
    L.o(light, "Stripe", "cylinder", (0, 2.6, 0), (1.45, 0.8, 1.45), RED)
    L.o(light, "Rail", "torus", (0, 4.9, 0), (2.1, 0.5, 2.1), DARKWOOD)
    L.o(light, "Lamp", "cylinder", (0, 5.4, 0), (1.0, 0.9, 1.0), YELLOW)
    L.o(light, "Cap", "cone", (0, 6.2, 0), (1.3, 0.8, 1.3), RED)
    other = L.group(None, "BlueBoat", (0.6, 0.1, -2.5))
    L.o(other, "Hull", "box", (0, 0, 0), (1.3, 0.7, 2.2), rgba(0.2, 0.4, 0.8))
    L.o(other, "Cabin", "box", (0, 0.6, -0.2), (0.7, 0.6, 0.8), WHITE)
    L.move(other, [(0, 0.6, 0.1, -2.5), (1, 0.6, 0.1, -2.5), (9, 5.5, 0.1, 3.5), (d, 9, 0.1, 9)])

    boat = L.target("RedBoat", "box", (-0.4, 0.15, -2.2), (1.4, 0.8, 2.4), RED)
    L.o(boat, "Cabin", "box", (0, 0.8, -0.1), (0.55, 0.8, 0.35), WHITE)
    L.o(boat, "Mast", "cylinder", (0, 1.7, 0.2), (0.08, 1.6, 0.08), DARKWOOD)
    L.move(boat, [(0, -0.4, 0.15, -2.2), (3, -0.4, 0.15, -2.2), (12, -1.8, 0.15, 2.5),
                  (d, -3.8, 0.15, 6.0)])
    gull = L.target("Gull", "sphere", (3.0, 5.5, 3.7), (1.3, 1.2, 1.2), WHITE, find=[(5, 17)])
    L.o(gull, "Beak", "cone", (0, 0, -0.55), (0.25, 0.4, 0.25), ORANGE, (-90, 0, 0))
    L.show(gull, [(4, 18)])
    L.move(gull, [(4, -3, 7.5, 1), (5, 3.0, 5.5, 3.7), (17, 3.0, 5.5, 3.7), (18, 6, 7.5, 1)])
    buoy = L.target("Buoy", "sphere", (3.0, 0.3, -1.2), (1.3, 1.3, 1.3), YELLOW)
    L.o(buoy, "Top", "cone", (0, 0.6, 0), (0.5, 0.6, 0.5), RED)
    bob(L, buoy, (3.0, 0.3, -1.2), 0.2, 4.0, d)
    return L


@level
def farmyard_day(seed):
    """The hen lays an egg at noon; the cat naps on the barn roof in the afternoon."""
    L = Level("FarmyardDay", 20, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, GRASS)
    L.tint(sky, [(0, 0.95, 0.8, 0.6, 1), (10, 0.55, 0.78, 0.98, 1), (d, 0.95, 0.7, 0.45, 1)])
    barn = house(L, None, "Barn", -3, 4.2, 4.2, 3.6, 3.4, rgba(0.75, 0.2, 0.15), rgba(0.35, 0.3, 0.3))
    L.o(barn, "Door", "box", (0, 1.1, -1.81), (1.6, 2.2, 0.05), WHITE)
    house(L, None, "HenHouse", 3.2, 2.6, 2.4, 2.0, 1.6, rgba(0.85, 0.7, 0.45), RED)
    hen = L.group(None, "Hen", (3.9, 0, 0.9))
    L.o(hen, "Body", "sphere", (0, 0.45, 0), (0.8, 0.7, 0.9), WHITE)
    L.o(hen, "Comb", "box", (0, 0.85, -0.3), (0.1, 0.2, 0.25), RED)
    L.move(hen, [(0, 4.4, 0, 0.2), (6, 4.4, 0, 1.0), (9, 3.8, 0, 0.6), (14, 4.6, 0, 0.4), (d, 4.2, 0, 1.0)])
    fence(L, None, "Fence", -6.2, 6.2, -7.5)
    L.o(None, "Trough", "box", (-3.5, 0.35, -1.0), (2.0, 0.7, 0.9), DARKWOOD)
    for i, x in enumerate((-5.2, 5.3)):
        tree(L, None, "Tree", x, 7.5 - i, 2.4, 2.4)
    L.o(None, "Hay", "cylinder", (0.6, 0.55, 5.0), (1.6, 1.1, 1.6), rgba(0.9, 0.78, 0.35), (0, 0, 90))

    tractor = L.target("Tractor", "box", (-4.4, 0.9, -5), (1.9, 1.2, 1.4), rgba(0.2, 0.6, 0.25))
    L.o(tractor, "Cab", "box", (-0.2, 0.8, 0), (0.45, 0.8, 0.8), rgba(0.2, 0.6, 0.25))
    for x in (-0.3, 0.3):
        L.o(tractor, "Wheel", "cylinder", (x, -0.35, 0), (0.45, 1.15, 0.6), BLACK, (0, 0, 90))
    L.move(tractor, [(0, -4.4, 0.9, -5), (d / 2, 4.4, 0.9, -5), (d, -4.4, 0.9, -5)])
    egg = L.target("Egg", "sphere", (2.6, 0.75, -0.4), (1.2, 1.5, 1.2), rgba(0.98, 0.93, 0.82))
    L.show(egg, [(8, d)])
    cat = L.target("Cat", "sphere", (-3, 6.1, 2.9), (1.5, 1.0, 1.2), rgba(0.25, 0.25, 0.28))
    L.o(cat, "EarL", "cone", (-0.25, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.25, 0.25, 0.28))
    L.o(cat, "EarR", "cone", (0.25, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.25, 0.25, 0.28))
    L.show(cat, [(9, d)])
    return L


@level
def bakery(seed):
    """Dough rises, goes into the oven and comes out a golden loaf."""
    L = Level("Bakery", 18, view=12, light_rot=(55, 20, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.75, 0.6, 0.45), rgba(0.95, 0.88, 0.75))
    L.o(None, "Counter", "box", (-1.0, 0.6, 0.5), (8, 1.2, 2.4), rgba(0.6, 0.45, 0.3))
    L.o(None, "CounterTop", "box", (-1.0, 1.25, 0.5), (8.2, 0.1, 2.6), rgba(0.9, 0.88, 0.85))
    oven = L.group(None, "Oven", (3.6, 0, 5))
    L.o(oven, "Body", "box", (0, 1.6, 0), (3.2, 3.2, 3), rgba(0.4, 0.38, 0.38))
    L.o(oven, "Mouth", "box", (0, 1.6, -1.5), (1.8, 1.0, 0.05), rgba(0.15, 0.08, 0.05))
    glow = L.o(oven, "Glow", "box", (0, 1.6, -1.52), (1.4, 0.6, 0.02), rgba(0.3, 0.1, 0.05))
    L.tint(glow, [(0, 0.3, 0.1, 0.05, 1), (4, 1, 0.45, 0.1, 1), (7, 1, 0.45, 0.1, 1), (9, 0.3, 0.1, 0.05, 1)])
    L.o(oven, "Chimney", "cylinder", (0.8, 3.8, 0.5), (0.6, 1.4, 0.6), rgba(0.3, 0.3, 0.3))
    shelf = L.group(None, "Shelf", (-2.6, 0, 6))
    L.o(shelf, "Board", "box", (0, 2.6, 0), (4.5, 0.2, 1.2), WOOD)
    L.o(shelf, "Board", "box", (0, 4.4, 0), (4.5, 0.2, 1.2), WOOD)
    for i in range(3):
        L.o(shelf, "Jar", "cylinder", (-1.5 + 1.5 * i, 3.05, 0), (0.7, 0.8, 0.7), rgba(0.8, 0.9, 0.95, 0.7))
    baker = person(L, None, "Baker", (-3.8, 0, 3.0), WHITE)
    L.o(baker, "Hat", "cylinder", (0, 1.65, 0), (0.5, 0.4, 0.5), WHITE)
    L.move(baker, [(0, -3.8, 0, 3.0), (6, 0.5, 0, 3.0), (12, -2.0, 0, 3.0), (d, -3.8, 0, 3.0)])
    L.o(None, "Tray", "box", (-1.6, 1.35, 0.4), (2.2, 0.1, 1.6), rgba(0.5, 0.5, 0.52))

    L.target("Pretzel", "torus", (-4.0, 1.6, 0.2), (1.6, 1.6, 1.6), rgba(0.75, 0.45, 0.2))
    loaf = L.target("Loaf", "box", (-1.6, 1.55, 0.4), (1.2, 0.5, 0.9), rgba(0.96, 0.9, 0.75),
                    find=[(7.5, d)])
    L.size(loaf, [(0, 1.2, 0.5, 0.9), (4, 1.6, 1.0, 1.2), (d, 1.6, 1.0, 1.2)])
    L.move(loaf, [(0, -1.6, 1.55, 0.4), (4, -1.6, 1.8, 0.4), (4.6, -1.6, 1.8, 2.6), (5.4, 3.6, 1.8, 2.6),
                  (6, 3.6, 1.6, 5.0), (6.5, 3.6, 1.6, 5.0), (7.5, 2.2, 1.8, -0.1), (d, 2.2, 1.8, -0.1)])
    L.tint(loaf, [(0, 0.96, 0.9, 0.75, 1), (6, 0.96, 0.9, 0.75, 1), (6.5, 0.85, 0.55, 0.2, 1),
                  (d, 0.85, 0.55, 0.2, 1)])
    cupcake = L.target("Cupcake", "cylinder", (0.1, 1.8, 0.1), (1.3, 1.0, 1.3), rgba(0.95, 0.6, 0.75))
    L.o(cupcake, "Cherry", "sphere", (0, 0.75, 0), (0.35, 0.45, 0.35), RED)
    return L


@level
def building_site(seed):
    """A house goes up from its foundation to the roof; the chimney comes last."""
    L = Level("BuildingSite", 24, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.72, 0.62, 0.45))
    h = L.group(None, "House", (0, 0, 3))
    L.o(h, "Foundation", "box", (0, 0.2, 0), (5.2, 0.4, 4.2), STONE)
    walls = L.o(h, "Walls", "box", (0, 0.425, 0), (5, 0.05, 4), rgba(0.93, 0.85, 0.7))
    L.size(walls, [(0, 5, 0.05, 4), (2, 5, 0.05, 4), (9, 5, 3.0, 4), (d, 5, 3.0, 4)])
    L.move(walls, [(0, 0, 0.425, 0), (2, 0, 0.425, 0), (9, 0, 1.9, 0), (d, 0, 1.9, 0)])
    roof = L.o(h, "Roof", "box", (0, 3.4, 0), (1, 1, 4.4), rgba(0.7, 0.3, 0.2), (0, 0, 45))
    L.show(roof, [(10, d)])
    L.size(roof, [(10, 1, 1, 4.4), (12, 3.54, 3.54, 4.4), (d, 3.54, 3.54, 4.4)])
    crane = L.group(None, "Crane", (-5.3, 0, 6.5))
    L.o(crane, "Mast", "box", (0, 4.5, 0), (0.6, 9, 0.6), YELLOW)
    L.o(crane, "Jib", "box", (3.0, 8.8, 0), (7.5, 0.4, 0.4), YELLOW)
    L.o(None, "Bricks", "box", (-3.8, 0.4, -3.6), (1.6, 0.8, 1.0), rgba(0.75, 0.35, 0.25))
    L.o(None, "Pallet", "box", (3.6, 0.25, -1.8), (1.8, 0.5, 1.4), WOOD)
    barrow = L.group(None, "Wheelbarrow", (-4, 0, -6))
    L.o(barrow, "Tub", "box", (0, 0.6, 0), (1.2, 0.5, 0.8), rgba(0.3, 0.5, 0.8))
    L.o(barrow, "Wheel", "cylinder", (0.75, 0.3, 0), (0.5, 0.15, 0.5), BLACK, (0, 0, 90))
    L.move(barrow, [(0, -4, 0, -6.5), (12, 4, 0, -6.5), (d, -4, 0, -6.5)])
    worker = person(L, None, "Worker", (1.5, 0, -1.2), ORANGE)
    L.move(worker, [(0, 1.5, 0, -1.2), (8, -2.5, 0, -1.5), (16, 2.0, 0, -0.9), (d, 1.5, 0, -1.2)])

    hardhat = L.target("Hardhat", "sphere", (3.6, 0.95, -1.8), (1.3, 0.9, 1.3), YELLOW)
    L.o(hardhat, "Brim", "cylinder", (0, -0.3, 0), (1.2, 0.08, 1.2), YELLOW)
    L.show(hardhat, [(0, 16)])
    bucket = L.target("Bucket", "box", (-3.6, 0.65, -1.5), (1.3, 1.2, 1.3), ORANGE)
    L.o(bucket, "Cable", "cylinder", (0, 2.2, 0), (0.04, 3.3, 0.04), BLACK)
    L.move(bucket, [(0, -3.6, 0.65, -1.5), (4, -3.6, 0.65, -1.5), (8, -3.6, 5.8, -1.5),
                    (12, -1.5, 5.8, 3.0), (16, -1.5, 5.8, 3.0), (20, -3.6, 5.8, -1.5), (d, -3.6, 0.65, -1.5)])
    door = L.target("Door", "box", (-1.2, 1.4, 0.9), (1.2, 2.0, 0.2), rgba(0.45, 0.25, 0.15), parent=None)
    L.show(door, [(9, d)])
    chimney = L.target("Chimney", "box", (1.4, 4.35, 2.4), (1.2, 0.1, 1.2), rgba(0.6, 0.25, 0.2),
                       find=[(15, d)])
    L.show(chimney, [(14, d)])
    L.size(chimney, [(14, 1.2, 0.1, 1.2), (15, 1.2, 1.6, 1.2), (d, 1.2, 1.6, 1.2)])
    L.move(chimney, [(14, 1.4, 4.35, 2.4), (15, 1.4, 5.1, 2.4), (d, 1.4, 5.1, 2.4)])
    return L


@level
def orchard_seasons(seed):
    """Blossom, green apples, red apples, bare branches: the orchard's year."""
    L = Level("OrchardSeasons", 28, view=12, seed=seed)
    d = L.duration
    ground, sky = stage(L, GRASS)
    L.tint(ground, [(0, 0.45, 0.72, 0.35, 1), (13, 0.42, 0.68, 0.3, 1), (16, 0.6, 0.55, 0.3, 1),
                    (21, 0.6, 0.55, 0.3, 1), (24, 0.94, 0.95, 0.98, 1), (d, 0.94, 0.95, 0.98, 1)])
    L.tint(sky, [(0, 0.7, 0.85, 0.98, 1), (14, 0.55, 0.78, 0.98, 1), (21, 0.85, 0.75, 0.6, 1),
                 (24, 0.8, 0.85, 0.9, 1), (d, 0.8, 0.85, 0.9, 1)])
    spots = ((-3.5, 4.5), (0.2, 6.5), (3.6, 4.0))
    for i, (x, z) in enumerate(spots):
        t = tree(L, None, "Tree", x, z, 2.2, 3.0)
        L.o(t, "Branch", "box", (0.6, 2.9, 0), (1.6, 0.18, 0.18), WOOD, (0, 0, 35))
        L.o(t, "Branch", "box", (-0.6, 2.7, 0), (1.4, 0.18, 0.18), WOOD, (0, 0, -40))
        crown = t.children[1]
        L.tint(crown, [(0, 1, 0.78, 0.86, 1), (6, 1, 0.78, 0.86, 1), (8, 0.3, 0.65, 0.3, 1),
                       (13, 0.3, 0.65, 0.3, 1), (15, 0.9, 0.55, 0.15, 1), (d, 0.9, 0.55, 0.15, 1)])
        L.size(crown, [(0, 3.0, 2.7, 3.0), (20 + i * 0.5, 3.0, 2.7, 3.0), (23, 0.05, 0.05, 0.05),
                       (d, 0.05, 0.05, 0.05)])
    greens = L.group(None, "GreenApples")
    L.show(greens, [(8, 14)])
    for x, y, z in ((3.2, 2.7, 2.4), (4.3, 3.6, 2.7), (-4.2, 3.0, 3.1), (-0.5, 3.2, 5.0)):
        L.o(greens, "Apple", "sphere", (x, y, z), (0.8, 0.8, 0.8), rgba(0.55, 0.8, 0.25))
    L.o(None, "Ladder", "box", (-1.6, 1.6, 3.0), (0.8, 3.2, 0.15), WOOD, (-20, 0, 10))
    L.o(None, "Basket", "cylinder", (1.5, 0.4, -3.5), (1.2, 0.8, 1.2), rgba(0.7, 0.5, 0.25))

    blossom = L.target("Blossom", "sphere", (-3.0, 2.9, 2.9), (1.3, 1.3, 1.3), rgba(1, 0.9, 0.95))
    L.show(blossom, [(0, 8)])
    apple = L.target("RedApple", "sphere", (3.2, 2.7, 2.4), (1.3, 1.3, 1.3), RED)
    L.show(apple, [(14, 24)])
    L.move(apple, [(14, 3.2, 2.7, 2.4), (20, 3.2, 2.7, 2.4), (21, 3.0, 0.65, 1.4), (d, 3.0, 0.65, 1.4)])
    pumpkin = L.target("Pumpkin", "sphere", (-2.0, 0.2, -1.5), (0.4, 0.3, 0.4), ORANGE, find=[(18, d)])
    L.o(pumpkin, "Stalk", "cylinder", (0, 0.55, 0), (0.12, 0.3, 0.12), GREEN)
    L.show(pumpkin, [(15, d)])
    L.size(pumpkin, [(15, 0.4, 0.3, 0.4), (18, 1.8, 1.3, 1.8), (d, 1.8, 1.3, 1.8)])
    L.move(pumpkin, [(15, -2.0, 0.15, -1.5), (18, -2.0, 0.62, -1.5), (d, -2.0, 0.62, -1.5)])
    robin = L.target("Robin", "sphere", (0.7, 3.5, 5.2), (1.25, 1.2, 1.2), rgba(0.55, 0.35, 0.25))
    L.o(robin, "Breast", "sphere", (0, -0.1, -0.3), (0.6, 0.6, 0.5), rgba(0.9, 0.3, 0.15))
    L.show(robin, [(23, d)])
    return L


@level
def train_station(seed):
    """The train pulls in, a passenger steps out and forgets a suitcase, the train leaves."""
    L = Level("TrainStation", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.55, 0.5, 0.45), rgba(0.75, 0.85, 0.95))
    L.o(None, "TrackBed", "box", (0, 0.05, 3.5), (15, 0.1, 2.6), rgba(0.4, 0.35, 0.3))
    for z in (3.0, 4.0):
        L.o(None, "Rail", "box", (0, 0.15, z), (15, 0.1, 0.12), rgba(0.3, 0.3, 0.32))
    L.o(None, "Platform", "box", (0, 0.4, -0.5), (15, 0.8, 4), rgba(0.78, 0.75, 0.7))
    L.o(None, "Edge", "box", (0, 0.82, 1.35), (15, 0.04, 0.3), YELLOW)
    L.o(None, "Station", "box", (0, 2, 8), (12, 4, 2.2), rgba(0.8, 0.6, 0.45))
    L.o(None, "StationRoof", "box", (0, 4.2, 8), (12.6, 0.4, 2.6), rgba(0.4, 0.25, 0.2))
    train = L.group(None, "Train")
    L.move(train, [(0, -16, 0, 0), (6, -2.5, 0, 0), (8, 0, 0, 0), (20, 0, 0, 0), (24, 4, 0, 0), (28, 18, 0, 0),
                   (d, 18, 0, 0)])
    for x in (0, -4.4):
        L.o(train, "Carriage", "box", (x, 1.35, 3.5), (4, 2.1, 2), rgba(0.2, 0.45, 0.7))
        L.o(train, "Windows", "box", (x, 1.75, 2.49), (3.2, 0.6, 0.02), rgba(0.8, 0.9, 1))
        opened = L.o(train, "Doorway", "box", (x, 1.2, 2.48), (0.9, 1.6, 0.02), BLACK)
        L.show(opened, [(10, 18)])
    loco = L.target("Loco", "box", (4.4, 1.4, 3.5), (4, 2.2, 2), RED, parent=train, find=[(8.5, 20)])
    L.o(loco, "Funnel", "cylinder", (0.3, 0.65, 0), (0.12, 0.4, 0.3), BLACK)
    L.o(loco, "Lamp", "sphere", (0.5, 0, -0.5), (0.08, 0.15, 0.1), YELLOW)
    L.o(None, "Bench", "box", (3.5, 1.1, 0.6), (2.2, 0.5, 0.7), WOOD)
    L.o(None, "Pillar", "cylinder", (-4.2, 2.0, -1.2), (0.3, 2.4, 0.3), rgba(0.3, 0.3, 0.35))
    L.o(None, "Sign", "box", (1.5, 3.0, 6.85), (3.0, 0.8, 0.1), WHITE)

    clock = L.target("Clock", "cylinder", (-4.2, 3.6, -1.5), (1.4, 0.25, 1.4), WHITE, (-45, 0, 0))
    L.o(clock, "Hand", "box", (0, -0.6, 0.15), (0.08, 0.3, 0.4), BLACK)
    passenger = L.target("Passenger", "cylinder", (0, 1.6, 2.0), (1.3, 1.6, 1.3), rgba(0.55, 0.3, 0.6),
                         find=[(10.5, 21)])
    L.o(passenger, "Head", "sphere", (0, 0.75, 0), (0.5, 0.45, 0.5), rgba(0.96, 0.8, 0.65))
    L.show(passenger, [(10, 24)])
    L.move(passenger, [(10, 0, 1.6, 2.0), (13, -1.0, 1.6, -1.0), (17, -1.0, 1.6, -1.0), (22, -5.0, 1.6, -1.2),
                       (d, -5.0, 1.6, -1.2)])
    case = L.target("Suitcase", "box", (0.8, 1.35, -0.6), (1.4, 1.1, 0.8), rgba(0.6, 0.4, 0.15))
    L.o(case, "Handle", "box", (0, 0.6, 0), (0.3, 0.15, 0.15), BLACK)
    L.show(case, [(14, d)])
    return L


@level
def campsite_night(seed):
    """Dusk falls on the campsite: the fire is lit, an owl arrives, the tent glows."""
    L = Level("CampsiteNight", 30, view=12, light_rot=(25, 40, 0), seed=seed)
    d = L.duration
    ground, sky = stage(L, rgba(0.3, 0.5, 0.3))
    L.tint(ground, [(0, 0.32, 0.52, 0.3, 1), (20, 0.12, 0.2, 0.15, 1), (d, 0.1, 0.16, 0.14, 1)])
    L.tint(sky, [(0, 0.95, 0.6, 0.35, 1), (10, 0.45, 0.3, 0.5, 1), (20, 0.08, 0.08, 0.2, 1), (d, 0.05, 0.05, 0.15, 1)])
    stars = L.group(None, "Stars")
    L.show(stars, [(16, d)])
    for _ in range(14):
        L.o(stars, "Star", "sphere", (round(L.rng.uniform(-7, 7), 2), round(L.rng.uniform(3, 9), 2), 10.0),
            (0.18, 0.18, 0.05), rgba(1, 1, 0.85))
    moon = L.o(None, "Moon", "sphere", (4.5, 4, 10), (1.5, 1.5, 0.2), rgba(0.95, 0.95, 0.85))
    L.move(moon, [(0, 4.5, 2, 10), (d, 3.5, 7.5, 10)])
    oak = tree(L, None, "Oak", -4.0, 4.5, 4.0, 2.6, rgba(0.2, 0.4, 0.25))
    L.o(oak, "Branch", "box", (0.6, 2.35, -0.6), (1.6, 0.2, 0.2), WOOD, (0, 45, 0))
    for _ in range(4):
        tree(L, None, "Pine", L.rng.choice((-5.5, 5.5)), round(L.rng.uniform(6, 8.5), 2), 1.2, 2.0,
             rgba(0.15, 0.35, 0.2))
    L.o(None, "Log", "cylinder", (-3.4, 0.35, -1.2), (0.7, 2.2, 0.7), WOOD, (0, 80, 90))
    L.o(None, "Log", "cylinder", (1.9, 0.35, -3.2), (0.7, 2.2, 0.7), WOOD, (0, 20, 90))
    ring = L.group(None, "FireRing", (-0.8, 0, -1.5))
    for i in range(8):
        a = 2 * math.pi * i / 8
        L.o(ring, "Stone", "sphere", (1.0 * math.cos(a), 0.15, 1.0 * math.sin(a)), (0.45, 0.3, 0.45), STONE)
    L.o(ring, "Wood", "box", (0, 0.2, 0), (1.2, 0.25, 0.3), DARKWOOD, (0, 45, 0))
    L.o(ring, "Wood", "box", (0, 0.2, 0), (1.2, 0.25, 0.3), DARKWOOD, (0, -45, 0))

    kettle = L.target("Kettle", "cylinder", (1.5, 0.65, -1.2), (1.3, 1.1, 1.3), rgba(0.5, 0.55, 0.6))
    L.o(kettle, "Spout", "cone", (-0.55, 0.1, 0), (0.2, 0.5, 0.2), rgba(0.5, 0.55, 0.6), (0, 0, 60))
    flame = L.target("Flame", "cone", (-0.8, 1.1, -1.5), (1.2, 1.6, 1.2), ORANGE, find=[(9, d)])
    L.show(flame, [(8, d)])
    keys = [(8, 0.5, 0.5, 0.5), (9, 1.2, 1.6, 1.2)]
    t = 9.0
    while t + 1.5 <= d:
        keys.append((t + 0.75, 1.3, 1.9, 1.3))
        keys.append((t + 1.5, 1.2, 1.6, 1.2))
        t += 1.5
    L.size(flame, keys)
    owl = L.target("Owl", "sphere", (-3.5, 3.0, 3.3), (1.3, 1.6, 1.2), rgba(0.55, 0.4, 0.25))
    for x in (-0.2, 0.2):
        L.o(owl, "Eye", "sphere", (x, 0.15, -0.4), (0.25, 0.2, 0.2), YELLOW)
    L.show(owl, [(18, d)])
    tent = L.target("Tent", "cone", (2.8, 1.3, 3.5), (3.2, 2.6, 3.2), rgba(0.35, 0.5, 0.3), find=[(21, d)])
    L.tint(tent, [(0, 0.35, 0.5, 0.3, 1), (18, 0.3, 0.42, 0.28, 1), (21, 1, 0.8, 0.35, 1), (d, 1, 0.8, 0.35, 1)])
    return L


@level
def snowman(seed):
    """Snow falls, the snowman is built and dressed, then it melts in the sun."""
    L = Level("Snowman", 28, view=12, light_rot=(40, -20, 0), seed=seed)
    d = L.duration
    ground, sky = stage(L, SNOW, rgba(0.7, 0.8, 0.92))
    L.tint(ground, [(0, 0.96, 0.97, 1, 1), (20, 0.96, 0.97, 1, 1), (d, 0.75, 0.85, 0.7, 1)])
    L.tint(sky, [(0, 0.7, 0.75, 0.85, 1), (18, 0.75, 0.8, 0.9, 1), (22, 0.55, 0.8, 1, 1), (d, 0.55, 0.8, 1, 1)])
    sun = L.o(None, "Sun", "sphere", (-4, 1, 10), (2, 2, 0.3), YELLOW)
    L.show(sun, [(19, d)])
    L.move(sun, [(19, -4, 2, 10), (d, -3, 7.5, 10)])
    for x, z in ((-5.2, 7.5), (5.0, 7.0), (-4.6, 5.0)):
        tree(L, None, "Pine", x, z, 1.2, 2.2, rgba(0.15, 0.4, 0.25))
    L.o(None, "Shovel", "box", (-3.5, 0.9, -0.5), (0.7, 1.8, 0.1), rgba(0.4, 0.45, 0.5), (-10, 30, 0))
    flakes = L.group(None, "Snowfall")
    L.show(flakes, [(0, 18)])
    falling(L, flakes, "Flake", 16, 18, "sphere", (0.25, 0.25, 0.25), WHITE)
    man = L.group(None, "Snowman", (0, 0, 2))
    base = L.o(man, "Base", "sphere", (0, 0.15, 0), (0.3, 0.3, 0.3), SNOW)
    L.size(base, [(0, 0.3, 0.3, 0.3), (5, 2.6, 2.4, 2.6), (20, 2.6, 2.4, 2.6), (d, 2.0, 1.0, 2.0)])
    L.move(base, [(0, 0, 0.15, 0), (5, 0, 1.15, 0), (20, 0, 1.15, 0), (d, 0, 0.5, 0)])
    middle = L.o(man, "Middle", "sphere", (0, 2.3, 0), (0.3, 0.3, 0.3), SNOW)
    L.show(middle, [(5, d)])
    L.size(middle, [(5, 0.3, 0.3, 0.3), (8, 1.9, 1.8, 1.9), (20, 1.9, 1.8, 1.9), (d, 1.4, 0.9, 1.4)])
    L.move(middle, [(5, 0, 2.3, 0), (8, 0, 3.1, 0), (20, 0, 3.1, 0), (d, 0, 1.3, 0)])
    head = L.o(man, "Head", "sphere", (0, 4.0, 0), (0.3, 0.3, 0.3), SNOW)
    L.show(head, [(8, d)])
    L.size(head, [(8, 0.3, 0.3, 0.3), (10, 1.6, 1.55, 1.6), (20, 1.6, 1.55, 1.6), (d, 1.0, 0.8, 1.0)])
    L.move(head, [(8, 0, 4.0, 0), (10, 0, 4.7, 0), (20, 0, 4.7, 0), (d, 0, 2.1, 0)])

    scarf = L.target("Scarf", "box", (0.8, 2.9, 1.0), (1.2, 1.6, 0.3), RED, find=[(9, 20)])
    L.part(scarf, "Ring", "torus", (-0.8, 0.95, 1.0), (2.2, 2.0, 2.2), RED)
    L.show(scarf, [(9, 24)])
    L.move(scarf, [(9, 0.8, 2.9, 1.0), (20, 0.8, 2.9, 1.0), (24, 0.8, 0.8, 1.2)])
    carrot = L.target("Carrot", "cone", (0, 4.75, 0.7), (1.2, 1.4, 1.2), ORANGE, (-90, 0, 0), find=[(10, 20)])
    L.show(carrot, [(10, 24)])
    L.move(carrot, [(10, 0, 4.75, 0.7), (20, 0, 4.75, 0.7), (24, 0, 2.3, 1.3)])
    hat = L.target("Hat", "cylinder", (0, 5.98, 2), (1.3, 1.0, 1.3), BLACK, find=[(11, 19)])
    L.o(hat, "Brim", "cylinder", (0, -0.45, 0), (1.5, 0.08, 1.5), BLACK)
    L.show(hat, [(11, d)])
    L.move(hat, [(11, 0, 5.98, 2), (19, 0, 5.98, 2), (20.5, 2.4, 0.6, 3.6), (d, 2.4, 0.6, 3.6)])
    L.turn(hat, [(11, 0, 0, 0), (19, 0, 0, 0), (20.5, 0, 0, -70), (d, 0, 0, -70)])
    sled = L.target("Sled", "box", (-4.5, 0.45, -5), (2.0, 0.6, 1.2), rgba(0.7, 0.2, 0.2))
    for z in (-0.4, 0.4):
        L.o(sled, "Runner", "box", (0, -0.55, z), (1.1, 0.15, 0.1), rgba(0.3, 0.3, 0.3))
    L.move(sled, [(0, -4.5, 0.45, -5), (d, 4.5, 0.45, -5)])
    return L


@level
def rocket_launch(seed):
    """Countdown lamps, lift-off, and the spent first stage tumbling back to the sea."""
    L = Level("RocketLaunch", 30, view=50, ortho=False, cam_pos=(0, 7, -24), cam_rot=(8, 0, 0),
              light_rot=(35, -40, 0), seed=seed)
    d = L.duration
    L.o(None, "Ground", "box", (0, -0.5, 2), (40, 1, 30), rgba(0.55, 0.6, 0.45))
    L.o(None, "Sea", "box", (0, -0.45, 30), (80, 1, 26), WATER)
    sky = L.o(None, "Sky", "box", (0, 20, 45), (90, 60, 1), SKY)
    L.tint(sky, [(0, 0.55, 0.78, 0.98, 1), (d, 0.45, 0.7, 0.95, 1)])
    L.o(None, "Pad", "box", (0, 0.3, 3), (6, 0.6, 6), STONE)
    gantry = L.group(None, "Gantry", (-2.8, 0, 3))
    L.o(gantry, "Tower", "box", (0, 5.5, 0), (1.0, 11, 1.0), rgba(0.75, 0.3, 0.2))
    for y in (3.0, 6.5):
        L.o(gantry, "Arm", "box", (1.0, y, 0), (1.4, 0.3, 0.5), rgba(0.75, 0.3, 0.2))
    rocket = L.group(None, "Rocket", (0, 0, 3))
    rise = [(0, 0), (10, 0), (12, 0.8), (14, 2.6), (16, 5.6), (18, 9.6), (20, 14.6), (22, 20.6), (26, 40), (d, 40)]
    L.move(rocket, [(t, 0, y, 3) for t, y in rise])
    L.o(rocket, "Upper", "cylinder", (0, 6.2, 0), (1.5, 3.2, 1.5), WHITE)
    L.o(rocket, "Nose", "cone", (0, 8.7, 0), (1.5, 1.8, 1.5), RED)
    fire = L.o(rocket, "UpperFlame", "cone", (0, 4.2, 0), (1.0, 1.4, 1.0), ORANGE, (180, 0, 0))
    L.show(fire, [(18, 26)])
    panel = L.group(None, "Panel", (-3.2, 0, -5))
    L.o(panel, "Desk", "box", (0, 0.7, 0), (2.6, 1.4, 1.2), rgba(0.3, 0.35, 0.45))
    for i in range(3):
        lamp = L.o(panel, "RedLamp", "sphere", (-0.9 + 0.6 * i, 1.55, -0.2), (0.4, 0.4, 0.4), rgba(0.35, 0.1, 0.1))
        L.tint(lamp, [(0, 0.35, 0.1, 0.1, 1), (2 + 1.5 * i, 0.35, 0.1, 0.1, 1), (2 + 1.5 * i, 1, 0.15, 0.1, 1),
                      (10, 1, 0.15, 0.1, 1), (10, 0.35, 0.1, 0.1, 1), (d, 0.35, 0.1, 0.1, 1)])
    L.o(None, "FlagPole", "cylinder", (4.3, 2.0, -3), (0.12, 4.0, 0.12), WHITE)

    truck = L.target("FuelTruck", "box", (2.4, 0.85, -0.5), (2.6, 1.5, 1.5), rgba(0.9, 0.9, 0.3), find=[(0, 4)])
    L.o(truck, "Tank", "cylinder", (0.15, 0.1, 0), (0.5, 0.7, 0.8), WHITE, (0, 0, 90))
    L.move(truck, [(0, 2.4, 0.85, -0.5), (1, 2.4, 0.85, -0.5), (16, 12, 0.85, -0.5), (d, 12, 0.85, -0.5)])
    green = L.target("GreenLamp", "sphere", (-2.0, 1.75, -5.2), (1.3, 1.3, 1.3), rgba(0.2, 0.95, 0.3))
    L.show(green, [(7, 12)])
    stage1 = L.target("FirstStage", "cylinder", (0, 2.6, 3), (1.6, 4.0, 1.6), WHITE, find=[(22, 25.5)])
    for x in (-0.55, 0.55):
        L.o(stage1, "Fin", "box", (x, -0.4, 0), (0.4, 0.25, 0.2), RED)
    flame = L.o(stage1, "Flame", "cone", (0, -0.7, 0), (0.8, 0.5, 0.8), ORANGE, (180, 0, 0))
    L.show(flame, [(10, 18)])
    follow = [(t, 0, y + 2.6, 3) for t, y in rise if t <= 18]
    L.move(stage1, follow + [(20, 0.8, 12.0, 3), (23, 2.5, 8, 4), (26, 4.0, 2.5, 5), (28, 4.4, -1.5, 6),
                             (d, 4.4, -1.5, 6)])
    L.turn(stage1, [(0, 0, 0, 0), (18, 0, 0, 0), (22, 0, 0, -60), (26, 0, 0, -120), (d, 0, 0, -140)])
    capsule = L.target("Capsule", "sphere", (-5.0, 16, 4), (1.5, 1.5, 1.5), rgba(0.85, 0.85, 0.9), find=[(26.5, d)])
    L.o(capsule, "Chute", "sphere", (0, 1.9, 0), (2.2, 1.0, 2.2), ORANGE)
    L.show(capsule, [(22, d)])
    L.move(capsule, [(22, -5.0, 16, 4), (d, -5.2, 4.5, 4)])
    flag = L.target("Flag", "box", (3.4, 3.4, -3), (1.8, 1.3, 0.15), rgba(0.2, 0.3, 0.8))
    L.turn(flag, [(0, 0, 0, 0), (3, 0, 15, 0), (6, 0, -10, 0), (9, 0, 15, 0), (12, 0, -10, 0), (15, 0, 15, 0),
                  (18, 0, -10, 0), (21, 0, 15, 0), (24, 0, -10, 0), (27, 0, 15, 0), (d, 0, 0, 0)])
    return L


@level
def beach_tide(seed):
    """The tide goes out and uncovers a crab, a shell and a starfish, then comes back."""
    L = Level("BeachTide", 30, view=12, light_rot=(45, -10, 0), seed=seed)
    d = L.duration
    stage(L, SAND)
    sea = L.o(None, "Sea", "box", (0, -0.1, 8), (15, 2, 16), rgba(0.2, 0.55, 0.8))
    L.move(sea, [(0, 0, -0.1, 8), (6, 0, -0.1, 8), (12, 0, -0.5, 15), (20, 0, -0.5, 15), (26, 0, -0.1, 8),
                 (d, 0, -0.1, 8)])
    L.o(sea, "Foam", "box", (0, 0.5, -0.5), (1.0, 0.02, 0.04), WHITE)
    L.o(None, "Towel", "box", (-2.5, 0.03, -6), (2.0, 0.05, 3.0), rgba(0.3, 0.6, 0.9))
    L.o(None, "Pole", "cylinder", (3.8, 1.5, -3.0), (0.12, 3.0, 0.12), WHITE)
    L.o(None, "Umbrella", "cone", (3.8, 3.2, -3.0), (3.0, 0.9, 3.0), rgba(0.95, 0.4, 0.4))
    scatter(L, None, "Pebble", 8, (-6, 6), (-12, -1), 0.05, "sphere", (0.35, 0.15, 0.3), rgba(0.7, 0.65, 0.6))
    castle = L.group(None, "Sandcastle", (-4.2, 0, -1.2))
    L.o(castle, "Keep", "box", (0, 0.5, 0), (1.2, 1.0, 1.2), rgba(0.85, 0.75, 0.5))
    L.o(castle, "Turret", "cone", (0, 1.3, 0), (0.8, 0.6, 0.8), rgba(0.85, 0.75, 0.5))

    ball = L.target("BeachBall", "sphere", (-4.5, 0.7, -7.5), (1.4, 1.4, 1.4), rgba(0.95, 0.3, 0.3))
    L.o(ball, "Band", "torus", (0, 0, 0), (1.02, 1.5, 1.02), WHITE, (0, 0, 90))
    L.move(ball, [(0, -4.5, 0.7, -7.5), (15, 4.5, 0.7, -6.5), (d, -4.5, 0.7, -7.5)])
    spin(L, ball, d, -4, axis=2, end=15)
    crab = L.target("Crab", "box", (-1.5, 0.4, 2.5), (1.5, 0.8, 1.2), rgba(0.9, 0.3, 0.2))
    for x in (-0.55, 0.55):
        L.o(crab, "Claw", "sphere", (x, 0.2, -0.55), (0.3, 0.35, 0.3), rgba(0.9, 0.3, 0.2))
    L.show(crab, [(10, 22)])
    L.move(crab, [(10, -2.5, 0.4, 2.5), (13, -0.8, 0.4, 2.5), (16, -2.5, 0.4, 2.5), (19, -0.8, 0.4, 2.5),
                  (22, -2.0, 0.4, 2.5)])
    shell = L.target("Shell", "sphere", (2.0, 0.3, 4.5), (1.4, 0.7, 1.4), rgba(1, 0.75, 0.8))
    L.show(shell, [(11, 21)])
    star = L.target("Starfish", "box", (-3.5, 0.2, 5.6), (1.5, 0.3, 1.5), ORANGE, (0, 45, 0))
    L.o(star, "Arm", "box", (0, 0, 0), (0.4, 1.0, 1.6), ORANGE, (0, 45, 0))
    L.show(star, [(12, 20)])
    bucket = L.target("Bucket", "cylinder", (-1.2, 0.65, -3.0), (1.3, 1.3, 1.3), YELLOW)
    L.o(bucket, "Handle", "torus", (0, 0.45, 0), (0.9, 0.5, 0.9), YELLOW, (0, 0, 90))
    return L


@level
def city_crossing(seed):
    """Traffic lights cycle; the bus waits at the red light while a pedestrian crosses."""
    L = Level("CityCrossing", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.32, 0.32, 0.35), rgba(0.7, 0.82, 0.95))
    L.o(None, "FrontWalk", "box", (0, 0.15, -7.3), (15, 0.3, 13.4), rgba(0.72, 0.7, 0.66))
    L.o(None, "BackWalk", "box", (0, 0.15, 7.6), (15, 0.3, 5.2), rgba(0.72, 0.7, 0.66))
    for z in (0.3, 1.3, 2.3, 3.3, 4.3):
        L.o(None, "Stripe", "box", (3.3, 0.01, z), (2.0, 0.02, 0.5), WHITE)
    L.o(None, "StopLine", "box", (1.7, 0.01, 3.6), (0.25, 0.02, 2.4), WHITE)
    for i, (x, h, c) in enumerate(((-5, 5, rgba(0.75, 0.55, 0.45)), (-1.5, 4, rgba(0.6, 0.65, 0.75)),
                                   (2.2, 5.5, rgba(0.85, 0.8, 0.6)), (5.6, 4.5, rgba(0.55, 0.6, 0.55)))):
        L.o(None, "Building", "box", (x, h / 2, 9.0), (3.4, h, 2.2), c)
    light = L.group(None, "TrafficLight", (5.3, 0, 5.7))
    L.o(light, "Pole", "cylinder", (0, 1.6, 0), (0.18, 3.2, 0.18), rgba(0.2, 0.2, 0.2))
    L.o(light, "Head", "box", (0, 3.6, 0), (0.7, 1.9, 0.5), rgba(0.15, 0.15, 0.15))
    phases = {"Red": [(10, 18), (28, 30)], "Amber": [(8, 10), (26, 28)], "Green": [(0, 8), (18, 26)]}
    colours = {"Red": (1, 0.15, 0.1), "Amber": (1, 0.7, 0.1), "Green": (0.2, 1, 0.3)}
    for i, lamp_name in enumerate(("Red", "Amber", "Green")):
        on = colours[lamp_name]
        off = tuple(round(c * 0.25, 3) for c in on)
        lamp = L.o(light, lamp_name, "sphere", (0, 4.2 - 0.6 * i, -0.26), (0.45, 0.45, 0.1), (*off, 1))
        keys = [(0, *off, 1)]
        for a, b in phases[lamp_name]:
            keys += [(a, *off, 1), (a, *on, 1), (b, *on, 1), (b, *off, 1)]
        keys = [k for k in keys if k[0] <= d]
        keys.sort(key=lambda k: k[0])
        L.tint(lamp, dedupe_jumps(keys))
    for x in (-5.5, -2.2):
        tree(L, None, "Tree", x, 6.5, 1.8, 1.8)
    L.o(None, "ParkedCar", "box", (-3.8, 0.7, 4.6), (2.8, 1.1, 1.3), rgba(0.3, 0.5, 0.8))
    L.o(None, "Bench", "box", (1.0, 0.6, -4.5), (2.0, 0.5, 0.7), WOOD)

    hydrant = L.target("Hydrant", "cylinder", (4.8, 1.0, -4.0), (1.3, 1.4, 1.3), RED)
    L.o(hydrant, "Cap", "sphere", (0, 0.55, 0), (0.8, 0.4, 0.8), RED)
    bus = L.target("Bus", "box", (-16, 1.5, 3.4), (5, 2.4, 2), YELLOW, find=[(10, 18)])
    L.o(bus, "Windows", "box", (0, 0.15, -0.51), (0.9, 0.3, 0.02), rgba(0.75, 0.9, 1))
    L.move(bus, [(0, -16, 1.5, 3.4), (8, -4, 1.5, 3.4), (10, -1.1, 1.5, 3.4), (18, -1.1, 1.5, 3.4),
                 (20, 1.5, 1.5, 3.4), (26, 16, 1.5, 3.4), (d, 16, 1.5, 3.4)])
    walker = L.target("Pedestrian", "cylinder", (-2.0, 1.15, -1.6), (1.3, 1.7, 1.3), rgba(0.2, 0.6, 0.55),
                      find=[(11, 17)])
    L.o(walker, "Head", "sphere", (0, 0.72, 0), (0.45, 0.35, 0.45), rgba(0.96, 0.8, 0.65))
    L.show(walker, [(8, 22)])
    L.move(walker, [(8, -2.0, 1.15, -1.6), (11, 3.3, 1.15, -1.6), (17, 3.3, 1.15, 5.9), (22, 5.8, 1.15, 6.6)])
    cyclist = L.target("Cyclist", "box", (9, 0.95, 0.3), (1.5, 1.6, 0.7), rgba(0.9, 0.4, 0.6),
                       find=[(4, 10), (18, 24)])
    for x in (-0.5, 0.5):
        L.o(cyclist, "Wheel", "torus", (x, -0.35, 0), (0.6, 0.6, 0.6), BLACK, (90, 0, 0))
    L.move(cyclist, [(0, 12, 0.95, 0.3), (2, 9, 0.95, 0.3), (12, -9, 0.95, 0.3), (12, 9, 0.95, 0.3),
                     (16, 9, 0.95, 0.3), (26, -9, 0.95, 0.3), (d, -12, 0.95, 0.3)])
    pigeon = L.target("Pigeon", "sphere", (-3.5, 0.9, -4.5), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62))
    bob(L, pigeon, (-3.5, 0.9, -4.5), 0.5, 6.0, d, axis=0)
    return L


@level
def garden_growth(seed):
    """A seed sprouts into a sunflower whose head turns after the sun."""
    L = Level("GardenGrowth", 24, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, GRASS)
    L.tint(sky, [(0, 0.9, 0.75, 0.6, 1), (12, 0.55, 0.8, 1, 1), (d, 0.95, 0.65, 0.45, 1)])
    sun = L.o(None, "Sun", "sphere", (-6, 2, 10), (2, 2, 0.3), YELLOW)
    L.move(sun, [(0, -6, 1.5, 10), (12, 0, 8, 10), (d, 6, 1.5, 10)])
    L.o(None, "Bed", "box", (0, 0.15, 2.2), (7, 0.3, 3.2), rgba(0.45, 0.3, 0.2))
    stem = L.o(None, "Stem", "cylinder", (0, 0.3, 2.2), (0.3, 0.05, 0.3), GREEN)
    L.size(stem, [(0, 0.3, 0.05, 0.3), (2, 0.3, 0.05, 0.3), (10, 0.3, 3.5, 0.3), (d, 0.3, 3.5, 0.3)])
    L.move(stem, [(0, 0, 0.3, 2.2), (2, 0, 0.3, 2.2), (10, 0, 2.05, 2.2), (d, 0, 2.05, 2.2)])
    leaves = L.group(None, "Leaves", (0, 0, 2.2))
    L.show(leaves, [(6, d)])
    L.o(leaves, "Leaf", "sphere", (0.5, 1.6, 0), (0.9, 0.2, 0.45), GREEN, (0, 0, 20))
    L.o(leaves, "Leaf", "sphere", (-0.5, 2.2, 0), (0.9, 0.2, 0.45), GREEN, (0, 0, -20))
    for x, c in ((-2.6, rgba(0.9, 0.3, 0.4)), (2.0, rgba(0.6, 0.4, 0.9)), (2.9, rgba(1, 0.6, 0.2))):
        L.o(None, "FlowerStem", "cylinder", (x, 0.8, 2.8), (0.12, 1.0, 0.12), GREEN)
        L.o(None, "Flower", "sphere", (x, 1.4, 2.8), (0.7, 0.5, 0.7), c)
    fence(L, None, "Fence", -6.5, 6.5, 6.5, WHITE)
    L.o(None, "Shed", "box", (-4.5, 1.5, 8.5), (3, 3, 2), rgba(0.5, 0.6, 0.4))
    tree(L, None, "Tree", 5.2, 8.2, 2.5, 2.6)

    can = L.target("WateringCan", "box", (-3.8, 0.85, -2.0), (1.4, 1.1, 0.9), rgba(0.3, 0.6, 0.8))
    L.o(can, "Spout", "cylinder", (0.7, 0.2, 0), (0.15, 0.8, 0.2), rgba(0.3, 0.6, 0.8), (0, 0, -55))
    L.turn(can, [(0, 0, 0, 0), (1, 0, 0, -25), (4, 0, 0, -25), (5, 0, 0, 0), (d, 0, 0, 0)])
    snail = L.target("Snail", "sphere", (4.5, 0.55, -5.0), (1.3, 1.1, 1.3), rgba(0.8, 0.55, 0.3))
    L.o(snail, "Body", "sphere", (-0.45, -0.35, 0), (0.9, 0.3, 0.5), rgba(0.75, 0.75, 0.6))
    L.move(snail, [(0, 4.5, 0.55, -5.0), (d, 1.2, 0.55, -3.5)])
    gnome = L.target("Gnome", "cylinder", (3.8, 0.6, -0.2), (1.2, 1.2, 1.2), rgba(0.2, 0.35, 0.8))
    L.o(gnome, "Hat", "cone", (0, 0.95, 0), (0.9, 0.9, 0.9), RED)
    L.o(gnome, "Beard", "sphere", (0, 0.25, -0.4), (0.6, 0.5, 0.3), WHITE)
    fly = L.target("Butterfly", "box", (-2.6, 2.2, 2.4), (1.6, 1.3, 0.2), rgba(0.95, 0.55, 0.9), (45, 0, 0))
    L.show(fly, [(14, 20)])
    L.move(fly, [(14, -2.6, 2.3, 2.4), (15, -0.3, 2.5, 0.6), (16, 2.0, 2.3, 2.4), (17, -0.3, 2.5, 0.6),
                 (18, -2.6, 2.3, 2.4), (19, 0.3, 2.5, 0.6), (20, 2.9, 2.3, 2.2)])
    head = L.target("Sunflower", "cylinder", (0, 4.1, 2.0), (0.4, 0.1, 0.4), YELLOW, (-60, -35, 0),
                    find=[(11, d)])
    L.part(head, "Seeds", "cylinder", (0, 0.06, -0.04), (0.2, 0.03, 0.2), DARKWOOD)
    L.show(head, [(10, d)])
    L.size(head, [(10, 0.4, 0.1, 0.4), (11, 2.0, 0.35, 2.0), (d, 2.0, 0.35, 2.0)])
    L.turn(head, [(10, -60, -35, 0), (d, -60, 35, 0)])
    return L


@level
def kitchen_meal(seed):
    """A cake is mixed and baked, its candle is lit and blown out, and the slices go one by one."""
    L = Level("KitchenMeal", 30, view=12, light_rot=(60, 30, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.5, 0.45), rgba(0.92, 0.9, 0.8))
    L.o(None, "Table", "box", (0, 0.5, 1.0), (13, 1, 10), rgba(0.85, 0.75, 0.6))
    L.o(None, "Cloth", "box", (0.8, 1.01, 1.6), (6.5, 0.02, 5), rgba(0.95, 0.85, 0.85))
    L.o(None, "Bowl", "cylinder", (-2.8, 1.5, 2.8), (2.4, 1.0, 2.4), WHITE)
    batter = L.o(None, "Batter", "cylinder", (-2.8, 1.95, 2.8), (2.1, 0.1, 2.1), rgba(0.98, 0.88, 0.55))
    L.show(batter, [(0, 9)])
    L.o(None, "FlourBag", "box", (-4.6, 2.0, 5.0), (1.6, 2.0, 1.2), WHITE)
    L.o(None, "Plate", "cylinder", (1.2, 1.06, 1.8), (4.2, 0.1, 4.2), WHITE)
    cake = L.group(None, "Cake")
    L.show(cake, [(10, d)])
    spans = {(1.95, 1.05): 20, (1.95, 2.55): 22, (0.45, 2.55): 24}
    for (x, z), gone in spans.items():
        piece = L.o(cake, "Slice", "box", (x, 1.72, z), (1.5, 1.2, 1.5), rgba(0.55, 0.3, 0.2))
        L.part(piece, "Icing", "box", (0, 0.62, 0), (1.5, 0.1, 1.5), WHITE)
        L.show(piece, [(10, gone)])
    candle = L.o(cake, "Candle", "cylinder", (1.2, 2.9, 1.8), (0.45, 1.2, 0.45), rgba(0.5, 0.7, 1))
    L.show(candle, [(12, 20)])
    L.o(None, "Kettle", "sphere", (4.6, 2.0, 6.0), (1.8, 1.8, 1.8), rgba(0.75, 0.75, 0.8))
    L.o(None, "Knife", "box", (-0.6, 1.1, -1.6), (1.6, 0.05, 0.25), STONE)

    egg = L.target("Egg", "sphere", (-0.4, 1.75, 2.6), (1.2, 1.5, 1.2), rgba(0.98, 0.93, 0.82))
    L.show(egg, [(0, 4)])
    whisk = L.target("Whisk", "cone", (-2.8, 2.6, 2.6), (1.2, 1.6, 1.2), STONE, (180, 0, 0))
    L.part(whisk, "Handle", "cylinder", (0, -1.3, 0), (0.2, 1.2, 0.2), rgba(0.8, 0.3, 0.3))
    L.show(whisk, [(0, 9)])
    spin(L, whisk, d, 6, axis=1, end=9, base=(180, 0, 0))
    L.target("OvenMitt", "box", (4.2, 1.22, -1.5), (1.4, 0.4, 1.6), RED, (0, 20, 0))
    flame = L.target("Flame", "cone", (1.2, 4.15, 1.8), (1.2, 1.4, 1.2), ORANGE)
    L.show(flame, [(14, 20)])
    teapot = L.target("Teapot", "sphere", (4.0, 1.75, 3.4), (1.6, 1.4, 1.6), rgba(0.35, 0.6, 0.55))
    L.part(teapot, "Spout", "cylinder", (-0.95, 0.1, 0), (0.2, 0.8, 0.2), rgba(0.35, 0.6, 0.55), (0, 0, 50))
    L.part(teapot, "Lid", "sphere", (0, 0.7, 0), (0.5, 0.3, 0.5), rgba(0.35, 0.6, 0.55))
    last = L.target("LastSlice", "box", (0.45, 1.72, 1.05), (1.5, 1.2, 1.5), rgba(0.55, 0.3, 0.2),
                    find=[(24, d)])
    L.part(last, "Icing", "box", (0, 0.62, 0), (1.5, 0.1, 1.5), WHITE)
    L.part(last, "Cherry", "sphere", (0, 0.85, 0), (0.4, 0.4, 0.4), RED)
    L.show(last, [(10, d)])
    return L


@level
def volcano_island(seed):
    """Smoke, an eruption, and a lava flow that cools into new rock on the shore."""
    L = Level("VolcanoIsland", 30, view=13, seed=seed)
    d = L.duration
    _ground, sky = stage(L, rgba(0.2, 0.5, 0.75))
    L.tint(sky, [(0, 0.6, 0.8, 0.95, 1), (10, 0.7, 0.6, 0.55, 1), (18, 0.55, 0.45, 0.45, 1), (d, 0.6, 0.78, 0.92, 1)])
    L.o(None, "Island", "cylinder", (0, 0, 2), (12, 1, 11), SAND)
    L.o(None, "Volcano", "cone", (0, 3.0, 4.5), (7, 5, 7), rgba(0.45, 0.35, 0.3))
    crater = L.o(None, "Crater", "sphere", (0, 5.3, 4.5), (1.4, 0.5, 1.4), rgba(0.5, 0.2, 0.1))
    L.tint(crater, [(0, 0.5, 0.2, 0.1, 1), (9, 0.5, 0.2, 0.1, 1), (11, 1, 0.4, 0.1, 1), (20, 1, 0.4, 0.1, 1),
                    (24, 0.5, 0.2, 0.1, 1), (d, 0.5, 0.2, 0.1, 1)])
    lava = L.o(None, "LavaFlow", "box", (0, 3.0, 2.75), (1.4, 6.1, 0.3), rgba(1, 0.35, 0.05), (35, 0, 0))
    L.show(lava, [(12, d)])
    L.tint(lava, [(12, 1, 0.35, 0.05, 1), (18, 1, 0.35, 0.05, 1), (24, 0.3, 0.28, 0.27, 1), (d, 0.3, 0.28, 0.27, 1)])
    for i in range(4):
        puff = L.o(None, "Puff", "sphere", (0, 6, 4.5), (0.8, 0.8, 0.8), rgba(0.7, 0.7, 0.7))
        start = 0.5 + i * 2.2
        L.show(puff, [(start, start + 4)])
        L.move(puff, [(start, 0, 5.8, 4.6), (start + 4, 1.8 + 0.3 * i, 9.5, 5.0)])
        L.size(puff, [(start, 0.6, 0.6, 0.6), (start + 4, 1.6, 1.4, 1.6)])
    for x, z in ((3.4, 3.6), (-3.6, 4.0)):
        palm = L.group(None, "Palm", (x, 0.5, z))
        L.o(palm, "Trunk", "cylinder", (0, 1.3, 0), (0.3, 2.6, 0.3), WOOD, (0, 0, 8))
        L.o(palm, "Fronds", "sphere", (0.15, 2.7, 0), (2.0, 0.5, 2.0), GREEN)

    cloud = L.target("SmokeCloud", "sphere", (0, 6.2, 4.2), (1.8, 1.5, 1.8), rgba(0.55, 0.55, 0.58),
                     find=[(2, 9)])
    L.show(cloud, [(1, 10)])
    L.move(cloud, [(1, 0, 6.2, 4.2), (9, 1.2, 7.0, 3.6), (10, 1.4, 7.2, 3.5)])
    boat = L.target("Boat", "box", (-5.5, 0.2, -5.5), (2.2, 0.9, 1.2), WHITE)
    L.part(boat, "Sail", "box", (0, 1.1, 0), (0.1, 1.4, 1.0), RED)
    L.move(boat, [(0, -5.5, 0.2, -5.5), (15, 5.5, 0.2, -6.0), (d, -5.5, 0.2, -5.5)])
    bomb = L.target("LavaBomb", "sphere", (0, 5.8, 4.3), (1.3, 1.3, 1.3), rgba(1, 0.45, 0.1), find=[(12, 18)])
    L.show(bomb, [(11, 18)])
    L.move(bomb, [(11, 0, 5.8, 4.3), (12.5, -2.5, 7.5, 3.0), (14, -4.5, 1.15, 1.0), (18, -4.5, 1.15, 1.0)])
    L.tint(bomb, [(11, 1, 0.45, 0.1, 1), (14, 1, 0.45, 0.1, 1), (18, 0.45, 0.25, 0.2, 1)])
    turtle = L.target("Turtle", "sphere", (-4.0, 0.9, -1.5), (1.6, 0.8, 1.3), rgba(0.3, 0.55, 0.3))
    L.part(turtle, "Head", "sphere", (0, 0, -0.75), (0.45, 0.4, 0.45), rgba(0.4, 0.65, 0.35))
    L.move(turtle, [(0, -4.0, 0.9, -1.5), (16, -4.0, 0.9, -1.5), (26, -4.8, 0.9, -3.0), (d, -4.8, 0.9, -3.0)])
    rock = L.target("NewRock", "box", (0, 1.1, -0.2), (0.5, 0.4, 0.5), rgba(0.25, 0.23, 0.23), (0, 15, 0),
                    find=[(24, d)])
    L.show(rock, [(22, d)])
    L.size(rock, [(22, 0.5, 0.4, 0.5), (24, 1.8, 1.2, 1.6), (d, 1.8, 1.2, 1.6)])
    hut = L.target("Hut", "box", (4.0, 1.3, 0.5), (2.2, 1.6, 1.8), rgba(0.8, 0.65, 0.4))
    L.part(hut, "Roof", "cone", (0, 1.3, 0), (2.8, 1.0, 2.4), rgba(0.6, 0.5, 0.2))
    return L


@level
def space_dock(seed):
    """A shuttle docks, an astronaut floats out, and a satellite drifts past once."""
    L = Level("SpaceDock", 30, view=50, ortho=False, cam_pos=(0, 10, -22), cam_rot=(22, 0, 0),
              light_rot=(30, 60, 0), seed=seed)
    d = L.duration
    L.o(None, "Space", "box", (0, 0, 45), (120, 120, 1), rgba(0.02, 0.02, 0.08))
    for _ in range(30):
        L.o(None, "Star", "sphere", (round(L.rng.uniform(-40, 40), 1), round(L.rng.uniform(-25, 40), 1), 44),
            (0.4, 0.4, 0.1), rgba(1, 1, 0.9))
    L.o(None, "Planet", "sphere", (16, -26, 30), (40, 40, 40), rgba(0.2, 0.45, 0.75))
    station = L.group(None, "Station", (0, 2, 4))
    L.o(station, "Hub", "cylinder", (0, 0, 0), (3, 8, 3), rgba(0.8, 0.8, 0.85), (0, 0, 90))
    L.o(station, "Ring", "torus", (-2.5, 0, 0), (6, 4, 6), rgba(0.6, 0.6, 0.65), (0, 0, 90))
    L.o(station, "Port", "cylinder", (0, 0, -1.8), (1.2, 0.8, 1.2), rgba(0.5, 0.5, 0.55), (90, 0, 0))
    for x in (-6.2, 6.2):
        L.o(station, "Panel", "box", (x, 0, 0), (3.6, 0.1, 2.2), rgba(0.2, 0.3, 0.7))
    L.o(station, "Mast", "cylinder", (4.0, 1.6, 0), (0.2, 1.6, 0.2), STONE)

    shuttle = L.target("Shuttle", "box", (-12, 5, -6), (1.6, 1.2, 3.2), WHITE, find=[(10, d)])
    L.part(shuttle, "Wings", "box", (0, -0.4, 0.3), (3.6, 0.15, 1.6), rgba(0.3, 0.3, 0.35))
    L.move(shuttle, [(0, -12, 5, -6), (7, -2, 3, -3.6), (10, 0, 2, -2.0), (d, 0, 2, -2.0)])
    dish = L.target("Dish", "cone", (-0.5, 4.3, 4.0), (2.2, 0.9, 2.2), rgba(0.85, 0.85, 0.9), (-30, 0, 0))
    L.turn(dish, [(0, -30, -40, 0), (15, -30, 40, 0), (d, -30, -40, 0)])
    beacon = L.target("Beacon", "sphere", (4.0, 4.9, 4.0), (1.3, 1.3, 1.3), RED)
    blink = [(0, 1, 0.2, 0.15, 1)]
    for i in range(1, 15):
        blink.append((2 * i, *((0.45, 0.1, 0.1) if i % 2 else (1, 0.2, 0.15)), 1))
    blink.append((d, 1, 0.2, 0.15, 1))
    L.tint(beacon, blink)
    astro = L.target("Astronaut", "sphere", (1.6, 2.6, -2.0), (1.3, 1.5, 1.3), WHITE, find=[(13, d)])
    L.part(astro, "Visor", "sphere", (0, 0.25, -0.5), (0.8, 0.5, 0.4), rgba(0.9, 0.7, 0.2))
    L.show(astro, [(12, d)])
    L.move(astro, [(12, 1.6, 2.6, -2.0), (16, 2.6, 4.2, -0.5), (24, 4.2, 4.4, 1.8), (d, 1.6, 4.8, 1.0)])
    sat = L.target("Satellite", "box", (-10, 6.8, 8), (1.4, 1.2, 1.4), rgba(0.9, 0.75, 0.3), find=[(18, 23.5)])
    L.part(sat, "Wings", "box", (0, 0, 0), (4.0, 0.08, 0.9), rgba(0.2, 0.3, 0.7))
    L.show(sat, [(16, 26)])
    L.move(sat, [(16, -10, 6.8, 8), (26, 10, 6.0, 6)])
    L.turn(sat, [(16, 0, 0, 0), (21, 0, 0, 40), (26, 0, 0, 80)])
    return L


@level
def clock_tower(seed):
    """The hands go round; on the hour a bird pops out above the clock."""
    L = Level("ClockTower", 24, view=13, light_rot=(40, -35, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.6, 0.58))
    L.o(None, "Square", "box", (0, 0.05, -4), (15, 0.1, 12), rgba(0.75, 0.7, 0.62))
    tower = L.group(None, "Tower", (0, 0, 2))
    L.o(tower, "Body", "box", (0, 4, 0), (4, 8, 3), rgba(0.8, 0.7, 0.55))
    L.o(tower, "Ledge", "box", (0, 3.2, -1.6), (4.2, 0.3, 0.5), rgba(0.65, 0.55, 0.45))
    L.o(tower, "Face", "cylinder", (0, 5.6, -1.6), (3.0, 0.2, 3.0), WHITE, (-90, 0, 0))
    L.o(tower, "Hatch", "box", (0, 7.4, -1.52), (1.2, 1.0, 0.05), DARKWOOD)
    for x in (-1.7, 1.7):
        L.o(tower, "Pillar", "box", (x, 9.0, -1.2), (0.4, 2.0, 0.4), rgba(0.8, 0.7, 0.55))
    L.o(tower, "Lintel", "box", (0, 10.2, -1.2), (3.8, 0.4, 0.6), rgba(0.65, 0.55, 0.45))
    minute = L.group(tower, "MinutePivot", (0, 5.6, -1.75))
    L.o(minute, "Hand", "box", (0, 0.65, 0), (0.2, 1.3, 0.05), BLACK)
    L.turn(minute, [(3 * i, 0, 0, 90 - 90 * i) for i in range(9)])
    hour = L.group(tower, "HourPivot", (0, 5.6, -1.78))
    L.o(hour, "Hand", "box", (0, 0.45, 0), (0.28, 0.9, 0.05), BLACK)
    L.turn(hour, [(0, 0, 0, 120), (d, 0, 0, 60)])
    L.o(None, "Wall", "box", (0, 0.5, -5.2), (15, 1.0, 0.6), rgba(0.7, 0.6, 0.5))
    L.o(None, "LampPole", "cylinder", (4.0, 1.5, -3.0), (0.15, 3.0, 0.15), BLACK)
    for x in (-5, 5):
        house(L, None, "House", x, 6, 3, 3, 3, rgba(0.85, 0.8, 0.7), rgba(0.6, 0.3, 0.25))

    pigeon = L.target("Pigeon", "sphere", (-1.4, 3.95, 0.1), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62),
                      find=[(0, 11)])
    L.show(pigeon, [(0, 12)])
    L.move(pigeon, [(0, -1.4, 3.95, 0.1), (11, -1.4, 3.95, 0.1), (12, -6, 8, -2)])
    bird = L.target("Cuckoo", "sphere", (0, 7.4, 0.6), (1.3, 1.2, 1.3), YELLOW, find=[(3.5, 7), (15.5, 19)])
    L.part(bird, "Beak", "cone", (0, 0, -0.7), (0.3, 0.4, 0.3), ORANGE, (-90, 0, 0))
    L.show(bird, [(3, 7), (15, 19)])
    L.move(bird, [(3, 0, 7.4, 0.9), (3.5, 0, 7.4, -0.1), (6.5, 0, 7.4, -0.1), (7, 0, 7.4, 0.9), (15, 0, 7.4, 0.9),
                  (15.5, 0, 7.4, -0.1), (18.5, 0, 7.4, -0.1), (19, 0, 7.4, 0.9)])
    bell = L.target("Bell", "cone", (0, 9.1, 0.8), (1.6, 1.4, 1.6), rgba(0.85, 0.65, 0.2))
    swing = [(0, 0, 0, 0)]
    t, sign = 1.5, 1
    while t < d:
        swing.append((t, 0, 0, 25 * sign))
        sign = -sign
        t += 1.5
    swing.append((d, 0, 0, 0))
    L.turn(bell, swing)
    L.target("Lamp", "sphere", (4.0, 3.6, -3.0), (1.5, 1.5, 1.5), rgba(1, 0.9, 0.5))
    cat = L.target("Cat", "sphere", (-5, 1.5, -5.2), (1.4, 1.0, 1.2), rgba(0.9, 0.55, 0.2))
    for x in (-0.25, 0.25):
        L.o(cat, "Ear", "cone", (x, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.9, 0.55, 0.2))
    L.move(cat, [(0, -5, 1.5, -5.2), (12, 2.5, 1.5, -5.2), (d, -5, 1.5, -5.2)])
    return L


@level
def autumn_forest(seed):
    """Leaves fall, a squirrel buries an acorn, and later a sapling grows there."""
    L = Level("AutumnForest", 30, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.45, 0.25), rgba(0.95, 0.8, 0.6))
    for x, z, c in ((-3.5, 4.0, rgba(0.9, 0.45, 0.1)), (0.5, 7.0, rgba(0.85, 0.3, 0.1)),
                    (4.2, 4.8, rgba(0.95, 0.7, 0.15)), (-5.5, 8.2, rgba(0.8, 0.35, 0.15)),
                    (5.8, 8.5, rgba(0.9, 0.55, 0.1))):
        tree(L, None, "Tree", x, z, 2.6, 3.0, c)
    leaves = L.group(None, "FallingLeaves")
    falling(L, leaves, "Leaf", 18, d, "box", (0.45, 0.05, 0.35), ORANGE)
    scatter(L, None, "LeafPile", 10, (-6, 6), (-12, -7), 0.05, "box", (0.6, 0.08, 0.45), rgba(0.85, 0.4, 0.1))
    L.o(None, "Log", "cylinder", (3.6, 0.4, 1.8), (0.8, 2.8, 0.8), WOOD, (0, 70, 90))
    mound = L.o(None, "Mound", "sphere", (0.9, 0.05, -1.0), (1.6, 0.3, 1.6), rgba(0.4, 0.28, 0.15))
    L.show(mound, [(11, d)])

    acorn = L.target("Acorn", "sphere", (0.9, 0.7, -1.0), (1.2, 1.4, 1.2), rgba(0.6, 0.4, 0.15))
    L.part(acorn, "Cap", "sphere", (0, 0.45, 0), (1.25, 0.55, 1.25), rgba(0.4, 0.27, 0.12))
    L.show(acorn, [(0, 11)])
    squirrel = L.target("Squirrel", "sphere", (-3.0, 0.65, 2.6), (1.3, 1.2, 1.4), rgba(0.8, 0.4, 0.15))
    L.part(squirrel, "Tail", "sphere", (0, 0.6, 0.6), (0.7, 1.2, 0.5), rgba(0.85, 0.5, 0.2))
    L.move(squirrel, [(0, -3.0, 0.65, 2.6), (4, -3.0, 0.65, 2.6), (7, -0.7, 0.65, -1.0), (11, -0.7, 0.65, -1.0),
                      (14, -3.0, 0.65, 2.6), (d, -3.0, 0.65, 2.6)])
    mushroom = L.target("Mushroom", "sphere", (3.6, 1.1, -3.2), (1.6, 0.9, 1.6), RED)
    L.part(mushroom, "Stem", "cylinder", (0, -0.6, 0), (0.5, 0.8, 0.5), WHITE)
    fox = L.target("Fox", "sphere", (2.2, 0.95, 1.0), (1.4, 1.4, 1.3), ORANGE)
    L.part(fox, "Tail", "sphere", (0.8, -0.3, 0.2), (0.9, 0.4, 0.4), WHITE)
    L.show(fox, [(8, 20)])
    hog = L.target("Hedgehog", "sphere", (-4.8, 0.55, -6.0), (1.5, 1.0, 1.3), rgba(0.45, 0.35, 0.25))
    L.move(hog, [(0, -4.8, 0.55, -6.0), (d, 4.8, 0.55, -6.5)])
    sapling = L.target("Sapling", "cone", (0.9, 0.9, -1.0), (0.3, 0.3, 0.3), rgba(0.35, 0.75, 0.3), find=[(22, d)])
    L.show(sapling, [(20, d)])
    L.size(sapling, [(20, 0.3, 0.3, 0.3), (22, 1.4, 1.8, 1.4), (d, 1.4, 1.8, 1.4)])
    L.move(sapling, [(20, 0.9, 0.3, -1.0), (22, 0.9, 0.9, -1.0), (d, 0.9, 0.9, -1.0)])
    return L


@level
def pond_life(seed):
    """Tadpoles become frogs; a fish jumps once and a dragonfly lands on a lily pad once."""
    L = Level("PondLife", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Pond", "cylinder", (0, 0.05, 1.5), (11, 0.2, 10), rgba(0.25, 0.5, 0.7))
    for x, z in ((1.5, 0.5), (-2.2, 2.8), (3.0, 3.2), (-3.8, -0.5), (0.2, 4.8)):
        L.o(None, "LilyPad", "cylinder", (x, 0.17, z), (1.6, 0.05, 1.6), rgba(0.3, 0.65, 0.3))
    for i in range(9):
        a = math.pi * (0.15 + 0.7 * i / 8)
        x, z = 5.6 * math.cos(a), 1.5 + 5.1 * math.sin(a)
        L.o(None, "Reed", "cylinder", (round(x, 2), 0.9, round(z, 2)), (0.12, 1.8, 0.12), rgba(0.45, 0.55, 0.25))
    L.o(None, "Rock", "sphere", (-4.8, 0.3, -4.2), (1.8, 0.9, 1.4), STONE)
    heron = L.group(None, "Heron", (4.8, 0, 7.6))
    L.o(heron, "Legs", "cylinder", (0, 0.8, 0), (0.1, 1.6, 0.1), ORANGE)
    L.o(heron, "Body", "sphere", (0, 2.0, 0), (1.0, 0.8, 1.4), rgba(0.7, 0.75, 0.8))

    tadpole = L.target("Tadpole", "sphere", (0.8, 0.45, 2.0), (1.4, 0.6, 1.6), rgba(0.2, 0.2, 0.2))
    L.part(tadpole, "Tail", "box", (0, 0, 1.0), (0.2, 0.3, 1.0), rgba(0.2, 0.2, 0.2))
    L.show(tadpole, [(0, 13)])
    L.move(tadpole, circle_keys((-1.0, 0.45, 2.0), 1.8, 0, 13, turns=1.5, y=0.45))
    fish = L.target("Fish", "sphere", (3.2, 0.2, 1.0), (1.6, 1.0, 1.0), ORANGE)
    L.show(fish, [(8, 11)])
    L.move(fish, [(8, 3.4, 0.25, 0.6), (9.5, 2.8, 2.2, 0.9), (11, 2.2, 0.25, 1.2)])
    frog = L.target("Frog", "sphere", (1.5, 0.6, 0.5), (1.4, 1.0, 1.3), rgba(0.35, 0.75, 0.25))
    for x in (-0.3, 0.3):
        L.o(frog, "Eye", "sphere", (x, 0.45, -0.2), (0.25, 0.3, 0.25), rgba(0.35, 0.75, 0.25))
    L.show(frog, [(13, d)])
    L.move(frog, [(13, 1.5, 0.6, 0.5), (21.5, 1.5, 0.6, 0.5), (22, -0.4, 2.0, 1.6), (22.5, -2.2, 0.6, 2.6),
                  (d, -2.2, 0.6, 2.6)])
    fly = L.target("Dragonfly", "box", (8, 3, 0), (1.6, 0.5, 1.4), rgba(0.3, 0.8, 0.9), find=[(18, 22)])
    L.part(fly, "Wings", "box", (0, 0.2, 0), (2.6, 0.05, 0.5), rgba(0.85, 0.95, 1, 0.7))
    L.show(fly, [(16, 24)])
    L.move(fly, [(16, 8, 3, 0.5), (18, 3.0, 0.45, 3.2), (22, 3.0, 0.45, 3.2), (22.8, 3.5, 3.0, 2.5), (24, 8, 3.5, 1.0)])
    duck = L.target("Duck", "sphere", (-3.5, 0.65, 5.6), (1.5, 1.1, 1.3), WHITE)
    L.part(duck, "Beak", "cone", (0.8, 0.2, 0), (0.3, 0.4, 0.3), ORANGE, (0, 0, -90))
    L.move(duck, [(0, -3.5, 0.65, 5.6), (15, 3.2, 0.65, 5.8), (d, -3.5, 0.65, 5.6)])
    L.target("LilyFlower", "cone", (-3.8, 0.75, -0.5), (1.3, 1.1, 1.3), rgba(1, 0.6, 0.8))
    return L


@level
def ski_slope(seed):
    """A skier rides the lift up, skis down in turns and drops a glove in the snow."""
    L = Level("SkiSlope", 30, view=13, light_rot=(35, -50, 0), seed=seed)
    d = L.duration
    stage(L, SNOW, rgba(0.6, 0.8, 1))
    ys = lambda z: 0.404 * (z + 4) if z > -4 else 0.0
    L.o(None, "Slope", "box", (0, 2.54, 3.61), (15, 1, 16), rgba(0.97, 0.98, 1), (-22, 0, 0))
    for x in (-2.9, -6.1):
        L.o(None, "Cable", "cylinder", (x, 2.6 + ys(0), 0), (0.05, 8.7, 0.05), BLACK, (68, 0, 0))
    for z in (-4.2, 4.2):
        L.o(None, "LiftTower", "box", (-4.5, ys(z) + 1.4, z + 0.2), (0.3, 2.8, 0.3), rgba(0.4, 0.4, 0.45))
    house(L, None, "Lodge", -3.8, -9.5, 3.6, 2.2, 2.0, DARKWOOD, rgba(0.9, 0.9, 0.95))
    L.o(None, "Table", "box", (2.0, 0.5, -6.5), (2.2, 1.0, 1.4), WOOD)
    for x, z in ((5.6, 1.0), (5.2, 5.5), (-6.2, 6.0), (6.0, -2.5)):
        g = L.group(None, "Pine", (x, ys(z), z))
        L.o(g, "Trunk", "cylinder", (0, 0.4, 0), (0.3, 0.8, 0.3), WOOD)
        L.o(g, "Needles", "cone", (0, 1.8, 0), (1.6, 2.4, 1.6), rgba(0.15, 0.4, 0.25))
    for x, z in ((-2.4, 2.0), (1.2, -0.8)):
        L.o(None, "Gate", "cylinder", (x, ys(z) + 0.8, z), (0.1, 1.6, 0.1), rgba(0.2, 0.4, 0.9))

    mug = L.target("Mug", "cylinder", (2.0, 1.75, -6.5), (1.4, 1.5, 1.4), rgba(0.9, 0.4, 0.3))
    L.part(mug, "Handle", "torus", (0.65, 0, 0), (0.6, 0.6, 0.6), rgba(0.9, 0.4, 0.3), (90, 0, 0))
    chair = L.target("LiftChair", "box", (-5.4, ys(4) + 1.6, 4), (1.3, 1.2, 1.0), YELLOW)
    down = []
    for lap in range(3):
        t0 = lap * 10
        down += [(t0, -5.4, ys(4) + 1.6, 4), (t0 + 10, -5.4, ys(-4) + 1.6, -4)]
    L.move(chair, down)
    skier = L.target("Skier", "box", (-3.6, 1.6, -4), (1.3, 1.6, 1.0), rgba(0.85, 0.15, 0.2))
    L.part(skier, "Head", "sphere", (0, 1.0, 0), (0.55, 0.5, 0.55), rgba(0.3, 0.5, 0.9))
    path = [(0, -3.6, -4), (10, -3.6, 4), (12, -3.0, 4.5), (14, -1.0, 3.0), (16.5, 2.5, 1.5), (19, -0.5, 0),
            (21.5, 2.0, -2.0), (24, 0.5, -5.5), (d, 0.5, -5.5)]
    keys = []
    for t, x, z in path:
        y = (ys(z) + 2.6 - 1.0) if t <= 10 else ys(z) + 0.8
        keys.append((t, x, round(y, 3), z))
    L.move(skier, keys)
    ball = L.target("Snowball", "sphere", (3.5, ys(5) + 0.4, 5), (0.8, 0.8, 0.8), WHITE, find=[(8.5, 14)])
    L.show(ball, [(6, 14)])
    roll = []
    for i in range(7):
        t = 6 + i
        z = 5 - 8.5 * i / 6
        s = 0.8 + i / 6
        roll.append((t, 3.5 - 0.5 * i / 6, round(ys(z) + s / 2, 3), round(z, 3)))
    L.move(ball, roll + [(14, 3.0, roll[-1][2], roll[-1][3])])
    L.size(ball, [(6, 0.8, 0.8, 0.8), (12, 1.8, 1.8, 1.8), (14, 1.8, 1.8, 1.8)])
    flag = L.target("Flag", "box", (-1.6, ys(-1) + 1.7, -1), (1.6, 1.7, 0.25), rgba(0.95, 0.3, 0.2))
    L.part(flag, "Pole", "cylinder", (-0.6, -0.5, 0), (0.1, 2.2, 0.1), rgba(0.3, 0.3, 0.3))
    glove = L.target("Glove", "box", (3.6, ys(2.2) + 0.3, 2.2), (1.4, 0.5, 1.4), rgba(0.2, 0.5, 0.95), (-22, 0, 0),
                     find=[(18, d)])
    L.show(glove, [(17.5, d)])
    return L


@level
def market_square(seed):
    """The stalls open, fill with fruit and cheese and fish, empty and close at dusk."""
    L = Level("MarketSquare", 30, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, rgba(0.75, 0.7, 0.62))
    L.tint(sky, [(0, 0.85, 0.8, 0.7, 1), (8, 0.6, 0.8, 0.98, 1), (22, 0.6, 0.8, 0.98, 1), (d, 0.85, 0.5, 0.4, 1)])
    fountain = L.group(None, "Fountain", (0, 0, 6.8))
    L.o(fountain, "Basin", "cylinder", (0, 0.3, 0), (3, 0.6, 3), STONE)
    L.o(fountain, "Column", "cylinder", (0, 1.2, 0), (0.5, 1.8, 0.5), STONE)
    L.o(fountain, "Water", "sphere", (0, 2.2, 0), (1.2, 0.8, 1.2), rgba(0.5, 0.75, 0.95))
    for sx, stripe in ((-3.6, RED), (3.6, rgba(0.2, 0.5, 0.85))):
        st = L.group(None, "Stall", (sx, 0, 0))
        L.o(st, "Counter", "box", (0, 0.6, 3.0), (3.4, 1.2, 1.4), WOOD)
        for x in (-1.6, 1.6):
            L.o(st, "Post", "box", (x, 1.8, 3.6), (0.15, 3.6, 0.15), DARKWOOD)
        awning = L.o(st, "Awning", "box", (0, 3.5, 3.5), (3.8, 0.15, 1.8), stripe, (-15, 0, 0))
        L.show(awning, [(3, 27)])
        shutter = L.o(st, "Shutter", "box", (0, 1.6, 2.2), (3.4, 0.8, 0.1), DARKWOOD)
        L.show(shutter, [(0, 3), (27, d)])
    for x in (-5.5, 5.5):
        L.o(None, "LampPost", "cylinder", (x, 2.0, 1.0), (0.15, 4.0, 0.15), BLACK)
    L.o(None, "String", "cylinder", (0, 4.0, 1.0), (0.04, 11, 0.04), BLACK, (0, 0, 90))
    shopper = person(L, None, "Shopper", (-5.2, 0, -2.5), rgba(0.3, 0.6, 0.3), height=1.8)
    L.show(shopper, [(2, 28)])
    walk = [(2, -6.5, -2.5), (4, -5.2, -2.0), (8, -2.7, 0.8), (12, -2.7, 0.8), (16, 2.1, 0.8), (20, 2.1, 0.8),
            (26, 5.0, -3.0), (28, 7.0, -3.5)]
    L.move(shopper, [(t, x, 0, z) for t, x, z in walk])

    fish = L.target("Fish", "sphere", (-4.6, 1.65, 2.6), (1.6, 0.9, 0.9), rgba(0.6, 0.7, 0.8))
    L.part(fish, "Tail", "cone", (0.9, 0, 0), (0.5, 0.5, 0.3), rgba(0.6, 0.7, 0.8), (0, 0, 90))
    L.show(fish, [(4, 14)])
    cheese = L.target("Cheese", "cylinder", (-2.6, 1.6, 2.6), (1.5, 0.8, 1.5), YELLOW)
    L.show(cheese, [(5, 25)])
    melon = L.target("Watermelon", "sphere", (2.6, 1.85, 2.6), (1.6, 1.3, 1.3), rgba(0.2, 0.55, 0.25))
    L.show(melon, [(6, 24)])
    pine = L.target("Pineapple", "cylinder", (4.6, 1.9, 2.6), (1.3, 1.4, 1.3), rgba(0.85, 0.65, 0.2))
    L.part(pine, "Crown", "cone", (0, 1.0, 0), (0.8, 0.7, 0.8), GREEN)
    L.show(pine, [(8, 20)])
    basket = L.target("Basket", "cylinder", (-4.6, 1.0, -2.0), (1.3, 0.9, 1.3), rgba(0.7, 0.5, 0.25),
                      find=[(4, 25)])
    L.show(basket, [(2, 28)])
    L.move(basket, [(t, x + 0.95, 1.0, z - 0.2) for t, x, z in walk])
    pigeon = L.target("Pigeon", "sphere", (0, 0.6, -5), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62))
    L.move(pigeon, circle_keys((0, 0.6, -5.5), 2.0, 0, d, turns=2, y=0.6))
    lantern = L.target("Lantern", "sphere", (0, 3.4, 1.0), (1.3, 1.3, 1.3), rgba(0.6, 0.4, 0.2), find=[(22, d)])
    L.tint(lantern, [(0, 0.6, 0.4, 0.2, 1), (21, 0.6, 0.4, 0.2, 1), (22, 1, 0.75, 0.3, 1), (d, 1, 0.75, 0.3, 1)])
    return L


@level
def castle_siege(seed):
    """A friendly siege: the drawbridge comes down, a cart rolls in and the flag goes up."""
    L = Level("CastleSiege", 30, view=13, light_rot=(45, -25, 0), seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Road", "box", (0, 0.01, -6.5), (2.6, 0.02, 11), rgba(0.7, 0.6, 0.45))
    L.o(None, "Moat", "box", (0, 0.02, 0.9), (15, 0.04, 3.4), WATER)
    castle = L.group(None, "Castle")
    wall = rgba(0.7, 0.68, 0.62)
    L.o(castle, "Wall", "box", (0, 2, 4), (15, 4, 2), wall)
    for x in (-6.5, -4.5, -2.6, 2.6, 4.5, 6.5):
        L.o(castle, "Merlon", "box", (x, 4.3, 3.2), (0.8, 0.6, 0.4), wall)
    for x in (-5.0, 5.0):
        L.o(castle, "Tower", "cylinder", (x, 3, 4), (2.6, 6, 2.6), wall)
        L.o(castle, "TowerRoof", "cone", (x, 6.8, 4), (3.0, 1.6, 3.0), rgba(0.35, 0.35, 0.6))
    L.o(castle, "Gatehouse", "box", (0, 2.75, 4), (4, 5.5, 2.4), rgba(0.65, 0.62, 0.56))
    L.o(castle, "Gate", "box", (0, 1.5, 2.78), (2.4, 3, 0.05), rgba(0.15, 0.12, 0.1))
    L.o(castle, "FlagPole", "cylinder", (0, 6.9, 3.7), (0.12, 2.8, 0.12), DARKWOOD)
    bridge = L.group(castle, "Bridge", (0, 0.1, 2.8), (90, 0, 0))
    L.turn(bridge, [(0, 90, 0, 0), (3, 90, 0, 0), (9, 0, 0, 0), (d, 0, 0, 0)])
    for x in (-1.3, 1.3):
        chain = L.o(castle, "Chain", "cylinder", (x, 2.6, 2.3), (0.08, 3.4, 0.08), BLACK, (-40, 0, 0))
        L.show(chain, [(9, d)])
    for x, z in ((-6, -4), (6, -3), (-5.5, -9)):
        tree(L, None, "Tree", x, z, 1.6, 1.8)

    guard = L.target("Guard", "cylinder", (2.4, 0.9, -2.2), (1.3, 1.8, 1.3), rgba(0.6, 0.15, 0.2))
    L.part(guard, "Helmet", "sphere", (0, 1.15, 0), (0.6, 0.5, 0.6), STONE)
    L.part(guard, "Spear", "cylinder", (0.75, 0.6, 0), (0.08, 3.2, 0.08), DARKWOOD)
    kite = L.target("Kite", "box", (-3.5, 5.5, -3.0), (1.5, 1.5, 0.15), rgba(0.95, 0.75, 0.2), (45, 0, 45))
    loop = []
    for i in range(13):
        a = 2 * math.pi * i / 6
        loop.append((d * i / 12, round(-3.5 + 1.2 * math.sin(a), 3), round(5.3 + 0.7 * math.sin(2 * a), 3), -3.0))
    L.move(kite, loop)
    L.target("Drawbridge", "box", (0, 0, -1.8), (2.4, 0.3, 3.6), rgba(0.5, 0.33, 0.18), parent=bridge,
                     find=[(9, 13.5), (20, d)])
    cart = L.target("Cart", "box", (-1.2, 1.0, -7.0), (1.6, 1.0, 1.4), rgba(0.7, 0.5, 0.25), find=[(10, 16)])
    for x in (-0.5, 0.5):
        L.part(cart, "Wheel", "cylinder", (x, -0.5, -0.75), (0.7, 0.12, 0.7), DARKWOOD, (0, 0, 90))
    L.part(cart, "Hay", "sphere", (0, 0.55, 0), (1.4, 0.6, 1.2), rgba(0.9, 0.8, 0.35))
    L.show(cart, [(0, 19.5)])
    L.move(cart, [(0, -1.2, 1.0, -7.0), (10, -1.2, 1.0, -7.0), (13, 0, 1.0, -3.5), (16, 0, 1.0, 0.8),
                  (19.5, 0, 1.0, 2.8)])
    trumpeter = L.target("Trumpeter", "cylinder", (-2.8, 4.8, 3.5), (1.3, 1.6, 1.3), rgba(0.2, 0.35, 0.75))
    L.part(trumpeter, "Trumpet", "cone", (0.6, 0.4, -0.5), (0.3, 0.9, 0.3), YELLOW, (0, 0, -70))
    L.show(trumpeter, [(20, d)])
    flag = L.target("Flag", "box", (1.0, 5.9, 3.7), (2.0, 1.8, 0.25), RED, find=[(25, d)])
    L.show(flag, [(17, d)])
    L.move(flag, [(17, 1.0, 5.9, 3.7), (25, 1.0, 7.5, 3.7), (d, 1.0, 7.5, 3.7)])
    return L


@level
def desert_oasis(seed):
    """A camel caravan arrives to drink at the oasis while a mirage shimmers on the horizon."""
    L = Level("DesertOasis", 30, view=12, light_rot=(60, -20, 0), seed=seed)
    d = L.duration
    _ground, sky = stage(L, SAND)
    L.tint(sky, [(0, 0.95, 0.8, 0.6, 1), (10, 0.6, 0.8, 0.98, 1), (22, 0.6, 0.8, 0.98, 1), (d, 0.95, 0.6, 0.4, 1)])
    for x, z, w in ((-4, 8.5, 7), (3.5, 9.0, 8), (0, 9.6, 6)):
        L.o(None, "Dune", "sphere", (x, 0, z), (w, 2.4, 3), rgba(0.9, 0.78, 0.5))
    L.o(None, "Pool", "cylinder", (0.5, 0.03, 1.6), (5, 0.1, 3.4), rgba(0.2, 0.6, 0.8))
    for x, z in ((-2.8, 3.4), (4.2, 3.2), (-0.6, 5.2)):
        palm = L.group(None, "Palm", (x, 0, z))
        L.o(palm, "Trunk", "cylinder", (0, 1.6, 0), (0.35, 3.2, 0.35), WOOD, (0, 0, 6))
        L.o(palm, "Fronds", "sphere", (0.15, 3.3, 0), (2.4, 0.6, 2.4), GREEN)
    L.o(None, "Rock", "sphere", (-3.5, 0.3, -4.0), (2.2, 1.0, 1.8), rgba(0.7, 0.55, 0.4))
    caravan = []
    for offset in (3.2, 6.4):
        camel = L.group(None, "Camel", (9 + offset, 0, -1.5))
        L.o(camel, "Body", "box", (0, 1.8, 0), (2.2, 1.2, 1.0), rgba(0.8, 0.6, 0.35))
        L.o(camel, "Hump", "sphere", (0, 2.6, 0), (1.0, 0.8, 0.8), rgba(0.8, 0.6, 0.35))
        L.o(camel, "Legs", "box", (0, 0.6, 0), (1.6, 1.2, 0.6), rgba(0.75, 0.55, 0.3))
        caravan.append((camel, offset))

    scorpion = L.target("Scorpion", "box", (-3.5, 1.1, -4.2), (1.4, 0.6, 1.3), rgba(0.15, 0.12, 0.1), find=[(0, 11)])
    L.part(scorpion, "Tail", "cone", (0.5, 0.5, 0.3), (0.3, 0.8, 0.3), rgba(0.15, 0.12, 0.1), (0, 0, -30))
    L.show(scorpion, [(0, 12)])
    L.move(scorpion, [(0, -3.5, 1.1, -4.2), (11, -3.5, 1.1, -4.2), (12, -3.5, 0.3, -4.2)])
    cactus = L.target("Cactus", "cylinder", (4.3, 1.3, -3.5), (1.3, 2.6, 1.3), rgba(0.3, 0.6, 0.3))
    L.part(cactus, "Arm", "cylinder", (0.7, 0.3, 0), (0.4, 1.0, 0.4), rgba(0.3, 0.6, 0.3))
    camel = L.target("LeadCamel", "box", (9, 1.8, -1.5), (2.2, 1.2, 1.0), rgba(0.85, 0.65, 0.4), find=[(10, 20)])
    L.part(camel, "Hump", "sphere", (0, 0.8, 0), (1.0, 0.8, 0.8), rgba(0.85, 0.65, 0.4))
    L.part(camel, "Legs", "box", (0, -1.2, 0), (1.6, 1.2, 0.6), rgba(0.8, 0.6, 0.35))
    neck = L.part(camel, "Neck", "box", (-1.1, 0.4, 0), (0.4, 1.4, 0.4), rgba(0.85, 0.65, 0.4), (0, 0, 30))
    L.turn(neck, [(0, 0, 0, 30), (10, 0, 0, 30), (11, 0, 0, 100), (19, 0, 0, 100), (20, 0, 0, 30), (d, 0, 0, 30)])
    walk = [(0, 9.0, -1.5), (10, 1.2, -0.6), (20, 1.2, -0.6), (d, -9.0, -2.5)]
    L.move(camel, [(t, x, 1.8, z) for t, x, z in walk])
    for follower, offset in caravan:
        L.move(follower, [(t, x + offset, 0, z - 0.2) for t, x, z in walk])
    mirage = L.target("Mirage", "box", (-3.0, 2.2, 7.2), (3.2, 1.3, 0.2), rgba(0.6, 0.85, 1, 0.1), (45, 0, 0),
                      find=[(16.5, 21.5)])
    L.show(mirage, [(15, 23)])
    L.tint(mirage, [(15, 0.6, 0.85, 1, 0.1), (17, 0.6, 0.85, 1, 0.8), (21, 0.6, 0.85, 1, 0.8), (23, 0.6, 0.85, 1, 0.1)])
    vulture = L.target("Vulture", "box", (-0.9, 4.6, 0.5), (1.6, 0.5, 1.4), rgba(0.3, 0.25, 0.25))
    L.part(vulture, "Wings", "box", (0, 0.1, 0), (3.2, 0.08, 0.8), rgba(0.25, 0.2, 0.2))
    L.move(vulture, circle_keys((-2.5, 4.6, 0.5), 1.6, 0, d, turns=2, y=4.6))
    jug = L.target("Jug", "cylinder", (2.2, 0.7, 3.6), (1.2, 1.4, 1.2), rgba(0.75, 0.4, 0.25))
    L.part(jug, "Neck", "cylinder", (0, 0.85, 0), (0.5, 0.4, 0.5), rgba(0.75, 0.4, 0.25))
    return L


@level
def lighthouse_storm(seed):
    """A storm: waves rise, lightning strikes twice, and a boat runs for the harbour."""
    L = Level("LighthouseStorm", 30, view=13, light_rot=(30, 50, 0), seed=seed)
    d = L.duration
    _ground, sky = stage(L, rgba(0.15, 0.3, 0.45), rgba(0.3, 0.32, 0.4))
    L.tint(sky, [(0, 0.45, 0.5, 0.6, 1), (10, 0.25, 0.27, 0.35, 1), (d, 0.2, 0.22, 0.3, 1)])
    L.o(None, "Quay", "box", (0, 0.3, -8.5), (15, 1.2, 11), STONE)
    L.o(None, "Breakwater", "box", (-3.0, 0.5, 3.2), (9, 1.2, 1.2), rgba(0.45, 0.45, 0.48))
    rock = L.group(None, "Lighthouse", (-4.4, 0, 5.2))
    L.o(rock, "Rock", "sphere", (0, 0, 0), (3.4, 1.6, 2.6), rgba(0.35, 0.33, 0.32))
    L.o(rock, "Tower", "cylinder", (0, 2.6, 0), (1.5, 4.4, 1.5), WHITE)
    L.o(rock, "Roof", "cone", (0, 7.0, 0), (1.5, 0.8, 1.5), RED)
    beam = L.group(None, "Beam", (-4.4, 5.6, 5.2))
    L.o(beam, "Light", "cone", (0, 0, 2.6), (1.0, 5.0, 1.0), rgba(1, 0.95, 0.6, 0.35), (-90, 0, 0))
    L.show(beam, [(10, d)])
    sweep = [(10, 0, -80, 0)]
    t, sign = 12.0, 1
    while t <= d:
        sweep.append((t, 0, 0, 0))
        sweep.append((t + 2, 0, 80 * sign, 0)) if t + 2 <= d else None
        sign = -sign
        t += 4
    L.turn(beam, [k for k in sweep if k[0] <= d])
    for i in range(5):
        z = -1.6 + 2.0 * i
        wave = L.o(None, "Wave", "box", (0, 0.1, z), (15, 0.3, 0.6), rgba(0.75, 0.85, 0.95))
        keys = []
        for j in range(16):
            t = j * 2.0
            amp = 0.1 + 0.5 * min(1.0, t / 15)
            keys.append((min(t, d), 0, round(0.1 + amp * (1 if (i + j) % 2 else -0.3), 3), z))
        L.move(wave, keys)
    for x in (-2.0, 0.8):
        L.o(None, "Bollard", "cylinder", (x, 1.2, -3.4), (0.5, 0.6, 0.5), BLACK)

    L.target("Lifebuoy", "torus", (3.2, 2.1, -4.0), (1.6, 1.6, 1.6), rgba(1, 0.5, 0.2), (-45, 0, 0))
    L.o(None, "BuoyPost", "cylinder", (3.2, 1.2, -3.5), (0.2, 1.8, 0.2), WOOD)
    anchor = L.target("Anchor", "box", (4.5, 1.7, -6.8), (1.3, 1.6, 0.4), rgba(0.25, 0.25, 0.3))
    L.part(anchor, "Ring", "torus", (0, 0.95, 0), (0.6, 0.6, 0.6), rgba(0.25, 0.25, 0.3), (90, 0, 0))
    bolt = L.target("Lightning", "box", (3.5, 3.6, 6.0), (1.4, 2.8, 0.35), rgba(1, 1, 0.5), (45, 0, 15))
    L.show(bolt, [(8, 11), (20, 23)])
    boat = L.target("Boat", "box", (5.0, 0.35, 7.5), (1.6, 0.9, 2.4), rgba(0.2, 0.55, 0.4), find=[(18, d)])
    L.part(boat, "Cabin", "box", (0, 0.7, -0.2), (0.8, 0.7, 0.9), WHITE)
    L.move(boat, [(0, 5.0, 0.35, 7.5), (4, 5.5, 0.35, 6.5), (10, 3.5, 0.35, 3.0), (16, -0.5, 0.35, 0.8),
                  (18, -1.2, 0.35, 0.4), (d, -1.2, 0.35, 0.4)])
    rock_keys = [(0, 0, 0, 0)]
    t, sign = 1.0, 1
    while t < d:
        rock_keys.append((t, 0, 0, (14 if t < 18 else 5) * sign))
        sign = -sign
        t += 1.0
    rock_keys.append((d, 0, 0, 0))
    L.turn(boat, rock_keys)
    lamp = L.target("Lamp", "cylinder", (-4.4, 5.6, 5.2), (1.3, 1.6, 1.3), rgba(0.35, 0.35, 0.3), find=[(11, d)])
    L.tint(lamp, [(0, 0.35, 0.35, 0.3, 1), (9, 0.35, 0.35, 0.3, 1), (11, 1, 0.9, 0.4, 1), (d, 1, 0.9, 0.4, 1)])
    barrel = L.target("Barrel", "cylinder", (-5.0, 1.65, -4.4), (1.3, 1.5, 1.3), WOOD)
    L.move(barrel, [(0, -5.0, 1.65, -4.4), (14, -5.0, 1.65, -4.4), (20, -1.0, 1.65, -4.6), (d, -1.0, 1.65, -4.6)])
    gull = L.target("Gull", "sphere", (-1.0, 5, -1.0), (1.3, 1.1, 1.2), WHITE)
    flight = [(0, -1.0, 5.0, -1.0), (3, 1.5, 4.2, 0.5), (6, -0.5, 5.5, 1.0), (9, 2.0, 4.6, -0.5),
              (12, 0.2, 4.0, -2.0), (14, 0.8, 2.05, -3.4), (d, 0.8, 2.05, -3.4)]
    L.move(gull, flight)
    return L


@level
def museum_night(seed):
    """At night the guard patrols the hall, and late on the statue turns its head."""
    L = Level("MuseumNight", 30, view=12, light_rot=(70, 10, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.35, 0.25, 0.2), rgba(0.12, 0.12, 0.2))
    L.o(None, "BackWall", "box", (0, 2.25, 6.3), (15, 4.5, 0.4), rgba(0.45, 0.42, 0.5))
    L.o(None, "Rug", "box", (0, 0.01, 0.5), (5, 0.02, 9), rgba(0.5, 0.12, 0.15))
    for x in (-6.2, 6.2):
        L.o(None, "Column", "cylinder", (x, 2.25, 4.5), (0.8, 4.5, 0.8), rgba(0.8, 0.78, 0.72))
    L.o(None, "Frame", "box", (3.6, 2.6, 6.05), (2.2, 1.6, 0.1), rgba(0.7, 0.55, 0.2))
    L.o(None, "Pedestal", "box", (0, 0.6, 2.5), (1.6, 1.2, 1.6), WHITE)
    L.o(None, "StatueBody", "cylinder", (0, 2.3, 2.5), (1.0, 2.2, 1.0), rgba(0.85, 0.85, 0.82))
    L.o(None, "VasePlinth", "box", (-4.0, 0.6, 1.0), (1.2, 1.2, 1.2), WHITE)
    L.o(None, "SkullPlinth", "box", (3.8, 0.5, 2.5), (2.4, 1.0, 1.6), WHITE)
    L.o(None, "MaskCase", "box", (3.2, 0.5, -2.5), (1.6, 1.0, 1.4), rgba(0.3, 0.3, 0.35))
    L.o(None, "Cushion", "box", (-3.0, 0.75, -2.5), (1.6, 0.3, 1.6), rgba(0.55, 0.1, 0.2))
    L.o(None, "CushionStand", "box", (-3.0, 0.3, -2.5), (1.0, 0.6, 1.0), rgba(0.3, 0.3, 0.35))
    moon = L.o(None, "Moonbeam", "box", (-1.5, 0.02, 4.5), (2.0, 0.02, 2.0), rgba(0.6, 0.65, 0.85))
    L.move(moon, [(0, -1.5, 0.02, 4.5), (d, 1.5, 0.02, 4.0)])

    vase = L.target("Vase", "sphere", (-4.0, 2.0, 1.0), (1.3, 1.6, 1.3), rgba(0.2, 0.4, 0.75))
    L.part(vase, "Neck", "cylinder", (0, 0.9, 0), (0.5, 0.4, 0.5), rgba(0.2, 0.4, 0.75))
    painting = L.target("Painting", "box", (-3.5, 2.6, 6.05), (2.4, 1.8, 0.1), rgba(0.3, 0.55, 0.35))
    L.part(painting, "Sun", "sphere", (0.5, 0.4, -0.06), (0.5, 0.5, 0.02), YELLOW)
    skull = L.target("Skull", "box", (3.8, 1.6, 2.5), (2.2, 1.2, 1.4), rgba(0.9, 0.88, 0.8))
    L.part(skull, "Jaw", "box", (-0.3, -0.45, -0.5), (1.4, 0.3, 0.4), rgba(0.9, 0.88, 0.8))
    L.target("Mask", "box", (3.2, 1.5, -2.5), (1.3, 1.5, 0.3), rgba(0.9, 0.75, 0.2), (45, 0, 0))
    crown = L.target("Crown", "cylinder", (-3.0, 1.3, -2.5), (1.4, 0.8, 1.4), rgba(0.95, 0.8, 0.2))
    L.part(crown, "Jewel", "sphere", (0, 0, -0.7), (0.3, 0.3, 0.1), RED)
    guard = L.target("Guard", "cylinder", (-5.0, 0.9, -0.8), (1.3, 1.8, 1.3), rgba(0.15, 0.2, 0.4))
    L.part(guard, "Head", "sphere", (0, 1.15, 0), (0.6, 0.55, 0.6), rgba(0.96, 0.8, 0.65))
    L.part(guard, "Cap", "cylinder", (0, 1.45, 0), (0.65, 0.15, 0.65), rgba(0.15, 0.2, 0.4))
    L.part(guard, "Torch", "cone", (0.7, 0.3, -0.5), (0.6, 1.2, 0.6), rgba(1, 1, 0.7, 0.5), (-70, 0, 0))
    L.move(guard, [(0, -5.0, 0.9, -0.8), (7.5, 5.0, 0.9, -0.8), (15, -5.0, 0.9, -0.8), (22.5, 5.0, 0.9, -0.8),
                   (d, -5.0, 0.9, -0.8)])
    head = L.target("StatueHead", "sphere", (0, 4.1, 2.5), (1.3, 1.4, 1.3), rgba(0.85, 0.85, 0.82), find=[(24, d)])
    L.part(head, "Nose", "cone", (0, 0, -0.7), (0.3, 0.4, 0.3), rgba(0.85, 0.85, 0.82), (-90, 0, 0))
    L.turn(head, [(0, 0, 0, 0), (22, 0, 0, 0), (24, 0, 80, 0), (d, 0, 80, 0)])
    return L


@level
def bee_hive(seed):
    """Bees leave the hive and visit the flowers in turn: find the one on the purple flower."""
    L = Level("BeeHive", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    flowers = ((-4.2, YELLOW), (-1.4, RED), (1.4, rgba(0.6, 0.3, 0.85)), (4.2, WHITE))
    for x, c in flowers:
        L.o(None, "Stem", "cylinder", (x, 1.3, 2.6), (0.2, 2.6, 0.2), GREEN)
        L.o(None, "Bloom", "cylinder", (x, 2.6, 2.5), (2.0, 0.3, 2.0), c, (-45, 0, 0))
        L.o(None, "Heart", "sphere", (x, 2.72, 2.38), (0.6, 0.2, 0.6), ORANGE, (-45, 0, 0))
    L.o(None, "HivePost", "box", (-4.5, 0.35, -3.0), (0.4, 0.7, 0.4), WOOD)
    L.o(None, "Leaf", "sphere", (0.0, 0.15, -1.5), (2.4, 0.2, 1.6), GREEN)
    scatter(L, None, "Clover", 8, (-6, 6), (-12, -6), 0.1, "sphere", (0.5, 0.15, 0.5), rgba(0.35, 0.6, 0.3))
    tree(L, None, "Tree", 5.0, 7.5, 2.5, 3)
    for i in range(2):
        other = L.o(None, "Bee", "sphere", (-4.5, 3.5, -1.8), (0.6, 0.5, 0.5), YELLOW)
        L.show(other, [(2 + i * 4, 12 + i * 4)])
        L.move(other, [(2 + i * 4, -4.5, 3.5, -1.8), (7 + i * 4, -2.5 + 5 * i, 4.5, 0), (12 + i * 4, -4.5, 3.5, -1.8)])

    hive = L.target("Hive", "box", (-4.5, 1.6, -3.0), (1.6, 1.8, 1.4), rgba(0.95, 0.8, 0.4))
    L.part(hive, "Roof", "box", (0, 1.0, 0), (1.9, 0.2, 1.7), WOOD)
    L.part(hive, "Door", "box", (0, -0.5, -0.71), (0.5, 0.3, 0.02), BLACK)
    bug = L.target("Ladybug", "sphere", (-0.4, 0.65, -1.5), (1.3, 0.8, 1.3), RED)
    L.move(bug, [(0, -0.4, 0.65, -1.5), (15, 0.4, 0.65, -1.6), (d, -0.4, 0.65, -1.5)])
    bee = L.target("Bee", "sphere", (-4.5, 3.5, -1.8), (1.3, 1.2, 1.2), YELLOW, find=[(12, 16)])
    L.part(bee, "Stripe", "cylinder", (0, 0, 0), (1.32, 0.3, 0.3), BLACK, (0, 0, 90))
    L.part(bee, "Wings", "box", (0, 0.65, 0), (1.4, 0.05, 0.5), rgba(0.9, 0.95, 1, 0.7))
    L.show(bee, [(1, 24)])
    at = {name: (x, 3.17, 1.93) for name, (x, _) in zip(("yellow", "red", "purple", "white"), flowers)}
    L.move(bee, [(1, -4.5, 3.5, -1.8), (3.5, *at["yellow"]), (7.5, *at["yellow"]), (8, *at["red"]),
                 (11.5, *at["red"]), (12, *at["purple"]), (16, *at["purple"]), (16.5, *at["white"]),
                 (20, *at["white"]), (23, -4.5, 3.5, -1.8), (24, -4.5, 3.5, -1.8)])
    jar = L.target("HoneyJar", "cylinder", (3.0, 0.65, -3.5), (1.3, 1.3, 1.3), rgba(0.95, 0.65, 0.1))
    L.part(jar, "Lid", "cylinder", (0, 0.7, 0), (1.35, 0.2, 1.35), rgba(0.85, 0.2, 0.2))
    fly = L.target("Butterfly", "box", (-2.0, 2.1, -0.5), (1.6, 1.3, 0.2), rgba(0.4, 0.7, 1), (45, 0, 0))
    L.show(fly, [(6, 18)])
    L.move(fly, [(6, -2.0, 2.1, -0.5), (9, 1.5, 2.5, -0.2), (12, -1.0, 2.2, -0.6), (15, 2.0, 2.1, -0.4),
                 (18, -2.0, 2.3, -0.5)])
    worm = L.target("Caterpillar", "box", (4.0, 0.4, -5.5), (1.8, 0.8, 1.0), rgba(0.5, 0.8, 0.2))
    L.part(worm, "Head", "sphere", (-1.0, 0.2, 0), (0.7, 0.7, 0.7), rgba(0.4, 0.7, 0.15))
    L.move(worm, [(0, 4.0, 0.4, -5.5), (d, -4.0, 0.4, -5.8)])
    return L


@level
def airport(seed):
    """Planes taxi, take off and land: find the plane with the red tail as it lands."""
    L = Level("Airport", 30, view=12, seed=seed)
    d = L.duration
    stage(L, GRASS)
    L.o(None, "Runway", "box", (0, 0.02, 3.0), (15, 0.04, 3.0), rgba(0.3, 0.3, 0.32))
    for i in range(7):
        L.o(None, "Dash", "box", (-6 + 2 * i, 0.05, 3.0), (1.0, 0.02, 0.15), WHITE)
    L.o(None, "Apron", "box", (0, 0.02, -3.2), (15, 0.04, 5.6), rgba(0.55, 0.55, 0.55))
    L.o(None, "Helipad", "cylinder", (4.5, 0.05, -3.5), (2.2, 0.04, 2.2), rgba(0.9, 0.8, 0.2))
    L.o(None, "Terminal", "box", (-1.5, 1.5, 8.5), (9, 3, 2), rgba(0.85, 0.85, 0.9))
    L.o(None, "Glass", "box", (-1.5, 1.8, 7.48), (8.4, 1.2, 0.05), rgba(0.5, 0.7, 0.9))
    L.o(None, "TowerShaft", "cylinder", (5.0, 2.5, 8.0), (1.0, 5, 1.0), WHITE)
    L.o(None, "TowerCab", "cylinder", (5.0, 5.4, 8.0), (2.0, 1.0, 2.0), rgba(0.4, 0.6, 0.8))
    L.o(None, "SockPole", "cylinder", (-4.5, 1.6, 6.0), (0.1, 3.2, 0.1), WHITE)

    sock = L.target("Windsock", "cone", (-3.5, 3.2, 6.0), (1.0, 2.0, 1.0), ORANGE, (0, 0, 90))
    L.turn(sock, [(0, 0, 0, 90), (5, 0, 25, 90), (10, 0, -10, 90), (15, 0, 30, 90), (20, 0, 0, 90),
                  (25, 0, 20, 90), (d, 0, 0, 90)])
    jet = L.target("BlueJet", "box", (-3.0, 0.8, 3.0), (3.6, 0.9, 1.0), rgba(0.9, 0.9, 0.95), find=[(0, 5)])
    L.part(jet, "Wings", "box", (0.2, -0.1, 0), (0.9, 0.1, 3.6), rgba(0.2, 0.4, 0.85))
    L.part(jet, "Tail", "box", (-1.6, 0.6, 0), (0.6, 1.0, 0.12), rgba(0.2, 0.4, 0.85))
    L.move(jet, [(0, -3.0, 0.8, 3.0), (4, 0.0, 0.8, 3.0), (6, 4.0, 0.8, 3.0), (8, 10, 2.5, 3.0), (10, 20, 7, 3.0),
                 (d, 20, 7, 3.0)])
    truck = L.target("FuelTruck", "box", (-5.0, 0.75, -1.3), (2.4, 1.4, 1.3), rgba(0.95, 0.75, 0.15))
    L.part(truck, "Tank", "cylinder", (0.3, 0.3, 0), (0.9, 1.4, 0.9), WHITE, (0, 0, 90))
    L.move(truck, [(0, -5.0, 0.75, -1.3), (12, 3.0, 0.75, -1.3), (18, 3.0, 0.75, -1.3), (d, -5.0, 0.75, -1.3)])
    heli = L.target("Helicopter", "sphere", (4.5, 0.8, -3.5), (1.6, 1.3, 1.3), RED, find=[(0, 11)])
    L.part(heli, "Tail", "box", (1.2, 0.1, 0), (1.4, 0.25, 0.25), RED)
    rotor = L.part(heli, "Rotor", "box", (0, 0.8, 0), (2.8, 0.05, 0.2), BLACK)
    spin(L, rotor, d, 10, axis=1, end=14)
    L.show(heli, [(0, 14)])
    L.move(heli, [(0, 4.5, 0.8, -3.5), (4, 4.5, 0.8, -3.5), (6, 4.5, 3.5, -3.5), (11, -2.0, 4.0, -1.0),
                  (14, -9, 5, 2)])
    cart = L.target("BaggageCart", "box", (5.5, 0.6, -5.0), (1.5, 1.0, 1.2), rgba(0.3, 0.6, 0.35))
    for i in (1, 2):
        L.part(cart, "Trailer", "box", (1.8 * i, 0, 0), (1.4, 0.9, 1.1), rgba(0.6, 0.6, 0.65))
    L.move(cart, [(0, 5.5, 0.6, -5.0), (6, 5.5, 0.6, -5.0), (20, -4.0, 0.6, -5.0), (d, -4.0, 0.6, -5.0)])
    plane = L.target("RedTail", "box", (-14, 6, 3.0), (4.0, 0.9, 1.0), rgba(0.95, 0.95, 0.95), find=[(20.5, 27)])
    L.part(plane, "Wings", "box", (0.2, -0.1, 0), (0.9, 0.1, 3.8), rgba(0.8, 0.8, 0.85))
    L.part(plane, "Tail", "box", (-1.7, 0.65, 0), (0.6, 1.1, 0.12), RED)
    L.move(plane, [(0, -14, 6, 3.0), (16, -14, 6, 3.0), (20, -3.5, 0.8, 3.0), (26, 2.5, 0.8, 3.0), (d, 2.5, 0.8, 3.0)])
    L.turn(plane, [(0, 0, 0, -10), (19, 0, 0, -10), (20, 0, 0, 0), (d, 0, 0, 0)])
    marshal = L.target("Marshaller", "cylinder", (-1.0, 0.85, -3.2), (1.3, 1.7, 1.3), ORANGE)
    for x in (-0.75, 0.75):
        wand = L.part(marshal, "Wand", "cylinder", (x, 0.5, 0), (0.15, 1.0, 0.15), RED, (0, 0, 30 if x > 0 else -30))
        wave = 30 if x > 0 else -30
        L.turn(wand, [(t, 0, 0, wave if (t // 2) % 2 == 0 else -wave * 0.3) for t in range(0, int(d) + 1, 2)])
    return L


@level
def ice_rink(seed):
    """Skaters circle the rink; one of them falls once and leaves a scarf on the ice."""
    L = Level("IceRink", 30, view=12, seed=seed)
    d = L.duration
    stage(L, SNOW, rgba(0.65, 0.75, 0.9))
    L.o(None, "Ice", "box", (0, 0.1, 0.25), (11, 0.2, 13.5), rgba(0.8, 0.92, 1))
    for x in (-5.6, 5.6):
        L.o(None, "Board", "box", (x, 0.4, 0.25), (0.2, 0.6, 13.5), rgba(0.9, 0.3, 0.3))
    for z in (-6.5, 7.0):
        L.o(None, "Board", "box", (0, 0.4, z), (11.4, 0.6, 0.2), rgba(0.9, 0.3, 0.3))
    L.o(None, "Stand", "box", (4.4, 0.6, -8.6), (2.4, 1.2, 1.2), WOOD)
    L.o(None, "Plinth", "box", (-4.0, 0.5, -8.2), (1.2, 1.0, 1.2), WHITE)
    centre, radius, speed = (0, 0.95, 1.0), 3.0, 24.0   # degrees per second
    for phase, colour in ((147, rgba(0.3, 0.5, 0.9)), (267, rgba(0.2, 0.7, 0.4))):
        skater = person(L, None, "Skater", (0, 0, 0), colour, height=1.8)
        keys = circle_keys(centre, radius, 0, d, turns=speed * d / 360, phase=math.radians(phase), y=0.2)
        L.move(skater, keys)
    for x, z in ((-6.5, 9), (6.5, 8.5)):
        tree(L, None, "Pine", x, z, 1.2, 2.0, rgba(0.15, 0.4, 0.25))

    penguin = L.target("Penguin", "sphere", (-4.0, 1.0, -5.2), (1.3, 1.6, 1.2), rgba(0.1, 0.1, 0.15))
    L.part(penguin, "Belly", "sphere", (0, -0.1, -0.45), (0.9, 1.2, 0.4), WHITE)
    L.move(penguin, [(0, -4.0, 1.0, -5.2), (15, 4.0, 1.0, -5.2), (d, -4.0, 1.0, -5.2)])
    cup = L.target("Cup", "cylinder", (4.4, 1.85, -8.6), (1.3, 1.3, 1.3), rgba(0.55, 0.3, 0.15))
    L.part(cup, "Steam", "sphere", (0, 0.9, 0), (0.5, 0.5, 0.5), rgba(1, 1, 1, 0.6))
    trophy = L.target("Trophy", "cylinder", (-4.0, 1.75, -8.2), (1.3, 1.5, 1.3), rgba(0.95, 0.8, 0.25))
    L.part(trophy, "Handles", "torus", (0, 0.2, 0), (1.8, 0.8, 0.6), rgba(0.95, 0.8, 0.25), (90, 0, 0))
    fall_angle = -45.0
    fall = (centre[0] + radius * math.cos(math.radians(fall_angle)), centre[2] + radius * math.sin(math.radians(fall_angle)))
    red = L.target("FallenSkater", "cylinder", (0, 1.05, 0), (1.3, 1.7, 1.3), RED, find=[(12.5, 15.5)])
    L.part(red, "Head", "sphere", (0, 1.05, 0), (0.55, 0.5, 0.55), rgba(0.96, 0.8, 0.65))
    before = circle_keys(centre, radius, 0, 12, turns=speed * 12 / 360,
                         phase=math.radians(fall_angle - speed * 12), y=1.05)
    after = circle_keys(centre, radius, 16, d, turns=speed * (d - 16) / 360, phase=math.radians(fall_angle), y=1.05)
    L.move(red, before + [(12.5, fall[0] - 0.3, 0.85, fall[1] + 0.3), (15.5, fall[0] - 0.3, 0.85, fall[1] + 0.3)] + after)
    L.turn(red, [(0, 0, 0, 0), (12, 0, 0, 0), (12.5, 0, 0, -80), (15.5, 0, 0, -80), (16, 0, 0, 0), (d, 0, 0, 0)])
    out = (centre[0] + 5.2 * math.cos(math.radians(fall_angle)), centre[2] + 5.2 * math.sin(math.radians(fall_angle)))
    scarf = L.target("Scarf", "box", (round(out[0], 3), 0.35, round(out[1], 3)), (1.6, 0.3, 1.6),
                     rgba(0.95, 0.2, 0.5))
    L.part(scarf, "Fringe", "box", (0.6, 0, -0.95), (0.4, 0.2, 0.5), rgba(0.95, 0.9, 0.3))
    L.show(scarf, [(13, d)])
    puck = L.target("Puck", "cylinder", (-4.6, 0.45, -3.0), (1.4, 0.5, 1.4), BLACK)
    L.move(puck, [(0, -4.6, 0.45, -3.0), (7.5, -4.6, 0.45, 5.5), (15, -4.4, 0.45, -3.0), (22.5, -4.6, 0.45, 5.5),
                  (d, -4.6, 0.45, -3.0)])
    return L


@level
def fairground(seed):
    """The big wheel turns, the carousel spins and a child's balloon floats off into the sky."""
    L = Level("Fairground", 30, view=55, ortho=False, cam_pos=(0, 8, -22), cam_rot=(15, 0, 0),
              light_rot=(40, -30, 0), seed=seed)
    d = L.duration
    L.o(None, "Ground", "box", (0, -0.5, 5), (40, 1, 40), GRASS)
    sky = L.o(None, "Sky", "box", (0, 15, 30), (80, 50, 1), SKY)
    L.tint(sky, [(0, 0.55, 0.78, 0.98, 1), (20, 0.9, 0.6, 0.5, 1), (d, 0.15, 0.12, 0.3, 1)])
    L.o(None, "Path", "box", (0, 0.01, -2), (14, 0.02, 5), rgba(0.85, 0.78, 0.6))
    for x in (-3.0, 0.0):
        L.o(None, "Leg", "box", (x, 3.25, 7.6), (0.3, 6.8, 0.3), WHITE, (0, 0, 25 if x < -1.5 else -25))
    wheel = L.group(None, "Wheel", (-1.5, 6.5, 7.2))
    spin(L, wheel, d, -1, axis=2)
    L.o(wheel, "Rim", "torus", (0, 0, 0), (9, 2, 9), rgba(0.9, 0.2, 0.3), (90, 0, 0))
    for i in range(3):
        L.o(wheel, "Spoke", "box", (0, 0, 0), (8.6, 0.15, 0.15), WHITE, (0, 0, 60 * i))
    colours = (rgba(0.3, 0.5, 0.9), YELLOW, rgba(0.3, 0.75, 0.4), rgba(0.9, 0.5, 0.2), rgba(0.7, 0.3, 0.8),
               rgba(0.2, 0.7, 0.8))
    for i, colour in enumerate(colours):
        a = math.radians(90 - 60 * i)
        pos = (round(4.2 * math.cos(a), 3), round(4.2 * math.sin(a), 3), -0.5)
        if i == 1:
            g = L.target("YellowGondola", "box", pos, (1.45, 1.35, 1.1), colour, parent=wheel, find=[(11, 19)])
        else:
            g = L.o(wheel, "Gondola", "box", pos, (1.3, 1.2, 1.0), colour)
        spin(L, g, d, 1, axis=2)
    carousel = L.group(None, "Carousel", (4.0, 0, 4.5))
    spin(L, carousel, d, 2, axis=1)
    L.o(carousel, "Platform", "cylinder", (0, 0.15, 0), (4, 0.3, 4), rgba(0.95, 0.85, 0.6))
    L.o(carousel, "Pole", "cylinder", (0, 1.8, 0), (0.3, 3.2, 0.3), YELLOW)
    L.o(carousel, "Roof", "cone", (0, 3.9, 0), (4.6, 1.4, 4.6), rgba(0.9, 0.3, 0.4))
    for i in range(4):
        a = math.pi / 2 * i
        L.o(carousel, "Horse", "box", (round(1.5 * math.cos(a), 3), 1.0, round(1.5 * math.sin(a), 3)),
            (0.4, 0.7, 0.9), WHITE)
    stall = L.group(None, "FlossStall", (-4.2, 0, -2.5))
    L.o(stall, "Counter", "box", (0, 0.6, 0.3), (2.0, 1.2, 1.0), rgba(0.95, 0.6, 0.75))
    L.o(None, "Basin", "cylinder", (1.2, 0.25, -3.8), (3.4, 0.5, 3.4), rgba(0.3, 0.55, 0.9))
    L.o(None, "PopcornCart", "box", (-1.5, 0.3, -3.5), (1.6, 0.6, 1.2), RED)
    person(L, None, "Child", (2.6, 0, -1.3), rgba(0.3, 0.6, 0.9), height=1.2)

    floss = L.target("CandyFloss", "sphere", (-4.2, 1.9, -2.5), (1.4, 1.4, 1.4), rgba(1, 0.7, 0.85))
    L.part(floss, "Stick", "cylinder", (0, -0.7, 0), (0.08, 0.6, 0.08), WHITE)
    balloon = L.target("Balloon", "sphere", (2.6, 3.2, -1.0), (1.4, 1.6, 1.4), RED, find=[(0, 12)])
    L.part(balloon, "String", "cylinder", (0, -1.3, 0), (0.03, 1.4, 0.03), WHITE)
    L.show(balloon, [(0, 25)])
    L.move(balloon, [(0, 2.6, 3.2, -1.0), (10, 2.6, 3.2, -1.0), (25, 5.5, 16, 8)])
    L.size(balloon, [(0, 1.4, 1.6, 1.4), (10, 1.4, 1.6, 1.4), (25, 0.3, 0.35, 0.3)])
    duck = L.target("Duck", "sphere", (2.3, 1.05, -3.8), (1.3, 1.1, 1.2), YELLOW)
    L.move(duck, circle_keys((1.2, 1.05, -3.8), 1.1, 0, d, turns=2, y=1.05))
    for i in (1, 2):
        other = L.o(None, "ToyDuck", "sphere", (0, 1.05, -3.8), (1.1, 0.9, 1.0), rgba(0.95, 0.95, 0.95))
        L.move(other, circle_keys((1.2, 1.05, -3.8), 1.1, 0, d, turns=2, phase=2 * math.pi * i / 3, y=1.05))
    popcorn = L.target("Popcorn", "box", (-1.5, 1.3, -3.5), (1.2, 1.4, 1.2), rgba(0.95, 0.95, 0.9))
    L.part(popcorn, "Pop", "sphere", (0, 0.75, 0), (1.1, 0.5, 1.1), rgba(1, 0.95, 0.6))
    booth = L.target("TicketBooth", "box", (4.6, 1.1, -1.0), (1.6, 2.2, 1.4), rgba(0.3, 0.5, 0.85))
    L.part(booth, "Roof", "cone", (0, 1.4, 0), (2.0, 0.6, 1.8), rgba(0.95, 0.85, 0.3))
    burst = L.target("Firework", "sphere", (5.5, 6.5, 7), (0.3, 0.3, 0.3), rgba(1, 0.5, 0.9), find=[(25, d)])
    L.show(burst, [(24, d)])
    L.size(burst, [(24, 0.3, 0.3, 0.3), (25, 3.0, 3.0, 3.0), (d, 3.2, 3.2, 3.2)])
    L.tint(burst, [(24, 1, 0.5, 0.9, 1), (27, 0.6, 0.8, 1, 1), (d, 1, 0.9, 0.4, 1)])
    return L


@level
def street_century(seed):
    """One street over a hundred years: carts become cars, gas lamps become streetlights."""
    L = Level("StreetCentury", 40, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.58, 0.55), rgba(0.75, 0.82, 0.9))
    road = L.o(None, "Road", "box", (0, 0.02, 1.8), (15, 0.04, 3.6), rgba(0.55, 0.48, 0.4))
    L.tint(road, [(0, 0.55, 0.48, 0.4, 1), (13, 0.55, 0.48, 0.4, 1), (15, 0.25, 0.25, 0.28, 1), (d, 0.25, 0.25, 0.28, 1)])
    L.o(None, "BackWalk", "box", (0, 0.1, 5.5), (15, 0.2, 3.8), rgba(0.7, 0.68, 0.62))
    for i, (x, h) in enumerate(((-5.2, 4.0), (-1.8, 5.0), (1.8, 4.5), (5.2, 3.8))):
        hs = house(L, None, "House", x, 8.2, 3.3, 2.4, h, rgba(0.8, 0.7 - 0.05 * i, 0.55), rgba(0.5, 0.3, 0.25))
        walls = hs.children[0]
        L.tint(walls, [(0, 0.8, 0.7 - 0.05 * i, 0.55, 1), (d, 0.85 - 0.1 * i, 0.85, 0.9, 1)])
    gas_post = L.o(None, "GasPost", "cylinder", (-2.5, 1.45, -3.0), (0.15, 2.9, 0.15), BLACK)
    L.show(gas_post, [(0, 20)])
    new_post = L.o(None, "LightPost", "cylinder", (-2.5, 2.1, -3.0), (0.15, 4.2, 0.15), rgba(0.5, 0.5, 0.55))
    L.show(new_post, [(20, d)])
    trunk = L.o(None, "Trunk", "cylinder", (3.8, 0.5, -2.5), (0.25, 1.0, 0.25), WOOD)
    L.size(trunk, [(0, 0.25, 1.0, 0.25), (d, 0.7, 2.8, 0.7)])
    L.move(trunk, [(0, 3.8, 0.5, -2.5), (d, 3.8, 1.4, -2.5)])

    cart = L.target("HorseCart", "box", (-9, 1.0, 2.0), (2.0, 1.2, 1.3), rgba(0.6, 0.4, 0.2), find=[(3, 10)])
    L.part(cart, "Horse", "box", (1.8, 0.2, 0), (1.4, 1.0, 0.6), rgba(0.45, 0.3, 0.2))
    L.part(cart, "Wheel", "cylinder", (0, -0.55, -0.7), (0.9, 0.1, 0.9), DARKWOOD, (90, 0, 0))
    L.show(cart, [(0, 14)])
    L.move(cart, [(0, -9, 1.0, 2.0), (13, 9, 1.0, 2.0), (14, 9, 1.0, 2.0)])
    boy = L.target("Paperboy", "cylinder", (4.0, 1.05, -4.5), (1.3, 1.6, 1.3), rgba(0.5, 0.45, 0.35))
    L.part(boy, "Cap", "sphere", (0, 1.0, 0), (0.6, 0.4, 0.6), rgba(0.3, 0.3, 0.3))
    L.show(boy, [(0, 12)])
    L.move(boy, [(0, 4.0, 1.05, -4.5), (12, -4.0, 1.05, -4.8)])
    gas = L.target("GasLamp", "sphere", (-2.5, 3.45, -3.0), (1.3, 1.3, 1.3), rgba(1, 0.75, 0.3))
    L.show(gas, [(0, 20)])
    old_car = L.target("VintageCar", "box", (-9, 0.8, 1.2), (2.4, 1.2, 1.3), rgba(0.1, 0.1, 0.12), find=[(17, 25)])
    L.part(old_car, "Roof", "box", (-0.2, 0.75, 0), (1.2, 0.5, 1.1), rgba(0.1, 0.1, 0.12))
    L.show(old_car, [(14, 27)])
    L.move(old_car, [(14, -9, 0.8, 1.2), (17, -3.5, 0.8, 1.2), (25, -3.5, 0.8, 1.2), (27, 9, 0.8, 1.2)])
    lamp = L.target("Streetlight", "box", (-2.0, 4.55, -3.0), (1.6, 0.7, 1.2), rgba(0.9, 0.95, 1))
    L.show(lamp, [(20, d)])
    ecar = L.target("ElectricCar", "box", (-9, 0.7, 1.6), (2.6, 1.0, 1.4), rgba(0.2, 0.7, 0.75), find=[(30, d)])
    L.show(ecar, [(27, d)])
    L.move(ecar, [(27, -9, 0.7, 1.6), (30, 0.5, 0.7, 1.6), (d, 0.5, 0.7, 1.6)])
    crown = L.target("OldTree", "sphere", (3.8, 1.4, -2.5), (0.8, 0.8, 0.8), LEAF, find=[(30, d)])
    L.size(crown, [(0, 0.8, 0.8, 0.8), (d, 3.0, 2.8, 3.0)])
    L.move(crown, [(0, 3.8, 1.3, -2.5), (d, 3.8, 3.9, -2.5)])
    L.tint(crown, [(0, 0.45, 0.75, 0.35, 1), (d, 0.3, 0.55, 0.25, 1)])
    return L


@level
def workshop(seed):
    """In the clockmaker's workshop, sand becomes glass and glass becomes the hourglass."""
    L = Level("Workshop", 40, view=12, light_rot=(55, 35, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.45, 0.3, 0.2), rgba(0.35, 0.28, 0.25))
    L.o(None, "Wall", "box", (0, 3.0, 5.8), (15, 6, 0.4), rgba(0.6, 0.5, 0.4))
    L.o(None, "Bench", "box", (1.25, 1.5, 2.0), (8.5, 1.0, 5.0), rgba(0.55, 0.38, 0.22))
    for x in (-2.6, 5.1):
        L.o(None, "BenchLeg", "box", (x, 0.5, -0.2), (0.4, 1.0, 0.4), DARKWOOD)
    furnace = L.group(None, "Furnace", (-4.8, 0, 4.3))
    L.o(furnace, "Body", "box", (0, 1.6, 0), (2.6, 3.2, 2.4), rgba(0.4, 0.35, 0.35))
    mouth = L.o(furnace, "Mouth", "box", (0.6, 1.8, -1.21), (1.0, 0.8, 0.02), rgba(0.3, 0.1, 0.05))
    L.tint(mouth, [(0, 0.3, 0.1, 0.05, 1), (7, 0.3, 0.1, 0.05, 1), (9, 1, 0.5, 0.1, 1), (16, 1, 0.5, 0.1, 1),
                   (18, 0.3, 0.1, 0.05, 1), (d, 0.3, 0.1, 0.05, 1)])
    clock = L.group(None, "CuckooClock", (4.2, 0, 5.2))
    L.o(clock, "Case", "box", (0, 3.8, 0), (2.0, 2.4, 0.8), DARKWOOD)
    L.o(clock, "Face", "cylinder", (0, 3.5, -0.41), (1.2, 0.05, 1.2), WHITE, (-90, 0, 0))
    L.o(clock, "Roof", "box", (0, 5.1, 0), (1.6, 1.6, 0.9), DARKWOOD, (0, 0, 45))
    L.o(None, "Stool", "cylinder", (4.2, 0.5, -2.6), (1.6, 1.0, 1.6), WOOD)
    L.o(None, "Shelf", "box", (-1.5, 4.2, 5.4), (4.0, 0.2, 0.6), WOOD)
    for i in range(3):
        L.o(None, "Jar", "cylinder", (-2.8 + 1.3 * i, 4.7, 5.4), (0.6, 0.8, 0.6), rgba(0.8, 0.9, 0.95, 0.8))

    sand = L.target("SandPile", "cone", (-1.5, 2.65, 1.2), (2.2, 1.3, 2.2), SAND, find=[(0, 8)])
    L.show(sand, [(0, 10)])
    L.size(sand, [(0, 2.2, 1.3, 2.2), (8, 2.2, 1.3, 2.2), (10, 0.4, 0.2, 0.4)])
    L.move(sand, [(0, -1.5, 2.65, 1.2), (8, -1.5, 2.65, 1.2), (10, -1.5, 2.1, 1.2)])
    glass = L.target("Magnifier", "torus", (3.6, 2.25, 0.4), (1.4, 1.4, 1.4), rgba(0.7, 0.55, 0.25))
    L.part(glass, "Lens", "cylinder", (0, 0, 0), (1.0, 0.05, 1.0), rgba(0.75, 0.9, 1, 0.6))
    L.part(glass, "Handle", "box", (1.1, 0, -0.2), (1.0, 0.2, 0.25), DARKWOOD, (0, 20, 0))
    mount = L.group(None, "GearMount", (-2.2, 4.1, 3.8), (-45, 0, 0))
    gear = L.target("Gear", "cylinder", (0, 0, 0), (1.6, 0.4, 1.6), rgba(0.75, 0.7, 0.6), parent=mount)
    for i in range(4):
        L.part(gear, "Tooth", "box", (0, 0, 0), (2.0, 0.3, 0.35), rgba(0.75, 0.7, 0.6), (0, 45 * i, 0))
    spin(L, gear, d, 5, axis=1)
    L.o(None, "GearStand", "box", (-2.2, 3.0, 4.2), (0.3, 1.8, 0.3), DARKWOOD)
    blob = L.target("GlassBlob", "sphere", (-4.2, 2.0, 3.2), (1.3, 1.3, 1.3), rgba(1, 0.55, 0.1), find=[(12, 18)])
    L.show(blob, [(10, 18)])
    L.move(blob, [(10, -4.2, 2.0, 3.2), (11, -2.5, 2.4, 1.0), (12, 0.8, 2.8, 1.5), (d, 0.8, 2.8, 1.5)])
    L.tint(blob, [(10, 1, 0.55, 0.1, 1), (14, 1, 0.55, 0.1, 1), (18, 0.7, 0.9, 1, 1)])
    bird = L.target("Cuckoo", "sphere", (4.2, 4.0, 4.6), (1.3, 1.3, 1.3), YELLOW, find=[(12.5, 16), (30.5, 34)])
    L.part(bird, "Beak", "cone", (0, 0, -0.65), (0.3, 0.4, 0.3), ORANGE, (-90, 0, 0))
    L.show(bird, [(12, 16), (30, 34)])
    L.move(bird, [(12, 4.2, 4.0, 4.6), (12.5, 4.2, 4.0, 3.9), (15.5, 4.2, 4.0, 3.9), (16, 4.2, 4.0, 4.6),
                  (30, 4.2, 4.0, 4.6), (30.5, 4.2, 4.0, 3.9), (33.5, 4.2, 4.0, 3.9), (34, 4.2, 4.0, 4.6)])
    cat = L.target("Cat", "sphere", (4.2, 1.5, -2.6), (1.5, 1.0, 1.2), rgba(0.3, 0.3, 0.32))
    for x in (-0.25, 0.25):
        L.o(cat, "Ear", "cone", (x, 0.5, -0.25), (0.2, 0.35, 0.2), rgba(0.3, 0.3, 0.32))
    L.move(cat, [(0, 4.2, 1.5, -2.6), (20, 4.2, 1.5, -2.6), (21, 3.0, 0.5, -3.2), (26, -3.5, 0.5, -3.2),
                 (d, -3.5, 0.5, -3.2)])
    candle = L.target("Candle", "cylinder", (2.9, 2.8, 3.3), (1.2, 1.6, 1.2), rgba(0.95, 0.92, 0.8))
    L.o(candle, "Flame", "cone", (0, 0.7, 0), (0.3, 0.3, 0.3), ORANGE)
    L.size(candle, [(0, 1.2, 1.6, 1.2), (d, 1.2, 0.6, 1.2)])
    L.move(candle, [(0, 2.9, 2.8, 3.3), (d, 2.9, 2.3, 3.3)])
    hg = L.target("Hourglass", "cylinder", (0.8, 3.8, 1.5), (0.5, 0.3, 0.5), rgba(0.75, 0.9, 1, 0.9),
                  find=[(28, d)], collider=("box", (0, 0, 0), (4.4, 12.0, 4.4)))
    L.show(hg, [(18, d)])
    parts = [("BottomCap", "cylinder", (0, -1.65, 0), (2.2, 0.3, 2.2), DARKWOOD, 18),
             ("LowerBulb", "cone", (0, -0.75, 0), (1.8, 1.5, 1.8), rgba(0.75, 0.9, 1, 0.8), 20),
             ("UpperBulb", "cone", (0, 0.75, 0), (1.8, 1.5, 1.8), rgba(0.75, 0.9, 1, 0.8), 22),
             ("TopCap", "cylinder", (0, 1.65, 0), (2.2, 0.3, 2.2), DARKWOOD, 24),
             ("PillarL", "cylinder", (-0.95, 0, 0), (0.2, 3.3, 0.2), DARKWOOD, 26),
             ("PillarR", "cylinder", (0.95, 0, 0), (0.2, 3.3, 0.2), DARKWOOD, 26)]
    for name, mesh, off, size, colour, start in parts:
        rot = (180, 0, 0) if name == "UpperBulb" else (0, 0, 0)
        p = L.part(hg, name, mesh, off, size, colour, rot)
        L.show(p, [(start, d)])
    top = L.part(hg, "TopSand", "cone", (0, 0.55, 0), (1.4, 1.0, 1.4), SAND, (180, 0, 0))
    L.show(top, [(28, d)])
    L.size(top, [(28, top.scale[0], top.scale[1], top.scale[2]), (d, 0.2, 0.2, 0.2)])
    bottom = L.part(hg, "BottomSand", "cone", (0, -1.0, 0), (0.2, 0.2, 0.2), SAND)
    L.show(bottom, [(28, d)])
    L.size(bottom, [(28, bottom.scale[0], bottom.scale[1], bottom.scale[2]), (d, 2.8, 3.3, 2.8)])
    return L


# ================================================================ building and writing

def build_all():
    levels = []
    for index, fn in enumerate(LEVELS):
        levels.append(fn(7919 * (index + 1)))
    return levels


def main(argv):
    check_only = "--check" in argv
    levels = build_all()
    faults = Faults()
    names = [lv.name for lv in levels]
    faults.need(len(names) == len(set(names)), "two levels share a name")
    faults.need(len(levels) >= 30, f"{len(levels)} levels; the game plays 30 in order")
    with_active = 0
    summaries = []
    for index, lv in enumerate(levels):
        before = len(faults)
        check_structure(lv, index, faults)
        if len(faults) == before:
            check_moments(lv, faults)
        timed = [t for t in lv.targets if time_limited(lv, t)]
        moving = [t for t in lv.targets if moves(lv, t)]
        with_active += bool(timed)
        faults.need(timed or moving, f"{lv.name}: no target is time-limited or moves; the timeline must matter")
        windows = ", ".join(
            f"{t.name} " + "+".join(f"{a:g}-{b:g}s" for a, b in t.windows) for t in lv.targets
            if t.windows and t.windows != [(0.0, lv.duration)])
        cam = f"ortho {lv.view:g}" if lv.ortho else f"persp {lv.view:g}deg"
        summaries.append(f"{index + 1:2d} {lv.name:<16} {len(lv.targets)} targets {lv.duration:4.0f} s "
                         f"{cam:<12} timed: {', '.join(t.name for t in timed) or '-'}"
                         f"{'; moving: ' + ', '.join(t.name for t in moving) if moving else ''}"
                         f"{'; find at ' + windows if windows else ''}")
    faults.need(with_active >= 0.8 * len(levels),
                f"only {with_active} levels have a target with an active track")
    for line in summaries:
        print(line)
    if faults:
        print(f"\n{len(faults)} faults:", file=sys.stderr)
        for f in faults:
            print("  " + f, file=sys.stderr)
        raise AssertionError(f"{len(faults)} level faults; nothing written")
    if check_only:
        print("all checks passed (nothing written)")
        return
    os.makedirs(LEVEL_DIR, exist_ok=True)
    os.makedirs(os.path.dirname(CATALOGUE), exist_ok=True)
    for lv in levels:
        with open(os.path.join(LEVEL_DIR, lv.name + ".json"), "w", encoding="utf-8") as f:
            f.write(dumps(level_json(lv)) + "\n")
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        f.write(dumps({"levelList": [{"name": lv.name} for lv in levels]}) + "\n")
    stale = sorted(set(os.listdir(LEVEL_DIR)) - {lv.name + ".json" for lv in levels})
    for name in stale:
        print(f"note: assets/Level/{name} is not in the catalogue", file=sys.stderr)
    print(f"wrote {len(levels)} levels to assets/Level and the catalogue assets/LevelData/LevelDataA.json")


if __name__ == "__main__":
    main(sys.argv[1:])
