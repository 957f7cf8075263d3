"""The authoring of Timeseek's levels, split by concern.

tools/make_levels.py builds every level of the catalogue, checks them and
writes their files; this package holds what it builds them with:

    vectors.py      small vector, matrix and quaternion maths
    scene_model.py  nodes, the level being authored, and its timeline's replay
    camera.py       the level's camera: screen coordinates and tap rays
    rays.py         where a ray meets a mesh or a collider
    checks.py       the checks a level passes before anything is written
    writing.py      a level and the catalogue as the game reads them (JSON)
    palette.py      the colours the levels share
    kits.py         kits (assets/Kits) as placements expand them, for the checks
    placing.py      kits placed many at a time: rows, rings, scatter, crowds of people
    routines.py     characters' routines: walking a route, limbs swinging, wings beating
    decor.py        decor the levels share: stage, trees, houses, rows, rings, scatter
    motion.py       timeline keys the levels share (bobbing, spinning, circling)
    catalogue/      one source per level, and the play order (catalogue/__init__.py)

The modules import each other as `levels.<module>`: make_levels.py runs as a
script, so tools/ is first on the import path and this folder is the
top-level package `levels`.
"""
