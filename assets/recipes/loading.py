"""The two loading screens: the interstitial's picture with its bar, and the
start-up loading scene "promotion/loadingSc.csb" with its looping animation."""

from __future__ import annotations

from art import (Svg, circle, color, ellipse, group, heart, lighter, path, rounded, shine, star,
                 text)
from jobs import Picture, TextFile
from scene import Timeline, node, scene_file, sprite

W, H = 960, 640
BAR_W, BAR_H = 480, 30      # the fill; the frame is drawn around it


def sky(svg: Svg, top: str, bottom: str) -> Svg:
    """A soft two-band sky with round clouds and a few sparkles."""
    svg.add(f'<rect width="{W}" height="{H}" fill="{color(bottom)}"/>',
            f'<rect width="{W}" height="{H * 0.55:.0f}" fill="{color(top)}"/>',
            path(f"M0,{H * 0.55:.0f} Q{W / 4},{H * 0.48:.0f} {W / 2},{H * 0.55:.0f} "
                 f"T{W},{H * 0.55:.0f} V{H} H0 Z", fill=bottom, stroke=None))
    for cx, cy, s in ((150, 120, 1.0), (780, 90, 1.2), (620, 230, 0.7), (90, 300, 0.6)):
        svg.add(group(*(circle(x, 0, r, fill="white", stroke=None) for x, r in
                        ((-40, 26), (-10, 38), (28, 30), (55, 20))),
                      ellipse(5, 20, 75, 16, fill="white", stroke=None),
                      transform=f"translate({cx},{cy}) scale({s})", opacity=0.9))
    for i, (x, y) in enumerate(((300, 80), (880, 300), (60, 520), (900, 560), (420, 260), (700, 470))):
        svg.add(star(x, y, 10 + (i % 3) * 4, 4, 0.4, fill="white", stroke=None, opacity=0.8))
    return svg


def title(svg: Svg, cx: float, cy: float, size: float) -> Svg:
    """The game's name in round, outlined letters, each its own colour."""
    colours = ("pink_deep", "gold", "mint_deep", "sky_deep", "lavender_deep", "coral", "pink_deep", "gold")
    spans = "".join(f'<tspan fill="{color(c)}">{ch}</tspan>' for ch, c in zip("Glimmora", colours))
    svg.add(f'<text x="{cx:.1f}" y="{cy:.1f}" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size:.0f}" text-anchor="middle" stroke="{color("ink")}" '
            f'stroke-width="{size * 0.09:.1f}" paint-order="stroke" stroke-linejoin="round">{spans}</text>')
    return svg


def ad_background() -> Svg:
    svg = sky(Svg(W, H), "lilac", "pink")
    title(svg, W / 2, 300, 110)
    svg.add(text(W / 2, 420, "Loading...", 34, "ink"))
    for i, x in enumerate((330, 630)):
        svg.add(heart(x, 150 + i * 10, 46, fill="pink_deep"))
    return svg


def bar_frame() -> Svg:
    pad = 12
    w, h = BAR_W + 2 * pad, BAR_H + 2 * pad
    return Svg(w, h).add(rounded(3, 5, w - 6, h - 8, (h - 8) / 2, fill="shadow", stroke=None),
                         rounded(3, 3, w - 6, h - 8, (h - 8) / 2, fill="white"),
                         rounded(pad - 2, pad - 3, BAR_W + 4, BAR_H + 2, (BAR_H + 2) / 2, fill="lilac", stroke=None))


def bar_fill() -> Svg:
    svg = Svg(BAR_W, BAR_H)
    svg.add(rounded(0, 0, BAR_W, BAR_H, BAR_H / 2, fill="pink_deep", stroke=None))
    stripes = "".join(f"M{x},{BAR_H} l{BAR_H * 0.6},-{BAR_H} h14 l-{BAR_H * 0.6},{BAR_H} Z"
                      for x in range(-20, BAR_W, 36))
    svg.add(f'<clipPath id="bar"><rect width="{BAR_W}" height="{BAR_H}" rx="{BAR_H / 2}"/></clipPath>',
            f'<path d="{stripes}" fill="{lighter(color("pink_deep"), 0.3)}" clip-path="url(#bar)"/>',
            rounded(8, 4, BAR_W - 16, 6, 3, fill="white", stroke=None, opacity=0.55))
    return svg


# The start-up loading scene ---------------------------------------------------

def splash_background() -> Svg:
    return title(sky(Svg(W, H), "sky", "mint"), W / 2, 380, 120)


def badge(kind: str) -> Svg:
    svg = Svg(64, 64)
    if kind == "heart":
        svg.add(heart(32, 34, 50, fill="pink_deep"), shine(22, 24, 6))
    elif kind == "star":
        svg.add(star(32, 34, 28, 5, 0.5, fill="gold"), shine(25, 26, 5))
    else:
        svg.add(circle(32, 32, 26, fill="mint_deep"), shine(22, 22, 6))
    return svg


DOTS = ("heart", "star", "drop")


def loading_scene() -> str:
    children = [sprite("bg", "promotion/loading/bg.png", position=(W / 2, H / 2))]
    children += [sprite(f"dot{i}", f"promotion/loading/{kind}.png", position=(400 + 80 * i, 200))
                 for i, kind in enumerate(DOTS)]
    children.append(sprite("spark", "promotion/loading/star.png", position=(760, 470), scale=0.8))
    root = node("loadingNode", size=(W, H), children=children)

    tl = Timeline()
    with tl.animation("loadingAni", 60) as a:     # one second, looped
        for i in range(len(DOTS)):
            up = 10 + i * 10
            a.keys(f"dot{i}", "position", (0, (400 + 80 * i, 200)), (up, (400 + 80 * i, 200), "quadOut"),
                   (up + 12, (400 + 80 * i, 240), "quadIn"), (up + 24, (400 + 80 * i, 200)),
                   (60, (400 + 80 * i, 200)))
            a.keys(f"dot{i}", "scale", (0, (1, 1)), (up, (1, 1)), (up + 12, (1.15, 1.15)),
                   (up + 24, (1, 1)), (60, (1, 1)))
        a.keys("spark", "rotation", (0, 0), (60, 72))
        a.keys("spark", "scale", (0, (0.8, 0.8), "sineInOut"), (30, (1.0, 1.0), "sineInOut"), (60, (0.8, 0.8)))
    with tl.animation("Empty", 30) as a:          # everything at rest
        for i in range(len(DOTS)):
            a.keys(f"dot{i}", "position", (0, (400 + 80 * i, 200)))
            a.keys(f"dot{i}", "scale", (0, (1, 1)))
        a.keys("spark", "rotation", (0, 0))
        a.keys("spark", "scale", (0, (0.8, 0.8)))
    return scene_file(root, tl)


def jobs() -> list:
    out = [
        Picture("promotion/Adloading/bg.png", ad_background()),
        Picture("promotion/Adloading/strip.png", bar_frame()),
        Picture("promotion/Adloading/bar.png", bar_fill()),
        Picture("promotion/loading/bg.png", splash_background()),
        TextFile("promotion/loadingSc.csb", loading_scene()),
    ]
    out += [Picture(f"promotion/loading/{kind}.png", badge(kind)) for kind in DOTS]
    return out
