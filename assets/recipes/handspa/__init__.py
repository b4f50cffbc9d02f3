"""The hand and foot spa: the salon picture, the close-up, their particles."""

from __future__ import annotations

from jobs import TextFile
from plist import plist_text
from recipes.handspa import closeup, salon
from recipes.particles import ADDITIVE, NORMAL, SKY, colours, system

PARTICLES = {
    # Water falling from the hand shower, in a narrow cone.
    "showerWater": system("bubble.png", NORMAL, maxParticles=90, duration=-1.0, emissionRate=70.0,
                          particleLifespan=0.7, angle=270.0, angleVariance=12.0, speed=220.0, gravityy=-300.0,
                          sourcePositionVariancex=18.0, startParticleSize=14.0, finishParticleSize=8.0,
                          **colours(SKY, (0.85, 0.95, 1.0), 0.1, (0.9, 0.2))),
    # Sparkles round the hand while a tool works on it; a short burst that ends by itself.
    "starPart": system("sparkle.png", ADDITIVE, maxParticles=50, duration=1.0, emissionRate=45.0,
                       particleLifespan=0.9, speed=60.0, sourcePositionVariancex=120.0,
                       sourcePositionVariancey=60.0, startParticleSize=28.0, finishParticleSize=6.0,
                       **colours((1.0, 0.95, 0.7), (1.0, 0.7, 0.85), 0.2)),
}


def jobs() -> list:
    out = salon.jobs() + closeup.jobs()
    return out + [TextFile(f"particles/{name}.plist", plist_text(keys)) for name, keys in PARTICLES.items()]
