"""The KitchenMeal level: a farmhouse kitchen cooks the birthday supper, from a sunny
afternoon to a lamp-lit evening. The baker mixes the batter at the island and slides the
cake into the oven; the cook fetches the orange pumpkin from the pantry, chops it for soup
and sets the soup pot to steam on the stove; grandma brings the teapot to the table. The
children chase round the table and the cat prowls the counter while the cake bakes. At
dusk the family sits down, the cake comes out of the oven and is carried in, its candle is
lit, and the top tier goes slice by slice, while the mice creep out after the crumbs."""

import math

from levels.scene_model import Level
from levels.palette import rgba
from levels.placing import person_colors
from levels import routines
from levels.lv3_decor import carried_keys, day_to_night, glow_from, part, thing, unit_frame, walker

FLOOR = rgba(0.72, 0.55, 0.38)
WOODTOP = rgba(0.62, 0.42, 0.25)
TILE = rgba(0.9, 0.88, 0.82)


def pumpkin(L, parent, name, pos, skin, target=False, find=None):
    p = thing(L, parent, name, "sphere", (pos[0], pos[1] + 0.33, pos[2]), (0.95, 0.66, 0.9), skin, target, find,
              ("box", (0, 0.12, 0), (1.0, 1.25, 1.0)))
    for i, a in enumerate((0, 60, 120)):
        L.part(p, "Rib", "sphere", (0, 0, 0), (0.98, 0.6, 0.3), skin, (0, a, 0))
    L.part(p, "Stalk", "cylinder", (0, 0.38, 0), (0.1, 0.18, 0.1), rgba(0.35, 0.45, 0.2), (0, 0, 12))
    return p


def sack(L, parent, name, pos, cloth, label, target=False, find=None):
    s = thing(L, parent, name, "roundedBox", (pos[0], 0.42, pos[2]), (0.8, 0.84, 0.55), cloth, target, find,
              ("box", (0, 0.1, 0), (1.0, 1.25, 1.0)))
    L.part(s, "Neck", "cylinder", (0, 0.5, 0), (0.42, 0.16, 0.3), cloth)
    L.part(s, "Tie", "torus", (0, 0.48, 0), (0.46, 0.2, 0.34), rgba(0.55, 0.4, 0.25))
    L.part(s, "Label", "box", (0, 0.02, -0.28), (0.5, 0.32, 0.02), label)
    return s


def pot(L, parent, name, pos, metal, target=False, find=None):
    p = thing(L, parent, name, "cylinder", (pos[0], pos[1] + 0.28, pos[2]), (0.9, 0.56, 0.9), metal, target, find,
              ("box", (0, 0.05, 0), (1.35, 1.15, 1.0)))
    lid = L.part(p, "Lid", "cylinder", (0, 0.3, 0), (0.92, 0.05, 0.92), metal)
    L.part(p, "Knob", "sphere", (0, 0.36, 0), (0.16, 0.12, 0.16), rgba(0.15, 0.15, 0.15))
    for x in (-0.55, 0.55):
        L.part(p, "Handle", "box", (x, 0.18, 0), (0.22, 0.08, 0.16), rgba(0.15, 0.15, 0.15))
    return p, lid


def cheese(L, parent, name, pos, rind, target=False, find=None):
    c = thing(L, parent, name, "cylinder", (pos[0], pos[1] + 0.2, pos[2]), (0.95, 0.4, 0.95), rind, target, find,
              ("box", (0, 0.3, 0), (1.0, 1.6, 1.0)))
    L.part(c, "Cut", "wedge", (0.25, 0.0, -0.25), (0.3, 0.38, 0.3), rgba(0.98, 0.85, 0.35), (0, 45, 0))
    L.part(c, "Board", "box", (0, -0.22, 0), (1.1, 0.05, 1.1), WOODTOP)
    return c


