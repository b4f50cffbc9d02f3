"""The buttons every scene shares and the pointing hint hand."""

from __future__ import annotations

from art import PALETTE, Svg, blob, circle, ellipse, line, path, polygon, round_button, rounded
from jobs import Picture

BUTTON = 66  # pixels: the buttons sit 70 points apart in the scenes' rows


def house():
    return [polygon([(50, 16), (86, 48), (76, 48), (76, 82), (24, 82), (24, 48), (14, 48)], fill="white"),
            rounded(42, 60, 16, 22, 4, fill="pink_deep", width=3)]


def arrow():
    return [path("M18,40 L54,40 L54,22 L84,50 L54,78 L54,60 L18,60 Z", fill="white")]


def camera():
    return [rounded(14, 30, 72, 50, 12, fill="white"),
            rounded(32, 20, 22, 14, 5, fill="white", width=3),
            circle(50, 55, 17, fill="sky_deep"), circle(50, 55, 8, fill="ink", stroke=None),
            circle(46, 51, 3, fill="white", stroke=None), circle(74, 40, 3.5, fill="pink_deep", stroke=None)]


def tiles():
    colours = ("pink_deep", "mint_deep", "gold", "sky_deep")
    return [rounded(18 + 34 * (i % 2), 18 + 34 * (i // 2), 30, 30, 9, fill=c, width=3)
            for i, c in enumerate(colours)]


def speaker(on: bool):
    body = [path("M18,40 L34,40 L54,22 L54,78 L34,60 L18,60 Z", fill="white")]
    if on:
        body += [path("M64,38 Q72,50 64,62", fill=None, width=5), path("M72,28 Q86,50 72,72", fill=None, width=5)]
    else:
        body += [line(64, 38, 86, 62, stroke="pink_deep", width=7), line(86, 38, 64, 62, stroke="pink_deep", width=7)]
    return body


def button(name: str, face: str, icon) -> Picture:
    return Picture(name, Svg(BUTTON, BUTTON).add(round_button(BUTTON, PALETTE[face], *icon)))


def pointing_hand() -> Svg:
    """A white cartoon glove whose index finger points up and to the left."""
    svg = Svg(80, 96)
    svg.add(f'<g transform="rotate(-18 40 50)">',
            ellipse(42, 86, 20, 5, fill="shadow", stroke=None),
            rounded(30, 6, 20, 52, 10, fill="white"),                 # index finger
            blob([(22, 44), (58, 40), (66, 56), (62, 76), (44, 84), (24, 76), (16, 58)], fill="white"),
            path("M50,50 Q60,48 62,56", fill=None, width=3),           # folded fingers
            path("M50,60 Q61,59 62,66", fill=None, width=3),
            path("M24,56 Q16,50 12,58 Q14,66 24,70", fill="white"),   # thumb
            ellipse(40, 14, 5, 3, fill="pink", stroke=None),           # nail
            "</g>")
    return svg


def photo_mark(saved: bool) -> Svg:
    """The badge on the small copy of a photo: a tick once it is saved, a cross
    when it could not be."""
    svg = Svg(56, 56).add(circle(28, 28, 24, fill="mint_deep" if saved else "pink_deep"))
    if saved:
        return svg.add(path("M16,29 L25,38 L41,19", fill=None, stroke="white", width=7))
    return svg.add(line(19, 19, 37, 37, stroke="white", width=7), line(37, 19, 19, 37, stroke="white", width=7))


def flash() -> Svg:
    """The camera's flash, stretched over the screen."""
    return Svg(8, 8).add('<rect width="8" height="8" fill="#ffffff"/>')


def jobs() -> list:
    return [
        button("misc/home.png", "pink", house()),
        button("misc/next.png", "mint", arrow()),
        button("misc/camera.png", "sky", camera()),
        button("misc/moregame.png", "lavender", tiles()),
        button("misc/soundOn.png", "gold", speaker(True)),
        button("misc/soundOff.png", "grey", speaker(False)),
        Picture("misc/hand-XS.png", pointing_hand()),
        Picture("misc/photoSaved.png", photo_mark(True)),
        Picture("misc/photoNotSaved.png", photo_mark(False)),
        Picture("misc/flash.png", flash()),
    ]
