"""The head-and-shoulders rig of the face spa, the make-up and the hand spa."""

from __future__ import annotations

from art import PALETTE, path, rounded
from recipes.girls import face as f
from recipes.girls.rig import Rig
from recipes.girls.style import Girl

W = 4.0   # outline width in head space, where this rig is drawn 1:1
SIZE = (440, 480)

# Boxes (x, y, w, h) of the face parts in head space; the full figure reuses them.
BOX = {
    "hairBack": (0, 0, 440, 380), "head": (44, 54, 352, 292), "cheeks": (110, 256, 220, 40),
    "nose": (204, 254, 32, 22), "eyes": (126, 168, 188, 88), "lens": (126, 168, 188, 88),
    "brows": (128, 132, 184, 36), "lashes": (92, 136, 256, 86), "eyeShade": (126, 134, 188, 80),
    "liner": (118, 150, 216, 66), "lips1": (178, 270, 84, 34), "lips": (180, 288, 80, 36),
    "blushOn": (104, 250, 232, 46), "sticker": (290, 218, 44, 42), "eyesHappy": (118, 164, 204, 96),
    "lids": (118, 164, 204, 96), "hair": (48, 26, 344, 190),
}


def shoulders(g: Girl):
    return [rounded(194, 318, 52, 70, 20, fill=g.skin, width=W),
            path("M60,480 Q64,382 160,366 L280,366 Q376,382 380,480Z", fill=g.skin, width=W)]


def top(g: Girl):
    return [path("M56,480 Q60,396 150,378 Q220,420 290,378 Q380,396 384,480Z", fill=g.top, width=W),
            path("M150,378 Q220,436 290,378", fill=None, stroke="white", width=W * 1.5)]


def add_face(rig: Rig, g: Girl, face_bone: str, brow_bone: str, lens_bone: str, lips_bone: str,
             hair_bone: str, box=lambda b: b, w: float = W, group=lambda fr: fr):
    """Hangs the face parts shared by both rigs; `box` and `group` map head space
    into the rig's canvas."""
    def part(name, bone, drawing, z=0, **kw):
        rig.part(name, bone, box(BOX[name]), group(drawing), z, **kw)

    part("hairBack", face_bone, f.hair_back(g, w), -1)
    part("head", face_bone, f.head(g, w))
    part("cheeks", face_bone, f.cheeks(g, w), 1)
    part("nose", face_bone, f.nose(g, w), 1)
    part("eyes", face_bone, f.eye_whites(g, w), 2)
    part("lens", lens_bone, f.lens(g, w), 3 if lens_bone == face_bone else 0)
    part("brows", brow_bone, f.brows(g, w), 1)
    part("eyesHappy", face_bone, f.happy_eyes(g, w), 8, visible=False)
    part("lids", face_bone, f.closed_eyes(g, w), 8, visible=False)
    part("hair", hair_bone, f.fringe(g, w))


