"""The salon picture of the hand spa ("Level2.csb"): girl 1 stretched out on a
spa bed with both legs bare, girl 2 behind the counter, the tool trolley on the
right. Its timeline carries every stage's visible effect: the tools coming and
going, the wax strips laid on the legs and pulled off with the hairs."""

from __future__ import annotations

from art import PALETTE, Svg, color, ellipse, lighter, path, rounded
from jobs import Picture, TextFile
from recipes.girls import closeups
from recipes.girls.style import GIRL1
from recipes.handspa import tools
from recipes import clouds
from scene import Timeline, nested, node, particle, scene_file, sprite

W, H = 960, 640
DIR = "scenes/handspa/"
LEG_SCALE = 0.62
TOES = ((538, 122), (546, 135), (549, 148), (547, 160), (540, 171))   # at the foot of the leg picture
LEGS = ((505, 300), (505, 188))                    # far leg, near leg
STRIPS = ((600, 300), (585, 188), (390, 300), (395, 188))
STRIP_HOME = (836.1, 135)
AWAY_X = 1100                                      # past the right edge, where tools wait
GIRL1_AT, BLANKET_AT = (165, 215), (180, 190)
COAT_AT = (505, 244)
# Frames where code pauses the timeline while a tool is held; each is the first
# frame of that tool's waiting animation, so the tool shows at rest.
PICK = {"waxBlink": 310, "stripBlink1": 450, "stripBlink2": 610, "stripBlink3": 790, "stripBlink4": 945,
        "maskBlink": 1375, "towel": 1715}


# Pictures ---------------------------------------------------------------------

def room() -> Svg:
    svg = Svg(W, H)
    svg.add(f'<rect width="{W}" height="{H}" fill="{color("lilac")}"/>')
    for x in range(0, W, 80):   # soft wallpaper stripes
        svg.add(f'<rect x="{x}" y="0" width="40" height="{H}" fill="{lighter(color("lilac"), 0.35)}"/>')
    svg.add(rounded(360, 36, 220, 216, 26, fill="sky", width=5),              # the window's sky
            path(f"M0,470 L{W},470 L{W},{H} L0,{H}Z", fill="peach", width=5),
            path(f"M0,500 L{W},500", fill=None, stroke=lighter(color("peach"), 0.4), width=6))
    for x in range(40, W, 120):
        svg.add(path(f"M{x},470 L{x - 30},{H}", fill=None, stroke=lighter(color("peach"), 0.4), width=4))
    svg.add(rounded(40, 70, 200, 14, 6, fill="cocoa", width=4))             # shelf with towels and a plant
    for i, face in enumerate(("pink", "mint", "sky")):
        svg.add(rounded(52 + i * 40, 40, 36, 30, 10, fill=face, width=3))
    svg.add(rounded(184, 40, 40, 30, 8, fill="coral", width=3),
            ellipse(204, 26, 22, 16, fill="leaf", width=3), ellipse(192, 18, 10, 14, fill="leaf", width=3))
    return svg


def window_frame() -> Svg:
    svg = Svg(260, 240)
    svg.add(rounded(20, 12, 220, 216, 26, fill=None, stroke="white", width=16),
            rounded(20, 12, 220, 216, 26, fill=None, width=4),
            path("M130,12 L130,228 M20,120 L240,120", fill=None, stroke="white", width=10),
            path("M4,4 Q40,120 10,236 L0,236 L0,4Z", fill="pink_deep", width=4),
            path("M256,4 Q220,120 250,236 L260,236 L260,4Z", fill="pink_deep", width=4))
    return svg


def counter() -> Svg:
    svg = Svg(310, 130)
    svg.add(rounded(6, 20, 298, 106, 18, fill="white"), rounded(0, 6, 310, 28, 12, fill="lavender_deep"),
            rounded(30, 54, 250, 50, 14, fill="lavender", width=3))
    for x, face in ((40, "pink"), (70, "mint_deep")):
        svg.add(rounded(x, -2, 22, 10, 4, fill=face, width=2))
    return svg


