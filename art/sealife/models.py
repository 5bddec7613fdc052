"""Fish and other small animals, centred on the origin."""

from functools import partial

import numpy as np

from seaside.land import disc, dome
from toy import *

STATIONS = [(-0.75, 0), (-0.62, 0.6), (-0.4, 0.92), (-0.22, 1), (0.02, 0.93), (0.2, 0.72), (0.48, 0.22), (0.55, 0)]
TAILS = {
    "round": [(0, 0), (0.25, 0.3), (0.46, 0.2), (0.5, 0), (0.46, -0.2), (0.25, -0.3)],
    "forked": [(0, 0), (0.22, 0.28), (0.58, 0.42), (0.36, 0), (0.58, -0.42), (0.22, -0.28)],
}


def eyes(radius, x, y, z, turn=62):
    eye = disc(radius, 8) + disc(radius * 0.6, 8).paint(INK).at(y=-radius * 0.25)
    return eye.turned(x=-22, z=turn).at(x, y, z).mirrored()


def spindle(stations, width, height, sides=8):
    """A body along y through (y, girth) stations."""
    return lathe([(girth, y) for y, girth in stations], sides).turned(x=-90).scaled(width, 1, height)


def upright(outline):
    """A fin in the plane x = 0, from (y, z) points."""
    return plate(outline).turned(x=90, z=90)


def fish(colour, fins, width=0.3, height=0.42, bands=(), band=WHITE, tail="round", crest=0.22, spines=False):
    body = spindle(STATIONS, width, height, 10).gradient(Z, {-height: lighter(colour, 0.7), 0: colour})
    for index in bands:
        body = body.paint(band, lambda x, y, z: (y > STATIONS[index][0]) & (y < STATIONS[index + 1][0]))

    dorsal = upright([(-0.42, height * 0.85), (-0.1, height + crest), (0.3, height * 0.7 + crest), (0.3, height * 0.4)])
    flippers = (
        plate([(0, -0.1), (0.36, 0.08), (0.3, 0.3), (0, 0.12)]).turned(y=18).at(width * 0.85, -0.25, -0.05).mirrored()
    )
    # The tail leans so that it shows from straight above.
    trim = (dorsal + flippers + upright(TAILS[tail]).turned(y=18).at(y=0.42)).paint(fins)
    if spines:
        spine = cone(0.07, 0.2, 3).paint(CREAM).at(z=height * 0.92)
        trim += join(spine.turned(x, y).at(y=-0.2) for x in (8, -32) for y in (-70, -28, 28, 70))
    shape = (body + trim + eyes(0.15, width * 0.74, -0.5, height * 0.3)).bones(
        Y, {-0.35: "head", 0.15: "body", 0.6: "tail"}
    )

    bones = {"head": (None, (0, -0.3, 0)), "body": ("head", (0, -0.15, 0)), "tail": ("body", (0, 0.35, 0))}
    swim = Clip(
        0.6,
        lambda t: {"head": (0, 0, -7 * wave(t)), "body": (0, 0, 20 * wave(t, 0.1)), "tail": (0, 0, 30 * wave(t, 0.3))},
    )
    return Model(shape, bones=bones, clips={"swim": swim})


def jellyfish():
    bell = lathe([(0, 0.15), (0.8, -0.05), (0.85, 0.25), (0.58, 0.75), (0, 0.95)], 10)
    bell = bell.gradient(Z, {-0.05: VIOLET, 0.25: PINK, 0.95: lighter(PINK, 0.7)}) + eyes(0.17, 0.27, -0.74, 0.38, 20)
    arm = tube([(0.4, 0, 0.1), (0.55, 0, -0.5), (0.35, 0, -1), (0.55, 0, -1.6)], [0.13, 0.13, 0.1, 0], 3, False)
    arms = ring_of(arm, 6).gradient(Z, {0: VIOLET, -1.5: lighter(PINK, 0.6)}).bones(Z, {0: "bell", -1.2: "arms"})

    def pulse(t):
        squeeze = 0.14 * wave(t)
        bell = Pose(move=(0, 0, -0.12 * wave(t, 0.15)), scale=(1 + squeeze, 1 + squeeze, 1 - squeeze))
        return {"bell": bell, "arms": (12 * wave(t, 0.3), 12 * wave(t, 0.55), 0)}

    bones = {"bell": (None, (0, 0, 0.3)), "arms": ("bell", (0, 0, -0.2))}
    return Model(bell.bone("bell") + arms, bones=bones, clips={"swim": Clip(1.5, pulse)})


def winged(body, wing, shoulder, elbow, clip, seconds, sweep):
    """A body with a left wing or flipper that bends at two distances along x."""
    wings = wing.bones(X, {shoulder: "body", elbow: "wing.L", elbow * 1.5: "tip.L"}).mirrored()
    bones = {"body": (None, (0, 0, 0))}
    for side, sign in (("L", 1), ("R", -1)):
        bones |= {
            f"wing.{side}": ("body", (sign * shoulder, 0, 0)),
            f"tip.{side}": (f"wing.{side}", (sign * elbow, 0, 0)),
        }

    def flap(t):
        beats = {"wing": sweep * wave(t), "tip": sweep * 0.8 * wave(t, 0.18)}
        turns = {
            f"{name}.{side}": (0, sign * beat, 0)
            for name, beat in beats.items()
            for side, sign in (("L", 1), ("R", -1))
        }
        return turns | {"body": Pose(move=(0, 0, 0.08 * wave(t)))}

    return Model(body + wings, bones=bones, clips={clip: Clip(seconds, flap)})


