"""The promotion popups: the exit panel, the main-menu overlay, the big banner,
the more-apps gallery and the privacy popup's pictures, with their scene files."""

from __future__ import annotations

from art import PALETTE, Svg, circle, color, darker, heart, lighter, path, round_button, rounded, shine, star, text
from jobs import Picture, TextFile
from scene import Timeline, label, node, scene_file, sprite

W, H = 960, 640
CENTRE = (W / 2, H / 2)
DIM = "promotion/popups/dim.png"
CLOSE = "promotion/popups/close.png"


def dim() -> Svg:
    """The veil that a popup lays over the scene behind it."""
    return Svg(W, H).add(f'<rect width="{W}" height="{H}" fill="{color("ink")}" opacity="0.45"/>')


def cross_icon():
    return [path("M30,30 L70,70 M70,30 L30,70", fill=None, stroke="white", width=14),
            path("M30,30 L70,70 M70,30 L30,70", fill=None, stroke="ink", width=4)]


def close_button(size: int = 70) -> Svg:
    return Svg(size, size).add(round_button(size, PALETTE["pink_deep"], *cross_icon()))


def board(w: int, h: int, face: str = "cream", rim: str = "pink") -> list[str]:
    """A raised, rounded board with a coloured rim: the body of every panel."""
    return [rounded(6, 12, w - 12, h - 16, 36, fill="shadow", stroke=None),
            rounded(6, 4, w - 12, h - 16, 36, fill=rim),
            rounded(20, 18, w - 40, h - 44, 26, fill=face, stroke=None)]


def pill_button(w: int, h: int, face: str, word: str, icon: list[str]) -> Svg:
    """A wide rounded button with a word and a small icon, for yes/no choices."""
    return Svg(w, h).add(
        rounded(4, 8, w - 8, h - 10, (h - 10) / 2, fill="shadow", stroke=None),
        rounded(4, 3, w - 8, h - 10, (h - 10) / 2, fill=darker(PALETTE[face], 0.15)),
        rounded(10, 7, w - 20, h - 22, (h - 22) / 2, fill=face, stroke=None),
        shine(34, 18, 10),
        *icon,
        text(w / 2 + 18, h / 2 + 11, word, 32, "ink"))


def tick(x: float, y: float) -> list[str]:
    return [path(f"M{x - 14},{y} L{x - 4},{y + 11} L{x + 15},{y - 12}", fill=None, stroke="ink", width=7)]


def cross(x: float, y: float) -> list[str]:
    return [path(f"M{x - 11},{y - 11} L{x + 11},{y + 11} M{x + 11},{y - 11} L{x - 11},{y + 11}", fill=None,
                 stroke="ink", width=7)]


# The exit panel -------------------------------------------------------------

EXIT_W, EXIT_H = 560, 340
OPEN_AT = CENTRE
CLOSED_AT = (W / 2, H + EXIT_H)    # above the top edge: yes and no out of reach


def exit_board() -> Svg:
    svg = Svg(EXIT_W, EXIT_H).add(*board(EXIT_W, EXIT_H, "cream", "lavender"))
    svg.add(heart(64, 64, 34, fill="pink_deep"), star(EXIT_W - 64, 62, 20, fill="gold"),
            text(EXIT_W / 2, 108, "Do you want to", 38, "ink"),
            text(EXIT_W / 2, 156, "leave the game?", 38, "ink"))
    return svg


def exit_scene() -> str:
    root = node("exitPanel", size=(W, H), children=[
        sprite("dim", DIM, position=CENTRE, visible=False),
        sprite("text", "scenes/exit/panel.png", position=CLOSED_AT, children=[
            sprite("yes", "scenes/exit/yes.png", position=(150, 82)),
            sprite("no", "scenes/exit/no.png", position=(EXIT_W - 150, 82)),
        ]),
    ])
    tl = Timeline()
    with tl.animation("exitIn", 24) as a:
        a.keys("text", "position", (0, CLOSED_AT, "backOut"), (24, OPEN_AT))
        a.keys("dim", "visible", (0, False), (1, True))
        a.keys("dim", "opacity", (0, 0), (12, 255))
    with tl.animation("exitOut", 18) as a:
        a.keys("text", "position", (0, OPEN_AT, "backIn"), (18, CLOSED_AT))
        a.keys("dim", "opacity", (0, 255), (18, 0))
        a.keys("dim", "visible", (0, True), (18, False))
    return scene_file(root, tl)


# The parent gate ---------------------------------------------------------------
# The game writes the question and the answers over these in large bold text.

GATE_W, GATE_H = 620, 400


