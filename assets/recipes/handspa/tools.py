"""The hand spa's tools and the layers they leave on the girl, each drawn at the
size it is shown on the design screen."""

from __future__ import annotations

from art import Svg, blob, circle, ellipse, group, heart, path, rounded, shine, star
from recipes.girls.closeups import LEG_OUTLINE

WAX = "#f2b13c"


# Salon -------------------------------------------------------------------------

def wax_box() -> Svg:
    """An open pot of warm honey wax."""
    svg = Svg(110, 96)
    svg.add(ellipse(55, 88, 46, 7, fill="shadow", stroke=None),
            path("M12,34 L20,82 Q55,94 90,82 L98,34Z", fill="lavender_deep"),
            ellipse(55, 34, 43, 12, fill=WAX),
            ellipse(48, 32, 18, 4, fill="butter", stroke=None),
            rounded(22, 50, 66, 12, 6, fill="lilac", width=3),
            path("M30,26 Q36,8 44,20 M62,24 Q68,4 76,18", fill=None, stroke="white", width=3))
    return svg


def wax_brush() -> Svg:
    """A wooden spatula with a tip of wax."""
    svg = Svg(60, 130)
    svg.add(rounded(22, 40, 16, 84, 8, fill="peach"),
            rounded(10, 6, 40, 50, 20, fill="peach"),
            path("M12,30 Q30,54 48,30 L48,22 Q30,4 12,22Z", fill=WAX, width=3),
            shine(22, 20, 4))
    return svg


def strip() -> Svg:
    svg = Svg(112, 54)
    svg.add(rounded(4, 4, 104, 46, 10, fill="white"),
            rounded(14, 12, 84, 30, 6, fill="pink", stroke=None, opacity=0.6),
            path("M20,27 L92,27", fill=None, stroke="pink_deep", width=3))
    return svg


def hairs() -> Svg:
    """The fine dark hairs under one strip."""
    svg = Svg(100, 48)
    for i, (x, y) in enumerate(((10, 14), (26, 30), (40, 12), (54, 28), (70, 14), (84, 30), (18, 40),
                                (62, 40), (90, 10))):
        tilt = 7 if i % 2 else 5
        svg.add(path(f"M{x},{y} l{tilt},-9", fill=None, stroke="cocoa", width=2.2))
    return svg


def wax_patch(w: int = 120, h: int = 62) -> Svg:
    svg = Svg(w, h)
    svg.add(blob([(6, h * 0.5), (w * 0.2, 6), (w * 0.6, 4), (w - 6, h * 0.3), (w - 4, h * 0.7),
                  (w * 0.55, h - 4), (w * 0.15, h - 6)], fill=WAX, width=3, opacity=0.85),
            ellipse(w * 0.35, h * 0.35, w * 0.16, h * 0.09, fill="white", stroke=None, opacity=0.6))
    return svg


def coat(w: int, h: int, legs, scale: float, fill: str, dots: str, holes=()) -> Svg:
    """A coat over both legs (the thin wax glaze, the mint mask): each leg's
    outline, placed at its top-left corner in the coat's box; left open where
    the holes (centre and size in the coat's box) are."""
    svg = Svg(w, h)
    if holes:
        cut = "".join(ellipse(x, y, hw / 2, hh / 2, fill="black", stroke=None) for x, y, hw, hh in holes)
        svg.add(f'<mask id="holes"><rect width="{w}" height="{h}" fill="white"/>{cut}</mask>')
    coats = [group(path(LEG_OUTLINE, fill=fill, width=4 / scale, opacity=0.8),
                   *(circle(cx, 96 + (cx % 3 - 1) * 22, 10, fill=dots, stroke=None, opacity=0.8)
                     for cx in range(60, 500, 70)),
                   transform=f"translate({x},{y}) scale({scale})") for x, y in legs]
    svg.add(f'<g mask="url(#holes)">' + "".join(coats) + "</g>" if holes else "".join(coats))
    return svg


def droplets(w: int, h: int, legs, scale: float) -> Svg:
    """The shower's water left on both legs, drawn as coat() places a coat,
    for the towel to dry away."""
    svg = Svg(w, h)
    for x, y in legs:
        drops = []
        for i, cx in enumerate(range(50, 520, 52)):
            cy = 70 + (i % 3) * 24
            drops += [path(f"M{cx},{cy - 16} Q{cx + 12},{cy + 2} {cx},{cy + 12} Q{cx - 12},{cy + 2} {cx},{cy - 16}Z",
                           fill="water", stroke="sky_deep", width=3 / scale),
                      circle(cx - 3, cy + 2, 3, fill="white", stroke=None)]
        svg.add(group(*drops, transform=f"translate({x},{y}) scale({scale})"))
    return svg


