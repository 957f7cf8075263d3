"""The RocketLaunch level: countdown lamps, lift-off, and the spent first stage tumbling back to
the sea."""

from levels.scene_model import Level
from levels.palette import ORANGE, RED, SKY, STONE, WATER, WHITE, rgba


def build(seed):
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
