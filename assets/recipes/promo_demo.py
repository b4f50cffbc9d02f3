"""The demo promotion server shipped with the game, so that the big banner and
the more-apps gallery show something offline: the two feeds, the pictures of
made-up apps they name, and the privacy page. All of it lives in "promo-demo/"
of the asset folder; the feeds name their pictures relative to themselves."""

from __future__ import annotations

from html import escape

from art import (PALETTE, Svg, circle, color, ellipse, group, heart, lighter, path, polygon, rounded, shine,
                 star, text)
from jobs import Picture, TextFile

FOLDER = "promo-demo/"
TILE = 170


def link(slug: str) -> str:
    return f"market://details?id=com.zorvik.demo.{slug}"


# Each app: its name, its store id, its colours and the little picture that
# tells it apart (drawn in a 100 x 100 box).
def bakery():
    return [circle(30, 30, 9, fill="sky", width=3), circle(72, 22, 6, fill="sky", width=3),
            ellipse(50, 66, 36, 22, fill="peach"), path("M24,60 Q50,40 76,60", fill=None, width=3),
            circle(40, 58, 3, fill="cocoa", stroke=None), circle(60, 56, 3, fill="cocoa", stroke=None)]


def paw():
    return [ellipse(50, 64, 22, 18, fill="cocoa"), circle(26, 40, 9, fill="cocoa"), circle(42, 26, 9, fill="cocoa"),
            circle(60, 26, 9, fill="cocoa"), circle(76, 40, 9, fill="cocoa")]


def castle():
    return [ellipse(50, 80, 42, 14, fill="white"),
            rounded(24, 40, 52, 40, 3, fill="lavender"), rounded(16, 28, 16, 52, 3, fill="lavender_deep"),
            rounded(68, 28, 16, 52, 3, fill="lavender_deep"), polygon([(16, 28), (24, 12), (32, 28)], fill="pink_deep"),
            polygon([(68, 28), (76, 12), (84, 28)], fill="pink_deep"), rounded(42, 56, 16, 24, 8, fill="cocoa")]


def rocket():
    return [path("M10,88 Q10,40 50,34", fill=None, stroke="pink_deep", width=7),
            path("M20,90 Q22,52 52,46", fill=None, stroke="gold", width=7),
            path("M50,70 L66,18 L82,70 Z", fill="white"), circle(66, 46, 6, fill="sky_deep"),
            path("M56,70 L66,86 L76,70 Z", fill="coral")]


def sock():
    return [path("M36,14 H64 V58 Q64,84 40,84 H24 Q14,84 14,74 Q14,64 26,62 L36,58 Z", fill="mint"),
            circle(44, 34, 7, fill="white"), circle(56, 34, 7, fill="white"),
            circle(45, 35, 3, fill="ink", stroke=None), circle(57, 35, 3, fill="ink", stroke=None),
            path("M42,48 Q50,54 58,48", fill=None, width=3)]


def teacup():
    return [path("M20,44 H72 Q72,82 46,82 Q20,82 20,44 Z", fill="white"),
            path("M72,52 Q88,52 84,64 Q80,72 70,70", fill=None, width=4),
            ellipse(46, 86, 32, 6, fill="sky"), heart(40, 24, 18, fill="pink_deep"), heart(56, 16, 12, fill="pink")]


def jelly():
    return [path("M22,80 Q18,34 50,30 Q82,34 78,80 Z", fill="rose"), circle(40, 56, 4, fill="ink", stroke=None),
            circle(60, 56, 4, fill="ink", stroke=None), path("M42,66 Q50,72 58,66", fill=None, width=3),
            circle(80, 20, 6, fill="ink", stroke=None), path("M86,20 V2 L94,6", fill=None, width=3)]


def starfish():
    return [star(50, 52, 40, 5, 0.45, fill="coral"), circle(43, 48, 3, fill="ink", stroke=None),
            circle(57, 48, 3, fill="ink", stroke=None), path("M43,58 Q50,64 57,58", fill=None, width=3)]


def moon_farm():
    return [path("M70,10 A26,26 0 1 0 88,48 A20,20 0 1 1 70,10 Z", fill="butter"),
            polygon([(16, 58), (40, 40), (64, 58)], fill="coral"), rounded(20, 58, 40, 30, 2, fill="rose"),
            rounded(34, 68, 12, 20, 2, fill="white", width=3)]


