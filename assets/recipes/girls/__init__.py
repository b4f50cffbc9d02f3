"""The two girls as rigs: full figure (menu, dress-up) and head and shoulders
(face spa, make-up, hand spa), each with its timelines, and the hand spa's
close-ups of leg, foot and hand."""

from __future__ import annotations

from jobs import TextFile
from recipes.girls import closeups
from recipes.girls.full import full_rig, full_timeline
from recipes.girls.head import head_rig, head_timeline
from recipes.girls.style import GIRLS
from scene import Timeline, nested, node, names, scene_file

ARMATURES = "Armatures/"


def rig_file(rig, timeline_of) -> str:
    return scene_file(rig.tree(), timeline_of(Timeline()))


def make_up_stage(number: int, body_file: str, body_names: set) -> str:
    """The make-up girl: her body (always named "Girl1") slides in and out."""
    root = node("girl", children=[nested("Girl1", body_file)])
    tl = Timeline()
    with tl.animation("GirlComing", 60) as a:
        a.keys("Girl1", "position", (0, (-720, 0), "backOut"), (60, (0, 0)))
    with tl.animation("GirlOut", 45) as a:
        a.keys("Girl1", "position", (0, (0, 0), "backIn"), (45, (720, 0)))
    return scene_file(root, tl, body_names)


def rigs():
    """Every rig by file name, for the build and the contact sheet."""
    out = {}
    for g in GIRLS:
        n = g.number
        full = full_rig(g)
        out[f"Girl{n}.csb"] = (full, full_timeline)
        out[f"DressUpG1_{n}.csb"] = (full, full_timeline)
        out[f"SpaGirl{n}.csb"] = (head_rig(g, spa=True), head_timeline)
        plain = head_rig(g, spa=False)
        out[f"MakeUpCh{n}.csb"] = (plain, head_timeline)
        out[f"Level2_Girl{n}.csb"] = (plain, head_timeline)
    return out


def jobs() -> list:
    out, pictures = [], {}
    for file, (rig, timeline_of) in rigs().items():
        out.append(TextFile(ARMATURES + file, rig_file(rig, timeline_of)))
        for picture in rig.pictures():
            pictures[picture.name] = picture
    for g in GIRLS:
        body = head_rig(g, spa=False)
        out.append(TextFile(f"{ARMATURES}MakeUpGirl{g.number}.csb",
                            make_up_stage(g.number, f"MakeUpCh{g.number}.csb", names(body.tree()))))
    return out + list(pictures.values()) + closeups.jobs()
