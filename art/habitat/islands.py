"""The islands and their bridges, with the lawn at z = 0 and +Y leading away from the camera.

An island's empties tell the game where things stand, and each `Fence` lists the corners of a wall for the keeper.
"""

from collections import namedtuple

import numpy as np

from furniture import along, crystal, flat, flower, grass, rounded
from seaside import land, reef, resort
from seaside.resort import post
from toy import *

HALF_WIDTH, NEAR, FAR, CORNER = 17.5, -13.5, 76, 5
MIDDLE, HALF_LENGTH = (NEAR + FAR) / 2, (FAR - NEAR) / 2
BEACH, SEA_LEVEL = -1.7, -2.4
ROWS, PEN_X, GATE_Y = (11, 24, 37, 55, 68), 9.6, 46
BRIDGE_Y, BRIDGE_LENGTH, BRIDGE_HALF_WIDTH = -6, 28, 2.4

Theme = namedtuple("Theme", "lawn cliff sand path trees shrubs blooms")


def puff_tree(colour):
    trunk = tube([(0, 0, -0.5), (0.3, 0, 2), (0, 0, 4.5)], [0.6, 0.4, 0.35], 5, False).paint(DARK_WOOD)
    puff = blob(1, 1, 0.8, 12, 6).gradient(Z, {-0.7: darker(colour, 0.3), 0.7: lighter(colour, 0.25)})
    return trunk + join(
        puff.scaled(r).at(*at) for r, at in ((2.5, (0, 0, 6)), (1.7, (1.9, -0.6, 4.9)), (1.6, (-1.9, -0.4, 5)))
    )


def themes():
    palms = [land.palm(8, 2, 2), land.palm(6.5, 1.2, 2)]
    return {
        "Palm": Theme(
            ("#5CC84A", "#9CE25A"),
            "#C8905C",
            SAND,
            "#FFE6AC",
            palms,
            [land.bush(detail=2), land.fern()],
            (WHITE, CORAL, YELLOW),
        ),
        "Blossom": Theme(
            ("#38C088", "#8CE8A0"),
            "#A890B8",
            "#FFE8D0",
            "#FFE8C8",
            [puff_tree("#FF8CC0"), puff_tree("#FFC0DC")],
            [land.bush("#2FA880", 2), land.fern(TEAL)],
            (PINK, WHITE, VIOLET),
        ),
        "Ember": Theme(
            ("#A8C83C", "#E4E45C"),
            "#9A7088",
            "#FFD0A0",
            "#FFD8A8",
            [puff_tree("#FF6A2B"), puff_tree("#F03E48")],
            [crystal(VIOLET).scaled(1.3), land.bush(ORANGE, 2).scaled(0.8)],
            (RED, WHITE, VIOLET),
        ),
    }


def mottle(x, y):
    return (np.sin(x * 0.31 + 2 * np.sin(y * 0.17)) + np.sin(y * 0.37 + 2 * np.sin(x * 0.23 + 1))) / 2


def coast(outset, z, wobble, count=96):
    """A ring about the lawn's edge."""
    points = np.array(along(rounded(HALF_WIDTH, HALF_LENGTH, CORNER, 8), count))
    headings = np.radians(points[:, 2])
    outward = np.stack([np.sin(headings), -np.cos(headings)], -1)
    reach = outset + wobble * (1 + mottle(points[:, 0] * 1.3, points[:, 1] * 1.3))
    return np.column_stack([points[:, :2] + outward * reach[:, None] + (0, MIDDLE), np.full(count, z)])


def ground(theme):
    def turf(x, y, z):
        return mix(*theme.lawn, 0.5 + 0.5 * mottle(x, y))

    def round_corners(x, y, z):
        over_x, over_y = np.maximum(np.abs(x) - HALF_WIDTH + CORNER, 0), np.maximum(np.abs(y) - HALF_LENGTH + CORNER, 0)
        excess = 1 - np.minimum(1, CORNER / np.maximum(np.hypot(over_x, over_y), 1e-6))
        return x - np.sign(x) * over_x * excess, y - np.sign(y) * over_y * excess + MIDDLE, z

    xs, ys = np.linspace(-HALF_WIDTH, HALF_WIDTH, 13), np.linspace(-HALF_LENGTH, HALF_LENGTH, 31)
    lawn = sheet([[(x, y, 0) for x in xs] for y in ys]).warped(round_corners)
    lip = loft([coast(0.5, -0.6, 0.3), coast(0.6, -0.25, 0.3), coast(0.2, -0.02, 0.3), coast(-1.5, -0.02, 0)])
    cliff = loft([coast(0.7, BEACH - 0.2, 0.3), coast(0.2, -0.5, 0.3)]).lumpy(0.14).faceted()
    cliff = cliff.gradient(Z, {BEACH: theme.cliff, -0.5: darker(theme.cliff, 0.35)})
    shore = [(7, SEA_LEVEL - 1.6, 1.6), (4.2, SEA_LEVEL - 0.1, 1.2), (3.2, BEACH - 0.2, 1.1), (0, BEACH, 0.3)]
    stops = {SEA_LEVEL - 0.1: darker(theme.sand, 0.14), BEACH - 0.2: theme.sand}
    beach = loft([coast(*ring) for ring in shore]).gradient(Z, stops)
    return (lawn + lip).dyed(turf) + cliff + beach


