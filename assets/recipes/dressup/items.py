"""The dress-up's 96 items: for each of the eight categories twelve garments or
accessories, each a full picture for the girl's part it replaces, a picture for
each extra part it changes, and a thumbnail for the grid.

Full pictures are cut from the girl's canvas around the centre of the rig's own
part, so a picture given to the part's sprite sits where the part did."""

from __future__ import annotations

from dataclasses import dataclass

from art import PALETTE, Svg, color, darker, lighter, rounded
from jobs import Picture
from recipes.dressup import accessories as acc
from recipes.dressup import clothes
from recipes.girls.full import full_rig
from recipes.girls.style import GIRL1, GIRL2, Girl

ITEMS = 12
THUMB = (100, 100)
P = PALETTE


@dataclass(frozen=True)
class Category:
    girl: Girl
    target: str                       # the rig part an item replaces
    extras: tuple[tuple[str, str], ...]   # (picture folder, rig part) of the extra parts
    size: tuple[int, int]             # the pictures' size, centred on the target part
    view: tuple[float, float, float, float]   # the canvas box a thumbnail shows
    draw: object                      # n -> {rig part: SVG fragments}
    tile: str                         # the thumbnail's frame colour


# Girl 1's outfits: a top and trousers --------------------------------------------------------

OUTFITS = (  # (top style, top colour, pattern, ink, badge, trousers, trouser colour)
    ("tee", P["coral"], "none", "white", "star", "jeans", P["sky_deep"]),
    ("tank", P["mint"], "stripes", "white", "", "shorts", P["butter"]),
    ("hoodie", P["lavender_deep"], "none", "white", "heart", "leggings", P["pink"]),
    ("sailor", P["white"], "none", "white", "", "flare", "#5b6fb5"),
    ("blouse", P["butter"], "none", "white", "", "shorts", P["coral"]),
    ("tee", P["pink_deep"], "dots", "white", "", "leggings", P["lilac"]),
    ("sweater", P["teal"], "stripes", P["white"], "", "jeans", P["cocoa"]),
    ("tank", P["gold"], "none", "white", "flower", "capri", P["mint_deep"]),
    ("tee", P["sky_deep"], "none", "white", "7", "shorts", P["white"]),
    ("tee", P["leaf"], "hearts", P["white"], "", "flare", P["lavender"]),
    ("hoodie", P["rose"], "stars", P["white"], "", "cargo", "#8fae5a"),
    ("blouse", P["lilac"], "check", P["white"], "", "jeans", P["pink_deep"]),
)


def outfit(n: int) -> dict:
    style, colour, pattern, ink, badge, legs, leg_colour = OUTFITS[n]
    seam = darker(leg_colour, 0.25) if leg_colour != P["white"] else P["sky_deep"]
    out = {"shirt": clothes.top(GIRL1, style, colour, pattern, ink, badge)}
    for part in clothes.LEGS:
        out[part] = clothes.leg_piece(part, legs, leg_colour, seam)
    return out


# Girl 2's dresses: a top and a skirt ---------------------------------------------------------

DRESSES = (  # (top style, top colour, pattern, ink, badge, skirt, skirt colour, skirt pattern, ink)
    ("tee", P["pink"], "none", "white", "heart", "tutu", P["pink_deep"], "none", "white"),
    ("tank", P["sky"], "none", "white", "", "aline", P["sky_deep"], "dots", "white"),
    ("sailor", P["white"], "none", "white", "", "pleats", "#5b6fb5", "none", "white"),
    ("blouse", P["mint"], "none", "white", "", "long", P["mint_deep"], "stars", P["white"]),
    ("tee", P["butter"], "dots", P["coral"], "", "bell", P["coral"], "none", "white"),
    ("tank", P["lavender_deep"], "none", "white", "star", "ruffles", P["lilac"], "none", "white"),
    ("sweater", P["coral"], "stripes", P["white"], "", "aline", P["gold"], "check", P["white"]),
    ("tee", P["teal"], "none", "white", "flower", "long", P["lavender_deep"], "none", "white"),
    ("blouse", P["rose"], "hearts", P["white"], "", "tutu", P["white"], "dots", P["pink_deep"]),
    ("hoodie", P["leaf"], "none", "white", "", "pleats", P["cocoa"], "none", "white"),
    ("tee", P["gold"], "stars", P["white"], "", "bell", P["sky_deep"], "stripes", P["white"]),
    ("tank", P["pink_deep"], "none", "white", "", "ruffles", P["pink"], "hearts", P["white"]),
)


