"""The scene model a level is authored in: nodes, the level with its camera, timeline and
targets, and the evaluation of that timeline as the engine's player does it."""

import random

from levels.vectors import lerp, m_mul, m_vec, q_euler, q_matrix, q_slerp, v_add

# The engine's primitive meshes: every level is built from these alone.
MESHES = ("box", "sphere", "cylinder", "cone", "plane", "torus")
# The camera most levels keep: up and back from the middle, looking down at 45 degrees.
STANDARD_RIG = dict(camPos=(0, 20, -20), camRot=(45, 0, 0))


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
