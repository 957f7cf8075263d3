"""The checks a level passes before anything is written.

They replay the level's own timeline: each target is tapped at some moment that the level
gives it (its "find window"), and during that window it must be active, big enough, on
screen clear of the interface, in front of the decor and of the other targets; targets never
overlap; only targets carry colliders; track times, spans and values are well formed."""

import multiprocessing
import os

from levels.camera import WIDTH_PER_HEIGHT, View
from levels.rays import (collider_aabb, collider_centre, collider_points, hit_collider, hit_mesh,
                         slab)
from levels.scene_model import KEY_WIDTH, LIGHT_PROPERTIES, MESHES
from levels.vectors import v_len, v_sub

# The interface covers the top of the screen (step counter, target picture,
# skip and restart buttons) down to 310 px, and the bottom (time slider and its
# popup) up to 360 px. Targets must show between the two, in normalised device
# coordinates (-1 bottom, +1 top).
SCREEN_TOP = 1.0 - 2.0 * 310.0 / 1920.0
SCREEN_BOTTOM = -1.0 + 2.0 * 360.0 / 1920.0
SCREEN_SIDE = 0.97            # footprint within 3 % of the screen's side edges
NEAR_PLANE = 0.3
MIN_ACROSS = 0.6              # world units, each way on screen: 48 dip at the closest zoom
WIDEST_ORTHO = 14.0           # with a field-of-view camera, targets look at least MIN_ACROSS big in this view
CHECK_STEP = 0.25             # seconds between checked moments inside a find window
OVERLAP_STEP = 0.1            # seconds between checked moments for target overlaps