def penguin():
    return [ellipse(50, 56, 28, 34, fill="ink"), ellipse(50, 62, 18, 26, fill="white", stroke=None),
            circle(42, 40, 4, fill="white", stroke=None), circle(58, 40, 4, fill="white", stroke=None),
            polygon([(44, 48), (56, 48), (50, 56)], fill="gold", width=2),
            ellipse(38, 90, 9, 4, fill="gold", width=2), ellipse(62, 90, 9, 4, fill="gold", width=2)]


def cupcake():
    return [path("M6,30 Q30,20 40,40", fill=None, stroke="sky_deep", width=6), star(20, 26, 9, fill="gold"),
            path("M34,56 L42,88 H70 L78,56 Z", fill="sky"), path("M30,58 Q30,30 56,30 Q82,30 82,58 Z", fill="pink"),
            circle(56, 26, 6, fill="pink_deep")]


APPS = [
    ("Bubble Bakery", "bubblebakery", "butter", bakery),
    ("Puddle Pets", "puddlepets", "sky", paw),
    ("Cloud Castle Builder", "cloudcastle", "lilac", castle),
    ("Rainbow Rocket", "rainbowrocket", "lavender", rocket),
    ("Sock Monster Match", "sockmonster", "peach", sock),
    ("Teacup Dragons", "teacupdragons", "mint", teacup),
    ("Jelly Jam Band", "jellyjam", "teal", jelly),
    ("Starfish Salon", "starfishsalon", "water", starfish),
    ("Moonbeam Farm", "moonbeamfarm", "sky_deep", moon_farm),
    ("Pebble Penguins", "pebblepenguins", "grey", penguin),
    ("Cupcake Comets", "cupcakecomets", "rose", cupcake),
]
BANNER_APP = ("Sunny Sprout Garden", "sunnysprout")


def words(name: str) -> list[str]:
    """The name in at most two lines that fit a tile."""
    parts = name.split()
    if len(name) <= 11 or len(parts) == 1:
        return [name]
    cut = max(range(1, len(parts)), key=lambda i: -abs(len(" ".join(parts[:i])) - len(" ".join(parts[i:]))))
    return [" ".join(parts[:cut]), " ".join(parts[cut:])]


def app_tile(name: str, face: str, picture) -> Svg:
    svg = Svg(TILE, TILE).add(rounded(5, 9, TILE - 10, TILE - 12, 28, fill="shadow", stroke=None),
                              rounded(5, 5, TILE - 10, TILE - 12, 28, fill=face),
                              rounded(14, 12, TILE - 28, 38, 18, fill=lighter(PALETTE[face], 0.4), stroke=None),
                              group(*picture(), transform="translate(47,14) scale(0.76)"))
    lines = words(name)
    for i, line in enumerate(lines):
        svg.add(text(TILE / 2, 112 + i * 22 + (11 if len(lines) == 1 else 0), line, 18, "ink"))
    return svg


def sprout(cx: float, ground: float, s: float) -> list[str]:
    """A smiling flower on a stem: the banner app's mascot."""
    return [path(f"M{cx},{ground} Q{cx - 8 * s},{ground - 40 * s} {cx},{ground - 80 * s}", fill=None,
                 stroke="mint_deep", width=8 * s),
            ellipse(cx - 22 * s, ground - 40 * s, 20 * s, 9 * s, fill="leaf", rotate=-30),
            ellipse(cx + 22 * s, ground - 50 * s, 20 * s, 9 * s, fill="leaf", rotate=30),
            *(circle(cx + 26 * s * dx, ground - 100 * s + 26 * s * dy, 18 * s, fill="pink")
              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))),
            circle(cx, ground - 100 * s, 24 * s, fill="gold"),
            circle(cx - 8 * s, ground - 104 * s, 3 * s, fill="ink", stroke=None),
            circle(cx + 8 * s, ground - 104 * s, 3 * s, fill="ink", stroke=None),
            path(f"M{cx - 9 * s},{ground - 94 * s} Q{cx},{ground - 86 * s} {cx + 9 * s},{ground - 94 * s}",
                 fill=None, width=3 * s)]


def sun(cx: float, cy: float, r: float) -> list[str]:
    return [star(cx, cy, r * 1.5, 12, 0.75, fill="butter", stroke=None), circle(cx, cy, r, fill="gold")]


