"""docs/dressup-items.png: the 96 items, each worn by its girl, in the rest pose
and, every other one, with the arms out as at the top of "anim"."""

from __future__ import annotations

import dataclasses
import subprocess
from pathlib import Path

from art import Svg, color, text
from recipes.contact_sheet import figure_svg, place
from recipes.dressup.items import CATEGORIES, ITEMS, box_of, size_of
from recipes.girls.full import full_rig

SCALE = 0.42
CELL = (300 * SCALE + 14, 520 * SCALE + 34)
ARMS_OUT = {"rightSholderBone": 50, "leftSholderBone": -50}
NAMES = ("outfits (girl 1)", "hats", "bracelets", "shoes (girl 1)", "dresses (girl 2)", "necklaces", "earrings",
         "shoes (girl 2)")


def dressed(rig, cat, n: int):
    """The rig with item n's pictures on the parts it changes, all shown."""
    parts = cat.draw(n)
    swapped = [dataclasses.replace(p, box=box_of(rig, p.name, size_of(cat, p.name)), drawing=parts[p.name], visible=True)
               if p.name in parts else p for p in rig.parts]
    return dataclasses.replace(rig, parts=swapped)


def sheet() -> Svg:
    width, height = 40 + CELL[0] * ITEMS, 60 + CELL[1] * len(CATEGORIES)
    out = [f'<rect width="{width}" height="{height}" fill="{color("cream")}"/>',
           text(20, 36, "Dress-up items: DressUp/item_0 to item_7, 1 to 12", 26, anchor="start")]
    for c, cat in enumerate(CATEGORIES):
        rig = full_rig(cat.girl)
        y = 60 + c * CELL[1]
        for n in range(ITEMS):
            x = 20 + n * CELL[0]
            out.append(place(figure_svg(dressed(rig, cat, n), ARMS_OUT if n % 2 else {}, {}), x, y, SCALE))
            out.append(text(x + CELL[0] / 2 - 7, y + 520 * SCALE + 20, f"{NAMES[c]} {n + 1}" if n == 0 else str(n + 1), 13))
    return Svg(round(width), round(height)).add(*out)


def write_sheet(target: Path) -> None:
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(target)], input=sheet().text().encode(), check=True)
