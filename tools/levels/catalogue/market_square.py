"""The MarketSquare level: market day, from dawn to dusk. At first light the stalls stand
shuttered; the stallholders roll up the shutters, let down the striped awnings and lay out
their goods, the fish first, then cheeses, melons, pineapples and bread. Shoppers stream
round the fountain and between the stalls, one lady with her wicker basket going from
stall to stall, a busker plays by the fountain, pigeons peck at the crumbs and a delivery
cart comes through. One by one the goods sell out; at dusk the stallholders hang up their
lanterns, the shop windows and lamps light up, and the shutters come down again."""

import math

from levels import routines
from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, STONE, WHITE, WOOD, rgba
from levels.lv4_decor import clipped, daylight, find, glow, lamp_lights, strollers, walker
from levels.placing import person_colors

MELON = rgba(0.2, 0.5, 0.22)
CHEESE = rgba(0.98, 0.8, 0.3)
OPEN, CLOSE = 4.0, 27.0


def stall(L, parent, name, x, z, stripe, d):
    """A market stall facing the camera (-z): counter, posts, a striped awning that rolls out
    in the morning, and the shutter that hides the counter until then and after closing."""
    g = L.group(parent, name, (x, 0, z))
    L.o(g, "Counter", "box", (0, 0.5, 0), (3.0, 1.0, 1.2), WOOD)
    L.o(g, "CounterTop", "box", (0, 1.02, 0), (3.1, 0.06, 1.3), rgba(0.7, 0.52, 0.32))
    L.o(g, "Skirt", "box", (0, 0.5, -0.62), (3.0, 0.8, 0.04), stripe)
    for px in (-1.45, 1.45):
        L.o(g, "Post", "box", (px, 1.4, 0.7), (0.12, 2.8, 0.12), DARKWOOD)
        L.o(g, "FrontPost", "box", (px, 1.2, -0.55), (0.1, 0.4, 0.1), DARKWOOD)
    awning = L.group(g, "Awning", (0, 2.75, 0.7))
    for k in range(6):
        L.o(awning, "Stripe", "box", (-1.375 + 0.55 * k, 0, -0.7), (0.55, 0.06, 1.5),
            stripe if k % 2 == 0 else rgba(0.96, 0.94, 0.9), (-18, 0, 0))
    L.size(awning, [(0, 1, 1, 0.05), (OPEN - 1.0, 1, 1, 0.05), (OPEN, 1, 1, 1), (CLOSE, 1, 1, 1),
                    (CLOSE + 1.0, 1, 1, 0.05), (d, 1, 1, 0.05)])
    shutter = L.o(g, "Shutter", "box", (0, 1.4, -0.64), (3.0, 0.8, 0.05), rgba(0.45, 0.35, 0.25))
    L.move(shutter, [(0, 0, 1.4, -0.64), (OPEN - 1.5, 0, 1.4, -0.64), (OPEN - 0.5, 0, 2.45, 0.6),
                     (CLOSE + 0.5, 0, 2.45, 0.6), (CLOSE + 1.5, 0, 1.4, -0.64), (d, 0, 1.4, -0.64)])
    L.o(g, "Sign", "box", (0, 3.1, 0.72), (1.6, 0.45, 0.06), stripe)
    return g


def melon(L, parent, name, pos, skin, find_windows=None):
    if find_windows is not None:
        m = L.target(name, "sphere", pos, (0.85, 0.68, 0.68), skin, find=find_windows,
                     collider=("sphere", (0, 0, 0), 0.58))
    else:
        m = L.o(parent, name, "sphere", pos, (0.85, 0.68, 0.68), skin)
    stripe = rgba(skin[0] * 0.6, skin[1] * 0.6 + 0.05, skin[2] * 0.6)
    for a in (-30, 30):
        L.part(m, "Stripe", "torus", (0, 0, 0), (0.86, 0.7, 0.7), stripe, (0, 0, 90 + a))
    L.part(m, "Stem", "cylinder", (0.42, 0.02, 0), (0.05, 0.08, 0.05), rgba(0.45, 0.35, 0.2), (0, 0, 90))
    return m


