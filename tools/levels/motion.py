"""Timeline keys the levels share: bobbing, spinning, going round a circle."""

import math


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


def dedupe_jumps(keys):
    """Drops keys that repeat the one before them exactly (same time, same value)."""
    out = []
    for k in keys:
        if out and out[-1] == k:
            continue
        out.append(k)
    return out
