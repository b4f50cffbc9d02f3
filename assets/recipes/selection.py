"""The activity selection scene: a garden with swaying trees, two birds and four
cards that each show their activity (face spa, hand and foot spa, make-up,
dress-up) with the girls themselves."""

from __future__ import annotations

from art import (PALETTE, Svg, circle, color, darker, ellipse, group, heart, lighter, path, rounded,
                 shine, star, text)
from jobs import Picture, TextFile
from recipes.contact_sheet import MAKEUP, SPA_SHOWN, figure_svg, place
from recipes.girls import closeups, rigs
from recipes.girls.style import GIRL2
from recipes.menu import pop_in, sparkle
from scene import Timeline, nested, node, scene_file, sprite

W, H = 960, 640
DIR = "scenes/selection/"
CARD_W, CARD_H = 184, 244
CARD_X = (150, 370, 590, 810)
CARD_Y = 330
BIRD_Y = (606, 500)
FLIGHT = 600          # frames a bird takes to cross the sky


# Pictures ---------------------------------------------------------------------

def cloud(cx: float, cy: float, s: float) -> str:
    return group(*(circle(x, 0, r, fill="white", stroke=None) for x, r in ((-40, 26), (-10, 38), (28, 30), (55, 20))),
                 ellipse(5, 20, 75, 16, fill="white", stroke=None),
                 transform=f"translate({cx},{cy}) scale({s})", opacity=0.95)


def flower(x: float, y: float, petal: str) -> str:
    petals = [circle(x + dx, y + dy, 7, fill=petal, width=2.5) for dx, dy in ((0, -9), (9, 0), (0, 9), (-9, 0))]
    return group(path(f"M{x},{y + 8} L{x},{y + 30}", fill=None, stroke="mint_deep", width=3), *petals,
                 circle(x, y, 6, fill="gold", width=2.5))


def garden() -> Svg:
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{color("sky")}"/>',
            f'<rect y="250" width="{W}" height="200" fill="{lighter(color("sky"), 0.3)}"/>',
            circle(860, 90, 46, fill="butter", width=4), shine(845, 75, 12),
            cloud(130, 150, 1.0), cloud(560, 200, 0.7), cloud(760, 250, 0.6))
    svg.add(path("M0,430 Q240,340 480,420 T960,400 V640 H0Z", fill="mint", width=4),
            path("M0,520 Q300,460 620,520 Q800,550 960,500 V640 H0Z", fill="leaf", width=4))
    for i in range(16):
        x = 30 + i * 60
        svg.add(flower(x, 560 + (i % 3) * 20, ("pink_deep", "white", "lavender_deep", "coral")[i % 4]))
    svg.add(f'<text x="480" y="96" font-family="DejaVu Sans" font-weight="bold" font-size="52" '
            f'text-anchor="middle" fill="white" stroke="{color("ink")}" stroke-width="5" '
            f'paint-order="stroke" stroke-linejoin="round">Choose your game!</text>')
    return svg


def tree() -> Svg:
    svg = Svg(170, 340)
    svg.add(path("M72,340 L76,170 Q60,140 50,130 M86,200 Q110,170 120,160", fill=None, stroke="cocoa", width=6),
            rounded(70, 160, 30, 180, 12, fill="cocoa", width=4))
    for cx, cy, r in ((85, 90, 72), (40, 140, 42), (130, 140, 40), (85, 40, 40)):
        svg.add(circle(cx, cy, r, fill="leaf", width=4))
    for cx, cy in ((60, 80), (110, 110), (80, 150), (120, 60), (45, 130)):
        svg.add(circle(cx, cy, 9, fill="pink_deep", width=2.5), shine(cx - 3, cy - 3, 2.5))
    return svg


