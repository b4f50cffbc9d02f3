"""The make-up scene: a vanity room with a window on the sky, the two girls'
heads, two panels of four category buttons, the paged grid of item thumbnails,
the tools on the table, and the 216 item pictures.

Item n of category c is drawn by the same face function as the part it
replaces (recipes/girls/face.py), in that part's box, so the full picture
"MakeUp/<c+1>/<n+1>.png" lands exactly where the part was. Its thumbnail
shows the same drawing, closer, on a card."""

from __future__ import annotations

import copy
import math
import subprocess
from dataclasses import dataclass

from art import (PALETTE, Svg, circle, darker, ellipse, group, heart, lighter, line, path, polygon, round_button,
                 rounded, shine, star, text)
from jobs import Picture, TextFile
from recipes.clouds import clouds_node
from recipes.contact_sheet import figure_svg, place
from recipes.girls import face as f
from recipes.girls import rigs
from recipes.girls.full import FACE_W, K as FIGURE_SCALE
from recipes.girls.head import BOX, W as LINE
from recipes.girls.style import GIRL1, GIRL2, GIRLS
from recipes.menu import pop_in
from scene import Timeline, nested, node, particle, scene_file, sprite

W, H = 960, 640
DIR = "scenes/makeup/"
ITEMS = 12
THUMB = 96

# Where things stand in the layer's space (y up). The scene reads the same numbers.
GIRL_AT, GIRL_SCALE = (480, 0), 1.1
ZONE = ((480, 330), (300, 260))               # centre and size of "dummy", over the face
PANEL_AT = (880, 320)
PANEL_OFF = (1100, 320)                        # a panel's place off stage, right of the screen
PANEL_SIZE = (130, 460)
GRID_AT, GRID_SIZE = (28, 104), (110, 420)     # the grid's bottom-left corner and size
SLOTS = ((50, 321), (50, 213), (50, 97))       # thumbnail places in the grid's space
TOOLS = {  # node -> parking place; they start there, below the screen
    "lipstick": (470, -135), "lashes": (490, -150), "lashes1": (460, -200), "eyeShade1": (450, -145),
    "eyeShade": (530, -185), "sticker": (470, -160), "blushOn": (525, -150), "blushOn1": (440, -170),
}


# Items --------------------------------------------------------------------------

def tone(name: str, t: float = 0.0) -> str:
    """A palette colour, darker for t < 0 and lighter for t > 0."""
    return darker(PALETTE[name], -t) if t < 0 else lighter(PALETTE[name], t)


def tones(*pairs) -> tuple:
    return tuple(tone(name, t) for name, t in pairs)


LIP_COLOURS = tones(("pink_deep", -0.1), ("rose", -0.45), ("coral", -0.15), ("pink_deep", -0.55),
                    ("lavender_deep", -0.2), ("pink", 0), ("rose", -0.2), ("cocoa", 0.1), ("coral", -0.35),
                    ("lavender_deep", -0.5), ("pink_deep", -0.3), ("lilac", -0.1))
SHADE_COLOURS = tones(("lavender_deep", 0), ("sky_deep", 0), ("mint_deep", 0), ("gold", 0), ("pink_deep", 0),
                      ("coral", 0), ("teal", -0.2), ("lavender_deep", -0.4), ("grey", -0.1), ("cocoa", 0.2),
                      ("leaf", -0.3), ("rose", -0.2))
LASH_COLOURS = tones(("ink", -0.3), ("cocoa", -0.2), ("sky_deep", -0.5), ("lavender_deep", -0.45),
                     ("mint_deep", -0.45), ("pink_deep", -0.2), ("teal", -0.45), ("rose", -0.6), ("sky_deep", -0.1),
                     ("gold", -0.25), ("lavender_deep", -0.1), ("grey", -0.45))
LINER_COLOURS = tones(("ink", -0.3), ("cocoa", -0.3), ("sky_deep", -0.3), ("leaf", -0.45), ("lavender_deep", -0.4),
                      ("pink_deep", -0.15), ("teal", -0.35), ("gold", -0.15), ("grey", -0.3), ("coral", -0.45),
                      ("sky_deep", -0.7), ("teal", -0.1))
LENS_COLOURS = tones(("sky_deep", -0.1), ("leaf", -0.3), ("lavender_deep", -0.2), ("cocoa", 0.15), ("grey", -0.3),
                     ("teal", -0.15), ("pink_deep", 0), ("gold", -0.15), ("rose", -0.45), ("teal", -0.45),
                     ("coral", -0.3), ("sky", 0.2))
