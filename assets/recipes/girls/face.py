"""The girls' heads, drawn in head space: a 440 x 480 canvas with the face
centred at (220, 200), 300 wide and 280 tall. The head-and-shoulders rig uses
it as it is; the full figure draws it smaller through a transform.

Every function takes the girl's style and the outline width `w`, and returns
SVG fragments. The make-up parts take their colour as an argument so that
items of any colour can be drawn in the same shape."""

from __future__ import annotations

from art import (PALETTE, blob, circle, darker, ellipse, heart, lighter, path, rounded, shine, star)

CX, CY, RX, RY = 220, 200, 150, 140
EYES = ((165, 212), (275, 212))
EYE_RX, EYE_RY = 32, 38


def head(g, w):
    return [circle(CX - RX + 4, 222, 24, fill=g.skin, width=w), circle(CX + RX - 4, 222, 24, fill=g.skin, width=w),
            circle(CX - RX + 6, 222, 11, fill=g.skin_shade, stroke=None),
            circle(CX + RX - 6, 222, 11, fill=g.skin_shade, stroke=None),
            ellipse(CX, CY, RX, RY, fill=g.skin, width=w)]


def nose(g, w):
    return [path(f"M{CX - 8},262 Q{CX},270 {CX + 8},262", fill=None, stroke=g.skin_shade, width=w)]


def cheeks(g, w):
    return [ellipse(x, 276, 24, 14, fill=PALETTE["rose"], stroke=None, opacity=0.45) for x in (140, 300)]


def eye_whites(g, w):
    return [ellipse(x, y, EYE_RX, EYE_RY, fill="white", width=w) for x, y in EYES]


def lens(g, w, colour=None):
    """Iris, pupil and highlights of both eyes: the make-up lens swaps this."""
    colour = colour or g.eyes
    out = []
    for x, y in EYES:
        out += [circle(x, y + 6, 24, fill=colour, width=w * 0.6), circle(x, y + 6, 14, fill=darker(colour, 0.55), stroke=None),
                circle(x - 9, y - 4, 8, fill="white", stroke=None), circle(x + 8, y + 16, 4, fill="white", stroke=None)]
    return out


def brows(g, w):
    return [path(f"M{x - 26},158 Q{x},140 {x + 26},158", fill=None,
                 stroke=g.hair_shade, width=w * 1.6) for x, _ in EYES]


def lashes(g, w, colour="ink"):
    out = []
    for (x, y), side in zip(EYES, (-1, 1)):
        top = y - EYE_RY
        out.append(path(f"M{x - EYE_RX},{y - 6} Q{x},{top - 10} {x + EYE_RX},{y - 6}", fill=None,
                        stroke=colour, width=w * 1.5))
        ox = x + side * EYE_RX
        for k in range(3):
            out.append(path(f"M{ox - side * k * 10},{y - 10 - k * 9} l{side * 14},{-8 - k * 2}", fill=None,
                            stroke=colour, width=w * 1.1))
    return out


def eye_shade(g, w, colour=None):
    colour = colour or PALETTE["lavender_deep"]
    return [path(f"M{x - EYE_RX - 4},{y - 8} Q{x},{y - EYE_RY - 34} {x + EYE_RX + 4},{y - 8} "
                 f"Q{x},{y - EYE_RY - 6} {x - EYE_RX - 4},{y - 8}Z", fill=colour, stroke=None, opacity=0.85)
            for x, y in EYES]


def liner(g, w, colour="ink"):
    out = []
    for (x, y), side in zip(EYES, (-1, 1)):
        out.append(path(f"M{x - EYE_RX},{y - 4} Q{x},{y - EYE_RY - 8} {x + EYE_RX},{y - 4} "
                        f"l{side * 12},{-10}", fill=None, stroke=colour, width=w * 2.2))
    return out


def upper_lip(g, w, colour):
    return [path(f"M{CX - 36},292 Q{CX - 20},276 {CX - 6},282 Q{CX},286 {CX + 6},282 "
                 f"Q{CX + 20},276 {CX + 36},292 Q{CX},298 {CX - 36},292Z", fill=colour, width=w * 0.8),
            shine(CX - 14, 284, 4, 0.6)]


def lower_lip(g, w, colour):
    return [path(f"M{CX - 34},293 Q{CX},300 {CX + 34},293 Q{CX + 22},318 {CX},319 "
                 f"Q{CX - 22},318 {CX - 34},293Z", fill=colour, width=w * 0.8),
            ellipse(CX + 10, 309, 8, 3.5, fill="white", stroke=None, opacity=0.5)]


def blush(g, w, colour=None):
    colour = colour or PALETTE["pink_deep"]
    out = []
    for x in (140, 300):
        out += [ellipse(x, 274, 30, 18, fill=colour, stroke=None, opacity=0.55),
                star(x + 14, 262, 6, 4, 0.35, fill="white", stroke=None, opacity=0.9)]
    return out


def sticker(g, w, colour=None):
    colour = colour or PALETTE["pink_deep"]
    return [heart(312, 240, 30, fill=colour, width=w * 0.7), shine(305, 234, 4)]


