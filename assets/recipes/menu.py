"""The main menu: its stage, the title, the play, more-fun, rate-us and privacy
buttons and the rate-us panel, with their scene files."""

from __future__ import annotations

from art import (PALETTE, Svg, circle, color, darker, ellipse, group, heart, lighter, path, polygon,
                 round_button, rounded, shine, star, text)
from jobs import Picture, TextFile
from recipes.loading import title
from scene import Timeline, nested, node, particle, scene_file, sprite

W, H = 960, 640
DIR = "scenes/menu/"
PLAY = 190            # the play button's disc
ROUND = 124           # more fun and rate us
GIRL_X = (150, 810)   # where the girls stand once they are in
BOARD = (500, 270)    # the rate-us panel
# Its yes and no lie in the band between the play button and the title, where no
# other button of the menu answers.
RATE_Y = 432


# Shared pieces (the level-complete popup uses them too) ----------------------

def pill(width: int, height: int, face: str, label: str) -> Svg:
    """A raised, rounded text button."""
    r = (height - 10) / 2
    return Svg(width, height).add(
        rounded(4, 8, width - 8, height - 10, r, fill="shadow", stroke=None),
        rounded(4, 4, width - 8, height - 10, r, fill=darker(color(face), 0.15)),
        rounded(9, 7, width - 18, height - 20, r - 4, fill=face, stroke=None),
        shine(width * 0.22, height * 0.3, height * 0.12),
        text(width / 2, height / 2 + height * 0.14, label, height * 0.42, "white"))


def shade() -> Svg:
    """The full-screen veil under a panel; scene files fade it in by opacity."""
    return Svg(W, H).add(f'<rect width="{W}" height="{H}" fill="{color("ink")}"/>')


def sparkle(size: int = 40) -> Svg:
    c = size / 2
    return Svg(size, size).add(star(c, c, c - 3, 4, 0.38, fill="white", stroke="gold", width=2))


def pop_in(a, target: str, start: int, end: int, full=(1, 1)):
    """Scale from nothing to `full` with a little overshoot, between two frames."""
    if start > 0:
        a.keys(target, "scale", (0, (0, 0)))
    a.keys(target, "scale", (start, (0, 0), "backOut"), (end, full))


def bouncy_button(root_name: str, image: str) -> str:
    """A round button that spins in ("moreAppsIn") and then rocks ("moreApps")."""
    root = sprite(root_name, image)
    tl = Timeline()
    with tl.animation("moreAppsIn", 36) as a:
        pop_in(a, "", 0, 36)
        a.keys("", "rotation", (0, -200, "backOut"), (36, 0))
    with tl.animation("moreApps", 120) as a:
        a.keys("", "rotation", (0, 0, "sineInOut"), (30, 7, "sineInOut"), (90, -7, "sineInOut"), (120, 0))
        a.keys("", "scale", (0, (1, 1), "sineInOut"), (60, (1.06, 1.06), "sineInOut"), (120, (1, 1)))
    return scene_file(root, tl)


# Pictures ---------------------------------------------------------------------

def bunting(svg: Svg, y: float, sag: float) -> None:
    """A string of little flags hung across the top of the stage."""
    colours = ("pink_deep", "gold", "mint_deep", "sky_deep", "lavender_deep")
    svg.add(path(f"M-10,{y} Q{W / 2},{y + 2 * sag} {W + 10},{y}", fill=None, width=3))
    for i in range(15):
        x = 20 + i * 66
        t = x / W
        top = y + 4 * sag * t * (1 - t)
        svg.add(polygon([(x - 20, top), (x + 20, top), (x, top + 40)], fill=colours[i % 5], width=3))


def curtain(x: float, facing: int) -> str:
    """A soft stage curtain gathered to one side."""
    edge = x + facing * 120
    return path(f"M{x},0 L{edge},0 Q{edge - facing * 30},260 {x + facing * 40},420 "
                f"Q{x + facing * 60},520 {x + facing * 20},560 L{x},560Z", fill="pink", width=4)


def stage_background() -> Svg:
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{color("lilac")}"/>')
    for x in range(0, W, 80):   # soft wallpaper stripes
        svg.add(f'<rect x="{x}" width="40" height="{H}" fill="{lighter(color("lilac"), 0.3)}"/>')
    # The arched window with the sky behind the title.
    svg.add(path("M230,330 L230,170 Q480,-40 730,170 L730,330Z", fill="sky", width=5),
            ellipse(380, 190, 60, 20, fill="white", stroke=None, opacity=0.9),
            ellipse(600, 150, 80, 24, fill="white", stroke=None, opacity=0.9),
            path("M480,66 L480,330 M230,250 L730,250", fill=None, width=4))
    for i, (x, y) in enumerate(((300, 120), (660, 230), (420, 280))):
        svg.add(star(x, y, 10 + 4 * i, 4, 0.4, fill="white", stroke=None, opacity=0.9))
    svg.add(curtain(0, 1), curtain(W, -1))
    bunting(svg, 20, 30)
    # The stage floor, with a spotlight where the play button stands.
    svg.add(f'<rect y="470" width="{W}" height="{H - 470}" fill="{color("peach")}"/>',
            path(f"M0,470 L{W},470", fill=None, width=5),
            ellipse(480, 400, 190, 60, fill="butter", stroke=None, opacity=0.55))
    for x in range(0, W, 120):
        svg.add(path(f"M{x},470 L{x - 60},{H}", fill=None, stroke=darker(color("peach"), 0.08), width=3))
    for x, y in ((90, 420), (870, 430), (250, 600), (700, 610)):
        svg.add(heart(x, y, 30, fill="pink_deep", opacity=0.8))
    return svg


