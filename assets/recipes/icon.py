"""The application icon: the first girl's smiling face with a sparkle on a
rounded pink tile, drawn at every size the desktop's icon theme asks for, laid
out as that theme ("hicolor") is, so the installation copies the folder as it
is. Small sizes get a thicker outline, so the face still reads at 16 pixels."""

from __future__ import annotations

from art import Svg, group, lighter, rounded, star
from jobs import Picture
from recipes.girls import face as f
from recipes.girls.style import GIRL1

APP_ID = "com.zorvik.glimmora"   # the desktop entry's and the metainfo's name
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
BOX = 512   # the drawing's own size; each picture shows it whole


def face(w: float) -> list:
    g = GIRL1
    parts = (f.hair_back(g, w) + f.head(g, w) + f.cheeks(g, w) + f.nose(g, w) + f.eye_whites(g, w)
             + f.lens(g, w) + f.brows(g, w) + f.upper_lip(g, w, g.bare_lips) + f.lower_lip(g, w, g.bare_lips)
             + f.fringe(g, w))
    # Head space puts the face in a 440 x 380 area around (220, 190).
    return [group(*parts, transform="translate(36,70)")]


def icon(size: int) -> Svg:
    w = 4.0 if size >= 64 else 4.0 * 64 / max(size, 24)
    svg = Svg(size, size, view=(0, 0, BOX, BOX))
    svg.add(rounded(16, 20, BOX - 32, BOX - 32, 96, fill="shadow", stroke=None),
            rounded(16, 12, BOX - 32, BOX - 32, 96, fill="pink", width=w * 1.5),
            rounded(40, 36, BOX - 80, (BOX - 80) / 2, 72, fill=lighter("pink", 0.45), stroke=None))
    svg.add(*face(w))
    svg.add(star(430, 96, 46, 4, 0.38, fill="gold", width=w), star(86, 410, 28, 4, 0.38, fill="white", width=w))
    return svg


def jobs() -> list:
    return [Picture(f"icons/hicolor/{size}x{size}/apps/{APP_ID}.png", icon(size)) for size in SIZES]