def shut_eyes(g, w, bend):
    """Eyes shut under skin-coloured lids: bent up (happy, bend < 0) or down (a blink)."""
    out = []
    for x, y in EYES:
        out += [ellipse(x, y, EYE_RX + 6, EYE_RY + 6, fill=g.skin, stroke=None),
                path(f"M{x - 27},{y + 5} Q{x},{y + bend} {x + 27},{y + 5}", fill=None, width=w * 1.4)]
    return out


def happy_eyes(g, w):
    return shut_eyes(g, w, -26)


def closed_eyes(g, w):
    return shut_eyes(g, w, 22)


# Hair ---------------------------------------------------------------------

def hair_back(g, w):
    if g.hair_style == "ponytail":
        tail = blob([(300, 70), (370, 40), (420, 110), (410, 250), (380, 360), (350, 300), (360, 190), (330, 120)],
                    fill=g.hair, width=w)
        return [tail, path("M360,150 Q380,230 370,320", fill=None, stroke=g.hair_shade, width=w),
                ellipse(CX, CY - 10, RX + 10, RY + 4, fill=g.hair, width=w)]
    # Inside the part's box with room for the outline, or the buns are cut flat.
    puffs = [circle(84, 82, 64, fill=g.hair, width=w), circle(356, 82, 64, fill=g.hair, width=w)]
    curls = [circle(x, y, 10, fill=g.hair_shade, stroke=None, opacity=0.6)
             for x, y in ((64, 72), (97, 54), (92, 105), (343, 59), (376, 87), (338, 110))]
    return puffs + curls + [ellipse(CX, CY - 6, RX + 14, RY + 8, fill=g.hair, width=w)]


def fringe(g, w):
    if g.hair_style == "ponytail":
        d = (f"M70,200 Q60,70 {CX},52 Q380,60 372,200 Q340,140 300,120 Q290,150 250,150 "
             f"Q240,118 215,112 Q190,150 140,148 Q130,128 120,122 Q95,150 70,200Z")
        return [path(d, fill=g.hair, width=w), path("M150,80 Q200,66 250,74", fill=None, stroke="white", width=w * 1.5),
                circle(310, 78, 20, fill=g.accent, width=w), circle(344, 66, 14, fill=g.accent, width=w)]
    scallops = " ".join(f"Q{x + 20},{168 - (i % 2) * 12} {x + 40},{142}" for i, x in enumerate(range(80, 360, 40)))
    d = f"M66,210 Q52,60 {CX},48 Q388,60 374,210 Q370,160 360,142 L80,142 Q70,160 66,210Z"
    return [path(d, fill=g.hair, width=w), path(f"M80,142 {scallops}", fill=g.hair, width=w),
            path("M140,84 Q200,64 262,76", fill=None, stroke=lighter(g.hair, 0.3), width=w * 1.5),
            rounded(196, 30, 48, 26, 13, fill=g.accent, width=w)]


# Face spa parts -------------------------------------------------------------

def foam(g, w):
    spots = ((130, 150, 34), (190, 120, 38), (260, 124, 36), (318, 160, 32), (120, 290, 30), (320, 292, 30),
             (170, 330, 26), (270, 330, 26), (220, 110, 28))
    return [circle(x, y, r, fill=PALETTE["foam"], stroke="#d9e4f2", width=w * 0.6) for x, y, r in spots] + \
           [circle(x - r * 0.35, y - r * 0.35, r * 0.2, fill="white", stroke=None) for x, y, r in spots]


def drops(g, w, spots=((130, 160), (310, 170), (120, 300), (320, 300), (220, 124), (260, 336), (176, 338))):
    return [path(f"M{x},{y - 16} Q{x + 11},{y} {x},{y + 8} Q{x - 11},{y} {x},{y - 16}Z", fill=PALETTE["water"],
                 stroke=PALETTE["sky_deep"], width=w * 0.6) for x, y in spots]


def spots(g, w, where):
    return [circle(x, y, r, fill=darker(g.skin, 0.35), stroke=None, opacity=0.8) for x, y, r in where]


FOREHEAD = ((196, 118, 7), (228, 106, 6), (252, 124, 5), (212, 134, 4))
LEFT_CHEEK = ((120, 300, 6), (138, 316, 5), (108, 282, 4))
RIGHT_CHEEK = ((316, 300, 6), (300, 318, 5), (332, 284, 4))


def cucumber(g, w, x, y):
    return [circle(x, y, 44, fill=PALETTE["cucumber_rind"], width=w), circle(x, y, 36, fill=PALETTE["cucumber"], stroke=None),
            *[circle(x + 18 * dx, y + 18 * dy, 4, fill=lighter(PALETTE["cucumber"], 0.5), stroke=None)
              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7))]]


def shampoo(g, w):
    spots = ((90, 90, 36), (150, 56, 40), (220, 42, 42), (290, 56, 40), (350, 90, 36), (60, 150, 28), (380, 150, 28))
    return [circle(x, y, r, fill=PALETTE["foam"], stroke="#d9e4f2", width=w * 0.6) for x, y, r in spots] + \
           [circle(x - r * 0.3, y - r * 0.3, r * 0.2, fill=PALETTE["lilac"], stroke=None) for x, y, r in spots]


def dark_circles(g, w):
    return [path(f"M{x - 30},{y + 30} Q{x},{y + 56} {x + 30},{y + 30}", fill=None, stroke=darker(g.skin, 0.3),
                 width=w * 2.5) for x, y in EYES]