def title_picture() -> Svg:
    svg = Svg(640, 160)
    svg.add(ellipse(320, 100, 300, 56, fill="white", stroke=None, opacity=0.55))
    title(svg, 320, 122, 108)
    return svg


def play_button() -> Svg:
    c = PLAY / 2
    svg = Svg(PLAY, PLAY)
    svg.add(circle(c, c + 5, c - 6, fill="shadow", stroke=None),
            circle(c, c, c - 6, fill="gold"),
            circle(c, c, c - 26, fill=darker(PALETTE["pink_deep"], 0.1)),
            circle(c, c - 4, c - 32, fill="pink_deep", stroke=None),
            shine(c - 34, c - 36, 14))
    for i in range(12):   # the bulbs round the rim
        svg.add(f'<g transform="rotate({i * 30} {c} {c})">',
                circle(c, 13, 6, fill="white" if i % 2 else "butter", width=2), "</g>")
    svg.add(path(f"M{c - 20},{c - 34} L{c + 36},{c} L{c - 20},{c + 34} Z", fill="white", width=5))
    return svg


def balloons():
    out = []
    for x, y, colour in ((34, 40, "pink_deep"), (66, 36, "sky_deep"), (50, 28, "gold")):
        out += [path(f"M{x},{y + 20} Q{x - 6},{y + 40} 50,84", fill=None, width=2.5),
                ellipse(x, y, 16, 20, fill=colour, width=3), shine(x - 6, y - 8, 4)]
    return out


def star_icon():
    return [star(50, 52, 38, 5, 0.48, fill="white", width=4), heart(50, 56, 22, fill="pink_deep", width=2.5)]


def shield():
    return [path("M50,16 L80,28 Q80,68 50,86 Q20,68 20,28Z", fill="white"),
            path("M36,50 L47,61 L66,38", fill=None, stroke="mint_deep", width=7)]


def rate_board() -> Svg:
    """The panel above the play button; its yes and no sit on its lower edge,
    clear of every button of the menu."""
    w, h = BOARD
    svg = Svg(w, h)
    svg.add(rounded(8, 38, w - 16, h - 44, 36, fill="shadow", stroke=None),
            rounded(8, 30, w - 16, h - 44, 36, fill="cream", width=5),
            rounded(110, 4, w - 220, 60, 30, fill="pink_deep", width=5),
            text(w / 2, 46, "Rate us!", 34, "white"),
            text(w / 2, 104, "Do you love Glimmora?", 28, "ink"))
    for i in range(5):
        x = w / 2 + (i - 2) * 66
        svg.add(star(x, 146, 24, 5, 0.5, fill="gold", width=4), shine(x - 8, 138, 4))
    return svg


def pictures() -> list:
    return [
        Picture(DIR + "bg.png", stage_background()),
        Picture(DIR + "title.png", title_picture()),
        Picture(DIR + "sparkle.png", sparkle()),
        Picture(DIR + "play.png", play_button()),
        Picture(DIR + "moreFun.png", Svg(ROUND, ROUND).add(round_button(ROUND, PALETTE["lavender"], *balloons()))),
        Picture(DIR + "rateUs.png", Svg(ROUND, ROUND).add(round_button(ROUND, PALETTE["gold"], *star_icon()))),
        Picture(DIR + "privacy.png", Svg(66, 66).add(round_button(66, PALETTE["mint"], *shield()))),
        Picture(DIR + "shade.png", shade()),
        Picture(DIR + "rateBoard.png", rate_board()),
        Picture(DIR + "yes.png", pill(150, 70, "mint_deep", "Yes!")),
        Picture(DIR + "no.png", pill(150, 70, "pink_deep", "Later")),
    ]


# Scene files --------------------------------------------------------------------

