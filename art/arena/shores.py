"""The beaches: eight straight stretches, of three designs, and four corners, which ring the arena.

A stretch is laid out with x along the water's edge and y inland from it. A corner is a stretch bent round.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import buildings
from buildings import BRIGHTS
from layout import SAND_SHADE, Plot, around, grid, shaded, swell, variants
from seaside import land, reef, resort
from toy import *

LENGTH, CORNER_RADIUS = 84, 26
ALONG = (-LENGTH / 2 + 2, LENGTH / 2 - 2)
INLAND = (-12, -5, -2, -0.5, 0.8, 2.4, 4.5, 7, 10, 13, 16, 19, 22, 25, 29, 36, 46, 60, 85, 150)


@dataclass
class Theme:
    """`rise` gives the land's height at distances inland; `dress(plot, design)` fills stretches 0 to 2 and corner 3."""

    sand: str
    land: tuple
    rise: dict
    dress: Callable


class CornerPlot(Plot):
    """Pieces keep their shape and turn to face the water."""

    @staticmethod
    def bend(x, y, z):
        angle = (x / LENGTH + 0.5) * np.pi / 2
        return (CORNER_RADIUS + y) * np.sin(angle), (CORNER_RADIUS + y) * np.cos(angle), z

    def put(self, shape, x, y, size=1, turn=0, room=0, lift=0):
        super().put(shape, x, y, size, turn, room * 1.3, lift)
        heading = -(x / LENGTH + 0.5) * 90
        self.things[-1] = self.things[-1].at(-x, -y).turned(z=heading).at(*self.bend(x, y, 0))

    def dressed(self, ground, shade=SAND_SHADE):
        return shaded(self.draped(ground).warped(self.bend), join(self.things), shade)


def _stretch(theme, design):
    def inland(x, y):
        """The shore line wanders, except where stretches meet."""
        return y - (1 + 2.5 * swell(x, y * 0.5, 38, design)) * smoothstep(LENGTH / 2, LENGTH / 2 - 14, np.abs(x))

    rise = {-12: -8.5, -5: -2.6, 0: 0, 5: 0.9, 20: 1.3} | theme.rise
    kind = CornerPlot if design == 3 else Plot
    plot = kind(lambda x, y: np.interp(inland(x, y), list(rise), list(rise.values())), design)
    theme.dress(plot, design)

    wet = mix(theme.sand, "#D9A860", 0.5)
    colours = {
        -10: "#BFE2C4",
        -2: wet,
        1.5: wet,
        3.5: theme.sand,
        21: lighter(theme.sand, 0.2),
        24: theme.land[0],
        60: theme.land[1],
    }
    ground = grid(np.linspace(-LENGTH / 2, LENGTH / 2, 22), INLAND).dyed(lambda x, y, z: ramp(inland(x, y), colours))
    return plot.dressed(ground)


def shore(theme):
    first, second, third, corner = (_stretch(theme, design) for design in range(4))
    edge = LENGTH + CORNER_RADIUS
    left, right = around("Left", [first, third, second, third], (-LENGTH / 2, edge)), around(
        "Right", [second, first, third, first], (LENGTH / 2, edge)
    )
    return Model(nodes=left + right + around("Corner", [corner], (LENGTH, LENGTH)))


def _bathing(plot, count, far=13):
    spots = [
        resort.parasol(colour).at(-1.2, 1) + resort.towel(BRIGHTS[i - 2]).at(1.4, -0.8, 0.15)
        for i, colour in enumerate(BRIGHTS)
    ]
    plot.random.shuffle(spots)
    plot.scatter(spots, count, ALONG, (6, far), (1.1, 1.2), room=2.7, spin=25)
    toys = [
        resort.beach_ball(),
        resort.sandcastle(),
        resort.surfboard(PINK, WHITE).at(z=0.3),
        *variants(reef.starfish, (CORAL, ORANGE)),
    ]
    plot.scatter(toys, 7, ALONG, (3, 10), room=1.5)