def cheese(L, parent, name, pos, rind, find_windows=None):
    if find_windows is not None:
        c = L.target(name, "cylinder", pos, (0.8, 0.36, 0.8), rind, find=find_windows,
                     collider=("box", (0, 0.2, 0), (1.05, 1.6, 1.05)))
    else:
        c = L.o(parent, name, "cylinder", pos, (0.8, 0.36, 0.8), rind)
    L.part(c, "Label", "cylinder", (0, 0.18, 0), (0.4, 0.02, 0.4), rgba(0.85, 0.2, 0.15))
    L.part(c, "Wedge", "wedge", (0.3, 0.0, -0.3), (0.3, 0.3, 0.3), rgba(1.0, 0.92, 0.55), (0, 45, 0))
    return c


def pineapple(L, parent, name, pos, skin, find_windows=None):
    if find_windows is not None:
        p = L.target(name, "capsule", pos, (0.6, 0.74, 0.6), skin, find=find_windows,
                     collider=("box", (0, 0.45, 0), (1.3, 2.1, 1.3)))
    else:
        p = L.o(parent, name, "capsule", pos, (0.6, 0.74, 0.6), skin)
    for k in range(4):
        L.part(p, "Leaf", "cone", (0, 0.58, 0), (0.14, 0.6, 0.14), rgba(0.25, 0.6, 0.25), (0, 45 * k, 20))
    L.part(p, "Band", "torus", (0, 0.05, 0), (0.62, 0.3, 0.62), rgba(skin[0] * 0.75, skin[1] * 0.7, skin[2] * 0.6))
    return p


def basket(L, parent, name, pos, wicker, find_windows=None):
    if find_windows is not None:
        b = L.target(name, "cylinder", pos, (0.72, 0.4, 0.58), wicker, find=find_windows,
                     collider=("box", (0, 0.55, 0), (1.2, 2.6, 1.3)))
    else:
        b = L.o(parent, name, "cylinder", pos, (0.72, 0.4, 0.58), wicker)
    # The handle stands across the basket (its sizes given before the quarter turn, in the
    # basket's own squashed space).
    L.part(b, "Handle", "torus", (0, 0.3, 0), (0.58, 0.06, 0.9), wicker, (90, 0, 0))
    L.part(b, "Rim", "torus", (0, 0.2, 0), (0.74, 0.06, 0.6), rgba(wicker[0] * 0.7, wicker[1] * 0.7, wicker[2] * 0.7))
    L.part(b, "Cloth", "box", (0, 0.19, 0), (0.58, 0.04, 0.44), rgba(0.85, 0.25, 0.25))
    return b


