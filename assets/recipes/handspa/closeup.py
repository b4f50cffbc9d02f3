"""The close-up of the hand spa ("Level2_Working.csb"): girl 1's foot in a soak
basin, then her hand on a cushion for the lotion and the manicure. Its node
space is the salon's, so tools here are tested against the salon's zones."""

from __future__ import annotations

from art import Svg, circle, color, lighter, path, rounded
from jobs import Picture, TextFile
from recipes.girls import closeups
from recipes.girls.style import GIRL1
from recipes.handspa import tools
from recipes.handspa.salon import AWAY_X, H, W, from_frame, pulse, slide
from scene import Timeline, node, particle, scene_file, sprite

DIR = "scenes/handspa/closeup/"
CLOSEUP = f"{GIRL1.folder}closeup/"
HAND_SCALE = 1.4
HAND_AT, HAND_BELOW = (480, 80), (480, -420)
HAND_LAYERS = ("hand", "lotion", "longNails1", "longNails2", "roughEdges", "polish")
CUTS = ((2, 3), (0, 1))                      # nails of the first and the second cut
JUG, LOTION, CUTTER, FILER, BOTTLE = (707, 138), (847, 170), (817, 145), (814, 116), (850, 120)
DONE = (790, 420)                            # beside the tub, clear of the leg
PICK = {"jugBlink": 60, "lotionBlink": 455, "handRub": 730, "nailBlink": 890, "nailBlink2": 1225,
        "fillerBlink": 1605, "nailPolsih": 1720}
RUB_DONE = 765                               # frame shown once the lotion is rubbed in


