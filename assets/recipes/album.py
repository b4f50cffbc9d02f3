"""The album of the photos a child took, opened from the selection scene: a
board of six photo frames a page with arrows for paging, a large frame for one
photo with a bin to delete it, and the selection scene's two buttons, the album
itself and the fresh start that takes the girls' looks off."""

from __future__ import annotations

from art import (PALETTE, Svg, circle, heart, lighter, path, polygon, round_button, rounded, shine,
                 star, text)
from jobs import Picture, TextFile
from recipes.furniture import BUTTON, button
from recipes.menu import pop_in
from recipes.promotion import CLOSE, DIM, board
from scene import Timeline, label, node, scene_file, sprite

W, H = 960, 640
DIR = "scenes/album/"
BOARD_W, BOARD_H = 820, 560
# Photos keep the screen's 3:2; each frame holds its photo in this box.
THUMB_W, THUMB_H = 210, 140
LARGE_W, LARGE_H = 600, 400
FRAME_RIM = 12
COLUMNS = (165, 410, 655)
ROWS = (372, 180)
LARGE_AT = (390, 262)
TEXT_COLOUR = (74, 53, 82)


# Buttons ------------------------------------------------------------------------

def album_icon():
    """A photo album: a pink cover with a photo of a hill and a heart on it."""
    return [rounded(22, 18, 60, 68, 8, fill="pink_deep"), rounded(16, 14, 12, 76, 5, fill="rose"),
            rounded(36, 30, 38, 30, 4, fill="white", width=3),
            path("M38,56 L50,44 L58,52 L64,46 L72,56Z", fill="mint_deep", stroke=None),
            circle(64, 38, 4, fill="gold", stroke=None), heart(55, 72, 12, fill="white", width=2.5)]


def fresh_start_icon():
    """A round arrow about a sparkle: everything back to the start."""
    arc = "M28,58 A24,24 0 1 0 40,30"
    return [path(arc, fill=None, width=15), path(arc, fill=None, stroke="white", width=8),
            polygon([(26, 20), (50, 28), (32, 46)], fill="white", width=3.5),
            star(52, 52, 15, 4, 0.4, fill="gold", width=3)]


def arrow_icon(facing: int):
    """A fat arrow, pointing right (1) or left (-1)."""
    pts = [(18, 40), (54, 40), (54, 22), (84, 50), (54, 78), (54, 60), (18, 60)]
    return [polygon([(50 + facing * (x - 50), y) for x, y in pts], fill="white")]


def bin_icon():
    return [rounded(28, 34, 44, 50, 7, fill="white"), rounded(20, 24, 60, 12, 5, fill="white"),
            rounded(40, 14, 20, 12, 4, fill="white", width=3),
            *(path(f"M{x},44 L{x},74", fill=None, stroke="coral", width=5) for x in (40, 50, 60))]


