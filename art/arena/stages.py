"""Small sets for one fixed camera. They are laid out with the camera at -Y, then turned to be seen along the game's +z."""

import numpy as np

import relics
from layout import Plot, grid, swell, variants
from seaside import land, reef, resort
from toy import *

WET_SAND = "#EDC580"


def _staged(shape, marks):
    """`marks` are the empties where the level puts its camera and actors; each faces the camera's side."""
    nodes = [Node(name, at=(-x, -y, z), turn=(0, 0, 180)) for name, (x, y, z) in marks.items()]
    return Model(shape.turned(z=180), nodes)


def _arrange(plot, pieces):
    for shape, *place in pieces:
        plot.put(shape, *place, room=1.5)


def _spread(low, high, count):
    """Grid lines that are densest around zero."""
    return np.sinh(np.linspace(np.arcsinh(low / 9), np.arcsinh(high / 9), count)) * 9


def cove():
    def inland(x, y):
        return y - 15 + np.minimum(x * x * 0.035, 18) + swell(x, y, 18, 1)

    plot = Plot(lambda x, y: np.interp(inland(x, y), (-14, -3, 0, 5, 25, 90), (-3, -0.9, 0, 0.9, 2.4, 5)))
    palm, boulders = land.palm(10, 3, 2), land.boulders(detail=2)
    _arrange(
        plot,
        [
            (palm, -10, 16, 1.2, -10),
            (palm, 11, 18, 1.35, 190),
            (palm, -6, 36, 1.1, 150),
            (palm, 15, 36, 1.1, 40),
            (resort.hut(detail=2), 7, 33, 1.05, -15),
            (resort.parasol(RED, 2), -5, 22, 1.1),
            (resort.towel(), -3, 21, 1, 40),
            (resort.beach_ball(2), 2, 19.5),
            (resort.sandcastle(), 5.5, 20),
            (reef.starfish(), -1, 17.5, 0.7),
            (resort.surfboard().turned(x=-98).at(z=1.8), 2, 29),
            (resort.lifeguard_tower(), -14, 30, 1, 20),
            (boulders, -8.5, 7, 0.9),
            (boulders, 9, 9, 1.1, 150),
            (land.volcano(), -12, 150, 0.85),
            (land.hill(30, 18, ("#2FA86A", PALM, "#9BE070")), 34, 105),
            (land.hill(30, 14, ("#2FA86A", PALM, "#9BE070"), 2), -48, 95),
        ],
    )
    plot.scatter(variants(land.bush, (PALM, "#2FA86A", LIME)), 22, (-55, 55), (42, 62), (1.6, 2.8), room=1.6, spin=30)
    plot.scatter([land.palm()], 8, (-50, 50), (10, 50), (1, 1.5), where=lambda x, y: abs(x) > 19)
    colours = {-12: SHALLOWS, -2: WET_SAND, 1: WET_SAND, 3: SAND, 22: "#FFEDBE", 27: "#7ED65A", 60: "#2FA86A"}
    ground = grid(_spread(-150, 150, 33), _spread(-45, 170, 36) + 15).dyed(lambda x, y, z: ramp(inland(x, y), colours))
    scenery = plot.dressed(ground)
    clouds = join(
        land.cloud().scaled(size).at(x, 150, z)
        for x, z, size in ((14, 62, 2.4), (-40, 44, 2.2), (75, 38, 2.6), (-90, 44, 3))
    )
    return _staged(scenery + clouds, {"Camera": (0, -14, 5.5), "Focus": (0, 0, 3.2), "Shark": (0, 0, 2.8)})