def build(seed):
    L = Level("MarketSquare", 30, view=12, seed=seed)
    d = L.duration
    daylight(L, [(0, (0.85, 0.7, 0.72), (1.0, 0.78, 0.65), 0.45, (0.36, 0.34, 0.38)),
                 (5, (0.6, 0.8, 0.98), (1.0, 0.96, 0.9), 0.65, (0.38, 0.38, 0.4)),
                 (20, (0.62, 0.8, 0.96), (1.0, 0.95, 0.85), 0.63, (0.38, 0.37, 0.38)),
                 (25, (0.95, 0.55, 0.38), (1.0, 0.6, 0.35), 0.5, (0.35, 0.3, 0.32)),
                 (d, (0.15, 0.15, 0.35), (0.5, 0.5, 0.75), 0.32, (0.26, 0.26, 0.36))])

    L.o(None, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.7, 0.64, 0.55))
    back = L.o(None, "Backdrop", "box", (0, 5, 11.5), (18, 10, 0.5), rgba(0.75, 0.78, 0.82))
    back.cast_shadows = False
    paving = L.group(None, "Paving")
    for i in range(9):
        L.o(paving, "Band", "box", (0, 0.015, -9.0 + 2.2 * i), (14, 0.03, 0.25), rgba(0.6, 0.55, 0.48))
    for i in range(7):
        L.o(paving, "Band", "box", (-6.0 + 2.0 * i, 0.016, 0), (0.25, 0.03, 22), rgba(0.6, 0.55, 0.48))

    # The shops round the back of the square, their windows lit at dusk.
    shops = L.group(None, "Shops")
    for x, walls, awn in ((-4.6, rgba(0.92, 0.84, 0.7), rgba(0.2, 0.5, 0.35)),
                          (0.0, rgba(0.85, 0.72, 0.68), rgba(0.7, 0.25, 0.3)),
                          (4.6, rgba(0.78, 0.82, 0.88), rgba(0.25, 0.35, 0.65))):
        shop = L.kit(shops, "Shop", (x, 0, 9.3), rot=(0, 180, 0),
                     colors={"walls": walls, "awning": awn, "sign": awn, "stripes": WHITE})
        glow(L, find(shop, "ShopWindow"), 23.0 + abs(x) * 0.2, (0.95, 0.75, 0.4), duration=d)
    lamps = L.group(None, "Lamps")
    for i, (x, z) in enumerate(((-6.4, -1.0), (6.4, -1.0), (-6.4, 6.4), (6.4, 6.4))):
        lp = L.kit(lamps, "LampPost", (x, 0, z), rot=(0, 90 if x < 0 else -90, 0), colors={"metal": BLACK})
        lamp_lights(L, lp, 24.0 + 0.5 * i, duration=d)

    # The fountain in the middle, its spout playing.
    fountain = L.group(None, "Fountain", (0, 0, 1.8))
    L.o(fountain, "Basin", "cylinder", (0, 0.3, 0), (2.8, 0.6, 2.8), STONE)
    L.o(fountain, "Water", "cylinder", (0, 0.58, 0), (2.4, 0.06, 2.4), rgba(0.45, 0.7, 0.9))
    L.o(fountain, "Column", "cylinder", (0, 1.0, 0), (0.35, 1.2, 0.35), STONE)
    spout = L.o(fountain, "Spout", "sphere", (0, 1.75, 0), (0.5, 0.5, 0.5), rgba(0.7, 0.88, 1.0))
    L.size(spout, [(i * 0.5, 0.5, 0.5 + 0.2 * (i % 2), 0.5) for i in range(61)])

    # The stalls: fruit and cheese at the back, fish, bread and flowers at the front.
    stalls = L.group(None, "Stalls")
    fruit = stall(L, stalls, "FruitStall", -4.3, 4.6, rgba(0.25, 0.6, 0.3), d)
    dairy = stall(L, stalls, "CheeseStall", 4.3, 4.6, rgba(0.95, 0.75, 0.2), d)
    fishmonger = stall(L, stalls, "FishStall", -4.3, -3.4, rgba(0.25, 0.45, 0.8), d)
    bakery = stall(L, stalls, "BreadStall", 0.0, -4.4, rgba(0.75, 0.3, 0.25), d)
    florist = stall(L, stalls, "FlowerStall", 4.3, -3.4, rgba(0.85, 0.45, 0.65), d)

    goods = L.group(None, "Goods")
    props = L.group(None, "Props")

    def lay(node, start, end):
        L.show(node, [(start, end)])

    # Fruit: apples in crates and a honeydew melon on the stall, another honeydew on a crate in
    # front (the watermelon's look-alikes); pineapples on a table by the fountain.
    for k, (dx, c) in enumerate(((-1.15, rgba(0.85, 0.15, 0.12)), (-0.6, rgba(0.5, 0.8, 0.25)))):
        crate = L.kit(goods, "Crate", (-4.3 + dx, 1.05, 4.75), scale=(0.6, 0.35, 0.8))
        lay(crate, 5.0, 25.5)
        for a in range(4):
            ap = L.kit(goods, "Apple", (-4.3 + dx - 0.12 + 0.24 * (a % 2), 1.35, 4.55 + 0.35 * (a // 2)),
                       scale=(2.4, 2.4, 2.4), colors={"skin": c})
            lay(ap, 5.0, 22.0 + k + 0.5 * a)
    honeydew = melon(L, goods, "Honeydew", (-3.35, 1.38, 4.7), rgba(0.85, 0.85, 0.4))
    lay(honeydew, 6.0, 26.0)
    L.kit(props, "Crate", (5.9, 0, 3.2), rot=(0, 15, 0), scale=(0.8, 0.8, 0.8))
    spare = melon(L, goods, "Honeydew", (5.9, 0.99, 3.2), rgba(0.8, 0.82, 0.45))
    lay(spare, 6.0, 26.0)
    L.kit(props, "Table", (-0.6, 0, 5.6), colors={"wood": rgba(0.6, 0.42, 0.25)})
    for dx in (-0.48, 0.48):
        p = pineapple(L, goods, "Pineapple", (-0.6 + dx * 1.15, 1.13, 5.6), rgba(0.5, 0.55, 0.2))
        lay(p, 7.0, 24.0)
    # Cheeses on the dairy stall.
    for k, (dx, rind) in enumerate(((-1.0, rgba(0.98, 0.6, 0.2)), (1.0, rgba(0.95, 0.93, 0.85)))):
        c = cheese(L, goods, "Cheese", (4.3 + dx, 1.23, 4.5), rind)
        lay(c, 5.0 + k, 25.0 + k)
    for k in range(3):
        L.kit(goods, "Bottle", (3.55 + 0.2 * k, 1.05, 5.05), scale=(2.2, 2.2, 2.2),
              colors={"glass": rgba(0.9, 0.9, 0.85, 1), "label": rgba(0.3, 0.5, 0.8, 1)})
    # Fish laid on ice.
    L.o(fishmonger, "Ice", "box", (0, 1.08, -0.05), (2.8, 0.08, 1.0), rgba(0.85, 0.92, 0.98))
    for k, (dx, dz, sc) in enumerate(((0.7, -0.35, rgba(0.55, 0.6, 0.7)), (0.0, 0.25, rgba(0.7, 0.45, 0.45)))):
        f = L.kit(goods, "Fish", (-4.3 + dx, 1.12, -3.4 + dz), rot=(0, 90, 0), scale=(2.4, 2.4, 2.4),
                  colors={"scales": sc, "fins": rgba(0.5, 0.5, 0.55)})
        lay(f, 4.5, 21.0 + k)
    # Bread and cakes on the baker's stall.
    for k in range(5):
        br = L.kit(goods, "Bread", (-1.1 + 0.55 * k, 1.05, -4.4), rot=(0, 90 if k % 2 else 70, 0),
                   scale=(2.2, 2.2, 2.2), colors={"crust": (rgba(0.8, 0.55, 0.25), rgba(0.6, 0.38, 0.18))[k % 2]})
        lay(br, 5.5, 18.0 + 1.5 * k)
    L.kit(goods, "Cake", (1.1, 1.05, -4.2), scale=(1.6, 1.6, 1.6), pose="lit")
    # Flowers in buckets.
    for k in range(4):
        bk = L.kit(goods, "Bucket", (4.3 - 1.05 + 0.7 * k, 1.05, -3.4), scale=(1.3, 1.3, 1.3), pose="full",
                   colors={"bucket": rgba(0.4, 0.45, 0.5)})
        for j in range(3):
            fl = L.kit(goods, "Flower", (4.3 - 1.15 + 0.7 * k + 0.1 * j, 1.4, -3.4 + 0.05 * j), scale=(1.8, 1.8, 1.8),
                       colors={"petals": (rgba(0.95, 0.3, 0.4), rgba(0.98, 0.85, 0.2), rgba(0.65, 0.4, 0.9),
                                          rgba(0.98, 0.98, 0.95))[k]})
            lay(fl, 5.0, 20.0 + k + j)
    # Empty crates and barrels by the stalls.
    for x, z in ((-6.2, 4.2), (-6.0, -2.6), (6.2, 5.0), (6.1, -2.8), (2.4, 5.6)):
        L.kit(props, "Crate" if x < 0 else "Barrel", (x, 0, z), rot=(0, 20 * x, 0), scale=(0.8, 0.8, 0.8))
    for x in (-1.0, 1.0):
        L.kit(props, "Bench", (x, 0, -0.9), rot=(0, 180, 0))
    L.o(props, "Bunting", "cylinder", (0, 3.6, -1.0), (0.03, 12.8, 0.03), BLACK, (0, 0, 90))
    for k in range(16):
        L.o(props, "Pennant", "cone", (-6.0 + 0.8 * k, 3.4, -1.0), (0.35, 0.4, 0.05),
            (rgba(0.9, 0.2, 0.2), rgba(0.95, 0.8, 0.2), rgba(0.2, 0.5, 0.9), rgba(0.3, 0.7, 0.35))[k % 4], (180, 0, 0))

    # People: the stallholders behind their counters, the shoppers, the busker, the carter.
    people = L.group(None, "People")
    holders = []
    for (x, z), kit in zip(((-4.3, 5.6), (4.3, 5.6), (-4.3, -2.4), (0.0, -3.4), (4.3, -2.4)),
                           ("Person", "Chef", "Person", "Chef", "Person")):
        c = person_colors(L.rng) if kit == "Person" else {}
        h = L.kit(people, kit, (x - 0.6, 0, z), rot=(0, 180, 0), name="Stallholder", colors=c)
        holders.append(h)
        routines.walk(L, h, [(0, x - 2.8, z + 1.4), (2.0, x - 2.8, z + 1.4), (3.5, x - 0.6, z), (OPEN + 3, x - 0.6, z),
                             (OPEN + 6, x + 0.6, z), (20.0, x + 0.6, z), (22.0, x - 0.4, z), (CLOSE + 1.5, x - 0.4, z),
                             (d, x - 2.8, z + 1.4)])
    front = [(-2.2, -6.4), (2.2, -6.6), (2.3, -1.8), (-2.3, -1.6)]
    aisles = [(-6.0, -6.8), (-2.3, -5.8), (-2.3, 6.6), (2.3, 6.8), (2.3, -5.8), (6.0, -6.8)]
    loops = [(front, 0, 1.25), (front, 2, 1.25), (list(reversed(front)), 1, 1.25),
             (aisles, 0, 1.0), (list(reversed(aisles)), 3, 1.0),
             ([(-3.0, 7.0), (3.0, 7.0)], 0, 1.5),
             ([(3.0, 7.0), (-3.0, 7.0)], 1, 1.5),
             ([(-5.6, -8.4), (5.6, -8.6)], 0, 1.2),
             ([(5.6, -9.2), (-5.6, -9.0)], 0, 1.0)]
    strollers(L, people, loops, 0, d, avoid_shirts=(rgba(0.55, 0.3, 0.65, 1),))
    busker = L.kit(people, "Person", (-2.9, 0, 0.6), rot=(0, 160, 0), name="Busker",
                   colors={"shirt": rgba(0.3, 0.3, 0.35, 1), "hair": rgba(0.1, 0.1, 0.1, 1)})
    L.o(busker, "Guitar", "roundedBox", (0.05, 1.0, 0.22), (0.45, 0.6, 0.12), rgba(0.75, 0.45, 0.2), (0, 0, 30))
    strum = find(busker, "ArmR")
    L.turn(strum, [(0.4 * i, -40 + (15 if i % 2 else 0), 0, 0) for i in range(76)])
    L.kit(people, "Child", (-3.3, 0, -0.4), rot=(0, 200, 0), pose="wave", colors=person_colors(L.rng))
    carter = walker(L, people, [(0, -8.0, -7.6), (8.0, -8.0, -7.6), (14.0, 7.8, -7.6), (d, 7.8, -7.6)],
                    name="Carter", colors={"shirt": rgba(0.6, 0.5, 0.3, 1)})
    cart = L.group(None, "Cart")
    barrow = L.o(cart, "Handcart", "box", (-7.2, 0.8, -7.6), (1.4, 0.5, 0.9), rgba(0.55, 0.36, 0.2))
    for dx in (-0.4, 0.4):
        L.part(barrow, "Wheel", "cylinder", (dx, -0.45, -0.5), (0.6, 0.08, 0.6), DARKWOOD, (90, 0, 0))
    for k in range(3):
        L.part(barrow, "Sack", "sphere", (-0.4 + 0.4 * k, 0.35, 0), (0.4, 0.35, 0.5), rgba(0.8, 0.72, 0.5))
    L.move(barrow, [(0, -7.2, 0.8, -7.6), (8.0, -7.2, 0.8, -7.6), (14.0, 8.6, 0.8, -7.6), (d, 8.6, 0.8, -7.6)])
    animals = L.group(None, "Animals")
    dog = L.kit(animals, "Dog", (-6.4, 0, 1.5), scale=(0.9, 0.9, 0.9), colors={"fur": rgba(0.85, 0.7, 0.4)})
    routines.walk(L, dog, clipped(routines.loop_route([(6.2, 1.5), (2.8, 2.4), (3.0, -1.6), (6.0, -1.0)], 0, d,
                                                      laps=1.5, pause=1.0), d), step=0.3)

    # ---- what the player looks for
    # 1. The watermelon, on the fruit stall once it opens until it is sold.
    wm = melon(L, None, "Watermelon", (-4.2, 1.38, 4.45), MELON, find_windows=[(6.5, 23.5)])
    L.show(wm, [(6.0, 24.0)])
    L.clue(wm, "the melon bought before sundown", "日落前就被买走的瓜")
    # 2. The big silver fish, first to sell out.
    fish = L.kit_target("Fish", "Fish", (-4.3 - 0.7, 1.12, -3.75), rot=(0, 90, 0), scale=(2.4, 2.4, 2.4),
                        colors={"scales": rgba(0.8, 0.82, 0.88), "fins": rgba(0.55, 0.6, 0.7)}, find=[(5.0, 15.5)])
    L.show(fish, [(4.5, 16.0)])
    L.clue(fish, "the first fish to be sold", "最先卖掉的那条鱼")
    # 3. The round yellow cheese with the red label.
    ch = cheese(L, None, "Cheese", (4.3, 1.23, 4.3), CHEESE, find_windows=[(6.0, 24.5)])
    L.show(ch, [(5.5, 25.0)])
    L.clue(ch, "the cheese as yellow as its awning", "和摊棚一样黄的奶酪")
    # 4. The pigeons' leader, pecking round in front of the fountain; two more pigeons about.
    rim = [(round(1.38 * math.sin(math.radians(a)), 2), round(1.8 - 1.32 * math.cos(math.radians(a)), 2))
           for a in (-55, 0, 55)]
    pigeon = L.kit_target("Pigeon", "Bird", (rim[0][0], 0.6, rim[0][1]), scale=(3.0, 3.0, 3.0),
                          collider=("box", (0, 0.14, 0), (0.2, 0.3, 0.4)),
                          colors={"feathers": rgba(0.55, 0.58, 0.65), "wings": rgba(0.4, 0.42, 0.5),
                                  "breast": rgba(0.55, 0.45, 0.65)})
    hops = []
    for k in range(6):
        t0 = 5.0 * k
        a, b = (rim[0], rim[2]) if k % 2 == 0 else (rim[2], rim[0])
        hops += [(t0, *a), (t0 + 1.5, *rim[1]), (t0 + 2.5, *rim[1]), (t0 + 4.0, *b)]
    hops.append((d, *rim[0]))
    routines.walk(L, pigeon, hops, limbs=False)
    L.clue(pigeon, "the pigeon that won't keep still", "一刻也停不下来的鸽子")
    for x, z, c in ((-1.6, 4.6, rgba(0.35, 0.35, 0.4)), (-6.0, 0.9, rgba(0.75, 0.72, 0.7))):
        p = L.kit(animals, "Bird", (x, 0, z), scale=(2.8, 2.8, 2.8), rot=(0, 40 * x, 0),
                  colors={"feathers": c, "wings": rgba(c[0] * 0.8, c[1] * 0.8, c[2] * 0.8)})
        L.turn(p, [(0.75 * i, 20 if i % 4 == 1 else 0, 40 * x, 0) for i in range(41)])
    # 5. The pineapple, out for the middle of the day.
    pa = pineapple(L, None, "Pineapple", (-0.6, 1.13, 5.6), rgba(0.9, 0.7, 0.2),
                   find_windows=[(8.5, 19.5)])
    L.show(pa, [(8.0, 20.0)])
    L.clue(pa, "the pineapple set out last, sold first", "最晚上架、最早卖光的菠萝")
    # 6. The lady's wicker basket, going round the stalls with her.
    lady = walker(L, people, [(0, -7.8, -5.8), (2.0, -7.8, -5.8), (5.0, -4.4, -5.2), (8.0, -4.4, -5.2),
                              (10.0, -2.3, -4.0), (12.0, -2.3, 3.4), (13.5, 3.6, 3.4), (17.0, 3.6, 3.4),
                              (20.0, 1.8, -6.0), (23.0, 1.8, -6.0), (27.0, 7.8, -6.4), (d, 7.8, -6.4)],
                  name="Shopper", colors={"shirt": rgba(0.55, 0.3, 0.65, 1), "hair": rgba(0.75, 0.75, 0.75, 1)})
    bkeys = [(t, x + 0.55, 0.0, z) for t, x, _y, z in L.track_of(lady, "position")]
    bk = basket(L, None, "Basket", (bkeys[0][1], 0.55, bkeys[0][3]), rgba(0.75, 0.55, 0.3),
                find_windows=[(5.0, 8.0), (13.5, 17.0), (20.0, 23.0)])
    L.move(bk, [(t, x, 0.55, z) for t, x, _y, z in bkeys])
    L.clue(bk, "the basket that goes shopping", "跟着主人逛摊位的篮子")
    basket(L, goods, "Basket", (-4.3 + 0.0, 1.22, -3.1), rgba(0.6, 0.45, 0.25))
    basket(L, props, "Basket", (-3.5, 0.17, 0.7), rgba(0.65, 0.5, 0.3))
    # 7. The red lantern the fishmonger hangs on the stall post at dusk.
    lantern = L.kit_target("Lantern", "Lantern", (-4.3 - 1.45, 1.1, -4.25), scale=(3.4, 3.4, 3.4), pose="lit",
                           colors={"metal": rgba(0.75, 0.15, 0.12), "light": (1, 0.8, 0.4, 1)}, find=[(23.5, d)])
    L.show(lantern, [(23.0, d)])
    L.clue(lantern, "the lantern the fishmonger hangs up", "鱼贩挂起的灯笼")
    for x, z, metal in ((4.3 + 1.45, -4.25, rgba(0.15, 0.45, 0.25)), (-4.3 + 1.45, 3.75, rgba(0.2, 0.3, 0.6))):
        lt = L.kit(goods, "Lantern", (x, 1.1, z), scale=(3.4, 3.4, 3.4), pose="lit",
                   colors={"metal": metal, "light": (1, 0.85, 0.5, 1)})
        L.show(lt, [(23.5, d)])
    # The moments a player notices, shown over the time slider.
    L.moment(5, "sunrise")
    L.moment(20, "sunset")
    L.moment(25, "lights")
    return L
