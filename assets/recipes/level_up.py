"""The level-complete popup: a board with a trophy and a cheering text, hearts
and stars, and the home, replay and next buttons."""

from __future__ import annotations

from art import PALETTE, Svg, heart, path, round_button, rounded, shine, star
from jobs import Picture, TextFile
from recipes import menu
from recipes.menu import pop_in
from scene import Timeline, label, nested, node, particle, scene_file, sprite

W, H = 960, 640
DIR = "scenes/levelUp/"
BOARD_W, BOARD_H = 560, 360
BUTTON_SCALE = 1.3
TEXT_COLOUR = (224, 72, 127)
# The two girls cheer on either side of the board, in the look they keep.
GIRL_SCALE = 0.6
GIRLS_AT = ((112, 24), (848, 24))


def trophy() -> list[str]:
    return [path("M236,40 L324,40 Q326,110 280,124 Q234,110 236,40Z", fill="gold", width=5),
            path("M238,52 Q206,52 210,78 Q214,98 240,96", fill=None, width=5),
            path("M322,52 Q354,52 350,78 Q346,98 320,96", fill=None, width=5),
            rounded(266, 122, 28, 20, 4, fill="gold", width=4), rounded(246, 140, 68, 18, 6, fill="cocoa", width=4),
            star(280, 76, 18, 5, 0.5, fill="white", stroke=None), shine(254, 58, 6)]


def board() -> Svg:
    w, h = BOARD_W, BOARD_H
    svg = Svg(w, h)
    svg.add(rounded(10, 70, w - 20, h - 78, 44, fill="shadow", stroke=None),
            rounded(10, 62, w - 20, h - 78, 44, fill="cream", width=5),
            rounded(28, 80, w - 56, h - 114, 32, fill=None, stroke="pink", width=4))
    svg.add(*trophy())
    for x, y, s in ((80, 120, 34), (480, 120, 34), (110, 250, 24), (450, 250, 24)):
        svg.add(heart(x, y, s, fill="pink_deep", width=3))
    for x, y in ((160, 100), (400, 100)):
        svg.add(star(x, y, 16, 5, 0.5, fill="gold", width=3))
    return svg


def replay_icon() -> list[str]:
    """A round arrow, going round clockwise."""
    arc = "M30,62 A24,24 0 1 1 70,66"
    return [path(arc, fill=None, width=17), path(arc, fill=None, stroke="white", width=10),
            path("M58,60 L82,58 L76,82Z", fill="white", width=3.5)]


def level_up_file() -> str:
    buttons = (("home", "home.png", 360), ("replay", DIR + "replay.png", 480), ("next", "next.png", 600))
    root = node("popupRoot", size=(W, H), anchor=(0.5, 0.5), children=[
        sprite("shade", menu.DIR + "shade.png", position=(W / 2, H / 2), opacity=0),
        *(nested(f"girl{i + 1}", f"DressUpG1_{i + 1}.csb", position=at, scale=0) for i, at in enumerate(GIRLS_AT)),
        particle("heart0", "particles/levelHearts.plist", position=(250, 220)),
        particle("heart1", "particles/levelHearts.plist", position=(710, 220)),
        sprite("popup", DIR + "board.png", position=(480, 350), scale=0, children=[
            label("Text", "Well done!", position=(BOARD_W / 2, 150), fontSize=62, color=TEXT_COLOUR)]),
        *(sprite(name, image, position=(x, 168), scale=0) for name, image, x in buttons),
        particle("star", "particles/levelStars.plist", position=(480, 660)),
    ])
    tl = Timeline()
    full = (BUTTON_SCALE, BUTTON_SCALE)
    with tl.animation("ToyRewardGiven", 84) as a:
        a.keys("shade", "opacity", (0, 0), (18, 160))
        pop_in(a, "popup", 0, 30)
        for i in range(len(GIRLS_AT)):
            pop_in(a, f"girl{i + 1}", 10 + 8 * i, 40 + 8 * i, (GIRL_SCALE, GIRL_SCALE))
        for i, (name, _, _) in enumerate(buttons):
            pop_in(a, name, 40 + 10 * i, 64 + 10 * i, full)
    with tl.animation("TextAni", 60) as a:
        a.keys("Text", "scale", (0, (1, 1), "sineInOut"), (30, (1.1, 1.1), "sineInOut"), (60, (1, 1)))
        a.keys("Text", "rotation", (0, 0, "sineInOut"), (15, -3, "sineInOut"), (45, 3, "sineInOut"), (60, 0))
    return scene_file(root, tl)


def jobs() -> list:
    return [
        Picture(DIR + "board.png", board()),
        Picture(DIR + "replay.png", Svg(66, 66).add(round_button(66, PALETTE["coral"], *replay_icon()))),
        TextFile("scenes/levelUpMenu.csb", level_up_file()),
    ]
