"""docs/assets.png: every shared picture on one page, and the girls in each pose."""

from __future__ import annotations

import subprocess
from pathlib import Path

from art import Svg, color, group, rounded, text
from jobs import Picture
from recipes import furniture, loading, particles
from recipes.girls import closeups, rigs
from recipes.girls.style import GIRLS

WIDTH = 1780
MAKEUP = {"lashes": True, "eyeShade": True, "liner": True, "lips": True, "lips1": True,
          "blushOn": True, "sticker": True}
SPA_SHOWN = {"item0": True, "item5": True, "item6": True}
POSES = {  # caption -> (rig file, bone rotations, parts shown)
    "standing": ("Girl{n}.csb", {}, {}),
    "wave (ani1)": ("Girl{n}.csb", {"rightSholderBone": 150, "rightHandBone": -25, "faceBone": -6},
                    {"eyesHappy": True, "mouthOpen": True, "mouth": False}),
    "dressed up": ("DressUpG1_{n}.csb", {"rightSholderBone": 50, "leftSholderBone": -50},
                   {"cap": True, "braslet": True, "neckless": True, "earRing": True}),
    "head": ("MakeUpCh{n}.csb", {}, {}),
    "make-up": ("MakeUpCh{n}.csb", {}, MAKEUP),
    "happy (ani1)": ("SpaGirl{n}.csb", {"faceBone": -5}, {"eyesHappy": True}),
    "face spa layers": ("SpaGirl{n}.csb", {}, SPA_SHOWN),
}


def place(svg_text: str, x: float, y: float, scale: float = 1.0) -> str:
    return group(svg_text, transform=f"translate({x},{y}) scale({scale})")


def figure_svg(rig, rotations, shown) -> str:
    w, h = rig.size
    return (f'<svg width="{w}" height="{h}" viewBox="0 0 {w} {h}">' + rig.figure(rotations, shown) + "</svg>")


def row_of(pictures: list[Picture], x: float, y: float, gap: float = 24, scale: float = 1.0) -> tuple[list[str], float]:
    out = []
    for p in pictures:
        out.append(place(p.svg.text(), x, y, scale))
        out.append(text(x + p.svg.width * scale / 2, y + p.svg.height * scale + 20, p.name.split("/")[-1], 13))
        x += p.svg.width * scale + gap
    return out, x


def sheet() -> Svg:
    parts = [f'<rect width="{WIDTH}" height="4000" fill="{color("cream")}"/>',
             text(40, 48, "Glimmora assets", 30, anchor="start")]
    y = 80
    row, x = row_of([j for j in furniture.jobs()], 40, y, 48)
    parts += row
    tint = [rounded(x + i * 56, y, 48, 48, 10, fill=c, stroke=None) for i, c in
            enumerate(("pink_deep", "gold", "sky_deep", "lavender_deep"))]
    textures = [j for j in particles.jobs() if isinstance(j, Picture)]
    parts += tint + [place(t.svg.text(), x + 8 + i * 56, y + 8) for i, t in enumerate(textures)]
    parts.append(text(x + 110, y + 70, "particle textures", 13))

    y += 140
    pics = {j.name: j for j in loading.jobs() if isinstance(j, Picture)}
    parts.append(place(pics["promotion/Adloading/bg.png"].svg.text(), 40, y, 0.5))
    parts.append(place(pics["promotion/Adloading/strip.png"].svg.text(), 40 + 240 - 126, y + 250, 0.5))
    parts.append(place(pics["promotion/Adloading/bar.png"].svg.text(), 40 + 240 - 120, y + 256, 0.3))
    parts.append(text(280, y + 340, "promotion/Adloading: bg, strip, bar", 13))
    parts.append(place(pics["promotion/loading/bg.png"].svg.text(), 560, y, 0.5))
    parts.append(text(800, y + 340, "promotion/loadingSc.csb", 13))
    for i, kind in enumerate(loading.DOTS):
        parts.append(place(pics[f"promotion/loading/{kind}.png"].svg.text(), 1080 + i * 80, y + 120))

    all_rigs = rigs()
    y += 380
    for g in GIRLS:
        x = 40
        parts.append(text(x, y + 16, f"Girl {g.number}", 22, anchor="start"))
        for caption, (file, rotations, shown) in POSES.items():
            rig, _ = all_rigs[file.format(n=g.number)]
            scale = 0.62 if rig.size[1] == 520 else 0.52
            parts.append(place(figure_svg(rig, rotations, shown), x, y + 30, scale))
            parts.append(text(x + rig.size[0] * scale / 2, y + 30 + 520 * 0.62 + 24, caption, 14))
            x += rig.size[0] * scale + 28
        y += 400

    parts.append(text(40, y + 16, "Hand spa close-ups", 22, anchor="start"))
    close, _ = row_of([j for j in closeups.jobs() if "girl1" in j.name], 40, y + 40, 30, 0.7)
    parts += close
    y += 320
    svg = Svg(WIDTH, y)
    svg.add(*parts)
    return svg


def write_sheet(target: Path) -> None:
    """The sheet at target, and beside it dressup-items.png, the dress-up's items worn."""
    from recipes.dressup import sheet as dressup_sheet

    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(target)], input=sheet().text().encode(), check=True)
    dressup_sheet.write_sheet(target.parent / "dressup-items.png")
