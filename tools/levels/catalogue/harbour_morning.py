"""The HarbourMorning level: fishing boats leave at dawn; a gull lands on the lighthouse rail mid-
morning."""

from levels.scene_model import Level
from levels.palette import DARKWOOD, ORANGE, RED, STONE, WHITE, WOOD, YELLOW, rgba
from levels.motion import bob


def build(seed):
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
