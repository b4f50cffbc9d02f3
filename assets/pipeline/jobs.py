"""Outputs and how each is made.

A job makes one file of the asset folder. Its recipe is a text that determines
the bytes of the output entirely; the runner remembers the digest of each
recipe and remakes a file only when its recipe changed or the file is gone.
"""

from __future__ import annotations

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path

from art import Svg


class Job:
    name: str  # the asset name: a path relative to the asset folder, with '/'
    cost = 1   # rough relative time to make; the slowest are started first

    def recipe(self) -> str:
        raise NotImplementedError

    def make(self, target: Path, scratch: Path) -> None:
        raise NotImplementedError

    def digest(self) -> str:
        return hashlib.sha256(self.recipe().encode()).hexdigest()


@dataclass
class TextFile(Job):
    """A file written as it is: scene files, particle files."""
    name: str
    content: str

    def recipe(self) -> str:
        return self.content

    def make(self, target: Path, scratch: Path) -> None:
        target.write_text(self.content, encoding="utf-8")


@dataclass
class Picture(Job):
    """A PNG rasterised from SVG at the document's own pixel size."""
    name: str
    svg: Svg

    def recipe(self) -> str:
        return "rsvg-convert\n" + self.svg.text()

    def make(self, target: Path, scratch: Path) -> None:
        subprocess.run(["rsvg-convert", "--format=png", "-o", str(target)],
                       input=self.svg.text().encode(), check=True)


def tool_versions() -> str:
    """Versions of the external tools: a new tool version remakes everything."""
    out = []
    for cmd in (["rsvg-convert", "--version"], ["sox", "--version"], ["lame", "--version"],
                ["espeak-ng", "--version"]):
        res = subprocess.run(cmd, capture_output=True, text=True, check=True)
        out.append(res.stdout.splitlines()[0].strip())
    return "\n".join(out)
