"""The dress-up activity: "DressUp.csb" with its buttons, grid and hint hands,
"DressUpGirlSelection.csb" that brings one girl in and the other out, the 96
items of the eight categories (items.py) and the stage's pictures (room.py).
The girls themselves are the full-figure rigs of recipes/girls."""

from __future__ import annotations

from jobs import Picture, TextFile
from recipes.clouds import clouds_node
from recipes.dressup import items, room
from recipes.menu import pop_in
from scene import Timeline, nested, node, scene_file, sprite

DIR = "scenes/dressup/"
GIRL_AT = (400, 14)            # where the girl on stage stands (her feet)
GIRL_AWAY = (-260, 1240)       # x of girl 1 and girl 2 off stage
CATEGORY_Y = (525, 400, 275, 150)
BAR_X = 912
GRID_AT, GRID_SIZE = (790, 330), (106, 460)
SLOT_X = 53
UP_AT, DOWN_AT = (SLOT_X, 432), (SLOT_X, 14)
DRAG_REST = (820, 300)
# Each category's hint hand: (position, rotation); -90 points left, 90 right.
HINTS = (((501, 283), -90), ((555, 494), -90), ((291, 212), 90), ((505, 47), -90),
         ((501, 283), -90), ((477, 326), -90), ((535, 400), -90), ((505, 47), -90))


def selection_file() -> str:
    """Both girls on one node; "girl1" sends girl 1 away and brings girl 2, "girl2" the reverse."""
    x, y = GIRL_AT
    root = node("girlsRoot", children=[nested("girl1", "DressUpG1_1.csb", position=(x, y)),
                                       nested("girl2", "DressUpG1_2.csb", position=(GIRL_AWAY[1], y))])
    tl = Timeline()
    with tl.animation("girl1", 60) as a:
        a.keys("girl1", "position", (0, (x, y), "backIn"), (36, (GIRL_AWAY[0], y)), (60, (GIRL_AWAY[0], y)))
        a.keys("girl2", "position", (0, (GIRL_AWAY[1], y)), (18, (GIRL_AWAY[1], y), "backOut"), (60, (x, y)))
    with tl.animation("girl2", 60) as a:
        a.keys("girl2", "position", (0, (x, y), "backIn"), (36, (GIRL_AWAY[1], y)), (60, (GIRL_AWAY[1], y)))
        a.keys("girl1", "position", (0, (GIRL_AWAY[0], y)), (18, (GIRL_AWAY[0], y), "backOut"), (60, (x, y)))
    return scene_file(root, tl)


def dress_up_file() -> str:
    buttons = [sprite(f"btn{c + 1}", f"{DIR}btn{c + 1}.png", position=(BAR_X, CATEGORY_Y[c % 4]), z=2)
               for c in range(8)]
    grid = node("grid", position=GRID_AT, size=GRID_SIZE, anchor=(0.5, 0.5), z=3, children=[
        sprite("gridPanel", f"{DIR}gridPanel.png", position=(SLOT_X, GRID_SIZE[1] / 2)),
        sprite("up", f"{DIR}up.png", position=UP_AT, z=4), sprite("down", f"{DIR}down.png", position=DOWN_AT, z=4)])
    hands = [sprite(f"handP{c}", "hand-XS.png", position=at, rotation=turn, z=6)
             for c, (at, turn) in enumerate(HINTS)]
    root = node("rootNode", size=(960, 640), children=[
        sprite("bg", DIR + "bg.png", position=(480, 320)),
        clouds_node(),
        nested("girlsCome", "DressUpGirlSelection.csb", position=(0, 0)),
        node("rect", position=(250, 20), size=(300, 500)),
        sprite("btnGrid", DIR + "bar.png", position=(BAR_X, 337), z=1),
        *buttons,
        sprite("select1", DIR + "select1.png", position=(74, 400), z=2),
        sprite("select2", DIR + "select2.png", position=(74, 280), z=2),
        grid,
        sprite("selecItem", f"{items.folder(0)}small/1.png", position=DRAG_REST, z=1),
        *hands,
        sprite("apppromotionbtn", "moregame.png", position=(56, 586), z=2),
    ])
    tl = Timeline()
    with tl.animation("btnIn", 48) as a:
        pop_in(a, "btnGrid", 0, 20)
        for c in range(8):
            pop_in(a, f"btn{c + 1}", 6 + 5 * (c % 4), 26 + 5 * (c % 4))
            a.keys(f"btn{c + 1}", "scale", (48, (1, 1)))
        for i, name in enumerate(("select1", "select2", "apppromotionbtn")):
            pop_in(a, name, 10 + 6 * i, 34 + 6 * i)
            a.keys(name, "scale", (48, (1, 1)))
        a.keys("btnGrid", "scale", (48, (1, 1)))
    with tl.animation("blink", 90) as a:
        for name, lag in (("select1", 0), ("select2", 15)):
            a.keys(name, "scale", (0, (1, 1)), (lag, (1, 1), "sineInOut"), (lag + 30, (1.1, 1.1), "sineInOut"),
                   (lag + 60, (1, 1)), (90, (1, 1)))
    return scene_file(root, tl)


def jobs() -> list:
    out = [Picture(name, svg) for name, svg in room.pictures(DIR).items()] + items.pictures()
    out += [TextFile("scenes/DressUp.csb", dress_up_file()),
            TextFile("scenes/DressUpGirlSelection.csb", selection_file())]
    return out
