"""The full standing figure of the main menu and the dress-up, with the bones
and clothing layers the dress-up changes."""

from __future__ import annotations

from art import PALETTE, circle, darker, ellipse, group, path, rounded, shine, star
from recipes.girls import face as f
from recipes.girls.head import BOX, add_face, breathing
from recipes.girls.rig import Rig
from recipes.girls.style import Girl

W = 3.5
SIZE = (300, 520)
K, DX, DY = 0.5, 40, 12          # head space to the figure's canvas
FACE_W = W / K                   # outline width in head space that shows as W


def face_box(b):
    x, y, w, h = b
    return (DX + K * x, DY + K * y, K * w, K * h)


def in_figure(fragments):
    return [group(*fragments, transform=f"translate({DX},{DY}) scale({K})")]


def arm(g: Girl, x: float, upper: bool):
    if upper:
        return [rounded(x - 10, 198, 20, 70, 10, fill=g.skin, width=W)]
    return [rounded(x - 10, 256, 20, 68, 10, fill=g.skin, width=W), circle(x, 330, 12, fill=g.skin, width=W)]


def leg(g: Girl, x: float, upper: bool):
    return [rounded(x - 11, 312, 22, 98, 11, fill=g.skin, width=W)] if upper else \
           [rounded(x - 10, 398, 20, 96, 10, fill=g.skin, width=W)]


def trousers(g: Girl, x: float, upper: bool):
    colour = g.legs
    if upper:
        return [rounded(x - 16, 306, 32, 108, 12, fill=colour, width=W)]
    return [rounded(x - 14, 400, 28, 78, 10, fill=colour, width=W),
            path(f"M{x - 14},470 H{x + 14}", fill=None, stroke="white", width=W)]


def shoe(colour: str, x: float, facing: int):
    return [path(f"M{x - 18 * facing},488 Q{x - 20 * facing},508 {x},510 L{x + 22 * facing},510 "
                 f"Q{x + 26 * facing},496 {x + 8 * facing},490Z", fill=colour, width=W),
            circle(x + 4 * facing, 494, 3.5, fill="white", stroke=None)]


def torso(g: Girl):
    return [rounded(139, 172, 22, 36, 8, fill=g.skin, width=W),
            path("M112,204 Q150,196 188,204 L180,314 L120,314Z", fill=g.skin, width=W)]


def shirt(g: Girl, colour: str):
    if g.number == 1:
        body = path("M104,204 Q150,192 196,204 L190,326 Q150,334 110,326Z", fill=colour, width=W)
        trim = path("M110,318 Q150,326 190,318", fill=None, stroke="white", width=W)
    else:
        body = path("M110,206 Q150,196 190,206 L180,304 Q150,310 120,304Z", fill=colour, width=W)
        trim = path("M122,296 Q150,302 178,296", fill=None, stroke="white", width=W)
    return [body, circle(110, 212, 17, fill=colour, width=W), circle(190, 212, 17, fill=colour, width=W),
            path("M136,200 Q150,222 164,200", fill=g.skin, width=W), trim,
            star(150, 262, 12, 5, 0.5, fill="white", stroke=None, opacity=0.9)]


def skirt(colour: str):
    hem = " ".join(f"Q{x + 11},{412} {x + 22},{400}" for x in range(84, 216, 22))
    return [path(f"M122,296 L178,296 L216,400 {hem.replace('Q', 'Q', 1)} L84,400Z", fill=colour, width=W),
            path("M84,400 " + hem, fill=colour, width=W),
            path("M150,300 L150,396", fill=None, stroke="white", width=W * 0.8)]


def necklace():
    return [path("M128,204 Q150,240 172,204", fill=None, stroke=PALETTE["gold"], width=W),
            circle(150, 226, 9, fill=PALETTE["sky_deep"], width=W * 0.8), shine(147, 223, 3)]


def bracelet():
    return [rounded(95, 304, 26, 12, 6, fill=PALETTE["gold"], width=W * 0.8),
            circle(102, 310, 3, fill=PALETTE["pink_deep"], stroke=None),
            circle(114, 310, 3, fill=PALETTE["sky_deep"], stroke=None)]


