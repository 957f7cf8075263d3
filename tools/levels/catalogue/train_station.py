"""The TrainStation level: a late afternoon at a small country station. Travellers wait on the
platform with their luggage, pigeons peck between the benches and a white dove settles on a
lamp. The train pulls in, its doors open and passengers step down; one of them sets her
suitcase down, looks for her ticket and walks off without it. The train leaves, and the dog
waiting on the far platform, hidden while the train stood there, shows again as dusk falls
and the lamps and the station windows light up."""

from levels import lv2_decor as D
from levels import routines
from levels.palette import BLACK, WHITE, YELLOW, rgba
from levels.placing import crowd, kit_row, person_colors
from levels.scene_model import Level

PLATFORM_Y = 0.8
TRAIN_Z = 5.0
CASE_COLOURS = (rgba(0.2, 0.35, 0.6), rgba(0.25, 0.45, 0.25), rgba(0.35, 0.35, 0.38),
                rgba(0.55, 0.35, 0.2), rgba(0.85, 0.75, 0.55))
TARGET_CASE = rgba(0.8, 0.15, 0.2)


def build(seed):
    L = Level("TrainStation", 30, view=12, light_rot=(45, -35, 0), seed=seed)
    d = L.duration
    D.day_light(L, [
        (0, (0.7, 0.82, 0.95), (1.0, 0.95, 0.85), (0.5, 0.5, 0.55), 1.0),
        (14, (0.95, 0.75, 0.55), (1.0, 0.8, 0.6), (0.45, 0.42, 0.48), 0.9),
        (22, (0.55, 0.4, 0.55), (0.9, 0.6, 0.5), (0.3, 0.3, 0.42), 0.6),
        (d, (0.2, 0.2, 0.38), (0.6, 0.55, 0.75), (0.25, 0.25, 0.38), 0.45)],
        sun_turns=[(0, 50, -35), (d, 18, -70)])

    # ---- the ground: forecourt, front platform, tracks, far platform, station house
    scene = L.group(None, "Station")
    L.o(scene, "Ground", "box", (0, -0.5, 0), (16, 1, 26), rgba(0.5, 0.55, 0.4))
    L.o(scene, "Road", "box", (0, 0.01, -7.2), (16, 0.04, 3.2), rgba(0.32, 0.32, 0.35))
    for x in range(-7, 8, 2):
        L.o(scene, "RoadLine", "box", (x, 0.04, -7.2), (0.9, 0.02, 0.12), WHITE)
    L.o(scene, "Pavement", "box", (0, 0.05, -4.6), (16, 0.1, 2.0), rgba(0.7, 0.68, 0.64))
    L.o(scene, "Platform", "box", (0, PLATFORM_Y / 2, 0.55), (16, PLATFORM_Y, 6.2), rgba(0.78, 0.74, 0.68))
    L.o(scene, "Edge", "box", (0, PLATFORM_Y + 0.01, 3.45), (16, 0.03, 0.3), YELLOW)
    L.o(scene, "Steps", "box", (-5.5, 0.4, -2.8), (2.2, 0.4, 0.8), rgba(0.7, 0.66, 0.6))
    L.o(scene, "Ballast", "box", (0, 0.08, TRAIN_Z), (16, 0.16, 2.6), rgba(0.45, 0.4, 0.36))
    for x in range(-8, 9):
        L.o(scene, "Sleeper", "box", (x, 0.18, TRAIN_Z), (0.3, 0.06, 2.0), rgba(0.35, 0.25, 0.18))
    for z in (TRAIN_Z - 0.6, TRAIN_Z + 0.6):
        L.o(scene, "Rail", "box", (0, 0.26, z), (16, 0.1, 0.1), rgba(0.55, 0.55, 0.6))
    L.o(scene, "FarPlatform", "box", (0, PLATFORM_Y / 2, 7.8), (16, PLATFORM_Y, 2.8), rgba(0.74, 0.7, 0.64))
    L.o(scene, "FarEdge", "box", (0, PLATFORM_Y + 0.01, 6.5), (16, 0.03, 0.25), YELLOW)
    house = L.group(None, "StationHouse")
    walls = L.o(house, "Walls", "box", (0, PLATFORM_Y + 2, 10.4), (16, 4, 1.6), rgba(0.82, 0.6, 0.45))
    L.part(walls, "Roof", "wedge", (0, 2.5, 0.2), (16.6, 1.2, 2.2), rgba(0.4, 0.25, 0.22), (0, 180, 0))
    L.part(walls, "Canopy", "box", (0, 1.6, -1.2), (16, 0.15, 1.4), rgba(0.3, 0.35, 0.32))
    for x in (-5.6, -2.8, 2.8, 5.6):
        window = L.o(house, "Window", "box", (x, PLATFORM_Y + 1.7, 9.58), (1.2, 1.3, 0.05), rgba(0.55, 0.65, 0.75))
        L.glow(window, [(0, 0, 0, 0), (19, 0, 0, 0), (22, 0.95, 0.8, 0.45), (d, 0.95, 0.8, 0.45)])
    for x in (-1.0, 1.0):
        L.o(house, "Door", "box", (x, PLATFORM_Y + 1.1, 9.58), (1.0, 2.2, 0.05), rgba(0.35, 0.22, 0.15))
    clock = L.o(house, "Clock", "cylinder", (0, PLATFORM_Y + 3.1, 9.56), (0.9, 0.06, 0.9), WHITE, (90, 0, 0))
    hand = L.o(house, "ClockHand", "box", (0, PLATFORM_Y + 3.1, 9.5), (0.06, 0.36, 0.03), BLACK)
    L.turn(hand, [(0, 0, 0, 0), (10, 0, 0, -120), (20, 0, 0, -240), (d, 0, 0, -359)])
    L.o(house, "NameBoard", "box", (0, PLATFORM_Y + 2.3, 9.55), (2.6, 0.45, 0.05), rgba(0.15, 0.25, 0.45))
    del clock

    # ---- street furniture and trees
    furniture = L.group(None, "Furniture")
    for x in (-3.2, 3.6):
        L.kit(furniture, "Bench", (x, PLATFORM_Y, -0.6), (0, 0, 0), colors={"wood": rgba(0.45, 0.3, 0.2)})
    for x in (-4.0, 4.0):
        L.kit(furniture, "Bench", (x, PLATFORM_Y, 8.6), (0, 180, 0))
    lamps = kit_row(L, furniture, "LampPost", 4, (-6.0, PLATFORM_Y, -1.5), (4.0, 0, 0), name="Lamp")
    for i, lamp in enumerate(lamps):
        D.lamp_on(L, lamp, "Bulb", 17 + i, (1.0, 0.85, 0.5))
    for x in (-6.5, 6.5):
        L.kit(furniture, "Tree", (x, 0, -9.3), (0, 40 * x, 0), colors={"leaves": rgba(0.3, 0.55, 0.3)})
    L.kit(furniture, "Car", (3.2, 0, -8.2), (0, -90, 0), colors={"paint": rgba(0.95, 0.8, 0.2)})
    for i, x in enumerate((-2.2, -1.6, -1.0)):
        L.kit(furniture, "Bicycle", (x, 0.1, -4.6), (0, 20, 0),
              colors={"frame": (rgba(0.8, 0.2, 0.2), rgba(0.2, 0.5, 0.8), rgba(0.2, 0.6, 0.3))[i]})
    L.kit(furniture, "Mailbox", (0.8, 0.1, -4.0), (0, 180, 0), pose="flagUp")
    L.kit(furniture, "Signpost", (5.9, 0.1, -4.4), (0, 180, 0))
    for i, (x, z) in enumerate(((5.4, 1.6), (5.9, 2.2), (6.0, 1.4))):
        L.kit(furniture, "Crate", (x, PLATFORM_Y, z), (0, 15 * i, 0), (0.8, 0.8, 0.8))
    L.kit(furniture, "Barrel", (-6.2, PLATFORM_Y, 8.4))
    L.kit(furniture, "Barrel", (6.3, PLATFORM_Y, 8.2))
    for x in (-6.6, -6.0, 6.0, 6.6):
        L.kit(furniture, "Bush", (x, 0, -3.7), (0, 0, 0), (0.7, 0.7, 0.7))

    # ---- lanterns on the platform; the station master's green one is a target
    lanterns = L.group(None, "Lanterns")
    for x, z, colour in ((-1.7, -1.8, (1, 0.8, 0.4)), (1.5, -2.1, (1, 0.5, 0.3)), (2.6, 8.9, (1, 0.8, 0.4))):
        lan = L.kit(lanterns, "Lantern", (x, PLATFORM_Y, z), (0, 30, 0), (1.4, 1.4, 1.4), pose="lit",
                    colors={"light": (*colour, 1)})
        D.lamp_on(L, lan, "Glow", 18, tuple(c * 0.8 for c in colour))

    L.kit_target("GreenLantern", "Lantern", (-0.9, PLATFORM_Y, -2.1), (0, 20, 0), (2.4, 2.4, 2.4),
                 pose="lit", colors={"light": rgba(0.3, 1, 0.4), "metal": rgba(0.15, 0.3, 0.2)},
                 collider=("box", (0, 0.17, 0), (0.34, 0.34, 0.34)))
    L.clue(L.targets[-1], "the lantern that says the train may go", "示意火车可以开的灯")
    D.lamp_on(L, L.targets[-1], "Glow", 18, (0.2, 0.8, 0.3))

    # ---- luggage standing by the travellers
    luggage = L.group(None, "Luggage")
    for i, (x, z, yaw) in enumerate(((-5.0, 1.0, 20), (-0.2, 2.2, -15))):
        D.suitcase(L, luggage, "Suitcase", (x, PLATFORM_Y, z), CASE_COLOURS[i], yaw, size=1.2)
    for i, (x, z, yaw) in enumerate(((2.9, 0.2, 70), (4.9, 2.6, 0), (-5.3, 1.5, 40))):
        D.suitcase(L, luggage, "Bag", (x, PLATFORM_Y, z), CASE_COLOURS[2 + i], yaw, size=0.6)

    # ---- the train: it pulls in, stands with its doors open, and pulls out
    train = L.group(None, "Train")
    at_rest = [(0, -22), (7.5, -0.6), (8.5, 0), (19.5, 0), (21, 0.8), (26, 22), (d, 22)]
    cars = []
    for i, (x, colour) in enumerate(((4.4, rgba(0.2, 0.45, 0.3)), (0.0, rgba(0.2, 0.45, 0.3)),
                                     (-4.4, rgba(0.2, 0.45, 0.3)))):
        car = L.o(train, "Carriage" if i else "Engine", "roundedBox", (x, 1.55, TRAIN_Z),
                  (4.2, 2.3, 2.2), colour)
        L.part(car, "Roof", "box", (0, 1.2, 0), (4.0, 0.15, 2.0), rgba(0.3, 0.3, 0.32))
        L.part(car, "Stripe", "box", (0, -0.5, -1.11), (4.2, 0.18, 0.02), rgba(0.9, 0.8, 0.3))
        for wx in (-1.5, 1.5):
            L.part(car, "Wheel", "cylinder", (wx, -1.05, -1.0), (0.6, 0.1, 0.6), BLACK, (90, 0, 0))
        if i == 0:
            L.part(car, "Funnel", "cylinder", (1.2, 1.6, 0), (0.5, 0.8, 0.5), BLACK)
            L.part(car, "Cab", "box", (-1.2, 1.5, 0), (1.6, 0.6, 2.0), rgba(0.2, 0.45, 0.3))
            L.part(car, "Headlamp", "sphere", (2.12, 0.2, 0), (0.3, 0.3, 0.3), rgba(1, 0.95, 0.7))
        else:
            for wx in (-1.4, 1.4):
                win = L.part(car, "Window", "box", (wx, 0.35, -1.11), (0.9, 0.6, 0.02), rgba(0.7, 0.85, 0.95))
                L.glow(win, [(0, 0, 0, 0), (18, 0, 0, 0), (21, 0.9, 0.8, 0.5), (d, 0.9, 0.8, 0.5)])
            door = L.part(car, "Doorway", "box", (0, -0.15, -1.11), (0.9, 1.7, 0.02), rgba(0.08, 0.08, 0.1))
            L.show(door, [(9.5, 18.5)])
        L.move(car, [(t, x + dx, 1.55, TRAIN_Z) for t, dx in at_rest])
        cars.append(car)
    steam = L.group(None, "Steam")
    for k in range(4):
        puff = L.o(steam, "Puff", "sphere", (5.6, 3.6, TRAIN_Z), (0.5, 0.4, 0.5), rgba(0.92, 0.92, 0.95, 1))
        keys = []
        for t, dx in at_rest:
            keys.append((t, 5.6 + dx - 0.4 * k, 3.5 + 0.35 * k, TRAIN_Z))
        L.move(puff, keys)
        L.show(puff, [(0, 9 + k), (19 + k * 0.5, d)])

    # ---- pigeons about the platforms; the white dove lands on a lamp
    birds = L.group(None, "Birds")
    grey = {"feathers": rgba(0.55, 0.56, 0.62), "wings": rgba(0.45, 0.46, 0.52), "breast": rgba(0.6, 0.55, 0.65)}
    for i, (x, z, yaw) in enumerate(((-2.5, 1.6, 120), (0.9, -1.0, -60), (3.0, 2.9, 200), (-4.3, 7.7, 30))):
        bird = L.kit(birds, "Bird", (x, PLATFORM_Y, z), (0, yaw, 0), (1.3, 1.3, 1.3) if i > 1 else (2.0, 2.0, 2.0), colors=grey)
        D.peck(L, bird, 0.4 * i, d)
    flyer = L.kit(birds, "Bird", (-8, 4.5, 2.0), (0, 90, 0), (1.3, 1.3, 1.3), colors=grey, pose="fly")
    D.flight(L, flyer, [(0, -8, 4.5, 2.0), (6, 1.0, 1.0, 1.6), (6.6, 1.2, PLATFORM_Y, 1.2),
                        (20, 1.2, PLATFORM_Y, 1.2), (21, 2.5, 2.5, 1.0), (26, 9, 5, 0)],
             flap_during=[(0, 6.6), (20, 26)], perched=[(6.6, 20)])
    dove = L.kit_target("Dove", "Bird", (-9, 5.5, -1.0), (0, 90, 0), (2.1, 2.1, 2.1), pose="fly",
                        colors={"feathers": rgba(0.97, 0.97, 0.97), "wings": rgba(0.9, 0.9, 0.92),
                                "breast": rgba(1, 1, 1), "beak": rgba(1, 0.55, 0.3)},
                        find=[(4.5, 12.5)])
    L.clue(L.targets[-1], "the bird that keeps off the platform", "从不落在站台上的鸟")
    dove.collider = ("box", (0, 0.15, 0), (0.38, 0.38, 0.38))
    perch = (2.0, PLATFORM_Y + 3.6, -0.95)
    D.flight(L, dove, [(0, -9, 5.5, -1.0), (4, perch[0], perch[1], perch[2]), (12.6, *perch),
                       (14.4, 9, 6.5, 2.0), (d, 9, 6.5, 2.0)], flap_during=[(0, 4), (12.6, 14.4)], perched=[(4, 12.6)])
    L.show(dove, [(0.5, 14.4)])

    # ---- people: a waiting crowd, those who step off the train, those who board
    people = L.group(None, "People")
    waiting = crowd(L, people, 7, (-6, 6), (0.3, 2.6), poses=("stand", "stand", "wave"),
                    avoid=((0.4, 1.65, 1.3), (-1.4, 1.0, 1.0), (3.6, -0.6, 1.1), (-3.2, -0.6, 1.1), (5.6, 1.8, 0.9)),
                    spacing=1.2, facing=0)
    for p in waiting:
        p.pos = (p.pos[0], PLATFORM_Y, p.pos[2])
    boarders = waiting[:2]
    for n, p in enumerate(boarders):
        door_x = (0.0, -4.4)[n]
        x, _y, z = p.pos
        route = [(0, x, z), (10 + n, x, z), (12.5 + n, door_x, 3.3), (13.5 + n, door_x, 4.2)]
        routines.walk(L, p, route)
        L.show(p, [(0, 13.5 + n)])
    for n, (door_x, exit_x) in enumerate(((0.0, -5.5), (-4.4, 6.4))):
        who = D.walker(L, people, "Person", [(0, door_x, 4.2), (10 + 1.5 * n, door_x, 4.2),
                                             (11 + 1.5 * n, door_x, 3.0),
                                             (17 + 2 * n, exit_x, -2.0), (20 + 2 * n, exit_x, -5.5)],
                       yaw=180, y=PLATFORM_Y)
        L.show(who, [(10 + 1.5 * n, 20 + 2 * n)])
    # The forgetful traveller: she steps down with her red case, sets it down, walks away.
    her = L.kit(people, "Person", (4.4, PLATFORM_Y, 4.2), (0, 180, 0), name="Traveller",
                colors={"skin": rgba(0.96, 0.8, 0.66), "hair": rgba(0.6, 0.3, 0.15),
                        "shirt": rgba(0.55, 0.3, 0.65), "trousers": rgba(0.2, 0.22, 0.3)})
    routines.walk(L, her, [(0, 4.4, 4.2), (9.6, 4.4, 4.2), (10.4, 4.4, 3.0), (12.4, 1.2, 1.7),
                           (14.2, 1.2, 1.7), (15.4, 1.4, 0.3), (17.5, -0.6, -1.0), (19.5, -5.5, -2.6),
                           (22, -5.5, -5.5)])
    L.show(her, [(9.6, 22)])
    carried = D.suitcase(L, her, "Case", (0.34, 0.05, 0.1), TARGET_CASE, 90, size=0.85)
    L.show(carried, [(0, 13.2)])
    D.suitcase(L, None, "Suitcase", (0.4, PLATFORM_Y, 1.65), TARGET_CASE, 100, size=1.2, target=True,
               find=[(16.5, d)])
    L.clue(L.targets[-1], "the case its owner leaves behind", "被主人落下的箱子")
    L.show(L.targets[-1], [(13.2, d)])

    # ---- dogs: one waits on the far platform for its owner; two more on the forecourt
    dogs = L.group(None, "Dogs")
    walker_dog = D.walker(L, dogs, "Dog", [(0, -7.5, -5.6), (13, 7.5, -5.6), (14, 7.5, -5.6), (d, -7.5, -5.6)],
                          colors={"fur": rgba(0.3, 0.22, 0.15), "ears": rgba(0.2, 0.15, 0.1)})
    owner = D.walker(L, people, "Person", [(0, -8.3, -5.9), (13, 6.7, -5.9), (14, 6.7, -5.9), (d, -8.3, -5.9)])
    del walker_dog, owner
    L.kit(dogs, "Dog", (-3.9, PLATFORM_Y, -1.35), (0, 150, 0), (0.75, 0.75, 0.75), pose="sit",
          colors={"fur": rgba(0.85, 0.65, 0.35), "ears": rgba(0.6, 0.4, 0.2)})
    waiting_dog = L.kit_target("Dog", "Dog", (1.2, PLATFORM_Y, 6.95), (0, 200, 0), pose="sit",
                               colors={"fur": rgba(0.95, 0.95, 0.92), "ears": rgba(0.15, 0.12, 0.1),
                                       "nose": rgba(0.1, 0.08, 0.08)},
                               find=[(0, 5.5), (23.5, d)], scale=(1.3, 1.3, 1.3))
    L.clue(L.targets[-1], "the dog the train hides for a while", "火车进站时被挡住的狗")
    waiting_dog.collider = D.padded_box(waiting_dog, 0.8)
    tail = D.part_named(waiting_dog, "Tail")
    wag = [(0, *tail.rot)]
    t = 0.5
    while t < d:
        wag.append((round(t, 2), tail.rot[0], tail.rot[1] + (30 if len(wag) % 2 else -30), tail.rot[2]))
        t += 0.5
    wag.append((d, *tail.rot))
    L.turn(tail, wag)
    # Townsfolk on the pavement and a taxi that drops a late traveller off
    for n, (x0, x1, t0) in enumerate(((-7.5, 7.5, 0), (7.5, -7.5, 3), (-7.5, 2.5, 9))):
        D.walker(L, people, "Person" if n != 1 else "Child",
                 [(0, x0, -4.2 - 0.4 * n), (t0, x0, -4.2 - 0.4 * n), (t0 + 16, x1, -4.2 - 0.4 * n),
                  (d, x1, -4.2 - 0.4 * n)], y=0.1)
    taxi = L.kit(furniture, "Car", (-10, 0, -6.3), (0, 90, 0), colors={"paint": rgba(0.85, 0.25, 0.2)})
    L.move(taxi, [(0, -10, 0, -6.3), (4, -10, 0, -6.3), (8, -1.8, 0, -6.3), (14, -1.8, 0, -6.3),
                  (18, 10, 0, -6.3), (d, 10, 0, -6.3)])
    late = D.walker(L, people, "Person", [(0, -1.8, -5.4), (9, -1.8, -5.4), (10.5, -4.2, -4.0),
                                          (12.5, -5.5, -3.3)], y=0.1)
    L.show(late, [(9, 12.5)])
    seated = L.kit(people, "Person", (-4.3, PLATFORM_Y, 8.4), (0, 180, 0), pose="sit",
                   colors=person_colors(L.rng))
    seated.pos = (-4.3, PLATFORM_Y + 0.0, 8.45)
    # The moments a player notices, shown over the time slider.
    L.moment(7.5, "arrival")
    L.moment(19, "lights")
    L.moment(21, "arrival")
    L.moment(22, "sunset")
    return L
