"""The ClockTower level: a late afternoon on the town square, from four o'clock until after
seven. The minute hand goes round three times; on the hour the little doors under the bell
swing open and the yellow cuckoo slides out on its perch, then back in. People cross the
square round the fountain, a dog chases the pigeons, a ginger cat strolls along the front
wall and naps on it, and a child's red balloon, tied to a bench, slips its knot and floats
off over the roofs. The baker sets a golden loaf out beside the others, the postman comes by
and the mailbox's flag goes up; at dusk the sky turns orange and then deep blue, the
lamplighter lights the café lantern and the lamps, and the windows light up one by one."""

import math

from levels import routines
from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, STONE, WHITE, rgba
from levels.lv4_decor import cobbles, daylight, find, glow, house_lights, lamp_lights, strollers, walker
from levels.placing import person_colors

TOWER_STONE = rgba(0.82, 0.72, 0.56)
TOWER_TRIM = rgba(0.62, 0.5, 0.4)
ROOF_BLUE = rgba(0.3, 0.38, 0.55)
LAMP = (1.0, 0.85, 0.45)


def tower(L, d):
    """The clock tower at the back of the square, its clock, hatch and belfry."""
    g = L.group(None, "Tower")
    L.o(g, "Body", "box", (0, 4.5, 5.6), (4, 9, 3.2), TOWER_STONE)
    L.o(g, "Plinth", "box", (0, 0.4, 5.6), (4.4, 0.8, 3.6), TOWER_TRIM)
    L.o(g, "Band", "box", (0, 3.4, 5.6), (4.2, 0.25, 3.4), TOWER_TRIM)
    L.o(g, "Cornice", "box", (0, 9.1, 5.6), (4.4, 0.3, 3.6), TOWER_TRIM)
    L.o(g, "Door", "box", (0, 1.3, 3.98), (1.2, 2.2, 0.06), DARKWOOD)
    L.o(g, "DoorArch", "cylinder", (0, 2.4, 3.99), (1.2, 0.05, 1.2), DARKWOOD, (-90, 0, 0))
    for x in (-1.4, 1.4):
        L.o(g, "Slit", "box", (x, 2.2, 3.98), (0.25, 0.8, 0.05), rgba(0.25, 0.2, 0.2))
    L.o(g, "ClockRim", "cylinder", (0, 5.3, 3.96), (3.0, 0.08, 3.0), TOWER_TRIM, (-90, 0, 0))
    L.o(g, "ClockFace", "cylinder", (0, 5.3, 3.92), (2.7, 0.08, 2.7), rgba(0.97, 0.95, 0.88), (-90, 0, 0))
    for i in range(12):
        a = math.radians(30 * i)
        big = i % 3 == 0
        L.o(g, "Mark", "box", (round(1.1 * math.sin(a), 3), round(5.3 + 1.1 * math.cos(a), 3), 3.87),
            (0.1, 0.3 if big else 0.16, 0.03), BLACK, (0, 0, -30 * i))
    L.o(g, "Hub", "cylinder", (0, 5.3, 3.8), (0.22, 0.06, 0.22), BLACK, (-90, 0, 0))
    minute = L.group(g, "MinuteHand", (0, 5.3, 3.84))
    L.o(minute, "Hand", "box", (0, 0.5, 0), (0.12, 1.0, 0.03), BLACK)
    L.turn(minute, [(2 * i, 0, 0, -90 * i + 0.0) for i in range(13)])
    hour = L.group(g, "HourHand", (0, 5.3, 3.82))
    L.o(hour, "Hand", "box", (0, 0.33, 0), (0.18, 0.66, 0.03), BLACK)
    L.turn(hour, [(0, 0, 0, -120), (d, 0, 0, -210)])
    # The cuckoo's hatch: a dark frame whose doors swing open on the hour.
    L.o(g, "Hatch", "box", (0, 7.55, 3.98), (1.5, 1.2, 0.04), rgba(0.18, 0.12, 0.1))
    L.o(g, "HatchRoof", "wedge", (0, 8.3, 3.8), (1.8, 0.3, 0.5), ROOF_BLUE)
    for side in (-1, 1):
        door = L.group(g, "HatchDoor", (side * 0.75, 7.55, 3.93))
        L.o(door, "Panel", "box", (-side * 0.375, 0, 0), (0.75, 1.15, 0.05), rgba(0.75, 0.25, 0.2))
        keys = [(0, 0, 0, 0)]
        for hour_t in (8, 16):
            keys += [(hour_t - 0.4, 0, 0, 0), (hour_t, 0, side * 110, 0), (hour_t + 3.6, 0, side * 110, 0),
                     (hour_t + 4.0, 0, 0, 0)]
        keys.append((d, 0, 0, 0))
        L.turn(door, keys)
    # The belfry and its swinging bell, above the clock.
    for x in (-1.7, 1.7):
        L.o(g, "Pillar", "box", (x, 10.2, 5.6), (0.4, 1.9, 0.4), TOWER_STONE)
    L.o(g, "BelfryFloor", "box", (0, 9.3, 5.6), (3.8, 0.1, 3.0), TOWER_TRIM)
    L.o(g, "BelfryRoof", "cone", (0, 12.1, 5.6), (4.6, 2.2, 4.0), ROOF_BLUE)
    bell = L.group(g, "Bell", (0, 11.0, 5.6))
    L.o(bell, "Cup", "cone", (0, -0.5, 0), (1.1, 1.0, 1.1), rgba(0.85, 0.65, 0.2))
    L.o(bell, "Clapper", "sphere", (0, -0.95, 0), (0.2, 0.2, 0.2), rgba(0.5, 0.4, 0.2))
    swing = [(0, 0, 0, 0)]
    for hour_t in (8, 16):
        swing += [(hour_t - 0.1, 0, 0, 0), (hour_t + 0.5, 0, 0, 25), (hour_t + 1.1, 0, 0, -25),
                  (hour_t + 1.7, 0, 0, 20), (hour_t + 2.3, 0, 0, -15), (hour_t + 2.9, 0, 0, 0)]
    swing.append((d, 0, 0, 0))
    L.turn(bell, swing)