def banner(width: int, height: int) -> Svg:
    """The banner app's picture, laid out for a landscape or a portrait screen."""
    svg = Svg(width, height)
    ground = height * 0.72
    svg.add(f'<rect width="{width}" height="{height}" fill="{color("sky")}"/>',
            path(f"M0,{ground} Q{width / 2},{ground - 40} {width},{ground} V{height} H0 Z", fill="leaf", stroke=None),
            *sun(width * 0.82, height * (0.2 if width > height else 0.32), min(width, height) * 0.09))
    landscape = width > height
    spots = (0.16, 0.36, 0.62) if landscape else (0.24, 0.5, 0.76)
    for i, x in enumerate(spots):
        svg.add(*sprout(width * x, ground + 20, (0.9 if i == 1 else 0.7) * min(width, height) / 420))
    title_y = height * 0.86 if landscape else height * 0.12
    size = 44 if landscape else 34
    svg.add(f'<text x="{width / 2:.0f}" y="{title_y:.0f}" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" fill="white" stroke="{color("ink")}" '
            f'stroke-width="{size * 0.12:.1f}" paint-order="stroke" stroke-linejoin="round">{BANNER_APP[0]}</text>',
            text(width / 2, title_y + (34 if landscape else 30), "Grow a garden of smiling flowers", 20, "ink"))
    return svg


def element(tag: str, value: str) -> str:
    return f"<{tag}>{escape(value)}</{tag}>"


def banner_feed() -> str:
    name, slug = BANNER_APP
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- Demo big-banner feed: a made-up app, shown when no promotion server is set. -->\n'
            '<promotion>\n  <app id="1">\n'
            f'    {element("name", name)}\n'
            f'    {element("portrait", "portrait.png")}\n'
            f'    {element("landscape", "landscape.png")}\n'
            f'    {element("link", link(slug))}\n'
            f'    {element("showAd", "true")}\n'
            '  </app>\n'
            '  <app id="2">\n'
            f'    {element("name", APPS[0][0])}\n'
            f'    {element("link", link(APPS[0][1]))}\n'
            '  </app>\n</promotion>\n')


def gallery_feed() -> str:
    apps = "".join(f'  <app id="{i + 1}">\n'
                   f'    {element("name", name)}\n'
                   f'    {element("image", f"apps/{slug}.png")}\n'
                   f'    {element("link", link(slug))}\n'
                   f'    {element("showAd", "true")}\n'
                   '  </app>\n' for i, (name, slug, _, _) in enumerate(APPS))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- Demo more-apps feed: eleven made-up apps, shown when no promotion server is set. -->\n'
            f'<promotion>\n{apps}</promotion>\n')


PRIVACY = """<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Glimmora: privacy</title></head>
<body>
<h1>Glimmora and your privacy</h1>
<p>Glimmora is a game for children. On this computer it keeps only what it
needs to play, in its own data folder, and it sends nothing about you or
your child anywhere.</p>
<h2>What the game keeps</h2>
<ul>
<li>Its settings database (settings.sqlite): the sound switch, whether the
cookies notice has been answered, where play has got to, and the names and
store links of the promoted apps.</li>
<li>Promotion pictures: the pictures of other apps that the game shows in
its banner and its "more apps" gallery, downloaded into the data folder
(gameName0.png, gameName1.png, moregameName0.png to moregameName10.png)
and replaced each time the game starts.</li>
<li>Photos the player takes with the camera button in make-up and
dress-up: the latest in the data folder (GalleryImageName.png), and a copy
of each in your pictures folder.</li>
</ul>
<h2>What the game sends</h2>
<p>Nothing else. When it starts, the game asks its promotion address for
two short lists of apps and their pictures; these come from files inside
the game unless the game was started with another address. Such a request
carries nothing about the player beyond what every web request carries (the
computer's network address); this page is read the same way. No account, no name, no contacts, no
location and no photo ever leaves this computer.</p>
<h2>Links</h2>
<p>Tapping a promoted app opens its store page only if it is a web address,
in your own web browser; store links of phones are not opened here.</p>
<h2>Removing it all</h2>
<p>Delete the game's data folder to remove the settings, the pictures and
the latest photo. Copies in your pictures folder are yours to keep or
delete.</p>
</body>
</html>
"""


def jobs() -> list:
    out = [
        TextFile(FOLDER + "mobileGameAd.xml", banner_feed()),
        TextFile(FOLDER + "mobileGameAd2.xml", gallery_feed()),
        TextFile(FOLDER + "privacy-mobile.html", PRIVACY),
        Picture(FOLDER + "landscape.png", banner(720, 420)),
        Picture(FOLDER + "portrait.png", banner(420, 720)),
    ]
    out += [Picture(f"{FOLDER}apps/{slug}.png", app_tile(name, face, picture))
            for name, slug, face, picture in APPS]
    return out
