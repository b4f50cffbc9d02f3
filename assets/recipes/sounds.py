"""Every sound the game plays: clicks, chimes, jingles, tool loops, spoken
exclamations and the menu music."""

from __future__ import annotations

from sound import LOOP_LEVEL, MUSIC_LEVEL, Noise, Speech, Tones
from synth import BASS, BELL, BRASS, MARIMBA, PLUCK, SOFT, Track, pitch as p


# One-shots -----------------------------------------------------------------

def click():
    return Track(0.18).note(0, 1250, 0.02, MARIMBA, 0.5, glide=0.7).noise(0, 0.02, 0.05, seed=3, smooth=0.6)


def bubble_click():
    return Track(0.22).note(0, 520, 0.09, SOFT, 0.4, glide=2.2).note(0.06, 1400, 0.03, MARIMBA, 0.2)


def shutter():
    t = Track(0.45)
    t.noise(0.0, 0.06, 0.6, seed=11, smooth=0.2, decay=0.015)
    t.note(0.0, 180, 0.05, MARIMBA, 0.3)
    t.noise(0.09, 0.08, 0.5, seed=12, smooth=0.35, decay=0.02)
    t.note(0.09, 140, 0.05, MARIMBA, 0.3)
    return t


def chime():
    t = Track(0.85)
    for i, n in enumerate(("C6", "E6", "G6")):
        t.note(i * 0.09, p(n), 0.3, BELL, 0.25)
    return t


def chime_up():
    t = Track(0.9)
    for i, n in enumerate(("G5", "C6", "E6", "G6", "C7")):
        t.note(i * 0.07, p(n), 0.25, BELL, 0.22)
    return t


def fanfare():
    t = Track(2.2)
    for start, n, length in ((0.0, "G4", 0.14), (0.16, "C5", 0.14), (0.32, "E5", 0.14),
                             (0.48, "G5", 0.3), (0.82, "E5", 0.14), (0.98, "G5", 0.8)):
        t.note(start, p(n), length, BRASS, 0.22)
    for n in ("C4", "E4", "G4"):
        t.note(0.98, p(n), 0.8, BRASS, 0.1)
    t.note(0.98, p("C7"), 0.3, BELL, 0.12)
    return t


def sparkle_fall():
    t = Track(0.95)
    for i, n in enumerate(("C8", "A7", "F7", "D7", "C7", "A6", "F6", "D6")):
        t.note(i * 0.06, p(n), 0.15, BELL, 0.12)
    return t


def twinkles():
    t = Track(0.95)
    for i, n in enumerate(("E7", "C8", "G7", "D8", "A7", "E8", "B7")):
        t.note(i * 0.12 + (i % 2) * 0.03, p(n), 0.1, BELL, 0.12)
    return t


def pop_sparkle():
    t = Track(0.7).note(0, 400, 0.06, SOFT, 0.4, glide=2.5)
    for i, n in enumerate(("E6", "A6", "E7")):
        t.note(0.07 + i * 0.06, p(n), 0.1, BELL, 0.15)
    return t


def whoosh_chime():
    t = Track(0.9).noise(0, 0.35, 0.25, seed=21, smooth=0.85, attack=0.15, decay=0.12)
    t.note(0.28, p("A6"), 0.2, BELL, 0.2).note(0.36, p("E7"), 0.2, BELL, 0.15)
    return t


def pop():
    return Track(0.25).note(0, 330, 0.05, SOFT, 0.5, glide=2.8)


def soft_pat():
    """Something soft laid on the face: two muffled taps."""
    return Track(0.5).note(0, 240, 0.07, SOFT, 0.35, glide=0.8).note(0.16, 300, 0.07, SOFT, 0.28, glide=0.8)


def squish():
    return (Track(0.45).noise(0, 0.3, 0.5, seed=31, smooth=0.93, attack=0.03, decay=0.1)
            .note(0, 220, 0.2, SOFT, 0.25, glide=0.6))


def rip():
    t = Track(0.5)
    for i in range(9):
        t.noise(i * 0.03, 0.05, 0.5, seed=40 + i, smooth=0.3, decay=0.012)
    return t


def whoosh():
    return Track(0.6).noise(0, 0.5, 0.5, seed=51, smooth=0.9, attack=0.2, decay=0.15)


def brush_swish():
    return Track(0.55).noise(0, 0.45, 0.5, seed=61, smooth=0.7, attack=0.05, decay=0.14)