BLUSH_COLOURS = tones(("pink_deep", 0), ("coral", -0.1), ("rose", -0.2), ("lavender_deep", -0.1),
                      ("pink_deep", -0.15), ("coral", 0), ("pink_deep", -0.35), ("peach", -0.3), ("lavender", 0),
                      ("pink", 0), ("coral", -0.25), ("rose", -0.05))
STICKER_COLOURS = tones(("pink_deep", -0.1), ("gold", 0), ("pink", 0), ("butter", 0), ("lavender_deep", 0),
                        ("sky_deep", 0), ("coral", 0), ("gold", 0.2), ("mint_deep", 0), ("lavender_deep", -0.3),
                        ("pink_deep", -0.3), ("peach", -0.1))
STICKER_SHAPES = ("heart", "star", "flower", "moon", "butterfly", "diamond", "rainbow", "crown", "clover",
                  "note", "bow", "sun")


def glitter(points, colour="white", r=2.2) -> list[str]:
    return [star(x, y, r * 1.8, 4, 0.4, fill=colour, stroke=None) for x, y in points]


def lips_lower(g, colour, finish, w=LINE) -> list[str]:
    out = f.lower_lip(g, w, colour)
    if finish == 1:
        out += glitter(((206, 306), (220, 312), (234, 305), (214, 300), (228, 299)))
    elif finish == 2:
        out += [ellipse(220, 308, 22, 5, fill=lighter(colour, 0.45), stroke=None, opacity=0.8)]
    return out


def lips_upper(g, colour, finish, w=LINE) -> list[str]:
    out = f.upper_lip(g, w, colour)
    if finish == 1:
        out += glitter(((204, 288), (236, 288)))
    elif finish == 2:
        out += [ellipse(228, 286, 7, 2.5, fill=lighter(colour, 0.5), stroke=None)]
    return out


def eye_shade(g, colour, style, w=LINE) -> list[str]:
    out = f.eye_shade(g, w, colour)
    for x, y in f.EYES:
        if style == 1:   # a lighter band over the lid
            out.append(path(f"M{x - 28},{y - 30} Q{x},{y - f.EYE_RY - 30} {x + 28},{y - 30} "
                            f"Q{x},{y - f.EYE_RY - 12} {x - 28},{y - 30}Z", fill=lighter(colour, 0.55), stroke=None))
        elif style == 2:
            out += glitter(((x - 18, y - 40), (x, y - 50), (x + 18, y - 40), (x - 6, y - 34), (x + 10, y - 56)))
    return out


def lashes(g, colour, style, w=LINE) -> list[str]:
    out = f.lashes(g, w, colour)
    for (x, y), side in zip(f.EYES, (-1, 1)):
        top = y - f.EYE_RY
        if style >= 1:   # long: strands over the whole lid
            for k in (-18, -6, 6, 18):
                out.append(path(f"M{x + k},{top + 2} l{k * 0.25},-14", fill=None, stroke=colour, width=w))
        if style == 2:   # dramatic: a second, thicker row
            out.append(path(f"M{x - 30},{y - 14} Q{x},{top - 14} {x + 30},{y - 14}", fill=None,
                            stroke=colour, width=w * 1.8))
    return out


def liner(g, colour, style, w=LINE) -> list[str]:
    if style == 2:   # dotted along the lid
        out = []
        for x, y in f.EYES:
            out += [circle(x + dx, y - f.EYE_RY - 2 + abs(dx) * 0.35, 3.4, fill=colour, stroke=None)
                    for dx in range(-28, 29, 8)]
        return out
    out = f.liner(g, w, colour)
    for (x, y), side in zip(f.EYES, (-1, 1)):
        if style == 1:   # a long wing
            out.append(path(f"M{x + side * f.EYE_RX},{y - 4} l{side * 26},{-22}", fill=None, stroke=colour,
                            width=w * 2.2))
        elif style == 3:   # a double line
            out.append(path(f"M{x - f.EYE_RX + 4},{y - 12} Q{x},{y - f.EYE_RY - 18} {x + f.EYE_RX - 4},{y - 12}",
                            fill=None, stroke=lighter(colour, 0.4), width=w * 1.2))
    return out


