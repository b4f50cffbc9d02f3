"""Compact descriptions of scene files (.csb, see docs/scene-format.md).

    root = node("rootNode", size=(960, 640), children=[
        sprite("bar", "promotion/Adloading/bar.png", position=(480, 100)),
    ])
    tl = Timeline()
    with tl.animation("loadingAni", 60) as a:       # frames 0..60, 60 a second
        a.keys("bar", "position", (0, (480, 100), "sineInOut"), (60, (480, 200)))
    text = scene_file(root, tl)

Fields are checked here against the format, so a typo fails the generation
instead of the game's load.
"""

from __future__ import annotations

import json

NODE_FIELDS = {"type", "name", "position", "anchor", "size", "scale", "rotation", "opacity",
               "visible", "z", "globalZ", "tag", "color", "image", "text", "fontSize",
               "particle", "file", "children"}
TYPES = {"node", "sprite", "label", "particle", "scene"}
PROPERTIES = {"position", "scale", "rotation", "opacity", "color", "visible", "image"}
EASES = {"linear", "hold"} | {f"{kind}{way}" for kind in
                              ("sine", "quad", "cubic", "exponential", "back", "bounce", "elastic")
                              for way in ("In", "Out", "InOut")}
FPS = 60


def _clean(value):
    if isinstance(value, float):
        r = round(value, 2)
        return int(r) if r == int(r) else r
    if isinstance(value, (list, tuple)):
        return [_clean(v) for v in value]
    return value


def node(name: str = "", type: str = "node", **fields) -> dict:
    if type not in TYPES:
        raise ValueError(f"node {name!r}: unknown type {type!r}")
    unknown = set(fields) - NODE_FIELDS
    if unknown:
        raise ValueError(f"node {name!r}: unknown fields {sorted(unknown)}")
    out = {"type": type}
    if name:
        out["name"] = name
    for key, value in fields.items():
        if value is None or (key == "children" and not value):
            continue
        out[key] = _clean(value)
    return out


def sprite(name: str, image: str, **fields) -> dict:
    return node(name, "sprite", image=image, **fields)


def particle(name: str, plist: str, **fields) -> dict:
    return node(name, "particle", particle=plist, **fields)


def nested(name: str, file: str, **fields) -> dict:
    """A node that is the root of another scene file, with these fields laid over it."""
    return node(name, "scene", file=file, **fields)


def label(name: str, content: str, **fields) -> dict:
    return node(name, "label", text=content, **fields)


def names(tree: dict) -> set[str]:
    found = {tree.get("name", "")}
    for child in tree.get("children", []):
        found |= names(child)
    return found


class Animation:
    def __init__(self, timeline: "Timeline", name: str, start: int, length: int):
        self.timeline, self.name, self.start, self.length = timeline, name, start, length

    def __enter__(self) -> "Animation":
        return self

    def __exit__(self, *exc) -> None:
        pass

    def keys(self, target: str, prop: str, *keys) -> "Animation":
        """Keys as (frame, value) or (frame, value, ease), frames counted from the
        start of this animation."""
        for key in keys:
            frame, value = key[0], key[1]
            if not 0 <= frame <= self.length:
                raise ValueError(f"{self.name}: key at frame {frame} outside 0..{self.length}")
            self.timeline.key(target, prop, self.start + frame, value, key[2] if len(key) > 2 else None)
        return self


class Timeline:
    """Named animations laid one after the other, with a gap frame between them
    so that no key is shared by two animations."""

    def __init__(self):
        self.animations: list[dict] = []
        self.tracks: dict[tuple[str, str], dict[int, dict]] = {}
        self.next_frame = 0

    def animation(self, name: str, length: int) -> Animation:
        if any(a["name"] == name for a in self.animations):
            raise ValueError(f"animation {name!r} twice")
        start = self.next_frame
        self.animations.append({"name": name, "from": start, "to": start + length})
        self.next_frame = start + length + 1
        return Animation(self, name, start, length)

    def key(self, target: str, prop: str, frame: int, value, ease=None) -> None:
        if prop not in PROPERTIES:
            raise ValueError(f"unknown property {prop!r}")
        if ease is not None and ease not in EASES:
            raise ValueError(f"unknown ease {ease!r}")
        entry = {"frame": frame, "value": _clean(value)}
        if ease:
            entry["ease"] = ease
        self.tracks.setdefault((target, prop), {})[frame] = entry

    def document(self) -> dict:
        return {
            "duration": max(self.next_frame - 1, 0),
            "animations": self.animations,
            "tracks": [{"node": n, "property": p, "keys": [keys[f] for f in sorted(keys)]}
                       for (n, p), keys in self.tracks.items()],
        }


def scene_file(root: dict, timeline: Timeline | None = None, known: set[str] | None = None) -> str:
    """The text of a scene file. Timeline tracks must name nodes of the tree (or
    of `known`, the names inside nested files); "" is the node the timeline runs on."""
    doc = {"format": "glimmora-scene", "version": 1, "root": root}
    if timeline is not None:
        present = names(root) | {""} | (known or set())
        missing = sorted({n for n, _ in timeline.tracks} - present)
        if missing:
            raise ValueError(f"timeline tracks name missing nodes {missing}")
        doc["timeline"] = timeline.document()
    return json.dumps(doc, indent=1) + "\n"