def grid_icon():
    return [rounded(20 + 32 * (i % 2), 20 + 32 * (i // 2), 28, 28, 6, fill="white", width=3) for i in range(4)]


# The board and the frames ----------------------------------------------------------

def album_board() -> Svg:
    svg = Svg(BOARD_W, BOARD_H).add(*board(BOARD_W, BOARD_H, "cream", "lavender"))
    for x, y, s in ((54, 50, 22), (BOARD_W - 54, 50, 22)):
        svg.add(heart(x, y, s, fill="pink_deep", width=3))
    svg.add(star(150, 46, 14, fill="gold", width=3), star(BOARD_W - 150, 46, 14, fill="gold", width=3),
            text(BOARD_W / 2, 62, "My photos", 40, "ink"))
    return svg


def frame(w: int, h: int, tape: str) -> Svg:
    """A white photo frame with a strip of tape on top; the photo fills its middle."""
    fw, fh = w + 2 * FRAME_RIM, h + 2 * FRAME_RIM
    svg = Svg(fw + 8, fh + 24)   # the photo's middle is the picture's
    svg.add(rounded(4, 16, fw, fh, 10, fill="shadow", stroke=None),
            rounded(4, 12, fw, fh, 10, fill="white", width=3),
            rounded(4 + FRAME_RIM, 12 + FRAME_RIM, w, h, 4, fill=lighter(PALETTE["sky"], 0.5), stroke=None),
            rounded(fw / 2 - 26, 0, 60, 22, 5, fill=tape, stroke=None, opacity=0.85))
    return svg


def empty_note() -> Svg:
    """What an empty album shows: a camera with hearts about it."""
    svg = Svg(260, 200)
    svg.add(rounded(40, 50, 180, 120, 24, fill="sky", width=5), rounded(80, 30, 56, 30, 8, fill="sky_deep", width=4),
            circle(130, 110, 40, fill="white", width=5), circle(130, 110, 24, fill="sky_deep", width=4),
            circle(122, 102, 7, fill="white", stroke=None), circle(190, 74, 8, fill="pink_deep", width=3),
            heart(28, 40, 22, fill="pink_deep", width=3), heart(236, 150, 18, fill="pink", width=3),
            star(226, 34, 14, fill="gold", width=3), shine(66, 72, 8))
    return svg


def slot_position(i: int):
    return COLUMNS[i % 3], ROWS[i // 3]


def album_file() -> str:
    frame_w, frame_h = THUMB_W + 2 * FRAME_RIM + 8, THUMB_H + 2 * FRAME_RIM + 24
    board_children = [
        *(sprite(f"slot{i + 1}", DIR + ("frame.png" if i % 2 == 0 else "frameMint.png"), position=slot_position(i),
                 visible=False) for i in range(6)),
        sprite("empty", DIR + "empty.png", position=(BOARD_W / 2, 300), visible=False, children=[
            label("emptyText", "Take a photo with the camera!", position=(130, -40), fontSize=30,
                  color=TEXT_COLOUR)]),
        label("page", "", position=(BOARD_W / 2, 40), fontSize=26, color=TEXT_COLOUR),
        sprite("prev", DIR + "prev.png", position=(-28, 270), visible=False),
        sprite("next", DIR + "next.png", position=(BOARD_W + 28, 270), visible=False),
        sprite("large", DIR + "largeFrame.png", position=LARGE_AT, visible=False),
        sprite("back", DIR + "back.png", position=(BOARD_W - 70, 380), visible=False),
        sprite("delete", DIR + "delete.png", position=(BOARD_W - 70, 150), visible=False),
    ]
    board_at = (W / 2, 314)
    close_at = (board_at[0] + BOARD_W / 2 - 24, board_at[1] + BOARD_H / 2 - 24)
    root = node("album", size=(W, H), anchor=(0.5, 0.5), children=[
        sprite("shade", DIM, position=(W / 2, H / 2), opacity=0),
        sprite("board", DIR + "board.png", position=board_at, scale=0, children=board_children),
        sprite("close", CLOSE, position=close_at, scale=0),
    ])
    assert frame_w <= COLUMNS[1] - COLUMNS[0] and frame_h <= ROWS[0] - ROWS[1]
    tl = Timeline()
    with tl.animation("open", 30) as a:
        a.keys("shade", "opacity", (0, 0), (12, 255))
        pop_in(a, "board", 0, 24)
        pop_in(a, "close", 12, 30)
    return scene_file(root, tl)


def jobs() -> list:
    return [
        button("misc/album.png", "lilac", album_icon()),
        button("misc/freshStart.png", "mint", fresh_start_icon()),
        Picture(DIR + "board.png", album_board()),
        Picture(DIR + "frame.png", frame(THUMB_W, THUMB_H, PALETTE["pink"])),
        Picture(DIR + "frameMint.png", frame(THUMB_W, THUMB_H, PALETTE["mint"])),
        Picture(DIR + "largeFrame.png", frame(LARGE_W, LARGE_H, PALETTE["butter"])),
        Picture(DIR + "empty.png", empty_note()),
        Picture(DIR + "prev.png", Svg(BUTTON, BUTTON).add(round_button(BUTTON, PALETTE["sky"], *arrow_icon(-1)))),
        Picture(DIR + "next.png", Svg(BUTTON, BUTTON).add(round_button(BUTTON, PALETTE["sky"], *arrow_icon(1)))),
        Picture(DIR + "back.png", Svg(BUTTON, BUTTON).add(round_button(BUTTON, PALETTE["lavender"], *grid_icon()))),
        Picture(DIR + "delete.png", Svg(BUTTON, BUTTON).add(round_button(BUTTON, PALETTE["coral"], *bin_icon()))),
        TextFile("scenes/album.csb", album_file()),
    ]
