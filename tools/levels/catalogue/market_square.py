"""The MarketSquare level: the stalls open, fill with fruit and cheese and fish, empty and close at
dusk."""

from levels.scene_model import Level
from levels.palette import BLACK, DARKWOOD, GREEN, RED, STONE, WOOD, YELLOW, rgba
from levels.decor import person, stage
from levels.motion import circle_keys


def build(seed):
    L = Level("MarketSquare", 30, view=12, seed=seed)
    d = L.duration
    _ground, sky = stage(L, rgba(0.75, 0.7, 0.62))
    L.tint(sky, [(0, 0.85, 0.8, 0.7, 1), (8, 0.6, 0.8, 0.98, 1), (22, 0.6, 0.8, 0.98, 1), (d, 0.85, 0.5, 0.4, 1)])
    fountain = L.group(None, "Fountain", (0, 0, 6.8))
    L.o(fountain, "Basin", "cylinder", (0, 0.3, 0), (3, 0.6, 3), STONE)
    L.o(fountain, "Column", "cylinder", (0, 1.2, 0), (0.5, 1.8, 0.5), STONE)
    L.o(fountain, "Water", "sphere", (0, 2.2, 0), (1.2, 0.8, 1.2), rgba(0.5, 0.75, 0.95))
    for sx, stripe in ((-3.6, RED), (3.6, rgba(0.2, 0.5, 0.85))):
        st = L.group(None, "Stall", (sx, 0, 0))
        L.o(st, "Counter", "box", (0, 0.6, 3.0), (3.4, 1.2, 1.4), WOOD)
        for x in (-1.6, 1.6):
            L.o(st, "Post", "box", (x, 1.8, 3.6), (0.15, 3.6, 0.15), DARKWOOD)
        awning = L.o(st, "Awning", "box", (0, 3.5, 3.5), (3.8, 0.15, 1.8), stripe, (-15, 0, 0))
        L.show(awning, [(3, 27)])
        shutter = L.o(st, "Shutter", "box", (0, 1.6, 2.2), (3.4, 0.8, 0.1), DARKWOOD)
        L.show(shutter, [(0, 3), (27, d)])
    for x in (-5.5, 5.5):
        L.o(None, "LampPost", "cylinder", (x, 2.0, 1.0), (0.15, 4.0, 0.15), BLACK)
    L.o(None, "String", "cylinder", (0, 4.0, 1.0), (0.04, 11, 0.04), BLACK, (0, 0, 90))
    shopper = person(L, None, "Shopper", (-5.2, 0, -2.5), rgba(0.3, 0.6, 0.3), height=1.8)
    L.show(shopper, [(2, 28)])
    walk = [(2, -6.5, -2.5), (4, -5.2, -2.0), (8, -2.7, 0.8), (12, -2.7, 0.8), (16, 2.1, 0.8), (20, 2.1, 0.8),
            (26, 5.0, -3.0), (28, 7.0, -3.5)]
    L.move(shopper, [(t, x, 0, z) for t, x, z in walk])

    fish = L.target("Fish", "sphere", (-4.6, 1.65, 2.6), (1.6, 0.9, 0.9), rgba(0.6, 0.7, 0.8))
    L.part(fish, "Tail", "cone", (0.9, 0, 0), (0.5, 0.5, 0.3), rgba(0.6, 0.7, 0.8), (0, 0, 90))
    L.show(fish, [(4, 14)])
    cheese = L.target("Cheese", "cylinder", (-2.6, 1.6, 2.6), (1.5, 0.8, 1.5), YELLOW)
    L.show(cheese, [(5, 25)])
    melon = L.target("Watermelon", "sphere", (2.6, 1.85, 2.6), (1.6, 1.3, 1.3), rgba(0.2, 0.55, 0.25))
    L.show(melon, [(6, 24)])
    pine = L.target("Pineapple", "cylinder", (4.6, 1.9, 2.6), (1.3, 1.4, 1.3), rgba(0.85, 0.65, 0.2))
    L.part(pine, "Crown", "cone", (0, 1.0, 0), (0.8, 0.7, 0.8), GREEN)
    L.show(pine, [(8, 20)])
    basket = L.target("Basket", "cylinder", (-4.6, 1.0, -2.0), (1.3, 0.9, 1.3), rgba(0.7, 0.5, 0.25),
                      find=[(4, 25)])
    L.show(basket, [(2, 28)])
    L.move(basket, [(t, x + 0.95, 1.0, z - 0.2) for t, x, z in walk])
    pigeon = L.target("Pigeon", "sphere", (0, 0.6, -5), (1.2, 1.2, 1.3), rgba(0.55, 0.55, 0.62))
    L.move(pigeon, circle_keys((0, 0.6, -5.5), 2.0, 0, d, turns=2, y=0.6))
    lantern = L.target("Lantern", "sphere", (0, 3.4, 1.0), (1.3, 1.3, 1.3), rgba(0.6, 0.4, 0.2), find=[(22, d)])
    L.tint(lantern, [(0, 0.6, 0.4, 0.2, 1), (21, 0.6, 0.4, 0.2, 1), (22, 1, 0.75, 0.3, 1), (d, 1, 0.75, 0.3, 1)])
    return L
