"""The BeachTide level: the tide goes out and uncovers a crab, a shell and a starfish, then comes
back."""

from levels.scene_model import Level
from levels.palette import ORANGE, SAND, WHITE, YELLOW, rgba
from levels.decor import scatter, stage
from levels.motion import spin


def build(seed):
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