def bird_body(colour: str) -> Svg:
    svg = Svg(64, 48)
    svg.add(path("M6,22 L0,12 L14,18Z", fill=darker(colour, 0.1), width=3),       # tail
            ellipse(30, 26, 22, 17, fill=colour, width=3.5),
            ellipse(34, 32, 12, 8, fill="white", stroke=None, opacity=0.7),
            path("M50,20 L62,24 L50,28Z", fill="gold", width=2.5),                # beak
            circle(44, 19, 3.5, fill="ink", stroke=None), circle(45, 18, 1.2, fill="white", stroke=None))
    return svg


def bird_wing(colour: str) -> Svg:
    return Svg(40, 26).add(path("M4,20 Q16,0 36,4 Q30,18 4,20Z", fill=lighter(colour, 0.2), width=3))


def card_frame(face: str, label: str, art: list[str]) -> Svg:
    w, h = CARD_W, CARD_H
    svg = Svg(w, h)
    svg.add(rounded(4, 9, w - 8, h - 12, 26, fill="shadow", stroke=None),
            rounded(4, 4, w - 8, h - 12, 26, fill=face, width=5),
            f'<clipPath id="window"><rect x="16" y="16" width="{w - 32}" height="{h - 78}" rx="18"/></clipPath>',
            rounded(16, 16, w - 32, h - 78, 18, fill="cream", stroke=None),
            f'<g clip-path="url(#window)">' + "".join(art) + "</g>",
            rounded(16, 16, w - 32, h - 78, 18, fill=None, width=3),
            text(w / 2, h - 30, label, 25, "white"),
            shine(30, 14, 6))
    return svg


def face_spa_art() -> list[str]:
    rig, _ = rigs()["SpaGirl1.csb"]
    return [ellipse(92, 200, 80, 20, fill="mint", stroke=None),
            place(figure_svg(rig, {}, SPA_SHOWN), 10, 18, 0.38),
            star(150, 36, 10, 4, 0.4, fill="white", stroke="gold", width=2)]


def hand_spa_art() -> list[str]:
    parts = [place(layer.text(), 14, 24, 0.5)
             for layer in (closeups.hand(GIRL2), closeups.nails(GIRL2, PALETTE["pink_deep"]))]
    bubbles = [circle(x, y, r, fill="white", stroke="sky_deep", width=2, opacity=0.9)
               for x, y, r in ((140, 120, 12), (156, 96, 8), (30, 150, 10), (150, 150, 6))]
    bottle = [rounded(128, 30, 26, 40, 8, fill="pink_deep", width=3), rounded(134, 14, 14, 18, 4, fill="ink", width=2),
              shine(134, 42, 4)]
    return parts + bubbles + bottle


def make_up_art() -> list[str]:
    rig, _ = rigs()["MakeUpCh2.csb"]
    lipstick = [rounded(136, 120, 22, 44, 5, fill="gold", width=3),
                path("M138,120 L138,100 Q147,88 156,98 L156,120Z", fill="pink_deep", width=3)]
    return [place(figure_svg(rig, {}, MAKEUP), 2, 18, 0.38)] + lipstick + [
        heart(34, 40, 20, fill="pink_deep", width=2.5)]


def dress_up_art() -> list[str]:
    rig, _ = rigs()["DressUpG1_1.csb"]
    dressed = {"cap": True, "braslet": True}
    hanger = [path("M128,40 Q128,28 138,28 Q148,28 146,38 L138,46 L112,64 L164,64Z", fill=None, width=3),
              path("M118,64 L158,64 L170,134 Q138,144 106,134Z", fill="lavender_deep", width=3),
              star(138, 96, 8, 5, 0.5, fill="white", stroke=None)]
    return [place(figure_svg(rig, {"rightSholderBone": 40, "leftSholderBone": -40}, dressed), -6, 4, 0.33)] + hanger


CARDS = (  # (label, face colour, art)
    ("Face Spa", "mint_deep", face_spa_art),
    ("Hand Spa", "sky_deep", hand_spa_art),
    ("Make-up", "pink_deep", make_up_art),
    ("Dress-up", "lavender_deep", dress_up_art),
)
BIRDS = ("pink_deep", "sky_deep")


