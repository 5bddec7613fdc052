"""Laying out ground and scattering pieces over it."""

import numpy as np

from toy import *

SAND_SHADE = "#D2A596"


def swell(x, y, wavelength, seed):
    """Smooth noise in about -1..1."""
    waves = np.random.RandomState(seed).uniform((0, 0.6, 0), (np.pi, 1.5, 2 * np.pi), (5, 3))
    return (
        sum(np.sin((x * np.cos(a) + y * np.sin(a)) * k * 2 * np.pi / wavelength + phase) for a, k, phase in waves) / 3
    )


def grid(xs, ys):
    return sheet([[(x, y, 0) for x in xs] for y in ys])


def variants(piece, colours, **options):
    return [piece(colour, **options) for colour in colours]


def shaded(ground, things, shade):
    """Things have few points, so they are shaded more gently than the ground: one dark corner would stain a whole wall."""
    scene = ground + things
    return occluded(ground, 6, shade, 24, scene) + occluded(things, 2.5, "#C3BEE0", 12, scene)


class Plot:
    """A piece of ground with things on it, which keep out of each other's way."""

    def __init__(self, height, seed=0):
        self.height = height
        self.random = np.random.RandomState(seed)
        self.things = []
        self.taken = []

    def put(self, shape, x, y, size=1, turn=0, room=0, lift=0):
        self.things.append(shape.scaled(size).turned(z=turn).at(x, y, float(self.height(x, y)) + lift))
        self.taken.append((x, y, room))

    def scatter(self, shapes, count, xs, ys, sizes=(0.8, 1.2), room=2, spin=180, where=None):
        """Takes the shapes in turn, and places fewer than `count` when there is no room."""
        placed = 0
        for _ in range(count * 40):
            x, y, size, turn = (self.random.uniform(*span) for span in (xs, ys, sizes, (-spin, spin)))
            is_free = all(np.hypot(x - a, y - b) > room * size + other for a, b, other in self.taken)
            if placed < count and is_free and (where is None or where(x, y)):
                self.put(shapes[placed % len(shapes)], x, y, size, turn, room * size)
                placed += 1

    def dressed(self, ground, shade=SAND_SHADE):
        """Drapes flat ground over the plot and joins it to all that stands there, less the faces that are buried."""
        things = join(self.things)
        x, y, z = things.corners.T
        return shaded(self.draped(ground), things.only((z > self.height(x, y) - 0.1).any(0)), shade)

    def draped(self, ground):
        return ground.warped(lambda x, y, z: (x, y, self.height(x, y)))


def around(name, shapes, at):
    """Four nodes a quarter turn apart about the middle of the arena."""
    x, y = at
    places = [(x, y), (-y, x), (-x, -y), (y, -x)]
    return [
        Node(f"{name}{i + 1}", shapes[i % len(shapes)], (*place, 0), (0, 0, 90 * i)) for i, place in enumerate(places)
    ]
