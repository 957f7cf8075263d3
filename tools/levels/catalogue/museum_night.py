"""The MuseumNight level: the great hall from closing time to midnight. The last visitors
stroll past the vases, masks and paintings and leave; the hall lamps go out and moonlight
falls through the high windows. Two night guards walk their rounds with lanterns, the
cleaner takes the golden crown from its case to polish it and puts it back, a cat slips in
and sits among the cat statues as if it were one of them, and a rat scurries across the
floor. Late in the night, when nobody is looking, the great statue turns its head."""

from levels import placing
from levels.lv5_decor import day_light, fly, light_up, pace, snug, walker
from levels.palette import rgba
from levels.routines import walk
from levels.scene_model import Level

MARBLE = rgba(0.88, 0.87, 0.84)
PLINTH = rgba(0.78, 0.76, 0.72)
GOLD = rgba(0.95, 0.78, 0.25)
WALL = rgba(0.55, 0.5, 0.58)


def vase_parts(L, vase, glaze, band):
    L.part(vase, "Neck", "cylinder", (0, 0.38, 0), (0.22, 0.3, 0.22), glaze)
    L.part(vase, "Lip", "torus", (0, 0.54, 0), (0.32, 0.08, 0.32), glaze)
    L.part(vase, "Band", "cylinder", (0, 0.0, 0), (0.56, 0.08, 0.56), band)


def painting_parts(L, frame, canvas, sun):
    L.part(frame, "Canvas", "box", (0, 0, -0.04), (1.2, 0.9, 0.04), canvas)
    L.part(frame, "Sun", "sphere", (0.3, 0.2, -0.07), (0.26, 0.26, 0.03), sun)
    L.part(frame, "Hill", "hemisphere", (-0.2, -0.45, -0.07), (0.8, 0.5, 0.03), rgba(0.3, 0.5, 0.3))


def skull_parts(L, skull, bone):
    L.part(skull, "Jaw", "roundedBox", (0, -0.24, 0.16), (0.34, 0.14, 0.3), bone)
    for x in (-0.12, 0.12):
        L.part(skull, "Eye", "sphere", (x, 0.02, 0.29), (0.15, 0.15, 0.08), rgba(0.15, 0.12, 0.1))


def mask_parts(L, mask, metal, eyes):
    L.part(mask, "Nose", "cone", (0, -0.02, 0.1), (0.12, 0.22, 0.12), metal, (-90, 0, 0))
    for x in (-0.16, 0.16):
        L.part(mask, "Eye", "sphere", (x, 0.12, 0.08), (0.14, 0.08, 0.04), eyes)
    L.part(mask, "Crest", "cone", (0, 0.45, 0), (0.5, 0.3, 0.1), metal)


def crown_parts(L, crown, metal, jewel):
    for k in range(5):
        x = -0.24 + 0.12 * k
        L.part(crown, "Point", "cone", (x, 0.25, 0.0), (0.1, 0.2, 0.1), metal)
    L.part(crown, "Jewel", "sphere", (0, 0.02, 0.2), (0.12, 0.12, 0.06), jewel)


def head_parts(L, head, stone):
    L.part(head, "Nose", "cone", (0, -0.02, 0.3), (0.12, 0.2, 0.12), stone, (90, 0, 0))
    L.part(head, "Curls", "hemisphere", (0, 0.08, -0.04), (0.6, 0.4, 0.6), stone)


def case(L, parent, x, z, w=2.6):
    g = L.group(parent, "Case", (x, 0, z))
    L.o(g, "Base", "box", (0, 0.45, 0), (w, 0.9, 1.1), rgba(0.32, 0.24, 0.2))
    L.o(g, "Top", "box", (0, 0.92, 0), (w - 0.1, 0.04, 1.0), rgba(0.55, 0.15, 0.18))
    for cx in (-w / 2 + 0.05, w / 2 - 0.05):
        L.o(g, "Post", "box", (cx, 1.35, 0.5), (0.05, 0.9, 0.05), GOLD)
        L.o(g, "Post", "box", (cx, 1.35, -0.5), (0.05, 0.9, 0.05), GOLD)
    return g