def dress(n: int) -> dict:
    style, colour, pattern, ink, badge, kind, skirt_colour, skirt_pattern, skirt_ink = DRESSES[n]
    return {"shirt": clothes.top(GIRL2, style, colour, pattern, ink, badge),
            "lowerDress": clothes.skirt(kind, skirt_colour, skirt_pattern, skirt_ink)}


# Accessories: (kind, colour, accent) per item --------------------------------------------------

HATS = (("cap", P["pink_deep"], "white"), ("beanie", P["mint_deep"], P["pink"]), ("beret", P["coral"], "white"),
        ("crown", P["gold"], P["pink_deep"]), ("sunhat", P["butter"], P["sky_deep"]), ("bow", P["pink"], "white"),
        ("flowers", P["pink_deep"], P["lavender_deep"]), ("bunny", "white", P["pink"]), ("cat", P["cocoa"], P["rose"]),
        ("party", P["sky_deep"], P["gold"]), ("tiara", P["lilac"], P["sky_deep"]), ("cowboy", "#c98b5a", P["coral"]))
BRACELETS = (("bangle", P["gold"], ""), ("beads", P["pink_deep"], "white"), ("rainbow", "", ""),
             ("watch", P["sky_deep"], P["mint_deep"]), ("heart", P["gold"], P["pink_deep"]),
             ("star", P["lavender_deep"], P["gold"]), ("pearls", "", ""), ("braid", P["mint"], P["pink_deep"]),
             ("flower", P["leaf"], P["white"]), ("chunky", P["coral"], P["butter"]), ("gem", P["grey"], P["sky_deep"]),
             ("double", P["pink"], P["teal"]))
NECKLACES = (("pearls", "white", ""), ("heart", P["gold"], P["pink_deep"]), ("star", P["gold"], P["gold"]),
             ("gem", P["gold"], P["sky_deep"]), ("flower", P["mint_deep"], P["pink"]), ("beads", "", ""),
             ("bow", P["pink_deep"], P["pink_deep"]), ("moon", P["grey"], P["butter"]), ("shell", P["teal"], P["coral"]),
             ("butterfly", P["gold"], P["lavender_deep"]), ("drop", P["grey"], P["mint"]), ("choker", "ink", P["rose"]))
EARRINGS = (("hoops", P["gold"], ""), ("studs", P["sky_deep"], ""), ("pearls", "white", ""), ("hearts", P["pink_deep"], ""),
            ("stars", P["gold"], ""), ("cherries", "#e8445a", ""), ("flowers", P["lavender"], ""), ("moons", P["butter"], ""),
            ("tassels", P["teal"], P["white"]), ("triangles", P["mint_deep"], ""), ("drops", P["coral"], ""),
            ("butterflies", P["pink"], ""))
SHOES1 = (("sneaker", P["sky_deep"], "white"), ("flat", P["pink_deep"], P["white"]), ("boot", P["cocoa"], P["butter"]),
          ("sandal", P["gold"], P["pink_deep"]), ("rainboot", P["butter"], P["sky_deep"]), ("hightop", P["mint_deep"], P["gold"]),
          ("maryjane", "#e8445a", "ink"), ("slipper", P["lilac"], "white"), ("skate", P["coral"], P["mint"]),
          ("heel", P["lavender_deep"], P["gold"]), ("clog", P["leaf"], P["white"]), ("bow", P["white"], P["pink_deep"]))
SHOES2 = (("flat", P["gold"], P["white"]), ("sneaker", P["pink"], P["lavender_deep"]), ("heel", "#e8445a", P["gold"]),
          ("boot", P["white"], P["pink_deep"]), ("sandal", P["mint_deep"], P["coral"]), ("maryjane", P["sky_deep"], "ink"),
          ("rainboot", P["pink_deep"], P["white"]), ("skate", P["lavender"], P["gold"]), ("slipper", P["coral"], "white"),
          ("hightop", P["butter"], P["sky_deep"]), ("bow", P["teal"], P["white"]), ("clog", P["rose"], P["gold"]))


