#!/usr/bin/env python3
"""Draws the game's interface pictures that are not level targets:

    assets/Images/UI/Star.png       the result panel's star (256 x 256 RGBA): a
                                    gold five-pointed star with a darker rim on
                                    a transparent ground
    assets/Images/UI/StarEmpty.png  the place of a star not earned (256 x 256
                                    RGBA): the same star's outline, a pale rim
                                    round a faint dark fill, so it reads as an
                                    empty place on the result panel's dark ground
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
    assets/Images/UI/Events/*.png   the moments of a level over the time slider
                                    (128 x 128 RGBA), each a bold picture on a
                                    dark disc with a light rim, readable at 40
                                    dip: sunrise, sunset, moon, rain, snow,
                                    lights, arrival, bell, wind, tide, leaf,
                                    spark
    assets/Images/UI/Hand.png       the guide's hand (128 x 128 RGBA): a white
                                    pointing hand with a dark edge, fingertip
                                    at the top middle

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
import zlib

import drawn_files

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


# ---------------------------------------------------------------- drawing


def over(top, bottom):
    """Porter-Duff "over" of straight-alpha RGBA colours in 0..1."""
    alpha = top[3] + bottom[3] * (1.0 - top[3])
    if alpha <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((top[i] * top[3] + bottom[i] * bottom[3] * (1.0 - top[3])) / alpha
                 for i in range(3)) + (alpha,)


def render(shade, size=SIZE, samples=SUPERSAMPLING, scale=1.0):
    """Rows of 8-bit RGBA pixels, each the average of samples x samples points;
    `shade(x, y)` gives the colour at a point of the 0..size * scale square (y
    down). Colours are averaged premultiplied, so that edges against
    transparency do not darken."""
    offsets = [(i + 0.5) / samples for i in range(samples)]
    count = samples * samples
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for oy in offsets:
                for ox in offsets:
                    c = shade((px + ox) * scale, (py + oy) * scale)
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


def star_distance(x, y):
    """Distance from the star's edge (positive outside), the radius from its
    centre and whether the point is on the left half of its arm."""
    dx, dy = x - STAR_CENTRE[0], STAR_CENTRE[1] - y  # y up
    radius = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dx, dy)) % 72.0  # 0 at an arm's tip
    folded = math.radians(36.0 - abs(angle - 36.0))  # 0 at a tip, 36 at a valley
    px, py = radius * math.sin(folded), radius * math.cos(folded)
    # The arm's edge runs from the tip (0, R) to the valley.
    vx = STAR_INNER * math.sin(math.radians(36.0))
    vy = STAR_INNER * math.cos(math.radians(36.0))
    nx, ny = vy - STAR_OUTER, -vx  # points into the star
    return -(px * nx + (py - STAR_OUTER) * ny) / math.hypot(nx, ny), radius, angle > 36.0


def star_shade(x, y):
    distance, radius, left_half = star_distance(x, y)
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


EMPTY_STAR_RIM = 9.0
EMPTY_STAR_RIM_COLOUR = (0.78, 0.80, 0.88, 0.85)
EMPTY_STAR_FILL = (0.02, 0.03, 0.06, 0.45)


def empty_star_shade(x, y):
    distance, _, _ = star_distance(x, y)
    if distance > 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    if distance > -EMPTY_STAR_RIM:
        return EMPTY_STAR_RIM_COLOUR
    return EMPTY_STAR_FILL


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
    return icon_colour(x, y)


def icon_colour(x, y):
    """The icon's picture at a point, its blue ground running on past the
    rounded square (tools/make_icons.py fills whole squares with it)."""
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


# ---------------------------------------------------------------- the moments over the slider

EVENT_SIZE = 128
BADGE_RADIUS = 60.0
BADGE_RIM = 5.0
BADGE = (0.10, 0.12, 0.20, 0.92)
BADGE_RIM_COLOUR = (0.92, 0.92, 0.86, 1.0)
SUN = (1.00, 0.78, 0.22, 1.0)
DUSK = (1.00, 0.50, 0.22, 1.0)
PALE = (0.98, 0.94, 0.70, 1.0)
CLOUD = (0.92, 0.94, 0.98, 1.0)
WATER = (0.40, 0.72, 1.00, 1.0)
ICE = (0.80, 0.92, 1.00, 1.0)
TRAIN = (0.92, 0.30, 0.24, 1.0)
BRASS = (1.00, 0.80, 0.30, 1.0)
GREEN = (0.45, 0.85, 0.35, 1.0)
NONE = (0.0, 0.0, 0.0, 0.0)


def badge(glyph):
    """A glyph (x, y -> colour or None) on the dark disc with its light rim."""
    def shade(x, y):
        r = math.hypot(x - 64.0, y - 64.0)
        if r > BADGE_RADIUS:
            return NONE
        if r > BADGE_RADIUS - BADGE_RIM:
            return BADGE_RIM_COLOUR
        colour = glyph(x, y)
        return colour if colour is not None else BADGE
    return shade


def ray_ring(x, y, cx, cy, inner, outer, count, width, start=0.0, only_up=False):
    """Whether (x, y) is on one of `count` rays round (cx, cy)."""
    for i in range(count):
        a = start + 2.0 * math.pi * i / count
        dx, dy = math.cos(a), -math.sin(a)
        if only_up and dy > 0.05:
            continue
        if segment_distance(x, y, cx + dx * inner, cy + dy * inner,
                            cx + dx * outer, cy + dy * outer) <= width:
            return True
    return False


def horizon_sun(arrow_up, colour):
    def glyph(x, y):
        if 86.0 <= y <= 92.0 and 24.0 <= x <= 104.0:
            return CLOUD
        if y < 86.0 and math.hypot(x - 64.0, y - 86.0) <= 22.0:
            return colour
        if y < 84.0 and ray_ring(x, y, 64.0, 86.0, 28.0, 38.0, 10, 3.5, only_up=True):
            return colour
        tip, tail = (22.0, 40.0) if arrow_up else (40.0, 22.0)
        if (segment_distance(x, y, 64.0, tail, 64.0, tip) <= 3.5 or
                segment_distance(x, y, 64.0, tip, 56.0, tip + (8.0 if arrow_up else -8.0)) <= 3.5 or
                segment_distance(x, y, 64.0, tip, 72.0, tip + (8.0 if arrow_up else -8.0)) <= 3.5):
            return CLOUD
        return None
    return glyph


def moon_glyph(x, y):
    if math.hypot(x - 62.0, y - 64.0) <= 32.0 and math.hypot(x - 78.0, y - 54.0) > 27.0:
        return PALE
    for sx, sy in ((86.0, 80.0), (92.0, 44.0)):
        if abs(x - sx) + abs(y - sy) <= 5.0:
            return PALE
    return None


def cloud(x, y, cx, cy):
    return (math.hypot(x - (cx - 14.0), y - (cy + 4.0)) <= 14.0 or
            math.hypot(x - (cx + 6.0), y - (cy - 4.0)) <= 19.0 or
            math.hypot(x - (cx + 22.0), y - (cy + 6.0)) <= 12.0 or
            (cx - 14.0 <= x <= cx + 22.0 and cy + 4.0 <= y <= cy + 18.0))


def rain_glyph(x, y):
    if cloud(x, y, 60.0, 44.0):
        return CLOUD
    for dx in (-18.0, 2.0, 22.0):
        if segment_distance(x, y, 60.0 + dx, 74.0, 54.0 + dx, 92.0) <= 4.0:
            return WATER
    return None


def snow_glyph(x, y):
    for k in range(3):
        a = math.pi * k / 3.0
        dx, dy = math.cos(a) * 36.0, math.sin(a) * 36.0
        if segment_distance(x, y, 64.0 - dx, 64.0 - dy, 64.0 + dx, 64.0 + dy) <= 4.5:
            return ICE
    for k in range(6):
        a = math.pi * k / 3.0
        bx, by = 64.0 + math.cos(a) * 24.0, 64.0 + math.sin(a) * 24.0
        for side in (-1.0, 1.0):
            b = a + side * 0.8
            if segment_distance(x, y, bx, by, bx + math.cos(b) * 11.0, by + math.sin(b) * 11.0) <= 3.5:
                return ICE
    return None


def lights_glyph(x, y):
    if math.hypot(x - 64.0, y - 58.0) <= 20.0 or (54.0 <= x <= 74.0 and 58.0 <= y <= 78.0):
        return SUN
    if 55.0 <= x <= 73.0 and 80.0 <= y <= 92.0 and int((y - 80.0) / 4.0) % 2 == 0:
        return CLOUD
    if ray_ring(x, y, 64.0, 58.0, 27.0, 38.0, 7, 3.5, start=math.pi / 2.0, only_up=True):
        return SUN
    return None


def arrival_glyph(x, y):
    inside_body = rounded_box(x, y, 38.0, 28.0, 90.0, 88.0, 10.0)
    if inside_body:
        if rounded_box(x, y, 46.0, 36.0, 82.0, 58.0, 5.0):
            return CLOUD
        if math.hypot(x - 50.0, y - 74.0) <= 5.0 or math.hypot(x - 78.0, y - 74.0) <= 5.0:
            return SUN
        return TRAIN
    if segment_distance(x, y, 46.0, 92.0, 36.0, 104.0) <= 4.0 or \
            segment_distance(x, y, 82.0, 92.0, 92.0, 104.0) <= 4.0:
        return CLOUD
    return None


def rounded_box(x, y, x0, y0, x1, y1, radius):
    """Whether (x, y) is inside the rectangle x0..x1, y0..y1 with rounded corners."""
    qx = abs(x - (x0 + x1) / 2.0) - ((x1 - x0) / 2.0 - radius)
    qy = abs(y - (y0 + y1) / 2.0) - ((y1 - y0) / 2.0 - radius)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) <= radius


def bell_glyph(x, y):
    if 34.0 <= y <= 84.0:
        t = (y - 34.0) / 50.0
        half = 12.0 + 20.0 * t * t + 6.0 * t
        if abs(x - 64.0) <= half:
            return BRASS
    if math.hypot(x - 64.0, y - 34.0) <= 13.0:
        return BRASS
    if 26.0 <= x <= 102.0 and 84.0 <= y <= 90.0:
        return BRASS
    if math.hypot(x - 64.0, y - 96.0) <= 7.0:
        return BRASS
    return None


def wind_glyph(x, y):
    lines = ((30.0, 46.0, 80.0), (24.0, 64.0, 92.0), (34.0, 82.0, 72.0))
    for x0, ly, x1 in lines:
        if segment_distance(x, y, x0, ly, x1, ly) <= 4.0:
            return CLOUD
        # a curl up at the end of each line
        r = math.hypot(x - x1, y - (ly - 8.0))
        if abs(r - 8.0) <= 4.0 and (x >= x1 or y <= ly - 8.0):
            return CLOUD
    return None


def tide_glyph(x, y):
    for base in (54.0, 76.0):
        wave = base + 6.0 * math.sin((x - 20.0) / 88.0 * 4.0 * math.pi)
        if 18.0 <= x <= 110.0 and abs(y - wave) <= 5.0:
            return WATER
    if 18.0 <= x <= 110.0 and 90.0 <= y <= 96.0:
        return WATER
    return None


def leaf_glyph(x, y):
    # a leaf on the diagonal: two discs overlapping, and its stem
    u, v = (x - 64.0 + y - 64.0) / math.sqrt(2.0), (x - 64.0 - (y - 64.0)) / math.sqrt(2.0)
    if math.hypot(u, v - 20.0) <= 34.0 and math.hypot(u, v + 20.0) <= 34.0:
        if abs(v) <= 2.0 and abs(u) <= 22.0:
            return (0.20, 0.45, 0.18, 1.0)
        return GREEN
    if segment_distance(x, y, 84.0, 84.0, 96.0, 96.0) <= 3.5:
        return GREEN
    return None


def spark_glyph(x, y):
    dx, dy = x - 64.0, y - 64.0
    r, a = math.hypot(dx, dy), math.atan2(dy, dx)
    edge = 16.0 + 22.0 * abs(math.cos(4.0 * a)) ** 3
    if r <= edge:
        return SUN if r <= 14.0 else DUSK
    return None


HAND_EDGE = (0.10, 0.12, 0.20, 1.0)
HAND_SKIN = (1.0, 1.0, 1.0, 1.0)


def hand_inside(x, y, grow):
    finger = rounded_box(x, y, 52.0 - grow, 10.0 - grow, 70.0 + grow, 70.0 + grow, 9.0 + grow)
    palm = rounded_box(x, y, 40.0 - grow, 52.0 - grow, 96.0 + grow, 112.0 + grow, 16.0 + grow)
    thumb = segment_distance(x, y, 44.0, 86.0, 28.0, 66.0) <= 8.0 + grow
    knuckles = any(rounded_box(x, y, x0 - grow, 46.0 - grow, x0 + 16.0 + grow, 70.0 + grow, 8.0 + grow)
                   for x0 in (66.0, 80.0))
    return finger or palm or thumb or knuckles


def hand_shade(x, y):
    if hand_inside(x, y, 0.0):
        return HAND_SKIN
    if hand_inside(x, y, 5.0):
        return HAND_EDGE
    return NONE


EVENT_GLYPHS = [
    ("sunrise", horizon_sun(True, SUN)),
    ("sunset", horizon_sun(False, DUSK)),
    ("moon", moon_glyph),
    ("rain", rain_glyph),
    ("snow", snow_glyph),
    ("lights", lights_glyph),
    ("arrival", arrival_glyph),
    ("bell", bell_glyph),
    ("wind", wind_glyph),
    ("tide", tide_glyph),
    ("leaf", leaf_glyph),
    ("spark", spark_glyph),
]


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
    (os.path.join("Images", "UI", "Star.png"), star_shade, SIZE),
    (os.path.join("Images", "UI", "StarEmpty.png"), empty_star_shade, SIZE),
    (os.path.join("Images", "UI", "Ring.png"), ring_shade, SIZE),
    (os.path.join("Images", "UI", "Tick.png"), tick_shade, SIZE),
    (os.path.join("Images", "UI", "HintRing.png"), hint_ring_shade, SIZE),
    (os.path.join("Images", "Icon", "timeseek.png"), icon_shade, SIZE),
    (os.path.join("Images", "UI", "FoundCheck.png"), found_check_shade, SIZE),
    (os.path.join("Images", "UI", "DashedRing.png"), dashed_ring_shade, SIZE),
    (os.path.join("Images", "UI", "Hand.png"), hand_shade, EVENT_SIZE),
] + [(os.path.join("Images", "UI", "Events", name + ".png"), badge(glyph), EVENT_SIZE)
     for name, glyph in EVENT_GLYPHS]


def outputs():
    """(relative path, a function giving the file's bytes)."""
    return [(relative, lambda shade=shade, size=size: png_bytes(size, size, render(shade, size)))
            for relative, shade, size in PICTURES]


def write_all(out, quiet=False):
    drawn_files.write_files(out, outputs(), quiet)


def check():
    """0 when the committed pictures are what this script draws, else 1."""
    return drawn_files.check_files(ASSETS, outputs(), "tools/make_ui_images.py",
                                   "interface pictures")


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