def wing_through(ribs):
    """A two-sided wing from (x, leading y, trailing y) ribs."""
    return sheet([[(rib[0], rib[edge], 0) for rib in ribs] for edge in (1, 2)]).two_sided()


def gull():
    body = spindle([(-0.7, 0), (-0.4, 0.85), (0.1, 1), (0.85, 0.25), (0.9, 0)], 0.36, 0.36, 7)
    head = blob(0.33, sides=7).at(0, -0.72, 0.24) + eyes(0.11, 0.25, -0.87, 0.33)
    beak = cone(0.14, 0.5, 5).turned(x=96).paint(ORANGE).at(0, -0.98, 0.2)
    tail = plate([(0, 0.5), (0.36, 1.35), (0, 1.22), (-0.36, 1.35)]).paint(STEEL).at(z=0.05)
    wing = wing_through([(0.2, -0.35, 0.4), (0.9, -0.55, 0.3), (1.5, -0.35, 0.28), (2.05, 0.2, 0.3)]).at(z=0.12)
    wing = wing.gradient(X, {0.2: WHITE, 1.5: STEEL}).paint("#3C466B", lambda x, y, z: x > 1.5)
    return winged(body + head + beak + tail, wing, 0.25, 0.9, "fly", 0.7, 34)


def turtle():
    shell = lathe([(0, -0.3), (1.05, -0.05), (0.92, 0.16), (0.5, 0.52), (0, 0.6)], 10).gores(["#B9772F", "#8F5A2B"], 10)
    shell = (
        shell.paint(STRAW, lambda x, y, z: z < 0.16).paint("#D9973F", lambda x, y, z: z > 0.52).scaled(0.92, 1.15, 1)
    )
    head = blob(0.36, 0.46, 0.33, 7).paint(LIME).at(0, -1.45, 0.12) + eyes(0.13, 0.27, -1.62, 0.24)
    feet = plate([(0.3, 0.8), (0.75, 0.7), (1, 1.45), (0.55, 1.35)]).paint(PALM).at(z=-0.1).mirrored()
    flipper = wing_through([(0.6, -0.8, -0.3), (1.2, -1.05, -0.4), (1.7, -0.8, -0.3), (2.1, -0.15, -0.1)]).paint(LIME)
    return winged(shell + head + feet, flipper.at(z=-0.08), 0.7, 1.2, "swim", 1.8, 26)


def ray():
    body = spindle([(-1.3, 0), (-1, 0.8), (-0.2, 1), (0.9, 0.4), (1.3, 0.1), (3, 0)], 0.6, 0.28)
    body = body.gradient(Z, {-0.15: WHITE, 0.05: "#6C6BE0"}) + eyes(0.15, 0.33, -0.95, 0.2, 40)
    spots = join(dome(0.1, 0.04, 5, 1).at(0.2, y, z) for y, z in ((-0.45, 0.25), (0.1, 0.21))).mirrored()
    wing = wing_through([(0.3, -1.1, 1), (1.1, -0.8, 0.6), (1.7, -0.35, 0.4), (2.4, 0.35, 0.4)])
    return winged(body + spots, wing.gradient(X, {0.4: "#6C6BE0", 2.4: "#B9A8FF"}), 0.4, 1.1, "swim", 2, 22)


FISH = {
    "Clownfish": dict(colour="#FF7519", fins="#FF9A3D", bands=(2, 4)),
    "YellowTang": dict(colour=YELLOW, fins=GOLD, width=0.27, height=0.52, tail="forked"),
    "BlueTang": dict(colour="#3552FF", fins=YELLOW, height=0.46, bands=(5,), band=INK, tail="forked"),
    "Angelfish": dict(colour=WHITE, fins=YELLOW, width=0.26, height=0.52, bands=(2, 4), band=INK, crest=0.5),
    "Snapper": dict(colour=RED, fins="#FFB3A0", height=0.34, tail="forked"),
    "Parrotfish": dict(colour=LIME, fins=PINK, width=0.33, bands=(3,), band=YELLOW),
    "Basslet": dict(colour="#F043E0", fins=YELLOW, height=0.33, bands=(4, 5), band=YELLOW, tail="forked"),
    "Pufferfish": dict(colour=GOLD, fins=ORANGE, width=0.55, height=0.55, crest=0.05, spines=True),
}

ANIMALS = {name: partial(fish, **build) for name, build in FISH.items()}
export(ANIMALS | {"Jellyfish": jellyfish, "Gull": gull, "Turtle": turtle, "Ray": ray}, "Models/Sea", budget=200)
