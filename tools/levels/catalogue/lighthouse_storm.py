"""The LighthouseStorm level: a storm: waves rise, lightning strikes twice, and a boat runs for the
harbour."""

from levels.scene_model import Level
from levels.palette import BLACK, RED, STONE, WHITE, WOOD, rgba
from levels.decor import stage


def build(seed):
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