def pictures() -> list:
    out = [Picture(DIR + "bg.png", garden()), Picture(DIR + "tree.png", tree()),
           Picture(DIR + "sparkle.png", sparkle(36))]
    for i, colour in enumerate(BIRDS):
        out += [Picture(f"{DIR}bird{i}.png", bird_body(PALETTE[colour])),
                Picture(f"{DIR}wing{i}.png", bird_wing(PALETTE[colour]))]
    for i, (label, face, art) in enumerate(CARDS, 1):
        out.append(Picture(f"{DIR}card{i}.png", card_frame(face, label, art())))
    return out


# Scene files --------------------------------------------------------------------

def bird_file(index: int) -> str:
    """A bird crossing the sky, left to right for the first, back for the second,
    flapping as it goes."""
    facing = 1 if index == 0 else -1
    start, end = (-60, W + 60) if facing > 0 else (W + 60, -60)
    body = sprite("body", f"{DIR}bird{index}.png", position=(start, 0), scale=(facing, 1), children=[
        sprite("wing", f"{DIR}wing{index}.png", position=(26, 30), anchor=(0.1, 0.3))])
    root = node("bird", children=[body])
    tl = Timeline()
    with tl.animation("fly", FLIGHT) as a:
        steps = 10
        a.keys("body", "position", *((f * FLIGHT // steps, (start + (end - start) * f / steps, 12 * (f % 2)),
                                      "sineInOut") for f in range(steps + 1)))
        flaps = [(f, 25 if (f // 10) % 2 == 0 else -20, "sineInOut") for f in range(0, FLIGHT, 10)]
        a.keys("wing", "rotation", *flaps, (FLIGHT, 25))
    return scene_file(root, tl)


def card_file(index: int) -> str:
    root = sprite("card", f"{DIR}card{index}.png", children=[
        sprite("shine", DIR + "sparkle.png", position=(CARD_W - 22, CARD_H - 22), opacity=0)])
    tl = Timeline()
    with tl.animation("ani1", 36) as a:
        pop_in(a, "", 0, 36)
        a.keys("", "rotation", (0, -14, "backOut"), (36, 0))
    with tl.animation("ani2", 120) as a:
        a.keys("", "scale", (0, (1, 1), "sineInOut"), (60, (1.05, 1.05), "sineInOut"), (120, (1, 1)))
        a.keys("shine", "opacity", (0, 0, "sineInOut"), (30, 255, "sineInOut"), (60, 0), (120, 0))
        a.keys("shine", "rotation", (0, 0), (60, 90), (120, 90))
    return scene_file(root, tl)


def selection_scene() -> str:
    children = [sprite("bg", DIR + "bg.png", position=(W / 2, H / 2)),
                sprite("treeLeft", DIR + "tree.png", position=(40, 150), anchor=(0.5, 0)),
                sprite("treeRight", DIR + "tree.png", position=(922, 140), anchor=(0.5, 0), scale=(-1, 1))]
    children += [nested(f"bird{i + 1}", f"birdFly_{i}.csb", position=(0, y)) for i, y in enumerate(BIRD_Y)]
    children += [nested(f"select{i + 1}", f"SelectionAni{i + 1}.csb", position=(x, CARD_Y))
                 for i, x in enumerate(CARD_X)]
    root = node("rootNode", size=(W, H), children=children)
    tl = Timeline()
    with tl.animation("tree", 180) as a:
        a.keys("treeLeft", "rotation", (0, 0, "sineInOut"), (90, 4, "sineInOut"), (180, 0))
        a.keys("treeRight", "rotation", (0, 0, "sineInOut"), (90, -3, "sineInOut"), (180, 0))
    return scene_file(root, tl)


def jobs() -> list:
    out = pictures() + [TextFile("scenes/Selection.csb", selection_scene())]
    out += [TextFile(f"scenes/birdFly_{i}.csb", bird_file(i)) for i in range(len(BIRDS))]
    out += [TextFile(f"scenes/SelectionAni{i}.csb", card_file(i)) for i in range(1, len(CARDS) + 1)]
    return out