def spa_bed() -> Svg:
    svg = Svg(660, 230)
    svg.add(rounded(30, 150, 20, 76, 6, fill="grey", width=4), rounded(610, 150, 20, 76, 6, fill="grey", width=4),
            rounded(6, 60, 648, 110, 40, fill="mint"),
            rounded(20, 74, 620, 30, 15, fill="white", stroke=None, opacity=0.45),
            rounded(0, 20, 210, 80, 34, fill="mint_deep"))                  # the raised head end
    return svg


def blanket() -> Svg:
    svg = Svg(340, 180)
    svg.add(path("M20,40 Q170,0 320,30 Q340,100 310,170 L30,176 Q0,110 20,40Z", fill="white"),
            path("M40,60 Q170,26 300,52", fill=None, stroke="pink", width=8),
            path("M36,150 Q170,130 306,146", fill=None, stroke="pink", width=8))
    return svg


def pictures() -> list:
    leg = closeups.leg(GIRL1, hairs=False)
    leg.add(*(ellipse(x, y, 9, 7.5, fill=GIRL1.skin, width=3) for x, y in TOES))
    leg_w, leg_h = round(leg.width * LEG_SCALE), round(leg.height * LEG_SCALE)
    coat_w, coat_h = 360, 240
    # Each leg's top-left corner in the coat's box, whose centre is COAT_AT.
    corners = [(x - leg_w / 2 - COAT_AT[0] + coat_w / 2, COAT_AT[1] + coat_h / 2 - (y + leg_h / 2)) for x, y in LEGS]
    patches = [(x - COAT_AT[0] + coat_w / 2, COAT_AT[1] + coat_h / 2 - y, 124, 66) for x, y in STRIPS]
    return [
        Picture(DIR + "room.png", room()), Picture(DIR + "window.png", window_frame()),
        Picture(DIR + "counter.png", counter()), Picture(DIR + "bed.png", spa_bed()),
        Picture(DIR + "blanket.png", blanket()),
        Picture(DIR + "leg.png", Svg(leg_w, leg_h, (0, 0, leg.width, leg.height)).add(*leg.parts)),
        Picture(DIR + "hairs.png", tools.hairs()), Picture(DIR + "wax.png", tools.wax_patch()),
        # Open under the strips' patches, so that each strip pulled takes its own patch.
        Picture(DIR + "waxGlaze.png", tools.coat(coat_w, coat_h, corners, LEG_SCALE, tools.WAX, "butter", patches)),
        Picture(DIR + "mask.png", tools.coat(coat_w, coat_h, corners, LEG_SCALE, PALETTE["cucumber"], "white")),
        Picture(DIR + "drops.png", tools.droplets(coat_w, coat_h, corners, LEG_SCALE)),
        Picture(DIR + "strip.png", tools.strip()), Picture(DIR + "waxBox.png", tools.wax_box()),
        Picture(DIR + "waxBrush.png", tools.wax_brush()), Picture(DIR + "maskBrush.png", tools.mask_brush()),
        Picture(DIR + "shower.png", tools.shower()), Picture(DIR + "towel.png", tools.towel_folded()),
        Picture(DIR + "towelHeld.png", tools.towel_held()), Picture(DIR + "trolley.png", tools.tray()),
        Picture(DIR + "bar.png", tools.bar_frame()), Picture(DIR + "barFill.png", tools.bar_fill()),
    ]


# Scene files ------------------------------------------------------------------

def zone(name: str, x: float, y: float, w: float, h: float) -> dict:
    """An invisible box that tools are tested against."""
    return node(name, position=(x, y), size=(w, h))