def water_stop():
    t = Track(0.9).noise(0, 0.3, 0.3, seed=71, smooth=0.5, attack=0.005, decay=0.12)
    for i, n in enumerate(("A5", "E6", "C6")):
        t.note(0.3 + i * 0.17, p(n), 0.05, SOFT, 0.25, glide=1.6)
    return t


def jingle(notes, step=0.12):
    t = Track(step * len(notes) + 0.5)
    for i, n in enumerate(notes):
        t.note(i * step, p(n), step * 0.9, PLUCK, 0.3)
    t.note(step * (len(notes) - 1), p(notes[-1]) * 2, 0.4, BELL, 0.15)
    return t


def jingle_spa():
    return jingle(("C5", "E5", "G5", "A5", "G5", "C6"))


def jingle_salon():
    return jingle(("G4", "C5", "D5", "E5", "G5", "E5", "A5"), 0.11)


def jingle_dress():
    return jingle(("E5", "G5", "B5", "A5", "D6", "E6"), 0.1)


# Loops: repeating patterns of notes wrap around so they loop without a seam.

def snips():
    t = Track(1.4, wrap=True)
    for start in (0.0, 0.35, 0.7, 1.05):
        t.noise(start, 0.05, 0.6, seed=81, smooth=0.1, decay=0.008)
        t.note(start, 2600, 0.02, MARIMBA, 0.15)
    return t


def drips():
    t = Track(1.6, wrap=True)
    for start, n in ((0.0, "E6"), (0.45, "B5"), (0.8, "G6"), (1.25, "C6")):
        t.note(start, p(n), 0.04, SOFT, 0.35, glide=1.7)
    return t


def clipper():
    t = Track(1.2, wrap=True)
    for start in (0.0, 0.3, 0.6, 0.9):
        t.noise(start, 0.03, 0.6, seed=91, smooth=0.05, decay=0.005)
        t.noise(start + 0.05, 0.03, 0.4, seed=92, smooth=0.2, decay=0.006)
    return t


def loop(name: str, seconds: float, *effects: str) -> Noise:
    fade = ("fade", "q", "0.04", str(seconds), "0.04")
    return Noise(name, LOOP_LEVEL, effects=["synth", str(seconds), *effects, *fade])


# The menu music: sixteen bars of a gentle melody over I-V-vi-IV at 128 bpm,
# thirty seconds that loop without a gap.

BEAT = 60 / 128
CHORDS = (("C3", "C4", "E4", "G4"), ("G2", "B3", "D4", "G4"), ("A2", "A3", "C4", "E4"),
          ("F2", "A3", "C4", "F4"))
TUNE = ("E5 G5 A5 G5 E5 D5 C5 D5", "D5 G5 B5 A5 G5 D5 B4 D5", "C5 E5 A5 G5 E5 C5 A4 C5",
        "F5 E5 C5 A4 C5 D5 E5 G5", "E5 E5 G5 C6 B5 A5 G5 E5", "D5 D5 G5 B5 A5 G5 D5 B4",
        "C5 E5 A5 C6 B5 A5 E5 C5", "A4 C5 F5 A5 G5 F5 E5 D5")


def music():
    t = Track(16 * 4 * BEAT, wrap=True)
    for bar in range(16):
        root, *chord = CHORDS[bar % 4]
        start = bar * 4 * BEAT
        t.note(start, p(root), 1.8 * BEAT, BASS, 0.3)
        t.note(start + 2 * BEAT, p(root), 1.8 * BEAT, BASS, 0.25)
        for i in range(8):
            t.note(start + i * BEAT / 2, p(chord[i % 3]), 0.4 * BEAT, PLUCK, 0.08)
        for i, n in enumerate(TUNE[bar % 8].split()):
            if bar >= 8 or i % 2 == 0:   # the first half is sparser, the second full
                t.note(start + i * BEAT / 2, p(n), 0.45 * BEAT, BELL, 0.16)
    return t


# Spoken exclamations, one list per folder; the voices differ a little so a run
# of them does not sound like one recording.

EXPRESSIONS = ("Wow!", "Yay!", "So pretty!", "Amazing!", "Lovely!", "Great job!", "Beautiful!",
               "Super!", "Hooray!")
MAKEUP_INTRO = ("I love make-up!", "Make me pretty!", "Hee hee!", "Ooh, colours!", "This is fun!",
                "Let's sparkle!", "Pick a colour!")