def lens(g, colour, style, w=LINE) -> list[str]:
    out = []
    for x, y in f.EYES:
        cy = y + 6
        out.append(circle(x, cy, 24, fill=colour, width=w * 0.6))
        if style == 3:   # a ring of a second colour
            out.append(circle(x, cy, 17, fill=lighter(colour, 0.45), stroke=None))
        pupil = darker(colour, 0.6)
        if style == 1:
            out.append(star(x, cy, 15, 5, 0.45, fill=pupil, stroke=None))
        elif style == 2:
            out.append(heart(x, cy + 1, 22, fill=pupil, stroke=None))
        else:
            out.append(circle(x, cy, 12, fill=pupil, stroke=None))
        out += [circle(x - 9, y - 4, 7, fill="white", stroke=None), circle(x + 8, y + 16, 3.5, fill="white", stroke=None)]
    return out


def blush(g, colour, style, w=LINE) -> list[str]:
    out = []
    for x in (140, 300):
        out.append(ellipse(x, 274, 30, 17, fill=colour, stroke=None, opacity=0.6))
        if style == 1:
            out.append(star(x + 14, 262, 7, 4, 0.35, fill="white", stroke=None))
        elif style == 2:
            out.append(heart(x + 12, 266, 12, fill="white", stroke=None, opacity=0.9))
        elif style == 3:
            out += [circle(x + dx, 276 + dy, 2.6, fill=darker(colour, 0.25), stroke=None)
                    for dx, dy in ((-12, -4), (0, 2), (12, -4), (-6, 8), (8, 8))]
    return out


def sticker_shape(shape: str, colour: str, cx: float = 312, cy: float = 239, s: float = 17,
                  outline: float = LINE) -> list[str]:
    """A small face sticker, about 2s across, centred on (cx, cy)."""
    w = outline * 0.7
    if shape == "heart":
        return [heart(cx, cy, s * 1.9, fill=colour, width=w), shine(cx - s * 0.4, cy - s * 0.35, s * 0.22)]
    if shape == "star":
        return [star(cx, cy, s * 1.1, 5, 0.48, fill=colour, width=w)]
    if shape == "flower":
        return [circle(cx + s * 0.55 * dx, cy + s * 0.55 * dy, s * 0.45, fill=colour, width=w)
                for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))] + \
               [circle(cx, cy, s * 0.35, fill="gold", width=w)]
    if shape == "moon":   # the outer rim on the left, then the inner one back
        outer = [(cx + s * math.cos(math.radians(a)), cy + s * math.sin(math.radians(a))) for a in range(60, 301, 15)]
        inner = [(cx + s * 0.5 + s * 0.75 * math.cos(math.radians(a)), cy + s * 0.75 * math.sin(math.radians(a)))
                 for a in range(270, 89, -15)]
        return [polygon(outer + inner, fill=colour, width=w)]
    if shape == "butterfly":
        return [ellipse(cx - s * 0.5, cy - s * 0.3, s * 0.5, s * 0.6, fill=colour, width=w),
                ellipse(cx + s * 0.5, cy - s * 0.3, s * 0.5, s * 0.6, fill=colour, width=w),
                ellipse(cx - s * 0.4, cy + s * 0.5, s * 0.35, s * 0.4, fill=lighter(colour, 0.3), width=w),
                ellipse(cx + s * 0.4, cy + s * 0.5, s * 0.35, s * 0.4, fill=lighter(colour, 0.3), width=w),
                rounded(cx - 2, cy - s * 0.7, 4, s * 1.5, 2, fill="ink", stroke=None)]
    if shape == "diamond":
        return [polygon([(cx, cy - s), (cx + s * 0.8, cy - s * 0.2), (cx, cy + s), (cx - s * 0.8, cy - s * 0.2)],
                        fill=colour, width=w), line(cx - s * 0.8, cy - s * 0.2, cx + s * 0.8, cy - s * 0.2, width=w * 0.7)]
    if shape == "rainbow":
        bands = tones(("pink_deep", -0.1), ("gold", 0), ("mint_deep", 0), ("sky_deep", 0))
        return [path(f"M{cx - s + i * 3.5},{cy + s * 0.5} A{s - i * 3.5},{s - i * 3.5} 0 0 1 "
                     f"{cx + s - i * 3.5},{cy + s * 0.5}", fill=None, stroke=b, width=3.6) for i, b in enumerate(bands)]
    if shape == "crown":
        return [polygon([(cx - s, cy + s * 0.6), (cx - s, cy - s * 0.5), (cx - s * 0.5, cy), (cx, cy - s * 0.8),
                         (cx + s * 0.5, cy), (cx + s, cy - s * 0.5), (cx + s, cy + s * 0.6)], fill=colour, width=w),
                circle(cx, cy + s * 0.15, s * 0.18, fill="pink_deep", stroke=None)]
    if shape == "clover":
        return [circle(cx + s * 0.45 * dx, cy + s * 0.45 * dy, s * 0.5, fill=colour, width=w)
                for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))] + [circle(cx, cy, s * 0.25, fill=colour, stroke=None)]
    if shape == "note":
        return [ellipse(cx - s * 0.35, cy + s * 0.55, s * 0.42, s * 0.32, fill=colour, width=w, rotate=-20),
                path(f"M{cx + s * 0.05},{cy + s * 0.5} L{cx + s * 0.05},{cy - s} Q{cx + s * 0.7},{cy - s * 0.6} "
                     f"{cx + s * 0.8},{cy - s * 0.1}", fill=None, stroke=colour, width=w * 1.6)]
    if shape == "bow":
        return [polygon([(cx, cy), (cx - s, cy - s * 0.6), (cx - s, cy + s * 0.6)], fill=colour, width=w),
                polygon([(cx, cy), (cx + s, cy - s * 0.6), (cx + s, cy + s * 0.6)], fill=colour, width=w),
                circle(cx, cy, s * 0.28, fill=darker(colour, 0.2), width=w)]
    # sun
    return [star(cx, cy, s * 1.05, 10, 0.7, fill=colour, width=w), circle(cx, cy, s * 0.5, fill=lighter(colour, 0.4),
                                                                         stroke=None)]


