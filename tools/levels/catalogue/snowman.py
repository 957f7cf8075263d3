"""The Snowman level: a snowy morning on the village green. Snow falls while the children roll
snowballs and three snowmen rise, each family's in its own colours; the biggest one gets a
scarf, a carrot nose and a black top hat. Sledges run down the hill, sparrows hop about and a
robin comes to sit on the big snowman's stick arm. Then the snow stops, the sun comes out, a
gust takes the top hat off into the snow and the snowmen slowly melt."""

from levels import lv2_decor as D
from levels import routines
from levels.palette import BLACK, SNOW, WHITE, rgba
from levels.placing import person_colors
from levels.scene_model import Level
from levels.decor import falling

MAN = (0.0, 1.6)
SUN = 19.0
CARROT = rgba(0.98, 0.5, 0.1)


def hat(L, parent, name, pos, colour, band, target=False, find=None):
    """A top hat: crown, brim and band (the same meshes for every top hat)."""
    if target:
        crown = L.target(name, "cylinder", pos, (0.62, 0.62, 0.62), colour, find=find,
                         collider=("box", (0, -0.1, 0), (1.2, 1.1, 1.2)))
    else:
        crown = L.o(parent, name, "cylinder", pos, (0.62, 0.62, 0.62), colour)
    L.part(crown, "Brim", "cylinder", (0, -0.3, 0), (0.95, 0.05, 0.95), colour)
    L.part(crown, "Band", "cylinder", (0, -0.2, 0), (0.64, 0.12, 0.64), band)
    return crown


def scarf(L, parent, name, pos, colour, size=1.0, target=False, find=None):
    """A knitted scarf: the loop round the neck and its hanging end."""
    if target:
        loop = L.target(name, "torus", pos, (1.35 * size, 0.5 * size, 1.35 * size), colour, find=find,
                        collider=("box", (0.07, -0.4, -0.3), (0.68, 1.8, 0.68)))
    else:
        loop = L.o(parent, name, "torus", pos, (1.35 * size, 0.5 * size, 1.35 * size), colour)
    L.part(loop, "End", "box", (0.25 * size, -0.45 * size, -0.55 * size), (0.3 * size, 0.8 * size, 0.1 * size),
           colour, (10, 0, 8))
    return loop


def sled(L, parent, name, pos, colour, yaw=0.0, target=False, find=None):
    """A wooden sledge: its seat, two runners and the rope's bar."""
    if target:
        seat = L.target(name, "box", pos, (0.75, 0.12, 1.3), colour, (0, yaw, 0), find=find,
                        collider=("box", (0, -1.2, 0), (1.0, 3.2, 0.66)))
    else:
        seat = L.o(parent, name, "box", pos, (0.75, 0.12, 1.3), colour, (0, yaw, 0))
    for x in (-0.3, 0.3):
        L.part(seat, "Runner", "box", (x, -0.18, 0.05), (0.06, 0.08, 1.45), rgba(0.3, 0.3, 0.32))
    L.part(seat, "Bar", "roundedBox", (0, -0.06, 0.68), (0.72, 0.07, 0.07), rgba(0.3, 0.2, 0.12))
    return seat


def snowman(L, parent, x, z, size, built, melt, d):
    """Three snowballs that grow one after another from `built` and sink from `melt`;
    returns the heights of the neck and of the top of the head when it stands full."""
    b, m, h = 2.4 * size, 1.8 * size, 1.45 * size
    yb, ym, yh = b / 2 - 0.1 * size, b - 0.25 * size + m / 2, b + m - 0.5 * size + h / 2
    grow = [(0, 0.2), (built, 0.2), (built + 3, 1.0)]
    for part, (diam, y, start) in (("Base", (b, yb, 0)), ("Middle", (m, ym, 3)), ("Head", (h, yh, 5))):
        ball = L.o(parent, "Snow" + part, "sphere", (x, y, z), (diam, diam, diam), SNOW)
        t0 = built + start * 0.9
        L.size(ball, [(0, 0.2, 0.2, 0.2), (t0, 0.2, 0.2, 0.2), (t0 + 2.5, diam, diam * 0.95, diam),
                      (melt, diam, diam * 0.95, diam), (d, diam * 0.75, diam * 0.4, diam * 0.75)])
        L.move(ball, [(0, x, 0.1, z), (t0, x, 0.1, z), (t0 + 2.5, x, y, z), (melt, x, y, z),
                      (d, x, y * 0.42, z)])
        if start:
            L.show(ball, [(t0, d)])
    del grow
    return ym + m * 0.32, yh + h / 2