class Faults(list):
    """The faults found so far, as messages naming the level and the object."""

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
            faults.need(node.mesh is not None or node.kit is not None,
                        f"{label}: a target needs a MeshRenderer or a kit's parts")
            faults.need(node.collider is not None and node.collider[0] in ("box", "sphere"),
                        f"{label}: a target needs exactly one Box or Sphere collider")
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
        if prop in LIGHT_PROPERTIES:
            faults.need(node is level.root and level.lighting is not None,
                        f"{label}: light tracks belong on the root, beside its Lighting")
        if prop == "active":
            last = -1.0
            for a, b in data:
                faults.need(0.0 <= a < b <= level.duration, f"{label}: span {a}..{b} outside 0..duration")
                faults.need(a >= last, f"{label}: spans out of order or overlapping")
                last = b
            faults.need(any(b - a >= 3.0 for a, b in data), f"{label}: no span of 3 s or more")
            continue
        width = KEY_WIDTH[prop]
        last = -1.0
        for k in data:
            faults.need(len(k) == width, f"{label}: key {k} needs {width} numbers")
            faults.need(0.0 <= k[0] <= level.duration, f"{label}: key time {k[0]} outside 0..duration")
            faults.need(k[0] >= last, f"{label}: keys out of time order")
            last = k[0]
        times = [k[0] for k in data]
        faults.need(all(times.count(t) <= 2 for t in times), f"{label}: three keys at one time")
        if prop in ("color", "emission"):
            faults.need(node.mesh is not None, f"{label}: {prop} track on an object without a mesh")
        if prop in ("color", "emission", "lightColor", "ambient", "sky"):
            faults.need(all(0.0 <= c <= 1.0 for k in data for c in k[1:]), f"{label}: colour not 0..1")
        if prop == "rotation":
            for k0, k1 in zip(data, data[1:]):
                faults.need(all(abs(k1[i] - k0[i]) < 180.0 for i in (1, 2, 3)),
                            f"{label}: keys {k0[0]}..{k1[0]} turn 180 degrees or more")

    for target in level.targets:
        label = f"{where}: target '{target.path()}'"
        spans = level.track_of(target, "active")
        if target.windows is None:
            target.windows = level.find_windows(target)
        for a, b in target.windows:
            faults.need(0.0 <= a < b <= level.duration, f"{label}: find window {a}..{b} outside the timeline")
            faults.need(b - a >= 3.0, f"{label}: find window {a}..{b} shorter than 3 s")

    clued = [t for t in level.targets if t.clue]
    faults.need(not clued or len(clued) == n, f"{where}: {len(clued)} of {n} targets have a clue; all or none")
    for target in clued:
        faults.need(len(target.clue) == 2 and all(isinstance(c, str) and c.strip() for c in target.clue),
                    f"{where}: target '{target.name}': a clue is an English and a Chinese text")

    if index < 3:
        faults.need(n == 3, f"{where}: the first three levels have exactly 3 targets")
        for k, target in enumerate(level.targets):
            total = sum(b - a for a, b in target.windows)
            mid = level.duration / 2.0
            if index == 0 and k == 0:
                # The game's first target is the guide's lesson of the slider: it must
                # not be there at the middle, where the slider starts.
                faults.need(not any(a <= mid < b for a, b in target.windows),
                            f"{where}: the first target teaches the slider, yet is findable at the middle")
                continue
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
        state = level.world_of(target, i * 0.5)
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
        states = {tg: level.world_of(tg, t) for tg in level.targets}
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

    # The five tap rays below pass within `reach` of the one through the centre, so
    # only what that ray passes within `reach` of can stand in their way.
    lo, hi = collider_aabb(state, target.collider)
    reach = 0.5 * v_len(v_sub(hi, lo))
    o0, d0 = view.ray(cx, cy)
    own_parts = set(target.subtree())
    others = []
    for node in blockers:
        if node in own_parts or not states[node][3]:
            continue
        if node.color is not None and node.color[3] <= 0.05:
            continue
        state_now = states[node]
        box = level.still_box(node, lambda: world_box(state_now)) or world_box(state_now)
        near = slab(o0, d0, tuple(v - reach for v in box[0]), tuple(v + reach for v in box[1]))
        if near is None or near[1] < 0:
            continue
        others.append(("mesh", node, box))
    for node in level.targets:
        if node is not target and states[node][3]:
            others.append(("collider", node, None))

    def blocked(x, y):
        o, d = view.ray(x, y)
        own = hit_collider(state, target.collider, o, d)
        if own is None:
            return None
        for kind, node, box in others:
            if kind == "mesh":
                # Most of a dense scene is nowhere near the ray: its world box says so
                # before the mesh's own space is worked out.
                span = slab(o, d, box[0], box[1])
                if span is None or span[1] < 0 or span[0] >= own - 1e-3:
                    continue
            hit = (hit_mesh(states[node], node.mesh, o, d) if kind == "mesh"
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


def world_box(state):
    """The world box round a unit mesh with the world matrix of `state`."""
    a, b = state[0], state[1]
    half = [0.5 * (abs(a[i][0]) + abs(a[i][1]) + abs(a[i][2])) for i in range(3)]
    return (tuple(b[i] - half[i] for i in range(3)), tuple(b[i] + half[i] for i in range(3)))


def check_level(levels, index):
    """The faults of one level, its summary line and whether a target of it is timed."""
    lv = levels[index]
    faults = Faults()
    check_structure(lv, index, faults)
    if not faults:
        check_moments(lv, faults)
    timed = [t for t in lv.targets if time_limited(lv, t)]
    moving = [t for t in lv.targets if moves(lv, t)]
    faults.need(timed or moving, f"{lv.name}: no target is time-limited or moves; the timeline must matter")
    windows = ", ".join(
        f"{t.name} " + "+".join(f"{a:g}-{b:g}s" for a, b in t.windows) for t in lv.targets
        if t.windows and t.windows != [(0.0, lv.duration)])
    cam = f"ortho {lv.view:g}" if lv.ortho else f"persp {lv.view:g}deg"
    summary = (f"{index + 1:2d} {lv.name:<16} {len(lv.targets)} targets {lv.duration:4.0f} s "
               f"{cam:<12} timed: {', '.join(t.name for t in timed) or '-'}"
               f"{'; moving: ' + ', '.join(t.name for t in moving) if moving else ''}"
               f"{'; find at ' + windows if windows else ''}")
    return list(faults), summary, bool(timed)


_levels_to_check = []


def _check_one(index):
    return check_level(_levels_to_check, index)


def check_catalogue(levels):
    """Checks every level in play order, and the catalogue as a whole.

    Returns the faults and one summary line per level (targets, duration,
    camera, which targets are timed or move, and their find windows). The
    moments of a level are replayed only once its structure is sound, since
    they rely on it. The levels are checked side by side, one process each
    (forked, so that they need not be copied), and reported in play order."""
    faults = Faults()
    names = [lv.name for lv in levels]
    faults.need(len(names) == len(set(names)), "two levels share a name")
    faults.need(len(levels) >= 30, f"{len(levels)} levels; the game plays 30 in order")
    _levels_to_check[:] = levels
    try:
        with multiprocessing.get_context("fork").Pool(min(len(levels), os.cpu_count() or 1) or 1) as pool:
            results = pool.map(_check_one, range(len(levels)))
    finally:
        _levels_to_check.clear()
    with_active = 0
    summaries = []
    for level_faults, summary, timed in results:
        faults.extend(level_faults)
        summaries.append(summary)
        with_active += timed
    faults.need(with_active >= 0.8 * len(levels),
                f"only {with_active} levels have a target with an active track")
    return faults, summaries