def backdrop() -> Svg:
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{color("mint")}"/>')
    for x in range(-40, W + 40, 64):
        for y in range(-40, H + 40, 64):
            svg.add(circle(x + (y // 64 % 2) * 32, y, 6, fill=lighter(color("mint"), 0.45), stroke=None))
    svg.add(rounded(150, 150, 660, 520, 120, fill="pink"),                    # the cushion
            rounded(190, 190, 580, 460, 96, fill=None, stroke="white", width=8))
    return svg


def shin() -> Svg:
    """The leg above the foot, running up past the top edge; its sides only are
    outlined, so that it joins the foot."""
    svg = Svg(72, 300)
    svg.add(f'<rect x="4" width="64" height="300" fill="{GIRL1.skin}"/>',
            path("M4,0 L4,300 M68,0 L68,300", fill=None, width=4))
    return svg


def pictures() -> list:
    return [
        Picture(DIR + "backdrop.png", backdrop()), Picture(DIR + "shin.png", shin()),
        Picture(DIR + "tub.png", tools.tub()),
        Picture(DIR + "water.png", tools.water()), Picture(DIR + "stream.png", tools.stream()),
        Picture(DIR + "jug.png", tools.jug()), Picture(DIR + "done.png", tools.done_button()),
        Picture(DIR + "lotion.png", tools.lotion_layer(closeups.NAILS)),
        Picture(DIR + "lotionBottle.png", tools.lotion_bottle()), Picture(DIR + "handRub.png", tools.hand_puff()),
        Picture(DIR + "nailCutter.png", tools.nail_cutter()), Picture(DIR + "filler.png", tools.nail_file()),
        Picture(DIR + "nailPolish.png", tools.polish_bottle(color("pink_deep"))),
        Picture(DIR + "brush.png", tools.polish_brush(color("pink_deep"))),
        *(Picture(f"{DIR}longNails{i + 1}.png", closeups.nails(GIRL1, grown=True, which=cut))
          for i, cut in enumerate(CUTS)),
    ]


def working_tree() -> dict:
    foot = node("footGroup", children=[
        sprite("tub", DIR + "tub.png", position=(480, 220)),
        sprite("foot", CLOSEUP + "foot.png", position=(472, 236), scale=0.8),
        sprite("shin", DIR + "shin.png", position=(472, 495), scale=(0.95, 1)),
        sprite("water", DIR + "water.png", position=(480, 224), opacity=0),
    ])
    hand_images = {"hand": CLOSEUP + "hand.png", "lotion": DIR + "lotion.png", "polish": CLOSEUP + "polish.png",
                   "roughEdges": CLOSEUP + "roughEdges.png",
                   "longNails1": DIR + "longNails1.png", "longNails2": DIR + "longNails2.png"}
    hand = [sprite(name, hand_images[name], position=HAND_BELOW, scale=HAND_SCALE,
                   opacity=0 if name in ("lotion", "roughEdges", "polish") else None) for name in HAND_LAYERS]
    children = [
        sprite("backdrop", DIR + "backdrop.png", position=(W / 2, H / 2)),
        foot,
        *hand,
        sprite("stream", DIR + "stream.png", position=(560, 300), visible=False),
        sprite("jug", DIR + "jug.png", position=JUG),
        sprite("done", DIR + "done.png", position=DONE),
        sprite("lotionBottle", DIR + "lotionBottle.png", position=(AWAY_X, LOTION[1])),
        sprite("handRub", DIR + "handRub.png", position=(582.35, 239.12), visible=False),
        sprite("nailCutter", DIR + "nailCutter.png", position=(AWAY_X, CUTTER[1])),
        sprite("filler", DIR + "filler.png", position=(AWAY_X, FILER[1])),
        sprite("nailPolish", DIR + "nailPolish.png", position=(AWAY_X, BOTTLE[1]), children=[
            sprite("nailStick", DIR + "brush.png", position=(38, 88), z=-1)]),
        sprite("polisher", DIR + "brush.png", position=(850, 163), visible=False),
        node("fillerDummy", position=(385, 150), size=(205, 80)),
        particle("starPart", "particles/starPart.plist", position=(480, 230)),
    ]
    return node("working", size=(W, H), children=children)


def waiting(tl: Timeline, name: str, target: str, length: int = 60) -> None:
    from_frame(tl, PICK[name])
    with tl.animation(name, length) as a:
        pulse(a, target, length, 1.1)


def pour(a, tool: str, rest, over, tilt: float, length: int = 180):
    """The tool goes over the girl, tips, rights itself and leaves to the right."""
    a.keys(tool, "position", (0, rest, "sineInOut"), (30, over, "hold"), (150, over, "quadIn"),
           (length, (AWAY_X, over[1])))
    a.keys(tool, "rotation", (0, 0, "sineInOut"), (45, tilt, "hold"), (130, tilt, "sineInOut"), (150, 0))


def cut(a, nails: str, over):
    a.keys("nailCutter", "position", (0, CUTTER, "sineInOut"), (30, over, "hold"), (140, over, "sineInOut"),
           (170, CUTTER))
    a.keys("nailCutter", "rotation", (0, 0), *((40 + 12 * i, -14 if i % 2 == 0 else 0) for i in range(8)),
           (180, 0))
    a.keys(nails, "visible", (0, True), (90, False))


def working_timeline() -> Timeline:
    tl = Timeline()
    waiting(tl, "jugBlink", "jug")
    with tl.animation("jugMove", 180) as a:
        pour(a, "jug", JUG, (600, 380), -60)
        a.keys("stream", "visible", (0, False), (40, True), (130, False))
        a.keys("water", "opacity", (0, 0), (40, 0), (140, 255))
    with tl.animation("footZoom", 90) as a:
        slide(a, "footGroup", (0, 0), (-720, 0), 60, "backIn")
        for layer in HAND_LAYERS:
            a.keys(layer, "position", (0, HAND_BELOW), (30, HAND_BELOW, "backOut"), (90, HAND_AT))
    with tl.animation("lotionIn", 45) as a:
        slide(a, "lotionBottle", (AWAY_X, LOTION[1]), LOTION, 45, "backOut")
    waiting(tl, "lotionBlink", "lotionBottle")
    with tl.animation("lotionMove", 180) as a:
        pour(a, "lotionBottle", LOTION, (500, 340), 160)
    # The lotion's opacity is the stages' alone (poured in, rubbed away): a key
    # here would put it back each time the timeline is paused at a pick.
    waiting(tl, "handRub", "handRub", RUB_DONE - 1 - PICK["handRub"])
    with tl.animation("nailCutter", 45) as a:
        slide(a, "nailCutter", (AWAY_X, CUTTER[1]), CUTTER, 45, "backOut")
    waiting(tl, "nailBlink", "nailCutter")
    with tl.animation("nailMove1", 180) as a:
        cut(a, "longNails1", (548, 214))
    waiting(tl, "nailBlink2", "nailCutter")
    with tl.animation("nailMove2", 180) as a:
        cut(a, "longNails2", (432, 222))
    with tl.animation("fillerIn", 45) as a:
        slide(a, "nailCutter", CUTTER, (AWAY_X, CUTTER[1]), 30, "quadIn")
        slide(a, "filler", (AWAY_X, FILER[1]), FILER, 45, "backOut")
    waiting(tl, "fillerBlink", "filler")
    with tl.animation("polishIn", 45) as a:
        slide(a, "nailPolish", (AWAY_X, BOTTLE[1]), BOTTLE, 45, "backOut")
        # Where the file went; pausing on a later frame must not bring it back.
        a.keys("filler", "position", (0, (1125.78, FILER[1])), (45, (1125.78, FILER[1])))
    waiting(tl, "nailPolsih", "nailPolish")
    return tl


def jobs() -> list:
    return pictures() + [TextFile("scenes/Level2_Working.csb", scene_file(working_tree(), working_timeline()))]
