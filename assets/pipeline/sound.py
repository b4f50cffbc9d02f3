"""Sound jobs: a source (synthesised notes, a sox noise recipe or speech) that
is brought to an even loudness and encoded to MP3 with fixed options.

Loudness: every sound is set to a target RMS level, limited so that its peak
stays at -1 dBFS. Sox runs with -R (repeatable) so its noise is the same each run.
"""

from __future__ import annotations

import inspect
import subprocess
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

import synth
from jobs import Job

EFFECT_LEVEL = -16.0   # dBFS RMS of one-shot effects and speech
LOOP_LEVEL = -20.0     # loops play under speech and clicks
MUSIC_LEVEL = -19.0
LAME = ["lame", "--quiet", "--noreplaygain", "-m", "m", "-q", "2"]
_CODE = inspect.getsource(synth) + "\n" + inspect.getsource(inspect.getmodule(Job))


def _sox(*args: str) -> str:
    return subprocess.run(["sox", "-R", *args], check=True, capture_output=True, text=True).stderr


def _stats(path: Path) -> tuple[float, float]:
    rms = peak = None
    for row in _sox(str(path), "-n", "stats").splitlines():
        if row.startswith("RMS lev dB"):
            rms = float(row.split()[3])
        elif row.startswith("Pk lev dB"):
            peak = float(row.split()[3])
    return rms, peak


@dataclass
class Sound(Job):
    name: str
    level: float = EFFECT_LEVEL
    bitrate: int = 96

    def describe(self) -> str:
        raise NotImplementedError

    def source(self, scratch: Path) -> Path:
        raise NotImplementedError

    def recipe(self) -> str:
        return f"{type(self).__name__} {self.level} {self.bitrate}\n{self.describe()}\n{_CODE}"

    def make(self, target: Path, scratch: Path) -> None:
        raw = self.source(scratch)
        rms, peak = _stats(raw)
        gain = min(self.level - rms, -1.0 - peak)
        even = scratch / "even.wav"
        _sox(str(raw), "-r", str(synth.RATE), "-c", "1", "-b", "16", str(even), "gain", f"{gain:.2f}")
        subprocess.run([*LAME, "-b", str(self.bitrate), str(even), str(target)], check=True)


@dataclass
class Tones(Sound):
    """Notes of the synthesiser; `score` returns the finished Track."""
    score: Callable[[], synth.Track] = None

    def describe(self) -> str:
        return inspect.getsource(self.score)

    def source(self, scratch: Path) -> Path:
        raw = scratch / "raw.wav"
        self.score().write(raw)
        return raw


@dataclass
class Noise(Sound):
    """`sox -n` with a synth effect chain, for loops of water, rubbing and steam."""
    effects: list = field(default_factory=list)

    def describe(self) -> str:
        return " ".join(self.effects)

    def source(self, scratch: Path) -> Path:
        raw = scratch / "raw.wav"
        _sox("-n", "-r", str(synth.RATE), "-c", "1", "-b", "16", str(raw), *self.effects)
        return raw


@dataclass
class Speech(Sound):
    """A short exclamation spoken by espeak-ng in a bright voice, trimmed of silence."""
    words: str = ""
    voice: str = "en-us+f4"
    pitch: int = 78
    speed: int = 165

    def describe(self) -> str:
        return f"{self.voice} {self.pitch} {self.speed} {self.words}"

    def source(self, scratch: Path) -> Path:
        spoken, trimmed = scratch / "spoken.wav", scratch / "trimmed.wav"
        subprocess.run(["espeak-ng", "-v", self.voice, "-p", str(self.pitch), "-s", str(self.speed),
                        "-w", str(spoken), self.words], check=True)
        _sox(str(spoken), str(trimmed), "silence", "1", "0.01", "0.5%", "reverse",
             "silence", "1", "0.01", "0.5%", "reverse", "pad", "0.02", "0.05")
        return trimmed
