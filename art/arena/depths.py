"""The sea floors: nine square tiles, of three designs turned different ways, inside four rock walls."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import relics
from layout import Plot, around, grid, swell, variants
from seaside import land, reef
from toy import *

TILE = 74
SHADE = "#5A78C0"
SPAN = (-TILE / 2 + 1, TILE / 2 - 1)
LAYOUT = [[(0, 0), (1, 90), (2, 180)], [(2, 270), (0, 180), (1, 0)], [(1, 180), (2, 90), (0, 270)]]


@dataclass
class Habitat:
    """`ground` colours the floor from its troughs (-1) to its banks (1); `dress(plot, design)` fills a tile.

    The ground is tinted with `water`, so that the fish above stand out against it.
    """

    ground: dict
    stone: str
    crust: str
    dress: Callable
    wall_growth: Callable = list
    depth: float = 13.5
    relief: float = 2.2
    cells: int = 20
    water: str = "#C0E8FA"


def _relief(design):
    """Rolling ground that fades at a tile's rim into a pattern which is the same however the tile is turned."""

    def relief(x, y):
        rim = 0.3 * (np.cos(x * 4 * np.pi / TILE) + np.cos(y * 4 * np.pi / TILE))
        inside = smoothstep(TILE / 2, TILE / 2 - 12, np.abs(x)) * smoothstep(TILE / 2, TILE / 2 - 12, np.abs(y))
        return rim * (1 - inside) + np.clip(swell(x, y, 34, design + 3), -1.1, 1.1) * inside

    return relief


def _tile(habitat, design):
    relief = _relief(design)
    plot = Plot(lambda x, y: habitat.relief * relief(x, y) - habitat.depth, design)
    habitat.dress(plot, design)
    lines = np.linspace(-TILE / 2, TILE / 2, habitat.cells + 1)
    ground = grid(lines, lines).dyed(lambda x, y, z: ramp(relief(x, y), habitat.ground)).tinted(habitat.water)
    tile = plot.dressed(ground, SHADE)
    return tile.warped(lambda x, y, z: (x, y, np.where(z > -4, -4 + 2 * np.tanh((z + 4) / 2), z)))


def _wall(habitat):
    plot = Plot(lambda x, y: np.interp(y, (-2, 14, 30, 70), (-habitat.depth - 3, -4, 6, 14)), 5)
    crags = [land.rock(habitat.stone, habitat.crust, seed).scaled(1, 1, 1.35) for seed in range(4)]
    growth = habitat.wall_growth()
    for y, count, size, stride in ((1, 20, 2.9, 2), (10, 17, 3.3, 3), (24, 12, 5, 12)):
        for i, x in enumerate(np.linspace(-114 - y / 2, 104 + y / 2, count)):
            crag = crags[i % 4].scaled(size * plot.random.uniform(0.8, 1.25)).turned(z=i * 70)
            if i % stride == 0:
                crag += growth[plot.random.randint(len(growth))].scaled(1.6).at(*crag.points[-1]).at(z=-0.8)
            plot.put(crag, x, y + plot.random.uniform(-2, 2))
    bank = grid(np.linspace(-1, 1, 9), (-2, 14, 30, 70)).warped(lambda x, y, z: (x * (111 + y), y, z))
    return plot.dressed(bank.paint(lighter(habitat.stone, 0.15)), SHADE)


def floor(habitat, has_walls=True):
    tiles = [_tile(habitat, design) for design in range(3)]
    nodes = [
        Node(f"Floor{3 * row + column + 1}", tiles[design], ((column - 1) * TILE, (row - 1) * TILE, 0), (0, 0, turn))
        for row, line in enumerate(LAYOUT)
        for column, (design, turn) in enumerate(line)
    ]
    return Model(nodes=nodes + (around("Wall", [_wall(habitat)], (0, 1.5 * TILE)) if has_walls else []))


def _clumps(plot, count, stones, growth, each):
    """Rocks with things growing close around them."""
    first = len(plot.taken)
    plot.scatter(stones, count, SPAN, SPAN, (1.3, 2), room=4.4)
    centres = plot.taken[first:]
    for x, y, room in centres:
        start = plot.random.uniform(0, 6)
        for i in range(each):
            angle, shape = start + i * 1.35, growth[plot.random.randint(len(growth))]
            place = x + room * 0.62 * np.cos(angle), y + room * 0.62 * np.sin(angle)
            plot.put(shape, *place, plot.random.uniform(1.2, 1.75), plot.random.uniform(0, 360))


