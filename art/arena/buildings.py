"""Landmarks of the funfair and the harbour village."""

import numpy as np

from seaside.land import disc
from seaside.resort import bunting, gable, hull, post
from toy import *

BRIGHTS = (RED, YELLOW, TEAL, PINK, BLUE, ORANGE)


def pane(width, height, colour):
    return sheet([[(x, 0, z) for x in (-width / 2, width / 2)] for z in (-height / 2, height / 2)]).paint(colour)


def pennant(colour):
    return post((0, 0, -0.3), (0, 0, 2.2), 0.1, CREAM, 3) + plate([(0, 1.1), (2, 1.7), (0, 2.2)]).paint(colour).turned(
        x=90
    )


def ferris_wheel():
    rim = (
        torus(12, 0.4, 16, 3).paint(PINK)
        + torus(7, 0.28, 10, 3).paint(YELLOW)
        + ring_of(post((0, 0, 0), (12, 0, 0), 0.2, WHITE, 3), 10)
    )
    wheel = (rim + plate(star(2.6, 1.3), 1).paint(GOLD)).turned(x=90)
    car = lathe([(0, -2.8), (1.4, -2.5), (1.5, -1.4), (1.1, -1.4), (1.1, -0.7), (1.7, -0.7), (0, 0.3)], 5)
    for i, angle in enumerate(np.linspace(0, 2 * np.pi, 10, endpoint=False)):
        wheel += (
            car.paint(BRIGHTS[i % 5])
            .paint(DEEP, lambda x, y, z: np.abs(z + 1.05) < 0.3)
            .at(12 * np.cos(angle), -1, 12 * np.sin(angle))
        )
    legs = join(post((6, y * 3, -0.5), (0, y, 16), 0.5, WHITE) for y in (-1, 1)).mirrored()
    return wheel.at(z=16) + legs


def big_top(colour=RED):
    tent = lathe([(6, -0.5), (5.7, 4), (6.7, 3.7), (6.7, 3.7), (3, 6), (0, 9.5)], 12).gores([colour, CREAM], 12)
    return tent + plate([(-1.7, 0), (1.7, 0), (0, 3.7)]).paint(INK).turned(x=86).at(y=-6.05) + pennant(YELLOW).at(z=9.3)