SPEAKING = ("I look great!", "What a nice outfit!", "I love it!", "So stylish!", "Perfect!",
            "Looking good!", "So cute!", "Fabulous!", "That's my style!")
SPA = ("Ahh, so fresh!", "That feels nice!", "So relaxing!", "Mmm, lovely!", "I feel so clean!",
       "Ooh, tickles!", "Thank you!")
MAKEUP_PICK = ("Ooh!", "Nice one!", "Pretty!", "Good choice!")
VOICES = ("en-us+f4", "en-us+f2", "en+f3")


def spoken(folder: str, lines) -> list:
    return [Speech(f"sounds/{folder}{i}.mp3", words=w, voice=VOICES[i % len(VOICES)],
                   pitch=72 + (i * 5) % 20) for i, w in enumerate(lines)]


def music_job() -> Tones:
    job = Tones("sounds/bg.mp3", MUSIC_LEVEL, 128, score=music)
    job.cost = 20
    return job


def jobs() -> list:
    def tones(name, score, level=None):
        return Tones(name, score=score) if level is None else Tones(name, level, score=score)

    out = [
        tones("sounds/selection.mp3", click),
        tones("sounds/MakeUp/selection1.mp3", bubble_click),
        tones("sounds/camera.mp3", shutter),
        tones("sounds/completion.mp3", chime),
        tones("sounds/completion-sound-1.mp3", chime_up),
        tones("sounds/congratulation.mp3", fanfare),
        tones("sounds/when-sparkles-drop.mp3", sparkle_fall),
        tones("sounds/star-particles-2.mp3", twinkles),
        tones("sounds/DressUpselection.mp3", pop_sparkle),
        tones("sounds/blushonstr.mp3", whoosh_chime),
        tones("sounds/tool/apply.mp3", pop),
        tones("sounds/tool/apply-on-every-thing.mp3", squish),
        tones("sounds/softpat.mp3", soft_pat),
        tones("sounds/tool/strip.mp3", rip),
        tones("sounds/towelstr.mp3", whoosh),
        tones("sounds/brush-rub-on-floor.mp3", brush_swish),
        tones("sounds/showerend.mp3", water_stop),
        tones("sounds/kitchencleanstart.mp3", jingle_spa),
        tones("sounds/rescueFish.mp3", jingle_salon),
        tones("sounds/dressUpstart.mp3", jingle_dress),
        tones("sounds/scissor.mp3", snips, LOOP_LEVEL),
        tones("sounds/drop.mp3", drips, LOOP_LEVEL),
        tones("sounds/tool/drop.mp3", drips, LOOP_LEVEL),
        tones("sounds/tool/Nailscutter.mp3", clipper, LOOP_LEVEL),
        music_job(),
        loop("sounds/rubbing.mp3", 2.0, "pinknoise", "band", "1400", "900", "tremolo", "5", "70"),
        loop("sounds/MakeUp/rub.mp3", 2.0, "pinknoise", "band", "3200", "1500", "tremolo", "7", "60"),
        loop("sounds/towelrub.mp3", 2.0, "brownnoise", "band", "900", "700", "tremolo", "3", "80"),
        loop("sounds/tool/towel.mp3", 2.0, "brownnoise", "band", "1100", "800", "tremolo", "2.5", "80"),
        loop("sounds/tool/waxapply.mp3", 2.0, "brownnoise", "lowpass", "700", "tremolo", "2", "85"),
        loop("sounds/showerrun.mp3", 2.0, "whitenoise", "highpass", "900", "lowpass", "7000",
             "tremolo", "11", "15"),
        loop("sounds/tool/shower.mp3", 2.0, "whitenoise", "highpass", "1100", "lowpass", "6000",
             "tremolo", "9", "20"),
        loop("sounds/tool/pouring-liquid.mp3", 2.0, "pinknoise", "band", "600", "400",
             "tremolo", "13", "50"),
        loop("sounds/hair-steamer.mp3", 2.0, "whitenoise", "highpass", "2500", "tremolo", "0.5", "30"),
        Speech("sounds/welcome.mp3", words="Welcome to Glimmora!", pitch=80),
        Speech("sounds/game-mode-choose.mp3", words="Choose your game!", voice="en-us+f2", pitch=82),
    ]
    out += spoken("expressions/", EXPRESSIONS)
    out += spoken("expressions1/", MAKEUP_INTRO)
    out += spoken("expressions/speaking/", SPEAKING)
    out += spoken("SpaExp/", SPA)
    out += spoken("MakeUp/", MAKEUP_PICK)
    return out
