"""What grows and lies on the sea floor."""

import numpy as np

from toy import *

from .land import dome


def _rising(shape, colour, tip=None):
    height = shape.points[:, Z].max()
    tip = lighter(colour, 0.45) if tip is None else tip
    return shape.gradient(Z, {0: darker(colour, 0.35), height * 0.55: colour, height: tip})


def brain_coral(colour=PINK, detail=1):
    sides = 10 * detail
    ribs = lambda x, y: 1 + 0.11 * np.cos(np.arctan2(y, x) * sides / 2)
    lobed = dome(2, 1.9, sides, 1 + 2 * detail).warped(lambda x, y, z: (x * ribs(x, y), y * ribs(x, y), z))
    return lobed.dyed(lambda x, y, z: mix(darker(colour, 0.2), lighter(colour, 0.3), (ribs(x, y) - 0.89) / 0.22))


def staghorn(colour=CORAL, detail=1):
    def branch(points, radius):
        path = spline(points, len(points) + 2 * (detail - 1))
        return tube(path, [radius, radius * 0.8], 2 + 2 * detail).only(lambda x, y, z: z > -0.3)

    arm = branch([(0, 0, -0.3), (1.5, 0, 1.2), (2, 0, 3)], 0.42)
    if detail > 1:
        arm += branch([(1.3, 0, 1), (2.4, 0.4, 1.3), (3, 0.5, 2.1)], 0.27)
    return _rising(ring_of(arm, 3) + branch([(0, 0, -0.3), (0.1, 0.2, 4)], 0.48), colour)


def sponges(colour=VIOLET, detail=1):
    lip = [(0.85, 2.3), (0.8, 2.85), (0.66, 3)] if detail > 1 else [(0.88, 2.75)]
    pipe = _rising(lathe([(0.42, -0.4), *lip, (0.55, 3), (0, 2)], 2 + 3 * detail), colour)
    pipe = pipe.paint(darker(colour, 0.75), lambda x, y, z: (np.hypot(x, y) < 0.4) & (z > 2.2))
    return (
        pipe.scaled(1.15)
        + pipe.scaled(0.85).turned(y=24).at(0.7, -0.3)
        + pipe.scaled(0.65).turned(15, -26).at(-0.6, -0.5)
    )


def table_coral(colour=ORANGE, detail=1):
    table = lathe([(0.5, -0.3), (2.4, 1.5), (1.7, 1.65), (0, 1.3)][2 - detail :], 3 + 5 * detail).lumpy(0.16 / detail)
    table = table.dyed(
        lambda x, y, z: ramp(np.hypot(x, y), {0: darker(colour), 1.7: colour, 2.4: lighter(colour, 0.55)})
    )
    return table.at(z=-0.6 * (2 - detail)) + table.scaled(0.62).at(0.8, 0.5, 1.1)


def sea_fan(colour=RED, detail=1):
    angles = np.radians(np.linspace(25, 155, 3 + 6 * detail))
    radii = 3.6 - 0.55 * (np.arange(len(angles)) % 2)
    rim = [
        (r * np.cos(a), 0.25 * (-1) ** i - 1.6 * np.cos(a) ** 2, r * np.sin(a))
        for i, (r, a) in enumerate(zip(radii, angles))
    ]
    fan = Shape.of([(0, 0, -0.3), *rim], [range(len(rim) + 1)]).two_sided()
    return _rising(fan, colour).turned(x=-36)


def tuft(colour=PALM, detail=1):
    path = spline([(0.15, 0, -0.2), (0.6, 0, 1.3), (1.5, 0, 2.4)], 1 + 2 * detail)
    blade = tube(path, [0.2, 0.3, 0], 3, caps=False) if detail > 1 else tube(path[::2], [0.42, 0], 3, caps=False)
    return _rising(ring_of(blade, 5) + blade.turned(y=-28).scaled(1.1), colour, mix(colour, YELLOW, 0.5))


def anemone(colour=PINK, detail=1):
    finger = tube(spline([(0.3, 0, 0), (1, 0, 0.8), (1.7, 0, 1.2)], 1 + detail), [0.2, 0.32], 2 + 2 * detail)
    return _rising(
        ring_of(finger, 4 + 2 * detail) + ring_of(finger.turned(y=-32), 2 * detail).turned(z=25), colour, CREAM
    )


def kelp(colour="#58B947", height=9, detail=1):
    """A twisting ribbon with leaves."""
    t = np.linspace(0, 1, 1 + 4 * detail)
    spine = np.stack([0.6 * np.sin(t * 7) + 1.6 * t * t, 0.4 * np.cos(t * 5), height * t - 0.3], -1)
    stalk = tube(spine, [0.22, 0.2, 0.16, 0], 3, caps=False)
    outline = spline([(0, 0), (0.62, 1.4), (0, 3.1), (-0.62, 1.4), (0, 0)], 1 + 4 * detail)[:-1]
    leaf = plate(outline).turned(y=25).turned(x=38)
    joints = spline(spine, 6 + 2 * detail)[1:]
    leaves = join(leaf.scaled(1.1 - 0.04 * i).turned(z=137 * i).at(*joint) for i, joint in enumerate(joints))
    return _rising(stalk + leaves, colour, mix(colour, YELLOW, 0.5))


def starfish(colour=ORANGE):
    rim = np.column_stack([star(1.2, 0.5), np.full(10, 0.15)])
    return loft([rim, [(0, 0, 0.55)] * 10]).gradient(Z, {0.15: colour, 0.55: lighter(colour, 0.4)})


def urchin(colour="#5B3FA8"):
    spike = cone(0.42, 1.5, 3)
    return _rising(spike + ring_of(spike.turned(y=55), 6), colour).at(z=0.2)


def clam(colour="#C9A6FF"):
    half = dome(1.4, 0.6, 12, 2).gores([colour, lighter(colour, 0.4)], 12)
    half = (half + cone(1.35, -0.02, 12).inside_out().paint("#FFD3E4").at(z=-0.15)).at(y=-1.3)
    return (half.turned(x=-58) + half.scaled(1, 1, -1)).at(0, 1.3, 0.5) + blob(0.45, sides=8).at(0, -0.1, 0.95)
