"""The one body and skeleton that every person shares: three units tall, feet at the origin."""

from dataclasses import dataclass
from typing import Optional

import numpy as np

from seaside.land import disc, dome
from toy import *

FAIR, TAN, BROWN, DARK = "#FFCFA8", "#F2AE78", "#C98550", "#96603E"
HEAD = (0, 0, 2.36)


@dataclass
class Look:
    skin: str
    hair: str
    headwear: str
    shorts: str
    top: Optional[str] = None
    has_sleeves: bool = False
    hat: str = RED
    shoes: Optional[str] = None
    girth: float = 1
    has_shades: bool = False
    is_textured: bool = False


def _hair(look):
    return dome(0.71, 0.69, 12, 3).paint(look.hair).turned(x=-42).at(0, 0.02, 0.03)


def _cap(look):
    return dome(0.69, 0.58, 12, 3).paint(look.hat).turned(x=-22).at(0, 0.04, 0.2)


def _quiff(look):
    return _hair(look) + blob(0.5, 0.36, 0.22, 7, 3).paint(look.hair).turned(20, 14).at(0.06, -0.36, 0.5)


def _bunches(look):
    return _hair(look) + blob(0.27, 0.27, 0.4, 6, 4).paint(look.hair).turned(y=-25).at(0.74, 0.22, -0.05).mirrored()


def _sun_hat(look):
    hat = lathe([(0, 0), (1.02, -0.05), (1.02, -0.05), (0.56, 0.1), (0.52, 0.24), (0.4, 0.42), (0, 0.48)], 9)
    hat = hat.paint(look.hat).paint(WHITE, lambda x, y, z: np.abs(z - 0.17) < 0.06)
    return hat.at(z=0.33).turned(x=-20)


def _police_cap(look):
    cap = (
        lathe([(0.64, 0.25), (0.6, 0.45), (0.74, 0.68), (0, 0.8)], 8)
        .paint(look.hat)
        .paint(WHITE, lambda x, y, z: z < 0.45)
    )
    peak = plate([(-0.45, -0.3), (-0.3, -0.88), (0.3, -0.88), (0.45, -0.3)]).paint(INK).at(z=0.3)
    return (cap + peak + disc(0.14, 5).paint(GOLD).at(0, -0.68, 0.55)).turned(x=-10)


def _toque(look):
    hat = lathe([(0.55, 0.3), (0.5, 0.8), (0.78, 1), (0.66, 1.35), (0, 1.42)], 10).turned(x=-10)
    return (
        hat
        + tube([(0, -0.62, -0.14), (0.2, -0.6, -0.2), (0.42, -0.5, -0.08)], [0.06, 0.1, 0], 4, False)
        .paint(look.hair)
        .mirrored()
    )


def _mask(look):
    glass = disc(0.36, 8).paint(SHALLOWS).at(y=-0.04) + lathe([(0.46, -0.25), (0.44, 0.04), (0.34, 0.04)], 8).turned(
        x=90
    ).paint(YELLOW)
    eyes = disc(0.08, 5).paint(INK).at(0.18, -0.77, 0.05).mirrored()
    return _hair(look) + glass.scaled(1.15, 1, 0.72).at(0, -0.66, 0.05) + eyes


HEADWEAR = dict(
    quiff=_quiff, bunches=_bunches, cap=_cap, sun_hat=_sun_hat, police=_police_cap, toque=_toque, mask=_mask
)


def _head(look):
    def on_face(shape, across, down=0):
        return shape.at(y=-0.615).turned(x=down, z=across)

    if look.has_shades:
        eye = disc(0.21, 8).scaled(1.1, 1, 0.8).paint(INK).at(y=-0.02)
    else:
        eye = disc(0.17, 9).scaled(1, 1, 1.2) + disc(0.11, 8).scaled(1, 1, 1.2).paint(INK).at(-0.015, -0.045)
    mouth = Shape.of([(-0.18, 0, 0.05), (-0.1, 0, -0.07), (0.1, 0, -0.07), (0.18, 0, 0.05)], [range(4)]).paint(
        "#B8324B"
    )
    nose = cone(0.09, 0.13, 4).turned(x=90).paint(mix(look.skin, CORAL, 0.35))
    face = on_face(eye, 22, -1).mirrored() + on_face(mouth.at(y=-0.015), 0, 29) + on_face(nose, 0, 11)
    skull = blob(0.64, 0.63, 0.61, 12, 6).paint(look.skin)
    return (skull + face + HEADWEAR[look.headwear](look)).at(*HEAD).bone("head")


