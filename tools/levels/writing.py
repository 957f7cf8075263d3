"""A level as the game reads it: the template JSON (the LevelManager, the level's
TimelinePlayer and its TimelineController on the root, then the diorama), the catalogue
JSON, and the text layout both files are written in."""

import json


def num(v):
    v = round(float(v), 3)
    if v == 0:
        return 0
    if v == int(v) and abs(v) < 1e9:
        return int(v)
    return v


def vec(values):
    return [num(v) for v in values]


def node_json(level, node, t0):
    pos, _rotation, scale, color, active = level.local_at(node, 0.0)
    out = {"kit": node.kit["kit"], "name": node.name} if node.kit else {"name": node.name}
    if node.tag:
        out["tag"] = node.tag
    if not active:
        out["active"] = False
    rotation = node.rot
    rkeys = level.track_of(node, "rotation")
    if rkeys:
        rotation = rkeys[0][1:4]
    if any(abs(v) > 1e-9 for v in pos):
        out["position"] = vec(pos)
    if any(abs(v) > 1e-9 for v in rotation):
        out["rotation"] = vec(rotation)
    if any(abs(v - 1) > 1e-9 for v in scale):
        out["scale"] = vec(scale)
    if node.kit:
        if node.kit["colors"]:
            out["colors"] = {slot: vec(c) for slot, c in node.kit["colors"].items()}
        if node.kit["pose"]:
            out["pose"] = node.kit["pose"]
        if node.kit["parts"]:
            out["parts"] = {path: {k: (vec(v) if isinstance(v, (list, tuple)) else v)
                                   for k, v in values.items()}
                            for path, values in node.kit["parts"].items()}
    comps = []
    if node is level.root:
        comps.extend(t0)
    if node.mesh:
        mr = {"type": "MeshRenderer", "mesh": node.mesh, "color": vec(color)}
        if node.emission is not None:
            mr["emission"] = vec(node.emission)
        if not node.cast_shadows:
            mr["castShadows"] = False
        comps.append(mr)
    if node.collider:
        centre = {"center": vec(node.collider[1])} if any(abs(v) > 1e-9 for v in node.collider[1]) else {}
        if node.collider[0] == "box":
            comps.append({"type": "BoxCollider", **centre, "size": vec(node.collider[2])})
        else:
            comps.append({"type": "SphereCollider", **centre, "radius": num(node.collider[2])})
    if node.target:
        comps.append({"type": "Outline", "enabled": False})
        comps.append({"type": "MarkerManager"})
    if comps:
        out["components"] = comps
    written = [c for c in node.children if not c.expanded]
    if written:
        out["children"] = [node_json(level, c, t0) for c in written]
    return out


def level_json(level):
    tracks = []
    for node, prop, data in level.tracks:
        entry = {"target": node.path(), "property": prop}
        entry["spans" if prop == "active" else "keys"] = [vec(k) for k in data]
        tracks.append(entry)
    root_components = [
        {"type": "LevelManager",
         "samples": [f"Images/Levels/{level.name}/Target{k}" for k in range(len(level.targets))],
         "findObjs": [t.path() for t in level.targets],
         "isOrtho": level.ortho,
         "camView": num(level.view),
         "camPos": vec(level.cam_pos),
         "camRot": vec(level.cam_rot),
         "lightRot": vec(level.light_rot),
         "findTimes": [[vec(w) for w in level.find_windows(t)] for t in level.targets]},
        {"type": "TimelinePlayer", "duration": float(level.duration), "tracks": tracks},
        {"type": "TimelineController", "timeline": "."},
    ]
    if all(t.clue for t in level.targets):
        root_components[0]["clues"] = [{"en": t.clue[0], "zh": t.clue[1]} for t in level.targets]
    if level.moments:
        root_components[0]["events"] = [{"time": num(t), "icon": icon} for t, icon in level.moments]
    if level.lighting is not None:
        light = {"type": "Lighting"}
        for key, value in level.lighting.items():
            light[key] = vec(value) if isinstance(value, (list, tuple)) else (
                num(value) if isinstance(value, (int, float)) else value)
        root_components.append(light)
    return node_json(level, level.root, root_components)


def dumps(value, indent=0, width=100):
    """JSON with short arrays and objects kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "), ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list) and all(isinstance(v, list) and all(isinstance(x, (int, float)) for x in v)
                                       for v in value):
        lines, line = [], ""
        for v in value:
            item = json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
            if line and len(pad) + len(line) + len(item) + 2 > width:
                lines.append(pad + line)
                line = ""
            line = f"{line}, {item}" if line else item
        lines.append(pad + line)
        return "[\n" + ",\n".join(lines) + "\n" + " " * indent + "]"
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def level_text(level):
    """The whole template file of a level."""
    return dumps(level_json(level)) + "\n"


def catalogue_text(levels):
    """The whole catalogue file: the levels' names in play order."""
    return dumps({"levelList": [{"name": lv.name} for lv in levels]}) + "\n"