def salon_tree() -> dict:
    away = lambda y: (AWAY_X, y)  # noqa: E731
    legs = node("legs", children=[sprite(f"leg{i + 1}", DIR + "leg.png", position=p) for i, p in enumerate(LEGS)]
                + [sprite(f"hairs{i + 1}", DIR + "hairs.png", position=p) for i, p in enumerate(STRIPS)])
    children = [
        sprite("room", DIR + "room.png", position=(W / 2, H / 2)),
        nested("clouds", clouds.FILE, position=(355, 440), scale=0.23),   # seen through the window
        sprite("window", DIR + "window.png", position=(470, 494)),
        nested("Girl2", "Level2_Girl2.csb", position=(730, 372), scale=0.46),
        sprite("counter", DIR + "counter.png", position=(730, 345)),
        sprite("bed", DIR + "bed.png", position=(330, 175)),
        nested("Girl1", "Level2_Girl1.csb", position=(-300, GIRL1_AT[1]), scale=0.6, rotation=-8),
        sprite("blanket", DIR + "blanket.png", position=(-285, BLANKET_AT[1])),
        node("legsMove", position=(-465, 0), children=[legs]),
        *(sprite(f"wax{i + 1}", DIR + "wax.png", position=p) for i, p in enumerate(STRIPS)),
        sprite("wax5", DIR + "waxGlaze.png", position=COAT_AT),
        sprite("mask", DIR + "mask.png", position=COAT_AT, opacity=0),
        # Left by the shower, dried off by the towel.
        sprite("drops", DIR + "drops.png", position=COAT_AT, opacity=0),
        sprite("trolley", DIR + "trolley.png", position=(835, 88)),
        sprite("waxBox", DIR + "waxBox.png", position=away(120)),
        sprite("waxBrush", DIR + "waxBrush.png", position=away(119)),
        *(sprite(f"strip{i + 1}", DIR + "strip.png", position=away(135)) for i in range(4)),
        *(sprite(f"handP{i + 1}", "hand-XS.png", position=(x, y - 48), visible=False)
          for i, (x, y) in enumerate(STRIPS)),
        sprite("maskBrush", DIR + "maskBrush.png", position=away(105)),
        sprite("towel", DIR + "towel.png", position=away(124)),
        sprite("towel1", DIR + "towelHeld.png", position=(845, 124), visible=False),
        sprite("shower", DIR + "shower.png", position=away(142), children=[
            particle("showerParticles", "particles/showerWater.plist", position=(40, 50))]),
        zone("dummy", 330, 120, 320, 230),
        zone("dummyStrip", 350, 160, 290, 180),
        nested("working", "Level2_Working.csb", visible=False),
        # Over the close-up too: the rubs there show their progress, and the
        # button is seen where it answers.
        sprite("bar", DIR + "bar.png", position=(480, 606), z=1, children=[
            sprite("inner", DIR + "barFill.png", position=(8, 18), anchor=(0, 0.5), scale=(0, 1))]),
        sprite("apppromotionbtn", "moregame.png", position=(906, 586), z=1),
    ]
    return node("rootNode", size=(W, H), children=children)


def pulse(a, target: str, length: int, top: float = 1.12):
    half = length // 2
    a.keys(target, "scale", (0, (1, 1), "sineInOut"), (half, (top, top), "sineInOut"), (length, (1, 1)))


def slide(a, target: str, start, end, length: int, ease: str = "quadOut"):
    a.keys(target, "position", (0, start, ease), (length, end))


def from_frame(tl: Timeline, frame: int) -> None:
    """Starts the next animation on frame, leaving the frames before it unused."""
    if tl.next_frame > frame:
        raise ValueError(f"frame {frame} is already taken (next free {tl.next_frame})")
    tl.next_frame = frame


def waiting(tl: Timeline, name: str, target: str, length: int = 60) -> None:
    from_frame(tl, PICK[name])
    with tl.animation(name, length) as a:
        pulse(a, target, length)