def title_file() -> str:
    sparks = [(60, 120), (560, 130), (300, 20)]
    root = sprite("title", DIR + "title.png", children=[
        sprite(f"spark{i}", DIR + "sparkle.png", position=p, scale=0.2) for i, p in enumerate(sparks)])
    tl = Timeline()
    with tl.animation("tittleIn", 45) as a:
        a.keys("", "scale", (0, (0, 0), "elasticOut"), (45, (1, 1)))
    with tl.animation("blink", 90) as a:
        for i in range(len(sparks)):
            start = i * 30
            keys = [(0, (0.2, 0.2))] if start else []
            keys += [(start, (0.2, 0.2), "sineInOut"), (start + 15, (1.1, 1.1), "sineInOut"),
                     (start + 30, (0.2, 0.2))]
            if start + 30 < 90:
                keys.append((90, (0.2, 0.2)))
            a.keys(f"spark{i}", "scale", *keys)
    with tl.animation("touchani", 40) as a:
        a.keys("", "scale", (0, (1, 1), "quadOut"), (8, (1.12, 0.88), "quadInOut"), (18, (0.92, 1.1), "quadInOut"),
               (28, (1.04, 0.97), "quadInOut"), (40, (1, 1)))
        a.keys("", "rotation", (0, 0, "sineInOut"), (10, -4, "sineInOut"), (22, 4, "sineInOut"), (40, 0))
    return scene_file(root, tl)


def play_file() -> str:
    c = PLAY / 2
    root = node("play", size=(PLAY, PLAY), anchor=(0.5, 0.5), children=[
        sprite("play", DIR + "play.png", position=(c, c), children=[
            particle("playexp", "particles/playExplosion.plist", position=(c, c))])])
    tl = Timeline()
    with tl.animation("playIn", 30) as a:
        pop_in(a, "play", 0, 30)
    with tl.animation("play", 60) as a:
        a.keys("play", "scale", (0, (1, 1), "sineInOut"), (30, (1.08, 1.08), "sineInOut"), (60, (1, 1)))
    with tl.animation("outGoing", 40) as a:
        a.keys("play", "scale", (0, (1, 1), "quadOut"), (12, (1.25, 1.25), "backIn"), (40, (0, 0)))
        a.keys("play", "rotation", (0, 0, "quadIn"), (40, 180))
    return scene_file(root, tl)


def main_scene() -> str:
    root = node("rootNode", size=(W, H), children=[
        sprite("bg", DIR + "bg.png", position=(W / 2, H / 2)),
        nested("girl1", "Girl1.csb", position=(-200, 28), scale=0.9),
        nested("girl2", "Girl2.csb", position=(W + 200, 28), scale=0.9),
        nested("title", "Maintitle.csb", position=(480, 550)),
        nested("play", "MainplayBtn.csb", position=(480, 300)),
        nested("moreFun", "MainmoreFun.csb", position=(640, 150)),
        nested("rateUs", "Mainrateus.csb", position=(320, 150)),
        sprite("privacybtn", DIR + "privacy.png", position=(912, 592)),
    ])
    tl = Timeline()
    with tl.animation("girlIn", 50) as a:
        a.keys("girl1", "position", (0, (-200, 28), "backOut"), (50, (GIRL_X[0], 28)))
        a.keys("girl2", "position", (0, (W + 200, 28), "backOut"), (50, (GIRL_X[1], 28)))
    return scene_file(root, tl, {"girl1", "girl2"})


def rate_panel() -> str:
    root = node("rateUsPanel", size=(W, H), anchor=(0.5, 0.5), children=[
        sprite("shade", DIR + "shade.png", position=(W / 2, H / 2), opacity=0),
        sprite("board", DIR + "rateBoard.png", position=(480, RATE_Y - BOARD[1] / 2 + 208), scale=0),
        sprite("yes", DIR + "yes.png", position=(400, RATE_Y), scale=0),
        sprite("no", DIR + "no.png", position=(560, RATE_Y), scale=0),
    ])
    tl = Timeline()
    with tl.animation("rateusShow", 30) as a:
        a.keys("shade", "opacity", (0, 0), (15, 150))
        pop_in(a, "board", 0, 20)
        pop_in(a, "yes", 10, 30)
        pop_in(a, "no", 14, 30)
    with tl.animation("rateusout", 20) as a:
        a.keys("shade", "opacity", (0, 150), (20, 0))
        for name in ("board", "yes", "no"):
            a.keys(name, "scale", (0, (1, 1), "backIn"), (16, (0, 0)), (20, (0, 0)))
    return scene_file(root, tl)


def jobs() -> list:
    return pictures() + [
        TextFile("scenes/MainScene.csb", main_scene()),
        TextFile("scenes/Maintitle.csb", title_file()),
        TextFile("scenes/MainplayBtn.csb", play_file()),
        TextFile("scenes/MainmoreFun.csb", bouncy_button("moreFun", DIR + "moreFun.png")),
        TextFile("scenes/Mainrateus.csb", bouncy_button("rateUs", DIR + "rateUs.png")),
        TextFile("scenes/rateusland.csb", rate_panel()),
    ]
