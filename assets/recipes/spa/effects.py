"""The face spa's particle systems: foam bubbles over the face, the hand
showers' spray, the sparkle of a finished treatment, the dust that leaves the ear."""

from __future__ import annotations

from art import Svg, circle, path
from jobs import Picture, TextFile
from plist import plist_text
from recipes.particles import ADDITIVE, GOLD, NORMAL, PINK, SKY, colours, system

WHITE, WATER, DUST = (1.0, 1.0, 1.0), (0.75, 0.9, 1.0), (0.8, 0.65, 0.42)

SYSTEMS = {
    # Bubbles that rise and grow over the face while the brush or towel rubs.
    "spaBubbles": system("bubble.png", NORMAL, maxParticles=50, duration=-1.0, emissionRate=40.0,
                         particleLifespan=1.2, speed=40.0, angle=90.0, angleVariance=40.0, gravityy=30.0,
                         sourcePositionVariancex=110.0, sourcePositionVariancey=80.0, startParticleSize=22.0,
                         startParticleSizeVariance=10.0, finishParticleSize=34.0, **colours(WHITE, SKY, 0.05)),
    # Water drops sprayed down from a hand shower's head.
    "spaShower": system("spaDrop.png", NORMAL, maxParticles=70, duration=-1.0, emissionRate=70.0,
                        particleLifespan=0.7, speed=220.0, angle=270.0, angleVariance=16.0, gravityy=-260.0,
                        sourcePositionVariancex=14.0, startParticleSize=16.0, finishParticleSize=10.0,
                        rotationStartVariance=0.0, rotationEndVariance=0.0, **colours(WATER, WATER, 0.05)),
    # A shower of sparkles over the face when a treatment is done.
    "spaShine": system("sparkle.png", ADDITIVE, maxParticles=80, duration=0.6, emissionRate=130.0,
                       particleLifespan=1.2, speed=50.0, sourcePositionVariancex=150.0,
                       sourcePositionVariancey=120.0, startParticleSize=34.0, finishParticleSize=8.0,
                       **colours(GOLD, PINK, 0.25)),
    # Specks of dust that fly out of the ear as the cotton bud cleans it.
    "earDust": system("spaDust.png", NORMAL, maxParticles=40, duration=-1.0, emissionRate=30.0,
                      particleLifespan=1.0, speed=90.0, angle=200.0, angleVariance=50.0, gravityy=-120.0,
                      sourcePositionVariancex=30.0, sourcePositionVariancey=30.0, startParticleSize=14.0,
                      finishParticleSize=6.0, **colours(DUST, DUST, 0.1)),
}


def drop() -> Svg:
    return Svg(32, 32).add(path("M16,3 Q27,18 16,29 Q5,18 16,3Z", fill="white", stroke="#e0ecf5", width=2))


def speck() -> Svg:
    return Svg(32, 32).add(circle(16, 16, 11, fill="white", stroke="#ede4d4", width=2))


def jobs() -> list:
    out = [Picture("particles/spaDrop.png", drop()), Picture("particles/spaDust.png", speck())]
    return out + [TextFile(f"particles/{name}.plist", plist_text(keys)) for name, keys in SYSTEMS.items()]
