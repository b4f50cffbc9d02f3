"""The dress-up's accessories and shoes, in the full figure's canvas (300 x 520,
y down): hats over girl 1's head, a bracelet at her right wrist (110, 312), a
necklace under girl 2's chin, earrings at her ears (77 and 223, 132), and a
pair of shoes whose soles stand at y 510 under the legs at x 126 and 174."""

from __future__ import annotations

from art import PALETTE, circle, darker, ellipse, heart, lighter, path, polygon, rounded, shine, star

W = 3.5


def flower(x: float, y: float, r: float, petal: str, width: float = 2.0) -> list[str]:
    petals = [circle(x + dx * r, y + dy * r, r * 0.75, fill=petal, width=width)
              for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
    return petals + [circle(x, y, r * 0.55, fill="gold", width=width)]


# Hats (girl 1) -------------------------------------------------------------------

def hat(kind: str, colour: str, accent: str) -> list[str]:
    if kind == "cap":
        return [path("M84,76 Q86,20 150,18 Q214,20 216,76Z", fill=colour, width=W),
                path("M200,70 Q236,66 252,80 Q232,88 196,82Z", fill=darker(colour, 0.1), width=W),
                circle(150, 20, 6, fill=accent, width=W * 0.8), star(150, 52, 12, 5, 0.5, fill=accent, stroke=None)]
    if kind == "beanie":
        ribs = [path(f"M{x},66 V84", fill=None, stroke=darker(colour, 0.2), width=2.5) for x in range(92, 212, 12)]
        return [path("M86,74 Q84,16 150,14 Q216,16 214,74Z", fill=colour, width=W),
                rounded(80, 62, 140, 24, 10, fill=lighter(colour, 0.3), width=W), *ribs,
                circle(150, 6, 16, fill=accent, width=W)]
    if kind == "beret":
        return [ellipse(142, 42, 82, 28, fill=colour, width=W, rotate=-8),
                rounded(144, 4, 8, 14, 4, fill=darker(colour, 0.2), width=2.5),
                path("M78,58 Q142,74 212,42", fill=None, stroke=darker(colour, 0.2), width=W), shine(110, 34, 8)]
    if kind == "crown":
        return [polygon([(102, 60), (104, 14), (126, 38), (150, 2), (174, 38), (196, 14), (198, 60)], fill=colour, width=W),
                rounded(100, 50, 100, 16, 6, fill=darker(colour, 0.12), width=W),
                circle(150, 58, 6, fill=accent, width=2.5), circle(122, 58, 4.5, fill="sky_deep", width=2),
                circle(178, 58, 4.5, fill="mint_deep", width=2), circle(150, 4, 5, fill=accent, width=2)]
    if kind == "sunhat":
        return [ellipse(150, 70, 118, 22, fill=colour, width=W),
                path("M96,70 Q98,14 150,12 Q202,14 204,70Z", fill=colour, width=W),
                path("M98,56 Q150,68 202,56 L203,68 Q150,80 97,68Z", fill=accent, width=W),
                *flower(196, 58, 9, "white")]
    if kind == "bow":
        return [path("M176,44 Q150,6 144,40 Q150,70 176,44Z", fill=colour, width=W),
                path("M176,44 Q202,6 208,40 Q202,70 176,44Z", fill=colour, width=W),
                circle(176, 44, 10, fill=darker(colour, 0.12), width=W),
                circle(160, 36, 3, fill=accent, stroke=None), circle(192, 36, 3, fill=accent, stroke=None)]
    if kind == "flowers":
        band = [path("M88,70 Q150,18 212,70", fill=None, stroke="mint_deep", width=6)]
        spots = [(94, 62), (116, 44), (138, 36), (162, 36), (184, 44), (206, 62)]
        petals = [colour, accent, "white", colour, accent, "white"]
        return band + [f for (x, y), c in zip(spots, petals) for f in flower(x, y, 10, c)]
    if kind == "bunny":
        return [path("M88,72 Q150,14 212,72", fill=None, stroke=colour, width=9),
                path("M88,72 Q150,14 212,72", fill=None, width=2),
                ellipse(122, 0, 14, 40, fill=colour, width=W, rotate=-12), ellipse(122, 2, 6, 28, fill=accent, stroke=None, rotate=-12),
                ellipse(178, 0, 14, 40, fill=colour, width=W, rotate=12), ellipse(178, 2, 6, 28, fill=accent, stroke=None, rotate=12)]
    if kind == "cat":
        return [path("M88,72 Q150,14 212,72", fill=None, stroke=colour, width=9),
                polygon([(96, 48), (104, 4), (132, 30)], fill=colour, width=W), polygon([(104, 40), (108, 18), (122, 32)], fill=accent, stroke=None),
                polygon([(204, 48), (196, 4), (168, 30)], fill=colour, width=W), polygon([(196, 40), (192, 18), (178, 32)], fill=accent, stroke=None)]
    if kind == "party":
        stripes = [path(f"M{150 - 6 * k},{-14 + 14 * k} L{150 + 6 * k},{-14 + 14 * k}", fill=None, stroke=accent, width=5)
                   for k in (1, 2, 3, 4)]
        return [polygon([(150, -16), (124, 60), (176, 60)], fill=colour, width=W), *stripes,
                polygon([(150, -16), (124, 60), (176, 60)], fill=None, width=W), circle(150, -10, 9, fill=accent, width=W)]
    if kind == "tiara":
        return [path("M104,62 Q150,36 196,62", fill=None, stroke=colour, width=7),
                polygon([(124, 50), (130, 30), (138, 46)], fill=colour, width=2.5),
                polygon([(162, 46), (170, 30), (176, 50)], fill=colour, width=2.5),
                polygon([(140, 44), (150, 12), (160, 44)], fill=colour, width=2.5),
                circle(150, 32, 6, fill=accent, width=2), shine(148, 30, 2)]
    if kind == "cowboy":
        return [path("M52,74 Q60,52 90,64 Q150,80 210,64 Q240,52 248,74 Q150,104 52,74Z", fill=colour, width=W),
                path("M100,66 Q98,8 132,16 Q150,26 168,16 Q202,8 200,66 Q150,78 100,66Z", fill=colour, width=W),
                path("M100,56 Q150,68 200,56 L200,64 Q150,76 100,64Z", fill=accent, width=2.5)]
    raise ValueError(kind)


# Bracelets (girl 1) ------------------------------------------------------------------

def bracelet(kind: str, colour: str, accent: str) -> list[str]:
    band = rounded(94, 303, 30, 14, 7, fill=colour, width=W * 0.8)
    if kind == "bangle":
        return [band, shine(102, 307, 3)]
    if kind == "beads":
        return [circle(96 + 6.5 * i, 310, 4.5, fill=(colour, accent)[i % 2], width=2) for i in range(5)]
    if kind == "rainbow":
        hues = ("pink_deep", "gold", "mint_deep", "sky_deep", "lavender_deep")
        return [circle(96 + 6.5 * i, 310, 4.5, fill=c, width=2) for i, c in enumerate(hues)]
    if kind == "watch":
        return [rounded(95, 305, 28, 10, 5, fill=accent, width=2.5), circle(109, 310, 9, fill=colour, width=2.5),
                circle(109, 310, 5.5, fill="white", stroke=None), path("M109,306 V310 H112", fill=None, width=1.5)]
    if kind == "heart":
        return [band, heart(109, 322, 14, fill=accent, width=2)]
    if kind == "star":
        return [band, star(109, 322, 8, fill=accent, width=2)]
    if kind == "pearls":
        return [circle(96 + 6.5 * i, 310, 4.2, fill="white", width=1.8) for i in range(5)] + [shine(102, 308, 1.5)]
    if kind == "braid":
        return [band] + [path(f"M{98 + 6 * i},304 L{102 + 6 * i},316", fill=None, stroke=accent, width=3) for i in range(4)]
    if kind == "flower":
        return [band, *flower(109, 310, 6, accent, 1.6)]
    if kind == "chunky":
        return [rounded(92, 300, 34, 20, 9, fill=colour, width=W), rounded(98, 306, 22, 8, 4, fill=accent, stroke=None)]
    if kind == "gem":
        return [band, polygon([(109, 302), (116, 310), (109, 318), (102, 310)], fill=accent, width=2), shine(107, 308, 1.5)]
    if kind == "double":
        return [rounded(94, 300, 30, 9, 4.5, fill=colour, width=2.5), rounded(94, 311, 30, 9, 4.5, fill=accent, width=2.5)]
    raise ValueError(kind)


# Necklaces (girl 2) ---------------------------------------------------------------

def chain(colour: str, width: float = 3) -> str:
    return path("M128,204 Q150,236 172,204", fill=None, stroke=colour, width=width)


def necklace(kind: str, colour: str, accent: str) -> list[str]:
    if kind == "pearls":
        return [circle(128 + 4.4 * i, 204 + 22 * (1 - ((i - 5) / 5) ** 2) * 0.75, 3.6, fill=colour, width=1.5) for i in range(11)]
    if kind == "heart":
        return [chain(colour), heart(150, 228, 16, fill=accent, width=2)]
    if kind == "star":
        return [chain(colour), star(150, 228, 9, fill=accent, width=2)]
    if kind == "gem":
        return [chain(colour), circle(150, 226, 8, fill=accent, width=2.5), shine(147, 223, 2.5)]
    if kind == "flower":
        return [chain(colour), *flower(150, 228, 6, accent, 1.6)]
    if kind == "beads":
        hues = ("pink_deep", "gold", "mint_deep", "sky_deep", "lavender_deep", "coral", "pink_deep")
        return [circle(130 + 6.6 * i, 206 + 18 * (1 - ((i - 3) / 3) ** 2), 4, fill=c, width=1.5) for i, c in enumerate(hues)]
    if kind == "bow":
        return [rounded(130, 200, 40, 8, 4, fill=colour, width=2),
                path("M150,212 L136,202 L136,222Z M150,212 L164,202 L164,222Z", fill=accent, width=2.5),
                circle(150, 212, 4, fill=colour, width=2)]
    if kind == "moon":
        return [chain(colour), path("M154,218 A10,10 0 1 0 154,238 A7,7 0 1 1 154,218Z", fill=accent, width=2)]
    if kind == "shell":
        return [chain(colour), path("M140,232 Q150,214 160,232 Z", fill=accent, width=2),
                path("M150,220 V232 M145,224 L147,232 M155,224 L153,232", fill=None, width=1.5)]
    if kind == "butterfly":
        return [chain(colour), ellipse(144, 226, 6, 8, fill=accent, width=2, rotate=-25),
                ellipse(156, 226, 6, 8, fill=accent, width=2, rotate=25), rounded(149, 219, 3, 14, 1.5, fill="ink", stroke=None)]
    if kind == "drop":
        return [chain(colour), path("M150,216 Q158,228 150,238 Q142,228 150,216Z", fill=accent, width=2), shine(148, 228, 2)]
    if kind == "choker":
        return [rounded(130, 200, 40, 9, 4, fill=colour, width=2), circle(150, 214, 5, fill=accent, width=2)]
    raise ValueError(kind)


# Earrings (girl 2) ------------------------------------------------------------------

def earrings(kind: str, colour: str, accent: str) -> list[str]:
    out = []
    for x in (77, 223):
        hook = path(f"M{x},130 L{x},138", fill=None, width=2)
        if kind == "hoops":
            out += [circle(x, 146, 10, fill=None, stroke=colour, width=4), circle(x, 146, 10, fill=None, width=1.2)]
        elif kind == "studs":
            out += [circle(x, 136, 5, fill=colour, width=2), shine(x - 1, 135, 1.5)]
        elif kind == "pearls":
            out += [hook, circle(x, 144, 6, fill=colour, width=2), shine(x - 2, 142, 2)]
        elif kind == "hearts":
            out += [hook, heart(x, 146, 14, fill=colour, width=2)]
        elif kind == "stars":
            out += [hook, star(x, 146, 8, fill=colour, width=2)]
        elif kind == "cherries":
            out += [path(f"M{x},130 Q{x + 4},140 {x - 4},150 M{x},130 Q{x + 2},142 {x + 6},152", fill=None, stroke="mint_deep", width=2),
                    circle(x - 4, 152, 5, fill=colour, width=2), circle(x + 6, 154, 5, fill=colour, width=2)]
        elif kind == "flowers":
            out += flower(x, 140, 5, colour, 1.5)
        elif kind == "moons":
            out += [hook, path(f"M{x + 3},138 A9,9 0 1 0 {x + 3},156 A6,6 0 1 1 {x + 3},138Z", fill=colour, width=2)]
        elif kind == "tassels":
            out += [hook, path(f"M{x - 5},140 L{x + 5},140 L{x + 7},162 L{x - 7},162Z", fill=colour, width=2),
                    path(f"M{x - 2},144 V160 M{x + 2},144 V160", fill=None, stroke=accent, width=1.5)]
        elif kind == "triangles":
            out += [hook, polygon([(x, 138), (x + 9, 156), (x - 9, 156)], fill=colour, width=2)]
        elif kind == "drops":
            out += [hook, path(f"M{x},138 Q{x + 8},150 {x},160 Q{x - 8},150 {x},138Z", fill=colour, width=2)]
        elif kind == "butterflies":
            out += [hook, ellipse(x - 5, 146, 5, 7, fill=colour, width=1.8, rotate=-25),
                    ellipse(x + 5, 146, 5, 7, fill=colour, width=1.8, rotate=25)]
        else:
            raise ValueError(kind)
    return out


# Shoes -------------------------------------------------------------------------

def shoe(kind: str, colour: str, accent: str, x: float, f: int) -> list[str]:
    """One shoe whose toe points the way f (1 right, -1 left) says."""
    sole = (f"M{x - 18 * f},488 Q{x - 20 * f},508 {x},510 L{x + 22 * f},510 "
            f"Q{x + 26 * f},496 {x + 8 * f},490Z")
    if kind == "sneaker":
        return [path(sole, fill=colour, width=W), path(f"M{x - 20 * f},506 L{x + 24 * f},506", fill=None, stroke="white", width=4),
                path(f"M{x},492 L{x + 8 * f},500 M{x + 6 * f},490 L{x + 14 * f},498", fill=None, stroke=accent, width=2.5)]
    if kind == "flat":
        return [path(sole, fill=colour, width=W), circle(x + 10 * f, 496, 5, fill=accent, width=2)]
    if kind in ("boot", "rainboot"):
        top = 452 if kind == "boot" else 458
        leg = (f"M{x - 13 * f},{top} H{x + 13 * f} V492 Q{x + 28 * f},494 {x + 26 * f},510 L{x - 16 * f},510 "
               f"Q{x - 16 * f},500 {x - 13 * f},492Z")
        out = [path(leg, fill=colour, width=W),
               rounded(x - 15, top - 4, 30, 12, 6, fill=accent, width=W * 0.8)]
        if kind == "rainboot":
            out.append(circle(x, 478, 5, fill=accent, width=2))
        return out
    if kind == "sandal":
        return [path(f"M{x - 18 * f},506 L{x + 24 * f},506 L{x + 24 * f},512 L{x - 18 * f},512Z", fill=colour, width=W),
                path(f"M{x - 10 * f},506 Q{x},486 {x + 12 * f},506", fill=None, stroke=accent, width=4),
                *flower(x + 2 * f, 494, 4, colour, 1.5)]
    if kind == "hightop":
        return [path(f"M{x - 14 * f},466 H{x + 12 * f} L{x + 12 * f},490 Q{x + 28 * f},494 {x + 26 * f},510 L{x - 18 * f},510 Z",
                     fill=colour, width=W), circle(x, 480, 6, fill="white", width=2), star(x, 480, 4, fill=accent, stroke=None),
                path(f"M{x - 20 * f},506 L{x + 26 * f},506", fill=None, stroke="white", width=4)]
    if kind == "maryjane":
        return [path(sole, fill=colour, width=W), path(f"M{x - 12},492 L{x + 12},492", fill=None, stroke=accent, width=4),
                circle(x + 6 * f, 492, 3, fill="gold", width=1.5)]
    if kind == "slipper":
        return [ellipse(x + 4 * f, 500, 26, 12, fill=colour, width=W), circle(x + 14 * f, 490, 9, fill=accent, width=2.5)]
    if kind == "skate":
        return [path(f"M{x - 14 * f},470 H{x + 12 * f} L{x + 12 * f},490 Q{x + 28 * f},494 {x + 26 * f},508 L{x - 18 * f},508 Z",
                     fill=colour, width=W), rounded(x - 20, 508, 46, 6, 3, fill="grey", width=2),
                circle(x - 12, 520, 6, fill=accent, width=2), circle(x + 16, 520, 6, fill=accent, width=2)]
    if kind == "heel":
        return [path(f"M{x - 16 * f},492 Q{x - 20 * f},504 {x - 14 * f},512 L{x - 10 * f},500 L{x + 24 * f},510 "
                     f"Q{x + 26 * f},496 {x + 8 * f},490Z", fill=colour, width=W),
                rounded(x - 18 * f - 2, 500, 5, 14, 2, fill=darker(colour, 0.2), width=2), circle(x + 14 * f, 500, 3.5, fill=accent, stroke=None)]
    if kind == "clog":
        return [path(f"M{x - 18 * f},484 Q{x - 22 * f},506 {x},512 L{x + 24 * f},512 Q{x + 28 * f},492 {x + 6 * f},486Z",
                     fill=colour, width=W), rounded(x - 20, 506, 46, 8, 4, fill=lighter(PALETTE["cocoa"], 0.3), width=2),
                circle(x + 10 * f, 496, 4, fill=accent, stroke=None)]
    if kind == "bow":
        return [path(sole, fill=colour, width=W),
                path(f"M{x + 8 * f},494 L{x},488 L{x},500Z M{x + 8 * f},494 L{x + 16 * f},488 L{x + 16 * f},500Z", fill=accent, width=2)]
    raise ValueError(kind)


def pair(kind: str, colour: str, accent: str) -> tuple[list[str], list[str]]:
    """The left foot's shoe (toe to the right) and the right foot's."""
    return shoe(kind, colour, accent, 174, 1), shoe(kind, colour, accent, 126, -1)
