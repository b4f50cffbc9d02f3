"""The two girls: everything that tells them apart at a glance."""

from __future__ import annotations

from dataclasses import dataclass

from art import PALETTE, darker, mix


@dataclass(frozen=True)
class Girl:
    number: int
    skin: str
    hair: str
    hair_style: str      # "ponytail" or "puffs"
    eyes: str
    top: str             # her shirt
    legs: str            # trousers (girl 1) or skirt (girl 2)
    shoes: str
    accent: str          # hair tie, bow

    @property
    def skin_shade(self) -> str:
        return darker(self.skin, 0.12)

    @property
    def hair_shade(self) -> str:
        return darker(self.hair, 0.2)

    @property
    def bare_lips(self) -> str:
        return mix(self.skin, PALETTE["rose"], 0.55 if self.number == 1 else 0.35)

    @property
    def folder(self) -> str:
        return f"Armatures/girl{self.number}/"


# Girl 1: golden ponytail, light peach skin, blue eyes, pink top and blue trousers.
GIRL1 = Girl(1, "#ffe1cf", "#ffd166", "ponytail", "#5aa9e6", PALETTE["pink"], PALETTE["sky"],
             PALETTE["pink_deep"], PALETTE["pink_deep"])
# Girl 2: dark brown curly puffs, warm brown skin, green eyes, mint and lavender dress.
GIRL2 = Girl(2, "#b9825e", "#5b3a2c", "puffs", "#49b26e", PALETTE["mint"], PALETTE["lavender"],
             PALETTE["gold"], PALETTE["gold"])
GIRLS = (GIRL1, GIRL2)
