"""A small additive synthesiser for tones, chimes, jingles and the music.

Sounds are built as lists of notes on a float buffer and written as 16-bit mono
WAV. Noise comes from a seeded generator, so the same notes give the same bytes.
"""

from __future__ import annotations

import math
import random
import sys
import wave
from array import array
from dataclasses import dataclass, field
from functools import lru_cache

RATE = 44100
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note: str) -> float:
    """Frequency of a note name such as 'C5', 'F#4' or 'Bb3' (A4 = 440 Hz)."""
    semis = NOTE_NAMES[note[0]]
    rest = note[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) + 1) - 69) / 12)


# Instruments: partials as (frequency ratio, amplitude) and an envelope.
@dataclass(frozen=True)
class Voice:
    partials: tuple = ((1.0, 1.0),)
    attack: float = 0.005   # s
    decay: float = 0.4      # s for the level to fall to 1/e after the attack
    sustain: float = 0.0    # level held while the note lasts, 0..1 of the peak
    release: float = 0.05   # s of fade after the note's length
    vibrato: float = 0.0    # depth in semitones, at 5.5 Hz


BELL = Voice(((1.0, 1.0), (2.0, 0.35), (2.76, 0.25), (5.4, 0.08)), 0.003, 0.5)
PLUCK = Voice(((1.0, 1.0), (2.0, 0.5), (3.0, 0.25), (4.0, 0.12)), 0.004, 0.22, 0.0, 0.04)
SOFT = Voice(((1.0, 1.0), (2.0, 0.15)), 0.02, 0.6, 0.55, 0.12)
BRASS = Voice(((1.0, 1.0), (2.0, 0.7), (3.0, 0.5), (4.0, 0.3), (5.0, 0.18)), 0.03, 0.8, 0.7, 0.08, 0.15)
BASS = Voice(((1.0, 1.0), (2.0, 0.3)), 0.01, 0.35, 0.3, 0.06)
MARIMBA = Voice(((1.0, 1.0), (4.0, 0.2), (10.0, 0.05)), 0.002, 0.18)


@lru_cache(maxsize=None)
def _render(freq: float, length: float, voice: Voice, glide: float) -> array:
    """One note at unit gain; the music repeats notes, so each is made once."""
    total = length + voice.release + (voice.decay * 3 if voice.sustain == 0 else 0)
    shape = array("f")
    phases = [0.0] * len(voice.partials)
    for i in range(int(total * RATE)):
        t = i / RATE
        if t < voice.attack:
            env = t / voice.attack
        else:
            env = voice.sustain + (1 - voice.sustain) * math.exp(-(t - voice.attack) / voice.decay)
        if t > length and voice.sustain:
            env *= max(0.0, 1 - (t - length) / voice.release)
        if env < 1e-4 and t > voice.attack:
            break
        f = freq * (glide ** min(t / max(length, 1e-6), 1.0))
        if voice.vibrato:
            f *= 2 ** (voice.vibrato * math.sin(2 * math.pi * 5.5 * t) / 12)
        value = 0.0
        for k, (ratio, amp) in enumerate(voice.partials):
            phases[k] += 2 * math.pi * f * ratio / RATE
            value += amp * math.sin(phases[k])
        shape.append(env * value)
    return shape


@dataclass
class Track:
    seconds: float
    wrap: bool = False   # tails past the end come back at the start (loops)
    samples: array = field(init=False)

    def __post_init__(self):
        self.samples = array("f", bytes(4 * int(self.seconds * RATE)))

    def note(self, start: float, freq: float, length: float, voice: Voice = BELL,
             gain: float = 0.3, glide: float = 1.0) -> "Track":
        """Adds a note at `start` s, `length` s long (plus its release); `glide`
        is the pitch ratio reached at the end of the note."""
        self._mix(int(start * RATE), _render(freq, length, voice, glide), gain)
        return self

    def _mix(self, first: int, shape: array, gain: float) -> None:
        n = len(self.samples)
        out = self.samples
        if self.wrap:
            for i, v in enumerate(shape):
                out[(first + i) % n] += gain * v
        else:
            for i, v in enumerate(shape[:max(0, n - first)]):
                out[first + i] += gain * v

    def noise(self, start: float, length: float, gain: float = 0.2, seed: int = 1,
              smooth: float = 0.0, attack: float = 0.002, decay: float = 0.05) -> "Track":
        """A burst of noise; `smooth` (0..0.99) darkens it with a one-pole low-pass."""
        rng = random.Random(seed)
        shape = array("f")
        last = 0.0
        for i in range(int(length * RATE)):
            t = i / RATE
            env = t / attack if t < attack else math.exp(-(t - attack) / decay)
            last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
            shape.append(env * last)
        self._mix(int(start * RATE), shape, gain)
        return self

    def write(self, path) -> None:
        peak = max(1e-9, max(abs(v) for v in self.samples))
        scale = 32000 / max(peak, 1.0)
        n = len(self.samples)
        fade = 0 if self.wrap else min(n, int(0.004 * RATE))
        pcm = array("h", (max(-32767, min(32767, int(v * scale))) for v in self.samples))
        for i in range(n - fade, n):
            pcm[i] = int(pcm[i] * (n - i) / fade)
        if sys.byteorder != "little":
            pcm.byteswap()
        with wave.open(str(path), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(pcm.tobytes())
