"""The hand spa's close-ups of each girl: the leg for waxing, the foot for the
soak and the hand with its nail layers (long nails to cut, polish)."""

from __future__ import annotations

from art import PALETTE, Svg, ellipse, group, path, rounded, shine
from jobs import Picture
from recipes.girls.style import GIRLS

W = 4.0
LEG_OUTLINE = ("M10,40 Q160,20 330,60 Q430,80 470,96 Q540,110 548,140 Q548,176 500,176 "
               "Q420,176 330,150 Q160,120 10,160Z")    # in the 560 x 200 box of `leg`
NAILS = ((96, 78), (136, 54), (176, 50), (214, 62))   # finger tips of the hand, left to right
FINGER_W = 33                                          # narrower than their spacing: the gaps draw the lines


def leg(g, hairs: bool = True) -> Svg:
    """A leg lying across the picture, knee on the left, foot on the right; the
    hand spa lays its hairs on as pictures of their own."""
    svg = Svg(560, 200)
    svg.add(path(LEG_OUTLINE, fill=g.skin, width=W),
            path("M470,100 Q520,120 520,150", fill=None, stroke=g.skin_shade, width=W))
    for x in range(60, 420, 34) if hairs else ():   # fine hairs for the wax to take away
        svg.add(path(f"M{x},{64 + (x % 3) * 8} l6,-8", fill=None, stroke=g.skin_shade, width=2))
    return svg


def foot(g) -> Svg:
    svg = Svg(260, 300)
    svg.add(path("M90,10 L170,10 L176,170 Q240,200 244,250 Q244,290 180,290 L80,290 Q30,290 36,240 "
                 "L84,170Z", fill=g.skin, width=W))
    for i, x in enumerate((58, 96, 134, 172, 208)):
        r = 20 - i * 2 if i else 24
        svg.add(ellipse(x, 272 - (i % 2) * 6, r * 0.8, r, fill=g.skin, width=W),
                ellipse(x, 262 - (i % 2) * 6, r * 0.45, r * 0.4, fill=PALETTE["cream"], width=2))
    return svg


def hand(g) -> Svg:
    """One silhouette: each shape is drawn once as a thick outline and once in
    skin on top, so the outline runs round the whole hand, thumb joined to the
    palm, and the narrow gaps between the fingers show as the lines between them."""
    def shapes(**style):
        out = [rounded(90, 200, 120, 130, 30, **style),                                          # wrist
               group(rounded(-17, -56, 34, 112, 17, **style), transform="translate(76,176) rotate(-34)"),  # thumb
               rounded(70, 140, 170, 120, 40, **style)]                                          # palm
        return out + [rounded(x - FINGER_W / 2, top, FINGER_W, 190 - top, FINGER_W / 2, **style) for x, top in NAILS]

    svg = Svg(300, 320)
    svg.add(*shapes(fill="ink", stroke="ink", width=W * 2), *shapes(fill=g.skin, stroke=None))
    for x, top in NAILS:
        svg.add(ellipse(x, top + 24, 12, 16, fill=PALETTE["cream"], width=2.5))
    return svg


def nails(g, colour=None, grown=False, which=range(len(NAILS))) -> Svg:
    """The nail layer over `hand`: long tips to cut, or polish of a colour, on
    the nails of the given indices."""
    svg = Svg(300, 320)
    for x, top in (NAILS[i] for i in which):
        if grown:
            svg.add(path(f"M{x - 12},{top + 14} Q{x - 14},{top - 22} {x},{top - 26} Q{x + 14},{top - 22} "
                         f"{x + 12},{top + 14}Z", fill=PALETTE["cream"], width=2.5))
        else:
            svg.add(ellipse(x, top + 24, 12, 16, fill=colour, width=2.5), shine(x - 4, top + 16, 3))
    return svg


def rough_edges(g) -> Svg:
    """The nails' jagged tips once cut, over `hand`, for the file to smooth."""
    svg = Svg(300, 320)
    for x, top in NAILS:
        teeth = " ".join(f"L{x - 12 + 4 * k},{top + (8 if k % 2 else 14)}" for k in range(1, 7))
        svg.add(path(f"M{x - 12},{top + 20} L{x - 12},{top + 14} {teeth} L{x + 12},{top + 20} "
                     f"Q{x},{top + 16} {x - 12},{top + 20}Z", fill=PALETTE["cream"], width=2.5))
    return svg


def jobs() -> list:
    out = []
    for g in GIRLS:
        base = f"{g.folder}closeup/"
        out += [Picture(base + "leg.png", leg(g)), Picture(base + "foot.png", foot(g)),
                Picture(base + "hand.png", hand(g)), Picture(base + "longNails.png", nails(g, grown=True)),
                Picture(base + "polish.png", nails(g, PALETTE["pink_deep"])),
                Picture(base + "roughEdges.png", rough_edges(g))]
    return out