def gate_board() -> Svg:
    svg = Svg(GATE_W, GATE_H).add(*board(GATE_W, GATE_H, "cream", "sky"))
    # A padlock: this panel is for grown-ups.
    svg.add(rounded(52, 58, 50, 40, 8, fill="gold"),
            path("M62,58 L62,46 Q77,26 92,46 L92,58", fill=None, stroke="ink", width=6),
            circle(77, 76, 5, fill="ink", stroke=None),
            text(GATE_W / 2 + 24, 90, "For grown-ups", 36, "ink"))
    return svg


def gate_answer() -> Svg:
    return Svg(130, 130).add(round_button(130, PALETTE["mint"]))


# The main-menu overlay --------------------------------------------------------

def ad_card() -> Svg:
    svg = Svg(240, 150).add(*board(240, 150, "white", "sky"))
    svg.add(star(60, 70, 26, fill="gold"), text(150, 68, "New", 30, "pink_deep"),
            text(150, 102, "games!", 26, "ink"))
    return svg


def new_badge() -> Svg:
    svg = Svg(96, 96).add(star(48, 50, 44, 10, 0.78, fill="pink_deep"))
    svg.add(text(48, 59, "NEW", 24, "white"))
    return svg


PRIVACY_CORNER = (912, 592)   # where the main menu has its privacy button


def overlay_scene() -> str:
    # "privacyBtn" marks the menu's privacy corner without a picture of its own:
    # the main menu draws and answers its own privacy button.
    root = node("overlayNode", size=(W, H), children=[
        sprite("ad", "scenes/mainad/ad.png", position=(820, 470)),
        sprite("newImg", "scenes/mainad/new.png", position=(900, 580)),
        node("privacyBtn", position=PRIVACY_CORNER, size=(70, 70), anchor=(0.5, 0.5)),
        sprite("modal", "scenes/mainad/ad.png", position=CENTRE, visible=False, children=[
            label("link", "See more games", position=(120, 24), fontSize=18, color=(74, 53, 82)),
        ]),
    ])
    tl = Timeline()
    with tl.animation("policyOutGoing", 20) as a:
        a.keys("privacyBtn", "position", (0, PRIVACY_CORNER, "backIn"), (20, (PRIVACY_CORNER[0], H + 80)))
        a.keys("privacyBtn", "opacity", (0, 255), (20, 0))
    return scene_file(root, tl)


# The big banner ---------------------------------------------------------------

BANNER_W, BANNER_H = 720, 420


def banner_frame() -> Svg:
    w, h = BANNER_W + 36, BANNER_H + 36
    return Svg(w, h).add(rounded(4, 10, w - 8, h - 12, 30, fill="shadow", stroke=None),
                         rounded(4, 4, w - 8, h - 12, 30, fill="gold"),
                         rounded(14, 12, w - 28, h - 30, 20, fill=lighter(PALETTE["gold"], 0.5), stroke=None))


def banner_placeholder() -> Svg:
    """What the banner shows before any promoted app's picture has arrived."""
    svg = Svg(BANNER_W, BANNER_H)
    svg.add(rounded(0, 0, BANNER_W, BANNER_H, 18, fill="sky", stroke=None),
            rounded(0, BANNER_H * 0.62, BANNER_W, BANNER_H * 0.38, 18, fill="mint", stroke=None))
    for x, y, r in ((120, 120, 30), (600, 90, 24), (610, 360, 18), (110, 350, 22)):
        svg.add(star(x, y, r, fill="gold"))
    svg.add(heart(360, 150, 90, fill="pink_deep"), shine(330, 120, 12),
            text(BANNER_W / 2, 290, "More fun is on the way!", 40, "ink"))
    return svg


def banner_scene() -> str:
    # The card scales as a whole, so that code may size the picture in "white"
    # to fit whatever was downloaded.
    corner = (BANNER_W / 2 + 4, BANNER_H / 2 + 4)
    root = node("bannerNode", size=(W, H), children=[
        sprite("dim", DIM, position=CENTRE),
        node("card", position=CENTRE, children=[
            sprite("frame", "promotion/bigbanner/frame.png"),
            sprite("white", "promotion/bigbanner/white.png"),
        ]),
        sprite("cross", CLOSE, position=(CENTRE[0] + corner[0], CENTRE[1] + corner[1])),
    ])
    parts = ("dim", "card", "cross")
    tl = Timeline()
    with tl.animation("ShowAdd", 24) as a:
        for part in parts:
            a.keys(part, "visible", (0, True))
        a.keys("dim", "opacity", (0, 0), (10, 255))
        a.keys("card", "scale", (0, (0.3, 0.3), "backOut"), (18, (1, 1)), (24, (1, 1)))
        a.keys("cross", "scale", (0, (0, 0)), (14, (0, 0), "backOut"), (24, (1, 1)))
    with tl.animation("Empty", 1) as a:
        for part in parts:
            a.keys(part, "visible", (0, False))
    return scene_file(root, tl)