def teapot(L, parent, name, pos, glaze, target=False, find=None):
    t = thing(L, parent, name, "sphere", (pos[0], pos[1] + 0.3, pos[2]), (0.72, 0.6, 0.72), glaze, target, find,
              ("box", (0.05, 0.1, 0), (1.65, 1.45, 1.05)))
    L.part(t, "Spout", "cylinder", (-0.45, 0.08, 0), (0.1, 0.42, 0.1), glaze, (0, 0, 50))
    L.part(t, "Handle", "torus", (0.38, 0.05, 0), (0.36, 0.36, 0.12), glaze, (90, 0, 0))
    L.part(t, "Lid", "hemisphere", (0, 0.3, 0), (0.36, 0.14, 0.36), glaze)
    L.part(t, "Knob", "sphere", (0, 0.4, 0), (0.1, 0.1, 0.1), rgba(0.95, 0.95, 0.92))
    return t


def build(seed):
    L = Level("KitchenMeal", 30, view=12, light_rot=(60, 30, 0), seed=seed)
    d = L.duration
    day_to_night(L, dusk=18, night=23)

    # The room: floorboards, back wall, counter with stove, oven and sink.
    L.o(None, "Floor", "box", (0, -0.5, -1), (15, 1, 24), FLOOR)
    boards = L.group(None, "Boards")
    for i in range(7):
        L.o(boards, "Seam", "box", (-6.0 + 2.0 * i, 0.005, -1), (0.04, 0.01, 24), rgba(0.55, 0.4, 0.27))
    room = L.group(None, "Room")
    L.o(room, "BackWall", "box", (0, 3, 10.3), (15, 6, 0.4), rgba(0.95, 0.9, 0.78))
    L.o(room, "Counter", "box", (0, 0.5, 9.2), (15, 1.0, 1.6), rgba(0.55, 0.7, 0.65))
    L.o(room, "Worktop", "box", (0, 1.02, 9.2), (15, 0.06, 1.7), TILE)
    for x in (-5.6, -3.6, -1.6, 5.4):
        L.o(room, "CupboardDoor", "box", (x, 0.5, 8.38), (1.7, 0.8, 0.04), rgba(0.5, 0.64, 0.6))
        L.o(room, "Knob", "sphere", (x + 0.6, 0.7, 8.34), (0.08, 0.08, 0.08), rgba(0.85, 0.75, 0.4))
    stove = L.group(room, "Stove", (2.2, 0, 9.2))
    L.o(stove, "Range", "box", (0, 0.5, 0), (2.4, 1.0, 1.6), rgba(0.2, 0.2, 0.22))
    L.o(stove, "Top", "box", (0, 1.03, 0), (2.4, 0.06, 1.6), rgba(0.12, 0.12, 0.13))
    oven_window = L.o(stove, "OvenWindow", "box", (0, 0.5, -0.81), (1.4, 0.5, 0.03), rgba(0.3, 0.2, 0.15))
    glow_from(L, oven_window, 12.4, (1.0, 0.55, 0.15), 13.4, 17.8)
    for x in (-0.6, 0.6):
        ring = L.o(stove, "Burner", "torus", (x, 1.07, -0.3), (0.6, 0.3, 0.6), rgba(0.3, 0.3, 0.3))
        glow_from(L, ring, 6.0 if x > 0 else 12.0, (0.9, 0.3, 0.1))
    L.o(room, "Sink", "box", (-2.6, 1.02, 9.2), (1.6, 0.08, 1.0), rgba(0.75, 0.78, 0.8))
    L.o(room, "Tap", "cylinder", (-2.6, 1.35, 9.7), (0.1, 0.6, 0.1), rgba(0.75, 0.78, 0.8))
    shelf = L.group(None, "Shelf")
    for i, (x, c) in enumerate(((-6.2, (0.9, 0.4, 0.3)), (-5.6, (0.4, 0.6, 0.9)), (-5.0, (0.95, 0.85, 0.3)),
                                (5.6, (0.4, 0.75, 0.4)), (6.0, (0.9, 0.5, 0.7)), (6.4, (0.6, 0.4, 0.25)))):
        L.kit(shelf, "Bottle", (x, 1.05, 9.4), scale=(2.2, 2.2, 2.2), colors={"glass": (*c, 1)})
    for x in (-4.2, -1.0, 0.1):
        L.kit(shelf, "Bread", (x, 1.05, 9.3), (0, 90, 0), (2.6, 2.6, 2.6))
    lamps = L.group(None, "Lamps")
    for x in (-2.0, 2.0):
        L.o(lamps, "Cord", "cylinder", (x, 4.2, 4.6), (0.04, 2.0, 0.04), rgba(0.15, 0.15, 0.15))
        L.o(lamps, "Shade", "hemisphere", (x, 3.1, 4.6), (0.7, 0.35, 0.7), rgba(0.85, 0.35, 0.2))
        bulb = L.o(lamps, "Bulb", "sphere", (x, 3.05, 4.6), (0.26, 0.26, 0.26), rgba(0.95, 0.9, 0.7))
        glow_from(L, bulb, 18.5, (1, 0.85, 0.5))

    # The dining table, set for supper, with its chairs.
    table = L.group(None, "Dining")
    L.o(table, "TableTop", "box", (0, 0.82, 4.2), (7.4, 0.12, 2.6), WOODTOP)
    for x in (-3.4, 3.4):
        for z in (3.1, 5.3):
            L.o(table, "TableLeg", "box", (x, 0.4, z), (0.14, 0.8, 0.14), WOODTOP)
    L.o(table, "Runner", "box", (0, 0.89, 4.2), (6.8, 0.02, 0.7), rgba(0.85, 0.3, 0.3))
    seats = [(-2.6, 5.9, 180), (-0.9, 5.9, 180), (0.9, 5.9, 180), (2.6, 5.9, 180), (-4.2, 4.2, 90), (4.2, 4.2, -90)]
    for x, z, yaw in seats:
        L.kit(table, "Chair", (x, 0, z), (0, yaw, 0), colors={"cushion": (0.85, 0.7, 0.3, 1)})
    for x in (-2.6, -0.9, 0.9, 2.6):
        L.o(table, "Plate", "cylinder", (x, 0.9, 5.0), (0.7, 0.03, 0.7), rgba(0.97, 0.97, 0.95))
        L.kit(table, "Cup", (x + 0.5, 0.88, 5.3), scale=(2.2, 2.2, 2.2))
    for x, z in ((-3.0, 3.5), (3.2, 3.6)):
        bowl = L.o(table, "FruitBowl", "hemisphere", (x, 1.05, z), (0.8, 0.3, 0.8), rgba(0.9, 0.9, 0.85), (180, 0, 0))
        bowl.cast_shadows = True
        for j in range(3):
            L.kit(table, "Apple", (x - 0.18 + 0.18 * j, 0.95, z + (0.1 if j % 2 else -0.08)), scale=(2.4, 2.4, 2.4))
    family = L.group(None, "Family")
    for (x, z, yaw), kit in zip(seats[:4], ("Person", "Child", "Child", "Person")):
        colours = person_colors(L.rng)
        sitter = L.kit(family, kit, (x, 0, z), (0, yaw, 0), colors=colours, pose="sit")
        L.show(sitter, [(17.5 + 0.3 * abs(x), d)])
        if kit == "Person":
            arrive = 17.5 + 0.3 * abs(x)
            comer = walker(L, family, [(0, -7.8, -0.4), (arrive - 4.5, -7.8, -0.4), (arrive - 2.0, -5.6, 6.9),
                                       (arrive - 0.3, x, 6.7), (arrive, x, z), (d, x, z)], colors=colours)
            L.show(comer, [(arrive - 4.5, arrive)])

    # The prep island at the front, the pantry corner, the dresser with its cakes.
    island = L.group(None, "Island")
    L.o(island, "Block", "box", (-1.6, 0.45, -2.6), (5.0, 0.9, 1.6), rgba(0.6, 0.48, 0.35))
    L.o(island, "Top", "box", (-1.6, 0.93, -2.6), (5.2, 0.06, 1.8), WOODTOP)
    L.o(island, "Board", "box", (0.2, 0.98, -2.5), (1.2, 0.05, 0.8), rgba(0.8, 0.65, 0.45))
    bowl = L.o(island, "MixingBowl", "hemisphere", (-2.6, 1.3, -2.5), (1.0, 0.5, 1.0), rgba(0.95, 0.95, 0.95),
               (180, 0, 0))
    batter = L.o(island, "Batter", "cylinder", (-2.6, 1.27, -2.5), (0.85, 0.03, 0.85), rgba(0.98, 0.88, 0.55))
    L.show(batter, [(2.5, 7.5)])
    whisk = L.o(island, "Whisk", "cone", (-2.6, 1.55, -2.5), (0.22, 0.5, 0.22), rgba(0.75, 0.75, 0.78), (180, 0, 0))
    L.turn(whisk, [(0, 180, 0, 0), (2.5, 180, 0, 0)] +
           [(2.5 + 0.25 * i, 180 + (12 if i % 2 else -12), 90 * i, 0) for i in range(1, 20)] +
           [(7.5, 180, 1800, 0), (d, 180, 1800, 0)])
    for x in (-4.0, -3.7):
        egg = L.o(island, "Egg", "sphere", (x, 1.08, -2.3), (0.2, 0.26, 0.2), rgba(0.98, 0.93, 0.82))
        L.show(egg, [(0, 3.0 + (x + 4.0) * 3)])
    tin = L.o(island, "CakeTin", "cylinder", (-3.5, 1.04, -2.9), (0.8, 0.16, 0.8), rgba(0.7, 0.7, 0.72))
    L.show(tin, [(0, 7.0)])
    chopped = L.group(island, "Chopped")
    for i in range(5):
        L.o(chopped, "Chunk", "box", (0.0 + 0.18 * i, 1.06, -2.6 + 0.12 * (i % 2)), (0.16, 0.12, 0.16),
            rgba(0.98, 0.55, 0.15), (0, 20 * i, 0))
    L.show(chopped, [(10, 13.5)])
    pantry = L.group(None, "Pantry")
    for x, z in ((-6.3, -4.5), (-6.3, -3.5)):
        L.kit(pantry, "Barrel", (x, 0, z), scale=(0.9, 0.9, 0.9))
    L.kit(pantry, "Crate", (-6.0, 0, -9.0), (0, 10, 0), scale=(0.9, 0.9, 0.9))
    veg = L.group(None, "Vegetables")
    for i in range(6):
        L.o(veg, "Potato", "sphere", (-6.3 + 0.22 * (i % 3), 0.85, -9.1 + 0.2 * (i // 3)), (0.22, 0.18, 0.2),
            rgba(0.75, 0.6, 0.4))
    for i in range(4):
        L.o(veg, "Onion", "sphere", (-2.0 + 0.3 * i, 0.12, -9.5), (0.26, 0.24, 0.26), rgba(0.85, 0.65, 0.35))
    dresser = L.group(None, "Dresser")
    L.o(dresser, "Cabinet", "box", (4.6, 0.5, -4.4), (3.6, 1.0, 1.2), rgba(0.45, 0.6, 0.75))
    L.o(dresser, "Top", "box", (4.6, 1.02, -4.4), (3.8, 0.05, 1.3), WOODTOP)
    for x in (3.7, 5.5):
        L.o(dresser, "Door", "box", (x, 0.5, -5.02), (1.6, 0.8, 0.04), rgba(0.4, 0.54, 0.68))

    # Rugs, the sideboard along the left wall, baskets, logs and buckets about the floor.
    L.o(None, "Rug", "box", (0, 0.01, 4.3), (9.6, 0.02, 4.8), rgba(0.7, 0.25, 0.22))
    L.o(None, "RugBorder", "box", (0, 0.005, 4.3), (10.0, 0.01, 5.2), rgba(0.95, 0.8, 0.4))
    L.o(None, "Mat", "box", (-1.6, 0.01, -0.7), (5.2, 0.02, 1.3), rgba(0.35, 0.5, 0.65))
    side = L.group(None, "Sideboard")
    L.o(side, "Board", "box", (-6.7, 0.55, 3.0), (1.0, 1.1, 5.0), rgba(0.5, 0.36, 0.25))
    jar_colours = [(0.9, 0.5, 0.2), (0.6, 0.25, 0.3), (0.95, 0.85, 0.4), (0.4, 0.55, 0.3), (0.85, 0.3, 0.25)]
    for i in range(5):
        z = 1.0 + i * 1.0
        L.o(side, "Jar", "cylinder", (-6.7, 1.35, z), (0.35, 0.5, 0.35), rgba(*jar_colours[i], 1))
        L.o(side, "JarLid", "cylinder", (-6.7, 1.63, z), (0.38, 0.06, 0.38), rgba(0.9, 0.9, 0.88))
    for z in (1.5, 3.5):
        L.o(side, "StandingPlate", "cylinder", (-6.9, 1.45, z), (0.6, 0.05, 0.6), rgba(0.5, 0.65, 0.85), (0, 0, 80))
    L.kit(side, "Crate", (1.6, 0, -8.8), (0, -8, 0), (0.9, 0.9, 0.9))
    for i in range(9):
        L.kit(side, "Apple", (1.35 + 0.25 * (i % 3), 0.72, -9.05 + 0.25 * (i // 3)), scale=(2.4, 2.4, 2.4),
              colors={"skin": (0.85, 0.15, 0.12, 1) if i % 4 else (0.6, 0.8, 0.25, 1)})
    for x in (4.6, 5.6):
        L.kit(side, "Bucket", (x, 0, -8.4), scale=(2.2, 2.2, 2.2), pose="full",
              colors={"bucket": (0.6, 0.62, 0.66, 1)})
    logs = L.group(None, "Logs")
    for i in range(9):
        row_, col = divmod(i, 3)
        L.o(logs, "Log", "cylinder", (5.2 + 0.36 * col + 0.18 * row_, 0.18 + 0.32 * row_, 7.5),
            (0.34, 0.9, 0.34), rgba(0.5, 0.33, 0.2), (0, 0, 90))
    L.kit(logs, "Barrel", (6.4, 0, 6.6), scale=(0.8, 0.8, 0.8))
    for x in (-6.4, -5.8, -5.2):
        L.o(shelf, "Jar", "cylinder", (x, 1.3, 8.8), (0.3, 0.45, 0.3), rgba(0.85, 0.75, 0.55))
    L.o(side, "DogBed", "cylinder", (5.6, 0.06, -1.0), (1.5, 0.12, 1.2), rgba(0.55, 0.35, 0.55))
    L.o(side, "BedRim", "torus", (5.6, 0.14, -1.0), (1.5, 0.5, 1.2), rgba(0.45, 0.28, 0.45))
    basket = L.o(table, "Basket", "cylinder", (-1.4, 0.98, 3.5), (0.9, 0.2, 0.6), rgba(0.75, 0.55, 0.3))
    basket.cast_shadows = True
    for i in range(3):
        L.kit(table, "Bread", (-1.7 + 0.3 * i, 1.02, 3.5), (0, 90 + 15 * i, 0), (2.2, 2.2, 2.2),
              colors={"crust": (0.85, 0.6 - 0.05 * i, 0.3, 1)})
    for i in range(4):
        L.o(island, "PlateStack", "cylinder", (-4.0, 1.0 + 0.04 * i, -3.0), (0.6, 0.03, 0.6), rgba(0.96, 0.96, 0.94))
    L.kit(side, "Chair", (-5.4, 0, -1.6), (0, 60, 0), colors={"cushion": (0.4, 0.6, 0.85, 1)})
    L.kit(side, "Bucket", (-4.2, 0, 7.6), scale=(2.0, 2.0, 2.0), pose="full")
    L.o(side, "Mop", "cylinder", (-4.0, 1.0, 7.7), (0.06, 1.8, 0.06), rgba(0.6, 0.45, 0.3), (0, 0, 12))
    ball = L.o(None, "Ball", "sphere", (-4.0, 0.2, 0.8), (0.4, 0.4, 0.4), rgba(0.95, 0.3, 0.3))
    L.move(ball, [(0, -4.0, 0.2, 0.8), (2.0, -1.0, 0.2, 0.9), (4.0, 2.6, 0.2, 0.6), (6.0, 4.2, 0.2, 1.1),
                  (9.0, 1.0, 0.2, 0.8), (12.0, -2.5, 0.2, 1.0), (15.0, -5.0, 0.2, 0.9), (d, -5.0, 0.2, 0.9)])
    L.turn(ball, [(0, 0, 0, 0), (4, 0, 0, -170), (8, 0, 0, -340), (12, 0, 0, -510), (15, 0, 0, -680),
                  (d, 0, 0, -680)])

    # Look-alikes: sacks, pumpkins, pots, cakes, a second cheese and teapot.
    stores = L.group(None, "Stores")
    sack(L, stores, "Sack", (-5.0, 0, -6.0), rgba(0.96, 0.96, 0.94), rgba(0.3, 0.5, 0.85))
    sack(L, stores, "Sack", (-6.0, 0, -7.2), rgba(0.6, 0.45, 0.3), rgba(0.9, 0.8, 0.3))
    pumpkin(L, stores, "Pumpkin", (-2.6, 0, -8.2), rgba(0.4, 0.6, 0.3))
    pumpkin(L, stores, "Pumpkin", (-0.9, 0, -8.6), rgba(0.95, 0.93, 0.85))
    pot(L, stores, "Pot", (4.5, 1.05, 9.2), rgba(0.75, 0.45, 0.25))
    pot(L, stores, "Pot", (-5.4, 1.05, 9.2), rgba(0.25, 0.4, 0.75))
    cheese(L, stores, "Cheese", (3.4, 1.05, -4.4), rgba(0.85, 0.3, 0.2))
    teapot(L, stores, "Teapot", (-0.2, 1.05, 9.3), rgba(0.95, 0.95, 0.92))
    teapot(L, stores, "Teapot", (4.6, 1.05, -4.0), rgba(0.3, 0.4, 0.75))
    cheese(L, stores, "Cheese", (-6.7, 1.1, 5.6), rgba(0.55, 0.7, 0.35))
    cakes = L.group(None, "Cakes")
    L.kit(cakes, "Cake", (5.0, 1.05, -4.4), (0, 180, 0), (2.1, 2.1, 2.1),
          colors={"cake": (0.35, 0.2, 0.12, 1), "icing": (0.35, 0.2, 0.12, 1)})
    L.kit(cakes, "Cake", (6.1, 1.05, -4.3), (0, 150, 0), (2.0, 2.0, 2.0),
          colors={"icing": (0.97, 0.97, 0.95, 1), "cherry": (0.3, 0.2, 0.6, 1)})

    # People at work.
    cooks = L.group(None, "Cooks")
    baker_route = [(0, -2.6, -1.6), (6.5, -2.6, -1.6), (9.6, 4.9, 1.0), (11.2, 4.9, 6.9), (12.2, 1.6, 7.6),
                   (17.8, 1.6, 7.6), (18.2, 1.6, 6.9), (19.4, 4.9, 6.9), (21.4, 4.9, 2.0), (22.4, 1.9, 2.0),
                   (22.7, 1.9, 2.4), (23.1, 1.9, 2.4), (24.1, 5.6, 1.6), (d, 5.6, 1.6)]
    baker = L.kit(cooks, "Chef", (-2.6, 0, -1.6), (0, 180, 0), name="Baker", pose="carry",
                  colors={"apron": (0.85, 0.35, 0.4, 1)})
    routines.walk(L, baker, baker_route)
    cook_route = [(0, 1.8, -1.6), (2.0, 1.8, -1.6), (2.8, 1.6, -4.2), (3.6, -1.6, -6.3), (4.0, -1.6, -6.3),
                  (4.8, 1.4, -4.0), (5.6, 1.2, -1.6), (6.0, 0.4, -1.5), (6.2, 0.4, -1.6), (10.5, 0.4, -1.6),
                  (11.6, 4.9, 1.0), (12.8, 4.9, 6.9), (13.4, 2.8, 7.6), (20.8, 2.8, 7.6), (21.4, 0.0, 7.2),
                  (21.9, 0.0, 6.5), (22.6, 0.0, 6.5), (23.5, 0.4, 7.4), (d, 0.4, 7.4)]
    cook = L.kit(cooks, "Chef", (1.8, 0, -1.6), (0, 180, 0), name="Cook", pose="carry",
                 colors={"apron": (0.25, 0.5, 0.3, 1), "jacket": (0.95, 0.92, 0.85, 1)})
    routines.walk(L, cook, cook_route)
    granny_route = [(0, -1.0, 7.4), (10.5, -1.0, 7.4), (12.0, -1.75, 6.6), (13.4, -1.75, 6.6), (14.2, -1.0, 7.4),
                    (16, -5.4, 6.8), (d, -5.4, 6.8)]
    granny = walker(L, cooks, granny_route, colors={"hair": (0.85, 0.85, 0.85, 1), "shirt": (0.6, 0.35, 0.6, 1)})
    granny.name = "Granny"
    for i, shirt in enumerate(((0.95, 0.75, 0.2, 1), (0.3, 0.6, 0.9, 1))):
        pts = [(-5.6, 1.6), (5.6, 1.6), (5.6, 6.7), (-5.6, 6.7)]
        if i:
            pts = pts[2:] + pts[:2]
        route = [stop for stop in routines.loop_route(pts, 0.5 + i, 16.5, laps=1.4) if stop[0] <= 16.5]
        route.append((17.5, *((-0.9, 6.6) if i else (0.9, 6.6))))
        kid = walker(L, cooks, route + [(d, *route[-1][1:])], kit="Child",
                     colors={"shirt": shirt, "skin": (0.9, 0.72, 0.58, 1), "hair": (0.3, 0.2, 0.1, 1)})
        L.show(kid, [(0, 17.5)])

    # Animals: the cat on the counter, the dog under the table, mice after dark.
    animals = L.group(None, "Animals")
    cat = L.kit(animals, "Cat", (-4.6, 1.05, 8.7), colors={"fur": (0.25, 0.25, 0.27, 1)})
    routines.walk(L, cat, [(0, -4.6, 8.7), (4, -3.0, 8.7), (7, -3.0, 8.7), (10.5, -1.6, 8.7), (13, -1.6, 8.7),
                           (15, 0.5, 8.7), (18, 0.5, 8.7), (21, -4.6, 8.7), (d, -4.6, 8.7)])
    dog = L.kit(animals, "Dog", (5.6, 0, -1.0), (0, 200, 0), colors={"fur": (0.75, 0.55, 0.3, 1)})
    routines.walk(L, dog, [(0, 5.6, -1.0), (17, 5.6, -1.0), (21, -4.6, 1.9), (d, -4.6, 1.9)])
    for i in range(2):
        mouse = L.group(animals, "Mouse", (-7.5, 0, -7.5 + i))
        L.o(mouse, "Body", "sphere", (0, 0.09, 0), (0.14, 0.14, 0.26), rgba(0.55, 0.55, 0.58))
        L.o(mouse, "Ear", "sphere", (0, 0.16, 0.1), (0.12, 0.08, 0.04), rgba(0.8, 0.6, 0.6))
        L.o(mouse, "Tail", "cylinder", (0, 0.04, -0.2), (0.02, 0.2, 0.02), rgba(0.8, 0.6, 0.6), (90, 0, 0))
        start = 21 + 2.5 * i
        L.show(mouse, [(start, d)])
        routines.walk(L, mouse, [(start, -7.5, -7.5 + i), (start + 2, -3.0, -5.0 + i), (start + 3.5, -3.0, -5.0 + i),
                                 (start + 5.5, -7.5, -7.5 + i), (d, -7.5, -7.5 + i)], limbs=False)

    # Steam from the soup pot.
    steam = L.group(None, "Steam")
    for i in range(4):
        puff = L.o(steam, "Puff", "sphere", (2.8, 1.7, 9.2), (0.3, 0.3, 0.3), rgba(0.95, 0.95, 0.97, 0.9))
        start = 13.0 + i * 1.8
        L.show(puff, [(start, start + 3.5)])
        L.move(puff, [(start, 2.8, 1.7, 9.2), (start + 3.5, 2.8 + 0.3 * (i % 2), 3.6, 9.8)])
        L.size(puff, [(start, 0.3, 0.3, 0.3), (start + 3.5, 0.9, 0.8, 0.9)])

    # The targets, in the order the meal needs them.
    flour = sack(L, None, "FlourSack", (-4.0, 0, -6.3), rgba(0.96, 0.94, 0.88), rgba(0.9, 0.3, 0.25), target=True)
    L.clue(flour, "the sack that starts the birthday cake", "生日蛋糕从这袋开始")
    gourd = pumpkin(L, None, "Pumpkin", (-1.6, 0, -7.3), rgba(0.97, 0.55, 0.12), target=True,
                    find=[(0, 3.6), (6.5, 9.8)])
    held = carried_keys(cook_route[4:7], 1.25, 0.55)
    L.move(gourd, [(0, -1.6, 0.33, -7.3), (4.0, -1.6, 0.33, -7.3)] + held[1:] +
           [(6.3, 0.3, 1.31, -2.55), (d, 0.3, 1.31, -2.55)])
    L.show(gourd, [(0, 9.8)])
    L.clue(gourd, "the pumpkin the cook picks for soup", "厨师挑去煮汤的南瓜")
    soup, lid = pot(L, None, "SoupPot", (2.8, 1.05, 9.2), rgba(0.78, 0.78, 0.8), target=True,
                    find=[(0, 20.8), (22.6, d)])
    L.move(soup, [(0, 2.8, 1.33, 9.2), (20.8, 2.8, 1.33, 9.2), (21.1, 2.6, 1.45, 8.1), (21.4, -0.5, 1.45, 7.1),
                  (21.9, 0.0, 1.45, 6.0), (22.4, 0.0, 1.17, 4.5), (d, 0.0, 1.17, 4.5)])
    up, down = 0.5 / 0.56, 0.3 / 0.56
    L.move(lid, [(0, 0, down, 0), (13.6, 0, down, 0), (14.0, 0, up, 0), (19.6, 0, up, 0), (20.0, 0, down, 0),
                 (d, 0, down, 0)])
    L.clue(soup, "the pot the pumpkin soup steams in", "炖南瓜汤冒热气的锅")
    board_cheese = cheese(L, None, "Cheese", (-0.9, 0.96, -2.9), rgba(0.95, 0.75, 0.2), target=True)
    L.clue(board_cheese, "the cheese right where the cooks work", "就在厨师手边的奶酪")
    pot_of_tea = teapot(L, None, "Teapot", (-1.0, 1.05, 8.6), rgba(0.35, 0.6, 0.55), target=True,
                        find=[(0, 10.5), (13.0, d)])
    L.move(pot_of_tea, [(0, -1.0, 1.35, 8.6), (10.5, -1.0, 1.35, 8.6), (12.0, -1.75, 1.35, 6.1),
                        (12.8, -1.75, 1.18, 4.6), (d, -1.75, 1.18, 4.6)])
    L.clue(pot_of_tea, "the teapot grandma brings to the table", "奶奶端上桌的茶壶")
    cake = L.kit_target("Cake", "Cake", (1.9, 0.88, 3.3), (0, 180, 0), (2.3, 2.3, 2.3),
                        colors={"icing": (0.97, 0.75, 0.85, 1), "candle": (0.95, 0.85, 0.3, 1)},
                        find=[(24.2, d)])
    L.show(cake, [(17.8, d)])
    held = carried_keys(baker_route[5:11], 1.0, 0.5)
    L.move(cake, [(0, *held[0][1:])] + held + [(23.0, 1.9, 0.88, 3.3), (d, 1.9, 0.88, 3.3)])
    L.show(part(cake, "Flame"), [(23.8, 27.5)])
    for name, gone in (("TopLayer", 28.6), ("TopIcing", 28.6), ("Cherry", 28.0), ("Candle", 27.5)):
        L.show(part(cake, name), [(0, gone)])
    L.clue(cake, "the birthday cake, fresh from the oven", "刚出炉的生日蛋糕")
    # The moments a player notices, shown over the time slider.
    L.moment(8, "spark")
    L.moment(14, "sunset")
    L.moment(20, "lights")
    L.moment(23, "bell")
    return L