def sticker(g, colour, shape, w=LINE) -> list[str]:
    return sticker_shape(shape, colour, outline=w)


@dataclass(frozen=True)
class Category:
    girl: object
    part: str                 # the face part the item replaces, as named in the rig and in BOX
    draw: object              # (girl, colour, style) -> fragments
    colours: tuple
    styles: tuple             # cycled over the twelve items
    view: tuple               # the head-space box a thumbnail shows
    under: tuple = ()         # what a thumbnail draws under the item: "skin", "eyes", "lens"
    face: str = "pink"        # the category button's colour
    label: str = ""


CATEGORIES = (
    Category(GIRL1, "lashes", lashes, LASH_COLOURS, (0, 1, 2), (108, 140, 116, 110), ("skin", "eyes", "lens"),
             "lavender", "lashes"),
    Category(GIRL1, "lens", lens, LENS_COLOURS, (0, 1, 2, 3), (120, 160, 92, 92), ("skin", "eyes"), "sky", "lens"),
    Category(GIRL1, "lips", lips_lower, LIP_COLOURS, (0, 1, 2), (172, 262, 96, 66), (), "pink", "lips"),
    Category(GIRL1, "eyeShade", eye_shade, SHADE_COLOURS, (0, 1, 2), (112, 130, 106, 112), ("skin", "eyes", "lens"),
             "mint", "shade"),
    Category(GIRL2, "lips", lips_lower, LIP_COLOURS[::-1], (2, 1, 0), (172, 262, 96, 66), (), "coral", "lips"),
    Category(GIRL2, "sticker", sticker, STICKER_COLOURS, STICKER_SHAPES, (282, 210, 60, 58), ("skin",), "gold",
             "sticker"),
    Category(GIRL2, "blushOn", blush, BLUSH_COLOURS, (0, 1, 2, 3), (100, 236, 84, 76), ("skin",), "rose", "blush"),
    Category(GIRL2, "liner", liner, LINER_COLOURS, (0, 1, 2, 3), (112, 140, 110, 104), ("skin", "eyes", "lens"),
             "teal", "liner"),
)
LIP_CATEGORIES = {2: "MakeUp/lipgirl1/", 4: "MakeUp/lipgirl2/"}


def item(c: int, n: int) -> tuple:
    cat = CATEGORIES[c]
    return cat.colours[n], cat.styles[n % len(cat.styles)]


def item_drawing(c: int, n: int) -> list[str]:
    cat = CATEGORIES[c]
    colour, style = item(c, n)
    out = cat.draw(cat.girl, colour, style)
    if c in LIP_CATEGORIES:
        out = lips_upper(cat.girl, colour, style) + out
    return out


def full_picture(c: int, n: int) -> Svg:
    cat = CATEGORIES[c]
    x, y, w, h = BOX[cat.part]
    colour, style = item(c, n)
    return Svg(round(w), round(h), (x, y, w, h)).add(*cat.draw(cat.girl, colour, style))


def upper_lip_picture(c: int, n: int) -> Svg:
    cat = CATEGORIES[c]
    x, y, w, h = BOX["lips1"]
    colour, style = item(c, n)
    return Svg(round(w), round(h), (x, y, w, h)).add(*lips_upper(cat.girl, colour, style))


