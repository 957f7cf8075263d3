"""Kits as the levels place them: props kept once in assets/Kits/<Name>.json (a person, a
tree, a house...) and placed by name, with per-placement colours, a pose and part overrides.

A level file holds only the placement; the game expands it when it loads the level. The
checks here need the parts themselves (what a tap ray meets, how big a target looks), so a
placement is expanded into the level's model as well, the way the game does it: the kit's
parts become the placement's first children, the pose's overrides and then the placement's
own are applied to them by path, and a part colour naming a slot takes the slot's colour.
Expanded parts are marked as such and are not written out."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
KIT_DIR = os.path.join(ROOT, "assets", "Kits")

_loaded = {}


def kit(name):
    """The kit file `name` as parsed JSON, read once per run."""
    if name not in _loaded:
        path = os.path.join(KIT_DIR, name + ".json")
        if not os.path.isfile(path):
            raise KeyError(f"no kit '{name}' (no file {os.path.relpath(path, ROOT)})")
        with open(path, encoding="utf-8") as f:
            _loaded[name] = json.load(f)
    return _loaded[name]


def slots_of(name):
    return dict(kit(name).get("slots", {}))


def poses_of(name):
    return tuple(kit(name).get("poses", {}))


def _find(parts, path):
    level = parts
    found = None
    for name in path.split("/"):
        found = next((p for p in level if p.get("name") == name), None)
        if found is None:
            return None
        level = found.setdefault("children", [])
    return found


def posed_parts(name, pose=None, parts=None):
    """The kit's parts (JSON) with the pose's overrides and then `parts` applied."""
    data = kit(name)
    tree = json.loads(json.dumps(data.get("children", [])))
    overrides = []
    if pose is not None:
        poses = data.get("poses", {})
        if pose not in poses:
            raise KeyError(f"kit '{name}' has no pose '{pose}' (the poses are {', '.join(poses)})")
        overrides.append(poses[pose])
    if parts:
        overrides.append(parts)
    for group in overrides:
        for path, values in group.items():
            part = _find(tree, path)
            if part is None:
                raise KeyError(f"kit '{name}' has no part '{path}'")
            part.update(values)
    return tree


def expand_into(level, placement, name, colors=None, pose=None, parts=None):
    """Adds the kit's posed parts below `placement` as expanded (unwritten) nodes."""
    from levels.scene_model import Node

    slots = slots_of(name)
    for slot, color in (colors or {}).items():
        if slot not in slots:
            raise KeyError(f"kit '{name}' has no colour slot '{slot}' (the slots are {', '.join(slots)})")
        slots[slot] = color

    def add(parent, spec):
        mesh = color = emission = None
        cast = True
        for comp in spec.get("components", []):
            if comp.get("type") == "MeshRenderer":
                mesh = comp.get("mesh", "box")
                c = comp.get("color", [1, 1, 1, 1])
                color = slots[c] if isinstance(c, str) else c
                emission = comp.get("emission")
                cast = comp.get("castShadows", True)
        node = Node(spec["name"], parent, mesh, spec.get("position", (0, 0, 0)),
                    spec.get("scale", (1, 1, 1)), color, spec.get("rotation", (0, 0, 0)))
        node.active = spec.get("active", True)
        node.expanded = True
        node.emission = emission
        node.cast_shadows = cast
        parent.children.append(node)
        for child in spec.get("children", []):
            add(node, child)

    for spec in posed_parts(name, pose, parts):
        add(placement, spec)
