"""Rigs: pictures cut from one drawing and hung on named bone nodes.

A rig is drawn as one picture in its own canvas (SVG coordinates, y down);
each part names the box it covers and the bone it hangs on, and each bone
its pivot in the same canvas. From that the rig gives the part pictures, the
node tree of a scene file (y up, positions relative to the parent bone) and,
for the contact sheet, an SVG of the whole figure in a pose.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from art import Svg, group
from jobs import Picture
from scene import node, sprite


@dataclass
class Bone:
    name: str
    parent: str | None
    pivot: tuple[float, float]
    z: int = 0


@dataclass
class Part:
    name: str
    bone: str
    box: tuple[float, float, float, float]   # x, y, w, h in the canvas
    drawing: list[str]
    z: int = 0
    visible: bool = True
    opacity: int = 255
    picture: str = ""                        # defaults to the rig's folder + name

    def svg(self) -> Svg:
        x, y, w, h = self.box
        return Svg(round(w), round(h), (x, y, w, h)).add(*self.drawing)


@dataclass
class Rig:
    folder: str                              # where the part pictures go, e.g. "Armatures/girl1/full/"
    size: tuple[float, float]
    bones: list[Bone] = field(default_factory=list)
    parts: list[Part] = field(default_factory=list)

    def bone(self, name, parent, pivot, z=0) -> "Rig":
        self.bones.append(Bone(name, parent, pivot, z))
        return self

    def part(self, name, bone, box, drawing, z=0, **kw) -> "Rig":
        self.parts.append(Part(name, bone, box, list(drawing), z, **kw))
        return self

    def picture_name(self, part: Part) -> str:
        return part.picture or f"{self.folder}{part.name}.png"

    def pictures(self) -> list[Picture]:
        return [Picture(self.picture_name(p), p.svg()) for p in self.parts if not p.picture]

    def _bone(self, name: str) -> Bone:
        return next(b for b in self.bones if b.name == name)

    def _children(self, bone: str | None):
        items = [(b.z, i, b) for i, b in enumerate(self.bones) if b.parent == bone]
        items += [(p.z, len(self.bones) + i, p) for i, p in enumerate(self.parts) if p.bone == bone]
        return [item for _, _, item in sorted(items, key=lambda t: (t[0], t[1]))]

    def tree(self, name: str = "") -> dict:
        """The node tree: a root of the canvas size, anchored at its bottom centre."""
        w, h = self.size

        def build(bone: Bone) -> dict:
            px, py = bone.pivot
            if bone.parent is None:
                pos = (px, h - py)
            else:
                qx, qy = self._bone(bone.parent).pivot
                pos = (px - qx, qy - py)
            kids = []
            for item in self._children(bone.name):
                if isinstance(item, Bone):
                    kids.append(build(item))
                else:
                    x, y, bw, bh = item.box
                    kids.append(sprite(item.name, self.picture_name(item),
                                       position=(x + bw / 2 - px, py - (y + bh / 2)), z=item.z or None,
                                       visible=None if item.visible else False,
                                       opacity=None if item.opacity == 255 else item.opacity))
            return node(bone.name, position=pos, z=bone.z or None, children=kids)

        roots = [build(b) for b in self.bones if b.parent is None]
        return node(name, size=(w, h), anchor=(0.5, 0), children=roots)

    def figure(self, rotations: dict | None = None, shown: dict | None = None) -> str:
        """SVG fragments of the whole figure, bones turned by `rotations` (degrees
        clockwise) and parts shown or hidden by `shown` (name -> bool); parts
        left transparent at load stay out."""
        rotations, shown = rotations or {}, shown or {}

        def draw(bone: str | None) -> str:
            out = []
            for item in self._children(bone):
                if isinstance(item, Bone):
                    turn = rotations.get(item.name, 0)
                    px, py = item.pivot
                    out.append(group(draw(item.name), transform=f"rotate({turn} {px} {py})" if turn else ""))
                elif shown.get(item.name, item.visible and item.opacity > 0):
                    x, y, w, h = item.box   # clipped to its box, as its picture is
                    out.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">'
                               + "".join(item.drawing) + "</svg>")
            return "".join(out)

        return draw(None)
