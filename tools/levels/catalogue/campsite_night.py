"""The CampsiteNight level: dusk falls on a campsite in a pine wood. Campers pitch in round the
fire ring; crows sit on the tents in the last of the light and rabbits graze at the edge of the
clearing. One camper brings wood and the fire is lit; another carries the kettle from the
table to the fire. As it gets dark the crows fly off, the lanterns are lit one by one, the
stars and the fireflies come out, an owl glides in to its branch on the old oak, the big tent
glows from within, and a white rabbit dares to hop out across the grass."""

import math

from levels import lv2_decor as D
from levels import routines
from levels.palette import DARKWOOD, STONE, WOOD, rgba
from levels.placing import kit_ring, person_colors
from levels.scene_model import Level

FIRE = (-0.6, -0.8)
NIGHT = 18.0


def kettle(L, parent, name, pos, colour, target=False, find=None):
    """A camp kettle: pot, lid, knob, spout and handle (every kettle the same meshes)."""
    if target:
        pot = L.target(name, "cylinder", pos, (0.7, 0.5, 0.7), colour, find=find,
                       collider=("box", (0, 0.25, 0), (1.25, 1.9, 1.25)))
    else:
        pot = L.o(parent, name, "cylinder", pos, (0.7, 0.5, 0.7), colour)
    L.part(pot, "Lid", "hemisphere", (0, 0.25, 0), (0.62, 0.2, 0.62), colour)
    L.part(pot, "Knob", "sphere", (0, 0.37, 0), (0.12, 0.12, 0.12), rgba(0.15, 0.15, 0.15))
    L.part(pot, "Spout", "cylinder", (0.4, 0.05, 0), (0.1, 0.4, 0.1), colour, (0, 0, -55))
    L.part(pot, "Handle", "torus", (0, 0.32, 0), (0.55, 0.4, 0.12), rgba(0.2, 0.2, 0.2), (90, 0, 0))
    return pot


def tent(L, parent, name, x, z, yaw, colour, size=1.0):
    """A ridge tent (a prism of canvas) with its dark doorway and guy ropes' pegs."""
    w, ln = 2.6 * size, 3.0 * size
    body = L.o(parent, name, "box", (x, 0, z), (w / math.sqrt(2), w / math.sqrt(2), ln), colour,
               (0, yaw, 45))
    L.part(body, "Door", "box", (0, 0, ln / 2 + 0.01), (0.5 * size, 0.5 * size, 0.02), rgba(0.12, 0.1, 0.1))
    L.part(body, "Ridge", "cylinder", (0.47 * size, 0.47 * size, 0), (0.06, ln + 0.3, 0.06), DARKWOOD,
           (90, 0, 0))
    return body