def mask_brush() -> Svg:
    svg = Svg(56, 140)
    svg.add(rounded(20, 50, 16, 84, 7, fill="lavender_deep"),
            rounded(16, 36, 24, 20, 4, fill="grey", width=3),
            path("M14,38 Q10,10 28,4 Q46,10 42,38Z", fill="cucumber", width=3),
            shine(24, 16, 4))
    return svg


def shower() -> Svg:
    """A hand shower on its hose; the water comes out at the bottom of the head."""
    svg = Svg(120, 120)
    svg.add(path("M96,116 Q118,70 86,56", fill=None, stroke="grey", width=10),
            path("M96,116 Q118,70 86,56", fill=None, stroke="white", width=4),
            rounded(62, 40, 34, 22, 10, fill="sky_deep", width=3),
            path("M8,58 Q8,18 44,18 Q76,20 70,58Z", fill="sky", width=4),
            ellipse(40, 58, 32, 8, fill="sky_deep", width=3))
    for x in (22, 32, 42, 52, 60):
        svg.add(circle(x, 58, 2, fill="white", stroke=None))
    svg.add(shine(28, 32, 6))
    return svg


def towel_folded() -> Svg:
    svg = Svg(110, 70)
    for i, face in enumerate(("pink", "rose")):
        y = 34 - i * 22
        svg.add(rounded(6, y, 98, 30, 12, fill=face),
                path(f"M16,{y + 22} L94,{y + 22}", fill=None, stroke="white", width=3))
    return svg


def towel_held() -> Svg:
    svg = Svg(150, 110)
    svg.add(path("M10,18 Q75,0 140,18 L132,98 Q75,110 18,98Z", fill="pink"),
            path("M18,84 Q75,96 132,84", fill=None, stroke="white", width=4),
            path("M14,32 Q75,16 136,32", fill=None, stroke="white", width=4),
            circle(75, 56, 10, fill="rose", stroke=None))
    return svg


def tray() -> Svg:
    """The tool trolley the tools rest on."""
    svg = Svg(230, 150)
    svg.add(rounded(20, 120, 12, 26, 4, fill="grey", width=3), rounded(198, 120, 12, 26, 4, fill="grey", width=3),
            rounded(6, 46, 218, 80, 22, fill="mint"),
            rounded(6, 40, 218, 24, 12, fill="mint_deep"),
            rounded(30, 82, 170, 12, 6, fill="white", stroke=None, opacity=0.5))
    return svg


def bar_frame() -> Svg:
    svg = Svg(300, 36)
    svg.add(rounded(2, 2, 296, 32, 16, fill="white", width=3))
    return svg


def bar_fill() -> Svg:
    svg = Svg(284, 22)
    svg.add(rounded(0, 0, 284, 22, 11, fill="pink_deep", stroke=None),
            rounded(8, 4, 268, 6, 3, fill="white", stroke=None, opacity=0.5))
    return svg


# Close-up ----------------------------------------------------------------------

def jug() -> Svg:
    svg = Svg(96, 110)
    svg.add(path("M70,36 Q96,40 88,68 Q82,86 66,84", fill=None, width=8),
            path("M14,16 L72,16 L76,96 Q44,108 12,96Z", fill="sky"),
            path("M14,16 L2,8 L22,10Z", fill="sky", width=3),
            path("M16,50 L72,50 L74,94 Q44,104 14,94Z", fill="water", stroke=None, opacity=0.9),
            shine(26, 34, 6))
    return svg


def stream() -> Svg:
    svg = Svg(40, 200)
    svg.add(path("M14,0 Q4,80 12,200 L30,200 Q24,80 28,0Z", fill="water", stroke="sky_deep", width=2, opacity=0.85),
            path("M18,20 Q14,90 18,180", fill=None, stroke="white", width=3))
    return svg


def tub() -> Svg:
    """The soak tub seen from above."""
    svg = Svg(400, 290)
    svg.add(ellipse(200, 150, 192, 134, fill="teal", width=5),
            ellipse(200, 146, 164, 110, fill="sky_deep", width=4),
            path("M70,70 Q200,10 330,70", fill=None, stroke="white", width=6, opacity=0.6))
    return svg


