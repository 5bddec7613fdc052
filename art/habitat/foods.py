"""The four foods, each about 1.4 long and lying flat so that they stack, and the other things to pick up."""

import numpy as np

from seaside.land import disc
from toy import *


def dragon_fruit():
    flesh = blob(0.44, 0.44, 0.58, 9, 5).gradient(Z, {-0.5: "#E0207A", 0.4: "#FF58A8"})
    scale = cone(0.17, 0.42, 3).gradient(Z, {0.08: "#FF58A8", 0.26: LIME})
    rows = [(0.36, -0.22, 50, 0), (0.33, 0.14, 32, 36), (0.12, 0.44, 18, 0)]
    scales = join(ring_of(scale.turned(y=tilt).at(r, 0, z), 5).turned(z=turn) for r, z, tilt, turn in rows)
    return (flesh + scales).turned(y=90).scaled(1, 1, 0.85)


def fish():
    """Lies on its side with its nose to -Y."""
    body = lathe([(0, -0.62), (0.12, -0.5), (0.36, -0.05), (0.38, 0.3), (0.24, 0.6), (0, 0.74)], 8).turned(x=90)
    body = body.scaled(1, 1, 0.6).gradient(X, {-0.3: "#F4FEFF", 0: "#7FD6FF", 0.25: "#2F7BFF"})
    tail = plate([(0, 0.42), (0.4, 0.95), (0, 0.8), (-0.4, 0.95)], 0.1, 0.03)
    fins = (tail + plate([(0.3, -0.3), (0.58, 0.15), (0.25, 0.25)])).paint(ORANGE)
    eye = (disc(0.12, 7) + disc(0.07, 6).paint(INK).at(y=-0.03)).turned(x=-80).at(0.04, -0.42, 0.19)
    return body + fins + eye


def drumstick():
    meat = lathe([(0, -0.72), (0.32, -0.62), (0.46, -0.32), (0.38, 0.02), (0.15, 0.32)], 9)
    meat = meat.gradient(Z, {-0.7: "#C85A1C", -0.25: "#F09030", 0.3: "#FFC060"})
    bone = tube([(0, 0, 0.25), (0, 0, 0.68)], 0.1, 5, False) + blob(0.15, sides=6).at(0.11, 0, 0.72).mirrored()
    return (meat + bone.paint(CREAM)).turned(90, 0, 90).scaled(1, 1, 0.8)


def steak():
    knots = [
        (-0.7, 0),
        (-0.45, 0.45),
        (0.2, 0.42),
        (0.72, 0.15),
        (0.55, -0.25),
        (0.05, -0.25),
        (-0.45, -0.45),
        (-0.7, 0),
    ]
    outline = spline(knots, 15)[:-1]
    fat = plate(outline * 1.08, 0.26).paint("#FFE4DA")
    meat = plate(outline * 0.92, 0.34).gradient(X, {-0.6: "#E0283C", 0.6: "#FF5560"})
    marbling = join(box(0.06, 0.4, 0.36).turned(z=-25).at(x, 0.1) for x in (0.1, 0.34)).paint("#FFB0B0")
    return fat + meat + marbling + cylinder(0.15, 0.38, 7).paint(CREAM).at(-0.28, 0.02, -0.19)


def coin():
    """Light enough to lie about by the hundred."""
    face = lathe([(0.55, 0), (0.5, 0.11), (0.4, 0.07)], 10).paint(GOLD) + cone(0.41, 0.01, 10).paint("#F29A1F").at(
        z=0.07
    )
    emblem = Shape.of([(0, 0, 0.14), *((x, y, 0.09) for x, y in star(0.34, 0.16))], [[0, *range(1, 11), 1]])
    return ring_of((face + emblem.paint(YELLOW)).turned(x=90), 2)


def egg():
    angles = np.linspace(0, np.pi, 17)
    shell = lathe(zip(1.15 * np.sin(angles) * (1 + 0.16 * np.cos(angles)), 1.5 * (1 - np.cos(angles))), 20)
    shell = shell.gradient(Z, {0.2: "#F29A1F", 1.3: GOLD, 2.9: "#FFF2A8"})
    rows = [(1.19, 1.15, 0, 0.3, VIOLET), (0.96, 2.05, 24, 0.21, SHALLOWS)]
    for turn, (radius, z, tilt, size, colour) in enumerate(rows):
        gem = blob(size, 0.07, size, 8, 4).paint(colour).turned(x=-tilt).at(0, -radius + 0.02, z)
        shell += ring_of(gem, 6).turned(z=30 * turn)
    straw = tube([(1.35, -0.7, 0.1), (1.45, 0, 0.4), (1.4, 0.9, 0.7)], [0.12, 0.16, 0.02], 4)
    nest = torus(1.1, 0.36, 12, 5).paint(WOOD).at(z=0.25) + ring_of(straw.paint(STRAW), 9)
    return nest + shell.at(z=0.15)


FOODS = {"DragonFruit": dragon_fruit, "SmallFish_1": fish, "Chicken": drumstick, "RawStake": steak}