def head_rig(g: Girl, spa: bool) -> Rig:
    """Spa rigs carry the face spa's layers (foam, drops, spots, cucumbers for
    girl 1; shampoo, wet hair, dark circles for girl 2); the others do not."""
    rig = Rig(f"{g.folder}head/", SIZE)
    rig.bone("centerBone", None, (220, 480)).bone("bodyBone", "centerBone", (220, 470))
    rig.bone("faceBone", "bodyBone", (220, 345), 1)
    rig.bone("lensBone", "faceBone", (220, 212), 3).bone("eyeBroBone", "faceBone", (220, 165), 4)
    rig.bone("lipsBone", "faceBone", (220, 295), 4).bone("hairBone", "faceBone", (220, 100), 10)
    rig.part("neckAndShoulders", "bodyBone", (54, 314, 332, 166), shoulders(g))
    rig.part("top", "bodyBone", (50, 372, 340, 108), top(g), 1)
    add_face(rig, g, "faceBone", "eyeBroBone", "lensBone", "lipsBone", "hairBone")

    # The make-up layers, transparent until an item is rubbed in.
    rig.part("eyeShade", "eyeBroBone", BOX["eyeShade"], f.eye_shade(g, W), -1, opacity=0)
    rig.part("liner", "eyeBroBone", BOX["liner"], f.liner(g, W), 2, opacity=0)
    rig.part("lashes", "eyeBroBone", BOX["lashes"], f.lashes(g, W), 3, opacity=0)
    rig.part("lips_0", "lipsBone", BOX["lips"], f.lower_lip(g, W, g.bare_lips), 0)
    rig.part("lips1_0", "lipsBone", BOX["lips1"], f.upper_lip(g, W, g.bare_lips), 0)
    rig.part("lips", "lipsBone", BOX["lips"], f.lower_lip(g, W, PALETTE["pink_deep"]), 1, opacity=0)
    rig.part("lips1", "lipsBone", BOX["lips1"], f.upper_lip(g, W, PALETTE["pink_deep"]), 1, opacity=0)
    rig.part("blushOn", "faceBone", BOX["blushOn"], f.blush(g, W), 5, opacity=0)
    rig.part("sticker", "faceBone", BOX["sticker"], f.sticker(g, W), 6, opacity=0)

    if spa and g.number == 1:
        rig.bone("coseEyeBone", "faceBone", (220, 212), 9)
        rig.part("item0", "faceBone", (84, 76, 274, 286), f.foam(g, W), 7, opacity=0)
        rig.part("item1", "faceBone", (102, 102, 236, 250), f.drops(g, W), 7, opacity=0)
        rig.part("item2", "faceBone", (184, 96, 80, 46), f.spots(g, W, f.FOREHEAD), 7)
        rig.part("item3", "faceBone", (98, 272, 50, 52), f.spots(g, W, f.LEFT_CHEEK), 7)
        rig.part("item4", "faceBone", (292, 272, 50, 52), f.spots(g, W, f.RIGHT_CHEEK), 7)
        rig.part("item5", "coseEyeBone", (116, 163, 98, 98), f.cucumber(g, W, 165, 212), visible=False)
        rig.part("item6", "coseEyeBone", (226, 163, 98, 98), f.cucumber(g, W, 275, 212), visible=False)
    elif spa:
        rig.part("item0", "hairBone", (26, 0, 388, 184), f.shampoo(g, W), 1, opacity=0)
        rig.part("item1", "hairBone", (84, 20, 272, 112),
                 f.drops(g, W, ((100, 110), (170, 70), (260, 66), (340, 110), (215, 40))), 2, opacity=0)
        rig.part("item2", "eyeBroBone", (124, 232, 192, 44), f.dark_circles(g, W), 0)
    return rig


def breathing(a, bone="bodyBone"):
    a.keys(bone, "scale", (0, (1, 1), "sineInOut"), (60, (1.012, 1.025), "sineInOut"), (120, (1, 1)))


def head_timeline(tl):
    """A rest pose first (frame 0 is what a paused timeline shows), then
    breathing, a happy reaction and a blink."""
    with tl.animation("Empty", 10) as a:
        for frame in (0, 10):
            a.keys("bodyBone", "scale", (frame, (1, 1)))
            a.keys("faceBone", "rotation", (frame, 0))
            a.keys("hairBone", "rotation", (frame, 0))
        a.keys("eyesHappy", "visible", (0, False))
        a.keys("lids", "visible", (0, False))
    with tl.animation("Breathing", 120) as a:
        breathing(a)
    with tl.animation("ani1", 72) as a:
        a.keys("faceBone", "rotation", (0, 0, "sineInOut"), (18, -5, "sineInOut"), (42, 5, "sineInOut"), (72, 0))
        a.keys("hairBone", "rotation", (0, 0, "sineInOut"), (24, 3, "sineInOut"), (48, -3, "sineInOut"), (72, 0))
        a.keys("eyesHappy", "visible", (0, True), (66, False))
    with tl.animation("eyeBlink", 90) as a:
        a.keys("lids", "visible", (0, False), (70, True), (78, False), (90, False))
    return tl