def cap(colour: str):
    return [path("M84,76 Q86,20 150,18 Q214,20 216,76Z", fill=colour, width=W),
            path("M200,70 Q236,66 252,80 Q232,88 196,82Z", fill=darker(colour, 0.1), width=W),
            circle(150, 20, 6, fill="white", width=W * 0.8), star(150, 52, 12, 5, 0.5, fill="white", stroke=None)]


def earrings():
    out = []
    for x in (77, 223):
        out += [path(f"M{x},132 L{x},140", fill=None, width=W * 0.7), circle(x, 146, 7, fill=PALETTE["gold"], width=W * 0.8)]
    return out


def mouth(g: Girl, open_: bool):
    if open_:
        return [path("M190,286 Q220,336 250,286Z", fill="#d9576f", width=FACE_W),
                ellipse(220, 314, 14, 7, fill=PALETTE["rose"], stroke=None)]
    return [path("M192,290 Q220,314 248,290", fill=None, width=FACE_W)]


def full_rig(g: Girl) -> Rig:
    rig = Rig(f"{g.folder}full/", SIZE)
    rig.bone("centerBone", None, (150, 318))
    rig.bone("leftLegBone", "centerBone", (172, 318), -1).bone("leftLeg1Bone", "leftLegBone", (174, 405))
    rig.bone("leftShoeBone", "leftLeg1Bone", (174, 490), 2)
    # Below the left leg, whose bone carries girl 2's second shoe over this leg's foot.
    rig.bone("rightLegBone", "centerBone", (128, 318), -2).bone("rightLeg1Bone", "rightLegBone", (126, 405))
    rig.bone("rightShoeBone", "rightLeg1Bone", (126, 490), 2)
    rig.bone("bodyBone", "centerBone", (150, 312))
    # Girl 2's arms hang in front of her dress, whose skirt would hide her hands.
    arms_z = -1 if g.number == 1 else 2
    rig.bone("rightSholderBone", "bodyBone", (110, 208), arms_z).bone("rightHandBone", "rightSholderBone", (110, 262))
    rig.bone("leftSholderBone", "bodyBone", (190, 208), arms_z).bone("leftHandBone", "leftSholderBone", (190, 262))
    rig.bone("shirtBone", "bodyBone", (150, 250), 1).bone("lowerDressBone", "shirtBone", (150, 300), -1)
    rig.bone("faceBone", "bodyBone", (150, 190), 2).bone("hairBone", "faceBone", (150, 40), 10)

    rig.part("leftLeg", "leftLegBone", (156, 306, 36, 110), leg(g, 172, True))
    rig.part("leftLeg1", "leftLeg1Bone", (158, 392, 34, 108), leg(g, 174, False))
    rig.part("rightLeg", "rightLegBone", (112, 306, 36, 110), leg(g, 128, True))
    rig.part("rightLeg1", "rightLeg1Bone", (110, 392, 34, 108), leg(g, 126, False))
    rig.part("rightArm", "rightSholderBone", (96, 194, 28, 78), arm(g, 110, True))
    rig.part("rightArm1", "rightHandBone", (94, 252, 32, 94), arm(g, 110, False))
    rig.part("leftArm", "leftSholderBone", (176, 194, 28, 78), arm(g, 190, True))
    rig.part("leftArm1", "leftHandBone", (174, 252, 32, 94), arm(g, 190, False))
    rig.part("body", "bodyBone", (106, 168, 88, 150), torso(g))
    rig.part("shirt", "shirtBone", (88, 190, 124, 146), shirt(g, g.top))

    if g.number == 1:
        rig.part("leftPent", "leftLegBone", (152, 302, 40, 116), trousers(g, 172, True), 1)
        rig.part("leftPent1", "leftLeg1Bone", (156, 396, 36, 86), trousers(g, 174, False), 1)
        rig.part("rightPent", "rightLegBone", (108, 302, 40, 116), trousers(g, 128, True), 1)
        rig.part("rightPent1", "rightLeg1Bone", (108, 396, 36, 86), trousers(g, 126, False), 1)
        rig.part("leftShoe", "leftShoeBone", (146, 484, 60, 30), shoe(g.shoes, 174, 1))
        rig.part("Sprite_2", "rightShoeBone", (94, 484, 60, 30), shoe(g.shoes, 126, -1))
        rig.part("braslet", "rightHandBone", (92, 300, 32, 20), bracelet(), 1, visible=False)
        rig.part("cap", "hairBone", (80, 14, 176, 76), cap(PALETTE["pink_deep"]), 2, visible=False)
    else:
        rig.part("lowerDress", "lowerDressBone", (78, 290, 144, 126), skirt(g.legs))
        rig.part("neckless", "shirtBone", (124, 200, 52, 40), necklace(), 1, visible=False)
        rig.part("leftShoe", "leftShoeBone", (146, 484, 60, 30), shoe(g.shoes, 174, 1))
        rig.part("shoe2", "leftShoeBone", (94, 484, 60, 30), shoe(g.shoes, 126, -1))
        rig.part("earRing", "hairBone", (66, 128, 168, 28), earrings(), 2, visible=False)

    add_face(rig, g, "faceBone", "faceBone", "faceBone", "faceBone", "hairBone", face_box, FACE_W, in_figure)
    # The make-up she keeps from the make-up scene, transparent until she wears it.
    for name, drawing, z in (("eyeShade", f.eye_shade(g, FACE_W), 3), ("liner", f.liner(g, FACE_W), 3),
                             ("lips", f.lower_lip(g, FACE_W, PALETTE["pink_deep"]), 4),
                             ("lips1", f.upper_lip(g, FACE_W, PALETTE["pink_deep"]), 4),
                             ("blushOn", f.blush(g, FACE_W), 5), ("sticker", f.sticker(g, FACE_W), 6)):
        rig.part(name, "faceBone", face_box(BOX[name]), in_figure(drawing), z, opacity=0)
    rig.part("lashes", "faceBone", face_box(BOX["lashes"]), in_figure(f.lashes(g, FACE_W * 0.7)), 3)
    rig.part("mouth", "faceBone", (130, 150, 40, 24), in_figure(mouth(g, False)), 3)
    rig.part("mouthOpen", "faceBone", (130, 150, 40, 28), in_figure(mouth(g, True)), 3, visible=False)
    return rig


