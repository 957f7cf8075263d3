"""The BuildingSite level: a house goes up from its foundation to the roof; the chimney comes last."""

from levels.scene_model import Level
from levels.palette import BLACK, ORANGE, STONE, WOOD, YELLOW, rgba
from levels.decor import person, stage


def build(seed):
    L = Level("BuildingSite", 24, view=12, seed=seed)
    d = L.duration
    stage(L, rgba(0.72, 0.62, 0.45))
    h = L.group(None, "House", (0, 0, 3))
    L.o(h, "Foundation", "box", (0, 0.2, 0), (5.2, 0.4, 4.2), STONE)
    walls = L.o(h, "Walls", "box", (0, 0.425, 0), (5, 0.05, 4), rgba(0.93, 0.85, 0.7))
    L.size(walls, [(0, 5, 0.05, 4), (2, 5, 0.05, 4), (9, 5, 3.0, 4), (d, 5, 3.0, 4)])
    L.move(walls, [(0, 0, 0.425, 0), (2, 0, 0.425, 0), (9, 0, 1.9, 0), (d, 0, 1.9, 0)])
    roof = L.o(h, "Roof", "box", (0, 3.4, 0), (1, 1, 4.4), rgba(0.7, 0.3, 0.2), (0, 0, 45))
    L.show(roof, [(10, d)])
    L.size(roof, [(10, 1, 1, 4.4), (12, 3.54, 3.54, 4.4), (d, 3.54, 3.54, 4.4)])
    crane = L.group(None, "Crane", (-5.3, 0, 6.5))
    L.o(crane, "Mast", "box", (0, 4.5, 0), (0.6, 9, 0.6), YELLOW)
    L.o(crane, "Jib", "box", (3.0, 8.8, 0), (7.5, 0.4, 0.4), YELLOW)
    L.o(None, "Bricks", "box", (-3.8, 0.4, -3.6), (1.6, 0.8, 1.0), rgba(0.75, 0.35, 0.25))
    L.o(None, "Pallet", "box", (3.6, 0.25, -1.8), (1.8, 0.5, 1.4), WOOD)
    barrow = L.group(None, "Wheelbarrow", (-4, 0, -6))
    L.o(barrow, "Tub", "box", (0, 0.6, 0), (1.2, 0.5, 0.8), rgba(0.3, 0.5, 0.8))
    L.o(barrow, "Wheel", "cylinder", (0.75, 0.3, 0), (0.5, 0.15, 0.5), BLACK, (0, 0, 90))
    L.move(barrow, [(0, -4, 0, -6.5), (12, 4, 0, -6.5), (d, -4, 0, -6.5)])
    worker = person(L, None, "Worker", (1.5, 0, -1.2), ORANGE)
    L.move(worker, [(0, 1.5, 0, -1.2), (8, -2.5, 0, -1.5), (16, 2.0, 0, -0.9), (d, 1.5, 0, -1.2)])

    hardhat = L.target("Hardhat", "sphere", (3.6, 0.95, -1.8), (1.3, 0.9, 1.3), YELLOW)
    L.o(hardhat, "Brim", "cylinder", (0, -0.3, 0), (1.2, 0.08, 1.2), YELLOW)
    L.show(hardhat, [(0, 16)])
    bucket = L.target("Bucket", "box", (-3.6, 0.65, -1.5), (1.3, 1.2, 1.3), ORANGE)
    L.o(bucket, "Cable", "cylinder", (0, 2.2, 0), (0.04, 3.3, 0.04), BLACK)
    L.move(bucket, [(0, -3.6, 0.65, -1.5), (4, -3.6, 0.65, -1.5), (8, -3.6, 5.8, -1.5),
                    (12, -1.5, 5.8, 3.0), (16, -1.5, 5.8, 3.0), (20, -3.6, 5.8, -1.5), (d, -3.6, 0.65, -1.5)])
    door = L.target("Door", "box", (-1.2, 1.4, 0.9), (1.2, 2.0, 0.2), rgba(0.45, 0.25, 0.15), parent=None)
    L.show(door, [(9, d)])
    chimney = L.target("Chimney", "box", (1.4, 4.35, 2.4), (1.2, 0.1, 1.2), rgba(0.6, 0.25, 0.2),
                       find=[(15, d)])
    L.show(chimney, [(14, d)])
    L.size(chimney, [(14, 1.2, 0.1, 1.2), (15, 1.2, 1.6, 1.2), (d, 1.2, 1.6, 1.2)])
    L.move(chimney, [(14, 1.4, 4.35, 2.4), (15, 1.4, 5.1, 2.4), (d, 1.4, 5.1, 2.4)])
    return L
