#!/usr/bin/env python3
"""Cuts the game's font down to the characters the game can show.

The browser build downloads its font instead of reading the system's, and
WenQuanYi Micro Hei is 5 MB with all of its faces and glyphs. The game shows
only its own texts (the scene and level files, the strings in its code) and
numbers, so the page ships those glyphs alone: printable ASCII, U+FFFD for
broken text, and every other character found in the given folders' .json,
.cpp and .h files.

Needs fontTools (Debian's python3-fonttools):
  /usr/bin/python3 tools/subset_font.py --font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
      --output build/web/Fonts/Timeseek.ttf assets src app
"""

import argparse
import pathlib
import sys

TEXT_SUFFIXES = {".json", ".cpp", ".h"}


def characters_in(folders):
    found = {chr(code) for code in range(0x20, 0x7F)}
    found.add("\ufffd")
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in TEXT_SUFFIXES or not path.is_file():
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except (OSError, UnicodeDecodeError) as error:
                sys.exit(f"subset_font: cannot read {path}: {error}")
            found.update(ch for ch in text if ord(ch) > 0x7E and ch.isprintable())
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True, help="the TrueType font or collection to cut")
    parser.add_argument("--font-number", type=int, default=0, help="the face of a collection")
    parser.add_argument("--output", required=True, help="the .ttf to write")
    parser.add_argument("folders", nargs="+", help="folders whose texts the game shows")
    args = parser.parse_args()

    try:
        from fontTools import subset
        from fontTools.ttLib import TTFont
    except ImportError:
        sys.exit("subset_font: needs fontTools (apt-get install python3-fonttools; "
                 "run with /usr/bin/python3)")

    text = "".join(sorted(characters_in(args.folders)))
    options = subset.Options()
    options.font_number = args.font_number
    options.layout_features = []  # the game lays out glyph by glyph
    options.hinting = False       # the glyphs become distance fields
    options.name_IDs = ["*"]      # keep the names and the licence notice
    options.notdef_outline = True
    try:
        font = TTFont(args.font, fontNumber=args.font_number, lazy=False)
    except Exception as error:  # fontTools raises several kinds for a bad file
        sys.exit(f"subset_font: cannot read {args.font}: {error}")
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    output = pathlib.Path(args.output)
    output.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(output))
    print(f"subset_font: {len(text)} characters, {output.stat().st_size} bytes -> {output}")


if __name__ == "__main__":
    main()