def _dress_tropics(plot, design):
    if design == 1:
        plot.put(land.volcano(), 0, 105, room=35)
    if design == 0:
        plot.put(resort.lifeguard_tower(), 12, 9, room=4)
    plot.scatter(variants(resort.hut, (TEAL, CORAL)), 2, ALONG, (18, 25), (1, 1.2), room=5, spin=25)
    plot.scatter([land.boulders()], 1, ALONG, (1, 3), (1.2, 1.5), room=4, spin=20)
    _bathing(plot, 6)
    plot.scatter([land.palm(6, 3.5)], 2, ALONG, (5, 11), (1.1, 1.3), room=1.5)
    plot.scatter([land.palm(9, 2), land.palm(7, 3)], 9, ALONG, (13, 38), (1.1, 1.55), room=2)
    plot.scatter(variants(land.bush, (PALM, "#2FA86A", PALM, CORAL)), 5, ALONG, (23, 40), (1.4, 2.2), room=2)
    jungle = [land.dome(8, 8, 7, 2).lumpy(0.6).gradient(Z, {0: "#1F8560", 8: top}) for top in (PALM, "#7ED64F")]
    plot.scatter(jungle, 7, ALONG, (42, 58), room=4.5)
    plot.scatter([land.hill(32, 24, ("#2FA86A", PALM, "#9BE070"), design)], 2, ALONG, (78, 125), (0.9, 1.4), room=12)


def _dress_funfair(plot, design):
    if design < 3:
        plot.put(buildings.boardwalk(LENGTH, 7, 1), 0, 20)
        plot.taken += [(x, 20, 3.5) for x in range(-40, 41, 5)]
        for x in (-31, -10, 10, 31):
            plot.put(buildings.lamp(), x, 17, lift=0.8)
        plot.put(resort.bunting((-10, 0, 5), (10, 0, 5), 10), 0, 17, lift=0.8)
    if design in (0, 2):
        plot.put(buildings.pier(), 20 - 20 * design, 4, room=10, lift=-0.9)
        plot.put(buildings.boardwalk(8, 5).turned(z=90), 20 - 20 * design, 14, room=3, lift=-1.3)
    landmark = [buildings.ferris_wheel, buildings.roller_coaster, buildings.helter_skelter, buildings.big_top][design]
    plot.put(
        landmark(),
        *[(-10, 33), (0, 44), (14, 31), (0, 20)][design],
        1.5 if design == 3 else 1,
        room=[11, 9, 6, 14][design]
    )
    plot.scatter(variants(buildings.big_top, BRIGHTS[design::2]), 2, ALONG, (31, 38), (0.9, 1.1), room=7, spin=15)
    plot.scatter(variants(buildings.stall, BRIGHTS[design:]), 4, ALONG, (27, 28), (1, 1.1), room=3, spin=0)
    _bathing(plot, 7, 12)
    plot.scatter([land.palm()], 3, ALONG, (12, 50), (1, 1.3))
    towers = variants(buildings.skyscraper, ("#FFB8D0", "#9FC8FF", "#FFE6B0", "#B9A8F5", "#8FE3D8"))
    plot.scatter(towers, 9, ALONG, (62, 110), (0.6, 1.35), room=8, spin=8)


def _dress_village(plot, design):
    cliffs = [land.boulders("#C9A9A0", "#F5E2CF")]
    if design in (1, 3):
        plot.put(cliffs[0].scaled(3.4, 3.4, 2), 0, 7, room=10)
        plot.put(buildings.lighthouse(), 0, 7, lift=3.4)
    else:
        plot.put(buildings.boardwalk(14, 4, 1.2).turned(z=90), -20, 1, room=5)
        plot.put(buildings.sailing_boat(BRIGHTS[design]), -12, -3.5, lift=-float(plot.height(-12, -3.5)))
        for i in range(4):
            plot.put(resort.cabin(BRIGHTS[i + design]), 8 + 6 * i, 17, room=3)
    _bathing(plot, 7, 13)
    houses = variants(buildings.house, (WHITE, "#FFD36B", "#FF9FA8", "#8FD8F5", CREAM, "#A8E6B8"))
    plot.scatter(houses, 15, ALONG, (26, 64), (1, 1.3), room=4, spin=14)
    plot.scatter(
        [land.cypress(), land.cypress(), land.bush(PINK), land.bush()], 12, ALONG, (21, 60), (1, 1.4), room=1.3
    )
    plot.scatter([buildings.windmill()], design % 2, ALONG, (68, 74), (1.3, 1.5), spin=15)
    plot.scatter(
        [land.hill(34, 30, ("#8CC85F", "#A9B88F", "#C5BDD6"), design)], 2, ALONG, (108, 135), (0.9, 1.4), room=10
    )


TROPICS = Theme(SAND, ("#7ED65A", "#2FA86A"), {60: 4, 150: 6}, _dress_tropics)
FUNFAIR = Theme("#FFE0B0", ("#F7CFC4", "#B9C4E8"), {150: 1.3}, _dress_funfair)
VILLAGE = Theme("#FFF0CC", ("#B9DB72", "#7FC45C"), {24: 1.6, 60: 14, 85: 20, 150: 22}, _dress_village)