def build(seed):
    L = Level("MuseumNight", 30, view=12, light_rot=(70, 10, 0), seed=seed)
    d = L.duration
    rng = L.rng
    L.o(None, "Floor", "box", (0, -0.5, -1.5), (16, 1, 18), rgba(0.45, 0.32, 0.22))
    sun = L.group(None, "Sun", rot=(55, -20, 0))
    day_light(L, [
        (0, (0.3, 0.25, 0.35), (1.0, 0.85, 0.65), (0.4, 0.37, 0.36), 0.6),
        (7, (0.2, 0.18, 0.3), (1.0, 0.85, 0.65), (0.38, 0.35, 0.36), 0.55),
        (9, (0.1, 0.1, 0.2), (0.6, 0.68, 0.95), (0.3, 0.3, 0.4), 0.45),
        (d, (0.06, 0.06, 0.14), (0.55, 0.62, 0.95), (0.28, 0.28, 0.38), 0.42),
    ], sun=sun, sun_keys=[(0, 55, -20, 0), (8, 55, -20, 0), (10, 40, 25, 0), (d, 35, 45, 0)])

    hall = L.group(None, "Hall")
    L.o(hall, "BackWall", "box", (0, 2.3, 7.1), (16, 4.6, 0.4), WALL)
    L.o(hall, "Skirting", "box", (0, 0.15, 6.85), (16, 0.3, 0.1), rgba(0.35, 0.3, 0.35))
    for x in (-7.6, 7.6):
        L.o(hall, "SideWall", "box", (x, 2.3, -1.0), (0.4, 4.6, 16.2), WALL)
    L.o(hall, "Runner", "box", (0, 0.01, -1.5), (3.0, 0.02, 16), rgba(0.55, 0.12, 0.15))
    for x in (-6.6, -3.3, 3.3, 6.6):
        L.o(hall, "Column", "cylinder", (x, 2.3, 6.4), (0.6, 4.6, 0.6), MARBLE)
        L.o(hall, "Capital", "box", (x, 4.45, 6.4), (0.8, 0.3, 0.8), MARBLE)
    windows = []
    for x in (-5.0, 0.0, 5.0):
        w = L.o(hall, "HighWindow", "box", (x, 3.9, 6.88), (1.6, 1.0, 0.04), rgba(0.2, 0.25, 0.4))
        light_up(L, w, 9 + abs(x) * 0.2, (0.35, 0.42, 0.7))
        windows.append(w)
    lamps = L.group(None, "Lamps")
    for x in (-6.0, -1.6, 1.6, 6.0):
        lamp = L.o(lamps, "HallLamp", "sphere", (x, 3.2, 6.7), (0.4, 0.4, 0.2), rgba(0.9, 0.85, 0.7))
        L.glow(lamp, [(0, 1.0, 0.85, 0.55), (8, 1.0, 0.85, 0.55), (8.5, 0, 0, 0), (d, 0, 0, 0)])
    for z in (-8.0, -4.0, 0.0, 3.5):
        L.o(hall, "SideDoor" if z == -4.0 else "Panel", "box", (-7.38, 1.1, z), (0.06, 2.2, 1.4),
            rgba(0.3, 0.2, 0.15) if z == -4.0 else rgba(0.48, 0.44, 0.52))
    moon = L.o(hall, "Moonbeam", "box", (0, 0.025, 3.6), (1.8, 0.02, 2.2), rgba(0.55, 0.6, 0.85, 0.6))
    L.show(moon, [(9, d)])
    L.move(moon, [(9, -0.8, 0.025, 3.6), (d, 0.9, 0.025, 3.4)])

    # The great statue on its plinth; busts along the back; the dinosaur on the right.
    exhibits = L.group(None, "Exhibits")
    L.o(exhibits, "StatuePlinth", "box", (0, 0.6, 4.4), (1.6, 1.2, 1.6), PLINTH)
    L.o(exhibits, "StatueLegs", "cylinder", (0, 1.7, 4.4), (0.7, 1.0, 0.5), MARBLE)
    L.o(exhibits, "StatueBody", "capsule", (0, 2.65, 4.4), (0.8, 1.3, 0.5), MARBLE)
    for x in (-0.55, 0.55):
        L.o(exhibits, "StatueArm", "capsule", (x, 2.6, 4.4), (0.22, 0.9, 0.22), MARBLE, (0, 0, 12 if x < 0 else -12))
    busts = L.group(None, "Busts")
    for x in (-5.4, -3.9, -2.3):
        L.o(exhibits, "BustPlinth", "box", (x, 0.6, 5.2), (0.8, 1.2, 0.8), PLINTH)
        L.o(exhibits, "Shoulders", "capsule", (x, 1.4, 5.2), (0.7, 0.45, 0.35), MARBLE, (0, 0, 90))
        h = L.o(busts, "Bust", "sphere", (x, 1.85, 5.2), (0.5, 0.55, 0.5), MARBLE, (0, 180, 0))
        head_parts(L, h, MARBLE)
    dino = L.group(None, "Dinosaur", (4.2, 0, 3.8), (0, -25, 0))
    bone = rgba(0.85, 0.8, 0.65)
    L.o(dino, "Stand", "box", (0, 0.15, 0), (3.6, 0.3, 1.4), rgba(0.35, 0.3, 0.3))
    for k in range(9):
        L.o(dino, "Spine", "sphere", (-1.6 + 0.4 * k, 2.0 + 0.25 * (1 - abs(k - 4) / 4), 0), (0.32, 0.28, 0.28), bone)
    for k in range(5):
        L.o(dino, "Rib", "torus", (-0.8 + 0.4 * k, 1.65, 0), (0.7, 0.7, 0.1), bone, (0, 90, 0))
    for k in range(4):
        L.o(dino, "Tail", "sphere", (-2.0 - 0.35 * k, 1.8 - 0.3 * k, 0), (0.24 - 0.04 * k, 0.22 - 0.03 * k, 0.22), bone)
    L.o(dino, "Skull", "roundedBox", (2.3, 2.6, 0), (0.8, 0.45, 0.4), bone, (0, 0, -15))
    L.o(dino, "NeckBone", "capsule", (1.8, 2.35, 0), (0.2, 0.8, 0.2), bone, (0, 0, 60))
    for lx in (-0.9, 0.9):
        for lz in (-0.35, 0.35):
            L.o(dino, "LegBone", "capsule", (lx, 0.95, lz), (0.2, 1.4, 0.2), bone)

    # The cases: crowns on the left, skulls in the middle, masks on stands on the right.
    cases = L.group(None, "Cases")
    for x in (-4.0, -0.6):
        case(L, cases, x, 0.6)
    L.o(cases, "Cushion", "box", (-4.6, 1.02, 0.6), (0.7, 0.16, 0.7), rgba(0.25, 0.3, 0.6))
    L.o(cases, "Cushion", "box", (-3.4, 1.02, 0.6), (0.7, 0.16, 0.7), rgba(0.25, 0.3, 0.6))
    crowns = L.group(None, "Crowns")
    for x, metal, jewel in ((-4.6, (0.78, 0.78, 0.82, 1), (0.2, 0.4, 0.9, 1)),
                            (-5.7, (0.7, 0.45, 0.25, 1), (0.3, 0.7, 0.35, 1))):
        cr = L.o(crowns, "Crown", "cylinder", (x, 1.22, 0.6), (0.65, 0.27, 0.65), metal)
        crown_parts(L, cr, metal, jewel)
    L.o(cases, "Cushion", "box", (-5.7, 1.02, 0.6), (0.7, 0.16, 0.7), rgba(0.25, 0.3, 0.6))
    L.o(cases, "CaseBase", "box", (-5.7, 0.45, 0.6), (0.9, 0.9, 1.1), rgba(0.32, 0.24, 0.2))
    skulls = L.group(None, "Skulls")
    for x, b in ((-1.4, (0.8, 0.76, 0.66, 1)), (0.2, (0.72, 0.62, 0.48, 1)), (-2.1, (0.6, 0.55, 0.45, 1))):
        sk = L.o(skulls, "Skull", "sphere", (x, 1.27, 0.6), (0.66, 0.63, 0.68), b, (0, 180, 0))
        skull_parts(L, sk, b)
    masks = L.group(None, "Masks")
    for x, metal, eyes in ((1.6, (0.3, 0.55, 0.5, 1), (0.1, 0.1, 0.1, 1)), (4.6, (0.6, 0.3, 0.2, 1), (0.95, 0.95, 0.9, 1))):
        L.o(cases, "MaskStand", "cylinder", (x, 0.55, -0.2), (0.35, 1.1, 0.35), PLINTH)
        m = L.o(masks, "Mask", "roundedBox", (x, 1.45, -0.2), (0.66, 0.7, 0.12), metal, (-45, 180, 0))
        mask_parts(L, m, metal, eyes)
    L.o(cases, "MaskStand", "cylinder", (3.1, 0.55, -0.2), (0.35, 1.1, 0.35), PLINTH)

    # Vases on the front pedestals, paintings on the back wall.
    vases = L.group(None, "Vases")
    for x, glaze, band in ((-4.5, (0.85, 0.45, 0.2, 1), (0.1, 0.1, 0.1, 1)), (1.5, (0.25, 0.55, 0.35, 1), (0.95, 0.85, 0.4, 1)),
                           (4.5, (0.9, 0.9, 0.85, 1), (0.2, 0.3, 0.7, 1))):
        L.o(vases, "Pedestal", "box", (x, 0.5, -3.4), (0.8, 1.0, 0.8), PLINTH)
        v = L.o(vases, "Vase", "sphere", (x, 1.33, -3.4), (0.66, 0.66, 0.66), glaze)
        vase_parts(L, v, glaze, band)
    L.o(vases, "Pedestal", "box", (-1.5, 0.5, -3.4), (0.8, 1.0, 0.8), PLINTH)
    paintings = L.group(None, "Paintings")
    for x, canvas, sunc in ((-5.0, (0.45, 0.6, 0.8, 1), (0.98, 0.85, 0.3, 1)), (-1.7, (0.85, 0.6, 0.4, 1), (0.95, 0.95, 0.9, 1)),
                            (5.0, (0.3, 0.3, 0.45, 1), (0.95, 0.95, 0.85, 1)),
                            (-3.4, (0.35, 0.55, 0.35, 1), (0.95, 0.6, 0.3, 1))):
        f = L.o(paintings, "Painting", "box", (x, 2.2, 6.86), (1.4, 1.1, 0.06), GOLD)
        painting_parts(L, f, canvas, sunc)
    cats = L.group(None, "CatStatues")
    for x in (3.4, 5.4):
        L.o(cats, "CatPlinth", "box", (x, 0.3, -6.6), (0.8, 0.6, 0.8), PLINTH)
        L.kit(cats, "Cat", (x, 0.6, -6.6), rot=(0, 180, 0), scale=(2.0, 2.0, 2.0), pose="sit",
              colors={"fur": (0.85, 0.68, 0.25, 1), "eyes": (0.1, 0.3, 0.6, 1)})
    stuffed = L.group(None, "StuffedBirds")
    for x, feathers in ((-2.2, (0.45, 0.35, 0.25, 1)), (1.6, (0.3, 0.3, 0.35, 1))):
        L.o(cases, "BirdStand", "cylinder", (x, 0.5, -6.6), (0.3, 1.0, 0.3), PLINTH)
        L.kit(stuffed, "Bird", (x, 1.0, -6.6), rot=(0, 90 if x < 0 else -90, 0), scale=(3.0, 3.0, 3.0),
              colors={"feathers": feathers, "wings": feathers, "breast": (0.85, 0.8, 0.7, 1)})
    front = L.group(None, "Front")
    for x in (-4.5, 0.0):
        L.kit(front, "Bench", (x, 0, -7.4), colors={"wood": (0.4, 0.26, 0.16, 1), "metal": (0.2, 0.2, 0.22, 1)})
    for x in (-6.0, -3.0, 3.0, 6.0):
        L.o(front, "RopePost", "cylinder", (x, 0.45, -1.6), (0.12, 0.9, 0.12), GOLD)
        L.o(front, "PostKnob", "sphere", (x, 0.95, -1.6), (0.18, 0.18, 0.18), GOLD)
    for x in (-4.5, 4.5):
        L.o(front, "Rope", "capsule", (x, 0.75, -1.6), (0.06, 1.5, 0.06), rgba(0.6, 0.1, 0.12), (0, 0, 90))
    armour = {"skin": (0.62, 0.63, 0.68, 1), "hair": (0.5, 0.5, 0.55, 1), "shirt": (0.7, 0.72, 0.76, 1),
              "trousers": (0.6, 0.62, 0.66, 1), "shoes": (0.4, 0.4, 0.45, 1)}
    for x in (-6.6, 6.6):
        L.o(front, "ArmourStand", "box", (x, 0.1, 4.4), (0.8, 0.2, 0.8), PLINTH)
        L.kit(front, "Person", (x, 0.2, 4.4), rot=(0, 180 + (25 if x < 0 else -25), 0), colors=armour,
              parts={"ArmR": {"rotation": [-20, 0, 10]}})
    for x in (-5.6, -2.8, 2.8, 5.6):
        L.kit(front, "Bush", (x, 0, -11.4), scale=(0.5, 0.7, 0.5), colors={"leaves": (0.2, 0.45, 0.25, 1)})
        L.kit(front, "Chair", (x + 0.8, 0, -11.2), rot=(0, 180, 0), colors={"cushion": (0.55, 0.12, 0.15, 1)})
    for x in (-4.5, -3.0, -1.5, 1.5, 3.0, 4.5):
        L.o(hall, "Chandelier", "sphere", (x, 4.4, 2.5), (0.3, 0.3, 0.3), rgba(0.95, 0.85, 0.5))
        L.o(hall, "ChainLink", "cylinder", (x, 5.3, 2.5), (0.04, 1.6, 0.04), GOLD)
    for x in (-6.8, 6.8):
        L.kit(front, "Bush", (x, 0, -9.2), scale=(0.6, 0.9, 0.6), colors={"leaves": (0.2, 0.45, 0.25, 1)})

    # Visitors stroll and leave by the front; guards walk their rounds with lanterns.
    folk = L.group(None, "Visitors")
    for route in (pace([(-2.0, -5.2), (2.5, -5.4), (0.0, -9.8), (0.0, -12.0)], 0, 8, 1.0),
                  pace([(3.0, -8.8), (-1.0, -8.6), (-1.4, -12.0)], 0, 7, 1.5),
                  pace([(-5.6, -5.0), (-2.4, -5.6), (-1.0, -12.0)], 0, 8.5, 1.0),
                  pace([(5.6, -4.8), (2.0, -5.0), (1.0, -12.0)], 0, 7.5, 1.5),
                  pace([(-3.0, -2.2), (-5.5, -2.4), (-2.0, -12.0)], 0, 8, 1.0),
                  pace([(2.4, -2.4), (5.0, -2.4), (0.5, -12.0)], 0, 8, 0.5),
                  pace([(-6.0, -9.6), (-3.5, -9.2), (-0.6, -12.0)], 0, 6, 2.0),
                  pace([(6.0, -9.4), (4.0, -9.0), (1.6, -12.0)], 0, 7, 1.5)):
        v = walker(L, folk, "Person", route, colors=placing.person_colors(rng))
        L.show(v, [(0, route[-1][0])])
    for route in (pace([(-1.6, -9.4), (1.2, -9.6), (0.6, -12.0)], 0, 6, 1.0),
                  pace([(4.2, -5.2), (3.0, -9.4), (2.4, -12.0)], 0, 6.5, 0.5)):
        c = walker(L, folk, "Child", route, colors=placing.person_colors(rng))
        L.show(c, [(0, route[-1][0])])
    guards = L.group(None, "Guards")
    uniform = {"shirt": (0.15, 0.2, 0.4, 1), "trousers": (0.12, 0.14, 0.25, 1)}
    for route in (pace([(-6.2, -5.0), (6.2, -5.0), (6.2, -8.6), (-6.2, -8.6), (-6.2, -5.0)], 6, d, 0.5),
                  pace([(6.3, 2.0), (-6.3, 2.0), (-6.3, -1.0), (6.3, -1.0), (6.3, 2.0)], 10, d, 0.8)):
        g = walker(L, guards, "Person", [(0, *route[0][1:])] + route, colors=uniform,
                   parts={"ArmR": {"rotation": [-70, 0, 0]}})
        lamp = L.kit(g, "Lantern", (0.3, 1.0, 0.55), scale=(1.4, 1.4, 1.4), pose="lit",
                     colors={"light": (1.0, 0.85, 0.5, 1)})
    cleaner = walker(L, guards, "Person", [(0, -6.6, -8.0), (9, -6.6, -8.0), (11, -4.0, -0.6), (15, -4.0, -0.6),
                                           (18, -6.0, -6.0), (d, -6.0, -6.0)],
                     colors={"shirt": (0.4, 0.6, 0.55, 1), "trousers": (0.3, 0.3, 0.35, 1)}, name="Cleaner")
    L.kit(guards, "Bucket", (-6.3, 0, -6.6), scale=(1.6, 1.6, 1.6), pose="full")

    # ---- targets
    vase = L.target("BlueVase", "sphere", (-1.5, 1.33, -3.4), (0.66, 0.66, 0.66), rgba(0.2, 0.35, 0.8))
    L.clue(vase, "the white vase's twin, colours swapped", "与白瓶配色相反的花瓶")
    vase_parts(L, vase, rgba(0.2, 0.35, 0.8), rgba(0.95, 0.95, 0.9))
    snug(vase)

    painting = L.target("SunsetPainting", "box", (1.7, 2.2, 6.86), (1.4, 1.1, 0.06), GOLD)
    L.clue(painting, "the sky painted at the end of the day", "画着傍晚天空的画")
    painting_parts(L, painting, rgba(0.85, 0.35, 0.3), rgba(0.98, 0.85, 0.3))
    snug(painting)

    skull = L.target("Skull", "sphere", (-0.6, 1.27, 0.6), (0.66, 0.63, 0.68), rgba(0.95, 0.93, 0.86), (0, 180, 0))
    L.clue(skull, "the skull least yellowed by the years", "岁月最没染黄的头骨")
    skull_parts(L, skull, rgba(0.95, 0.93, 0.86))
    snug(skull)

    mask = L.target("GoldenMask", "roundedBox", (3.1, 1.45, -0.2), (0.66, 0.7, 0.12), GOLD, (-45, 180, 0))
    L.clue(mask, "the one mask that never tarnished", "从未失去光泽的面具")
    mask_parts(L, mask, GOLD, rgba(0.1, 0.3, 0.7))
    snug(mask)

    crown = L.target("GoldCrown", "cylinder", (-3.4, 1.22, 0.6), (0.65, 0.27, 0.65), GOLD, find=[(0, 9), (15, d)])
    L.clue(crown, "the crown taken out to be polished", "被拿去擦亮的王冠")
    crown_parts(L, crown, GOLD, rgba(0.85, 0.1, 0.15))
    snug(crown)
    L.show(crown, [(0, 10.5), (14, d)])

    cat = L.kit_target("RealCat", "Cat", (-7.0, 0, -4.0), rot=(0, 90, 0), scale=(2.0, 2.0, 2.0),
                       colors={"fur": (0.25, 0.22, 0.22, 1), "eyes": (0.4, 0.8, 0.3, 1)}, find=[(20.5, d)])
    L.clue(cat, "the cat statue that breathes", "会喘气的猫雕像")
    walk(L, cat, [(14, -7.0, -4.0), (17, -2.0, -6.4), (20, 4.4, -6.95), (d, 4.4, -6.95)],
         swing=25, step=0.3)
    L.show(cat, [(14, d)])

    rat = L.target("Rat", "sphere", (6.5, 0.2, -10.0), (0.45, 0.4, 0.75), rgba(0.5, 0.45, 0.42), find=[(19, 25)])
    L.clue(rat, "the one that dashes across the hall", "飞快穿过大厅的小家伙")
    L.part(rat, "Snout", "cone", (0, -0.02, 0.42), (0.18, 0.22, 0.18), rgba(0.5, 0.45, 0.42), (90, 0, 0))
    for x in (-0.12, 0.12):
        L.part(rat, "Ear", "sphere", (x, 0.2, 0.22), (0.14, 0.14, 0.05), rgba(0.9, 0.6, 0.6))
    L.part(rat, "RatTail", "cylinder", (0, -0.05, -0.7), (0.04, 0.7, 0.04), rgba(0.9, 0.6, 0.6), (70, 0, 0))
    snug(rat)
    walk(L, rat, [(18, 6.5, -10.0), (21, 2.0, -10.2), (22, 2.0, -10.2), (25, -2.5, -10.0), (26, -6.5, -10.4)], limbs=False)
    L.show(rat, [(18, 26)])

    owl = L.kit_target("Owl", "Bird", (0.0, 3.9, 7.2), rot=(0, 180, 0), scale=(3.0, 3.0, 3.0),
                       colors={"feathers": (0.6, 0.45, 0.3, 1), "wings": (0.5, 0.38, 0.25, 1),
                               "breast": (0.95, 0.9, 0.8, 1), "beak": (0.95, 0.75, 0.2, 1)}, find=[(16.5, d)])
    L.clue(owl, "the one bird here that isn't stuffed", "不是标本的那只鸟")
    fly(L, owl, [(12, 0.0, 3.9, 7.2), (13.5, -1.5, 3.2, 5.0), (15, -3.0, 2.9, 4.4), (16, -3.9, 2.15, 5.2),
                 (16.3, -3.85, 2.15, 5.2), (d, -3.85, 2.15, 5.2)], beat=0.35, swing=35)
    L.show(owl, [(12, d)])

    head = L.target("StatueHead", "sphere", (0, 3.55, 4.4), (0.5, 0.55, 0.5), MARBLE, (0, 180, 0), find=[(24, d)])
    L.clue(head, "the head that turns when no one looks", "没人看时转头的雕像")
    head_parts(L, head, MARBLE)
    snug(head)
    L.turn(head, [(0, 0, 180, 0), (22, 0, 180, 0), (24, 0, 110, 0), (d, 0, 110, 0)])
    # The moments a player notices, shown over the time slider.
    L.moment(8, "lights")
    L.moment(9, "moon")
    L.moment(28, "bell")
    return L
