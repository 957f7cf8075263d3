#!/usr/bin/env python3
"""Builds the thirty level templates of Timeseek and the level catalogue.

Writes assets/Level/<Name>.json (one level template each: a LevelManager, the
level's TimelinePlayer and its TimelineController on the root, then the
diorama) and assets/LevelData/LevelDataA.json (the levels in play order).

Every level is built from primitives (box, sphere, cylinder, cone, plane,
torus) and then checked before anything is written. The checks run the
level's own timeline in this script: each target is tapped at some moment
that the level gives it (its "find window"), and during that window it must
be active, big enough, on screen clear of the interface, in front of the
decor and of the other targets; targets never overlap; only targets carry
colliders; track times, spans and values are well formed. A failed check
stops the tool with the list of faults and writes nothing.

Decor details (snowflakes, stars, stones, leaves) are scattered with a seeded
random generator, so a rerun writes the same files byte for byte.

The levels themselves live in tools/levels/catalogue/ (one source per level,
the play order in its __init__.py); the model, checks, writing and shared
decor they are built with live in tools/levels/ (see its __init__.py).

Rerun from the repository root (standard library only):

    python3 tools/make_levels.py

Add --check to run the checks without writing any file.
"""

import os
import sys

from levels.catalogue import build_all
from levels.checks import check_catalogue
from levels.writing import catalogue_text, level_text

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL_DIR = os.path.join(ROOT, "assets", "Level")
CATALOGUE = os.path.join(ROOT, "assets", "LevelData", "LevelDataA.json")


def main(argv):
    check_only = "--check" in argv
    levels = build_all()
    faults, summaries = check_catalogue(levels)
    for line in summaries:
        print(line)
    if faults:
        print(f"\n{len(faults)} faults:", file=sys.stderr)
        for f in faults:
            print("  " + f, file=sys.stderr)
        raise AssertionError(f"{len(faults)} level faults; nothing written")
    if check_only:
        print("all checks passed (nothing written)")
        return
    os.makedirs(LEVEL_DIR, exist_ok=True)
    os.makedirs(os.path.dirname(CATALOGUE), exist_ok=True)
    for lv in levels:
        with open(os.path.join(LEVEL_DIR, lv.name + ".json"), "w", encoding="utf-8") as f:
            f.write(level_text(lv))
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        f.write(catalogue_text(levels))
    stale = sorted(set(os.listdir(LEVEL_DIR)) - {lv.name + ".json" for lv in levels})
    for name in stale:
        print(f"note: assets/Level/{name} is not in the catalogue", file=sys.stderr)
    print(f"wrote {len(levels)} levels to assets/Level and the catalogue assets/LevelData/LevelDataA.json")


if __name__ == "__main__":
    main(sys.argv[1:])
