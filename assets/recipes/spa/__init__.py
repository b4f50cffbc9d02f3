"""The face spa: its scene files, the pictures of its room and tools, and its
particles. The girls' rigs with the spa layers are in recipes/girls."""

from __future__ import annotations

from jobs import Picture, TextFile
from recipes.spa import effects
from recipes.spa.room import room_pictures
from recipes.spa.scenes import DIR, scene_texts
from recipes.spa.tools import tool_pictures


def jobs() -> list:
    pictures = {**room_pictures(DIR), **tool_pictures(DIR)}
    out = [Picture(name, svg) for name, svg in pictures.items()]
    out += [TextFile(name, text) for name, text in scene_texts().items()]
    return out + effects.jobs()
