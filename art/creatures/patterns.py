"""Markings for the back, as signed distances that are negative inside a mark.

Each takes y, the distance round the body from the spine, and that distance as a fraction of the way to the belly line.
"""

import numpy as np


def _repeat(value, period):
    return (value / period % 1 - 0.5) * period


def _cells(y, arc, pitch):
    """The offset from the nearest point of a staggered grid, and a steady random number for that point."""
    row = np.round(arc / (pitch * 0.87))
    column = np.round(y / pitch - row / 2)
    return y - (column + row / 2) * pitch, arc - row * pitch * 0.87, np.sin(row * 12.9 + column * 78.2) * 437.5 % 1


def honeycomb(x, y, pitch):
    """The distance to the nearest seam between six-sided plates."""
    tall = pitch * 3**0.5
    grids = [(np.abs(_repeat(x + shift * pitch, pitch)), np.abs(_repeat(y + shift * tall, tall))) for shift in (0, 0.5)]
    return pitch / 2 - np.minimum(*(np.maximum(u, u / 2 + v * 0.866) for u, v in grids))


def saddles(y, arc, side):
    return np.abs(_repeat(y - 0.3 * arc**2, 0.78)) - 0.2 * (1 - (side / 0.78) ** 2.5)


def stripes(y, arc, side):
    return np.abs(_repeat(y + 0.06 * np.sin(arc * 6), 0.52)) - 0.15 * (1 - side / 0.9)


def chevrons(y, arc, side):
    return np.maximum(np.abs(_repeat(y - 0.9 * arc, 0.8)) * 0.75 - 0.13, (side - 0.66) * 0.8)


def spots(y, arc, side):
    u, v, chance = _cells(y, arc, 0.56)
    return np.hypot(u + (chance - 0.5) * 0.12, v) - (0.11 + 0.09 * chance) * (1.1 - side**3 * 0.7)


def dots(y, arc, side):
    u, v, chance = _cells(y, arc, 0.4)
    return np.hypot(u, v) - 0.075 - 0.04 * chance


def stars(y, arc, side):
    u, v, chance = _cells(y, arc, 0.7)
    return (np.abs(u) ** 0.6 + np.abs(v) ** 0.6) ** (1 / 0.6) * 0.5 - 0.09 - 0.07 * chance


def flames(y, arc, side):
    lick = np.abs(_repeat(y - 0.9 * arc + 0.09 * np.sin(arc * 8), 0.8)) / 0.4
    return (side - 0.16 - 0.7 * lick**1.8) * 0.45


def bolts(y, arc, side):
    zigzag = np.interp(y % 0.9, (0, 0.68, 0.9), (-1, 1, -1))
    return np.abs(side - 0.42 - 0.17 * zigzag) * 1.1 - 0.13


def plates(y, arc, side):
    return 0.065 - honeycomb(y, arc, 0.62)


def scales(y, arc, side):
    v, u, _ = _cells(arc, y, 0.44)
    return np.maximum(np.abs(np.hypot(u + 0.12, v) - 0.2) - 0.05, -0.1 - u)


def patches(y, arc, side):
    cheek = np.hypot((y + 1.3) / 2.2, (side - 0.6) * 1.3) - 0.22
    return np.minimum(cheek, np.hypot((y - 0.75 - arc * 0.4) / 1.2, side * 0.7) - 0.4)
