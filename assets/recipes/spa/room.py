"""The face spa's room and its furniture: the wall with a mirror and shelves,
the two trays, the blemish marks that the cream takes away, the hair steamer's
hood with its steam, and the ear close-up with its dust."""

from __future__ import annotations

import math

from art import (PALETTE, Svg, blob, circle, color, darker, ellipse, group, heart, lighter, path, rounded, shine,
                 star)
from recipes.girls.style import GIRL2

W, H = 960, 640


def room() -> Svg:
    svg = Svg(W, H)
    wall, tile = color("lilac"), lighter(PALETTE["lavender"], 0.4)
    svg.add(f'<rect width="{W}" height="{H}" fill="{wall}"/>')
    for i in range(0, W, 80):   # soft wallpaper stripes
        svg.add(f'<rect x="{i}" width="40" height="{H}" fill="{lighter(wall, 0.25)}"/>')
    svg.add(f'<rect y="420" width="{W}" height="220" fill="{tile}"/>')
    for x in range(0, W, 64):
        for y in range(420, H, 64):
            svg.add(rounded(x + 3, y + 3, 58, 58, 10, fill=lighter(tile, 0.3), stroke=darker(tile, 0.08), width=2))
    svg.add(rounded(0, 410, W, 16, 6, fill="lavender_deep", width=3))
    # A round mirror with lights, and a shelf with towels, bottles and a plant.
    svg.add(circle(110, 170, 84, fill="gold", width=4), circle(110, 170, 70, fill=lighter(PALETTE["sky"], 0.4)),
            path("M70,130 Q90,110 120,108", fill=None, stroke="white", width=8))
    for a in range(8):
        x, y = 110 + 96 * math.cos(a * math.pi / 4), 170 + 96 * math.sin(a * math.pi / 4)
        svg.add(circle(x, y, 8, fill="butter", width=3))
    svg.add(rounded(700, 150, 180, 14, 6, fill="cocoa", width=3), rounded(700, 300, 180, 14, 6, fill="cocoa", width=3))
    for i, c in enumerate(("pink", "mint", "sky")):
        svg.add(rounded(712 + i * 50, 102 - (i % 2) * 4, 46, 48 + (i % 2) * 4, 12, fill=c, width=3),
                rounded(712 + i * 50, 118, 46, 6, 3, fill="white", stroke=None))
    for i, (c, hgt) in enumerate((("pink_deep", 70), ("lavender_deep", 56), ("mint_deep", 80), ("gold", 50))):
        x = 716 + i * 42
        svg.add(rounded(x, 300 - hgt, 28, hgt, 9, fill=c, width=3), rounded(x + 8, 290 - hgt, 12, 12, 3, fill="white",
                                                                            width=2.5), shine(x + 8, 310 - hgt, 4))
    svg.add(rounded(790, 200, 56, 52, 10, fill="coral", width=3))
    for dx, dy, r in ((0, -40, 22), (-26, -24, 18), (26, -24, 18)):
        svg.add(circle(818 + dx, 200 + dy, r, fill="leaf", width=3))
    # Candles and a little heart on the wall.
    for x in (190, 250):
        svg.add(rounded(x - 12, 372, 24, 40, 6, fill="cream", width=3),
                path(f"M{x},358 Q{x + 8},368 {x},374 Q{x - 8},368 {x},358Z", fill="gold", width=2.5))
    svg.add(heart(640, 60, 34, fill="pink", width=3), star(560, 40, 12, 5, 0.5, fill="white", stroke="gold", width=2))
    # The spa chair's cushion behind the girl.
    svg.add(rounded(190, 470, 480, 110, 55, fill="white", width=4), rounded(204, 484, 452, 20, 10, fill="mint",
                                                                           stroke=None))
    return svg


def tray(width: int) -> Svg:
    svg = Svg(width, 124)
    svg.add(rounded(6, 22, width - 12, 96, 30, fill="shadow", stroke=None),
            rounded(6, 14, width - 12, 96, 30, fill="cream", width=4),
            rounded(20, 28, width - 40, 68, 20, fill=lighter(PALETTE["peach"], 0.3), stroke="peach", width=3))
    return svg


def blemish_marks() -> Svg:
    """Puffy red marks round the spots, in the first girl's blemish area (rig
    box 90, 90, 260, 240)."""
    svg = Svg(260, 240, (90, 90, 260, 240))
    red = PALETTE["rose"]
    for (x, y, rx, ry) in ((214, 142, 34, 18), (124, 300, 30, 26), (318, 300, 30, 26)):
        svg.add(ellipse(x, y, rx, ry, fill=red, stroke=None, opacity=0.45),
                ellipse(x, y, rx * 0.6, ry * 0.6, fill=darker(red, 0.1), stroke=None, opacity=0.35))
    return svg


