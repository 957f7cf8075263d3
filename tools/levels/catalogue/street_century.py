"""The StreetCentury level: one street over a hundred years: carts become cars, gas lamps become
streetlights."""

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, LEAF, WOOD, rgba
from levels.decor import house, stage


def build(seed):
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
