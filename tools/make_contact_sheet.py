#!/usr/bin/env python3
"""Writes the contact sheet of the levels: one screenshot of each level of
the catalogue, in play order, six to a row, each a quarter of the window's
size, as docs/screenshots/levels.png.

Run it under a display, with the release build of the game:

    cmake --preset release && cmake --build --preset release --target timeseek
    xvfb-run -a -s "-screen 0 1080x1920x24" python3 tools/make_contact_sheet.py

Each screenshot is `timeseek --screenshot FILE --level N --frames 90`: a fresh
profile that has finished the tutorial, 1.5 s into the level with the slider
where the game puts it. Standard library only: the PNG files the game writes
(8-bit RGB, not interlaced) are read and written here.
"""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COLUMNS = 6
SHRINK = 4  # each screenshot's side divided by this
GAP = 6
BACKGROUND = (24, 26, 34)


def read_png(path):
    """(width, height, rows of RGB bytes, top row first)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if header is None:
        raise ValueError(f"{path}: no IHDR")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 2 or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB without interlacing is read here")
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            corner = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 255
            elif kind != 0:
                raise ValueError(f"{path}: unknown row filter {kind}")
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def shrink(width, height, rows):
    """Averages SHRINK x SHRINK blocks."""
    w, h = width // SHRINK, height // SHRINK
    out = []
    area = SHRINK * SHRINK
    for y in range(h):
        line = bytearray(w * 3)
        block = rows[y * SHRINK:(y + 1) * SHRINK]
        for x in range(w):
            for c in range(3):
                total = 0
                for row in block:
                    base = x * SHRINK * 3 + c
                    total += sum(row[base + 3 * k] for k in range(SHRINK))
                line[x * 3 + c] = total // area
        out.append(line)
    return w, h, out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build/release/app/timeseek"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs/screenshots/levels.png"))
    args = parser.parse_args(argv)
    if not os.access(args.game, os.X_OK):
        sys.exit(f"make_contact_sheet: no game at {args.game} (build the release preset first)")
    with open(os.path.join(ROOT, "assets/LevelData/LevelDataA.json")) as f:
        names = [entry["name"] for entry in json.load(f)["levelList"]]

    tiles = []
    with tempfile.TemporaryDirectory() as work:
        for number, name in enumerate(names, start=1):
            shot = os.path.join(work, f"{number:02}.png")
            result = subprocess.run(
                [args.game, "--screenshot", shot, "--level", str(number), "--frames", "90"],
                capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"make_contact_sheet: level {number} ({name}): {result.stderr.strip()}")
            tiles.append(shrink(*read_png(shot)))
            print(f"{number:2} {name}")

    tile_w, tile_h = tiles[0][0], tiles[0][1]
    rows_of_tiles = (len(tiles) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * tile_w + (COLUMNS + 1) * GAP
    height = rows_of_tiles * tile_h + (rows_of_tiles + 1) * GAP
    sheet = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
    for index, (w, h, rows) in enumerate(tiles):
        left = GAP + (index % COLUMNS) * (tile_w + GAP)
        top = GAP + (index // COLUMNS) * (tile_h + GAP)
        for y in range(h):
            sheet[top + y][left * 3:(left + w) * 3] = rows[y]
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    write_png(args.out, width, height, sheet)
    print(f"wrote {os.path.relpath(args.out, ROOT)} ({width} x {height})")


if __name__ == "__main__":
    main(sys.argv[1:])