def build(seed):
    L = Level("CampsiteNight", 30, view=12, light_rot=(25, 40, 0), seed=seed)
    d = L.duration
    D.day_light(L, [
        (0, (0.95, 0.62, 0.4), (1.0, 0.75, 0.5), (0.5, 0.42, 0.42), 0.9),
        (9, (0.6, 0.35, 0.5), (0.85, 0.55, 0.5), (0.35, 0.3, 0.42), 0.65),
        (NIGHT, (0.1, 0.1, 0.25), (0.5, 0.55, 0.8), (0.22, 0.24, 0.38), 0.4),
        (d, (0.05, 0.05, 0.16), (0.45, 0.5, 0.8), (0.2, 0.22, 0.36), 0.35)],
        sun_turns=[(0, 18, 40), (NIGHT, 8, 70), (d, 35, 100)])

    # ---- the clearing and the wood round it
    ground = L.group(None, "Clearing")
    L.o(ground, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.32, 0.5, 0.28))
    L.o(ground, "Path", "box", (3.6, 0.01, -7.0), (1.6, 0.03, 8.0), rgba(0.55, 0.45, 0.32), (0, -20, 0))
    L.o(ground, "Lake", "cylinder", (4.6, 0.0, 6.2), (5.5, 0.06, 3.4), rgba(0.2, 0.35, 0.55))
    L.o(ground, "Backdrop", "box", (0, 4.5, 12.3), (18, 10, 0.5), rgba(0.12, 0.22, 0.18))
    moon = L.o(ground, "Moon", "sphere", (-3.5, 5.5, 11.9), (1.6, 1.6, 0.2), rgba(0.95, 0.95, 0.85))
    moon.emission = (0.2, 0.2, 0.18)
    L.move(moon, [(0, -3.5, 5.5, 11.9), (d, -1.0, 9.0, 11.9)])
    L.glow(moon, [(0, 0.05, 0.05, 0.05), (12, 0.2, 0.2, 0.18), (d, 0.7, 0.7, 0.6)])
    stars = L.group(None, "Stars")
    L.show(stars, [(15, d)])
    for _ in range(18):
        star = L.o(stars, "Star", "sphere", (round(L.rng.uniform(-7.5, 7.5), 2), round(L.rng.uniform(6, 9.5), 2),
                                            12.0), (0.15, 0.15, 0.05), rgba(1, 1, 0.85))
        star.emission = (0.9, 0.9, 0.7)
        star.cast_shadows = False

    woods = L.group(None, "Woods")
    for i, x in enumerate((-6.8, -5.0, -3.0, -1.2, 0.8, 2.6, 4.6, 6.6)):
        z = 10.0 + (i % 2) * 1.0
        s = 1.2 + 0.25 * (i % 3)
        L.kit(woods, "PineTree", (x, 0, z), (0, 30 * i, 0), (s, s, s),
              colors={"needles": rgba(0.12, 0.3 + 0.04 * (i % 3), 0.2)})
    for x, z in ((-6.6, 6.0), (-6.9, 2.0), (6.7, 1.5), (6.6, -2.5), (-6.7, -3.5), (-6.4, -8.5), (6.5, -8.8)):
        L.kit(woods, "PineTree", (x, 0, z), (0, 10 * x, 0), (0.9, 0.9, 0.9),
              colors={"needles": rgba(0.14, 0.34, 0.22)})
    oak = L.kit(woods, "Tree", (-4.2, 0, 4.6), (0, 20, 0), (1.3, 1.3, 1.3),
                colors={"leaves": rgba(0.22, 0.4, 0.22), "bark": rgba(0.4, 0.28, 0.18)})
    del oak
    L.o(woods, "Branch", "cylinder", (-3.0, 2.55, 4.0), (0.22, 2.0, 0.22), rgba(0.4, 0.28, 0.18), (0, 30, 70))
    for x, z, s in ((-5.9, -0.8, 0.8), (5.8, -5.6, 0.9), (-2.6, 6.8, 0.8), (1.2, 7.6, 0.9), (6.0, 3.9, 0.7)):
        L.kit(woods, "Bush", (x, 0, z), (0, 40 * x, 0), (s, s, s), colors={"leaves": rgba(0.2, 0.42, 0.22)})
    for x, z in ((-5.2, -6.4), (5.5, -1.0), (2.2, 8.6)):
        L.kit(woods, "Rock", (x, 0, z), (0, 60 * z, 0), (0.6, 0.6, 0.6), pose="mossy")

    # ---- the fire ring, logs to sit on, and the fire itself
    camp = L.group(None, "Camp")
    ring = L.group(None, "FireRing", (FIRE[0], 0, FIRE[1]))
    kit_ring(L, ring, "Rock", 9, 0.85, name="Stone", scale=(0.3, 0.3, 0.3), colors={"stone": STONE})
    for yaw in (0, 60, 120):
        L.o(camp, "Firewood", "cylinder", (FIRE[0], 0.15, FIRE[1]), (0.16, 0.9, 0.16), DARKWOOD, (80, yaw, 0))
    flame = L.o(camp, "Flame", "cone", (FIRE[0], 0.5, FIRE[1]), (0.7, 0.9, 0.7), rgba(1, 0.55, 0.1))
    flame.cast_shadows = False
    L.show(flame, [(8, d)])
    L.glow(flame, [(8, 0.6, 0.25, 0.0), (9, 1, 0.55, 0.1), (d, 1, 0.6, 0.15)])
    inner = L.o(camp, "FlameCore", "cone", (FIRE[0], 0.42, FIRE[1]), (0.4, 0.55, 0.4), rgba(1, 0.9, 0.3))
    inner.cast_shadows = False
    inner.emission = (1, 0.85, 0.3)
    L.show(inner, [(8.5, d)])
    keys = [(8, 0.3, 0.3, 0.3), (9, 0.7, 0.9, 0.7)]
    t = 9.0
    while t + 0.8 <= d:
        keys += [(round(t + 0.4, 2), 0.8, 1.15, 0.8), (round(t + 0.8, 2), 0.7, 0.9, 0.7)]
        t += 0.8
    L.size(flame, keys)
    for x, z, yaw in ((FIRE[0] - 2.0, FIRE[1] + 0.2, 90), (FIRE[0] + 0.3, FIRE[1] - 2.0, 0),
                      (FIRE[0] + 0.2, FIRE[1] + 2.1, 0)):
        L.o(camp, "SeatLog", "cylinder", (x, 0.22, z), (0.45, 1.7, 0.45), WOOD, (0, yaw, 90))
    L.kit(camp, "Table", (3.0, 0, -3.2), (0, 10, 0))
    for i, (x, z) in enumerate(((2.6, -3.0), (3.4, -3.4))):
        L.kit(camp, "Cup", (x, 0.78, z), (0, 0, 0), (1.3, 1.3, 1.3),
              colors={"china": (rgba(0.9, 0.3, 0.3), rgba(0.3, 0.5, 0.9))[i]})
    L.kit(camp, "Bottle", (3.5, 0.78, -2.9), colors={"label": rgba(0.9, 0.8, 0.3)})
    L.kit(camp, "Chair", (4.4, 0, -3.3), (0, -80, 0))
    L.kit(camp, "Car", (5.1, 0, -7.6), (0, 160, 0), colors={"paint": rgba(0.35, 0.55, 0.75)})
    L.kit(camp, "Bicycle", (1.7, 0, -7.8), (0, 70, 0))
    L.kit(camp, "Crate", (-3.9, 0, -4.6), (0, 20, 0), (0.8, 0.8, 0.8))
    L.kit(camp, "Barrel", (-4.8, 0, -4.2), pose="upright")
    L.kit(camp, "Boat", (5.2, 0.02, 5.8), (0, 70, 0), (0.6, 0.6, 0.6), pose="sailDown",
          colors={"hull": rgba(0.8, 0.3, 0.2)})
    L.kit(camp, "Signpost", (2.6, 0, -9.4), (0, 180, 0))
    for x in (-1.2, 0.2):
        L.o(camp, "Woodpile", "cylinder", (-5.2 + x * 0.3, 0.15 + 0.1 * (x > 0), -5.4), (0.3, 1.1, 0.3),
            WOOD, (0, 0, 90))

    # ---- tents: the big orange one glows once it is dark
    tents = L.group(None, "Tents")
    big = tent(L, tents, "BigTent", -2.3, 2.6, 10, rgba(0.9, 0.5, 0.2), 1.2)
    L.glow(big, [(0, 0, 0, 0), (20, 0, 0, 0), (21.5, 0.55, 0.32, 0.1), (d, 0.55, 0.32, 0.1)])
    tent(L, tents, "Tent", 1.8, 3.0, -15, rgba(0.3, 0.55, 0.35))
    tent(L, tents, "Tent", -4.5, -1.9, 0, rgba(0.3, 0.45, 0.75))

    # ---- lanterns, lit one by one as it gets dark; the red one is a target
    lanterns = L.group(None, "Lanterns")
    for n, (x, y, z) in enumerate(((2.8, 0.78, -3.5), (-0.4, 0, 1.6), (3.6, 0, 1.7), (-3.2, 0, -2.6))):
        size = 2.3 if n % 2 else 1.5
        lan = L.kit(lanterns, "Lantern", (x, y, z), (0, 25 * n, 0), (size, size, size), pose="lit")
        D.lamp_on(L, lan, "Glow", 12 + 2.5 * n, (0.9, 0.7, 0.35))
    red = L.kit_target("Lantern", "Lantern", (1.4, 0, -5.0), (0, 15, 0), (2.4, 2.4, 2.4), pose="lit",
                       colors={"metal": rgba(0.75, 0.15, 0.12), "light": rgba(1, 0.6, 0.4)},
                       collider=("box", (0, 0.17, 0), (0.36, 0.38, 0.36)))
    L.clue(L.targets[-1], "the lantern with the warmest glow", "灯光最暖的那盏提灯")
    D.lamp_on(L, red, "Glow", 16, (0.9, 0.45, 0.25))

    # ---- the campers
    people = L.group(None, "Campers")
    for x, z, yaw in ((FIRE[0] - 2.0, FIRE[1] + 0.6, 100), (FIRE[0] + 0.8, FIRE[1] - 2.0, 10)):
        L.kit(people, "Person", (x, 0, z), (0, yaw, 0), pose="sit", colors=person_colors(L.rng))
    L.kit(people, "Child", (FIRE[0] - 0.3, 0, FIRE[1] - 2.0), (0, -10, 0), pose="sit", colors=person_colors(L.rng))
    L.kit(people, "Person", (4.4, 0, -3.3), (0, -80, 0), pose="sit", colors=person_colors(L.rng))
    wood_man = D.walker(L, people, "Person", [(0, -5.0, -6.0), (2, -5.0, -6.0), (6.5, FIRE[0] - 1.0, FIRE[1] - 1.0),
                                              (9.5, FIRE[0] - 1.0, FIRE[1] - 1.0), (13, -5.0, -6.0),
                                              (15, -5.0, -6.0), (19, FIRE[0] + 1.6, FIRE[1] + 0.6),
                                              (d, FIRE[0] + 1.6, FIRE[1] + 0.6)])
    bundle = L.o(wood_man, "Bundle", "cylinder", (0, 1.0, 0.32), (0.5, 0.25, 0.25), DARKWOOD, (0, 0, 90))
    L.show(bundle, [(0, 8)])
    cook = D.walker(L, people, "Person", [(0, 2.4, -4.4), (5.5, 2.4, -4.4), (8.5, FIRE[0] + 1.2, FIRE[1] - 0.6),
                                          (11, FIRE[0] + 1.2, FIRE[1] - 0.6), (14, 2.4, -4.4),
                                          (d, 2.4, -4.4)], yaw=180)
    del cook
    stroller = D.walker(L, people, "Person", [(0, 3.4, -10.5), (3, 3.4, -10.5), (9, 2.4, -6.0), (12, 1.0, 0.0),
                                              (15, 0.6, 1.7), (16, 0.6, 2.2)])
    L.show(stroller, [(3, 16)])
    kid = D.walker(L, people, "Child", routines.loop_route([(3.8, -0.5), (5.2, 1.0), (4.8, 3.0), (3.0, 1.0)],
                                                           0, NIGHT, laps=2))
    del kid, wood_man
    dog = D.walker(L, people, "Dog", routines.loop_route([(3.0, -1.2), (5.4, 0.2), (4.2, 2.6), (2.6, 0.8)],
                                                         0.5, NIGHT + 0.5, laps=2),
                   colors={"fur": rgba(0.25, 0.2, 0.15)})
    del dog

    # ---- the kettle goes from the table to the stone by the fire; two more stand about
    kettle(L, people, "Kettle", (-4.0, 0.83, -4.6), rgba(0.35, 0.5, 0.4))
    small = kettle(L, people, "Kettle", (3.5, 0.88, -3.4), rgba(0.3, 0.3, 0.34))
    small.scale = (0.42, 0.3, 0.42)
    k = kettle(L, None, "Kettle", (2.6, 1.02, -3.2), rgba(0.85, 0.55, 0.2), target=True, find=[(11.5, d)])
    L.clue(L.targets[-1], "the kettle that goes on the fire", "被放到火边的水壶")
    hot = (FIRE[0] + 0.95, 0.5, FIRE[1] - 0.35)
    L.move(k, [(0, 2.6, 1.02, -3.2), (5.5, 2.6, 1.02, -3.2), (8.5, hot[0] + 0.2, 1.0, hot[2] - 0.3),
               (9.5, *hot), (d, *hot)])

    # ---- birds: crows on the tents at dusk fly off; the owl comes at night
    birds = L.group(None, "Birds")
    black = {"feathers": rgba(0.12, 0.12, 0.14), "wings": rgba(0.08, 0.08, 0.1), "breast": rgba(0.18, 0.18, 0.2),
             "beak": rgba(0.3, 0.3, 0.3)}
    for n, (x, y, z, yaw) in enumerate(((1.8, 1.6, 3.4, 160), (-4.3, 1.35, -1.7, 200))):
        crow = L.kit(birds, "Bird", (x, y, z), (0, yaw, 0), (3.0, 3.0, 3.0), colors=black)
        leave = 11 + 2 * n
        D.flight(L, crow, [(0, x, y, z), (leave, x, y, z), (leave + 3, x + 8 * (1 if n else -1) * -1, 8, z + 6),
                           (d, x + 8 * (1 if n else -1) * -1, 8, z + 6)], flap_during=[(leave, leave + 3)])
        D.peck(L, crow, 0, leave - 0.1, every=2.0, dip=25)
    owl = L.kit_target("Owl", "Bird", (-9, 6, 2), (0, 150, 0), (3.2, 3.2, 3.2), pose="fly",
                       colors={"feathers": rgba(0.85, 0.68, 0.45), "wings": rgba(0.7, 0.52, 0.32),
                               "breast": rgba(0.98, 0.93, 0.8), "beak": rgba(0.95, 0.75, 0.2)},
                       find=[(20, d)], collider=("box", (0, 0.14, 0), (0.28, 0.28, 0.28)))
    L.clue(L.targets[-1], "the bird that comes when the crows go", "乌鸦走后才来的鸟")
    branch_at = (-2.65, 2.92, 3.9)
    D.flight(L, owl, [(0, -9, 6, 2), (17, -9, 6, 2), (19.5, *branch_at), (d, *branch_at)],
             flap_during=[(17, 19.5)], perched=[(19.5, d)])
    L.show(owl, [(17, d)])

    # ---- rabbits: brown ones at dusk, the white one only in the dark; a fox prowls
    critters = L.group(None, "Critters")
    for n, (x, z) in enumerate(((-2.0, -6.5), (0.6, 6.8))):
        rab = L.kit(critters, "Rabbit", (x, 0, z), (0, 120 * n + 30, 0), (2.6, 2.6, 2.6), pose="sit")
        route = [(0, x, z), (4 + n, x, z), (6 + n, x + 1.0, z + 0.6), (9 + n, x + 1.0, z + 0.6),
                 (12 + n, -8.0 if n == 0 else 8.0, z + 1.0)]
        L.move(rab, D.hop_keys(route, 0.0, 0.2))
    white = L.kit_target("WhiteRabbit", "Rabbit", (1.2, 0, 7.4), (0, 200, 0), (2.8, 2.8, 2.8), pose="sit",
                         colors={"fur": rgba(0.97, 0.97, 0.95), "nose": rgba(1, 0.55, 0.6)},
                         find=[(21, 27.5)], collider=("box", (0, 0.15, 0), (0.3, 0.3, 0.3)))
    L.clue(L.targets[-1], "the rabbit that waits for the dark", "等到天黑才出来的兔子")
    hop_route = [(19, 1.2, 7.4), (21, 0.4, 5.4), (24, 0.4, 5.4), (25.5, -0.8, 5.6), (27.5, -0.8, 5.6),
                 (29.5, 1.2, 7.4)]
    L.move(white, D.hop_keys(hop_route, 0.0, 0.2))
    L.show(white, [(19, 29.5)])
    fox = D.walker(L, critters, "Dog", [(0, 8, -5.0), (20, 8, -5.0), (24, 4.6, -4.6), (25.5, 4.6, -4.6),
                                        (d, 8.5, -1.0)],
                   colors={"fur": rgba(0.85, 0.4, 0.12), "ears": rgba(0.3, 0.15, 0.05)})
    del fox

    # ---- fireflies in the dark
    flies = L.group(None, "Fireflies")
    L.show(flies, [(14, d)])
    for _ in range(12):
        x, z = round(L.rng.uniform(-6, 6), 2), round(L.rng.uniform(-2, 9), 2)
        fly = L.o(flies, "Firefly", "sphere", (x, 1.5, z), (0.09, 0.09, 0.09), rgba(1, 1, 0.5))
        fly.emission = (0.9, 0.95, 0.3)
        fly.cast_shadows = False
        keys = []
        for i in range(9):
            t = 14 + (d - 14) * i / 8
            keys.append((round(t, 2), round(x + L.rng.uniform(-0.6, 0.6), 2), round(L.rng.uniform(0.8, 2.4), 2),
                         round(z + L.rng.uniform(-0.6, 0.6), 2)))
        L.move(fly, keys)
    # The moments a player notices, shown over the time slider.
    L.moment(9, "sunset")
    L.moment(13, "spark")
    L.moment(18, "moon")
    L.moment(20, "lights")
    return L
