"""What stands above the water, whose level is z = 0 here."""

import numpy as np

import buildings
from layout import Plot, variants
from seaside import land, resort
from toy import *


def _isle(radius, seed, landmark=None, palms=5):
    rise = radius * 0.16

    def height(x, y):
        return rise * np.sqrt(np.maximum(1 - (x / radius) ** 2 - (y / (radius * 0.5)) ** 2, 0))

    plot = Plot(height, seed)
    if landmark:
        plot.put(landmark, 0, 2, room=5, lift=-0.3)
    xs, ys = (-radius * 0.75, radius * 0.75), (-radius * 0.2, radius * 0.25)
    plot.scatter([land.palm(9, 2), land.palm(12, -2.5)], palms, xs, ys, (1.1, 1.6), room=1.6, spin=30)
    plot.scatter([land.bush(), land.boulders(), resort.parasol(), land.bush(LIME)], palms, xs, ys, (1, 1.4))
    angles = np.linspace(0, np.pi / 2, 5)
    sand = lathe(zip(radius * np.cos(angles), rise * np.sin(angles)), 20).scaled(1, 0.5, 1)
    return sand.gradient(Z, {0: "#F0C583", rise * 0.4: SAND, rise * 0.85: SAND, rise: "#B6DC6A"}) + join(plot.things)


def _clouds():
    random = np.random.RandomState(3)
    places = [
        (x + random.uniform(-30, 30), random.uniform(150, 300), random.uniform(45, 120)) for x in range(-400, 401, 100)
    ]
    return Node("Clouds", join(land.cloud().scaled(random.uniform(3, 5)).at(*place) for place in places))


def _boats(*spots):
    return Node(
        "Boats", join(buildings.sailing_boat(colour).scaled(1.5).turned(z=80).at(x, y) for colour, x, y in spots)
    )


def isles():
    isle = _isle(24, 1)
    nodes = [
        Node("Isle1", isle, (-120, 60, 0)),
        Node("Isle2", _isle(30, 2, buildings.lighthouse(), 4), (-8, 95, 0)),
        Node("Isle3", isle, (95, 50, 0)),
    ]
    return Model(nodes=[*nodes, _boats((RED, -62, 40), (YELLOW, 42, 55)), _clouds()])


def island():
    village = join(hut.scaled(1.3).at(x, -4) for hut, x in zip(variants(resort.hut, (TEAL, RED)), (-9, 9)))
    nodes = [
        Node("Village", _isle(52, 4, village, 11), (10, 62, 0)),
        Node("Volcano", land.volcano().scaled(1.7, 1.2, 1.4).at(z=2.8), (-70, 230, 0)),
        Node("Beach", _isle(20, 6, resort.lifeguard_tower().scaled(1.3), 3), (-104, 17, 0)),
        Node("Cay", _isle(22, 8), (112, 70, 0)),
    ]
    return Model(nodes=[*nodes, _boats((PINK, 78, 30)), _clouds()])