def one(part: str, draw, table):
    return lambda n: {part: draw(*table[n])}


def shoes(second: str, table):
    def items(n):
        left, right = acc.pair(*table[n])
        return {"leftShoe": left, second: right}
    return items


FOLDER = "DressUp/"
CATEGORIES = (
    Category(GIRL1, "shirt", ((FOLDER + "pentLeftGirl1/", "leftPent"), (FOLDER + "pentLeftGirl1/pent/", "leftPent1"),
                              (FOLDER + "pentRightGirl1/", "rightPent"), (FOLDER + "pentRightGirl1/pent/", "rightPent1")),
             (144, 158), (84, 186, 132, 300), outfit, "pink_deep"),
    Category(GIRL1, "cap", (), (240, 144), (48, -20, 240, 144), one("cap", acc.hat, HATS), "pink_deep"),
    Category(GIRL1, "braslet", (), (48, 36), (90, 296, 38, 34), one("braslet", acc.bracelet, BRACELETS), "pink_deep"),
    Category(GIRL1, "leftShoe", ((FOLDER + "shoeGirl1/", "Sprite_2"),), (80, 106), (94, 446, 112, 84),
             shoes("Sprite_2", SHOES1), "pink_deep"),
    Category(GIRL2, "shirt", ((FOLDER + "lower/", "lowerDress"),), (144, 158), (40, 186, 220, 256), dress, "mint_deep"),
    Category(GIRL2, "neckless", (), (92, 48), (118, 196, 64, 48), one("neckless", acc.necklace, NECKLACES), "mint_deep"),
    Category(GIRL2, "earRing", (), (188, 48), (60, 126, 34, 40), one("earRing", acc.earrings, EARRINGS), "mint_deep"),
    Category(GIRL2, "leftShoe", ((FOLDER + "shoegirl2/", "shoe2"),), (80, 106), (94, 446, 112, 84),
             shoes("shoe2", SHOES2), "mint_deep"),
)
EXTRA_SIZES = {"leftPent": (52, 128), "leftPent1": (48, 98), "rightPent": (52, 128), "rightPent1": (48, 98),
               "Sprite_2": (80, 106), "shoe2": (80, 106), "lowerDress": (220, 166)}


def folder(c: int) -> str:
    return f"{FOLDER}item_{c}/"


def box_of(rig, part: str, size: tuple[int, int]) -> tuple[float, float, float, float]:
    """The canvas box of that size centred on the rig part's own box."""
    x, y, w, h = next(p.box for p in rig.parts if p.name == part)
    return (x + (w - size[0]) / 2, y + (h - size[1]) / 2, size[0], size[1])


def size_of(cat: Category, part: str) -> tuple[int, int]:
    return cat.size if part == cat.target else EXTRA_SIZES[part]


def cut(rig, part: str, size: tuple[int, int], fragments: list[str]) -> Svg:
    return Svg(size[0], size[1], box_of(rig, part, size)).add(*fragments)


def thumbnail(cat: Category, parts: dict) -> Svg:
    """The item on a small card: every part it changes, framed in the category's colour."""
    w, h = THUMB
    vx, vy, vw, vh = cat.view
    drawing = "".join(f for fragments in parts.values() for f in fragments)
    return Svg(w, h).add(
        rounded(4, 7, w - 8, h - 10, 18, fill="shadow", stroke=None),
        rounded(4, 4, w - 8, h - 10, 18, fill=lighter(color(cat.tile), 0.75), stroke=cat.tile, width=4),
        f'<svg x="12" y="10" width="{w - 24}" height="{h - 24}" viewBox="{vx} {vy} {vw} {vh}">{drawing}</svg>')


def pictures() -> list[Picture]:
    out = []
    for c, cat in enumerate(CATEGORIES):
        rig = full_rig(cat.girl)
        for n in range(ITEMS):
            parts = cat.draw(n)
            name = f"{n + 1}.png"
            out.append(Picture(folder(c) + name, cut(rig, cat.target, size_of(cat, cat.target), parts[cat.target])))
            out.append(Picture(folder(c) + "small/" + name, thumbnail(cat, parts)))
            for extra_folder, part in cat.extras:
                out.append(Picture(extra_folder + name, cut(rig, part, size_of(cat, part), parts[part])))
    return out
