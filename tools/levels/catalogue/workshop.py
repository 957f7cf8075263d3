"""The Workshop level: one day in the clockmaker's workshop, from the first light to the lamps.
In the morning the apprentice carries a bucket of sand in from the yard and tips it into the
furnace while the clockmaker taps at a clock case with his hammer; gears turn on the wall board
and the wall clocks tick. The furnace glows, the glassblower draws out a glowing blob of glass
and shapes it at the bench; the cuckoo calls the hour. In the afternoon the cat wakes on its
stool and strolls to the window, a customer calls for her pocket watch, and the clockmaker
fits caps, bulbs and pillars together into the hourglass that is the game's own emblem. As the
evening comes the candles burn down, the oil lamps are lit and the sand starts to run."""

import math

from levels.scene_model import Level
from levels.palette import DARKWOOD, SAND, WOOD, rgba
from levels.decor import stage
from levels.placing import person_colors
from levels.routines import flap, walk
from levels.lv6_decor import child, daylight, light_up, spin_keys

BRASS = rgba(0.85, 0.68, 0.3)
GLASS = rgba(0.75, 0.9, 1.0, 0.85)
WALL_Z = 6.6
BENCH = (0.8, 1.0, 2.2)      # the main workbench: centre x, top height, centre z
GLOW = (1.0, 0.55, 0.15)
WARM = (1.0, 0.8, 0.45)


def gear(L, parent, name, pos, colour, teeth=8, size=0.8, target=False, find=None):
    """A gear on the wall board: a toothed plate round a round boss, facing the room."""
    mount = L.group(parent, name + "Mount", pos, (-90, 0, 0))
    if target:
        g = L.target(name, "sphere", (0, 0, 0), (0.22, 0.22, 0.22), colour, parent=mount, find=find,
                     collider=("box", (0, 0, 0), (3.4, 1.4, 3.4)))
    else:
        g = L.o(mount, name, "sphere", (0, 0, 0), (0.22, 0.22, 0.22), colour)
    L.part(g, "Plate", "cylinder", (0, -0.05, 0), (size * 0.8, 0.08, size * 0.8), colour)
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        L.part(g, "Tooth", "box", (round(size * 0.45 * math.cos(a), 3), -0.05, round(size * 0.45 * math.sin(a), 3)),
               (0.12, 0.08, 0.14), colour, (0, round(-math.degrees(a), 1), 0))
    return mount, g


def watch(L, parent, name, pos, case, rot=(0, 0, 0), target=False, find=None):
    """A pocket watch lying open: case, face, hands, crown and a loop of chain."""
    if target:
        g = L.target(name, "cylinder", pos, (0.42, 0.06, 0.42), case, rot, find=find,
                     collider=("box", (0, 2.0, 0.1), (1.6, 8.0, 1.75)))
    else:
        g = L.o(parent, name, "cylinder", pos, (0.42, 0.06, 0.42), case, rot)
    L.part(g, "Face", "cylinder", (0, 0.02, 0), (0.34, 0.04, 0.34), rgba(0.97, 0.95, 0.88))
    L.part(g, "Hands", "box", (0.04, 0.045, 0.02), (0.14, 0.02, 0.03), rgba(0.1, 0.1, 0.1))
    L.part(g, "Crown", "sphere", (0, 0, 0.25), (0.08, 0.08, 0.08), case)
    L.part(g, "Chain", "torus", (0, 0, 0.42), (0.28, 0.05, 0.28), case)
    return g


def hourglass(L, parent, name, pos, height=1.0, target=False, find=None):
    """An hourglass: two caps, two glass bulbs and three pillars, with sand inside."""
    s = height
    if target:
        g = L.target(name, "cylinder", pos, (0.62 * s, 0.08 * s, 0.62 * s), DARKWOOD, find=find,
                     collider=("box", (0, 5.5, 0), (1.2, 11.5, 1.2)))
    else:
        g = L.o(parent, name, "cylinder", pos, (0.62 * s, 0.08 * s, 0.62 * s), DARKWOOD)
    parts = {}
    parts["LowerBulb"] = L.part(g, "LowerBulb", "sphere", (0, 0.27 * s, 0), (0.44 * s, 0.46 * s, 0.44 * s), GLASS)
    parts["UpperBulb"] = L.part(g, "UpperBulb", "sphere", (0, 0.69 * s, 0), (0.44 * s, 0.46 * s, 0.44 * s), GLASS)
    parts["TopCap"] = L.part(g, "TopCap", "cylinder", (0, 0.96 * s, 0), (0.62 * s, 0.08 * s, 0.62 * s), DARKWOOD)
    for k in range(3):
        a = 2 * math.pi * k / 3 + 0.5
        parts[f"Pillar{k}"] = L.part(g, f"Pillar{k}", "cylinder",
                                     (round(0.26 * s * math.cos(a), 3), 0.48 * s, round(0.26 * s * math.sin(a), 3)),
                                     (0.05 * s, 0.9 * s, 0.05 * s), DARKWOOD)
    parts["TopSand"] = L.part(g, "TopSand", "sphere", (0, 0.64 * s, 0), (0.3 * s, 0.2 * s, 0.3 * s), SAND)
    parts["BottomSand"] = L.part(g, "BottomSand", "sphere", (0, 0.12 * s, 0), (0.3 * s, 0.1 * s, 0.3 * s), SAND)
    return g, parts


