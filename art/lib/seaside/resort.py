"""Beach furniture."""

import numpy as np

from toy import *

from .land import disc


def post(start, end, radius, colour=WOOD, sides=4):
    return tube([start, end], radius, sides, caps=False).paint(colour)


def parasol(colour=RED, detail=1):
    canopy = lathe([(0, 4.3), (2.7, 3.7), (2.7, 3.7), (1.7, 4.6), (0, 5)], 8 * detail).gores([colour, CREAM], 8)
    return (post((0, 0, -0.4), (0, 0, 4.5), 0.11, CREAM, 3 * detail) + canopy).turned(y=8)


def towel(colour=BLUE):
    cloth = sheet([[(x, y, 0.2) for x in (-1, 1)] for y in np.linspace(-2, 2, 6)])
    return cloth.paint(colour).paint(CREAM, lambda x, y, z: np.abs(np.abs(y) - 0.8) < 0.4)


def beach_ball(detail=1):
    return blob(0.8, sides=6 * detail).gores([RED, WHITE, BLUE, WHITE, YELLOW, WHITE], 6).turned(35, 20).at(z=0.75)


def swim_ring(colour=RED, stripe=WHITE, sides=12, rings=5):
    return torus(1, 0.4, sides, rings).gores([colour, stripe], 6)


def surfboard(colour=YELLOW, stripe=RED):
    """Lies flat, 4.6 long."""
    stations = [(-2.4, 0, 0.25), (-1.7, 0.55, 0.1), (-0.4, 0.8, 0), (1.3, 0.72, 0), (2.1, 0.4, 0), (2.2, 0, 0)]
    section = [(-1, 0), (-0.3, 0.2), (0.3, 0.2), (1, 0), (0, -0.2)]
    board = loft([[(x * w, y, z + h * w) for x, h in section] for y, w, z in stations])
    return board.paint(colour).paint(stripe, lambda x, y, z: np.abs(x) < 0.15)


def sandcastle():
    tower = lathe([(0.65, -0.2), (0.5, 1.2), (0.5, 1.2), (0, 1.9)], 5).gradient(Z, {0: "#E8B565", 1.5: "#FFD98A"})
    return (
        ring_of(tower.at(1.1), 3)
        + tower.scaled(1.5)
        + plate([(0, 0), (1, 0.3), (0, 0.6)]).paint(RED).turned(x=90).at(z=2.7)
    )


def thatch(radius, height, sides):
    tier = lathe([(0, 0.3), (radius, 0), (radius, 0), (radius * 0.45, height * 0.55), (0, height * 0.75)], sides)
    tier = tier.gradient(Z, {0: STRAW, height * 0.6: darker(STRAW, 0.22)})
    return tier + tier.scaled(0.62, 0.62, 0.85).turned(z=180 / sides).at(z=height * 0.42)


def hut(colour=TEAL, detail=1):
    sides = 8 * detail
    walls = lathe([(3, -0.5), (3.2, 4.4)], sides).gores([WOOD, darker(WOOD, 0.15)], sides)
    door = plate([(-0.9, 0), (0.9, 0), (0.9, 2.4), (0.5, 3.1), (-0.5, 3.1), (-0.9, 2.4)], 0.4).paint(colour)
    windows = (disc(0.6).paint(INK).at(0, -3.1, 2.4).turned(z=45)).mirrored()
    return walls + door.turned(x=90).at(y=-3.05) + windows + thatch(4.8, 4.2, sides).at(z=3.9)


def gable(width, depth, height, colour):
    """A pitched roof with its ridge along y and its eaves at z = 0."""
    half = width / 2
    outline = [(-half, 0), (0, height - 0.5), (half, 0), (half, 0.45), (0, height), (-half, 0.45)]
    return plate(outline, depth).turned(x=90).paint(colour)