def full_timeline(tl):
    with tl.animation("Empty", 10) as a:   # the rest pose, at frame 0
        for frame in (0, 10):
            a.keys("bodyBone", "scale", (frame, (1, 1)))
            a.keys("centerBone", "position", (frame, (150, 202)))
            for bone in ("rightSholderBone", "rightHandBone", "leftSholderBone", "faceBone"):
                a.keys(bone, "rotation", (frame, 0))
        happy_face(a, 10, 10)
    for name in ("Breathing", "Breath"):
        with tl.animation(name, 120) as a:
            breathing(a)
    with tl.animation("ani1", 150) as a:   # a wave with the right arm
        a.keys("rightSholderBone", "rotation", (0, 0, "backOut"), (20, 150), (124, 150, "sineInOut"), (150, 0))
        a.keys("rightHandBone", "rotation", (0, 0, "sineInOut"), (20, 0, "sineInOut"), (38, -25, "sineInOut"),
               (56, 20, "sineInOut"), (74, -25, "sineInOut"), (92, 20, "sineInOut"), (110, 0), (150, 0))
        a.keys("faceBone", "rotation", (0, 0, "sineInOut"), (24, -6), (120, -6, "sineInOut"), (150, 0))
        happy_face(a, 10, 130)
    with tl.animation("anim", 90) as a:    # a happy hop with both arms out
        a.keys("centerBone", "position", (0, (150, 202), "quadOut"), (20, (150, 232), "quadIn"),
               (40, (150, 202), "quadOut"), (56, (150, 220), "quadIn"), (70, (150, 202)), (90, (150, 202)))
        a.keys("rightSholderBone", "rotation", (0, 0, "backOut"), (16, 50), (70, 50, "sineInOut"), (90, 0))
        a.keys("leftSholderBone", "rotation", (0, 0, "backOut"), (16, -50), (70, -50, "sineInOut"), (90, 0))
        happy_face(a, 4, 84)
    return tl


def happy_face(a, start: int, end: int):
    """The happy face from `start` to `end`; with start == end, the plain face."""
    shown = ((0, False), (start, True), (end, False)) if start < end else ((0, False),)
    a.keys("eyesHappy", "visible", *shown)
    a.keys("mouthOpen", "visible", *shown)
    a.keys("mouth", "visible", *((f, not v) for f, v in shown))