def stall(colour=TEAL):
    awning = sheet([[(x, y, z) for x in np.linspace(-3, 3, 7)] for y, z in ((-3, 3.1), (-2.8, 3.8), (0, 5), (2.2, 4))])
    awning = awning.paint(colour, lambda x, y, z: x // 1 % 2 == 0)
    return box(5.2, 3.6, 4.4).paint(lighter(colour, 0.5)).at(z=1.7) + pane(4.2, 1.6, INK).at(0, -1.85, 2.4) + awning


def roller_coaster():
    track = spline([(-30, 0, 3), (-21, -2, 15), (-11, 0, 5), (0, 2, 21), (11, 0, 6), (20, -2, 12), (30, 0, 3)], 25)
    rails = tube(track, 0.75, 4).paint(RED)
    trestles = join(post((x, y, -0.5), (x, y, z), 0.28, WHITE, 3) for x, y, z in track)
    train = join(box(2, 1.8, 1.5, 0.4).paint(BRIGHTS[i]).at(*track[11 + i]).at(z=1.3) for i in (1, 2))
    return rails + trestles + train + post((-24, 0, 4), (24, 0, 4), 0.25, WHITE, 3)


def helter_skelter():
    tower = (
        lathe([(3.4, -0.5), (2.2, 13)], 8).gores([CREAM, BLUE], 8)
        + cone(3.2, 4).paint(RED).at(z=13)
        + pennant(PINK).at(z=16.8)
    )
    return tower + tube(
        [((3 + t * 0.09) * np.cos(t), (3 + t * 0.09) * np.sin(t), 12 - t * 0.8) for t in np.linspace(0, 14, 19)], 0.7, 4
    ).paint(YELLOW)


def skyscraper(colour):
    bands = join(pane(9, 1.8, lighter(SHALLOWS, 0.6)).at(0, -6.05, z) for z in range(8, 38, 5))
    body = box(12, 12, 42).at(z=19) + box(8, 8, 5).at(z=42.5) + cone(0.6, 7, 3).at(z=45)
    return body.gradient(Z, {0: mix(colour, "#8FB8F0", 0.5), 40: colour}) + bands


def lamp():
    return post((0, 0, 0), (0, 0, 5), 0.15, INK, 3) + blob(0.6, sides=5).paint(YELLOW).at(z=5.3)


def boardwalk(length, width, height=2.4):
    """Runs along x, with its top at `height`."""
    deck = sheet(
        [
            [(x, y, height) for x in np.linspace(-length / 2, length / 2, int(length / 2) + 1)]
            for y in (-width / 2, width / 2)
        ]
    )
    deck = deck.paint(WOOD).paint(
        lighter(WOOD, 0.22), lambda x, y, z: (x + length / 2) // (length / int(length / 2)) % 2 == 0
    )
    piles = [
        post((x, y, -4), (x, y, height - 0.1), 0.4, DARK_WOOD)
        for x in np.arange(1 - length / 2, length / 2, 7)
        for y in (-width / 2,)
    ]
    return join([deck, box(length, width + 0.4, 0.6).paint(CREAM).at(z=height - 0.36), *piles])


def pier():
    """A platform with a roundabout on it."""
    canopy = lathe([(4.6, 3.6), (4.6, 4.4), (4.6, 4.4), (0, 6.8)], 12).gores([PINK, CREAM], 12) + pennant(TEAL).at(
        z=6.6
    )
    ride = (
        cylinder(4.3, 0.6).paint(TEAL)
        + ring_of(post((3.7, 0, 0), (3.7, 0, 4), 0.14, GOLD, 3), 6)
        + post((0, 0, 0), (0, 0, 5), 1.1, GOLD, 6)
    )
    lamps = (lamp().at(7.3, -6.3)).mirrored() + bunting((-7.3, -6.3, 5), (7.3, -6.3, 5))
    return boardwalk(16, 14) + (canopy + ride + lamps).at(z=2.4)


def house(colour):
    windows = join(pane(1.2, 1.5, DEEP).at(x, -3.05, z) for x, z in ((-1.6, 4.6), (1.6, 4.6), (1.6, 1.9)))
    walls = plate([(-3.3, -3), (3.3, -3), (3.3, 6), (0, 8), (-3.3, 6)], 6).turned(x=90).paint(colour)
    chimney = box(1, 1, 2).paint(CREAM).at(1.6, 1, 8)
    return (
        walls
        + windows
        + pane(1.5, 2.8, DARK_WOOD).at(-1.4, -3.05, 1.3)
        + gable(8, 7, 2.9, "#F2714B").at(z=5.6)
        + chimney
    )


def lighthouse():
    tower = lathe([(3.4 - z * 0.075, z) for z in (-1, 4, 8, 12, 16)], 10).paint(RED, lambda x, y, z: z // 4 % 2 == 1)
    lantern = (
        cylinder(3.2, 0.7).paint(INK)
        + lathe([(1.7, 0.7), (1.7, 3.2)], 8).paint(YELLOW)
        + cone(2.6, 2.6).paint(RED).at(z=3.1)
    )
    return tower + lantern.at(z=16) + disc(0.7).paint(DEEP).at(0, -2.6, 10) + pane(1.6, 3, DEEP).at(0, -3.45, 1.3)


def windmill():
    sail = plate([(0, 0), (0.2, 7.5), (2.2, 7.2), (1.6, 1.8)]).paint(CREAM)
    mill = lathe([(3.4, -2), (2.6, 9)], 8) + cone(3.3, 3.4).paint(BLUE).at(z=9) + pane(1.5, 2.8, BLUE).at(0, -3.3, 1.3)
    return mill + ring_of(sail, 4).turned(z=25).turned(x=90).at(0, -3.6, 9)


def sailing_boat(colour):
    sails = plate([(0.2, 2), (3, 2), (0.2, 8.5)]).paint(CREAM) + plate([(-0.2, 2), (-0.2, 7.5), (-2.9, 1.8)]).paint(
        colour
    )
    return (
        hull(7, 3, 1, colour, WHITE, WOOD).turned(z=90)
        + post((0, 0, 0), (0, 0, 9), 0.14, WOOD, 3)
        + sails.turned(x=90, z=20)
    )