def garden():
    def height(x, y):
        away = smoothstep(5, 22, np.hypot(x, y))
        return away * (0.9 * swell(x, y, 20, 2) + 1) + smoothstep(20, 70, y) * 7

    plot = Plot(height, 4)
    stone = land.rock("#8C8FD0", "#D9B8F0", detail=2)
    span = tube(
        spline([(-11, 0, -2), (-9, 0, 9), (0, 0, 15), (8, 0, 11), (11, 0, -2)], 13), [4.2, 2.6, 2, 2.8, 4], 7
    ).lumpy(0.5)
    crest = [
        (reef.staghorn(PINK), -5, 15.2),
        (reef.sponges(ORANGE), 3.5, 15.6),
        (reef.sea_fan(), -0.8, 16.4),
        (reef.tuft(LIME), 7, 14),
    ]
    span = join([span.gradient(Z, {0: "#6C6FB8", 17: "#C9A8EC"}), *(shape.at(x, -0.8, z) for shape, x, z in crest)])
    _arrange(
        plot,
        [
            (span, 1, 36),
            (stone, -8, 11, 1.7),
            (stone, 9, 13, 2.1, 60),
            (reef.staghorn(CORAL, 2), -5.4, 6.5, 1.25),
            (reef.sponges(VIOLET, 2), 5.6, 6.5, 1.2),
            (reef.sea_fan("#E85FE0", 2), -3.6, 15, 1.4),
            (reef.brain_coral(PINK, 2), 3.4, 12),
            (reef.table_coral(ORANGE, 2), 5.5, 19, 1.5),
            (reef.staghorn(GOLD, 2), 0.5, 22, 1.2),
            (reef.kelp(height=15, detail=2), -8, 14),
            (reef.kelp("#8CC63C", 17, 2), 8.5, 17, 1, 180),
            (reef.kelp(height=11, detail=2), 6.5, 9.5, 1, 90),
            (reef.clam(), 2.5, -5, 0.55, -25),
            (reef.starfish(), -0.4, -5.6, 0.55),
            (reef.anemone(PINK, 2), -2.9, -4.6, 0.6),
            (reef.tuft(PALM, 2), 4.4, -2.2, 0.7),
            (reef.tuft(PALM, 2), -4.8, 0.5, 0.8),
            (relics.treasure(), -3, 25, 1.1, 20),
            (reef.brain_coral(GOLD, 2), 1.1, -6.6, 0.22),
            (reef.urchin(), -1.7, -6.6, 0.35),
        ],
    )
    is_clear = lambda x, y: np.hypot(x, y) > 11 and (abs(x) > 6 or y > 26)
    growth = [
        reef.staghorn(ORANGE),
        reef.kelp(height=13),
        reef.sponges(GOLD),
        reef.sea_fan(),
        reef.brain_coral("#B6E04A"),
        reef.tuft(),
    ]
    plot.scatter(growth, 42, (-32, 32), (-2, 52), (1, 1.6), room=1.3, spin=50, where=is_clear)
    plot.scatter(
        [land.rock("#7478C0", seed=seed).scaled(1, 1, 1.5) for seed in range(3)],
        12,
        (-70, 70),
        (55, 75),
        (3, 6),
        room=1,
    )
    ground = grid(_spread(-110, 110, 35), _spread(-18, 100, 34))
    ground = ground.dyed(lambda x, y, z: ramp(swell(x, y, 9, 7), {-1: "#EBD596", 0: SAND, 1: "#FFF0C8"}))
    scenery = plot.dressed(ground, "#A08CB8")
    return _staged(scenery, {"Camera": (0, -14, 5.5), "Focus": (0, 0, 3.2), "Shark": (0, 0, 2.8)})


