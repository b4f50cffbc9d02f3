"""Where everything of the face spa sits on the 960 x 640 design screen (y up).

The girls' head rig (440 x 480, anchored at its bottom centre) stands at
GIRL_AT; `screen` maps a point of the rig's canvas (y down) onto the screen, so
the zones sit exactly on her face, hair and eyes."""

from __future__ import annotations

GIRL_AT = (430, 130)
RIG_W, RIG_H = 440, 480


def screen(x: float, y: float) -> tuple[float, float]:
    return (GIRL_AT[0] - RIG_W / 2 + x, GIRL_AT[1] + RIG_H - y)


def zone(x: float, y: float, w: float, h: float) -> tuple[tuple[float, float], tuple[float, float]]:
    """Centre and size on screen of a box of the rig's canvas."""
    return screen(x + w / 2, y + h / 2), (w, h)


# The first girl's tray: six tools in a row (btn0 to btn5).
TRAY_AT = (480, 64)
TOOLS_Y = 72
TOOL_X = (170, 290, 405, 520, 635, 760)
# The sixth tool (cucumber slices) is brought to the middle of the tray once the
# others are put away, and flies back there when let go.
CUCUMBER_HOME = (488.47, 70.7)

# Drop areas (dummy0 to dummy3): the face, the blemishes, the stray hairs, the eyes.
FACE = zone(70, 70, 300, 250)
BLEMISHES = zone(90, 90, 260, 240)
STRANDS = zone(140, 100, 160, 90)
EYES = zone(126, 168, 188, 88)

# The second girl's tools (item0 to item3) on their own tray, and her areas
# (itemdummy0: the hair, itemdummy1: under the eyes).
TRAY2_AT = (345, 62)
SECOND_TOOLS = ((160, 77), (272.98, 76.96), (395, 80), (520, 77))
HAIR = zone(48, 20, 344, 190)
UNDER_EYES = zone(126, 196, 188, 84)

# The ear close-up: the cotton bud rests on its dish below the panel.
EAR_PANEL_AT = (500, 350)
BUD_HOME = (273.06, 96.59)
EAR_DUST_AT = (514, 342)
