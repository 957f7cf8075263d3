"""The scene model a level is authored in: nodes, the level with its camera, timeline and
targets, and the evaluation of that timeline as the engine's player does it."""

import random

from levels import kits
from levels.vectors import lerp, m_mul, m_vec, q_euler, q_matrix, q_slerp, v_add

# The engine's primitive meshes: every level is built from these alone.
MESHES = ("box", "roundedBox", "sphere", "hemisphere", "cylinder", "capsule", "cone", "wedge",
          "plane", "torus")
# Properties a track may animate on an object, and on the level's Lighting (the root).
OBJECT_PROPERTIES = ("position", "rotation", "scale", "color", "active", "emission")
LIGHT_PROPERTIES = ("lightColor", "ambient", "sky", "lightIntensity")
# How many numbers a key of each property holds: the time, then the value.
KEY_WIDTH = {"position": 4, "rotation": 4, "scale": 4, "color": 5, "emission": 4,
             "lightColor": 4, "ambient": 4, "sky": 4, "lightIntensity": 2}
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
        self.clue = None          # a target's written clue: (English, Chinese)
        self.cast_shadows = True
        self.emission = None      # RGB the mesh glows with, whatever the light
        self.kit = None           # a kit placement: {"kit", "colors", "pose", "parts"}
        self.expanded = False     # a part of a kit placement (the game adds it; not written)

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