def ceremony():
    """A sandy sea mount with its top at height 0, on which the podium stands among old columns."""
    profile = {0: 0, 25: 0, 28: -1.5, 31: -8, 38: -24}
    radius = lambda x, y: np.hypot(x, y) + swell(x, y, 22, 5)
    plot = Plot(lambda x, y: np.interp(radius(x, y), list(profile), list(profile.values())), 6)
    stone = land.rock("#8C8FD0", "#D9B8F0", detail=2)
    pieces = [
        (relics.column(11), -10.5, 12, 1.9),
        (relics.column(11), 10.5, 12, 1.9),
        (relics.column(7), -20, 7, 1.7),
        (relics.column(4, False), 20, 6, 1.7),
        (resort.bunting((-10.5, 0, 20.5), (10.5, 0, 20.5), 13), 0, 10.5),
        (reef.kelp(height=15, detail=2), -15, 13, 1.4),
        (reef.kelp("#8CC63C", 16, 2), 15.5, 13, 1.4, 180),
        (stone, -5, 19, 3.2),
        (stone, 5, 20, 2.6, 70),
        (reef.sea_fan("#E85FE0", 2), -13.5, 3, 1.5),
        (reef.staghorn(GOLD, 2), 14, 2, 1.5),
        (relics.amphora(), -5, -12, 0.9, 25),
        (reef.clam(), 5.2, -12, 1.15, -25),
        (reef.staghorn(CORAL, 2), -10, -8.5, 1.05),
        (reef.sponges(VIOLET, 2), 10, -8, 1.15),
        (reef.starfish(), 0.6, -14, 0.9),
        (reef.anemone(PINK, 2), -5.4, -17, 1.1),
        (reef.brain_coral(ORANGE, 2), 5.8, -17.5, 0.9),
        (reef.tuft(PALM, 2), 3, -19, 0.8),
        (reef.tuft(LIME, 2), -8, -13.5),
    ]
    _arrange(plot, pieces)
    growth = [reef.staghorn(ORANGE), stone, reef.sponges(GOLD), reef.tuft(), reef.brain_coral(PINK), reef.sea_fan()]
    is_aside = lambda x, y: abs(x) > 13 and np.hypot(x, y) < 28
    plot.scatter(growth, 30, (-28, 28), (-22, 22), (1, 1.5), room=1.4, spin=50, where=is_aside)
    ground = lathe([(r, 0) for r in (39, 34, 31, *np.linspace(28, 0, 15))], 44)
    colours = {0: "#FFF0C8", 20: SAND, 26: WET_SAND, 29: "#9C8FD0", 38: "#5A64B0"}
    ground = ground.dyed(lambda x, y, z: ramp(radius(x, y) + 2 * swell(x, y, 9, 7), colours))
    return _staged(plot.dressed(ground, "#A08CB8"), {})


def _islet(pieces, marks):
    """A sand bank with a level top at height 1, and a wood at its back."""
    profile = {0: 1, 17: 1, 20: 0.6, 22: 0, 25: -2, 30: -8}
    radius = lambda x, y: np.hypot(x, (y - 7) * 0.9)
    plot = Plot(lambda x, y: np.interp(radius(x, y), list(profile), list(profile.values())))
    _arrange(plot, pieces)
    plot.scatter(
        variants(land.bush, (PALM, "#2FA86A", LIME), detail=2), 9, (-15, 15), (19, 26), (1.3, 2), room=1.1, spin=30
    )
    ground = lathe([(r, 0) for r in (30, 25, *np.linspace(22, 0, 15))], 48).scaled(1, 1 / 0.9, 1).at(y=7)
    ground = ground.dyed(
        lambda x, y, z: ramp(radius(x, y) + swell(x, y, 9, 3), {0: "#FFEDBE", 19: SAND, 21: WET_SAND, 28: SHALLOWS})
    )
    return _staged(plot.dressed(ground), marks)


def _guests(*places):
    return {f"Guest{i + 1}": (x, y, 1) for i, (x, y) in enumerate(places)}


def _loudspeaker():
    cones = join(
        (land.disc(r, 10).paint(STEEL) + land.disc(r * 0.45).paint(INK).at(y=-0.15)).at(0, -0.9, z)
        for r, z in ((0.8, 1.2), (0.5, 2.8))
    )
    return box(2.1, 1.8, 3.7, 0.2).paint("#3C3A70").at(z=1.8) + cones


def _bar():
    counter = box(7, 2, 2, 0.15).paint(WOOD).at(z=0.9) + box(7.6, 2.6, 0.3, 0.12).paint(TEAL).at(z=2)
    drinks = join(
        cylinder(0.2, 0.7, 6, 0.3).paint(colour).at(x, -0.5, 2.1)
        for x, colour in ((-2.4, PINK), (-0.8, YELLOW), (1, ORANGE), (2.5, LIME))
    )
    poles = resort.post((3.2, 0.5, 0), (3.2, 0.5, 6), 0.22, DARK_WOOD, 6).mirrored()
    return counter + drinks + poles + resort.thatch(5.4, 4, 12).scaled(1, 0.7, 1).at(0, 0.8, 5.5)