# The more-apps gallery ----------------------------------------------------------

TILE = 170
BOARD_W, BOARD_H = 860, 560
PAGE_ONE = [(270, 400), (480, 400), (690, 400), (270, 190), (480, 190), (690, 190)]
PAGE_TWO = [(270, 400), (480, 400), (690, 400), (375, 190), (585, 190)]


def gallery_board() -> Svg:
    svg = Svg(BOARD_W, BOARD_H).add(*board(BOARD_W, BOARD_H, "cream", "mint_deep"))
    svg.add(rounded(BOARD_W / 2 - 190, 26, 380, 60, 30, fill="pink_deep"),
            text(BOARD_W / 2, 68, "More fun apps", 34, "white"),
            star(BOARD_W / 2 - 230, 56, 18, fill="gold"), star(BOARD_W / 2 + 230, 56, 18, fill="gold"))
    return svg


def tile_placeholder() -> Svg:
    """A slot whose promoted app has not arrived: a wrapped surprise."""
    svg = Svg(TILE, TILE).add(rounded(5, 9, TILE - 10, TILE - 12, 28, fill="shadow", stroke=None),
                              rounded(5, 5, TILE - 10, TILE - 12, 28, fill="lilac"))
    svg.add(rounded(45, 62, 80, 62, 8, fill="pink"), rounded(38, 48, 94, 20, 6, fill="pink_deep"),
            rounded(78, 48, 14, 76, 2, fill="gold", width=3),
            path("M85,48 Q62,20 56,42 Q60,50 85,48 Q108,20 114,42 Q110,50 85,48", fill="gold", width=3),
            text(TILE / 2, 150, "Soon!", 20, "ink"))
    return svg


def arrow_icon(left: bool):
    d = "M18,40 L54,40 L54,22 L84,50 L54,78 L54,60 L18,60 Z"
    icon = path(d, fill="white")
    return [f'<g transform="translate(100,0) scale(-1,1)">{icon}</g>' if left else icon]


def page_button(left: bool) -> Svg:
    return Svg(76, 76).add(round_button(76, PALETTE["sky_deep"], *arrow_icon(left)))


def gallery_scene() -> str:
    tiles = "promotion/moreapps/tile.png"
    page1 = node("page1", size=(W, H), children=[
        sprite(f"exitAd_{i}", tiles, position=p) for i, p in enumerate(PAGE_ONE)])
    page2 = node("page2", size=(W, H), children=[
        sprite(f"exitAd_{i + len(PAGE_ONE)}", tiles, position=p) for i, p in enumerate(PAGE_TWO)])
    root = node("galleryNode", size=(W, H), children=[
        sprite("dim", DIM, position=CENTRE),
        sprite("board", "promotion/moreapps/board.png", position=(W / 2, 310)),
        page1, page2,
        sprite("crossbtn", CLOSE, position=(W / 2 + BOARD_W / 2 - 22, 310 + BOARD_H / 2 - 22)),
        sprite("nextbtn", "promotion/moreapps/next.png", position=(W / 2 + BOARD_W / 2 - 8, 300)),
        sprite("backbtn", "promotion/moreapps/back.png", position=(W / 2 - BOARD_W / 2 + 8, 300)),
    ])
    always = ("dim", "board", "crossbtn")
    tl = Timeline()
    with tl.animation("showScreen", 20) as a:       # page one slides in from the left
        for part in always + ("page1",):
            a.keys(part, "visible", (0, True))
        a.keys("page2", "visible", (0, False))
        a.keys("page1", "position", (0, (-W, 0), "quadOut"), (16, (0, 0)), (20, (0, 0)))
        a.keys("page2", "position", (0, (W, 0)))
        a.keys("nextbtn", "visible", (0, True))
        a.keys("backbtn", "visible", (0, False))
    with tl.animation("nextScreen", 20) as a:       # page two slides in from the right
        for part in always + ("page2",):
            a.keys(part, "visible", (0, True))
        a.keys("page1", "visible", (0, False))
        a.keys("page2", "position", (0, (W, 0), "quadOut"), (16, (0, 0)), (20, (0, 0)))
        a.keys("page1", "position", (0, (-W, 0)))
        a.keys("nextbtn", "visible", (0, False))
        a.keys("backbtn", "visible", (0, True))
    with tl.animation("Empty", 1) as a:
        for part in always + ("page1", "page2", "nextbtn", "backbtn"):
            a.keys(part, "visible", (0, False))
    return scene_file(root, tl)