def surf():
    """White at the water's edge, and fading to black, for the game to add to the sea."""
    rings = [
        (10, 1.8, "#000000"),
        (5.3, 1.3, "#1C5048"),
        (4.9, 1.25, "#286058"),
        (4.7, 1.25, "#D0D0D0"),
        (3.6, 1.1, "#FFFFFF"),
    ]
    band = loft([coast(outset, SEA_LEVEL + 0.08, wobble) for outset, wobble, _ in rings])
    return band.dyed(lambda x, y, z: np.repeat([rgb(colour) for *_, colour in rings], len(x) // len(rings), 0))


def paths(theme, bridges):
    def strip(half_x, half_y, x, y, radius):
        shades = [(0.35, 0.03, darker(theme.lawn[0], 0.12)), (0, 0.05, theme.path)]
        return join(flat(rounded(half_x + o, half_y + o, radius + o) + (x, y), z).paint(c) for o, z, c in shades)

    strips = [strip(2.7, 38, 0, 33, 2.6), strip(12, 6.6, 0, -4.4, 4.5)]
    strips += [strip(4.2, 2.2, side * 13.2, BRIDGE_Y, 0.5) for side in bridges]
    random = np.random.RandomState(3)
    spots = [(random.uniform(-1.6, 1.6), y) for y in np.arange(-1, 70, 1.9)]
    spots += [(3.3 * np.cos(a), 3.3 * np.sin(a) - 6.5) for a in np.linspace(0, 2 * np.pi, 13, endpoint=False)]
    flag = flat(rounded(0.55, 0.42, 0.3, 2), 0.075)
    flags = [
        flag.paint(darker(theme.path, random.uniform(0.06, 0.14))).turned(z=random.uniform(0, 180)).at(x, y)
        for x, y in spots
    ]
    return join(strips + flags) + flat(star(2.2, 0.75, 8) + (0, -6.5), 0.075).paint(darker(theme.path, 0.11))


def is_bare_lawn(x, y):
    is_in_pen = abs(abs(x) - PEN_X) < 5.7 and any(abs(y - row) < 5.7 for row in ROWS)
    is_on_path = abs(x) < 3.4 or (abs(x) < 12.8 and -11.8 < y < 3) or abs(y - BRIDGE_Y) < 3
    is_in_corner = abs(x) > HALF_WIDTH - 2.5 and abs(y - MIDDLE) > HALF_LENGTH - 2.5
    return not (is_in_pen or is_on_path or is_in_corner)


def rowing_boat():
    benches = join(box(width, 0.7, 0.16).at(0, y, 0.95) for width, y in ((2.4, 1.6), (2.3, -0.4))).paint(CORAL)
    oar = post((0, -1.8, 0), (0, 1.4, 0), 0.09, STRAW) + blob(0.28, 0.7, 0.08, 6).paint(STRAW).at(y=1.8)
    return resort.hull(6, 2.8, 1.2, CORAL, CREAM, WOOD) + benches + oar.turned(z=-32).at(0.6, 0.8, 1.35)


def dressing(theme, bridges, seed):
    random = np.random.RandomState(seed)

    def placed(shape, x, y, z, sizes=(0.85, 1.2)):
        return shape.scaled(random.uniform(*sizes)).turned(z=random.uniform(0, 360)).at(x, y, z)

    small = [grass(theme.lawn[0]), *(flower(colour) for colour in theme.blooms), grass(theme.lawn[0])]
    spots = [spot for spot in random.uniform((-17, NEAR + 0.5), (17, FAR - 0.5), (520, 2)) if is_bare_lawn(*spot)]
    things = [placed(small[i % len(small)], x, y, 0) for i, (x, y) in enumerate(spots)]

    low = [
        land.boulders(detail=2).scaled(0.55),
        theme.shrubs[0].scaled(0.8),
        reef.starfish().scaled(0.7),
        theme.shrubs[1],
    ]
    for i, (x, y, _) in enumerate(coast(2, 0, 0.5, 54)):
        if abs(y - BRIDGE_Y) < 5.5 and np.sign(x) in bridges:
            continue
        # Trees on the near shore would hide the keeper.
        is_tree = i % 3 == 0 and y > NEAR + 6
        things.append(placed(theme.trees[i // 3 % 2] if is_tree else low[i % 4], x, y, BEACH))

    for y in np.add(ROWS[:2] + ROWS[3:4], 6.5):
        things += [theme.shrubs[0].scaled(0.42).at(side * x, y) for side in (-1, 1) for x in (7, 13)]
        things += [resort.torch().scaled(0.62).at(side * 3.7, y) for side in (-1, 1)]
    boat = rowing_boat().turned(z=70).at(6, NEAR - 8, SEA_LEVEL)
    return join(things) + boat + resort.parasol(TEAL).scaled(0.6).at(-6.5, NEAR - 3, BEACH)


def fences(bridges):
    """The lawn's edge, broken where a bridge lands."""
    cut = CORNER * 0.7
    south = [(HALF_WIDTH - cut, NEAR), (HALF_WIDTH, NEAR + cut), (HALF_WIDTH, BRIDGE_Y - BRIDGE_HALF_WIDTH)]
    north = [(HALF_WIDTH - cut, FAR), (HALF_WIDTH, FAR - cut), (HALF_WIDTH, BRIDGE_Y + BRIDGE_HALF_WIDTH)]
    ends = [[(-x, y) for x, y in reversed(half)] + half for half in (south, north)]
    return ends + [[end[index] for end in ends] for side, index in ((-1, 0), (1, -1)) if side not in bridges]


def island(name, bridges, seed):
    """Answers its meshes, in bands that the game can leave undrawn, its marks and its fences."""
    theme = themes()[name]
    floor, things = ground(theme), dressing(theme, bridges, seed)
    whole = occluded(floor, 4, "#C8A098", 16, floor + things) + paths(theme, bridges) + things
    edges = [-99, 5, 30, 55, 199]
    meshes = {
        f"Band{i}": whole.only(lambda x, y, z: (y >= a) & (y < b)) for i, (a, b) in enumerate(zip(edges, edges[1:]))
    }

    marks = {f"Pen{2 * i + j}": (side * PEN_X, y) for i, y in enumerate(ROWS) for j, side in enumerate((-1, 1))}
    marks |= {"Counter0": (6.6, -2.2), "Counter1": (-6.6, -2.2), "Thicket": (0, GATE_Y), "Plaza": (0, -7)}
    marks |= {"BridgeEast": (HALF_WIDTH, BRIDGE_Y), "BridgeWest": (-HALF_WIDTH, BRIDGE_Y)}
    return meshes | {"Surf": surf()}, marks, fences(bridges)


def bridge():
    """Runs along x between its two marks."""
    half, side = BRIDGE_LENGTH / 2, BRIDGE_HALF_WIDTH
    random = np.random.RandomState(1)
    planks = [
        box(0.92, 2 * side + 0.8, 0.3, 0.07)
        .paint(mix(WOOD, STRAW, random.uniform(0, 0.6)))
        .turned(z=random.uniform(-1.5, 1.5))
        .at(x, 0, -0.08)
        for x in np.arange(-half, half + 0.1)
    ]
    xs = np.linspace(-half + 0.6, half - 0.6, 8)
    pile = cylinder(0.3, 5.6, 7).gradient(Z, {1: darker(DARK_WOOD), 5: WOOD}).at(z=-4) + torus(0.32, 0.1, 7, 4).paint(
        CREAM
    ).at(z=1.2)
    ropes = [
        tube(spline([(a, 0, 1.2), ((a + b) / 2, 0, 0.75), (b, 0, 1.2)], 5), 0.09, 4, False) for a, b in zip(xs, xs[1:])
    ]
    rail = (
        join(pile.at(x) for x in xs)
        + join(ropes).paint(CREAM)
        + box(BRIDGE_LENGTH, 0.3, 0.4).paint(DARK_WOOD).at(z=-0.4)
    )
    ring = resort.swim_ring().scaled(0.55).turned(x=80).at(xs[2], -side - 0.6, 0.5)
    deck = join(planks) + rail.at(y=side + 0.2) + rail.at(y=-side - 0.2) + ring
    return {"Deck": deck}, {"East": (half, 0), "West": (-half, 0)}, [[(-half, y), (half, y)] for y in (-side, side)]
