"""The two sea beds: a shelf under the sharks, stacks of rock behind it, and a cliff at either end."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import relics
from layout import Plot, grid, swell, variants
from seaside import land, reef
from toy import *

STRETCH = 80
DESIGNS = (2, 0, 2, 1, 0, 2, 0)
CLIFF = 166


@dataclass
class Bed:
    """`landmark(plot, design)` puts what sets one stretch apart from the others."""

    sand: dict
    stone: str
    crust: str
    growth: Callable
    landmark: Callable
    shade: str = "#5A78C0"


def _height(x, y):
    """Level along the seams between stretches, and falling away towards the camera."""
    inside = smoothstep(STRETCH / 2, STRETCH / 2 - 12, np.abs(x))
    return np.interp(y, (-44, -24, -8, 20, 60, 110), (-76, -60, -52, -50, -46, -52)) + 1.6 * swell(x, y, 30, 2) * inside


def _stack(bed, height, radius, seed, tiers=4):
    """Boulders piled into a tower, with something growing on every ledge."""
    random, growth = np.random.RandomState(seed), bed.growth()
    parts, step = [], height / tiers
    for tier in range(tiers):
        r = radius * (1 - 0.45 * tier / tiers) * random.uniform(0.9, 1.12)
        x, z = random.uniform(-0.22, 0.22) * radius, tier * step
        profile = [
            (0.62 * r, -0.25 * step),
            (0.8 * r, 0.3 * step),
            (r, 0.72 * step),
            (0.9 * r, 0.94 * step),
            (0, 1.04 * step),
        ]
        stone = lathe(profile, 9).lumpy(0.07 * r, seed + tier).turned(z=random.uniform(0, 40))
        parts.append(
            stone.gradient(Z, {0: darker(bed.stone, 0.35), 0.66 * step: bed.stone, 0.92 * step: bed.crust}).at(x, 0, z)
        )
        spots = ((-0.45, 0), (0.4, 0.2), (0, -0.5)) if tier == tiers - 1 else ((0.72 * (-1) ** (tier + seed), -0.4),)
        for across, near in spots:
            plant = growth[random.randint(len(growth))].scaled(random.uniform(1.3, 1.8))
            parts.append(
                plant.turned(y=across * 24, z=random.uniform(-25, 25)).at(x + across * r, near * r, z + 0.93 * step)
            )
    return join(parts)


def _stretch(bed, design):
    plot, across = Plot(_height, design + 11), (-STRETCH / 2 + 2, STRETCH / 2 - 2)
    bed.landmark(plot, design)
    towers = (
        ((-24, 34, 44, 9), (22, 74, 62, 13)),
        ((26, 30, 30, 8), (-18, 68, 56, 12)),
        ((-30, 56, 52, 11), (30, 44, 38, 9)),
    )
    for i, (x, y, height, radius) in enumerate(towers[design]):
        plot.put(_stack(bed, height, radius, 5 * design + i, round(height / 12)), x, y, room=radius, lift=-1)
    stones = [land.rock(bed.stone, bed.crust, seed, 2) for seed in range(3)]
    plot.scatter(stones, 5, across, (8, 40), (1.8, 3), room=2)
    plot.scatter(bed.growth(), 13, across, (5, 34), (1.4, 2.3), room=1.5, spin=30)
    plot.scatter([*bed.growth()[:5], stones[0]], 9, across, (-26, -9), (1, 1.5), room=2, spin=30)
    litter = [reef.tuft(PALM), reef.starfish("#FF8FA0"), reef.tuft(TEAL), reef.urchin(), reef.tuft(LIME)]
    plot.scatter(litter, 18, across, (-32, 12), (1, 1.6), room=1)
    ground = grid(np.linspace(-STRETCH / 2, STRETCH / 2, 17), (-44, *range(-32, 41, 6), 50, 62, 80, 110))
    return plot.dressed(ground.dyed(lambda x, y, z: ramp(swell(np.abs(x), y, 26, 5), bed.sand)), bed.shade)


def _cliff(bed):
    columns = ((0, 0, 92, 13), (10, 22, 100, 17), (18, -4, 98, 16), (42, 8, 104, 24), (76, 10, 100, 26))
    rock = join(
        _stack(bed, height, radius, 40 + i, 7).at(x, y, -56) for i, (x, y, height, radius) in enumerate(columns)
    )
    return occluded(rock, 4, "#A8A8DA", 10)


def bed(look):
    designs, cliff = [_stretch(look, design) for design in range(3)], _cliff(look)
    nodes = [Node(f"Stretch{i + 1}", designs[design], ((i - 3) * STRETCH, 0, 0)) for i, design in enumerate(DESIGNS)]
    return Model(
        nodes=[
            *nodes,
            Node("RightCliff", cliff, (CLIFF, 0, 0)),
            Node("LeftCliff", cliff.scaled(-1, 1, 1), (-CLIFF, 0, 0)),
        ]
    )


def _corals():
    return [
        reef.brain_coral(PINK),
        reef.staghorn(ORANGE),
        reef.sponges(VIOLET),
        reef.table_coral(CORAL),
        reef.anemone(YELLOW),
        *variants(reef.sea_fan, (RED, "#E85FE0"), detail=2),
        reef.staghorn(CORAL),
        reef.sponges(GOLD),
    ]


def _weeds():
    return [
        reef.sponges(ORANGE),
        reef.anemone(PINK),
        reef.sea_fan(CORAL, 2),
        reef.brain_coral("#B6E04A"),
        reef.tuft(LIME, 2).scaled(1.5),
        *variants(reef.kelp, ("#35C25A", "#A6D63C"), height=7),
    ]


def _lagoon_landmark(plot, design):
    shape, size = ((relics.arch(), 2.4), (relics.temple(), 1.7), (reef.clam(), 3.4))[design]
    plot.put(shape, (14, -10, 0)[design], (22, 30, 10)[design], size, 12, room=(10, 19, 6)[design])


def _kelp_landmark(plot, design):
    shape, size, turn = ((relics.anchor(), 2.2, 15), (relics.galleon(), 1.7, 75), (relics.treasure(), 2.4, -15))[design]
    plot.put(shape, (14, -10, 0)[design], (14, 26, 9)[design], size, turn, room=(6, 16, 5)[design])
    giants = [
        reef.kelp(colour, height, 2).scaled(2.4)
        for colour, height in (("#2FA85A", 22), ("#7FC23C", 17), ("#B9C23C", 13))
    ]
    plot.scatter(giants, 7, (-38, 38), (16, 60), (0.85, 1.15), room=2, spin=25)


LAGOON = Bed({-1: "#8FE0D0", 0: "#F2EBB8", 1: SAND}, "#8C86D8", "#F0AEDF", _corals, _lagoon_landmark)
KELP = Bed({-1: "#3FA898", 0: "#9FCCA0", 1: "#E2D8A0"}, "#5F7F9E", "#8CD68A", _weeds, _kelp_landmark, "#3F6A96")
