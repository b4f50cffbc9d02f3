"""Particle systems (.plist) and their pictures. Textures are white so that the
colours of the particle file tint them."""

from __future__ import annotations

from art import Svg, circle, heart, star
from jobs import Picture, TextFile
from plist import plist_text

ADDITIVE = {"blendFuncSource": 770, "blendFuncDestination": 1}
NORMAL = {"blendFuncSource": 770, "blendFuncDestination": 771}


def texture(kind: str) -> Svg:
    svg = Svg(32, 32)
    soft = dict(stroke="#f0e6f5", width=1.5)
    if kind == "star":
        svg.add(star(16, 17, 14, 5, 0.5, fill="white", **soft))
    elif kind == "sparkle":
        svg.add(circle(16, 16, 7, fill="white", stroke=None, opacity=0.5),
                star(16, 16, 15, 4, 0.28, fill="white", stroke=None))
    elif kind == "heart":
        svg.add(heart(16, 17, 27, fill="white", **soft))
    else:  # bubble
        svg.add(circle(16, 16, 13, fill="white", stroke="#e6dcee", width=2, opacity=0.85),
                circle(11, 11, 3.5, fill="white", stroke=None))
    return svg


def colours(start, finish, variance=0.15, alpha=(1.0, 0.0)):
    out = {}
    for (prefix, rgb, a) in (("start", start, alpha[0]), ("finish", finish, alpha[1])):
        for channel, value in zip(("Red", "Green", "Blue"), rgb):
            out[f"{prefix}Color{channel}"] = value
            out[f"{prefix}ColorVariance{channel}"] = variance if prefix == "start" else 0.0
        out[f"{prefix}ColorAlpha"] = a
        out[f"{prefix}ColorVarianceAlpha"] = 0.0
    return out


def system(texture_name: str, blend: dict, **keys) -> dict:
    base = {"emitterType": 0, "angle": 90.0, "angleVariance": 360.0, "gravityx": 0.0, "gravityy": 0.0,
            "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
            "tangentialAccelVariance": 0.0, "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
            "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 0.0,
            "rotationEndVariance": 90.0, "particleLifespanVariance": 0.1,
            "startParticleSizeVariance": 4.0, "finishParticleSizeVariance": 0.0, "speedVariance": 20.0}
    base.update(keys)
    base.update(blend)
    base["textureFileName"] = texture_name
    return base


PINK, GOLD, MINT, SKY, LILAC = (1.0, 0.6, 0.8), (1.0, 0.85, 0.4), (0.6, 0.92, 0.8), (0.62, 0.84, 1.0), (0.85, 0.75, 1.0)

SYSTEMS = {
    # The finger trail: a steady stream of small sparkles that drift and fade.
    "moveParticle": system("sparkle.png", ADDITIVE, maxParticles=60, duration=-1.0, emissionRate=60.0,
                           particleLifespan=0.6, speed=30.0, startParticleSize=26.0, finishParticleSize=6.0,
                           gravityy=-40.0, sourcePositionVariancex=6.0, sourcePositionVariancey=6.0,
                           **colours(PINK, GOLD, 0.3)),
    # Tiny stars at the touch: a trail too, smaller and quicker.
    "tinyExp": system("star.png", ADDITIVE, maxParticles=40, duration=-1.0, emissionRate=50.0,
                      particleLifespan=0.45, speed=70.0, startParticleSize=18.0, finishParticleSize=4.0,
                      **colours(GOLD, PINK, 0.25)),
    # The end of an activity's stage: hearts and colour thrown over the stage.
    "DressUpEnd": system("heart.png", NORMAL, maxParticles=120, duration=0.3, emissionRate=400.0,
                         particleLifespan=1.6, particleLifespanVariance=0.4, speed=330.0, speedVariance=120.0,
                         gravityy=-260.0, startParticleSize=34.0, startParticleSizeVariance=12.0,
                         finishParticleSize=20.0, **colours(PINK, LILAC, 0.35, (1.0, 0.2))),
    # A fluffy puff of bubbles and colour when a tool's work is done.
    "karaAndFluffy": system("bubble.png", NORMAL, maxParticles=80, duration=0.25, emissionRate=320.0,
                            particleLifespan=1.2, particleLifespanVariance=0.3, speed=240.0, speedVariance=90.0,
                            gravityy=60.0, startParticleSize=30.0, startParticleSizeVariance=14.0,
                            finishParticleSize=46.0, sourcePositionVariancex=40.0, sourcePositionVariancey=40.0,
                            **colours(SKY, MINT, 0.3, (0.95, 0.0))),
    # Hearts that rise round the play button.
    "playHeart": system("heart.png", NORMAL, maxParticles=30, duration=-1.0, emissionRate=10.0,
                        particleLifespan=2.5, speed=60.0, angleVariance=30.0, gravityy=20.0,
                        sourcePositionVariancex=120.0, sourcePositionVariancey=20.0,
                        startParticleSize=28.0, finishParticleSize=16.0, rotationStartVariance=20.0,
                        rotationEndVariance=20.0, **colours(PINK, (1.0, 0.8, 0.9), 0.2)),
    # A ring of stars thrown out by the play button when it is pressed.
    "playExplosion": system("star.png", ADDITIVE, maxParticles=70, duration=0.2, emissionRate=350.0,
                            particleLifespan=0.7, speed=260.0, speedVariance=60.0, startParticleSize=30.0,
                            finishParticleSize=8.0, **colours(GOLD, PINK, 0.2)),
    # Hearts that fountain up beside the level-complete board.
    "levelHearts": system("heart.png", NORMAL, maxParticles=40, duration=0.8, emissionRate=45.0,
                          particleLifespan=1.8, particleLifespanVariance=0.4, speed=240.0, speedVariance=60.0,
                          angleVariance=25.0, gravityy=-200.0, startParticleSize=36.0,
                          startParticleSizeVariance=10.0, finishParticleSize=22.0, rotationStartVariance=25.0,
                          rotationEndVariance=25.0, **colours(PINK, (1.0, 0.45, 0.65), 0.2, (1.0, 0.3))),
    # Stars that rain over the board when the level is done.
    "levelStars": system("star.png", NORMAL, maxParticles=90, duration=1.2, emissionRate=70.0,
                         particleLifespan=2.2, particleLifespanVariance=0.4, angle=270.0, angleVariance=20.0,
                         speed=120.0, gravityy=-80.0, sourcePositionVariancex=420.0, startParticleSize=28.0,
                         startParticleSizeVariance=10.0, finishParticleSize=14.0,
                         **colours(GOLD, (1.0, 0.95, 0.7), 0.2, (1.0, 0.2))),
}


def jobs() -> list:
    out = [Picture(f"particles/{kind}.png", texture(kind)) for kind in ("star", "sparkle", "heart", "bubble")]
    out += [TextFile(f"particles/{name}.plist", plist_text(keys)) for name, keys in SYSTEMS.items()]
    return out
