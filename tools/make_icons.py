#!/usr/bin/env python3
"""Draws the application icon at the sizes that installed games need, from the
same shapes as assets/Images/Icon/timeseek.png (tools/make_ui_images.py):

    app/web/icons/icon-192.png, icon-512.png
                        the page's icons as an installed web app: the rounded
                        blue square on a transparent ground
    app/web/icons/maskable-192.png, maskable-512.png
                        the same for launchers that cut icons to their own
                        shape: the blue ground fills the square and the glass
                        keeps inside the middle circle of 80 % of the side
    packaging/icons/timeseek-N.png (N = 16, 24, 32, 48, 64, 128, 256, 512)
                        the desktop's hicolor theme
    packaging/icons/timeseek.svg
                        the scalable one, the same shapes as vectors

Each pixel is the average of several samples (4 x 4 up to 128 px, 2 x 2
above), so edges are smooth at every size. Standard library only; the output
is deterministic.

    python3 tools/make_icons.py            # writes them
    python3 tools/make_icons.py --check    # fails if the committed files differ
"""

import argparse
import math
import os
import sys

import drawn_files
import make_ui_images as ui

ROOT = ui.ROOT
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
WEB_SIZES = (192, 512)

# The glass and its handle reach further towards the bottom right than the top
# left: a maskable icon moves them back by this much (in the 256 square) and
# shrinks them so that they fit the safe circle (radius 40 % of the side).
MASKABLE_SHIFT = 11.7
MASKABLE_SCALE = 0.78


def maskable_shade(x, y):
    centre = ui.SIZE / 2.0
    return ui.icon_colour(centre + MASKABLE_SHIFT + (x - centre) / MASKABLE_SCALE,
                          centre + MASKABLE_SHIFT + (y - centre) / MASKABLE_SCALE)


def render_at(shade, size):
    """Rows of 8-bit RGBA pixels of `shade` (drawn in the 256 square) at `size`."""
    return ui.render(shade, size, samples=4 if size <= 128 else 2, scale=ui.SIZE / size)


def hex_colour(colour):
    return "#" + "".join(f"{round(255 * c):02x}" for c in colour[:3])


def svg_icon():
    """The icon as SVG: the same square, glass, face, ticks and hands."""
    cx, cy = ui.LENS
    ink = hex_colour(ui.INK)
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        "  <defs>",
        '    <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">',
        f'      <stop offset="0" stop-color="{hex_colour(ui.ICON_TOP)}"/>',
        f'      <stop offset="1" stop-color="{hex_colour(ui.ICON_BOTTOM)}"/>',
        "    </linearGradient>",
        '    <radialGradient id="light" cx="70" cy="60" r="170" gradientUnits="userSpaceOnUse">',
        '      <stop offset="0" stop-color="#6b9eeb" stop-opacity="0.35"/>',
        '      <stop offset="1" stop-color="#6b9eeb" stop-opacity="0"/>',
        "    </radialGradient>",
        '    <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">',
        f'      <stop offset="0" stop-color="{hex_colour(ui.GOLD)}"/>',
        '      <stop offset="1" stop-color="#d98514"/>',
        "    </linearGradient>",
        "  </defs>",
    ]
    side = ui.ICON_HIGH - ui.ICON_LOW
    for fill in ("url(#ground)", "url(#light)"):
        lines.append(f'  <rect x="{ui.ICON_LOW:g}" y="{ui.ICON_LOW:g}" width="{side:g}" '
                     f'height="{side:g}" rx="{ui.ICON_CORNER:g}" fill="{fill}"/>')
    handle = f'x1="{ui.HANDLE_FROM[0]:g}" y1="{ui.HANDLE_FROM[1]:g}" ' \
             f'x2="{ui.HANDLE_TO[0]:g}" y2="{ui.HANDLE_TO[1]:g}" stroke-linecap="round"'
    lines.append(f'  <line {handle} stroke="{ink}" '
                 f'stroke-width="{2 * (ui.HANDLE_RADIUS + ui.EDGE):g}"/>')
    lines.append(f'  <line {handle} stroke="{hex_colour(ui.HANDLE)}" '
                 f'stroke-width="{2 * ui.HANDLE_RADIUS:g}"/>')
    circles = [
        (ui.LENS_OUTER + ui.EDGE, ink),
        (ui.LENS_OUTER, "url(#gold)"),
        (ui.LENS_OUTER - ui.LENS_RING, ink),
        (ui.LENS_OUTER - ui.LENS_RING - ui.EDGE * 0.6, hex_colour(ui.FACE)),
    ]
    for radius, fill in circles:
        lines.append(f'  <circle cx="{cx:g}" cy="{cy:g}" r="{radius:g}" fill="{fill}"/>')
    for tick in range(12):
        a = math.radians(tick * 30.0)
        long_tick = tick % 3 == 0
        inner = 44.0 if long_tick else 50.0
        lines.append(
            f'  <line x1="{cx + inner * math.sin(a):.2f}" y1="{cy - inner * math.cos(a):.2f}" '
            f'x2="{cx + 56.0 * math.sin(a):.2f}" y2="{cy - 56.0 * math.cos(a):.2f}" '
            f'stroke="{ink}" stroke-width="{9 if long_tick else 5}" stroke-linecap="round"/>')
    for angle, length, width in ((0.0, 42.0, 9.0), (125.0, 30.0, 12.0)):
        a = math.radians(angle)
        lines.append(
            f'  <line x1="{cx:g}" y1="{cy:g}" x2="{cx + length * math.sin(a):.2f}" '
            f'y2="{cy - length * math.cos(a):.2f}" stroke="{ink}" stroke-width="{width:g}" '
            'stroke-linecap="round"/>')
    lines.append(f'  <circle cx="{cx:g}" cy="{cy:g}" r="8.5" fill="#d9332a"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def outputs():
    """(relative path, a function giving the file's bytes)."""
    files = []
    for size in WEB_SIZES:
        files.append((os.path.join("app", "web", "icons", f"icon-{size}.png"),
                      lambda size=size: ui.png_bytes(size, size, render_at(ui.icon_shade, size))))
        files.append((os.path.join("app", "web", "icons", f"maskable-{size}.png"),
                      lambda size=size: ui.png_bytes(size, size, render_at(maskable_shade, size))))
    for size in HICOLOR_SIZES:
        files.append((os.path.join("packaging", "icons", f"timeseek-{size}.png"),
                      lambda size=size: ui.png_bytes(size, size, render_at(ui.icon_shade, size))))
    files.append((os.path.join("packaging", "icons", "timeseek.svg"),
                  lambda: svg_icon().encode("utf-8")))
    return files


def write_all(out, quiet=False):
    drawn_files.write_files(out, outputs(), quiet)


def check():
    """0 when the committed icons are what this script draws, else 1."""
    return drawn_files.check_files(ROOT, outputs(), "tools/make_icons.py", "icons")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files instead of writing them")
    args = parser.parse_args(argv)
    if args.check:
        return check()
    write_all(ROOT)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