def fountain(L, x, z):
    g = L.group(None, "Fountain", (x, 0, z))
    L.o(g, "Basin", "cylinder", (0, 0.3, 0), (3.2, 0.6, 3.2), STONE)
    L.o(g, "Water", "cylinder", (0, 0.58, 0), (2.8, 0.06, 2.8), rgba(0.45, 0.7, 0.9))
    L.o(g, "Column", "cylinder", (0, 1.1, 0), (0.4, 1.4, 0.4), STONE)
    L.o(g, "Bowl", "hemisphere", (0, 1.75, 0), (1.2, 0.4, 1.2), STONE, (180, 0, 0))
    spout = L.o(g, "Spout", "sphere", (0, 2.05, 0), (0.45, 0.5, 0.45), rgba(0.7, 0.88, 1.0))
    L.size(spout, [(i * 0.5, 0.45, 0.5 + 0.15 * (i % 2), 0.45) for i in range(49)])


def cafe_table(L, group, x, z, cloth, canopy):
    L.kit(group, "Table", (x, 0, z), scale=(0.7, 1, 0.9), colors={"wood": cloth})
    for dx in (-0.75, 0.75):
        L.kit(group, "Chair", (x + dx, 0, z), rot=(0, -90 if dx > 0 else 90, 0),
              colors={"cushion": canopy})
    L.kit(group, "Umbrella", (x, 0, z), colors={"canopy": canopy, "trim": WHITE})