# The pictures a moment can show (as the game knows them).
MOMENT_ICONS = ("sunrise", "sunset", "moon", "rain", "snow", "lights",
                "arrival", "bell", "wind", "tide", "leaf", "spark")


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
        self.lighting = None      # the root's Lighting fields, when the level has its own light
        self.moments = []         # (time, icon): what a player notices, shown over the slider
        self._still = None        # world states of the objects no track moves (state_at)
        self.group_targets = self.group(None, "Targets")

    # ---- authoring helpers

    def _unique(self, parent, name):
        self._still = None        # a new object: the replay starts afresh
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

    def kit(self, parent, kit, pos, rot=(0, 0, 0), scale=(1, 1, 1), name=None, colors=None,
            pose=None, parts=None):
        """A placement of the kit `kit` (assets/Kits/<kit>.json): the file holds the
        placement alone, with its colours, pose and part overrides; its parts are added
        here too, for the checks."""
        parent = parent or self.root
        node = Node(self._unique(parent, name or kit), parent, None, pos, scale, None, rot)
        parent.children.append(node)
        node.kit = {"kit": kit, "colors": {k: rounded(v) for k, v in (colors or {}).items()},
                    "pose": pose, "parts": parts or {}}
        kits.expand_into(self, node, kit, node.kit["colors"], pose, parts)
        return node

    def kit_target(self, name, kit, pos, rot=(0, 0, 0), scale=(1, 1, 1), colors=None, pose=None,
                   parts=None, parent=None, find=None, collider=None, clue=None):
        """A kit placement that is a target, appended to the finding order; by default its
        collider is the box round its parts as posed."""
        parent = parent or self.group_targets
        assert name not in {child.name for child in parent.children}, name
        node = self.kit(parent, kit, pos, rot, scale, name, colors, pose, parts)
        return self._make_target(node, collider or parts_box(node), find, clue)

    def target(self, name, mesh, pos, scale, color, rot=(0, 0, 0), parent=None, find=None,
               collider=None, clue=None):
        """A target, appended to the finding order. `find` lists the moments
        [(start, end), ...] at which it is meant to be found; by default the
        spans of its active track, or the whole timeline."""
        parent = parent or self.group_targets
        assert name not in {child.name for child in parent.children}, name
        node = Node(name, parent, mesh, pos, scale, color, rot)
        parent.children.append(node)
        return self._make_target(node, collider, find, clue)

    def moment(self, time, icon):
        """A change of the level a player would notice (the dawn, the rain, the
        train's arrival), shown by its icon over the time slider at its time.
        The icons are those tools/make_ui_images.py draws."""
        assert icon in MOMENT_ICONS, f"{self.name}: no moment icon '{icon}'"
        assert 0 <= time <= self.duration, f"{self.name}: moment at {time} s is off the timeline"
        self.moments.append((float(time), icon))
        self.moments.sort()

    def clue(self, target, english, chinese):
        """A target's written clue, shown with its picture: one that reasons rather
        than describes ("the cat that naps after lunch")."""
        target.clue = (english, chinese)

    def find_windows(self, target):
        """The moments a target is meant to be found: its `find` windows, else the
        spans of its active track, else the whole timeline."""
        if target.windows is not None:
            return list(target.windows)
        spans = self.track_of(target, "active")
        return [tuple(s) for s in spans] if spans else [(0.0, self.duration)]

    def _make_target(self, node, collider, find, clue=None):
        node.clue = tuple(clue) if clue else None
        mesh = node.mesh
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
    def _track(self, node, prop, data):
        self._still = None
        self.tracks.append((node, prop, [rounded(k) for k in data]))

    def move(self, node, keys):
        self._track(node, "position", keys)

    def turn(self, node, keys):
        self._track(node, "rotation", keys)

    def size(self, node, keys):
        self._track(node, "scale", keys)

    def tint(self, node, keys):
        self._track(node, "color", keys)

    def show(self, node, spans):
        self._track(node, "active", spans)

    def glow(self, node, keys):
        """Emission keys [t, r, g, b]: windows and lamps that light up."""
        self._track(node, "emission", keys)

    def light(self, prop, keys, **fields):
        """A track of the level's own light: lightColor, ambient or sky keys [t, r, g, b],
        or lightIntensity keys [t, i]. `fields` set the Lighting's standing values (for
        example sun="Sun", the object whose rotation points the light)."""
        assert prop in LIGHT_PROPERTIES, prop
        self.lighting = dict(self.lighting or {}, **fields)
        self._track(self.root, prop, keys)

    def track_of(self, node, prop):
        for n, p, data in self.tracks:
            if n is node and p == prop:
                return data
        return None

    # ---- evaluation of the timeline, as the engine's player does it

    def local_at(self, node, t):
        pos, rot, scale, color, active = node.pos, q_euler(node.rot), node.scale, node.color, node.active
        if self._still is None:
            self.state_at(0.0)
        for prop, data in self._tracks_of.get(node, ()):
            if prop == "active":
                active = any(a <= t < b for a, b in data) or (
                    t >= self.duration and any(a <= t and b >= self.duration for a, b in data))
                continue
            if prop not in ("position", "rotation", "scale", "color"):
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
        in the hierarchy, at time t.

        Dense levels hold a thousand objects and the checks ask for hundreds of
        moments, so the objects that no track moves (nor any object above them)
        are worked out once, and only the moving branches again at each moment."""
        if self._still is None:
            self._tracks_of = {}
            for node, prop, data in self.tracks:
                self._tracks_of.setdefault(node, []).append((prop, data))
            moved = {node for node, prop, _data in self.tracks if prop in OBJECT_PROPERTIES}
            self._still = {}
            self._still_boxes = {}
            self._moving_roots = []
            self._visit(self.root, 0.0, IDENTITY, (0, 0, 0), True, self._still, moved)
        states = dict(self._still)
        for node in self._moving_roots:
            parent = states[node.parent] if node.parent is not None else (IDENTITY, (0, 0, 0), None, True)
            self._visit(node, t, parent[0], parent[1], parent[3], states, None)
        return states

    def world_of(self, node, t):
        """One object's world state at time t (as state_at gives it), worked out along
        its own line of parents only."""
        if self._still is None:
            self.state_at(0.0)
        if node in self._still:
            return self._still[node]
        chain = []
        at = node
        while at is not None and at not in self._still:
            chain.append(at)
            at = at.parent
        a, b, on = (self._still[at][0], self._still[at][1], self._still[at][3]) if at is not None else (
            IDENTITY, (0, 0, 0), True)
        state = None
        for n in reversed(chain):
            pos, rot, scale, color, active = self.local_at(n, t)
            r = q_matrix(rot)
            local = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
            b = v_add(m_vec(a, pos), b)
            a = m_mul(a, local)
            on = on and active
            state = (a, b, color, on)
        return state

    def still_box(self, node, make):
        """`make()` for an object no track moves, worked out once; None for the others."""
        if node not in self._still:
            return None
        box = self._still_boxes.get(node)
        if box is None:
            box = self._still_boxes[node] = make()
        return box

    def _visit(self, node, t, parent_a, parent_b, parent_active, states, moved):
        """World states of `node` and below into `states`. With `moved` (the objects
        that have tracks), only the branches no track reaches are kept, and the
        first moved object of each other branch is noted in _moving_roots."""
        if moved is not None and node in moved:
            self._moving_roots.append(node)
            return
        if node in self._tracks_of:
            pos, rot, scale, color, active = self.local_at(node, t)
            r = q_matrix(rot)
            local = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
        else:
            # The parts of a moving branch that have no tracks of their own keep one
            # local transform: worked out once.
            cached = node.__dict__.get("_local")
            if cached is None:
                pos, rot, scale, color, active = self.local_at(node, t)
                r = q_matrix(rot)
                cached = node._local = (pos, [[r[i][j] * scale[j] for j in range(3)] for i in range(3)],
                                        color, active)
            pos, local, color, active = cached
        a = m_mul(parent_a, local)
        b = v_add(m_vec(parent_a, pos), parent_b)
        on = parent_active and active
        states[node] = (a, b, color, on)
        for child in node.children:
            self._visit(child, t, a, b, on, states, moved)


IDENTITY = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]


def parts_box(placement):
    """The box collider round a placement's meshes as they stand at first, in the
    placement's own space: ("box", centre, size)."""
    lo, hi = [1e30] * 3, [-1e30] * 3

    def visit(node, a, b):
        r = q_matrix(q_euler(node.rot))
        local = [[r[i][j] * node.scale[j] for j in range(3)] for i in range(3)]
        a2 = m_mul(a, local)
        b2 = v_add(m_vec(a, node.pos), b)
        if node.mesh is not None and node.active:
            for i in range(3):
                half = 0.5 * sum(abs(a2[i][j]) for j in range(3))
                lo[i] = min(lo[i], b2[i] - half)
                hi[i] = max(hi[i], b2[i] + half)
        if node.active:
            for child in node.children:
                visit(child, a2, b2)

    for child in placement.children:
        visit(child, IDENTITY, (0, 0, 0))
    centre = tuple((l + h) / 2 for l, h in zip(lo, hi))
    size = tuple(h - l for l, h in zip(lo, hi))
    return ("box", centre, size)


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
