"""Wrecks and ruins of the sea floor."""

import numpy as np

from seaside.land import disc
from seaside.resort import barrel, hull, post
from toy import *

MARBLE, MOSS = "#F2EEDF", "#8FD0A8"


def column(height=7, is_whole=True):
    capital = box(2.7, 2.7, 0.7).at(z=height) if is_whole else cone(0.95, 0.6).lumpy(0.2).at(z=height)
    shaft = lathe([(1.1, 0.5), (0.92, height)], 8).faceted()
    return (box(2.9, 2.9, 1.4) + shaft + capital).gradient(Z, {0: MOSS, 3: MARBLE})


def toppled_column():
    drums = join(
        cylinder(1, 2.3, 7).turned(y=90, z=turn).at(x, y, 0.6)
        for x, y, turn in ((-4, 0, 0), (-1.2, 0.2, 14), (1.8, 1.2, 40))
    )
    return drums.gradient(Z, {-0.3: MOSS, 1.3: MARBLE})


def arch():
    angles = np.linspace(0, np.pi, 7)
    curve = np.stack([np.cos(angles), np.sin(angles)], -1)
    span = (
        plate([(4.4, -4.5), *curve * 4.4, (-4.4, -4.5), (-2.8, -4.5), *curve[::-1] * 2.8, (2.8, -4.5)], 2)
        .turned(x=90)
        .at(z=3.6)
    )
    return span.gradient(Z, {0: MOSS, 4: MARBLE}) + box(1.3, 2.4, 2).paint(GOLD).at(z=7.3)


def temple():
    floor = (
        lathe([(12, -2), (12, 0.6), (10.6, 0.6), (10.6, 1.3), (8, 1.3)], 16)
        .faceted()
        .gradient(Z, {-0.5: MOSS, 1.3: MARBLE})
    )
    mosaic = (
        lathe([(8, 1.3), (5.6, 1.3), (0, 1.3)], 16)
        .gores([TEAL, MARBLE], 16)
        .paint(BLUE, lambda x, y, z: np.hypot(x, y) < 5)
    )
    sun = plate(star(5, 2.2, 8), 0.2).paint(GOLD).at(z=1.4)
    heights = (6.5, 6.5, 2.5, 4, 6.5, 2, 6.5, 3)
    return floor + mosaic + sun + join(column(h, h > 6).at(8.8, 0, 1.3).turned(z=45 * i) for i, h in enumerate(heights))


def paving(seed):
    """What is left of a street."""
    random = np.random.RandomState(seed)
    slab = loft(
        [[(x * r, y * r, z) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))] for r, z in ((1.1, 0), (0, 0.12))]
    )
    places = random.permutation([(x, y) for x in (-2.5, 0, 2.5) for y in (-2.5, 0, 2.5)])[:6]
    slabs = [slab.paint(mix(MARBLE, MOSS, random.uniform(0, 0.7))).turned(z=random.uniform(-9, 9)) for _ in places]
    return join(slab.at(x, y, 0.6) for slab, (x, y) in zip(slabs, places))


def amphora(colour="#E8804F"):
    jar = lathe([(0, -1.4), (0.95, -0.2), (0.85, 0.6), (0.35, 1.1), (0.55, 1.6), (0, 1.3)], 6).paint(colour)
    return jar.paint(INK, lambda x, y, z: (z > 1.3) & (np.hypot(x, y) < 0.36)).turned(y=68).at(z=0.6)


def anchor():
    flukes = tube(
        spline([(-2.6, -1, 0), (-1.8, -2.6, 0), (0, -3.2, 0), (1.8, -2.6, 0), (2.6, -1, 0)], 7),
        [0, 0.6, 0.4, 0.45, 0.4, 0.6, 0],
        4,
    )
    shank = (
        tube([(0, -3.2, 0), (0, 3, 0)], 0.4, 5)
        + tube([(-1.6, 2, 0), (1.6, 2, 0)], 0.32, 4)
        + torus(0.7, 0.25, 7, 3).at(y=3.8)
    )
    return (flukes + shank).paint("#525F8F").turned(x=16).at(z=1.2)


def treasure():
    lid = box(3, 2, 0.7, 0.3).at(y=-1).turned(x=-105).at(0, 1, 1.4)
    gold = lathe([(2.6, -0.2), (1.5, 0.6), (0, 0.9)], 7).lumpy(0.2).at(0.4, -1.6) + blob(1.3, 0.85, 0.5, 6).at(z=1.4)
    return (box(3, 2, 1.8).at(z=0.5) + lid).paint("#A85F35") + gold.paint(GOLD).faceted()


def galleon():
    planks = join(
        box(1.25, 13 - 1.6 * abs(i), 0.3).paint(mix(WOOD, STRAW, i % 2 * 0.4)).at(1.4 * i, 0.5, 2.4)
        for i in range(-2, 3)
    )
    castle = box(7, 5, 3, 0.4).paint("#B5533C").at(0, 9.5, 3.6) + box(7.6, 5.6, 0.5, 0.2).paint(WOOD).at(0, 9.5, 5.2)
    castle += join(disc(0.6).paint(GOLD).at(x, 6.95, 4.1) for x in (-2, 0, 2))
    spars = post((0, 0, 2), (0, 0.3, 6), 0.5, DARK_WOOD, 6) + post((0, -11, 3.8), (0, -17, 5.5), 0.35, DARK_WOOD, 5)
    guns = join(tube([(3, y, 3.3), (5.6, y, 3.6)], [0.6, 0.42], 5).paint(INK) for y in (-3, 1, 5)).mirrored()
    hatch = box(2.8, 3, 0.3).paint(INK).at(0, -3.5, 2.55) + barrel().at(1.5, 3.6, 2.4)
    ship = join([hull(25, 10, 3.2, DARK_WOOD, GOLD, WOOD).tinted("#F0DCC0"), planks, castle, spars, guns, hatch])
    sail = (
        torn_sail().at(9.5, 0, 1.4)
        + post((4.5, 0, 3.2), (16, 1, 0.6), 0.42, DARK_WOOD, 5)
        + post((13, -5, 1.3), (12.6, 5.5, 1.3), 0.3, DARK_WOOD)
    )
    return ship.turned(y=14).at(z=1) + sail


def torn_sail():
    cloth = sheet(
        [
            [(x, y, 0.5 * np.cos(x * 0.6) + 0.25 * np.sin(y * 1.5)) for x in (-2.5, 0, 3)]
            for y in np.linspace(-4.5, 4.5, 6)
        ]
    )
    return cloth.lumpy(0.3).paint(CREAM).paint(CORAL, lambda x, y, z: np.abs(np.abs(y) - 1.8) < 0.9)