# The full figure (dress-up, level-complete popup) wears the same items, drawn
# smaller by the same functions, with the thinner lines of its own face.
FIGURE_LINE = FACE_W * 0.7


def on_figure(box, fragments) -> Svg:
    x, y, w, h = box
    return Svg(round(FIGURE_SCALE * w), round(FIGURE_SCALE * h), (x, y, w, h)).add(*fragments)


def figure_pictures(c: int, n: int) -> list[Picture]:
    """Item n of category c for the full figure: "MakeUp/3/Figure/5.png", and the upper lip of a lip colour."""
    cat = CATEGORIES[c]
    colour, style = item(c, n)
    out = [Picture(f"MakeUp/{c + 1}/Figure/{n + 1}.png",
                   on_figure(BOX[cat.part], cat.draw(cat.girl, colour, style, FIGURE_LINE)))]
    if c in LIP_CATEGORIES:
        out.append(Picture(f"{LIP_CATEGORIES[c]}Figure/{n + 1}.png",
                           on_figure(BOX["lips1"], lips_upper(cat.girl, colour, style, FIGURE_LINE))))
    return out


def under(cat: Category) -> list[str]:
    g, out = cat.girl, []
    if "skin" in cat.under:
        out.append(ellipse(f.CX, f.CY + 40, f.RX + 60, f.RY + 60, fill=g.skin, stroke=None))
    if "eyes" in cat.under:
        out += f.eye_whites(g, LINE)
    if "lens" in cat.under:
        out += f.lens(g, LINE)
    return out


def thumbnail(c: int, n: int) -> Svg:
    cat = CATEGORIES[c]
    vx, vy, vw, vh = cat.view
    side = THUMB - 16
    scale = side / max(vw, vh)
    inner = (f'<svg x="{(THUMB - vw * scale) / 2}" y="{(THUMB - vh * scale) / 2 + 2}" width="{vw * scale}" '
             f'height="{vh * scale}" viewBox="{vx} {vy} {vw} {vh}">' + "".join(under(cat) + item_drawing(c, n)) + "</svg>")
    svg = Svg(THUMB, THUMB)
    svg.add(rounded(4, 7, THUMB - 8, THUMB - 9, 18, fill="shadow", stroke=None),
            rounded(4, 4, THUMB - 8, THUMB - 9, 18, fill="cream", stroke=PALETTE[cat.face], width=4),
            f'<clipPath id="card"><rect x="8" y="8" width="{THUMB - 16}" height="{THUMB - 17}" rx="14"/></clipPath>',
            f'<g clip-path="url(#card)">{inner}</g>', shine(20, 16, 5))
    return svg


def item_jobs() -> list:
    out = []
    for c in range(len(CATEGORIES)):
        folder = f"MakeUp/{c + 1}/"
        for n in range(ITEMS):
            out.append(Picture(f"{folder}{n + 1}.png", full_picture(c, n)))
            out.append(Picture(f"{folder}Small/{n + 1}.png", thumbnail(c, n)))
            if c in LIP_CATEGORIES:
                out.append(Picture(f"{LIP_CATEGORIES[c]}{n + 1}.png", upper_lip_picture(c, n)))
            out += figure_pictures(c, n)
    return out


# Tools --------------------------------------------------------------------------

def lipstick() -> Svg:
    return Svg(54, 124).add(
        path("M13,56 L13,22 Q27,6 41,14 L41,56Z", fill="pink_deep"), shine(20, 30, 4),
        rounded(9, 52, 36, 14, 4, fill="gold"), rounded(11, 64, 32, 56, 8, fill=darker(PALETTE["gold"], 0.1)),
        line(19, 72, 19, 110, stroke="white", width=3))


def mascara_wand() -> Svg:
    bristles = [line(10, y, 30, y - 3, width=2.5) for y in range(12, 48, 6)]
    return Svg(40, 130).add(line(20, 46, 20, 76, width=4), ellipse(20, 30, 9, 20, fill="ink", stroke=None),
                            *bristles, rounded(8, 74, 24, 52, 8, fill="lavender_deep"), shine(14, 84, 3))


def mascara_tube() -> Svg:
    return Svg(52, 110).add(rounded(6, 20, 40, 86, 14, fill="lavender"), rounded(12, 4, 28, 20, 6, fill="lavender_deep"),
                            star(26, 62, 10, 5, 0.45, fill="white", stroke=None), shine(16, 34, 4))


def shade_brush() -> Svg:
    return Svg(36, 130).add(ellipse(18, 22, 12, 20, fill="mint_deep"), shine(13, 16, 3),
                            rounded(12, 38, 12, 10, 3, fill="grey"), rounded(13, 46, 10, 80, 5, fill="cocoa"))


