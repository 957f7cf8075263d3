"""The Bakery level: the first hours of the village bakery, from the dark before dawn to a
bright, busy morning. The lamps glow over the counter while the window turns from night
blue to day; the baker kneads a pale loaf of dough at the work table, carries it to the
oven, waits while the oven roars and brings it out golden to cool on the rack. Meanwhile
the assistant tops the cupcakes with cherries, customers queue at the counter and come and
go through the door, and regulars sit over their coffee. The birthday cake with its lit
candle waits on the counter for whoever ordered it."""

from levels import routines
from levels.lv1_decor import carry_walk, daylight, glow_between, part, raise_arm, ride, sway, wave_arm
from levels.palette import rgba
from levels.placing import person_colors
from levels.scene_model import Level

DOUGH = (0.96, 0.9, 0.76)
GOLDEN = (0.85, 0.55, 0.2)
LAMP = (1.0, 0.82, 0.5)
WOODS = rgba(0.55, 0.38, 0.24)
CAFE = ((-3.8, -5.2), (3.3, -5.4))


def cupcake(L, parent, name, pos, icing, cherry=True, target=False, find=None):
    """A cupcake: a paper case, a swirl of icing and (maybe) a cherry on top."""
    case = (0.95, 0.9, 0.7, 1)
    if target:
        c = L.target(name, "cylinder", pos, (0.62, 0.34, 0.62), rgba(*case[:3]), find=find,
                     collider=("box", (0, 0.9, 0), (1.1, 2.6, 1.1)))
    else:
        c = L.o(parent, name, "cylinder", pos, (0.62, 0.34, 0.62), rgba(*case[:3]))
    L.o(c, "Icing", "hemisphere", (0, 1.15, 0), (1.15, 1.6, 1.15), icing)
    if cherry:
        L.o(c, "Cherry", "sphere", (0, 2.1, 0), (0.42, 0.75, 0.42), rgba(0.85, 0.1, 0.12))
    return c