def water() -> Svg:
    """The water that fills the tub, clear enough to show the foot under it."""
    svg = Svg(340, 230)
    svg.add(ellipse(170, 115, 164, 110, fill="water", stroke=None, opacity=0.6),
            path("M60,120 Q110,100 160,120 M190,150 Q240,130 290,150 M110,180 Q160,160 210,180", fill=None,
                 stroke="white", width=4, opacity=0.9))
    for x, y, r in ((70, 80, 10), (120, 50, 7), (250, 70, 11), (290, 110, 6), (200, 200, 8), (80, 170, 6)):
        svg.add(circle(x, y, r, fill="white", stroke="sky_deep", width=1.5, opacity=0.9))
    return svg


def done_button() -> Svg:
    svg = Svg(84, 84)
    svg.add(circle(42, 46, 36, fill="shadow", stroke=None), circle(42, 40, 36, fill="mint_deep"),
            path("M24,42 L37,55 L62,28", fill=None, stroke="white", width=10), shine(28, 24, 6))
    return svg


def lotion_layer(hand_nails) -> Svg:
    """Dollops of cream on the back of the hand and the fingers, drawn in the
    hand picture's own box."""
    svg = Svg(300, 320)
    for cx, cy, r in ((120, 190, 22), (170, 176, 26), (206, 214, 18), (150, 236, 16)):
        svg.add(circle(cx, cy, r, fill="white", stroke="shadow", width=3),
                path(f"M{cx - r * 0.5},{cy} Q{cx},{cy - r * 0.9} {cx + r * 0.5},{cy}", fill=None,
                     stroke="shadow", width=2.5))
    for x, top in hand_nails:
        svg.add(ellipse(x, top + 100, 8, 10, fill="white", stroke="shadow", width=2))
    return svg


def lotion_bottle() -> Svg:
    svg = Svg(70, 120)
    svg.add(rounded(10, 30, 50, 86, 16, fill="pink"), rounded(24, 6, 22, 28, 6, fill="lavender_deep", width=3),
            rounded(30, 0, 10, 10, 3, fill="lavender_deep", width=2),
            circle(35, 72, 14, fill="white", width=3), heart(35, 73, 14, width=2), shine(20, 46, 5))
    return svg


def hand_puff() -> Svg:
    """A soft massage puff with a strap."""
    svg = Svg(100, 76)
    svg.add(ellipse(50, 42, 44, 30, fill="lilac"), path("M20,28 Q50,6 80,28", fill=None, stroke="lavender_deep",
                                                         width=8),
            circle(34, 46, 5, fill="white", stroke=None), circle(56, 52, 4, fill="white", stroke=None),
            circle(68, 40, 3, fill="white", stroke=None))
    return svg


def nail_cutter() -> Svg:
    svg = Svg(110, 50)
    svg.add(path("M8,30 L100,18 Q108,24 100,30 L14,38Z", fill="grey"),
            path("M8,26 L96,8 Q104,12 98,18 L12,32Z", fill="white"),
            circle(20, 30, 6, fill="pink_deep", width=3), rounded(70, 24, 26, 10, 5, fill="pink", width=2))
    return svg


def nail_file() -> Svg:
    svg = Svg(130, 36)
    svg.add(rounded(4, 8, 122, 20, 10, fill="coral"),
            rounded(74, 10, 48, 16, 8, fill="lavender_deep", width=2))
    for x in range(14, 70, 8):
        svg.add(circle(x, 18, 1.6, fill="white", stroke=None))
    return svg


def polish_bottle(colour: str) -> Svg:
    svg = Svg(76, 90)
    svg.add(path("M8,36 Q8,24 22,24 L54,24 Q68,24 68,36 L68,78 Q68,88 56,88 L20,88 Q8,88 8,78Z", fill=colour),
            rounded(16, 40, 14, 36, 7, fill="white", stroke=None, opacity=0.5),
            star(44, 58, 9, 5, 0.5, fill="white", stroke=None))
    return svg


def polish_brush(colour: str) -> Svg:
    """The bottle's cap with its brush; the stick in the bottle and the brush in
    the hand are this one picture."""
    svg = Svg(40, 110)
    svg.add(rounded(8, 0, 24, 44, 6, fill="ink", stroke=None), rounded(12, 6, 6, 30, 3, fill="grey", stroke=None),
            rounded(17, 42, 6, 48, 3, fill="grey", width=2),
            path("M14,86 Q20,108 26,86Z", fill=colour, width=2.5))
    return svg