def shade_palette() -> Svg:
    pans = [circle(28 + (i % 3) * 37, 30 + (i // 3) * 30, 12, fill=c, width=3) for i, c in
            enumerate(SHADE_COLOURS[:6])]
    return Svg(132, 86).add(rounded(4, 6, 124, 76, 18, fill="shadow", stroke=None),
                            rounded(4, 4, 124, 74, 18, fill="white"), *pans)


def sticker_sheet() -> Svg:
    svg = Svg(92, 92).add(rounded(6, 8, 80, 80, 12, fill="shadow", stroke=None), rounded(6, 4, 80, 80, 12, fill="white"))
    for (x, y), shape, colour in zip(((28, 26), (64, 26), (28, 62), (64, 62)), ("heart", "star", "flower", "moon"),
                                     STICKER_COLOURS):
        svg.add(*sticker_shape(shape, colour, x, y, 13))
    return svg


def blush_brush() -> Svg:
    return Svg(64, 150).add(path("M8,44 Q4,6 32,4 Q60,6 56,44 Q44,56 32,56 Q20,56 8,44Z", fill="pink"),
                            path("M14,30 Q32,18 50,30", fill=None, stroke="pink_deep", width=3),
                            rounded(20, 52, 24, 16, 4, fill="gold"), rounded(24, 66, 16, 80, 8, fill="cocoa"),
                            shine(22, 20, 5))


def blush_compact() -> Svg:
    return Svg(112, 80).add(ellipse(56, 44, 50, 32, fill="shadow", stroke=None), ellipse(56, 40, 50, 32, fill="gold"),
                            ellipse(56, 40, 38, 22, fill="pink_deep"), heart(56, 40, 18, fill="pink", stroke=None),
                            shine(36, 28, 5))


TOOL_PICTURES = {"lipstick": lipstick, "lashes": mascara_wand, "lashes1": mascara_tube, "eyeShade": shade_brush,
                 "eyeShade1": shade_palette, "sticker": sticker_sheet, "blushOn": blush_brush,
                 "blushOn1": blush_compact}


# Scene pictures -----------------------------------------------------------------

def room() -> Svg:
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{PALETTE["lilac"]}"/>')
    for x in range(0, W, 64):
        svg.add(f'<rect x="{x}" width="32" height="{H}" fill="{lighter(PALETTE["lilac"], 0.3)}"/>')
    svg.add(path("M200,330 L200,140 Q200,40 480,36 Q760,40 760,140 L760,330Z", fill="sky", width=8),
            path("M480,38 L480,330 M200,200 L760,200", fill=None, stroke="white", width=8),
            path("M200,330 L200,140 Q200,40 480,36 Q760,40 760,140 L760,330Z", fill=None, stroke="white", width=14),
            path("M200,330 L200,140 Q200,40 480,36 Q760,40 760,140 L760,330Z", fill=None, width=4))
    for side in (-1, 1):
        x = 480 + side * 300
        svg.add(path(f"M{x - 40 * side},20 Q{x + 30 * side},180 {x - 10 * side},360 L{x + 60 * side},360 "
                     f"Q{x + 70 * side},180 {x + 60 * side},20Z", fill="pink", width=4))
    for x, y in ((90, 250), (870, 250)):
        svg.add(rounded(x - 70, y, 140, 14, 6, fill="cocoa"))
        for i, c in enumerate(("pink_deep", "mint_deep", "gold")):
            bx = x - 44 + i * 44
            svg.add(rounded(bx - 12, y - 40, 24, 40, 8, fill=c, width=3), rounded(bx - 6, y - 52, 12, 14, 4, fill="grey",
                                                                                   width=3))
    svg.add(path("M0,420 L960,420 L960,640 L0,640Z", fill=darker(PALETTE["lilac"], 0.08), stroke=None))
    return svg


def table() -> Svg:
    svg = Svg(W, 84)
    svg.add(rounded(-10, 6, W + 20, 90, 20, fill="pink", width=5),
            path(f"M0,22 L{W},22", fill=None, stroke="white", width=5))
    for x in range(60, W, 120):
        svg.add(heart(x, 56, 16, fill="pink_deep", stroke=None, opacity=0.5))
    return svg


def panel() -> Svg:
    w, h = PANEL_SIZE
    return Svg(w, h).add(rounded(6, 10, w - 12, h - 14, 40, fill="shadow", stroke=None),
                         rounded(6, 4, w - 12, h - 14, 40, fill="cream", width=5))


def grid_panel() -> Svg:
    w, h = GRID_SIZE
    return Svg(w, h).add(rounded(4, 8, w - 8, h - 10, 26, fill="shadow", stroke=None),
                         rounded(4, 4, w - 8, h - 10, 26, fill="white", width=5))


def arrow_button(up: bool) -> Svg:
    tip, base = (10, 34) if up else (34, 10)
    return Svg(76, 44).add(rounded(4, 4, 68, 36, 18, fill="pink_deep"),
                           polygon([(38, tip), (56, base), (20, base)], fill="white", width=3))


def icon(c: int) -> list[str]:
    """What a category button shows, drawn in a 100 x 100 box."""
    cat = CATEGORIES[c]
    colour, style = item(c, 0)
    vx, vy, vw, vh = cat.view
    scale = 70 / max(vw, vh)
    inner = (f'<svg x="{50 - vw * scale / 2}" y="{52 - vh * scale / 2}" width="{vw * scale}" height="{vh * scale}" '
             f'viewBox="{vx} {vy} {vw} {vh}">' + "".join(under(cat) + item_drawing(c, 0)) + "</svg>")
    return [f'<clipPath id="icon"><circle cx="50" cy="52" r="36"/></clipPath>',
            circle(50, 52, 36, fill="cream", stroke=None), f'<g clip-path="url(#icon)">{inner}</g>',
            circle(50, 52, 36, fill=None, width=3)]


def girl_button(g) -> Svg:
    rig, _ = rigs()[f"MakeUpCh{g.number}.csb"]
    size = 96
    svg = Svg(size, size)
    svg.add(circle(48, 50, 42, fill="shadow", stroke=None), circle(48, 46, 42, fill=PALETTE["sky"] if g.number == 1 else
                                                                   PALETTE["mint"]),
            f'<clipPath id="face"><circle cx="48" cy="46" r="40"/></clipPath>',
            f'<g clip-path="url(#face)">{place(figure_svg(rig, {}, {}), -3, -6, 0.232)}</g>',
            circle(48, 46, 42, fill=None, width=4), text(48, 92, str(g.number), 18, "white"))
    return svg


def pictures() -> list:
    out = [Picture(DIR + "bg.png", room()), Picture(DIR + "table.png", table()), Picture(DIR + "panel.png", panel()),
           Picture(DIR + "grid.png", grid_panel()), Picture(DIR + "next.png", arrow_button(False)),
           Picture(DIR + "prev.png", arrow_button(True))]
    out += [Picture(f"{DIR}{name}.png", draw()) for name, draw in TOOL_PICTURES.items()]
    out += [Picture(f"{DIR}btn{c + 1}.png", Svg(THUMB, THUMB).add(round_button(THUMB, PALETTE[cat.face], *icon(c))))
            for c, cat in enumerate(CATEGORIES)]
    out += [Picture(f"{DIR}girl{g.number}.png", girl_button(g)) for g in GIRLS]
    return out


# Scene files --------------------------------------------------------------------

def panel_file(girl: int) -> str:
    """A girl's four category buttons on a panel that comes in from the right
    ("BUttonComing"), nods its buttons ("ButtonAni", looped) and leaves from
    frame 180 ("ButtonOut")."""
    w, h = PANEL_SIZE
    first = girl * 4
    buttons = [sprite(f"btn{first + i + 1}", f"{DIR}btn{first + i + 1}.png", position=(w / 2, h - 65 - i * 110))
               for i in range(4)]
    root = sprite("panel", DIR + "panel.png", position=PANEL_OFF, children=buttons)
    tl = Timeline()
    with tl.animation("BUttonComing", 40) as a:
        a.keys("", "position", (0, PANEL_OFF, "backOut"), (40, PANEL_AT))
    with tl.animation("ButtonAni", 138) as a:
        for i in range(4):
            b, start = f"btn{first + i + 1}", 10 + i * 24
            a.keys(b, "scale", (0, (1, 1)), (start, (1, 1), "sineInOut"), (start + 12, (1.1, 1.1), "sineInOut"),
                   (start + 24, (1, 1)), (138, (1, 1)))
    with tl.animation("ButtonOut", 40) as a:
        a.keys("", "position", (0, PANEL_AT, "backIn"), (40, PANEL_OFF))
    if tl.animations[-1]["from"] != 180:
        raise ValueError("ButtonOut must start at frame 180")
    return scene_file(root, tl)


def make_up_scene() -> str:
    gx, gy = GRID_AT
    grid = sprite("grid", DIR + "grid.png", position=GRID_AT, anchor=(0, 0), visible=False, children=[
        sprite("girdbtn2", DIR + "prev.png", position=(GRID_SIZE[0] / 2, GRID_SIZE[1] - 24)),
        sprite("girdbtn1", DIR + "next.png", position=(GRID_SIZE[0] / 2, 26))])
    (zx, zy), zone_size = ZONE
    children = [
        sprite("bg", DIR + "bg.png", position=(W / 2, H / 2)),
        clouds_node(),
        *(nested(f"Girl{g.number}", f"MakeUpGirl{g.number}.csb", position=GIRL_AT, scale=GIRL_SCALE) for g in GIRLS),
        sprite("table", DIR + "table.png", position=(480, 34)),
        *(sprite(f"GirlBtn{g.number}", f"{DIR}girl{g.number}.png", position=(70 + 108 * i, 574), scale=0)
          for i, g in enumerate(GIRLS)),
        nested("button1", "MakeUp1.csb"), nested("button2", "MakeUp2.csb"),
        grid,
        node("dummy", position=(zx, zy), size=zone_size, anchor=(0.5, 0.5)),
        *(sprite(name, f"{DIR}{name}.png", position=TOOLS[name]) for name in TOOL_PICTURES),
        particle("star", "particles/moveParticle.plist", position=(480, 330)),
        particle("dressstar", "particles/playExplosion.plist", position=(480, 330)),
        sprite("apppromotionbtn", "moregame.png", position=(900, 590), scale=0),
    ]
    root = node("rootNode", size=(W, H), children=children)
    tl = Timeline()
    with tl.animation("ButtonComing", 40) as a:
        pop_in(a, "GirlBtn1", 0, 24)
        pop_in(a, "GirlBtn2", 12, 36)
        a.keys("GirlBtn1", "scale", (40, (1, 1)))
        a.keys("GirlBtn2", "scale", (40, (1, 1)))
    with tl.animation("buttonIn", 30) as a:
        pop_in(a, "apppromotionbtn", 0, 30)
    with tl.animation("buttonBlink", 60) as a:
        a.keys("apppromotionbtn", "scale", (0, (1, 1), "sineInOut"), (30, (1.12, 1.12), "sineInOut"), (60, (1, 1)))
    return scene_file(root, tl, {"panel"})


def jobs() -> list:
    return item_jobs() + pictures() + [
        TextFile("scenes/MakeUp.csb", make_up_scene()),
        TextFile("scenes/MakeUp1.csb", panel_file(0)),
        TextFile("scenes/MakeUp2.csb", panel_file(1)),
    ]


# The contact sheet of the items ---------------------------------------------------

SHEET_FACE = 0.3   # a head of the rig, drawn this small


def made_up(c: int, n: int) -> str:
    """The girl of category c with item n in place, as the scene shows it once rubbed in."""
    cat = CATEGORIES[c]
    rig = copy.deepcopy(rigs()[f"MakeUpCh{cat.girl.number}.csb"][0])
    colour, style = item(c, n)
    swaps = {cat.part: cat.draw(cat.girl, colour, style)}
    if c in LIP_CATEGORIES:
        swaps.update({"lips1": lips_upper(cat.girl, colour, style), "lips_0": [], "lips1_0": []})
    for part in rig.parts:
        if part.name in swaps:
            part.drawing, part.opacity = swaps[part.name], 255
    return figure_svg(rig, {}, {})


def items_sheet() -> Svg:
    cell_w, cell_h, top = 148, 232, 70
    svg = Svg(40 + cell_w * ITEMS, top + cell_h * len(CATEGORIES))
    svg.add(f'<rect width="{svg.width}" height="{svg.height}" fill="{PALETTE["cream"]}"/>',
            text(40, 46, "Make-up items: each full picture on its girl, and its thumbnail", 28, anchor="start"))
    for c, cat in enumerate(CATEGORIES):
        y = top + c * cell_h
        svg.add(text(24, y + 70, str(c + 1), 26))
        for n in range(ITEMS):
            x = 40 + n * cell_w
            svg.add(f'<svg x="{x}" y="{y}" width="{440 * SHEET_FACE}" height="{400 * SHEET_FACE}" '
                    f'viewBox="0 0 440 400">{made_up(c, n)}</svg>',
                    place(thumbnail(c, n).text(), x + 20, y + 124, 0.9),
                    text(x + 66, y + 226, f"MakeUp/{c + 1}/{n + 1}.png", 11))
    return svg


def write_items_sheet(target) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(target)], input=items_sheet().text().encode(), check=True)