# The privacy popup's pictures -----------------------------------------------------

# The web view's window, in the panel picture (880 x 520 centred on the screen,
# SVG coordinates): the view sits at (475.26, 304.47), 800 x 400.
PANEL_W, PANEL_H = 880, 520
WINDOW = (475.26 - 400 - (W - PANEL_W) / 2, (H + PANEL_H) / 2 - (304.47 + 200), 800, 400)


def policy_panel() -> Svg:
    x, y, w, h = WINDOW
    outer = f"M0,0 H{PANEL_W} V{PANEL_H} H0 Z"
    hole = f"M{x:.2f},{y:.2f} V{y + h:.2f} H{x + w:.2f} V{y:.2f} Z"
    svg = Svg(PANEL_W, PANEL_H)
    svg.add(f'<clipPath id="frame"><path d="{outer} {hole}" clip-rule="evenodd"/></clipPath>',
            f'<g clip-path="url(#frame)">', *board(PANEL_W, PANEL_H, "white", "sky_deep"), "</g>",
            rounded(x - 3, y - 3, w + 6, h + 6, 6, fill=None, stroke="ink", width=4),
            text(PANEL_W / 2, 60, "Our privacy promise", 34, "ink"),
            heart(PANEL_W / 2 - 230, 48, 30, fill="pink_deep"), heart(PANEL_W / 2 + 230, 48, 30, fill="pink_deep"))
    return svg


def policy_backdrop() -> Svg:
    svg = Svg(W, H).add(f'<rect width="{W}" height="{H}" fill="{color("cream")}"/>')
    for i in range(12):
        svg.add(circle(60 + (i % 6) * 170, 80 + (i // 6) * 480, 26, fill=lighter(PALETTE["lilac"], 0.4), stroke=None))
    return svg


def policy_close() -> Svg:
    return close_button(100)


def cookies_notice() -> Svg:
    w, h = W, 84
    svg = Svg(w, h).add(rounded(-20, 0, w + 40, h + 20, 26, fill="lilac"),
                        circle(46, 44, 22, fill="gold"), circle(39, 37, 4, fill="cocoa", stroke=None),
                        circle(53, 47, 4, fill="cocoa", stroke=None), circle(42, 53, 3, fill="cocoa", stroke=None))
    svg.add(text(84, 40, "Glimmora keeps its settings and your photos on this computer.", 20, "ink", anchor="start"),
            text(84, 66, "Tap here to read our privacy page.", 18, "ink", weight="normal", anchor="start"))
    return svg


def ok_button() -> Svg:
    w, h = 112, 64
    return Svg(w, h).add(
        rounded(4, 8, w - 8, h - 10, 26, fill="shadow", stroke=None),
        rounded(4, 3, w - 8, h - 10, 26, fill=darker(PALETTE["mint_deep"], 0.15)),
        rounded(10, 7, w - 20, h - 22, 20, fill="mint_deep", stroke=None),
        text(w / 2, h / 2 + 8, "OK", 28, "white"))


def jobs() -> list:
    return [
        Picture(DIM, dim()),
        Picture(CLOSE, close_button()),
        Picture("scenes/exit/panel.png", exit_board()),
        Picture("scenes/exit/yes.png", pill_button(200, 84, "coral", "Yes", tick(52, 38))),
        Picture("scenes/exit/no.png", pill_button(200, 84, "mint", "No", cross(52, 38))),
        TextFile("scenes/exitMenu.csb", exit_scene()),
        Picture("promotion/gate/board.png", gate_board()),
        Picture("promotion/gate/answer.png", gate_answer()),
        Picture("scenes/mainad/ad.png", ad_card()),
        Picture("scenes/mainad/new.png", new_badge()),
        TextFile("scenes/mainAd.csb", overlay_scene()),
        Picture("promotion/bigbanner/frame.png", banner_frame()),
        Picture("promotion/bigbanner/white.png", banner_placeholder()),
        TextFile("promotion/BigBannerland.csb", banner_scene()),
        Picture("promotion/moreapps/board.png", gallery_board()),
        Picture("promotion/moreapps/tile.png", tile_placeholder()),
        Picture("promotion/moreapps/next.png", page_button(False)),
        Picture("promotion/moreapps/back.png", page_button(True)),
        TextFile("promotion/moreappPromotionland.csb", gallery_scene()),
        Picture("privecypolicy/backPenal.png", policy_panel()),
        Picture("privecypolicy/white.png", policy_backdrop()),
        Picture("privecypolicy/cross.png", policy_close()),
        Picture("privecypolicy/cookiesBg.png", cookies_notice()),
        Picture("privecypolicy/okbtn.png", ok_button()),
    ]
