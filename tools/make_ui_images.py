#!/usr/bin/env python3
"""Draws the game's interface pictures that are not level targets:

    assets/Images/UI/Star.png       the result panel's star (256 x 256 RGBA): a
                                    gold five-pointed star with a darker rim on
                                    a transparent ground
    assets/Images/UI/Ring.png       the answer to a tap that found nothing (256 x
                                    256 RGBA): a soft white ring with a faint dark
                                    edge, tinted and faded by the game
    assets/Images/UI/Tick.png       the mark of a found target in the progress
                                    row (256 x 256 RGBA): a bold white tick on a
                                    green disc with a dark rim
    assets/Images/UI/HintRing.png   the hint's ring (256 x 256 RGBA): a soft white
                                    band round the middle, its glow fading both
                                    ways, for the Image's colour to tint
    assets/Images/UI/FoundCheck.png the stronger mark of a found target (256 x
                                    256 RGBA): a bold white check edged in
                                    black on a dark disc, readable by shape alone
    assets/Images/UI/DashedRing.png the ring round a found target with the
                                    stronger mark (256 x 256 RGBA): white dashes
                                    edged in black, so it reads on any scene
    assets/Images/Icon/timeseek.png the application icon (256 x 256 RGBA): a
                                    clock face held as a magnifying glass on a
                                    rounded blue square, bold enough for 48 px

Every picture is drawn from shapes here, each pixel the average of 4 x 4
samples, so edges are smooth; nothing is taken from elsewhere. Standard
library only (PNG through zlib and struct). The output is deterministic.

    python3 tools/make_ui_images.py            # writes into assets/
    python3 tools/make_ui_images.py --out DIR  # somewhere else
    python3 tools/make_ui_images.py --check    # draws into a temporary folder and
                                               # fails if the committed files differ
"""

import argparse
import math
import os
import struct
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SIZE = 256
SUPERSAMPLING = 4


# ---------------------------------------------------------------- PNG files