def _corals():
    return [
        *variants(reef.brain_coral, (PINK, "#B6E04A")),
        *variants(reef.staghorn, (CORAL, ORANGE)),
        *variants(reef.sponges, (VIOLET, GOLD)),
        *variants(reef.table_coral, (CORAL, TEAL)),
        *variants(reef.sea_fan, (RED, "#E85FE0", ORANGE)),
    ]


def _stones(colour, top):
    return [land.rock(colour, top, seed) for seed in range(3)]


def _litter(plot, count, grass):
    pebble = cone(1, 0.7, 7).scaled(1.2, 0.85, 1).gradient(Z, {0: "#8C9CCC", 0.7: "#D0D6F0"})
    pebbles = join(pebble.scaled(r).turned(z=x * 50).at(x, y) for r, x, y in ((0.8, 0, 0), (0.5, 1.3, 0.5)))
    litter = [reef.tuft(grass), pebbles, reef.tuft(lighter(grass, 0.2)), reef.starfish("#FFA8B8"), reef.tuft(grass)]
    plot.scatter(litter, count, SPAN, SPAN, (1, 1.8), room=1.2)


def _dress_reef(plot, design):
    plot.scatter([reef.clam() if design else relics.anchor()], 1, SPAN, SPAN, (1.3, 1.4), room=3)
    _clumps(plot, 9, _stones("#8C8FD0", "#D9B8F0"), _corals(), 4)
    plot.scatter(_corals()[::-1], 9, SPAN, SPAN, (1.1, 1.6))
    _litter(plot, 36, PALM)


def _kelps():
    return [reef.kelp(colour, 6.5).scaled(1.2, 1.2, 1) for colour in ("#35C25A", "#86D63C", "#C4D83C")]


def _dress_forest(plot, design):
    _clumps(plot, 9, _stones("#5F7F9E", "#86CF8E"), _kelps(), 3)
    plot.scatter(_kelps(), 9, SPAN, SPAN, (0.8, 1.2), room=1.5)
    plot.scatter(
        [reef.urchin(), reef.sponges(ORANGE), reef.urchin("#C2408F"), reef.sea_fan(CORAL)], 12, SPAN, SPAN, (1, 1.3)
    )
    _litter(plot, 34, "#37B87A")


def _dress_ruins(plot, design):
    if design == 0:
        plot.put(relics.galleon(), 8, 10, 1.1, 40, room=15)
    elif design == 1:
        plot.put(relics.temple(), -5, 3, 1.05, room=13, lift=0.4)
    else:
        plot.scatter([relics.arch(), relics.anchor()], 5, (-28, 28), (-28, 28), (1, 1.15), room=6)
    plot.scatter([relics.treasure()], 1, SPAN, SPAN, (1.3, 1.4), room=3)
    _clumps(plot, 5, _stones(ROCK, relics.MOSS), _corals()[2:], 3)
    remains = [
        relics.column(),
        relics.amphora(),
        relics.column(3.5, False),
        relics.toppled_column(),
        relics.amphora(GOLD),
    ]
    plot.scatter(remains, 15, SPAN, SPAN, (1, 1.25), room=3)
    plot.scatter([relics.paving(seed) for seed in range(3)], 7, SPAN, SPAN, (1, 1.2), room=2.5)
    _litter(plot, 28, TEAL)


def _dress_shallows(plot, design):
    low = [land.boulders("#7FA6C4").scaled(1, 1, 0.55), reef.brain_coral("#F2A9C0").scaled(1, 1, 0.7)]
    plot.scatter(low, 4, SPAN, SPAN, room=6)
    _litter(plot, 12, TEAL)


REEF = Habitat(
    {-1: "#2FB4D8", -0.3: "#62DCD8", 0.25: "#C8EEC4", 0.9: "#FFEDB4"}, "#8283C8", "#E6A8DC", _dress_reef, _corals
)
KELP_FOREST = Habitat(
    {-1: "#1C93A0", -0.2: "#3FC0B0", 0.4: "#9FE0BC", 1: "#EBF0BC"}, "#55769A", "#7CC98A", _dress_forest, _kelps, 14
)
RUINS = Habitat(
    {-1: "#4F86DC", -0.2: "#7FBDEB", 0.4: "#BFE4E6", 1: "#F5F2D6"},
    "#66719F",
    relics.MOSS,
    _dress_ruins,
    _corals,
    relief=1.6,
)
SHALLOW_BED = Habitat(
    {-1: "#8FDCD2", 0: "#E6E6B4", 1: SAND}, ROCK, ROCK, _dress_shallows, depth=7, relief=1, cells=14, water=WHITE
)