def party():
    squares = grid(np.linspace(-6, 6, 7), np.linspace(-4, 4, 5))
    for i, colour in enumerate((PINK, YELLOW, SHALLOWS, VIOLET)):
        squares = squares.paint(colour, lambda x, y, z: (x // 2 + 2 * (y // 2)) % 4 == i)
    floor = box(12.8, 8.8, 0.5, 0.15).paint(CREAM).at(z=-0.15) + squares.at(z=0.14)
    palm = land.palm(11, 1.5, 2)
    pieces = [
        (floor, 0, 0),
        (_bar(), 0, 14),
        (_loudspeaker(), -6.4, 7, 1, 15),
        (_loudspeaker(), 6.4, 7, 1, -15),
        (palm, -9, 11),
        (palm, 9, 11, 1, 180),
        (palm, 4, 22, 1.3, 60),
        (resort.bunting((-8, 0, 9), (8, 0, 9), 12), 0, 10.5),
        (resort.torch(), -7.4, -2),
        (resort.torch(), 7.4, -2),
        (resort.parasol(PINK, 2), -13, 4),
        (resort.parasol(BLUE, 2), 13, 3),
        (resort.beach_ball(2), 3.4, -8.5),
        (resort.swim_ring().at(z=0.35), -3.4, -9),
        (reef.starfish(), 0, -11, 0.6),
    ]
    guests = _guests((-4.6, 3.2), (4.6, 3.2), (-2.2, 6), (2.2, 6), (-4.6, -5.6), (5, -5.4), (0, 8.5), (-8.5, 2.5))
    return _islet(pieces, {"Camera": (0, -24, 12), "Focus": (0, 2, 4.5), "Shark": (0, 0, 2.8)} | guests)


def _picnic_table():
    cloth = grid(np.linspace(-3, 3, 7), np.linspace(-1.5, 1.5, 4)).paint(
        RED, lambda x, y, z: (x // 1 + (y + 0.5) // 1) % 2 == 0
    )
    legs = ring_of(resort.post((2.4, 1, 0), (2.2, 0.9, 1.6), 0.18).mirrored(), 2)
    dishes = join(
        (cylinder(0.65, 0.1).paint(CREAM) + blob(0.3, sides=6).paint(colour).at(z=0.25)).at(x, 0, 1.8)
        for x, colour in ((-2, YELLOW), (0, LIME), (2, ORANGE))
    )
    return box(6.1, 3.1, 0.3).at(z=1.6) + cloth.at(z=1.79) + legs + dishes


def cookout():
    logs = join(
        cylinder(0.42, 2.6, 7)
        .paint(DARK_WOOD)
        .paint(STRAW, lambda x, y, z: np.abs(z - 1.3) > 1.25)
        .turned(x=90)
        .at(x, 1.3, z)
        for x, z in ((-0.45, 0.4), (0.45, 0.4), (0, 1.1))
    )
    cooler = box(2, 1.3, 1.2, 0.18).paint(BLUE).at(z=0.6) + box(2.15, 1.45, 0.35, 0.14).at(z=1.3)
    palm = land.palm(11, 2, 2)
    pieces = [
        (_picnic_table(), -3.5, 9.5, 1, 10),
        (resort.hut(CORAL, 2), 5, 16, 1, -15),
        (palm, -9, 12),
        (palm, 10.5, 9, 1, 180),
        (palm, -3, 22, 1.3, 100),
        (resort.bunting((-8, 1.5, 9), (9, -1.5, 9), 12), 0, 10),
        (resort.torch(), -7.5, 4),
        (resort.torch(), 7.5, 4),
        (logs, -4.2, -6, 1, 30),
        (cooler, 4, -6, 1, -20),
        (reef.starfish(), 0.5, -9.5, 0.6),
        (land.boulders(detail=2), -14, 2),
        (resort.surfboard().turned(x=-98).at(z=1.8), 0.3, 14),
        (resort.parasol(ORANGE, 2), 14, 2),
    ]
    marks = {"Camera": (0, -24, 12), "Focus": (0, 2, 4.5), "Barbecue": (0, 0, 1), "Cook": (-3, -3.2, 1)}
    return _islet(pieces, marks | _guests((-5.5, 5.5), (5.2, 6), (1.8, 7), (5.8, -3.2)))