def _dressed(shape, look, parts):
    """Paints skin, then each (colour, where) garment. A textured look wears white, mapped to the picture's middle."""
    shape = shape.paint(look.skin)
    is_covered = np.zeros(len(shape.triangles), bool)
    for colour, where in parts:
        if colour:
            shape = shape.paint(WHITE if look.is_textured else colour, where)
            is_covered |= where(*shape.centres.T)
    if look.is_textured:
        shape = shape.mapped(lambda x, y, z: (0.5 + (x + y * 0.4) * 0.42, 0.12 + (1.9 - z) * 0.58))
        shape.uvs[~is_covered] = 0
    return shape


def body(look):
    wide, limb = look.girth, look.girth**0.6
    profile = [
        (0, 0.78),
        (0.42 * wide, 0.9),
        (0.45 * wide, 1.17),
        (0.42 * wide, 1.38),
        (0.43 * limb, 1.68),
        (0.16, 1.9),
    ]
    top_from = 1.17 if look.has_sleeves or wide > 1.3 else 1.38
    top_to = 2 if look.has_sleeves else 1.68
    garments = [(look.shorts, lambda x, y, z: z < 1.17), (look.top, lambda x, y, z: (z > top_from) & (z < top_to))]
    torso = _dressed(lathe(profile, 8).scaled(1, 0.82, 1), look, garments).bones(Z, {1.1: "hips", 1.45: "chest"})

    shoulder, hip = 0.4 * limb, 0.22 * wide
    arm = tube(
        [(shoulder - 0.05, 0, 1.72), (shoulder + 0.22, 0, 1.3), (shoulder + 0.42, 0, 0.88)],
        [0.17 * limb, 0.125 * limb, 0.18],
        5,
    )
    arm = _dressed(arm, look, [(look.has_sleeves and look.top, lambda x, y, z: z > 1.3)])
    arm = arm.bones(Z, {1.5: "arm.L", 1.1: "forearm.L"})

    leg = tube(
        [(hip, 0, 1), (hip + 0.02, 0, 0.56), (hip + 0.03, 0, 0.1)], np.multiply([0.23, 0.19, 0.13], limb), 5, False
    )
    has_long_shorts = look.has_sleeves or not look.top
    leg = _dressed(leg, look, [(has_long_shorts and look.shorts, lambda x, y, z: z > 0.56)])
    foot = blob(0.2, 0.32, 0.16, 5, 3).paint(look.shoes or look.skin).at(hip + 0.03, -0.1, 0.12)
    leg = (leg + foot).bones(Z, {0.8: "leg.L", 0.35: "shin.L"})
    return torso + _head(look) + (arm + leg).mirrored()


def skeleton(look):
    shoulder, hip = 0.4 * look.girth**0.6, 0.22 * look.girth
    bones = dict(
        root=(None, (0, 0, 0)), hips=("root", (0, 0, 1)), chest=("hips", (0, 0, 1.25)), head=("chest", (0, 0, 1.85))
    )
    for side, sign in (("L", 1), ("R", -1)):
        bones[f"arm.{side}"] = ("chest", (sign * shoulder, 0, 1.66))
        bones[f"forearm.{side}"] = (f"arm.{side}", (sign * (shoulder + 0.22), 0, 1.3))
        bones[f"leg.{side}"] = ("hips", (sign * hip, 0, 0.95))
        bones[f"shin.{side}"] = (f"leg.{side}", (sign * hip, 0, 0.56))
    return bones


def person(look, clips, gear=()):
    """Gear follows the root unless it names a bone."""
    return Model(join([body(look), *gear]), bones=skeleton(look), clips=clips)