def png_bytes(width, height, rgba_rows):
    """An 8-bit RGBA PNG; every row uses the Sub filter, which suits flat colour."""
    raw = bytearray()
    for row in rgba_rows:
        raw.append(1)
        previous = (0, 0, 0, 0)
        for pixel in row:
            raw.extend((pixel[i] - previous[i]) & 0xFF for i in range(4))
            previous = pixel
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def png_content(data):
    """The chunks, header and uncompressed image data of a PNG, or None if it is not one.

    Two files with the same content show the same picture even when another
    zlib version packed them differently."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    pos, kinds, header, image = 8, [], b"", b""
    while pos + 8 <= len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        kinds.append(kind)
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            image += body
    try:
        return kinds, header, zlib.decompress(image), data[pos:]
    except zlib.error:
        return None


# ---------------------------------------------------------------- drawing


def over(top, bottom):
    """Porter-Duff "over" of straight-alpha RGBA colours in 0..1."""
    alpha = top[3] + bottom[3] * (1.0 - top[3])
    if alpha <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((top[i] * top[3] + bottom[i] * bottom[3] * (1.0 - top[3])) / alpha
                 for i in range(3)) + (alpha,)


def render(shade):
    """Rows of 8-bit RGBA pixels; `shade(x, y)` gives the colour at a point of
    the 0..SIZE square (y down). Colours are averaged premultiplied, so that
    edges against transparency do not darken."""
    step = 1.0 / SUPERSAMPLING
    offsets = [(i + 0.5) * step for i in range(SUPERSAMPLING)]
    count = SUPERSAMPLING * SUPERSAMPLING
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for oy in offsets:
                for ox in offsets:
                    c = shade(px + ox, py + oy)
                    r += c[0] * c[3]
                    g += c[1] * c[3]
                    b += c[2] * c[3]
                    a += c[3]
            if a <= 0.0:
                row.append((0, 0, 0, 0))
                continue
            row.append((round(255 * r / a), round(255 * g / a), round(255 * b / a),
                        round(255 * a / count)))
        rows.append(row)
    return rows


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def rounded_square_distance(x, y, low, high, radius):
    """Signed distance to a rounded square (negative inside)."""
    centre = (low + high) / 2.0
    half = (high - low) / 2.0 - radius
    qx, qy = abs(x - centre) - half, abs(y - centre) - half
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


# ---------------------------------------------------------------- the star

STAR_CENTRE = (128.0, 139.0)   # below the middle: the top arm reaches further out than the feet
STAR_OUTER = 122.0
STAR_INNER = STAR_OUTER * 0.382  # a regular star's valleys
STAR_RIM = 11.0
STAR_LIGHT = (1.00, 0.86, 0.30)
STAR_DARK = (0.96, 0.62, 0.08)
STAR_RIM_COLOUR = (0.60, 0.33, 0.03)


def star_shade(x, y):
    dx, dy = x - STAR_CENTRE[0], STAR_CENTRE[1] - y  # y up
    radius = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dx, dy)) % 72.0  # 0 at an arm's tip
    left_half = angle > 36.0
    folded = math.radians(36.0 - abs(angle - 36.0))  # 0 at a tip, 36 at a valley
    px, py = radius * math.sin(folded), radius * math.cos(folded)
    # The arm's edge runs from the tip (0, R) to the valley; distance from
    # it, positive outside the star.
    vx = STAR_INNER * math.sin(math.radians(36.0))
    vy = STAR_INNER * math.cos(math.radians(36.0))
    nx, ny = vy - STAR_OUTER, -vx  # points into the star
    distance = -(px * nx + (py - STAR_OUTER) * ny) / math.hypot(nx, ny)
    if distance > 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    if distance > -STAR_RIM:
        return STAR_RIM_COLOUR + (1.0,)
    # Each arm is folded along its middle: one half catches the light, so the
    # star reads as raised.
    base = mix(STAR_LIGHT, STAR_DARK, (y - 20.0) / 220.0)
    shade = 1.0 if left_half else 0.86
    glow = 0.10 * max(0.0, 1.0 - radius / (STAR_OUTER * 0.6))
    return tuple(min(1.0, c * shade + glow) for c in base) + (1.0,)


# ---------------------------------------------------------------- the hint's ring

HINT_RING_RADIUS = 104.0   # the middle of the band
HINT_RING_CORE = 7.0       # half the width of the solid band
HINT_RING_GLOW = 20.0      # how far the glow reaches beyond it, each way


def hint_ring_shade(x, y):
    off = abs(math.hypot(x - 128.0, y - 128.0) - HINT_RING_RADIUS)
    if off <= HINT_RING_CORE:
        return (1.0, 1.0, 1.0, 1.0)
    t = (off - HINT_RING_CORE) / HINT_RING_GLOW
    if t >= 1.0:
        return (0.0, 0.0, 0.0, 0.0)
    # A smooth fall to nothing, so the ring reads as light rather than a line.
    fade = (1.0 - t) * (1.0 - t) * (3.0 - 2.0 * (1.0 - t))
    return (1.0, 1.0, 1.0, 0.55 * fade)


# ---------------------------------------------------------------- the icon

ICON_LOW, ICON_HIGH, ICON_CORNER = 8.0, 248.0, 52.0
ICON_TOP = (0.20, 0.38, 0.72)
ICON_BOTTOM = (0.09, 0.16, 0.38)
LENS = (110.0, 110.0)
LENS_OUTER = 80.0
LENS_RING = 17.0
FACE = (0.99, 0.96, 0.88)
GOLD = (1.00, 0.77, 0.20)
INK = (0.10, 0.11, 0.20)
HANDLE = (0.88, 0.42, 0.13)
HANDLE_FROM = (172.0, 172.0)
HANDLE_TO = (214.0, 214.0)
HANDLE_RADIUS = 17.0
EDGE = 5.0  # the dark edge around the glass and its handle


def hand(x, y, angle_degrees, length, width):
    """Whether (x, y) is on a clock hand from the lens centre (12 o'clock is 0)."""
    a = math.radians(angle_degrees)
    tip = (LENS[0] + length * math.sin(a), LENS[1] - length * math.cos(a))
    return segment_distance(x, y, LENS[0], LENS[1], tip[0], tip[1]) <= width / 2.0


def icon_shade(x, y):
    if rounded_square_distance(x, y, ICON_LOW, ICON_HIGH, ICON_CORNER) > 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    colour = mix(ICON_TOP, ICON_BOTTOM, (y - ICON_LOW) / (ICON_HIGH - ICON_LOW))
    # A soft light from the top left, behind the glass.
    light = max(0.0, 1.0 - math.hypot(x - 70.0, y - 60.0) / 170.0)
    colour = mix(colour, (0.42, 0.62, 0.92), 0.35 * light)

    handle = segment_distance(x, y, *HANDLE_FROM, *HANDLE_TO)
    if handle <= HANDLE_RADIUS + EDGE:
        colour = INK if handle > HANDLE_RADIUS else mix(HANDLE, (0.62, 0.25, 0.06),
                                                        (x - y + 20.0) / 40.0)
    lens = math.hypot(x - LENS[0], y - LENS[1])
    if lens <= LENS_OUTER + EDGE:
        if lens > LENS_OUTER:
            colour = INK
        elif lens > LENS_OUTER - LENS_RING:
            colour = mix(GOLD, (0.85, 0.52, 0.08), (x + y - 110.0) / 220.0)
        elif lens > LENS_OUTER - LENS_RING - EDGE * 0.6:
            colour = INK
        else:
            colour = FACE
            for tick in range(12):
                a = math.radians(tick * 30.0)
                long_tick = tick % 3 == 0
                inner = 44.0 if long_tick else 50.0
                outer = 56.0
                d = segment_distance(x, y, LENS[0] + inner * math.sin(a),
                                     LENS[1] - inner * math.cos(a),
                                     LENS[0] + outer * math.sin(a),
                                     LENS[1] - outer * math.cos(a))
                if d <= (4.5 if long_tick else 2.5):
                    colour = INK
            if hand(x, y, 0.0, 42.0, 9.0) or hand(x, y, 125.0, 30.0, 12.0):
                colour = INK
            if lens <= 8.5:
                colour = (0.85, 0.20, 0.15)
    return colour + (1.0,)


# ---------------------------------------------------------------- ring and tick

RING_CENTRE = 128.0
RING_RADIUS = 100.0
RING_WIDTH = 28.0
RING_EDGE = 5.0  # a faint dark edge each side, so the ring reads on light scenes
RING_SHADOW = (0.05, 0.06, 0.10, 0.45)


def ring_shade(x, y):
    distance = abs(math.hypot(x - RING_CENTRE, y - RING_CENTRE) - RING_RADIUS)
    if distance <= RING_WIDTH / 2.0:
        return (1.0, 1.0, 1.0, 1.0)
    if distance <= RING_WIDTH / 2.0 + RING_EDGE:
        return RING_SHADOW
    return (0.0, 0.0, 0.0, 0.0)


TICK_DISC = 112.0
TICK_RIM = 10.0
TICK_GREEN_TOP = (0.36, 0.80, 0.38)
TICK_GREEN_BOTTOM = (0.16, 0.58, 0.24)
TICK_RIM_COLOUR = (0.06, 0.25, 0.10)
TICK_STROKE = 19.0  # half the stroke's width
TICK_POINTS = ((72.0, 132.0), (110.0, 170.0), (186.0, 90.0))


def tick_shade(x, y):
    disc = math.hypot(x - 128.0, y - 128.0)
    if disc > TICK_DISC:
        return (0.0, 0.0, 0.0, 0.0)
    stroke = min(segment_distance(x, y, *TICK_POINTS[0], *TICK_POINTS[1]),
                 segment_distance(x, y, *TICK_POINTS[1], *TICK_POINTS[2]))
    if stroke <= TICK_STROKE:
        return (1.0, 1.0, 1.0, 1.0)
    if disc > TICK_DISC - TICK_RIM:
        return TICK_RIM_COLOUR + (1.0,)
    return mix(TICK_GREEN_TOP, TICK_GREEN_BOTTOM, (y - 16.0) / 224.0) + (1.0,)


# ---------------------------------------------------------------- the stronger find mark

CHECK_DISC = 120.0
CHECK_RIM = 9.0
CHECK_GROUND = (0.10, 0.12, 0.20)
CHECK_RIM_COLOUR = (1.0, 1.0, 1.0)
CHECK_STROKE = 21.0   # half the white stroke's width
CHECK_EDGE = 7.0      # the black edge round the stroke
CHECK_POINTS = ((66.0, 130.0), (108.0, 174.0), (192.0, 84.0))


def found_check_shade(x, y):
    disc = math.hypot(x - 128.0, y - 128.0)
    if disc > CHECK_DISC:
        return (0.0, 0.0, 0.0, 0.0)
    stroke = min(segment_distance(x, y, *CHECK_POINTS[0], *CHECK_POINTS[1]),
                 segment_distance(x, y, *CHECK_POINTS[1], *CHECK_POINTS[2]))
    if stroke <= CHECK_STROKE:
        return (1.0, 1.0, 1.0, 1.0)
    if stroke <= CHECK_STROKE + CHECK_EDGE:
        return (0.0, 0.0, 0.0, 1.0)
    if disc > CHECK_DISC - CHECK_RIM:
        return CHECK_RIM_COLOUR + (1.0,)
    return CHECK_GROUND + (0.92,)


DASH_RADIUS = 108.0   # the middle of the band
DASH_HALF_WIDTH = 9.0
DASH_EDGE = 4.0       # black each side of a dash
DASH_COUNT = 16
DASH_FILL = 0.6       # how much of each sixteenth is dash


def dashed_ring_shade(x, y):
    off = abs(math.hypot(x - 128.0, y - 128.0) - DASH_RADIUS)
    if off > DASH_HALF_WIDTH + DASH_EDGE:
        return (0.0, 0.0, 0.0, 0.0)
    turn = (math.atan2(y - 128.0, x - 128.0) / (2.0 * math.pi)) % 1.0
    along = (turn * DASH_COUNT) % 1.0  # 0..1 through one dash and its gap
    # The dash's ends, measured along the band in pixels, get the black edge too.
    arc = 2.0 * math.pi * DASH_RADIUS / DASH_COUNT
    from_end = min(along, DASH_FILL - along) * arc
    if along > DASH_FILL:
        from_end = -min(along - DASH_FILL, 1.0 - along) * arc
    if from_end < -DASH_EDGE:
        return (0.0, 0.0, 0.0, 0.0)
    if off <= DASH_HALF_WIDTH and from_end >= 0.0:
        return (1.0, 1.0, 1.0, 1.0)
    return (0.0, 0.0, 0.0, 0.85)


# ---------------------------------------------------------------- main

PICTURES = [
    (os.path.join("Images", "UI", "Star.png"), star_shade),
    (os.path.join("Images", "UI", "Ring.png"), ring_shade),
    (os.path.join("Images", "UI", "Tick.png"), tick_shade),
    (os.path.join("Images", "UI", "HintRing.png"), hint_ring_shade),
    (os.path.join("Images", "Icon", "timeseek.png"), icon_shade),
    (os.path.join("Images", "UI", "FoundCheck.png"), found_check_shade),
    (os.path.join("Images", "UI", "DashedRing.png"), dashed_ring_shade),
]


def write_all(out, quiet=False):
    for relative, shade in PICTURES:
        path = os.path.join(out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png_bytes(SIZE, SIZE, render(shade)))
        if not quiet:
            print(f"wrote {path}")


def check():
    """0 when the committed pictures are what this script draws, else 1."""
    faults = []
    with tempfile.TemporaryDirectory(prefix="timeseek-ui-images-") as scratch:
        write_all(scratch, quiet=True)
        for relative, _ in PICTURES:
            committed = os.path.join(ASSETS, relative)
            try:
                with open(committed, "rb") as f:
                    old = f.read()
            except OSError as error:
                faults.append(f"{committed}: cannot read ({error.strerror})")
                continue
            with open(os.path.join(scratch, relative), "rb") as f:
                new = f.read()
            if old != new and png_content(old) != png_content(new):
                faults.append(f"{committed}: differs from what tools/make_ui_images.py draws")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("run python3 tools/make_ui_images.py to redraw them", file=sys.stderr)
        return 1
    print("the interface pictures are up to date")
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ASSETS, help="assets folder to write into")
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files instead of writing them")
    args = parser.parse_args(argv)
    if args.check:
        return check()
    write_all(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
