"""Level2Cloud.csb: white clouds drifting across the sky of the activity scenes.

A scene nests it where its sky is, as `clouds_node()`, and runs the file's
timeline on that node with "cloud" looped."""

from __future__ import annotations

from art import Svg, circle, ellipse, group
from jobs import Picture, TextFile
from scene import Timeline, nested, node, scene_file, sprite

FILE = "Level2Cloud.csb"
DIR = "scenes/clouds/"
LOOP = 1200                                  # frames: 20 s a round
# (picture, resting point in the 960 x 640 sky, drift in points, picture size)
CLOUDS = (("cloud1", (150, 580), 70, (220, 96)), ("cloud2", (520, 600), -90, (170, 76)),
          ("cloud3", (820, 560), 60, (200, 88)))


def cloud(w: int, h: int) -> Svg:
    """Puffs over a flat base, with a faint plum rim so they read on pale skies."""
    k = w / 220
    puffs = [(60, 58, 34), (104, 44, 42), (150, 56, 34), (182, 66, 22), (34, 70, 20)]
    body = [circle(x * k, y * k, r * k, fill="white", stroke="ink", width=3) for x, y, r in puffs]
    body += [ellipse(110 * k, 74 * k, 96 * k, 16 * k, fill="white", stroke="ink", width=3)]
    cover = [circle(x * k, y * k, (r - 2) * k, fill="white", stroke=None) for x, y, r in puffs]
    cover += [ellipse(110 * k, 72 * k, 94 * k, 14 * k, fill="white", stroke=None)]
    return Svg(w, h).add(group(*body, *cover, opacity=0.96))


def clouds_node(name: str = "clouds", z: int | None = None) -> dict:
    """The node a scene file nests: the clouds over the whole design screen."""
    return nested(name, FILE, position=(0, 0), z=z)


def cloud_file() -> str:
    root = node("cloudsRoot", size=(960, 640), children=[
        sprite(name, f"{DIR}{name}.png", position=at) for name, at, _, _ in CLOUDS])
    tl = Timeline()
    with tl.animation("cloud", LOOP) as a:
        for i, (name, (x, y), drift, _) in enumerate(CLOUDS):
            a.keys(name, "position", (0, (x, y), "sineInOut"), (LOOP // 2, (x + drift, y + 6 * (i - 1)), "sineInOut"),
                   (LOOP, (x, y)))
    return scene_file(root, tl)


def jobs() -> list:
    return [Picture(f"{DIR}{name}.png", cloud(*size)) for name, _, _, size in CLOUDS] + [
        TextFile(f"scenes/{FILE}", cloud_file())]