def build(seed):
    L = Level("Bakery", 18, view=10, light_rot=(55, 20, 0), seed=seed)
    d = L.duration
    rng = L.rng

    daylight(L, [
        (0, (0.2, 0.22, 0.35), (1.0, 0.8, 0.55), (0.36, 0.3, 0.3), 0.45, 40, 30),
        (9, (0.7, 0.75, 0.85), (1.0, 0.92, 0.8), (0.36, 0.34, 0.34), 0.58, 50, 20),
        (d, (0.6, 0.8, 0.98), (1.0, 0.98, 0.95), (0.36, 0.36, 0.36), 0.64, 55, 10)])

    # The room: a chequered floor, the back wall with its window, shelves and door.
    room = L.group(None, "Room")
    L.o(room, "Floor", "box", (0, -0.5, -1.5), (13, 1, 18), rgba(0.85, 0.8, 0.7))
    for i in range(-4, 5):
        for j in range(-6, 4):
            if (i + j) % 2 == 0:
                L.o(room, "Tile", "box", (i * 1.4, 0.005, j * 1.4 + 0.4), (1.4, 0.01, 1.4), rgba(0.55, 0.42, 0.35))
    L.o(room, "BackWall", "box", (0, 2.5, 6.3), (13, 5, 0.4), rgba(0.96, 0.9, 0.78))
    L.o(room, "Skirting", "box", (0, 0.25, 6.08), (13, 0.5, 0.06), WOODS)
    pane = L.o(room, "Window", "box", (-1.6, 2.7, 6.08), (1.8, 1.4, 0.05), rgba(0.15, 0.18, 0.35))
    L.tint(pane, [(0, 0.15, 0.18, 0.35, 1), (8, 0.75, 0.7, 0.75, 1), (d, 0.6, 0.82, 0.98, 1)])
    L.o(room, "WindowFrame", "box", (-1.6, 2.7, 6.06), (2.0, 1.6, 0.04), rgba(0.95, 0.95, 0.92))
    L.o(room, "KitchenDoor", "box", (-4.4, 1.1, 6.08), (1.2, 2.2, 0.06), rgba(0.5, 0.32, 0.2))
    shelves = L.group(None, "Shelves")
    for y in (0.9, 1.7):
        L.o(shelves, "Board", "box", (1.2, y, 5.75), (2.6, 0.08, 0.6), WOODS)
    for y in (0.9, 1.7):
        L.o(shelves, "Board", "box", (-3.0, y, 5.75), (1.6, 0.08, 0.6), WOODS)
    bakes = L.group(None, "Bakes")
    crusts = ((0.8, 0.5, 0.22, 1), (0.65, 0.4, 0.2, 1), (0.9, 0.7, 0.4, 1))
    for x0, y, n in ((0.2, 0.94, 7), (0.2, 1.74, 7), (-3.6, 0.94, 4), (-3.6, 1.74, 4)):
        for k in range(n):
            L.kit(bakes, "Bread", (x0 + 0.35 * k, y, 5.75), rot=(0, 90 + rng.uniform(-10, 10), 0),
                  scale=(1.2, 1.2, 1.2), colors={"crust": rng.choice(crusts)})
    # A big rye loaf on the shelf that looks like the one in the oven.
    L.kit(bakes, "Bread", (-3.1, 1.74, 5.75), rot=(0, 90, 0), scale=(2.6, 2.6, 2.6),
          colors={"crust": (0.4, 0.26, 0.16, 1), "scores": (0.6, 0.45, 0.3, 1)})
    for x in (-4.6, -4.3):
        L.o(bakes, "Baguette", "capsule", (x, 1.2, 5.6), (0.16, 0.8, 0.16), rgba(0.85, 0.6, 0.3), (0, 0, 8))

    # The oven, right at the back, its mouth glowing while it bakes.
    oven = L.group(None, "Oven", (3.7, 0, 5.0))
    L.o(oven, "Body", "box", (0, 1.25, 0), (2.6, 2.5, 1.8), rgba(0.7, 0.35, 0.25))
    L.o(oven, "Top", "box", (0, 2.6, 0), (2.8, 0.2, 2.0), rgba(0.55, 0.3, 0.22))
    mouth = L.o(oven, "Mouth", "box", (0, 1.05, -0.9), (1.3, 0.8, 0.04), rgba(0.12, 0.06, 0.04))
    glow_between(L, mouth, 4.8, 7.6, (1.0, 0.45, 0.1), d, fade=0.5)
    L.o(oven, "Chimney", "cylinder", (0.7, 3.4, 0.3), (0.5, 1.6, 0.5), rgba(0.45, 0.45, 0.45))
    L.o(oven, "Door", "box", (-1.2, 0.5, -0.95), (0.5, 0.5, 0.05), rgba(0.25, 0.25, 0.28))
    for x in (-0.9, -0.6, -0.3):
        L.o(oven, "Log", "cylinder", (x, 0.12, -1.1), (0.22, 0.9, 0.22), rgba(0.5, 0.32, 0.18), (90, 0, 0))

    # Furniture: the work table, the cooling rack, the counter and the café tables.
    furniture = L.group(None, "Furniture")
    L.kit(furniture, "Table", (-0.7, 0, 3.6), colors={"wood": (0.7, 0.55, 0.38, 1)})
    L.o(furniture, "FlourSack", "capsule", (-2.0, 0.45, 3.9), (0.6, 0.9, 0.5), rgba(0.95, 0.93, 0.88))
    L.o(furniture, "RollingPin", "cylinder", (-0.2, 0.8, 3.4), (0.1, 0.6, 0.1), WOODS, (0, 0, 90))
    L.kit(furniture, "Table", (4.5, 0, 2.0), colors={"wood": (0.45, 0.45, 0.48, 1)})
    L.o(furniture, "Counter", "box", (-1.7, 0.5, 1.0), (6.8, 1.0, 1.1), rgba(0.6, 0.38, 0.25))
    L.o(furniture, "CounterTop", "box", (-1.7, 1.03, 1.0), (7.0, 0.06, 1.25), rgba(0.92, 0.9, 0.86))
    L.o(furniture, "Till", "box", (1.0, 1.25, 1.2), (0.6, 0.4, 0.4), rgba(0.3, 0.35, 0.4))
    for x, z in CAFE:
        L.kit(furniture, "Table", (x, 0, z), scale=(0.8, 1.0, 0.8), colors={"wood": (0.75, 0.6, 0.45, 1)})
        for dx, yaw in ((-0.9, 90), (0.9, -90)):
            L.kit(furniture, "Chair", (x + dx, 0, z), rot=(0, yaw, 0), colors={"cushion": (0.8, 0.3, 0.3, 1)})
    lamps = L.group(None, "Lamps")
    for x in (-3.5, 0.5):
        lamp = L.kit(lamps, "Lantern", (x, 3.2, 1.8), scale=(1.6, 1.6, 1.6), pose="lit")
        L.o(lamp, "Cord", "cylinder", (0, 0.9, 0), (0.02, 1.0, 0.02), rgba(0.2, 0.2, 0.2))
        glow_between(L, part(lamp, "Glow"), None, 9.0 + x * 0.3, LAMP, d)

    # Cakes on the counter, and cupcakes on the stand by the till.
    cakes = L.group(None, "Cakes")
    L.kit(cakes, "Cake", (-2.3, 1.06, 0.95), scale=(2.2, 2.2, 2.2), pose="unlit",
          colors={"cake": (0.45, 0.28, 0.18, 1), "icing": (0.3, 0.18, 0.1, 1)})
    L.kit(cakes, "Cake", (-0.9, 1.06, 0.95), scale=(2.1, 2.1, 2.1), pose="unlit",
          colors={"cake": (0.95, 0.85, 0.6, 1), "icing": (0.98, 0.98, 0.95, 1), "cherry": (0.3, 0.5, 0.9, 1)})
    for x in (-1.7, -0.3):
        L.kit(cakes, "Cake", (x - 0.1, 1.06, 1.3), scale=(1.2, 1.2, 1.2), pose="unlit",
              colors={"icing": (0.95, 0.9, 0.5, 1)})
    L.kit(cakes, "Cup", (-4.2, 1.06, 0.8), scale=(2, 2, 2))
    L.kit(cakes, "Bottle", (-4.7, 1.06, 1.2), scale=(2.2, 2.2, 2.2), colors={"glass": (0.3, 0.6, 0.35, 1)})
    cups = L.group(None, "Cupcakes")
    L.o(cups, "Stand", "box", (2.75, 0.45, 1.0), (2.2, 0.9, 1.4), rgba(0.9, 0.85, 0.8))
    L.o(cups, "StandTrim", "box", (2.75, 0.88, 0.28), (2.24, 0.06, 0.04), rgba(0.9, 0.5, 0.6))
    for x, z, c in ((2.1, 1.35, (0.55, 0.75, 0.95, 1)), (3.4, 1.35, (0.98, 0.98, 0.95, 1))):
        cupcake(L, cups, "Cupcake", (x, 1.07, z), c)
    for x, z, c in ((2.1, 0.7, (0.6, 0.4, 0.25, 1)), (3.4, 0.7, (0.98, 0.85, 0.4, 1)),
                    (2.75, 1.35, (0.7, 0.9, 0.6, 1))):
        cupcake(L, cups, "PlainCupcake", (x, 1.07, z), c, cherry=False)

    # People: the baker, the assistant, the queue and the regulars.
    folk = L.group(None, "Folk")
    baker = L.kit(folk, "Chef", (-0.7, 0, 4.4), rot=(0, 180, 0), pose="carry",
                  colors={"skin": (0.9, 0.7, 0.55, 1)})
    route = [(0, -0.7, 4.4), (3.0, -0.7, 4.4), (3.3, -0.7, 4.39), (4.6, 2.6, 3.2), (4.9, 3.7, 3.3),
             (5.05, 3.7, 3.35), (7.0, 3.7, 3.35), (7.3, 3.7, 3.3), (8.3, 3.9, 2.2), (8.6, 3.95, 2.2),
             (11.0, 3.95, 2.2), (13.5, -0.7, 4.4), (d, -0.7, 4.4)]
    carry_walk(L, baker, route)
    sway(L, part(baker, "Head"), 1, 20, 2.5, d)
    assistant = L.kit(folk, "Chef", (2.45, 0, 2.1), rot=(0, 180, 0), pose="stand",
                      colors={"jacket": (0.95, 0.8, 0.85, 1), "apron": (0.9, 0.4, 0.55, 1), "hat": (1, 1, 1, 1)})
    wave_arm(L, assistant, [(3.6, 5.2), (10, 11.5)], up=(-70, 0, 20), down=(-20, 0, 0))
    queue = [person_colors(rng) for _ in range(4)]
    for i, colors in enumerate(queue):
        p = L.kit(folk, "Person" if i != 2 else "Child", (-2.5, 0, -1.0 - 1.1 * i), pose="stand", colors=colors)
        x = -1.6 + 0.8 * i
        stops = [(0, x, -8.4), (1.0 + 2.5 * i, x, -8.4), (3.5 + 2.5 * i, x, -0.2), (6 + 2.5 * i, x, -0.2),
                 (7.5 + 2.5 * i, 5.0, -1.6), (9.5 + 2.5 * i, 5.0, -8.4), (d, 5.0, -8.4)]
        routines.walk(L, p, [stop for stop in stops if stop[0] <= d])
    for x, z in CAFE:
        for k, (dx, yaw) in enumerate(((-0.8, 90), (0.8, -90))):
            sitter = L.kit(folk, "Person", (x + dx, 0, z), rot=(0, yaw, 0), pose="sit", colors=person_colors(rng))
            first = 1.5 + 2.2 * k + (x > 0) * 1.1
            raise_arm(L, sitter, [(first + 5.0 * n, first + 5.0 * n + 2.0) for n in range(3)], up=(-150, 0, -25))
            sway(L, part(sitter, "Head"), 1, 18, 3.0 + k, d, phase=k)
        L.kit(folk, "Cup", (x - 0.3, 0.76, z), scale=(2, 2, 2))
        L.kit(folk, "Cup", (x + 0.3, 0.76, z + 0.1), scale=(2, 2, 2), pose="empty")

    # The targets: the golden loaf, the birthday cake and the cherry cupcake.
    dough = L.kit(bakes, "Bread", (-0.7, 0.79, 3.45), rot=(0, 270, 0), scale=(3.1, 3.1, 3.1),
                  colors={"crust": (*DOUGH, 1), "scores": (*DOUGH, 1)})
    pos_a, rot_a = ride(L, dough, baker, (0, 1.2, 0.55), 3.3, 4.9, step=0.2, yaw=90)
    L.move(dough, [(0, -0.7, 0.79, 3.45), (3.0, -0.7, 0.79, 3.45)] + pos_a + [(5.3, 3.7, 1.0, 4.6), (d, 3.7, 1.0, 4.6)])
    L.turn(dough, [(0, 0, 270, 0), (3.0, 0, 270, 0)] + rot_a + [(5.3, 0, 270, 0), (d, 0, 270, 0)])
    L.show(dough, [(0, 5.15)])
    loaf = L.kit_target("GoldenLoaf", "Bread", (3.7, 1.0, 4.6), rot=(0, 270, 0), scale=(3.1, 3.1, 3.1),
                        colors={"crust": GOLDEN + (1,), "scores": (0.96, 0.85, 0.6, 1)}, find=[(8.0, d)])
    L.clue(L.targets[-1], "the loaf fresh out of the oven", "刚出炉的面包")
    pos_b, rot_b = ride(L, loaf, baker, (0, 1.2, 0.55), 7.3, 8.3, step=0.2, yaw=90)
    L.move(loaf, [(7.15, 3.7, 1.0, 4.6)] + pos_b + [(8.6, 4.5, 0.79, 2.0), (d, 4.5, 0.79, 2.0)])
    L.turn(loaf, [(7.15, 0, 270, 0)] + rot_b + [(8.6, 0, 270, 0), (d, 0, 270, 0)])
    L.show(loaf, [(7.15, d)])

    L.kit_target("BirthdayCake", "Cake", (-3.6, 1.06, 0.95), rot=(0, 180, 0), scale=(2.2, 2.2, 2.2), pose="lit",
                 colors={"cake": (0.98, 0.9, 0.8, 1), "icing": (0.98, 0.6, 0.75, 1), "candle": (0.4, 0.7, 0.95, 1)})
    L.clue(L.targets[-1], "the cake with its candle lit", "点着蜡烛的蛋糕")
    cherry_cake = cupcake(L, None, "CherryCupcake", (2.75, 1.07, 0.7), (0.98, 0.55, 0.7, 1), target=True,
                          find=[(5.4, d)])
    L.clue(L.targets[-1], "the cupcake that gets its cherry last", "最后放上樱桃的纸杯蛋糕")
    L.show(cherry_cake.children[-1], [(5.0, d)])
    # The moments a player notices, shown over the time slider.
    L.moment(5, "lights")
    L.moment(9, "sunrise")
    L.moment(12, "bell")
    return L
