"""The KitchenMeal level: a cake is mixed and baked, its candle is lit and blown out, and the
slices go one by one."""

from levels.scene_model import Level
from levels.palette import ORANGE, RED, STONE, WHITE, rgba
from levels.decor import stage
from levels.motion import spin


def build(seed):
    L = Level("KitchenMeal", 30, view=12, light_rot=(60, 30, 0), seed=seed)
    d = L.duration
    stage(L, rgba(0.6, 0.5, 0.45), rgba(0.92, 0.9, 0.8))
    L.o(None, "Table", "box", (0, 0.5, 1.0), (13, 1, 10), rgba(0.85, 0.75, 0.6))
    L.o(None, "Cloth", "box", (0.8, 1.01, 1.6), (6.5, 0.02, 5), rgba(0.95, 0.85, 0.85))
    L.o(None, "Bowl", "cylinder", (-2.8, 1.5, 2.8), (2.4, 1.0, 2.4), WHITE)
    batter = L.o(None, "Batter", "cylinder", (-2.8, 1.95, 2.8), (2.1, 0.1, 2.1), rgba(0.98, 0.88, 0.55))
    L.show(batter, [(0, 9)])
    L.o(None, "FlourBag", "box", (-4.6, 2.0, 5.0), (1.6, 2.0, 1.2), WHITE)
    L.o(None, "Plate", "cylinder", (1.2, 1.06, 1.8), (4.2, 0.1, 4.2), WHITE)
    cake = L.group(None, "Cake")
    L.show(cake, [(10, d)])
    spans = {(1.95, 1.05): 20, (1.95, 2.55): 22, (0.45, 2.55): 24}
    for (x, z), gone in spans.items():
        piece = L.o(cake, "Slice", "box", (x, 1.72, z), (1.5, 1.2, 1.5), rgba(0.55, 0.3, 0.2))
        L.part(piece, "Icing", "box", (0, 0.62, 0), (1.5, 0.1, 1.5), WHITE)
        L.show(piece, [(10, gone)])
    candle = L.o(cake, "Candle", "cylinder", (1.2, 2.9, 1.8), (0.45, 1.2, 0.45), rgba(0.5, 0.7, 1))
    L.show(candle, [(12, 20)])
    L.o(None, "Kettle", "sphere", (4.6, 2.0, 6.0), (1.8, 1.8, 1.8), rgba(0.75, 0.75, 0.8))
    L.o(None, "Knife", "box", (-0.6, 1.1, -1.6), (1.6, 0.05, 0.25), STONE)

    egg = L.target("Egg", "sphere", (-0.4, 1.75, 2.6), (1.2, 1.5, 1.2), rgba(0.98, 0.93, 0.82))
    L.show(egg, [(0, 4)])
    whisk = L.target("Whisk", "cone", (-2.8, 2.6, 2.6), (1.2, 1.6, 1.2), STONE, (180, 0, 0))
    L.part(whisk, "Handle", "cylinder", (0, -1.3, 0), (0.2, 1.2, 0.2), rgba(0.8, 0.3, 0.3))
    L.show(whisk, [(0, 9)])
    spin(L, whisk, d, 6, axis=1, end=9, base=(180, 0, 0))
    L.target("OvenMitt", "box", (4.2, 1.22, -1.5), (1.4, 0.4, 1.6), RED, (0, 20, 0))
    flame = L.target("Flame", "cone", (1.2, 4.15, 1.8), (1.2, 1.4, 1.2), ORANGE)
    L.show(flame, [(14, 20)])
    teapot = L.target("Teapot", "sphere", (4.0, 1.75, 3.4), (1.6, 1.4, 1.6), rgba(0.35, 0.6, 0.55))
    L.part(teapot, "Spout", "cylinder", (-0.95, 0.1, 0), (0.2, 0.8, 0.2), rgba(0.35, 0.6, 0.55), (0, 0, 50))
    L.part(teapot, "Lid", "sphere", (0, 0.7, 0), (0.5, 0.3, 0.5), rgba(0.35, 0.6, 0.55))
    last = L.target("LastSlice", "box", (0.45, 1.72, 1.05), (1.5, 1.2, 1.5), rgba(0.55, 0.3, 0.2),
                    find=[(24, d)])
    L.part(last, "Icing", "box", (0, 0.62, 0), (1.5, 0.1, 1.5), WHITE)
    L.part(last, "Cherry", "sphere", (0, 0.85, 0), (0.4, 0.4, 0.4), RED)
    L.show(last, [(10, d)])
    return L
