"""The art direction in one place: the palette, the outline and the shape helpers.

Every drawing script takes its colours and shapes from here, so a colour changed
here changes everywhere. Shapes return SVG fragments (strings) in SVG's own
coordinates (y down); `Svg` wraps fragments into a document of a given size.
"""

from __future__ import annotations

import math

# Soft pastels with one deep ink for outlines. Names say what a colour is for
# where a colour has one job, and what it looks like where it is shared.
PALETTE = {
    "ink": "#4a3552",          # every outline: a soft plum, never black
    "white": "#ffffff",
    "cream": "#fff6e9",
    "shadow": "#e9d9ef",       # flat shade under shapes
    "pink": "#ffb3cf",
    "pink_deep": "#ff7fae",
    "rose": "#ff9fb8",
    "coral": "#ffab91",
    "peach": "#ffd3b5",
    "butter": "#ffe49a",
    "gold": "#ffc94d",
    "mint": "#a8e6cf",
    "mint_deep": "#5fcfa4",
    "sky": "#a9d8ff",
    "sky_deep": "#6bb5f5",
    "lavender": "#cdb8f5",
    "lavender_deep": "#a88ae8",
    "lilac": "#e7c6ff",
    "teal": "#8fd9d9",
    "leaf": "#9bd77a",
    "cocoa": "#8a5a44",
    "grey": "#c9c3d1",
    "water": "#bfe7ff",
    "foam": "#fbfdff",
    "cucumber": "#b9e68f",
    "cucumber_rind": "#5fae4f",
}

# Skin tones and hair colours of the two girls live with the girls' styles.
OUTLINE = 4.0   # points, at the size the picture is shown


def color(name: str) -> str:
    return PALETTE[name] if name in PALETTE else name


def mix(a: str, b: str, t: float) -> str:
    """Colour between a and b (t = 0 gives a), for lighter or darker shades."""
    ca, cb = color(a), color(b)
    pa = [int(ca[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(cb[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def lighter(c: str, t: float = 0.35) -> str:
    return mix(c, "#ffffff", t)


def darker(c: str, t: float = 0.2) -> str:
    return mix(c, "#3a2540", t)


def _num(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _style(fill, stroke, width, opacity=None) -> str:
    parts = [f'fill="{color(fill) if fill else "none"}"']
    if stroke:
        parts.append(f'stroke="{color(stroke)}" stroke-width="{_num(width)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        parts.append(f'opacity="{_num(opacity)}"')
    return " ".join(parts)


def circle(cx, cy, r, fill="white", stroke="ink", width=OUTLINE, opacity=None) -> str:
    return f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}" {_style(fill, stroke, width, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill="white", stroke="ink", width=OUTLINE, opacity=None,
            rotate=0.0) -> str:
    rot = f' transform="rotate({_num(rotate)} {_num(cx)} {_num(cy)})"' if rotate else ""
    return (f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}"'
            f' {_style(fill, stroke, width, opacity)}{rot}/>')


def rounded(x, y, w, h, r, fill="white", stroke="ink", width=OUTLINE, opacity=None) -> str:
    return (f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}" rx="{_num(r)}"'
            f' {_style(fill, stroke, width, opacity)}/>')


def path(d: str, fill="white", stroke="ink", width=OUTLINE, opacity=None) -> str:
    return f'<path d="{d}" {_style(fill, stroke, width, opacity)}/>'


def polygon(points, fill="white", stroke="ink", width=OUTLINE, opacity=None) -> str:
    pts = " ".join(f"{_num(x)},{_num(y)}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, width, opacity)}/>'


def line(x1, y1, x2, y2, stroke="ink", width=OUTLINE) -> str:
    return (f'<line x1="{_num(x1)}" y1="{_num(y1)}" x2="{_num(x2)}" y2="{_num(y2)}"'
            f' {_style(None, stroke, width)}/>')


def blob(points, fill="white", stroke="ink", width=OUTLINE, opacity=None) -> str:
    """A closed, rounded shape through the given points (a smooth loop)."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        if i == 0:
            d.append(f"M{_num(p1[0])},{_num(p1[1])}")
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{_num(c1[0])},{_num(c1[1])} {_num(c2[0])},{_num(c2[1])} {_num(p2[0])},{_num(p2[1])}")
    return path(" ".join(d) + "Z", fill, stroke, width, opacity)


def star(cx, cy, r, points=5, inner=0.5, fill="gold", stroke="ink", width=OUTLINE,
         rotate=0.0, opacity=None) -> str:
    pts = []
    for i in range(points * 2):
        a = math.radians(rotate - 90 + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    # Rounded corners come from the round line join of the outline.
    return polygon(pts, fill, stroke, width, opacity)


def heart(cx, cy, size, fill="pink_deep", stroke="ink", width=OUTLINE, opacity=None) -> str:
    s = size / 2
    d = (f"M{_num(cx)},{_num(cy + s * 0.9)} "
         f"C{_num(cx - s * 1.4)},{_num(cy - s * 0.1)} {_num(cx - s * 0.9)},{_num(cy - s * 1.1)} "
         f"{_num(cx)},{_num(cy - s * 0.45)} "
         f"C{_num(cx + s * 0.9)},{_num(cy - s * 1.1)} {_num(cx + s * 1.4)},{_num(cy - s * 0.1)} "
         f"{_num(cx)},{_num(cy + s * 0.9)}Z")
    return path(d, fill, stroke, width, opacity)


def shine(cx, cy, r, opacity=0.8) -> str:
    """The small white highlight that makes a flat shape read as glossy."""
    return ellipse(cx, cy, r, r * 0.6, fill="white", stroke=None, opacity=opacity, rotate=-30)


def group(*children: str, transform: str = "", opacity=None) -> str:
    attrs = f' transform="{transform}"' if transform else ""
    if opacity is not None:
        attrs += f' opacity="{_num(opacity)}"'
    return f"<g{attrs}>" + "".join(children) + "</g>"


def text(x, y, content, size=24, fill="ink", weight="bold", anchor="middle") -> str:
    safe = content.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{_num(x)}" y="{_num(y)}" font-family="DejaVu Sans" font-size="{_num(size)}"'
            f' font-weight="{weight}" text-anchor="{anchor}" fill="{color(fill)}">{safe}</text>')


def round_button(size: float, face: str, *icon: str) -> str:
    """The shared button: a round, raised pastel disc with a darker rim, a drop
    shade and a glossy highlight, with an icon drawn over it in a 100 x 100 box
    centred on the button. Children read it as something to press."""
    c = size / 2
    r = size / 2 - OUTLINE - 3
    k = size / 100
    body = [
        circle(c, c + 4 * k, r, fill="shadow", stroke=None),
        circle(c, c, r, fill=darker(face, 0.15)),
        circle(c, c - 3 * k, r - 6 * k, fill=face, stroke=None),
        shine(c - r * 0.45, c - r * 0.5, r * 0.22),
        group(*icon, transform=f"translate({_num(c - 50 * k)},{_num(c - 52 * k)}) scale({_num(k)})"),
    ]
    return "".join(body)


class Svg:
    """An SVG document of width x height pixels showing the box (x, y, w, h) of
    the drawing (the whole drawing by default)."""

    def __init__(self, width: int, height: int, view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.parts: list[str] = []

    def add(self, *fragments: str) -> "Svg":
        self.parts.extend(fragments)
        return self

    def text(self) -> str:
        vx, vy, vw, vh = self.view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}"'
                f' viewBox="{_num(vx)} {_num(vy)} {_num(vw)} {_num(vh)}">'
                + "".join(self.parts) + "</svg>\n")
