"""The face spa's scene files: "Spa.csb" (the room, both girls, the drop areas,
the second girl's tools, the steamer, the effects), "SpaGirl1Working.csb" (the
first girl's tray of six tools and what they do) and "SpaEarCleaning.csb" (the
ear close-up). Each file's root covers the design screen from its origin, so
that the positions and boxes in it are the layer's own.

Every timeline starts with "rest", keyed with the resting value of every track
that a later animation moves, because a scene pauses a new timeline at frame 0.
Each animation fits the wait the stage gives it before the next step."""

from __future__ import annotations

from recipes.spa import layout as L
from scene import Timeline, nested, node, particle, scene_file, sprite

DIR = "scenes/spa/"
SCREEN = dict(size=(960, 640), anchor=(0, 0), position=(0, 0))
PULSE = 60          # frames of one round of a hint's pulse
OFF = -120          # y of a tool waiting below the screen


def pulse(a, target: str, big: float = 1.12) -> None:
    a.keys(target, "scale", (0, (1, 1), "sineInOut"), (PULSE // 2, (big, big), "sineInOut"), (PULSE, (1, 1)))


def rest_animation(tl: Timeline, rest: dict) -> None:
    with tl.animation("rest", 1) as a:
        for (target, prop), value in rest.items():
            a.keys(target, prop, (0, value), (1, value))


def hints(tl: Timeline, tools, hint: str, empty: str) -> None:
    """A looped pulse that offers each tool and a short reset that its pick plays."""
    for i, tool in enumerate(tools):
        with tl.animation(f"{hint}{i}", PULSE) as a:
            pulse(a, tool)
        with tl.animation(f"{empty}{i}", 2) as a:
            a.keys(tool, "scale", (0, (1, 1)), (2, (1, 1)))


# The first girl's tray -------------------------------------------------------------

TRAY_TOOLS = [f"btn{i}" for i in range(6)]
STRAND_AT = (L.screen(180, 150), L.screen(220, 146), L.screen(262, 150))
SNIPS = (40, 130, 220)     # frames at which the scissors close on a strand


def tray_tree() -> dict:
    x, y = L.TOOL_X, L.TOOLS_Y
    face_at, _ = L.FACE
    return node("WorkingBg1", **SCREEN, children=[
        sprite("trayPic", DIR + "tray.png", position=L.TRAY_AT),
        *(sprite(f"strand{i}", f"{DIR}strand{i}.png", position=at) for i, at in enumerate(STRAND_AT)),
        particle("facebubble", "particles/spaBubbles.plist", position=face_at, visible=False, z=2),
        sprite("btn0", DIR + "foamBrush.png", position=(x[0], y), z=1),
        sprite("btn1", DIR + "shower.png", position=(x[1], y), z=1, children=[
            particle("shower", "particles/spaShower.plist", position=(36, 52), visible=False)]),
        sprite("btn2", DIR + "towel.png", position=(x[2], y), z=1),
        sprite("btn3", DIR + "cream.png", position=(x[3], y), z=1),
        node("btn4", size=(100, 60), anchor=(0.5, 0.5), position=(x[4], y), z=1, children=[
            sprite("scissorB", DIR + "scissorB.png", position=(50, 30)),
            sprite("scissorA", DIR + "scissorA.png", position=(50, 30))]),
        sprite("btn5", DIR + "cucumbers.png", position=(x[5], y - 4), z=1),
    ])


def tray_timeline() -> Timeline:
    tl = Timeline()
    rest = {("btn4", "position"): (L.TOOL_X[4], L.TOOLS_Y), ("btn5", "position"): (L.TOOL_X[5], L.TOOLS_Y - 4),
            ("btn5", "rotation"): 0, ("scissorA", "rotation"): 0, ("scissorB", "rotation"): 0}
    for tool in TRAY_TOOLS:
        rest[(tool, "scale")] = (1, 1)
        rest[(tool, "opacity")] = 255
        rest[(tool, "visible")] = True
    for i, at in enumerate(STRAND_AT):
        rest.update({(f"strand{i}", "position"): at, (f"strand{i}", "rotation"): 0, (f"strand{i}", "opacity"): 255,
                     (f"strand{i}", "visible"): True})
    rest_animation(tl, rest)
    hints(tl, TRAY_TOOLS, "btnAni", "btnEmpty")

    # The scissors cut the three stray locks one by one; each falls and fades.
    strands_y = STRAND_AT[1][1] + 30
    with tl.animation("ScissorWorking", 340) as a:
        a.keys("btn4", "position", (0, (STRAND_AT[0][0] - 30, strands_y), "sineInOut"),
               *((s + 30, (STRAND_AT[i][0] + 10, strands_y), "sineInOut") for i, s in enumerate(SNIPS)),
               (340, (STRAND_AT[2][0] + 10, strands_y)))
        a.keys("btn4", "rotation", (0, 0), (340, 0))
        blade = [(0, 0)]
        for s in SNIPS:
            blade += [(s - 20, 0, "sineOut"), (s - 8, 1, "sineIn"), (s, 0)]
        blade.append((340, 0))
        a.keys("scissorA", "rotation", *((f, -18 * v, *e) for f, v, *e in blade))
        a.keys("scissorB", "rotation", *((f, 18 * v, *e) for f, v, *e in blade))
        for i, (s, (sx, sy)) in enumerate(zip(SNIPS, STRAND_AT)):
            name = f"strand{i}"
            a.keys(name, "position", (0, (sx, sy)), (s, (sx, sy), "quadIn"), (s + 70, (sx + 20, sy - 170)),
                   (340, (sx + 20, sy - 170)))
            a.keys(name, "rotation", (0, 0), (s, 0), (s + 70, 50), (340, 50))
            a.keys(name, "opacity", (0, 255), (s + 20, 255), (s + 70, 0), (340, 0))
            a.keys(name, "visible", (0, True), (s + 72, False), (340, False))
    # The used tools leave the tray and the cucumbers come to its middle.
    with tl.animation("Removeitem", 120) as a:
        for tool in TRAY_TOOLS[:5]:
            a.keys(tool, "opacity", (0, 255), (40, 0), (120, 0))
            a.keys(tool, "scale", (0, (1, 1)), (40, (0.6, 0.6)), (120, (0.6, 0.6)))
            a.keys(tool, "visible", (0, True), (42, False), (120, False))
        a.keys("btn5", "position", (0, (L.TOOL_X[5], L.TOOLS_Y - 4)), (40, (L.TOOL_X[5], L.TOOLS_Y - 4), "cubicInOut"),
               (110, L.CUCUMBER_HOME), (120, L.CUCUMBER_HOME))
    # The bowl tips the slices onto the eyes and goes back to the tray.
    eyes_at, _ = L.EYES
    with tl.animation("CocumberApply", 40) as a:
        a.keys("btn5", "position", (0, (eyes_at[0], eyes_at[1] + 60)), (14, (eyes_at[0], eyes_at[1] + 60), "cubicInOut"),
               (40, L.CUCUMBER_HOME))
        a.keys("btn5", "rotation", (0, 0, "sineOut"), (8, -35, "sineIn"), (18, 0), (40, 0))
    with tl.animation("CocumberRemove", 60) as a:
        a.keys("btn5", "opacity", (0, 255), (50, 0), (60, 0))
        a.keys("btn5", "visible", (0, True), (60, False))
    return tl


# The room, both girls and the second girl's tools -------------------------------------

SECOND_TOOLS = [f"item{i}" for i in range(4)]
GIRL1_AWAY, GIRL0_AWAY = (1300, L.GIRL_AT[1]), (-330, L.GIRL_AT[1])
HOOD_UP, HOOD_ON = (430, 820), (430, 530)
STEAM = ((70, 40), (190, 20), (310, 40))


def area(name: str, box, **kw) -> dict:
    at, size = box
    return node(name, position=at, size=size, anchor=(0.5, 0.5), **kw)


def spa_tree() -> dict:
    blemish_at, blemish_size = L.BLEMISHES
    patches_at, _ = L.UNDER_EYES
    face_at, _ = L.FACE
    tools = (("item0", "shampoo.png"), ("item1", "shower2.png"), ("item2", "steamer.png"), ("item3", "eyePatches.png"))
    return node("rootNode", size=(960, 640), anchor=(0.5, 0.5), position=(480, 320), children=[
        sprite("bg", DIR + "room.png", position=(480, 320)),
        nested("Girl0", "SpaGirl1.csb", position=L.GIRL_AT, z=1),
        nested("Girl1", "SpaGirl2.csb", position=GIRL1_AWAY, z=1),
        area("dummy0", L.FACE, z=2),
        sprite("dummy1", DIR + "blemishes.png", position=blemish_at, size=blemish_size, z=2),
        area("dummy2", L.STRANDS, z=2),
        area("dummy3", L.EYES, z=2),
        area("itemdummy0", L.HAIR, z=2),
        area("itemdummy1", L.UNDER_EYES, z=2),
        sprite("facePatches", DIR + "patchesOnFace.png", position=patches_at, visible=False, z=2),
        sprite("steamerHood", DIR + "steamerHood.png", position=HOOD_UP, visible=False, z=2, children=[
            sprite(f"steam{i}", DIR + "steam.png", position=at, opacity=0) for i, at in enumerate(STEAM)]),
        nested("WorkingBg1", "SpaGirl1Working.csb", position=(0, 0), z=3),
        sprite("tray2", DIR + "tray2.png", position=(L.TRAY2_AT[0], OFF), z=3),
        *(sprite(name, DIR + image, position=(x, OFF), z=4, children=[
            particle("shower", "particles/spaShower.plist", position=(36, 52), visible=False)] if name == "item1"
            else None) for (name, image), (x, _) in zip(tools, L.SECOND_TOOLS)),
        particle("shineStar", "particles/spaShine.plist", position=face_at, z=5),
        nested("earBg", "SpaEarCleaning.csb", position=(0, 0), opacity=0, z=6),
        sprite("morefun", "moregame.png", position=(905, 585), z=7),
    ])


def spa_timeline() -> Timeline:
    tl = Timeline()
    rest = {("Girl0", "position"): L.GIRL_AT, ("Girl1", "position"): GIRL1_AWAY, ("WorkingBg1", "position"): (0, 0),
            ("tray2", "position"): (L.TRAY2_AT[0], OFF), ("steamerHood", "position"): HOOD_UP,
            ("steamerHood", "visible"): False, ("facePatches", "visible"): False, ("facePatches", "opacity"): 0,
            ("item0", "rotation"): 0}
    for name, (x, _) in zip(SECOND_TOOLS, L.SECOND_TOOLS):
        rest[(name, "position")] = (x, OFF)
        rest[(name, "scale")] = (1, 1)
    for i in range(3):
        rest[(f"steam{i}", "opacity")] = 0
        rest[(f"steam{i}", "position")] = STEAM[i]
    rest_animation(tl, rest)

    with tl.animation("ScondGirlCome", 120) as a:
        a.keys("Girl0", "position", (0, L.GIRL_AT, "backIn"), (60, GIRL0_AWAY), (120, GIRL0_AWAY))
        a.keys("WorkingBg1", "position", (0, (0, 0), "cubicIn"), (50, (0, -260)), (120, (0, -260)))
        a.keys("Girl1", "position", (0, GIRL1_AWAY), (40, GIRL1_AWAY, "backOut"), (116, L.GIRL_AT), (120, L.GIRL_AT))
    with tl.animation("itemCome", 90) as a:
        a.keys("tray2", "position", (0, (L.TRAY2_AT[0], OFF), "backOut"), (36, L.TRAY2_AT), (90, L.TRAY2_AT))
        for i, (name, home) in enumerate(zip(SECOND_TOOLS, L.SECOND_TOOLS)):
            start = 10 + 12 * i
            a.keys(name, "position", (0, (home[0], OFF)), (start, (home[0], OFF), "backOut"), (start + 36, home),
                   (90, home))
    hints(tl, SECOND_TOOLS, "itemAni", "itemEmpty")

    # Shampoo poured over the hair, squeezed three times, then the bottle goes home.
    hair_at, _ = L.HAIR
    above_hair = (hair_at[0], hair_at[1] + 70)
    with tl.animation("ShampooDrop", 240) as a:
        a.keys("item0", "position", (0, above_hair), (200, above_hair, "cubicInOut"), (236, L.SECOND_TOOLS[0]),
               (240, L.SECOND_TOOLS[0]))
        a.keys("item0", "rotation", (0, 0, "backOut"), (24, 160), (190, 160, "cubicInOut"), (220, 0), (240, 0))
        squeeze = [(0, (1, 1))]
        for s in (40, 90, 140):
            squeeze += [(s, (1, 1), "sineInOut"), (s + 15, (1.1, 0.86), "sineInOut"), (s + 30, (1, 1))]
        a.keys("item0", "scale", *squeeze, (240, (1, 1)))
    # The hood comes down over the hair, steams for five seconds, and goes up.
    with tl.animation("StreamerApply", 30) as a:
        a.keys("steamerHood", "visible", (0, True), (30, True))
        a.keys("steamerHood", "position", (0, HOOD_UP, "cubicOut"), (28, HOOD_ON), (30, HOOD_ON))
    with tl.animation("StreamerRun", 300) as a:
        for i, (x, y) in enumerate(STEAM):
            opacity, position = [(0, 0)], [(0, (x, y))]
            for k in range(3):
                s = 90 * k + 25 * i
                opacity += [(s, 0, "sineOut"), (s + 35, 210, "sineIn"), (s + 70, 0)]
                position += [(s, (x, y), "sineOut"), (s + 70, (x + (i - 1) * 30, y + 60))]
            a.keys(f"steam{i}", "opacity", *opacity, (300, 0))
            a.keys(f"steam{i}", "position", *position, (300, (x, y)))
    with tl.animation("StreamerRemove", 60) as a:
        a.keys("steamerHood", "position", (0, HOOD_ON, "cubicIn"), (50, HOOD_UP), (60, HOOD_UP))
        a.keys("steamerHood", "visible", (0, True), (60, False))
    # The patches are laid under the eyes and peeled off once the shadows have gone.
    patches_at, _ = L.UNDER_EYES
    with tl.animation("darkCircleRemoveWorking", 240) as a:
        a.keys("item3", "position", (0, (patches_at[0], patches_at[1] - 50), "sineInOut"), (20, patches_at, "cubicInOut"),
               (70, L.SECOND_TOOLS[3]), (240, L.SECOND_TOOLS[3]))
        a.keys("facePatches", "visible", (0, False), (20, True), (236, False), (240, False))
        a.keys("facePatches", "opacity", (0, 0), (20, 0), (40, 255), (200, 255), (230, 0), (240, 0))
    return tl


# The ear close-up -------------------------------------------------------------------

BUD_AWAY = (L.BUD_HOME[0], -80)


def ear_tree() -> dict:
    return node("earBg", **SCREEN, children=[
        sprite("panel", DIR + "earPanel.png", position=L.EAR_PANEL_AT),
        sprite("dust", DIR + "earDust.png", position=L.EAR_DUST_AT),
        particle("dustpar", "particles/earDust.plist", position=L.EAR_DUST_AT, visible=False),
        # A tray of the close-up's own over the second girl's, so that her tools
        # do not show under the bud's dish.
        sprite("ledge", DIR + "tray2.png", position=(L.TRAY2_AT[0], L.TRAY2_AT[1] + 10)),
        sprite("dish", DIR + "budDish.png", position=(L.BUD_HOME[0], L.BUD_HOME[1] - 20)),
        sprite("item0", DIR + "cottonBud.png", position=BUD_AWAY),
    ])


def ear_timeline() -> Timeline:
    tl = Timeline()
    rest_animation(tl, {("item0", "position"): BUD_AWAY, ("item0", "scale"): (1, 1), ("item0", "rotation"): 0})
    with tl.animation("itemCome", 60) as a:
        a.keys("item0", "position", (0, BUD_AWAY, "backOut"), (50, L.BUD_HOME), (60, L.BUD_HOME))
    with tl.animation("itemAni", PULSE) as a:
        pulse(a, "item0")
        a.keys("item0", "rotation", (0, 0, "sineInOut"), (15, -8, "sineInOut"), (45, 8, "sineInOut"), (PULSE, 0))
    with tl.animation("itemEmpty", 2) as a:
        a.keys("item0", "scale", (0, (1, 1)), (2, (1, 1)))
        a.keys("item0", "rotation", (0, 0), (2, 0))
    with tl.animation("itemRemove", 60) as a:
        a.keys("item0", "position", (0, L.BUD_HOME, "backIn"), (50, BUD_AWAY), (60, BUD_AWAY))
    return tl


def scene_texts() -> dict:
    return {
        "scenes/SpaGirl1Working.csb": scene_file(tray_tree(), tray_timeline()),
        "scenes/SpaEarCleaning.csb": scene_file(ear_tree(), ear_timeline()),
        "scenes/Spa.csb": scene_file(spa_tree(), spa_timeline()),
    }