def balloon(L, parent, name, pos, color, find_windows=None):
    """A balloon on its string: the string hangs from its knot to the hand or bench below."""
    if find_windows is not None:
        b = L.target(name, "sphere", pos, (0.85, 1.0, 0.85), color, find=find_windows,
                     collider=("box", (0, -0.1, 0), (1.0, 1.2, 1.0)))
    else:
        b = L.o(parent, name, "sphere", pos, (0.85, 1.0, 0.85), color)
    L.part(b, "Knot", "cone", (0, -0.47, 0), (0.12, 0.12, 0.12), color, (180, 0, 0))
    L.part(b, "String", "cylinder", (0, -1.0, 0), (0.02, 1.0, 0.02), WHITE)
    return b


def build(seed):
    L = Level("ClockTower", 24, view=13, light_rot=(40, -35, 0), seed=seed)
    d = L.duration
    daylight(L, [(0, (0.55, 0.75, 0.95), (1.0, 0.96, 0.88), 0.65, (0.38, 0.38, 0.4)),
                 (10, (0.7, 0.72, 0.85), (1.0, 0.85, 0.65), 0.6, (0.36, 0.34, 0.36)),
                 (15, (0.95, 0.6, 0.4), (1.0, 0.65, 0.4), 0.5, (0.34, 0.3, 0.34)),
                 (19, (0.3, 0.28, 0.5), (0.6, 0.55, 0.75), 0.38, (0.28, 0.28, 0.38)),
                 (d, (0.1, 0.12, 0.3), (0.45, 0.5, 0.75), 0.3, (0.24, 0.25, 0.36))])

    L.o(None, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.62, 0.58, 0.52))
    back = L.o(None, "Backdrop", "box", (0, 5, 10.5), (18, 10, 0.5), rgba(0.7, 0.75, 0.8))
    back.cast_shadows = False
    paving = L.group(None, "Paving")
    cobbles(L, paving, "Stone", (-5.2, 5.2), (-9.5, 2.5), 1.5, 1.3,
            [rgba(0.7, 0.66, 0.6), rgba(0.66, 0.62, 0.56), rgba(0.74, 0.7, 0.63)])

    tower(L, d)
    fountain(L, 0.4, -1.2)

    houses = L.group(None, "Houses")
    for x, wall, roof in ((-5.0, rgba(0.9, 0.82, 0.68), rgba(0.62, 0.3, 0.25)),
                          (5.0, rgba(0.78, 0.85, 0.82), rgba(0.35, 0.4, 0.5))):
        h = L.kit(houses, "House", (x, 0, 6.4), rot=(0, 180, 0),
                  colors={"walls": wall, "roof": roof, "door": rgba(0.3, 0.45, 0.3)})
        house_lights(L, h, 15.5 if x < 0 else 17.0, duration=d)
    cafe = L.kit(houses, "Shop", (-5.9, 0, -1.2), rot=(0, 90, 0),
                 colors={"walls": rgba(0.95, 0.88, 0.7), "awning": rgba(0.2, 0.5, 0.35),
                         "stripes": WHITE, "sign": rgba(0.2, 0.5, 0.35)})
    glow(L, find(cafe, "ShopWindow"), 14.5, (0.9, 0.7, 0.35), duration=d)
    baker = L.kit(houses, "Shop", (6.4, 0, -1.2), rot=(0, -90, 0),
                  colors={"walls": rgba(0.93, 0.78, 0.7), "awning": rgba(0.75, 0.3, 0.25),
                          "stripes": rgba(0.95, 0.9, 0.8), "sign": rgba(0.75, 0.3, 0.25)})
    glow(L, find(baker, "ShopWindow"), 16.0, (0.9, 0.7, 0.35), duration=d)

    # The front wall with its flower tubs, the benches and lamps along it.
    street = L.group(None, "Street")
    L.o(street, "FrontWall", "box", (0, 0.4, -8.6), (14, 0.8, 0.6), rgba(0.72, 0.62, 0.5))
    L.o(street, "WallCap", "box", (0, 0.84, -8.6), (14.2, 0.08, 0.75), rgba(0.6, 0.52, 0.44))
    for x in (-5.5, 5.5):
        L.o(street, "Tub", "cylinder", (x, 1.1, -8.6), (0.6, 0.45, 0.6), rgba(0.55, 0.3, 0.2))
        for k in range(3):
            L.kit(street, "Flower", (x - 0.15 + 0.15 * k, 1.3, -8.6), scale=(1.2, 1.2, 1.2),
                  colors={"petals": (rgba(0.9, 0.3, 0.4), rgba(0.95, 0.8, 0.2), rgba(0.6, 0.4, 0.85))[k]})
    for i in range(7):
        L.kit(street, "Bush", (-6.0 + 2.0 * i, 0, -9.6), scale=(1.1, 0.9, 0.8),
              pose="berries" if i % 3 == 1 else "plain", colors={"leaves": rgba(0.3, 0.55 + 0.04 * (i % 3), 0.28)})
    for x in (-2.6, 2.2):
        L.kit(street, "Bench", (x, 0, -6.9), rot=(0, 180, 0), colors={"wood": rgba(0.35, 0.5, 0.3)})
    lamps = []
    for x, z in ((-4.0, -6.0), (3.9, -6.0), (-3.4, 3.0), (3.4, 3.0)):
        lp = L.kit(street, "LampPost", (x, 0, z), rot=(0, 180 if z < 0 else 0, 0), colors={"metal": BLACK})
        lamps.append(lp)
    for i, lp in enumerate(lamps):
        lamp_lights(L, lp, 13.5 + 1.2 * i, LAMP, duration=d)
    L.kit(street, "Signpost", (4.8, 0, 1.8), rot=(0, -30, 0))
    for x, z in ((-6.5, 3.0), (6.6, 3.2)):
        L.kit(street, "Tree", (x, 0, z), scale=(0.8, 0.9, 0.8), colors={"leaves": rgba(0.35, 0.6, 0.3)})
    L.kit(street, "Barrel", (-4.2, 0, 1.7), colors={"wood": rgba(0.5, 0.32, 0.18)})
    L.kit(street, "Crate", (4.4, 0, -3.3), scale=(0.7, 0.7, 0.7))

    cafe_tables = L.group(None, "Cafe")
    cafe_table(L, cafe_tables, -3.2, -2.8, rgba(0.9, 0.9, 0.85), rgba(0.85, 0.3, 0.3))
    cafe_table(L, cafe_tables, -3.0, 0.6, rgba(0.9, 0.9, 0.85), rgba(0.95, 0.75, 0.25))
    # The baker's display table and its loaves.
    L.kit(cafe_tables, "Table", (3.5, 0, -1.3), rot=(0, 90, 0), scale=(1.5, 1, 1),
          colors={"wood": rgba(0.6, 0.4, 0.25)})
    bread = L.group(None, "Bread")
    for dz, crust in ((-0.68, rgba(0.6, 0.38, 0.18)), (0.68, rgba(0.85, 0.72, 0.5))):
        L.kit(bread, "Bread", (3.35, 0.76, -1.3 + dz), rot=(0, 90, 0), scale=(3.0, 3.0, 3.0),
              colors={"crust": crust})

    # People: strolling round the fountain and across the square, sitting at the café.
    people = L.group(None, "People")
    loops = [([(-1.8, -4.0), (2.5, -4.5), (2.6, 1.6), (-1.2, 2.0)], 0, 1.5),
             ([(-1.8, -4.0), (2.5, -4.5), (2.6, 1.6), (-1.2, 2.0)], 2, 1.5),
             ([(-1.2, 2.0), (2.6, 1.6), (2.5, -4.5), (-1.8, -4.0)], 1, 1.5),
             ([(-0.8, -5.2), (4.0, -4.8), (1.0, 2.6)], 0, 1.3),
             ([(1.8, 2.8), (-1.5, 2.6), (-0.5, -5.0), (3.2, -5.2)], 3, 1.2),
             ([(-2.0, 2.4), (2.5, 2.6)], 0, 1.5)]
    strollers(L, people, loops, 0, d)
    for x, z, yaw in ((-3.95, -2.8, 90), (-2.25, 0.6, -90)):
        L.kit(people, "Person", (x, 0, z), rot=(0, yaw, 0), pose="sit", colors=person_colors(L.rng))
    # The baker, out with the golden loaf and back in again.
    walker(L, people, [(0, 4.6, 0.2), (4.0, 4.6, 0.2), (5.0, 4.2, -1.0), (6.5, 4.2, -1.0), (7.5, 4.6, 0.2),
                       (d, 4.6, 0.2)], kit="Chef", name="Baker", colors={})
    # The postman: in from the right, to the mailbox, and away to the left.
    walker(L, people, [(0, 7.5, -7.2), (9.0, 7.5, -7.2), (12.5, 4.9, -7.3), (14.0, 4.9, -7.3),
                       (d, -3.6, -7.6)], name="Postman",
           colors={"shirt": rgba(0.2, 0.3, 0.6, 1), "trousers": rgba(0.15, 0.2, 0.4, 1)})
    # The lamplighter goes from lamp to lamp at dusk, lantern in hand.
    lighter = walker(L, people, [(0, -7.5, 2.2), (12.0, -7.5, 2.2), (13.3, -3.6, 0.6), (14.3, -3.6, 0.6),
                                 (16.5, 2.9, 2.6), (17.5, 2.9, 2.6), (19.0, 2.5, -1.2), (20.5, 3.4, -5.4), (21.5, 3.4, -5.4),
                                 (d, -1.0, -5.6)], name="Lamplighter",
                     colors={"shirt": rgba(0.3, 0.3, 0.35, 1), "hair": rgba(0.75, 0.75, 0.75, 1)})
    hand_lantern = L.kit(lighter, "Lantern", (0.32, 0.72, 0.12), scale=(1.6, 1.6, 1.6), pose="lit",
          colors={"light": (1, 0.8, 0.4, 1)}, name="HandLantern")
    # A child and a parent on the front bench; a man walking his terrier.
    L.kit(people, "Child", (-2.9, 0, -6.95), rot=(0, 180, 0), pose="sit", colors=person_colors(L.rng))
    L.kit(people, "Person", (-2.2, 0, -6.95), rot=(0, 180, 0), pose="sit", colors=person_colors(L.rng))
    owner = walker(L, people, routines.loop_route([(-4.2, -3.6), (-1.5, 3.2), (1.5, -5.3)], 0, d, laps=1.2,
                                                  pause=0.6), name="DogWalker")

    animals = L.group(None, "Animals")
    terrier = L.kit(animals, "Dog", (0, 0, 0), scale=(1.0, 1.0, 1.0), colors={"fur": rgba(0.9, 0.88, 0.8)})
    keys = L.track_of(owner, "position")
    routines.walk(L, terrier, [(t, x + 0.6, z - 0.4) for t, x, _y, z in keys], step=0.3)
    L.kit(animals, "Cat", (-5.2, 0, 1.5), rot=(0, 120, 0), scale=(2.0, 2.0, 2.0),
          colors={"fur": rgba(0.15, 0.15, 0.17)})
    L.kit(animals, "Cat", (6.4, 0, -4.8), rot=(0, -70, 0), scale=(2.0, 2.0, 2.0),
          colors={"fur": rgba(0.95, 0.95, 0.92)})
    # Pigeons: two big ones on the house roofs, a flock pecking on the paving.
    for x in (-3.5, 3.7):
        L.kit(animals, "Bird", (x, 3.85, 5.5), rot=(0, 90 if x < 0 else -90, 0), scale=(3.0, 3.0, 3.0),
              colors={"feathers": rgba(0.55, 0.55, 0.62), "wings": rgba(0.45, 0.45, 0.52),
                      "breast": rgba(0.6, 0.55, 0.7)})
    flock = []
    for i in range(7):
        x, z = round(-1.0 + 0.7 * i + L.rng.uniform(-0.3, 0.3), 2), round(-3.2 + L.rng.uniform(-0.6, 0.6), 2)
        p = L.kit(animals, "Bird", (x, 0, z), rot=(0, L.rng.uniform(-180, 180), 0), scale=(1.5, 1.5, 1.5),
                  colors={"feathers": rgba(0.5, 0.5, 0.56), "wings": rgba(0.42, 0.42, 0.5),
                          "breast": rgba(0.55, 0.5, 0.62)})
        flock.append((p, x, z))
    # The dog runs at them at t=3: they fly up onto the fountain rim and settle back by t=9.
    for i, (p, x, z) in enumerate(flock):
        a = 2 * math.pi * i / len(flock)
        rx, rz = round(0.4 + 1.55 * math.cos(a), 2), round(-1.2 + 1.55 * math.sin(a), 2)
        L.move(p, [(0, x, 0, z), (3.0 + 0.1 * i, x, 0, z), (3.8 + 0.1 * i, (x + rx) / 2, 2.2, (z + rz) / 2),
                   (4.6 + 0.1 * i, rx, 0.6, rz), (8.0 + 0.2 * i, rx, 0.6, rz), (9.0 + 0.2 * i, x, 0, z),
                   (d, x, 0, z)])
        routines.flap(L, p, 3.0 + 0.1 * i, 4.6 + 0.1 * i)

    # ---- what the player looks for
    # 1. The cuckoo, out of its hatch on the hour (inside the tower the rest of the time).
    cuckoo = L.kit_target("Cuckoo", "Bird", (0, 7.2, 4.7), rot=(0, 90, 0), scale=(3.4, 3.4, 3.4),
                          colors={"feathers": rgba(0.98, 0.82, 0.2), "wings": rgba(0.85, 0.35, 0.15),
                                  "breast": rgba(1, 0.93, 0.6), "beak": rgba(0.95, 0.5, 0.1)},
                          find=[(8.4, 11.4), (16.4, 19.4)])
    L.show(cuckoo, [(7.9, 12.0), (15.9, 20.0)])
    keys = [(0, 0, 7.2, 4.7)]
    for hour_t in (8, 16):
        keys += [(hour_t, 0, 7.2, 4.7), (hour_t + 0.4, 0, 7.2, 3.45), (hour_t + 3.5, 0, 7.2, 3.45),
                 (hour_t + 3.9, 0, 7.2, 4.7)]
    keys.append((d, 0, 7.2, 4.7))
    L.move(cuckoo, keys)
    L.clue(cuckoo, "the bird that comes out on the hour", "整点才探出头的布谷鸟")
    # 2. The ginger cat: along the front wall, a nap in the middle, then away.
    cat = L.kit_target("GingerCat", "Cat", (-6.2, 0.88, -8.6), rot=(0, 90, 0), scale=(2.1, 2.1, 2.1),
                       colors={"fur": rgba(0.95, 0.55, 0.2)})
    routines.walk(L, cat, [(0, -6.2, -8.6), (5.0, -1.2, -8.6), (17.0, -1.2, -8.6), (d, 3.6, -8.6)])
    L.clue(cat, "the cat that walks the wall and naps", "在墙头散步打盹的猫")
    # 3. The café lantern, lit by the lamplighter at dusk.
    # The lanterns hang from brackets on the shop fronts, above the awnings.
    lantern = L.kit_target("Lantern", "Lantern", (-3.95, 2.55, 0.6), scale=(3.4, 3.4, 3.4), pose="lit",
                           colors={"metal": rgba(0.2, 0.2, 0.22), "light": (1, 0.8, 0.4, 1)},
                           find=[(14.5, d)])
    L.show(lantern, [(14.0, d)])
    L.show(hand_lantern, [(0, 14.0)])
    L.clue(lantern, "the lantern the lamplighter hangs up", "点灯人挂上去的灯笼")
    for x, z in ((-3.95, 0.6), (4.45, 0.2), (-3.95, -2.5)):
        L.o(street, "Bracket", "box", (x + (0.25 if x > 0 else -0.25), 4.0, z), (0.6, 0.08, 0.08), BLACK)
    for x, z, metal in ((4.45, 0.2, rgba(0.55, 0.4, 0.2)), (-3.95, -2.5, rgba(0.25, 0.35, 0.3))):
        lt = L.kit(street, "Lantern", (x, 2.55, z), scale=(3.4, 3.4, 3.4), pose="lit",
                   colors={"metal": metal, "light": (0.9, 0.9, 0.85, 1)})
        glow(L, find(lt, "Glow"), 22.0, (0.4, 0.3, 0.15), duration=d)
    # 4. The brown dog that chases the pigeons, then lies down by the fountain.
    dog = L.kit_target("Dog", "Dog", (-6.0, 0, -5.0), scale=(1.35, 1.35, 1.35), colors={"fur": rgba(0.55, 0.35, 0.2)},
                       find=[(5.0, 14.0)])
    routines.walk(L, dog, [(0, -6.0, -5.0), (2.0, -6.0, -5.0), (3.6, -1.2, -3.4), (4.6, 1.0, -4.6),
                           (5.0, -0.4, -5.7), (14.5, -0.4, -5.7), (17.0, 6.5, -6.5), (d, 6.5, -6.5)])
    L.clue(dog, "the dog that scattered the pigeons", "把鸽子吓飞的那只狗")
    # 5. The red balloon tied to the bench, until it slips free.
    red = balloon(L, None, "RedBalloon", (-3.3, 2.0, -7.0), rgba(0.9, 0.15, 0.15), find_windows=[(0, 12.5)])
    L.move(red, [(0, -3.3, 2.0, -7.0), (13.0, -3.3, 2.0, -7.0), (15.0, -2.5, 6.0, -4.0), (17.0, -1.5, 12.0, 2.0),
                 (d, -1.5, 12.0, 2.0)])
    L.show(red, [(0, 17.0)])
    L.clue(red, "the balloon that no one is holding", "没人牵着的那只气球")
    seller = L.group(None, "Balloons")
    walker(L, people, [(0, 3.1, -6.0), (d, 3.1, -6.0)], name="BalloonSeller")
    for i, c in enumerate((rgba(0.2, 0.45, 0.9), rgba(0.95, 0.8, 0.2))):
        b = balloon(L, seller, "Balloon", (2.8 + 0.6 * i, 2.6 + 0.25 * (i % 2), -6.1), c)
        L.move(b, [(k * 1.5, b.pos[0] + (0.12 if (k + i) % 2 else -0.12), b.pos[1], b.pos[2]) for k in range(17)])
    # 6. The mailbox, its flag up once the postman has been.
    box = L.kit_target("Mailbox", "Mailbox", (4.9, 0, -7.9), rot=(0, -90, 0), scale=(1.5, 1.5, 1.5),
                       colors={"box": rgba(0.2, 0.4, 0.75), "flag": rgba(0.95, 0.2, 0.15)}, find=[(14.0, d)])
    flag = find(box, "Flag")
    L.turn(flag, [(0, *flag.rot), (13.6, *flag.rot), (14.0, 0, 0, 0), (d, 0, 0, 0)])
    L.clue(box, "the mailbox once the postman has been", "邮差来过后的邮筒")
    # 7. The golden loaf the baker sets out.
    loaf = L.kit_target("GoldenLoaf", "Bread", (3.35, 0.76, -1.3), rot=(0, 90, 0), scale=(3.0, 3.0, 3.0),
                        colors={"crust": rgba(0.95, 0.7, 0.25)}, find=[(7.0, d)])
    L.show(loaf, [(6.0, d)])
    L.clue(loaf, "the loaf the baker brings out fresh", "面包师刚端出来的面包")
    # The moments a player notices, shown over the time slider.
    L.moment(8, "bell")
    L.moment(15, "sunset")
    L.moment(16, "bell")
    L.moment(18, "lights")
    return L
