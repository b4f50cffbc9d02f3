"""The dress-up's stage and controls: the garden runway behind the girls, the
category buttons (each shows the first item of its category), the two girl
switch buttons, the panels of the button bar and of the item grid, and its
page arrows."""

from __future__ import annotations

from art import (PALETTE, Svg, circle, color, darker, ellipse, lighter, path, polygon, round_button,
                 rounded, shine)
from recipes.contact_sheet import figure_svg
from recipes.dressup.items import CATEGORIES
from recipes.girls.full import full_rig
from recipes.selection import flower
from recipes.girls.style import GIRL1, GIRL2

W, H = 960, 640
CATEGORY_BUTTON = 92
SWITCH_BUTTON = 104
BAR = (100, 500)
GRID_PANEL = (124, 510)


def runway() -> Svg:
    """A sunny garden with a round pink stage where the girl stands (x 400)."""
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{color("sky")}"/>',
            f'<rect y="200" width="{W}" height="260" fill="{lighter(color("sky"), 0.35)}"/>',
            circle(640, 96, 44, fill="butter", width=4), shine(626, 82, 12),
            path("M0,430 Q200,360 420,410 T960,390 V640 H0Z", fill="mint", width=4),
            path("M0,500 Q260,450 560,500 Q780,530 960,480 V640 H0Z", fill="leaf", width=4))
    for i in range(17):                                         # a picket fence along the meadow
        x = 8 + i * 58
        svg.add(path(f"M{x},470 L{x + 10},456 L{x + 20},470 V540 H{x}Z", fill="white", width=3))
    svg.add(rounded(0, 486, W, 12, 4, fill="white", width=3))
    svg.add(ellipse(400, 612, 190, 34, fill=darker(color("pink"), 0.05), width=4),     # the stage
            ellipse(400, 604, 176, 26, fill="pink", stroke=None),
            ellipse(400, 604, 130, 16, fill=lighter(color("pink"), 0.45), stroke=None))
    for i, x in enumerate((40, 120, 220, 590, 660, 700)):
        svg.add(flower(x, 560 + (i % 3) * 18, ("pink_deep", "white", "lavender_deep", "coral")[i % 4]))
    # The wardrobe behind the switch buttons.
    svg.add(rounded(14, 220, 118, 270, 14, fill="cocoa", width=4),
            rounded(24, 232, 98, 246, 10, fill=lighter(color("cocoa"), 0.35), stroke=None),
            path("M73,232 V478", fill=None, width=3), circle(64, 356, 4, fill="gold", width=2),
            circle(82, 356, 4, fill="gold", width=2), polygon([(14, 222), (73, 190), (132, 222)], fill="cocoa", width=4))
    return svg


def icon_of(c: int) -> list[str]:
    """The first item of category c in the button's 100 x 100 icon box."""
    cat = CATEGORIES[c]
    vx, vy, vw, vh = cat.view
    drawing = "".join(f for fragments in cat.draw(0).values() for f in fragments)
    return [f'<svg x="12" y="12" width="76" height="76" viewBox="{vx} {vy} {vw} {vh}">{drawing}</svg>']


def category_button(c: int) -> Svg:
    size = CATEGORY_BUTTON
    face = "pink" if CATEGORIES[c].girl.number == 1 else "mint"
    return Svg(size, size).add(round_button(size, PALETTE[face], *icon_of(c)))


def switch_button(girl) -> Svg:
    """The face of the girl that this button brings in, with a little arrow."""
    size = SWITCH_BUTTON
    rig = full_rig(girl)
    face = figure_svg(rig, {}, {})
    portrait = f'<svg x="8" y="6" width="84" height="84" viewBox="40 8 220 200">{face}</svg>'
    badge = [circle(84, 84, 14, fill="gold", width=3), path("M78,84 H90 M85,78 L91,84 L85,90", fill=None, width=3)]
    return Svg(size, size).add(round_button(size, PALETTE["lavender"], portrait, *badge))


def panel(w: int, h: int, edge: str) -> Svg:
    return Svg(w, h).add(rounded(4, 10, w - 8, h - 14, 30, fill="shadow", stroke=None),
                         rounded(4, 4, w - 8, h - 14, 30, fill="cream", stroke=edge, width=4),
                         rounded(14, 14, w - 28, h - 34, 22, fill=None, stroke=lighter(color(edge), 0.5), width=2.5))


def arrow(up: bool) -> Svg:
    tip, base = (6, 30) if up else (30, 6)
    return Svg(64, 36).add(rounded(3, 3, 58, 30, 15, fill="lavender_deep", width=3),
                           polygon([(32, tip), (46, base), (18, base)], fill="white", width=3))


def pictures(folder: str) -> dict[str, Svg]:
    out = {"bg.png": runway(), "bar.png": panel(*BAR, "lavender_deep"), "gridPanel.png": panel(*GRID_PANEL, "pink_deep"),
           "up.png": arrow(True), "down.png": arrow(False)}
    for c in range(len(CATEGORIES)):
        out[f"btn{c + 1}.png"] = category_button(c)
    out["select1.png"], out["select2.png"] = switch_button(GIRL2), switch_button(GIRL1)
    return {folder + name: svg for name, svg in out.items()}

