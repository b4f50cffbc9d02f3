"""The face spa's tools, each drawn so that a child knows it at a glance: foam
brush, hand shower, towel, cream jar, scissors (two blades that snip), a bowl of
cucumber slices; shampoo, a lavender hand shower, a hair steamer, eye patches;
and the cotton bud of the ear cleaning."""

from __future__ import annotations

from art import PALETTE, Svg, circle, darker, ellipse, group, lighter, path, rounded, shine
from recipes.girls.style import GIRL1


def foam_brush() -> Svg:
    svg = Svg(100, 100)
    svg.add(group(rounded(44, 46, 16, 56, 8, fill="pink_deep"), rounded(44, 46, 16, 14, 4, fill="gold", width=3),
                  transform="rotate(-35 52 60)"))
    svg.add(ellipse(40, 36, 30, 26, fill="cream"))
    for x, y, r in ((24, 24, 11), (40, 16, 12), (56, 24, 11), (30, 40, 10), (50, 40, 10), (40, 32, 9)):
        svg.add(circle(x, y, r, fill="foam", stroke="#c9d8ec", width=2), circle(x - r * 0.3, y - r * 0.3, r * 0.25,
                                                                                 fill="white", stroke=None))
    return svg


def hand_shower(face: str) -> Svg:
    """The head at the top left with its holes facing down, the handle to the
    bottom right; held at an angle it sprays down onto the face."""
    svg = Svg(104, 104)
    svg.add(group(rounded(52, 40, 20, 66, 10, fill=face), rounded(56, 46, 6, 46, 3, fill=lighter(face, 0.5),
                                                                 stroke=None), transform="rotate(-40 62 70)"))
    svg.add(ellipse(36, 34, 30, 24, fill=darker(face, 0.1)), ellipse(36, 40, 24, 14, fill="sky", width=3))
    for dx, dy in ((-12, 0), (0, 0), (12, 0), (-6, 6), (6, 6), (-6, -5), (6, -5)):
        svg.add(circle(36 + dx, 40 + dy, 2, fill="sky_deep", stroke=None))
    svg.add(shine(24, 22, 6))
    return svg


def towel() -> Svg:
    svg = Svg(104, 84)
    svg.add(rounded(8, 18, 88, 56, 22, fill="mint"), rounded(8, 30, 88, 8, 3, fill="white", stroke=None),
            rounded(8, 52, 88, 8, 3, fill="white", stroke=None), rounded(8, 18, 88, 56, 22, fill=None),
            ellipse(20, 46, 12, 27, fill=darker(PALETTE["mint"], 0.1)), ellipse(20, 46, 5, 12, fill="mint_deep",
                                                                               stroke=None), shine(60, 26, 7))
    return svg


def cream_jar() -> Svg:
    svg = Svg(96, 88)
    svg.add(ellipse(48, 76, 36, 8, fill="shadow", stroke=None),
            path("M14,40 L18,72 Q48,84 78,72 L82,40Z", fill="lavender"),
            rounded(22, 50, 52, 14, 6, fill="white", width=3),
            ellipse(48, 40, 34, 10, fill="white"),
            path("M30,40 Q34,22 48,24 Q62,22 64,38 Q56,30 48,34 Q40,30 30,40Z", fill="cream", width=3),
            path("M44,26 Q50,12 54,22", fill="cream", width=3), shine(26, 58, 5))
    return svg


def scissor_blade(upper: bool) -> Svg:
    """One blade with its finger ring; the pivot is the picture's centre (50, 30)."""
    svg = Svg(100, 60)
    if upper:
        svg.add(path("M50,30 L96,22 Q98,26 94,28Z", fill="grey", width=3),
                path("M50,30 L30,20", fill=None, stroke="pink_deep", width=6),
                ellipse(20, 16, 14, 10, fill=None, stroke="pink_deep", width=6))
    else:
        svg.add(path("M50,30 L96,38 Q98,34 94,32Z", fill=lighter(PALETTE["grey"], 0.3), width=3),
                path("M50,30 L30,40", fill=None, stroke="pink_deep", width=6),
                ellipse(20, 44, 14, 10, fill=None, stroke="pink_deep", width=6))
    svg.add(circle(50, 30, 4, fill="gold", width=2))
    return svg


