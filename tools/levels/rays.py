"""Where a tap ray meets an object: its mesh (or the mesh's bounds) or its collider, and
the collider's extent in the world and on screen."""

import math

from levels.vectors import m_inv, m_vec, v_add, v_dot, v_len, v_scale, v_sub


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
    "roundedBox": ("box", (0, 0, 0), (1, 1, 1)),  # a box's corners, rounded off: its box
    "wedge": ("box", (0, 0, 0), (1, 1, 1)),       # the wedge's bounding box
    "capsule": ("cylinder",),                     # the capsule's bounding cylinder
    "hemisphere": ("cylinder",),                  # the dome's bounding cylinder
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
