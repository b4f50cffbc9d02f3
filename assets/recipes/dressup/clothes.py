"""The dress-up's clothes, drawn in the full figure's canvas (300 x 520, y down)
so that each piece sits exactly where the rig's part of the same name hangs.

Tops keep their sleeves as round caps about the shoulder pivots, so an arm
turning in "anim" stays under its sleeve; trousers come in four pieces, one
per leg bone, and a pair of shorts gives empty lower pieces."""

from __future__ import annotations

from art import circle, darker, heart, lighter, path, rounded, star, text

W = 3.5
LEGS = {"leftPent": (172, True), "leftPent1": (174, False), "rightPent": (128, True), "rightPent1": (126, False)}


def patterned(pid: str, d: str, base: str, pattern: str, ink: str) -> list[str]:
    """A shape filled with base, a pattern clipped to it, and its outline on top."""
    marks = {
        "none": [],
        "stripes": [rounded(0, y, 300, 9, 0, fill=ink, stroke=None) for y in range(180, 520, 22)],
        "dots": [circle(x + (y // 20 % 2) * 10, y, 4.5, fill=ink, stroke=None)
                 for y in range(180, 520, 20) for x in range(40, 270, 20)],
        "check": [rounded(x, 0, 8, 520, 0, fill=ink, stroke=None, opacity=0.55) for x in range(40, 270, 20)]
        + [rounded(0, y, 300, 8, 0, fill=ink, stroke=None, opacity=0.55) for y in range(180, 520, 20)],
        "hearts": [heart(x + (y // 26 % 2) * 13, y, 11, fill=ink, stroke=None)
                   for y in range(190, 520, 26) for x in range(40, 270, 26)],
        "stars": [star(x + (y // 28 % 2) * 14, y, 7, fill=ink, stroke=None)
                  for y in range(190, 520, 28) for x in range(40, 270, 28)],
    }[pattern]
    return [path(d, fill=base, stroke=None), f'<clipPath id="{pid}"><path d="{d}"/></clipPath>',
            f'<g clip-path="url(#{pid})">' + "".join(marks) + "</g>", path(d, fill=None, width=W)]


# Tops ------------------------------------------------------------------------

def top(g, style: str, colour: str, pattern: str = "none", ink: str = "white", badge: str = "") -> list[str]:
    """A top on the shirt bone. style: tee, tank, hoodie, sailor, blouse, sweater,
    jersey; badge: star, heart, flower, a number, or nothing."""
    first = g.number == 1
    if first:
        body = "M104,204 Q150,192 196,204 L190,326 Q150,334 110,326Z"
        hem_y = 318
    else:
        body = "M110,206 Q150,196 190,206 L180,304 Q150,310 120,304Z"
        hem_y = 296
    if style == "tank":
        body = body.replace("M104,204 Q150,192 196,204", "M118,204 Q150,214 182,204").replace(
            "M110,206 Q150,196 190,206", "M120,206 Q150,216 180,206")
    out = []
    if style == "hoodie":
        out.append(path("M118,206 Q150,170 182,206 Q150,196 118,206Z", fill=darker(colour, 0.12), width=W))
    if style == "tank":
        out += [rounded(119, 192, 10, 20, 5, fill=colour, width=W * 0.8), rounded(171, 192, 10, 20, 5, fill=colour, width=W * 0.8)]
    else:
        out += [circle(110, 212, 18, fill=colour, width=W), circle(190, 212, 18, fill=colour, width=W)]
        if pattern == "stripes":
            out += [path(f"M{x - 12},222 Q{x},228 {x + 12},222", fill=None, stroke=ink, width=W) for x in (110, 190)]
    out += patterned("top", body, colour, pattern, ink)
    out.append(path(f"M{122 if first else 126},{hem_y} Q150,{hem_y + 7} {178 if first else 174},{hem_y}",
                    fill=None, stroke=lighter(colour, 0.6), width=W))
    neck = {"tank": "M130,208 Q150,226 170,208", "sailor": "M130,202 L150,236 L170,202"}.get(
        style, "M136,200 Q150,222 164,200")
    out.append(path(neck, fill=None, width=W) if style == "tank" else path(neck + "Z", fill=g.skin, width=W))
    if style == "sailor":
        out += [path("M118,202 L136,200 L150,236 L164,200 L182,202 L178,226 L150,244 L122,226Z",
                     fill="sky_deep", width=W), path("M126,214 L150,236 L174,214", fill=None, stroke="white", width=2.5),
                path("M142,242 L150,254 L158,242Z", fill="pink_deep", width=2.5)]
    if style == "blouse":
        out += [path("M134,200 L124,216 L146,214Z", fill="white", width=W), path("M166,200 L176,216 L154,214Z", fill="white", width=W)]
        out += [circle(150, y, 3.5, fill="white", width=2) for y in (232, 256, 280, 304)]
    if style == "hoodie":
        out += [rounded(126, 270, 48, 30, 10, fill=darker(colour, 0.1), width=W),
                path("M142,204 L140,236 M158,204 L160,236", fill=None, stroke="white", width=2.5)]
    if style == "sweater":
        out += [rounded(112 if first else 122, hem_y - 14, 76 if first else 56, 16, 6,
                        fill=darker(colour, 0.15), width=W)]
    if badge == "star":
        out.append(star(150, 262, 14, 5, 0.5, fill="gold", width=2.5))
    elif badge == "heart":
        out.append(heart(150, 262, 26, fill="pink_deep", width=2.5))
    elif badge == "flower":
        out += [circle(150 + dx, 262 + dy, 7, fill="white", width=2) for dx, dy in ((0, -9), (9, 0), (0, 9), (-9, 0))]
        out.append(circle(150, 262, 6, fill="gold", width=2))
    elif badge:
        out.append(text(150, 276, badge, 36, "white"))
    return out


# Trousers --------------------------------------------------------------------

def leg_piece(part: str, style: str, colour: str, ink: str) -> list[str]:
    """One of girl 1's four trouser pieces. style: jeans, leggings, flare, shorts,
    capri, cargo."""
    x, upper = LEGS[part]
    if upper:
        if style == "shorts":
            d = f"M{x - 17},306 H{x + 17} V364 Q{x},370 {x - 17},364Z"
        elif style == "leggings":
            d = f"M{x - 14},306 H{x + 14} L{x + 13},414 H{x - 13}Z"
        else:
            d = f"M{x - 16},306 H{x + 16} L{x + 16},414 H{x - 16}Z"
        out = [path(d, fill=colour, width=W)]
        if style in ("jeans", "cargo"):
            out.append(path(f"M{x - 10},318 Q{x - 4},328 {x + 2},318", fill=None, stroke=ink, width=2.5))
        if style == "cargo":
            out.append(rounded(x - 10, 350, 20, 22, 4, fill=darker(colour, 0.12), width=2.5))
        if style == "shorts":
            out.append(path(f"M{x - 15},356 Q{x},362 {x + 15},356", fill=None, stroke=ink, width=2.5))
        return out
    if style == "shorts":
        return []
    bottom = {"capri": 444, "leggings": 484}.get(style, 478)
    half = {"flare": 21, "leggings": 11}.get(style, 14)
    d = f"M{x - (11 if style == 'leggings' else 14)},400 H{x + (11 if style == 'leggings' else 14)} " \
        f"L{x + half},{bottom} H{x - half}Z"
    out = [path(d, fill=colour, width=W)]
    if style in ("jeans", "cargo", "flare", "capri"):
        out.append(path(f"M{x - half + 2},{bottom - 8} H{x + half - 2}", fill=None, stroke=ink, width=W))
    if style == "leggings":
        out += [path(f"M{x - 10},{y} H{x + 10}", fill=None, stroke=ink, width=2.5) for y in (420, 440, 460)]
    return out


# Skirts ----------------------------------------------------------------------

def skirt(style: str, colour: str, pattern: str = "none", ink: str = "white") -> list[str]:
    """Girl 2's lower dress, from her waist at 296. style: aline, tutu, pleats,
    long, bell, ruffles."""
    hem = {"aline": 400, "tutu": 372, "pleats": 396, "long": 432, "bell": 384, "ruffles": 404}[style]
    spread = {"aline": 66, "tutu": 86, "pleats": 60, "long": 76, "bell": 78, "ruffles": 70}[style]
    left, right = 150 - spread, 150 + spread
    if style == "tutu":
        d = "M122,296 L178,296 " + " ".join(
            f"L{right - i * (right - left) / 12},{hem + (12 if i % 2 else 0)}" for i in range(13)) + "Z"
    elif style == "bell":
        d = f"M122,296 L178,296 Q{right + 6},{hem - 40} {right},{hem} Q150,{hem + 14} {left},{hem} Q{left - 6},{hem - 40} 122,296Z"
    else:
        scallops = " ".join(f"Q{right - (i + 0.5) * (right - left) / 6},{hem + 12} {right - (i + 1) * (right - left) / 6},{hem}"
                            for i in range(6))
        d = f"M122,296 L178,296 L{right},{hem} {scallops} Z"
    out = patterned("skirt", d, colour, pattern, ink)
    if style == "pleats":
        out += [path(f"M{150 + k * 10},300 L{150 + k * 22},{hem}", fill=None, stroke=darker(colour, 0.2), width=2.5)
                for k in (-2, -1, 0, 1, 2)]
    if style == "tutu":
        out.append(path(f"M{left + 20},{hem - 30} Q150,{hem - 16} {right - 20},{hem - 30}", fill=None,
                        stroke=lighter(colour, 0.5), width=W))
    if style == "ruffles":
        out.append(path(f"M{left + 14},{hem - 34} Q150,{hem - 20} {right - 14},{hem - 34}", fill=None,
                        stroke=lighter(colour, 0.6), width=W * 1.4))
    if style == "long":
        out.append(star(150, hem - 40, 10, 5, 0.5, fill="gold", width=2))
    out.append(rounded(120, 292, 60, 12, 6, fill=darker(colour, 0.15), width=W))
    return out

