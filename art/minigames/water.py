"""The water itself, all unlit: what closes the view below the surface, the line of the waves, and the light."""

from dataclasses import dataclass

import numpy as np

from layout import grid, swell
from toy import *

SURFACE = 27
FAR = 190
REACH = 520


@dataclass
class Water:
    """`colours` is the gradient by height, `ceiling` the surface seen from just below, `ridge` the far rocks."""

    colours: dict
    ceiling: str
    ridge: str
    seed: int


def _ridge(sea, y, top, haze):
    xs = np.linspace(-REACH * 0.8, REACH * 0.8, 200)
    crest = top + 13 * swell(xs, y, 110, sea.seed + y) + 20 * np.maximum(swell(xs, y, 37, sea.seed + y + 1), 0) ** 1.2
    rows = [np.stack([xs, np.full(len(xs), y), z], -1) for z in (np.full(len(xs), -110), crest - 22, crest)]
    return sheet(rows).dyed(
        lambda x, y, z: mix(sea.ridge, ramp(z, sea.colours), haze + 0.25 * smoothstep(top, top - 45, z))
    )


def distance(sea):
    wall = sheet([[(x, FAR, z) for x in (-REACH, REACH)] for z in sorted(sea.colours)]).gradient(Z, sea.colours)
    xs = np.linspace(-REACH, REACH, 9)
    ceiling = grid(xs, (1.3, 12, 40, 100, FAR)).at(z=SURFACE - 0.1).inside_out()
    ceiling = ceiling.gradient(Y, {0: lighter(sea.ceiling, 0.35), 14: sea.ceiling, FAR: sea.colours[SURFACE]})
    ceiling = ceiling.mapped(lambda x, y, z: (x / 40, y / 40))
    return Model(
        nodes=[
            Node("Depths", wall + _ridge(sea, 170, -18, 0.68) + _ridge(sea, 140, -38, 0.48)),
            Node("Ceiling", ceiling),
        ]
    )


def waterline():
    """It repeats every 12 units, so the game can slide it along for ever."""
    xs = np.arange(-246, 246.1, 1.0)
    crest = 0.75 + 0.45 * np.sin(xs * np.pi / 3) + 0.25 * np.sin(xs * np.pi / 6 + 1)
    trough = -0.45 + 0.25 * np.sin(xs * np.pi / 3 + 0.7)
    return sheet([np.stack([xs, np.zeros(len(xs)), z], -1) for z in (trough, crest)]).gradient(
        Z, {-0.7: "#B9F6F4", 0.2: WHITE}
    )


def sunbeams():
    """For additive blending: black is clear."""
    random = np.random.RandomState(4)
    beams = []
    for x in np.arange(-200, 220, 24):
        width, length, y = random.uniform(2.5, 5.5), random.uniform(42, 66), random.uniform(10, 22)
        rows = [
            [(x - d * 0.3 + side * width * (1 + d / 50), y, SURFACE - 0.2 - d) for side in (-1, 0, 1)]
            for d in (length, length * 0.4, 7, 0)
        ]
        glow = np.outer((0, 0.6, 1, 0), (0, 1, 0)).reshape(-1, 1) * np.ones(3)
        beams.append(sheet(rows).dyed(lambda *_: glow).at(random.uniform(-7, 7)))
    return join(beams)


LAGOON = Water({SURFACE: "#3ED6E6", 0: "#1AB0E4", -35: "#1184D2", -75: "#0D5CB0", -220: DEEP}, "#7CF0EC", "#0B55A8", 1)
KELP = Water(
    {SURFACE: "#46C9B4", 0: "#1A9FA6", -35: "#12738F", -75: "#124A78", -220: "#101F52"}, "#74DFC0", "#103F68", 7
)