def build(seed):
    L = Level("Snowman", 28, view=12, light_rot=(40, -20, 0), seed=seed)
    d = L.duration
    D.day_light(L, [
        (0, (0.68, 0.72, 0.8), (0.85, 0.88, 0.95), (0.55, 0.58, 0.65), 0.7),
        (17, (0.72, 0.76, 0.85), (0.9, 0.92, 0.98), (0.55, 0.58, 0.65), 0.75),
        (SUN + 1.5, (0.5, 0.75, 1.0), (1.0, 0.95, 0.8), (0.55, 0.55, 0.6), 1.1),
        (d, (0.45, 0.72, 1.0), (1.0, 0.92, 0.75), (0.55, 0.55, 0.6), 1.2)],
        sun_turns=[(0, 55, -20), (d, 40, 10)])

    # ---- the village green under snow
    green = L.group(None, "Green")
    ground = L.o(green, "Ground", "box", (0, -0.5, 0), (16, 1, 26), SNOW)
    L.tint(ground, [(0, *SNOW), (SUN + 2, *SNOW), (d, 0.82, 0.88, 0.82, 1)])
    L.o(green, "Backdrop", "box", (0, 4.5, 12.3), (18, 10, 0.5), rgba(0.75, 0.8, 0.88))
    sun = L.o(green, "Sun", "sphere", (4.5, 6, 12), (1.8, 1.8, 0.2), rgba(1, 0.9, 0.5))
    sun.emission = (0.8, 0.7, 0.3)
    L.show(sun, [(SUN, d)])
    L.move(sun, [(SUN, 4.5, 6, 12), (d, 3.5, 8.5, 12)])
    L.o(green, "Hill", "hemisphere", (-5.5, 0, 6.5), (7, 2.6, 7), rgba(0.88, 0.92, 0.98))
    L.o(green, "Path", "box", (2.8, 0.01, -4.0), (1.4, 0.03, 14), rgba(0.8, 0.82, 0.86), (0, 12, 0))
    L.o(green, "Pond", "cylinder", (4.6, 0.0, -6.2), (3.8, 0.05, 2.4), rgba(0.7, 0.82, 0.92))

    town = L.group(None, "Village")
    for i, (x, colour) in enumerate(((-4.6, rgba(0.85, 0.7, 0.55)), (0.2, rgba(0.75, 0.8, 0.9)),
                                     (4.8, rgba(0.9, 0.85, 0.7)))):
        house = L.kit(town, "House", (x, 0, 10.4), (0, 180, 0), (0.95, 0.95, 0.95),
                      colors={"walls": colour, "roof": rgba(0.93, 0.94, 0.97), "door": rgba(0.5, 0.2, 0.15)})
        for part in ("WindowL", "WindowR"):
            D.lamp_on(L, house, part, 0.1, (0.7, 0.55, 0.3), fade=0.5)
    smoke = L.group(None, "Smoke")
    for i, x in enumerate((-4.6, 0.2, 4.8)):
        for k in range(2):
            puff = L.o(smoke, "Puff", "sphere", (x - 1.05, 4.0, 11.0), (0.45, 0.4, 0.45), rgba(0.85, 0.85, 0.88))
            keys = []
            t = -1.5 * k - 0.7 * i
            while t < d + 3:
                keys += [(max(0, round(t, 2)), x - 1.05, 4.0, 11.0), (max(0, round(t + 2.9, 2)), x - 1.4, 6.0, 11.2)]
                t += 3.0
            L.move(puff, routines.dedupe_times([k_ for k_ in keys if k_[0] <= d]))
    trees = L.group(None, "Trees")
    for x, z, s in ((-6.8, 3.0, 1.0), (6.6, 6.5, 1.2), (6.8, 1.0, 0.9), (-6.6, -4.0, 1.0), (6.6, -9.0, 0.9),
                    (-6.5, -9.3, 1.1), (2.6, 8.2, 0.8)):
        L.kit(trees, "PineTree", (x, 0, z), (0, 25 * x, 0), (s, s, s), colors={"needles": rgba(0.14, 0.36, 0.24)})
    for x, z in ((-6.8, 3.0), (6.6, 6.5)):
        L.o(trees, "SnowCap", "cone", (x, 3.6 if x < 0 else 4.2, z), (0.8, 0.6, 0.8), WHITE)
    for x in (-3.0, -1.0, 1.0, 3.0):
        L.kit(trees, "Fence", (x, 0, 8.0), (0, 0, 0), colors={"posts": rgba(0.5, 0.35, 0.25), "rails": WHITE})
    for x, yaw in ((-2.8, 0), (3.4, 0)):
        L.kit(trees, "Bench", (x, 0, -7.8), (0, yaw, 0))
    L.kit(trees, "LampPost", (-1.2, 0, -8.5), (0, 0, 0))
    L.kit(trees, "LampPost", (5.6, 0, -2.5), (0, 0, 0))
    L.kit(trees, "Mailbox", (-0.4, 0, 7.4), (0, 180, 0))

    # ---- three snowmen; the big one in the middle is dressed and loses its hat
    men = L.group(None, "Snowmen")
    neck, top = snowman(L, men, MAN[0], MAN[1], 1.0, 0.5, SUN + 1, d)
    arms = L.group(None, "Arms")
    stick_l = L.o(arms, "Stick", "cylinder", (MAN[0] - 1.25, neck - 0.2, MAN[1]), (0.08, 1.2, 0.08),
                  rgba(0.35, 0.22, 0.12), (0, 0, 60))
    stick_r = L.o(arms, "Stick", "cylinder", (MAN[0] + 1.25, neck - 0.2, MAN[1]), (0.08, 1.2, 0.08),
                  rgba(0.35, 0.22, 0.12), (0, 0, -60))
    for stick in (stick_l, stick_r):
        L.show(stick, [(6.5, d)])
        x = stick.pos[0]
        L.move(stick, [(6.5, x, neck - 0.2, MAN[1]), (SUN + 1, x, neck - 0.2, MAN[1]),
                       (d, x * 0.8, (neck - 0.2) * 0.45, MAN[1])])
    others = []
    for n, (x, z, size, built) in enumerate(((-4.0, -1.8, 0.75, 3.0), (3.9, 4.0, 0.8, 5.0))):
        others.append((x, z, size) + snowman(L, men, x, z, size, built, SUN + 1.5 + n, d))
    decor = L.group(None, "Dress")
    nose = L.o(decor, "Carrot", "cone", (MAN[0], top - 0.75, MAN[1] - 0.85), (0.16, 0.5, 0.16), CARROT, (-90, 0, 0))
    L.show(nose, [(10, d)])
    L.move(nose, [(10, MAN[0], top - 0.75, MAN[1] - 0.85), (SUN + 1, MAN[0], top - 0.75, MAN[1] - 0.85),
                  (d - 2, MAN[0] + 0.2, 0.1, MAN[1] - 1.7), (d, MAN[0] + 0.2, 0.1, MAN[1] - 1.7)])
    for n, (x, z, size, o_neck, o_top) in enumerate(others):
        colour = (rgba(0.2, 0.45, 0.8), rgba(0.25, 0.6, 0.3))[n]
        band = (rgba(0.9, 0.8, 0.2), rgba(0.85, 0.2, 0.2))[n]
        h = hat(L, decor, "Hat", (x, o_top + 0.25, z), rgba(0.35, 0.22, 0.15) if n else rgba(0.25, 0.25, 0.3), band)
        L.show(h, [(8 + 2 * n, d)])
        L.move(h, [(8 + 2 * n, x, o_top + 0.25, z), (SUN + 1.5 + n, x, o_top + 0.25, z),
                   (d, x, o_top * 0.45 + 0.25, z)])
        sc = scarf(L, decor, "Scarf", (x, o_neck, z), colour, size)
        L.show(sc, [(7 + 2 * n, d)])
        L.move(sc, [(7 + 2 * n, x, o_neck, z), (SUN + 1.5 + n, x, o_neck, z), (d, x, o_neck * 0.45, z)])
        little = L.o(decor, "Carrot", "cone", (x, o_top - 0.55 * size, z - 0.65 * size), (0.13, 0.4, 0.13), CARROT,
                     (-90, 0, 0))
        L.show(little, [(9 + 2 * n, d)])
        for k in range(3):
            L.o(decor, "Coal", "sphere", (x, o_neck - 0.35 * k - 0.3, z - 0.85 * size + 0.08 * k),
                (0.14, 0.14, 0.14), BLACK)

    red = rgba(0.85, 0.15, 0.15)
    sc = scarf(L, None, "Scarf", (MAN[0], neck, MAN[1]), red, target=True, find=[(8.5, SUN)])
    L.clue(L.targets[-1], "the scarf on the biggest snowman", "最大的雪人围的围巾")
    L.show(sc, [(8, d)])
    L.move(sc, [(8, MAN[0], neck, MAN[1]), (SUN + 1, MAN[0], neck, MAN[1]), (d, MAN[0], neck * 0.45, MAN[1])])
    perch = (top + 0.31)
    h = hat(L, None, "TopHat", (MAN[0], perch, MAN[1]), rgba(0.1, 0.1, 0.12), rgba(0.6, 0.1, 0.5), target=True,
            find=[(15, SUN), (SUN + 2, d)])
    L.clue(L.targets[-1], "the hat the gust carries off", "被一阵风吹走的帽子")
    L.show(h, [(14.6, d)])
    L.move(h, [(14.6, MAN[0], perch, MAN[1]), (SUN, MAN[0], perch, MAN[1]), (SUN + 0.5, 1.2, perch + 1.0, 1.2),
               (SUN + 1.6, 2.6, 0.45, -0.6), (d, 2.6, 0.45, -0.6)])
    L.turn(h, [(14.6, 0, 0, 0), (SUN, 0, 0, 0), (SUN + 0.5, 0, 0, -40), (SUN + 1.6, 0, 0, -95), (d, 0, 0, -95)])

    # ---- children: rolling, carrying, sledging; a dog bounds about
    kids = L.group(None, "Children")
    for n, (route, stay) in enumerate((
            ([(0, -2.0, -1.0), (3, -0.8, 0.4), (8, -0.8, 0.4), (11, -2.6, -2.4), (16, -4.6, -3.0),
              (20, -4.6, -3.0), (24, -1.8, -2.2)], None),
            ([(0, 2.6, -1.6), (4, 1.2, 0.4), (9, 1.2, 0.4), (12, 2.4, -2.8), (d, 2.4, -2.8)], None),
            ([(0, -5.5, 1.0), (4, -4.9, -0.4), (9, -4.9, -0.4), (13, -2.6, 3.2), (d, -2.6, 3.2)], None),
            ([(0, 5.6, 1.4), (5, 4.8, 2.6), (11, 4.8, 2.6), (15, 5.6, -0.8), (d, 5.6, -0.8)], None))):
        D.walker(L, kids, "Child", route, colors=person_colors(L.rng))
    for x, z, yaw in ((-1.4, -4.4, 30), (0.6, -5.6, -150)):
        kid = L.kit(kids, "Child", (x, 0, z), (0, yaw, 0), pose="wave", colors=person_colors(L.rng))
        arm = D.part_named(kid, "ArmR")
        throw = [(0, *arm.rot)]
        t = 1.0 + (x > 0)
        while t + 1.2 < d:
            throw += [(round(t, 2), *arm.rot), (round(t + 0.4, 2), arm.rot[0] - 120, arm.rot[1], arm.rot[2]),
                      (round(t + 0.8, 2), *arm.rot)]
            t += 2.4
        L.turn(arm, routines.dedupe_times(throw))
    for x, z in ((-3.5, -8.8), (1.4, -9.4)):
        L.kit(kids, "Person", (x, 0, z), (0, 180, 0), colors=person_colors(L.rng))
    grown = D.walker(L, kids, "Person", [(0, 7.5, -6.0), (8, -1.0, -6.8), (12, -1.0, -6.8), (22, -7.5, -5.2)])
    del grown
    dog = D.walker(L, kids, "Dog", routines.loop_route([(-2.5, -5.0), (1.0, -3.2), (3.6, -5.6), (0.2, -6.6)], 0, d, laps=3),
                   colors={"fur": rgba(0.55, 0.35, 0.2)}, pose="run")
    del dog

    # ---- sledges: the red one runs down the hill again and again, two more wait
    sleds = L.group(None, "Sledges")
    sled(L, sleds, "Sledge", (-2.0, 0.22, 6.6), rgba(0.2, 0.45, 0.75), 30)
    runner = sled(L, None, "Sledge", (-5.0, 2.7, 7.5), rgba(0.85, 0.2, 0.15), 150, target=True,
                  find=[(5.5, 8.5), (19.5, 22.5)])
    L.clue(L.targets[-1], "the sledge that rides the hill all day", "整天在坡上滑的雪橇")
    rider = L.kit(kids, "Child", (-5.0, 2.7, 7.5), (0, 150, 0), pose="sit", colors=person_colors(L.rng))
    def on_hill(r, side=0.0):
        """A point of the hill's slope `r` from its top, towards the green."""
        y = 2.6 * max(0.0, 1 - (r / 3.5) ** 2) ** 0.5 + 0.24
        return (round(-5.5 + 0.45 * r + side, 3), round(y, 3), round(6.5 - 0.9 * r, 3))

    down = [0.8, 1.6, 2.3, 2.8, 3.2, 3.5]
    ride = []
    for lap in range(2):
        t0 = lap * 14
        ride.append((t0, *on_hill(0.8)))
        ride.append((t0 + 1.0, *on_hill(0.8)))
        for i, r in enumerate(down[1:]):
            ride.append((round(t0 + 1.0 + 0.5 * (i + 1), 3), *on_hill(r)))
        ride += [(t0 + 5.5, -2.4, 0.24, 1.2), (t0 + 8.5, -2.4, 0.24, 1.2), (t0 + 9.5, *on_hill(3.6, 0.8))]
        for i, r in enumerate(reversed(down)):
            ride.append((round(t0 + 10 + 0.75 * i, 3), *on_hill(r, 0.8 - 0.16 * i)))
    ride = [k for k in ride if k[0] <= d]
    L.move(runner, ride)
    L.move(rider, [(t, x, y - 0.15, z) for t, x, y, z in ride])
    L.turn(runner, [(0, 0, 150, 0), (1.0, 0, 150, 0), (1.5, 15, 150, 0), (3.5, 15, 150, 0), (4.0, 0, 150, 0),
                    (15, 0, 150, 0), (15.5, 15, 150, 0), (17.5, 15, 150, 0), (18, 0, 150, 0), (d, 0, 150, 0)])

    # ---- birds: sparrows hop in the snow; the robin sits on the stick arm
    birds = L.group(None, "Birds")
    brown = {"feathers": rgba(0.5, 0.38, 0.28), "breast": rgba(0.8, 0.7, 0.55)}
    for n, (x, z) in enumerate(((-0.9, -2.8), (4.2, 0.6), (-2.4, -4.2))):
        size = 1.4 if n == 2 else 2.2
        bird = L.kit(birds, "Bird", (x, 0, z), (0, 70 * n, 0), (size, size, size), colors=brown)
        L.move(bird, D.hop_keys([(0, x, z), (6 + n, x + 1.2, z + 0.4), (9 + n, x + 1.2, z + 0.4),
                                 (16 + n, x - 0.3, z - 0.6), (d, x - 0.3, z - 0.6)], 0.0, 0.15, 0.4))
        D.peck(L, bird, 0, d, every=1.5)
    robin = L.kit_target("Robin", "Bird", (8.5, 3.5, 0.5), (0, -90, 0), (2.4, 2.4, 2.4), pose="fly",
                         colors={"feathers": rgba(0.45, 0.35, 0.25), "breast": rgba(0.95, 0.3, 0.15)},
                         find=[(13, 18.5)], collider=("box", (0, 0.14, 0), (0.36, 0.36, 0.36)))
    L.clue(L.targets[-1], "the bird that never hops in the snow", "从不在雪里蹦跳的鸟")
    arm_end = (MAN[0] + 1.7, neck + 0.12, MAN[1])
    D.flight(L, robin, [(0, 8.5, 3.5, 0.5), (10, 8.5, 3.5, 0.5), (12.5, *arm_end), (18.4, *arm_end),
                        (20.4, 8.5, 7.5, 3.0), (d, 8.5, 7.5, 3.0)], flap_during=[(10, 12.5), (18.4, 20.4)], perched=[(12.5, 18.4)])
    L.show(robin, [(10, 20.4)])

    # ---- snow falls until the sun comes out
    flakes = L.group(None, "Snowfall")
    L.show(flakes, [(0, SUN - 1)])
    falling(L, flakes, "Flake", 26, SUN - 1, "sphere", (0.16, 0.16, 0.16), WHITE)
    # The moments a player notices, shown over the time slider.
    L.moment(1, "snow")
    L.moment(18, "sunrise")
    L.moment(20.5, "wind")
    return L
