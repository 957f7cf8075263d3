"""Files that a generator under tools/ draws, written out or checked against
the committed ones (tools/make_ui_images.py, tools/make_icons.py).

A generator lists what it draws as (path relative to a folder, a function that
gives the file's bytes). Its plain run writes them; its --check draws them into
a temporary folder and compares each with the committed file. Two PNG files
count as the same when their pictures are, so that another zlib version
packing them differently is no difference. Standard library only.
"""

import os
import struct
import sys
import tempfile
import zlib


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


def same_content(old, new, relative):
    if old == new:
        return True
    return relative.endswith(".png") and png_content(old) == png_content(new)


def write_files(out, files, quiet=False):
    """Writes each (relative path, make) of `files` under the folder `out`."""
    for relative, make in files:
        path = os.path.join(out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(make())
        if not quiet:
            print(f"wrote {path}")


def check_files(committed, files, tool, what):
    """0 when every file of `files` under the folder `committed` is what `tool`
    (its path from the repository's root) draws, else 1, naming each one that
    differs. `what` names the files in the closing line."""
    faults = []
    with tempfile.TemporaryDirectory(prefix="timeseek-drawn-") as scratch:
        write_files(scratch, files, quiet=True)
        for relative, _ in files:
            path = os.path.join(committed, relative)
            try:
                with open(path, "rb") as f:
                    old = f.read()
            except OSError as error:
                faults.append(f"{path}: cannot read ({error.strerror})")
                continue
            with open(os.path.join(scratch, relative), "rb") as f:
                new = f.read()
            if not same_content(old, new, relative):
                faults.append(f"{path}: differs from what {tool} draws")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"run python3 {tool} to redraw them", file=sys.stderr)
        return 1
    print(f"the {what} are up to date")
    return 0