def build(seed):
    L = Level("Workshop", 40, view=12, light_rot=(55, 35, 0), seed=seed)
    rng = L.rng
    d = L.duration
    daylight(L, [(0, "morning"), (10, "day"), (22, "afternoon"), (29, "dusk"), (34, "lamplight"), (d, "lamplight")])
    stage(L, rgba(0.52, 0.36, 0.24), rgba(0.35, 0.28, 0.25), depth=(-14, 8), width=16)

    room = L.group(None, "Room")
    L.o(room, "BackWall", "box", (0, 3.0, WALL_Z + 0.2), (16, 6.0, 0.4), rgba(0.62, 0.52, 0.42))
    L.o(room, "Skirting", "box", (0, 0.15, WALL_Z - 0.02), (16, 0.3, 0.06), DARKWOOD)
    boards = L.group(room, "Boards")
    for i in range(9):
        L.o(boards, "Board", "box", (-7.2 + 1.8 * i, 0.005, -2.0), (0.04, 0.01, 16), rgba(0.42, 0.28, 0.18))
    L.o(room, "Rug", "box", (0.5, 0.02, -5.2), (4.5, 0.03, 2.8), rgba(0.6, 0.2, 0.2))
    L.o(room, "RugBorder", "box", (0.5, 0.015, -5.2), (4.9, 0.02, 3.2), rgba(0.85, 0.7, 0.35))
    for x in (-2.5,):
        frame = L.group(room, "Window", (x, 2.6, WALL_Z - 0.02))
        pane = L.o(frame, "Pane", "box", (0, 0, 0), (1.4, 1.6, 0.04), rgba(0.75, 0.85, 0.95))
        L.tint(pane, [(0, 0.8, 0.85, 0.9, 1), (10, 0.6, 0.8, 0.98, 1), (29, 0.95, 0.6, 0.4, 1),
                      (34, 0.15, 0.15, 0.3, 1), (d, 0.1, 0.1, 0.25, 1)])
        L.o(frame, "Mullion", "box", (0, 0, -0.03), (0.08, 1.6, 0.04), DARKWOOD)
        L.o(frame, "Transom", "box", (0, 0, -0.03), (1.4, 0.08, 0.04), DARKWOOD)
        L.o(frame, "Sill", "box", (0, -0.85, -0.15), (1.6, 0.1, 0.35), DARKWOOD)

    # Shelves along the back wall: jars, bottles, glass baubles, small hourglasses.
    shelves = L.group(None, "Shelves")
    for y in (1.6, 3.1):
        L.o(shelves, "Shelf", "box", (3.4, y, WALL_Z - 0.25), (5.6, 0.1, 0.5), WOOD)
    L.o(shelves, "ToolRack", "box", (-0.6, 2.6, WALL_Z - 0.06), (2.3, 1.6, 0.08), rgba(0.45, 0.3, 0.2))
    bottles = L.group(None, "Bottles")
    for k in range(6):
        L.kit(bottles, "Bottle", (1.0 + 0.45 * k, 1.65, WALL_Z - 0.25), scale=(2.2, 2.2, 2.2),
              colors={"glass": ((0.3, 0.6, 0.4, 1), (0.5, 0.35, 0.2, 1), (0.3, 0.45, 0.8, 1))[k % 3]})
    baubles = L.group(None, "Baubles")
    for k, colour in enumerate((rgba(0.3, 0.55, 0.95), rgba(0.3, 0.8, 0.45), rgba(0.85, 0.35, 0.7),
                                rgba(0.95, 0.85, 0.3))):
        b = L.o(baubles, "Bauble", "sphere", (4.2 + 0.55 * k, 3.55, WALL_Z - 0.25), (0.5, 0.5, 0.5), colour)
        L.part(b, "Stand", "cylinder", (0, -0.38, 0), (0.08, 0.18, 0.08), BRASS)
    glasses = L.group(None, "Hourglasses")
    for x in (-0.4, 1.4, 2.4):
        hourglass(L, glasses, "SmallHourglass", (x, 3.19 if x > 0 else 1.06, WALL_Z - 0.25 if x > 0 else 3.0),
                  height=0.8)

    # The gear board and the wall clocks.
    board = L.group(None, "GearBoard")
    L.o(board, "Panel", "box", (-4.6, 3.7, WALL_Z - 0.05), (2.6, 1.4, 0.06), rgba(0.3, 0.22, 0.16))
    gears = L.group(None, "Gears")
    spots = ((-5.5, 4.0, 0.8), (-4.6, 3.45, 0.7), (-3.7, 4.0, 0.8), (-1.2, 4.0, 0.7), (-0.2, 3.75, 0.6),
             (-5.3, 3.1, 0.6), (0.7, 4.05, 0.7))
    spots += ((2.5, 4.05, 0.8),)
    for k, (x, y, size) in enumerate(spots):
        colour = (rgba(0.7, 0.72, 0.75), rgba(0.75, 0.45, 0.3), rgba(0.55, 0.55, 0.6))[k % 3]
        mount, g = gear(L, gears, "Gear", (x, y, WALL_Z - 0.1), colour, size=size)
        L.turn(g, spin_keys(0, d, (3 + k % 3) * (1 if k % 2 else -1)))
    clocks = L.group(None, "Clocks")
    for k, (x, y) in enumerate(((5.8, 4.6), (-2.6, 4.8))):
        c = L.group(clocks, "WallClock", (x, y, WALL_Z - 0.1))
        L.o(c, "Case", "cylinder", (0, 0, 0), (0.9, 0.1, 0.9), DARKWOOD, (-90, 0, 0))
        L.o(c, "Dial", "cylinder", (0, 0, -0.04), (0.76, 0.04, 0.76), rgba(0.97, 0.95, 0.88), (-90, 0, 0))
        hand = L.group(c, "Hand", (0, 0, -0.08))
        L.o(hand, "Needle", "box", (0, 0.16, 0), (0.04, 0.32, 0.02), rgba(0.1, 0.1, 0.1))
        L.turn(hand, [(t, 0, 0, -15.0 * t * (k + 1)) for t in range(0, 41, 4)])

    # The furnace, the benches and the furniture.
    furnace = L.group(None, "Furnace")
    L.o(furnace, "Body", "box", (-6.0, 1.5, 4.6), (2.0, 3.0, 2.2), rgba(0.45, 0.38, 0.36))
    L.o(furnace, "Chimney", "box", (-6.8, 4.5, 5.2), (0.7, 3.0, 0.9), rgba(0.4, 0.34, 0.32))
    mouth = L.o(furnace, "Mouth", "box", (-5.7, 1.3, 3.48), (0.9, 0.8, 0.04), rgba(0.25, 0.1, 0.05))
    L.glow(mouth, [(0, 0.2, 0.05, 0), (6, 0.2, 0.05, 0), (8, *GLOW), (20, *GLOW), (24, 0.5, 0.2, 0.05),
                   (d, 0.5, 0.2, 0.05)])
    L.o(furnace, "Bellows", "wedge", (-4.5, 0.3, 4.6), (0.6, 0.3, 0.9), rgba(0.45, 0.3, 0.2))
    furniture = L.group(None, "Furniture")
    bench = L.group(furniture, "Workbench", (BENCH[0], 0, BENCH[2]))
    L.o(bench, "Top", "box", (0, BENCH[1] - 0.06, 0), (4.4, 0.12, 1.6), rgba(0.55, 0.38, 0.22))
    for x in (-2.0, 2.0):
        for z in (-0.65, 0.65):
            L.o(bench, "Leg", "box", (x, (BENCH[1] - 0.12) / 2, z), (0.14, BENCH[1] - 0.12, 0.14), DARKWOOD)
    side = L.group(furniture, "SideBench", (4.2, 0, -2.4))
    L.o(side, "Top", "box", (0, 0.84, 0), (2.8, 0.1, 1.1), rgba(0.5, 0.34, 0.2))
    for x in (-1.25, 1.25):
        L.o(side, "Leg", "box", (x, 0.4, 0), (0.12, 0.8, 0.9), DARKWOOD)
    L.kit(furniture, "Chair", (0.8, 0, 0.9), (0, 0, 0), colors={"wood": (0.45, 0.3, 0.18, 1)})
    L.kit(furniture, "Table", (-3.6, 0, -6.6), colors={"wood": (0.5, 0.34, 0.2, 1)})
    stool = L.group(furniture, "Stool", (-3.8, 0, -2.6))
    L.o(stool, "Seat", "cylinder", (0, 0.7, 0), (0.8, 0.1, 0.8), WOOD)
    L.o(stool, "Leg", "cylinder", (0, 0.33, 0), (0.14, 0.66, 0.14), DARKWOOD)
    store = L.group(None, "Store")
    for k, (x, z) in enumerate(((-6.6, 1.0), (-6.6, -0.2), (6.6, 1.8), (-6.4, -8.5), (6.4, -8.4))):
        L.kit(store, "Barrel" if k % 2 else "Crate", (x, 0, z), (0, rng.uniform(-20, 20), 0),
              colors={"wood": (0.5, 0.34, 0.2, 1)})
    for x, z in ((-6.6, 2.3), (6.2, -6.4)):
        L.o(store, "SandSack", "sphere", (x, 0.35, z), (0.9, 0.7, 0.7), rgba(0.85, 0.78, 0.55))

    # Things on the benches: buckets, hammers, candles, lanterns, watches.
    tools = L.group(None, "Tools")
    for x, pose, colour in ((-6.2, "empty", (0.5, 0.5, 0.55, 1)), (-4.2, "full", (0.55, 0.35, 0.2, 1)),
                            (5.6, "empty", (0.5, 0.5, 0.55, 1))):
        L.kit(tools, "Bucket", (x, 0, 3.0 if x < 0 else -4.0), scale=(1.8, 1.8, 1.8), pose=pose,
              colors={"bucket": colour, "water": (0.35, 0.55, 0.85, 1)})
    for x, y, z, rot in ((-1.2, 2.9, WALL_Z - 0.12, (-90, 0, 90)), (-0.4, 2.9, WALL_Z - 0.12, (-90, 0, 90)),
                         (3.6, 0.89, -2.6, (0, 30, 0))):
        L.kit(tools, "Hammer", (x, y, z), rot, scale=(2.2, 2.2, 2.2), colors={"handle": (0.6, 0.42, 0.25, 1)})
    candles = L.group(None, "Candles")
    flames = []
    for x, y, z in ((3.0, 0.89, -2.2), (5.2, 0.89, -2.7), (-1.0, 1.0, 2.5), (2.6, 1.0, 2.6), (-3.6, 0.75, -6.6),
                    (6.0, 1.7, WALL_Z - 0.25), (0.4, 1.7, WALL_Z - 0.25)):
        c = L.o(candles, "Candle", "cylinder", (x, y + 0.3, z), (0.16, 0.6, 0.16), rgba(0.95, 0.92, 0.8))
        L.part(c, "Holder", "cylinder", (0, -0.3, 0), (0.34, 0.05, 0.34), BRASS)
        f = L.part(c, "Flame", "sphere", (0, 0.38, 0), (0.09, 0.16, 0.09), rgba(1, 0.75, 0.3))
        flames.append(f)
        L.size(c, [(0, 0.16, 0.6, 0.16), (22, 0.16, 0.6, 0.16), (d, 0.16, 0.42, 0.16)])
        L.move(c, [(0, x, y + 0.3, z), (22, x, y + 0.3, z), (d, x, y + 0.21, z)])
    for f in flames:
        light_up(L, f, (22, 23), (1.0, 0.7, 0.25), duration=d)
    lamps = L.group(None, "Lamps")
    for x, y, z in ((-0.9, 1.0, 1.9), (5.0, 0.89, -2.1), (-3.0, 1.8, WALL_Z - 0.35), (-5.2, 3.05, 4.2),
                    (6.6, 0.83, 1.8)):
        lamp = L.kit(lamps, "Lantern", (x, y, z), scale=(2.0, 2.0, 2.0), colors={"metal": (0.25, 0.22, 0.2, 1)})
        light_up(L, child(lamp, "Glass"), (31, 32.5), WARM, duration=d)
    tray = L.group(None, "Watches")
    for k, (x, colour) in enumerate(((2.0, BRASS), (2.55, rgba(0.75, 0.76, 0.8)), (3.1, rgba(0.8, 0.55, 0.35)),
                                     (2.3, rgba(0.75, 0.76, 0.8)), (2.85, BRASS), (0.4, rgba(0.8, 0.55, 0.35)))):
        watch(L, tray, "Watch", (x, BENCH[1] + 0.03, BENCH[2] + (0.2 if k < 3 else -0.35)), colour, (0, 20 * k, 0))

    # Jars and books on the upper shelf, grandfather clocks in the corner, crates of sand.
    jars = L.group(None, "Jars")
    for k in range(7):
        j = L.o(jars, "Jar", "cylinder", (0.9 + 0.5 * k, 3.42, WALL_Z - 0.3), (0.34, 0.5, 0.34),
                (rgba(0.85, 0.78, 0.55, 0.9), rgba(0.55, 0.75, 0.9, 0.9), rgba(0.7, 0.55, 0.4, 0.9))[k % 3])
        L.part(j, "Lid", "cylinder", (0, 0.28, 0), (0.36, 0.06, 0.36), DARKWOOD)
    books = L.group(None, "Books")
    for k in range(10):
        L.o(books, "Book", "box", (4.6 + 0.16 * k, 1.9, WALL_Z - 0.3), (0.13, 0.5 + 0.06 * (k % 3), 0.36),
            (rgba(0.6, 0.2, 0.2), rgba(0.2, 0.35, 0.55), rgba(0.3, 0.5, 0.3), rgba(0.75, 0.6, 0.3))[k % 4])
    corner = L.group(None, "ClockCorner")
    for k, z in enumerate((-5.6, -4.2)):
        gc = L.group(corner, "Longcase", (6.0, 0, z), (0, -90, 0))
        L.o(gc, "Trunk", "box", (0, 1.1, 0), (0.7, 2.2, 0.45), rgba(0.45 - 0.1 * k, 0.28, 0.16))
        L.o(gc, "Hood", "box", (0, 2.55, 0), (0.8, 0.7, 0.5), rgba(0.4 - 0.1 * k, 0.24, 0.14))
        L.o(gc, "Face", "cylinder", (0, 2.55, 0.26), (0.5, 0.03, 0.5), rgba(0.97, 0.95, 0.88), (90, 0, 0))
        L.o(gc, "Window", "box", (0, 1.3, 0.23), (0.35, 0.9, 0.02), rgba(0.2, 0.15, 0.1))
        swing = L.group(gc, "Swing", (0, 1.8, 0.25))
        L.o(swing, "Rod", "box", (0, -0.35, 0), (0.04, 0.7, 0.02), BRASS)
        L.o(swing, "Bob", "sphere", (0, -0.72, 0), (0.18, 0.18, 0.05), BRASS)
        L.turn(swing, [(round(0.75 * i, 2), 0, 0, 12 if (i + k) % 2 else -12) for i in range(54)])
    for k, (x, z) in enumerate(((-6.8, -2.0), (-6.8, -3.2), (-5.7, -9.0), (5.2, -9.2))):
        L.kit(store, "Crate", (x, 0, z), (0, 15 * k, 0), scale=(0.8, 0.8, 0.8), colors={"wood": (0.6, 0.42, 0.25, 1)})
    display = L.group(None, "Display")
    L.kit(display, "Table", (2.6, 0, -7.0), colors={"wood": (0.45, 0.3, 0.18, 1)})
    for k, x in enumerate((2.1, 2.6, 3.1)):
        mc = L.group(display, "MantelClock", (x, 0.76, -7.0), (0, 180, 0))
        L.o(mc, "Case", "roundedBox", (0, 0.22, 0), (0.38, 0.44, 0.2), (rgba(0.5, 0.3, 0.15), BRASS, DARKWOOD)[k])
        L.o(mc, "Dial", "cylinder", (0, 0.26, 0.11), (0.26, 0.02, 0.26), rgba(0.97, 0.95, 0.88), (90, 0, 0))
    for x in (1.4, 3.8):
        L.kit(display, "Chair", (x, 0, -7.4), (0, 90 if x < 2 else -90, 0), colors={"wood": (0.45, 0.3, 0.18, 1)})
    sweeper = L.kit(L.group(None, "Helpers"), "Person", (-1.0, 0, -8.0), name="Sweeper",
                    colors=dict(person_colors(rng), shirt=(0.6, 0.5, 0.3, 1)))
    walk(L, sweeper, [(0, -1.0, -8.2), (6, 3.5, -8.2), (8, 3.5, -8.2), (16, -4.5, -8.5), (19, -4.5, -8.5),
                      (28, 2.0, -8.0), (d, 2.0, -8.0)])
    broom = L.group(None, "Broom")
    L.o(broom, "Stick", "cylinder", (6.6, 0.8, -0.8), (0.06, 1.6, 0.06), WOOD, (0, 0, 12))
    L.o(broom, "Brush", "box", (6.45, 0.1, -0.8), (0.5, 0.2, 0.12), rgba(0.75, 0.6, 0.3))

    # Birds: a canary in its cage, a sparrow at the window.
    birds = L.group(None, "Birds")
    cage = L.group(None, "Cage")
    L.o(cage, "Base", "cylinder", (6.3, 2.0, 2.6), (0.7, 0.06, 0.7), BRASS)
    L.o(cage, "Dome", "hemisphere", (6.3, 2.0, 2.6), (0.7, 0.9, 0.7), rgba(0.85, 0.75, 0.4, 0.35))
    L.o(cage, "Stand", "cylinder", (6.3, 1.0, 2.6), (0.08, 2.0, 0.08), DARKWOOD)
    canary = L.kit(birds, "Bird", (6.3, 2.05, 2.6), (0, 180, 0), (2.0, 2.0, 2.0),
                   colors={"feathers": (0.98, 0.88, 0.2, 1), "wings": (0.95, 0.8, 0.2, 1)})
    L.turn(canary, [(t, 0, 180 + (40 if (t // 3) % 2 else -40), 0) for t in range(0, 40, 3)] + [(d, 0, 180, 0)])
    sparrow = L.kit(birds, "Bird", (-2.2, 1.79, WALL_Z - 0.2), (0, 160, 0), (2.0, 2.0, 2.0),
                    colors={"feathers": (0.5, 0.38, 0.25, 1)})
    L.show(sparrow, [(0, 18), (24, d)])

    # The people: the clockmaker, the apprentice, the glassblower, a customer.
    people = L.group(None, "People")
    maker = L.kit(people, "Person", (0.8, 0, 0.9), (0, 0, 0), name="Clockmaker",
                  colors=dict(person_colors(rng), shirt=(0.35, 0.3, 0.45, 1), hair=(0.8, 0.8, 0.8, 1)))
    walk(L, maker, [(0, 0.8, 0.9), (11, 0.8, 0.9), (13, 3.8, -1.4), (16, 3.8, -1.4), (18, 0.8, 0.9),
                    (d, 0.8, 0.9)])
    arm = child(maker, "ArmR")
    L.tracks = [tr for tr in L.tracks if not (tr[0] is arm and tr[1] == "rotation")]
    L.turn(arm, [(0, 0, 0, 0)] + [(round(2 + 0.5 * i, 2), -70 if i % 2 else -40, 0, 0) for i in range(17)] +
           [(11, 0, 0, 0), (20, 0, 0, 0)] + [(round(20.5 + 0.6 * i, 2), -60 if i % 2 else -30, 0, 0) for i in range(15)] +
           [(d, -30, 0, 0)])
    blower = L.kit(people, "Chef", (-3.6, 0, 2.6), (0, 200, 0), name="Glassblower", pose="carry",
                   colors={"jacket": (0.35, 0.3, 0.28, 1), "apron": (0.55, 0.35, 0.2, 1), "hat": (0.3, 0.3, 0.3, 1)})
    walk(L, blower, [(0, -3.0, 2.2), (9, -3.0, 2.2), (11, -4.2, 2.9), (12, -3.2, 2.2), (13, -2.4, 1.2),
                     (19, -2.4, 1.2), (21, -3.0, 2.2), (d, -3.0, 2.2)])
    apprentice = L.kit(people, "Child", (8, 0, -0.6), name="Apprentice",
                       colors=dict(person_colors(rng), shirt=(0.3, 0.55, 0.4, 1)))
    app_route = [(0, 8.5, -0.6), (1, 7.0, -0.6), (5, -2.0, -0.6), (7, -4.2, 2.9), (9, -4.2, 2.9), (10.5, -2.0, -0.6),
                 (14, 8.5, -0.6), (21, 8.5, -0.6), (25, 4.0, -1.2), (d, 4.0, -1.2)]
    walk(L, apprentice, app_route)
    customer = L.kit(people, "Person", (8.5, 0, -4.0), name="Customer",
                     colors=dict(person_colors(rng), shirt=(0.75, 0.3, 0.5, 1)))
    walk(L, customer, [(0, 8.5, -4.2), (17, 8.5, -4.2), (20, 2.6, -0.2), (24, 2.6, -0.2), (27, 8.5, -4.2),
                       (d, 8.5, -4.2)])
    mice = L.group(None, "Mice")
    for k in range(2):
        m = L.o(mice, "Mouse", "sphere", (0, 0.08, 0), (0.18, 0.14, 0.28), rgba(0.55, 0.5, 0.48))
        L.part(m, "Tail", "box", (0, 0, -0.22), (0.02, 0.02, 0.2), rgba(0.7, 0.55, 0.55))
        route = [(0, -6.8, -5 + 3 * k), (6 + k, -6.8, -5 + 3 * k), (8 + k, -5.6, -3.5 + 3 * k), (12 + k, -5.6, -3.5 + 3 * k),
                 (14 + k, -6.8, -5 + 3 * k), (d, -6.8, -5 + 3 * k)]
        keys = [(t, x, 0.08, z) for t, x, z in route]
        L.move(m, keys)

    # ---- what the player looks for
    bucket = L.kit_target("SandBucket", "Bucket", (7.3, 0, -0.2), scale=(1.8, 1.8, 1.8), pose="full",
                          colors={"bucket": (0.4, 0.55, 0.8, 1), "water": (0.92, 0.82, 0.55, 1)},
                          collider=("box", (0, 0.2, 0), (0.42, 0.46, 0.42)), find=[(2.3, 5.4)])
    L.clue(bucket, "the bucket the apprentice carries in", "学徒提进来的桶")
    L.move(bucket, [(t, x - 0.1, 0.35, z - 0.4) for t, x, z in app_route[:4]] +
           [(7.6, -4.8, 1.2, 3.2), (8.3, -4.8, 1.2, 3.2), (9, -4.3, 0.35, 2.5)] +
           [(t, x - 0.1, 0.35, z - 0.4) for t, x, z in app_route[5:7]] + [(d, 8.4, 0.35, -1.0)])
    L.show(bucket, [(0, 14)])
    L.turn(bucket, [(0, 0, 0, 0), (7, 0, 0, 0), (7.6, 0, 0, 60), (8.3, 0, 0, 60), (9, 0, 0, 0), (d, 0, 0, 0)])

    blob = L.target("GlassBlob", "sphere", (-5.4, 1.3, 3.2), (0.6, 0.6, 0.6), rgba(1, 0.55, 0.1),
                    collider=("sphere", (0, 0, 0), 0.55), find=[(13.2, 19)])
    L.clue(blob, "the glass still glowing from the fire", "刚出炉还发着光的玻璃")
    blob.emission = GLOW
    L.part(blob, "Stand", "cylinder", (0, -0.38, 0), (0.08, 0.18, 0.08), BRASS)
    L.show(blob, [(10.5, 24)])
    L.move(blob, [(0, -5.4, 1.3, 3.2), (11, -5.4, 1.3, 3.2), (12, -3.0, 1.35, 1.6), (13, -2.0, 1.38, 1.9),
                  (d, -2.0, 1.38, 1.9)])
    L.glow(blob, [(0, *GLOW), (17, *GLOW), (20, 0.2, 0.35, 0.5), (d, 0.2, 0.35, 0.5)])
    L.tint(blob, [(0, 1, 0.55, 0.1, 1), (17, 1, 0.55, 0.1, 1), (20, 0.4, 0.75, 0.95, 1), (d, 0.4, 0.75, 0.95, 1)])

    cuckoo_clock = L.group(clocks, "CuckooClock", (3.9, 4.4, WALL_Z - 0.3))
    L.o(cuckoo_clock, "Case", "box", (0, 0, 0), (1.2, 1.4, 0.5), DARKWOOD)
    L.o(cuckoo_clock, "Roof", "box", (0, 0.75, 0), (1.0, 1.0, 0.6), rgba(0.3, 0.18, 0.1), (0, 0, 45))
    L.o(cuckoo_clock, "Dial", "cylinder", (0, -0.2, -0.26), (0.7, 0.04, 0.7), rgba(0.97, 0.95, 0.88), (-90, 0, 0))
    L.o(cuckoo_clock, "Door", "box", (0, 0.45, -0.26), (0.4, 0.35, 0.03), rgba(0.2, 0.12, 0.08))
    pendulum = L.group(cuckoo_clock, "Pendulum", (0, -0.7, -0.1))
    L.o(pendulum, "Rod", "box", (0, -0.5, 0), (0.05, 1.0, 0.03), BRASS)
    L.o(pendulum, "Bob", "cylinder", (0, -1.0, 0), (0.3, 0.05, 0.3), BRASS, (-90, 0, 0))
    L.turn(pendulum, [(round(0.5 * i, 2), 0, 0, 18 if i % 2 else -18) for i in range(81)])
    bird = L.kit_target("Cuckoo", "Bird", (3.9, 4.6, WALL_Z - 0.4), (0, 180, 0), (2.4, 2.4, 2.4),
                        colors={"feathers": (0.95, 0.8, 0.2, 1), "breast": (0.95, 0.5, 0.2, 1)},
                        collider=("box", (0, 0.14, 0), (0.27, 0.3, 0.27)), find=[(14.3, 17.6), (30.3, 33.6)])
    L.clue(bird, "the bird that calls the hour", "按点报时的鸟")
    L.show(bird, [(14, 18), (30, 34)])
    out = WALL_Z - 0.95
    L.move(bird, [(0, 3.9, 4.72, WALL_Z - 0.4), (14, 3.9, 4.72, WALL_Z - 0.4), (14.3, 3.9, 4.72, out),
                  (17.7, 3.9, 4.72, out), (18, 3.9, 4.72, WALL_Z - 0.4), (30, 3.9, 4.72, WALL_Z - 0.4),
                  (30.3, 3.9, 4.72, out), (33.7, 3.9, 4.72, out), (34, 3.9, 4.72, WALL_Z - 0.4),
                  (d, 3.9, 4.72, WALL_Z - 0.4)])
    flap(L, bird, 14.3, 15.3, beat=0.3)

    mount, brass = gear(L, L.group_targets, "BrassGear", (-4.35, 4.1, WALL_Z - 0.12), BRASS, size=0.85,
                        target=True)
    L.clue(brass, "the gear that matches the pendulum", "和钟摆同色的齿轮")
    L.turn(brass, spin_keys(0, d, 4))

    candle = L.target("TallCandle", "cylinder", (4.4, 1.29, -2.3), (0.2, 0.8, 0.2), rgba(0.85, 0.25, 0.2),
                      collider=("box", (0, 0, 0), (3.4, 1.0, 3.4)), find=[(22.5, d)])
    L.clue(candle, "the tallest candle, even burnt down", "烧短了也最高的蜡烛")
    L.part(candle, "Holder", "cylinder", (0, -0.4, 0), (0.34, 0.05, 0.34), BRASS)
    flame = L.part(candle, "Flame", "sphere", (0, 0.48, 0), (0.09, 0.16, 0.09), rgba(1, 0.75, 0.3))
    light_up(L, flame, (22, 23), (1.0, 0.7, 0.25), duration=d)
    L.size(candle, [(0, 0.2, 0.8, 0.2), (22, 0.2, 0.8, 0.2), (d, 0.2, 0.55, 0.2)])
    L.move(candle, [(0, 4.4, 1.29, -2.3), (22, 4.4, 1.29, -2.3), (d, 4.4, 1.165, -2.3)])

    cat = L.kit_target("Cat", "Cat", (-3.8, 0.75, -2.6), (0, 200, 0), (1.5, 1.5, 1.5), pose="sleep",
                       colors={"fur": (0.3, 0.3, 0.32, 1)}, collider=("box", (0, 0.2, 0), (0.45, 0.4, 0.55)))
    L.clue(cat, "the cat asleep till the afternoon", "一觉睡到下午的猫")
    L.move(cat, [(0, -3.8, 0.75, -2.6), (20, -3.8, 0.75, -2.6), (20.6, -3.4, 0, -3.0), (24, -2.0, 0, -5.2),
                 (25, -2.0, 0, -5.2), (d, -2.0, 0, -5.2)])
    L.turn(cat, [(0, 0, 200, 0), (20, 0, 200, 0), (20.6, 0, 150, 0), (24, 0, 150, 0), (25, 0, 190, 0),
                 (d, 0, 190, 0)])

    pocket = watch(L, None, "GoldWatch", (1.5, BENCH[1] + 0.03, BENCH[2] - 0.35), rgba(0.95, 0.75, 0.2),
                   (0, 40, 0), target=True, find=[(0, 19)])
    L.clue(pocket, "the watch a customer comes to collect", "客人要来取的怀表")
    L.show(pocket, [(0, 21.5)])

    lantern = L.kit_target("OilLamp", "Lantern", (-3.1, 0.76, -6.6), scale=(2.0, 2.0, 2.0),
                           colors={"metal": (0.2, 0.35, 0.6, 1)}, find=[(33, d)],
                           collider=("box", (0, 0.2, 0), (0.34, 0.42, 0.34)))
    L.clue(lantern, "the last lamp to be lit", "最后点亮的油灯")
    light_up(L, child(lantern, "Glass"), (32, 33), WARM, duration=d)

    bottle = L.kit_target("BlueBottle", "Bottle", (3.7, 1.65, WALL_Z - 0.25), scale=(2.2, 2.2, 2.2),
                          colors={"glass": (0.2, 0.35, 0.95, 1), "label": (0.95, 0.9, 0.6, 1)},
                          collider=("box", (0, 0.15, 0), (0.3, 0.3, 0.3)), find=[(20, d)])
    L.clue(bottle, "the newest bottle on the shelf", "架子上新添的瓶子")
    L.show(bottle, [(19.5, d)])

    emblem, parts = hourglass(L, None, "Hourglass", (BENCH[0] - 0.8, BENCH[1] + 0.04, BENCH[2] - 0.1), height=1.2,
                              target=True, find=[(31, d)])
    L.clue(emblem, "the hourglass built piece by piece", "一块块拼起来的沙漏")
    L.show(emblem, [(24, d)])
    steps = [("LowerBulb", 25), ("UpperBulb", 26.5), ("Pillar0", 27.5), ("Pillar1", 28), ("Pillar2", 28.5),
             ("TopCap", 29.5), ("TopSand", 30), ("BottomSand", 30)]
    for name, start in steps:
        L.show(parts[name], [(start, d)])
    top, bottom = parts["TopSand"], parts["BottomSand"]
    L.size(top, [(30, *top.scale), (d, top.scale[0] * 0.3, top.scale[1] * 0.3, top.scale[2] * 0.3)])
    L.size(bottom, [(30, *bottom.scale), (d, bottom.scale[0] * 1.1, bottom.scale[1] * 2.6, bottom.scale[2] * 1.1)])
    L.move(bottom, [(30, *bottom.pos), (d, bottom.pos[0], bottom.pos[1] * 1.5, bottom.pos[2])])
    # The moments a player notices, shown over the time slider.
    L.moment(10, "sunrise")
    L.moment(22, "sunset")
    L.moment(23, "lights")
    L.moment(32, "bell")
    return L