def cabin(colour=RED):
    """A striped bathing cabin."""
    edges = np.linspace(-2, 2, 6)
    front = sheet([[(x, -2, z(x)) for x in edges] for z in (lambda x: -0.5, lambda x: 5.2 - 0.7 * abs(x))])
    front = front.paint(CREAM, lambda x, y, z: x > -9).paint(colour, lambda x, y, z: (x + 2) // 0.8 % 2 == 0)
    door = box(1.4, 0.2, 3).paint(darker(colour, 0.55)).at(0, -2, 1.4)
    return (
        box(4, 3.9, 4.3).paint(colour).at(z=1.65) + front + door + gable(5, 4.8, 2.2, lighter(colour, 0.25)).at(z=3.4)
    )


def lifeguard_tower():
    legs = ring_of(post((2.2, 2.2, -0.5), (1.5, 1.5, 4), 0.22, CREAM), 4)
    booth = box(3.2, 3, 2.8).paint(RED).at(0, 0.4, 5.5) + box(2.4, 0.2, 1.1).paint(DEEP).at(0, -1.1, 5.9)
    roof = lathe([(0, 6.9), (3.2, 6.8), (3.2, 6.8), (0, 8.6)], 8).gores([YELLOW, CREAM], 8).at(y=0.3)
    ring = swim_ring(ORANGE, sides=6, rings=3).scaled(0.7).turned(x=90).at(0, -2.4, 3.6)
    return legs + box(4.6, 4.6, 0.35).paint(CREAM).at(z=4) + booth + roof + ring


def bunting(start, end, count=8, colours=(RED, YELLOW, TEAL, PINK, BLUE)):
    """Pennants on a sagging line that runs mostly along x."""
    t = np.linspace(0, 1, count + 1)[:, None]
    line = np.add(start, t * np.subtract(end, start)) - t * (1 - t) * (0, 0, 4)
    flags = [Shape.of([a, b, (a + b) / 2 - (0, 0.2, 1.1)], [(0, 1, 2)]).two_sided() for a, b in zip(line, line[1:])]
    return join(flag.paint(colours[i % len(colours)]) for i, flag in enumerate(flags))


def flame(height=1.5):
    tongue = lathe([(0, 0), (0.36, 0.22), (0.26, 0.55), (0, 1)], 6).gradient(Z, {0.1: YELLOW, 0.55: ORANGE, 1: RED})
    return tongue.warped(lambda x, y, z: (x + 0.12 * np.sin(z * 6), y, z)).scaled(height)


def torch():
    cup = lathe([(0.12, 3.4), (0.45, 4.3), (0, 4.3)], 6).paint(STRAW)
    return post((0, 0, -0.4), (0, 0, 3.6), 0.13, DARK_WOOD, 5) + cup + flame(1.3).at(z=4.2)


def barrel(colour=WOOD):
    cask = lathe([(0.8, 0), (0.97, 0.45), (1.02, 0.7), (1.02, 1.5), (0.97, 1.75), (0.8, 2.2), (0.8, 2.2), (0, 2.15)], 7)
    return cask.paint(colour).paint("#56618A", lambda x, y, z: np.abs(np.abs(z - 1.1) - 0.52) < 0.13)


def hull(length, beam, height, side, stripe, deck):
    """An open boat with its water line at z = 0 and its floor at 0.3 of its height."""
    outline = spline([(0.8, 0.5), (1, 0.1), (0.75, -0.25), (0, -0.5)], 7)
    outline = np.concatenate([outline[::-1], outline[:-1] * (-1, 1)])
    sheer = 1 + 1.4 * np.minimum(outline[:, 1], 0) ** 2
    levels = [
        (0, -0.5),
        (0.7, -0.4),
        (0.92, 0.3),
        (0.97, 0.62),
        (1, 0.85),
        (1.05, 0.93),
        (1, 1.03),
        (0.86, 1),
        (0.8, 0.3),
        (0, 0.3),
    ]
    rings = [np.column_stack([outline * (beam / 2, length) * size, height * z * sheer]) for size, z in levels]
    colours = [side, side, stripe, side, CREAM, CREAM, CREAM, deck, deck]
    return join(loft(pair).paint(colour) for *pair, colour in zip(rings, rings[1:], colours))
