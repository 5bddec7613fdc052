"""Plants, rocks and clouds."""

import numpy as np

from toy import *


def dome(radius, height, sides=8, rings=3):
    """The top of an ellipsoid, reaching a little below z = 0 so that it sits well on a slope."""
    angles = np.linspace(-0.3, np.pi / 2, rings + 1)
    return lathe(zip(radius * np.cos(angles), height * np.sin(angles)), sides)


def disc(radius, sides=6):
    """A shallow button facing -Y, for eyes, spots and portholes."""
    return cone(radius, radius * 0.35, sides).turned(x=90)


def rock(colour=ROCK, top=None, seed=0, detail=1):
    stone = lathe([(1.9, -0.6), (2.1, 0.8), (1.4, 1.9), (0, 2.2)], 6) if detail == 1 else dome(2.1, 2.2, 9, 4)
    stops = {-0.3: darker(colour, 0.35), 1.1: colour, 2.1: lighter(colour, 0.3) if top is None else top}
    return stone.lumpy(0.3 / detail, seed).gradient(Z, stops).scaled(1.15, 0.9, 1)


def boulders(colour=ROCK, top=None, detail=1):
    heap = [(1, 0, 0), (0.6, 2.4, -0.9), (0.38, -2.2, -1.3)]
    return join(rock(colour, top, i, detail).scaled(size).at(x, y) for i, (size, x, y) in enumerate(heap))


def frond(length, width, rise, droop, colour, segments=3):
    """A creased leaf arching out along +y."""
    t = np.linspace(0, 1, segments + 1)
    widths = width * np.sin(np.pi * t**0.85) * (1 - 0.3 * (segments > 4) * (np.arange(segments + 1) % 2))
    spine = np.stack([0 * t, length * t, rise * np.sin(np.pi * t * 0.9) - droop * t * t], -1)
    rings = [[p + (w, 0, -w * 0.5), p + (-w, 0, -w * 0.5), p] for p, w in zip(spine, widths)]
    return loft(rings).gradient(Y, {0: darker(colour, 0.35), length * 0.5: colour, length: mix(colour, YELLOW, 0.45)})


def palm(height=9, lean=2, detail=1):
    top, segments = (lean, 0, height), 4 * detail
    path = spline([(0, 0, -0.5), (lean * 0.65, 0, height * 0.5), top], segments + 1)
    trunk = tube(path, [0.62, 0.42, 0.34], 2 + 3 * detail, caps=False).paint(WOOD)
    trunk = trunk.paint(darker(WOOD, 0.18), lambda x, y, z: (z + 0.5) // ((height + 0.5) / segments) % 2 == 0)
    crown = ring_of(frond(4.6, 1.05, 1.3, 1.7, PALM, 4 * detail - 1), 6)
    if detail > 1:
        crown += ring_of(frond(3.4, 0.85, 1, 0.6, LIME, 7).turned(x=28), 4).turned(z=25)
        crown += ring_of(blob(0.42, sides=7).paint(DARK_WOOD).at(0.5, 0, -0.45), 3)
    return trunk + crown.at(*top)


def bush(colour=PALM, detail=1):
    puff = dome(1.7, 2, 3 + 3 * detail, 1 + detail).gradient(Z, {0: darker(colour, 0.4), 2: mix(colour, YELLOW, 0.25)})
    return puff + puff.scaled(0.7).at(1.7, -0.5) + puff.scaled(0.6).at(-1.6, -0.4)


def fern(colour=PALM, detail=1):
    return ring_of(frond(2.6, 0.6, 0.6, 0.5, colour, 1 + 2 * detail).turned(x=32), 4 + detail)


def cypress():
    return lathe([(0.4, 0), (1.4, 2), (1.1, 5), (0, 8.5)], 6).gradient(Z, {0: "#1F7A55", 8: PALM})


def hill(radius, height, colours, seed=0):
    profile = [
        (radius, -2),
        (radius * 0.78, height * 0.4),
        (radius * 0.52, height * 0.78),
        (radius * 0.26, height * 0.96),
    ]
    stops = dict(zip(np.linspace(0, height, len(colours)), colours))
    return lathe(profile + [(0, height)], 10).lumpy(radius * 0.04, seed).gradient(Z, stops)


def volcano():
    cone_ = lathe([(46, -2), (30, 14), (18, 32), (11, 48), (8.5, 49), (0, 44)], 14).lumpy(1.1)
    slopes = cone_.gradient(Z, {4: PALM, 16: "#3E9E78", 32: ROCK, 49: "#9C8FB8"})
    return slopes.paint(ORANGE, lambda x, y, z: np.hypot(x, y) < 8)


def cloud(detail=1):
    puffs = [(0, 0.9, 3), (-3.3, 0.2, 2.2), (3.2, 0.3, 2.4), (5.6, -0.2, 1.4), (-5.4, -0.3, 1.3)]
    shape = join(blob(r, r * 0.85, r * 0.9, 4 + 4 * detail).at(x, 0, z) for x, z, r in puffs)
    return shape.warped(lambda x, y, z: (x, y, np.maximum(z, -0.9))).gradient(Z, {-1: "#DCEEFF", 1.2: WHITE})