def cucumber_bowl() -> Svg:
    svg = Svg(112, 84)
    for x, y in ((34, 34), (56, 28), (78, 34)):
        svg.add(circle(x, y, 17, fill="cucumber_rind", width=3), circle(x, y, 13, fill="cucumber", stroke=None),
                circle(x, y, 4, fill=lighter(PALETTE["cucumber"], 0.5), stroke=None))
    svg.add(path("M8,42 Q12,80 56,80 Q100,80 104,42Z", fill="sky"), rounded(8, 38, 96, 10, 5, fill="sky_deep", width=3),
            shine(28, 58, 6))
    return svg


def shampoo() -> Svg:
    svg = Svg(72, 104)
    svg.add(rounded(28, 6, 16, 14, 3, fill="lavender_deep", width=3), rounded(22, 18, 28, 12, 4, fill="lavender"),
            rounded(10, 28, 52, 70, 16, fill="pink"), rounded(18, 48, 36, 28, 8, fill="white", width=3),
            circle(30, 62, 6, fill="foam", stroke="sky_deep", width=2), circle(42, 58, 4, fill="foam",
                                                                               stroke="sky_deep", width=2),
            shine(20, 40, 5))
    return svg


def hair_steamer() -> Svg:
    svg = Svg(100, 104)
    svg.add(rounded(46, 52, 8, 40, 4, fill="grey", width=3), rounded(26, 88, 48, 10, 5, fill="grey", width=3),
            path("M10,52 Q10,8 50,8 Q90,8 90,52Z", fill="mint"), rounded(6, 48, 88, 10, 5, fill="mint_deep", width=3),
            path("M34,30 Q38,22 34,16 M50,30 Q54,22 50,16 M66,30 Q70,22 66,16", fill=None, stroke="white", width=3),
            shine(28, 22, 6))
    return svg


def eye_patches() -> Svg:
    svg = Svg(104, 72)
    svg.add(rounded(4, 8, 96, 58, 14, fill="cream"))
    for cx in (30, 74):
        svg.add(path(f"M{cx - 20},{30} Q{cx},{62} {cx + 20},{30} Q{cx},{44} {cx - 20},{30}Z", fill="pink", width=3),
                shine(cx - 8, 38, 3))
    return svg


def cotton_bud() -> Svg:
    svg = Svg(120, 40)
    svg.add(rounded(14, 17, 92, 6, 3, fill="sky", width=2.5), ellipse(14, 20, 13, 9, fill="white", width=3),
            ellipse(106, 20, 13, 9, fill="white", width=3))
    return svg


def patches_on_face() -> Svg:
    """The patches under both eyes, in the box of the second girl's under-eye area."""
    x0, y0, w, h = 126, 196, 188, 84
    svg = Svg(w, h, (x0, y0, w, h))
    for cx, cy in ((165, 250), (275, 250)):
        svg.add(path(f"M{cx - 36},{cy - 6} Q{cx},{cy + 34} {cx + 36},{cy - 6} Q{cx},{cy + 10} {cx - 36},{cy - 6}Z",
                     fill="pink", width=3, opacity=0.9), shine(cx - 14, cy + 6, 4))
    return svg


def strand(bend: float) -> Svg:
    """A stray lock of the first girl's hair over her forehead."""
    svg = Svg(48, 92)
    svg.add(path(f"M24,2 Q{24 + bend},40 {24 - bend * 0.5},88", fill=None, stroke="ink", width=9),
            path(f"M24,2 Q{24 + bend},40 {24 - bend * 0.5},88", fill=None, stroke=GIRL1.hair, width=5))
    return svg


def tool_pictures(folder: str) -> dict:
    """Picture name -> drawing."""
    return {
        f"{folder}foamBrush.png": foam_brush(), f"{folder}shower.png": hand_shower(PALETTE["sky_deep"]),
        f"{folder}towel.png": towel(), f"{folder}cream.png": cream_jar(),
        f"{folder}scissorA.png": scissor_blade(True), f"{folder}scissorB.png": scissor_blade(False),
        f"{folder}cucumbers.png": cucumber_bowl(), f"{folder}shampoo.png": shampoo(),
        f"{folder}shower2.png": hand_shower(PALETTE["lavender_deep"]), f"{folder}steamer.png": hair_steamer(),
        f"{folder}eyePatches.png": eye_patches(), f"{folder}cottonBud.png": cotton_bud(),
        f"{folder}patchesOnFace.png": patches_on_face(),
        **{f"{folder}strand{i}.png": strand(b) for i, b in enumerate((10, -8, 12))},
    }