def steamer_hood() -> Svg:
    svg = Svg(380, 240)
    svg.add(rounded(330, 40, 16, 200, 8, fill="grey", width=4), rounded(250, 30, 96, 18, 9, fill="grey", width=4),
            path("M20,200 Q20,30 190,30 Q340,30 340,150 L340,200Z", fill="mint", width=5),
            path("M40,196 Q44,60 190,56 Q316,60 320,196Z", fill=lighter(PALETTE["mint"], 0.35), stroke=None),
            rounded(12, 190, 338, 22, 11, fill="mint_deep", width=4),
            circle(290, 90, 10, fill="pink_deep", width=3), circle(260, 90, 10, fill="gold", width=3),
            shine(90, 70, 14))
    return svg


def steam_puff() -> Svg:
    svg = Svg(110, 70)
    svg.add(group(circle(30, 40, 22, fill="white", stroke=None), circle(56, 30, 26, fill="white", stroke=None),
                  circle(82, 42, 20, fill="white", stroke=None), opacity=0.8))
    return svg


def ear_panel() -> Svg:
    """A round-cornered window onto the second girl's ear: skin, the ear with its
    canal, the edge of her curly hair."""
    g = GIRL2
    w, h = 600, 480
    svg = Svg(w, h)
    svg.add(rounded(6, 12, w - 12, h - 16, 50, fill="shadow", stroke=None),
            rounded(6, 6, w - 12, h - 16, 50, fill=lighter(PALETTE["sky"], 0.45), width=5))
    svg.add(f'<clipPath id="win"><rect x="22" y="22" width="{w - 44}" height="{h - 48}" rx="38"/></clipPath>',
            '<g clip-path="url(#win)">',
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="{color(g.skin)}"/>',
            *[circle(x, y, r, fill=g.hair, width=4) for x, y, r in ((40, 40, 90), (160, 10, 80), (520, 0, 70),
                                                                     (600, 120, 80))],
            *[circle(x, y, 14, fill=g.hair_shade, stroke=None, opacity=0.6) for x, y in ((60, 60), (150, 40),
                                                                                       (530, 40), (570, 130))],
            blob([(300, 52), (384, 64), (436, 150), (428, 262), (386, 338), (352, 404), (306, 436), (262, 414),
                  (252, 352), (276, 300), (246, 248), (236, 156), (252, 86)], fill=g.skin, width=6),
            path("M296,104 Q392,104 394,214 Q396,292 338,330 Q318,346 322,380", fill=None, stroke=g.skin_shade,
                 width=18),
            path("M296,104 Q392,104 394,214 Q396,292 338,330 Q318,346 322,380", fill=None, stroke=darker(g.skin, 0.3),
                 width=4),
            ellipse(318, 244, 40, 56, fill=darker(g.skin, 0.2), stroke=darker(g.skin, 0.35), width=4),
            ellipse(314, 248, 18, 28, fill=darker(g.skin, 0.5), stroke=None),
            ellipse(270, 268, 16, 24, fill=g.skin, width=4),
            circle(318, 412, 15, fill="gold", width=4),
            "</g>",
            rounded(22, 22, w - 44, h - 48, 38, fill=None, width=5))
    return svg


def ear_dust() -> Svg:
    svg = Svg(140, 120)
    for x, y, r in ((40, 40, 10), (70, 30, 8), (96, 50, 11), (60, 70, 12), (88, 86, 9), (40, 90, 7), (110, 80, 6)):
        svg.add(circle(x, y, r, fill="#c9a46c", stroke=darker("#c9a46c", 0.25), width=2),
                circle(x - 3, y - 3, r * 0.3, fill="#e8d3a8", stroke=None))
    return svg


def bud_dish() -> Svg:
    svg = Svg(170, 50)
    svg.add(ellipse(85, 30, 80, 16, fill="white", width=4), ellipse(85, 26, 62, 9, fill="sky", stroke=None))
    return svg


def room_pictures(folder: str) -> dict:
    return {
        f"{folder}room.png": room(), f"{folder}tray.png": tray(760), f"{folder}tray2.png": tray(520),
        f"{folder}blemishes.png": blemish_marks(), f"{folder}steamerHood.png": steamer_hood(),
        f"{folder}steam.png": steam_puff(), f"{folder}earPanel.png": ear_panel(), f"{folder}earDust.png": ear_dust(),
        f"{folder}budDish.png": bud_dish(),
    }