def salon_timeline() -> Timeline:
    tl = Timeline()
    with tl.animation("girl1In", 60) as a:
        slide(a, "Girl1", (-300, GIRL1_AT[1]), GIRL1_AT, 60, "backOut")
        slide(a, "blanket", (-285, BLANKET_AT[1]), BLANKET_AT, 60, "backOut")
        slide(a, "legsMove", (-465, 0), (0, 0), 60, "backOut")
    with tl.animation("waxIn", 60) as a:
        slide(a, "waxBox", (AWAY_X, 120), (760, 120), 45, "backOut")
        slide(a, "waxBrush", (AWAY_X, 119), (840, 119), 60, "backOut")
    with tl.animation("waxRub", 150) as a:   # the spatula dips into the warm wax
        a.keys("waxBrush", "position", (0, (840, 119), "sineInOut"), (40, (770, 170), "sineInOut"),
               (110, (770, 170), "sineInOut"), (150, (840, 119)))
        a.keys("waxBrush", "rotation", (0, 0, "sineInOut"), (40, -35, "sineInOut"), (70, -20, "sineInOut"),
               (110, -35, "sineInOut"), (150, 0))
        a.keys("waxBrush", "scale", (0, (1, 1)), (150, (1, 1)))
    waiting(tl, "waxBlink", "waxBrush")
    with tl.animation("waxGo", 45) as a:
        slide(a, "waxBrush", (840, 119), (AWAY_X, 119), 45, "quadIn")
        slide(a, "waxBox", (760, 120), (AWAY_X, 120), 45, "quadIn")
    for i, spot in enumerate(STRIPS):
        strip = f"strip{i + 1}"
        with tl.animation(f"stripIn{i + 1}", 30) as a:
            slide(a, strip, (AWAY_X, STRIP_HOME[1]), STRIP_HOME, 30, "backOut")
        waiting(tl, f"stripBlink{i + 1}", strip)
        with tl.animation(f"stripMove{i + 1}", 45) as a:
            slide(a, strip, STRIP_HOME, spot, 45, "sineInOut")
    with tl.animation("change", 60) as a:    # the strips are pressed down firmly
        for i in range(4):
            a.keys(f"strip{i + 1}", "scale", (0, (1, 1), "sineInOut"), (20 + 8 * i, (0.9, 0.86), "sineInOut"),
                   (60, (1, 1)))
    for i, (x, y) in enumerate(STRIPS):
        strip = f"strip{i + 1}"
        with tl.animation(f"out{i + 1}", 45) as a:
            a.keys(strip, "position", (0, (x, y), "quadIn"), (45, (x + 140, y + 260)))
            a.keys(strip, "rotation", (0, 0, "quadIn"), (45, 70))
            a.keys(strip, "opacity", (0, 255), (30, 255), (45, 0))
            a.keys(f"hairs{i + 1}", "visible", (0, True), (8, False))
            a.keys(f"wax{i + 1}", "visible", (0, True), (8, False))
            if i == 3:
                a.keys("wax5", "visible", (0, True), (8, False))
    with tl.animation("maskIn", 45) as a:
        slide(a, "maskBrush", (AWAY_X, 105), (870, 105), 45, "backOut")
    waiting(tl, "maskBlink", "maskBrush")
    with tl.animation("maskGo", 45) as a:
        slide(a, "maskBrush", (870, 105), (AWAY_X, 105), 45, "quadIn")
    with tl.animation("showerIn", 45) as a:
        slide(a, "shower", (AWAY_X, 142), (855, 142), 45, "backOut")
    with tl.animation("showerGo", 45) as a:
        slide(a, "shower", (855, 142), (AWAY_X, 142), 45, "quadIn")
    with tl.animation("towelIn", 45) as a:
        slide(a, "towel", (AWAY_X, 124), (845, 124), 45, "backOut")
    waiting(tl, "towel", "towel")
    with tl.animation("towelGo", 45) as a:
        slide(a, "towel", (845, 124), (AWAY_X, 124), 45, "quadIn")
    with tl.animation("girlGo", 90) as a:
        slide(a, "Girl1", GIRL1_AT, (-300, GIRL1_AT[1]), 90, "backIn")
        slide(a, "blanket", BLANKET_AT, (-285, BLANKET_AT[1]), 90, "backIn")
        slide(a, "legsMove", (0, 0), (-700, 0), 90, "backIn")
    return tl


def jobs() -> list:
    return pictures() + [TextFile("scenes/Level2.csb", scene_file(salon_tree(), salon_timeline()))]
