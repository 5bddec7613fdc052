"""What stands behind the pages of the interface. A portrait screen shows only the middle 640 of their width."""

from random import Random

from scenery import *
from shark import swimming
from things import FIN, chest, fish

WIDTH, HEIGHT = 2048, 1152
MIDDLE = WIDTH // 2
WHOLE = box(0, 0, WIDTH, HEIGHT)


def _ridge(level, rise, length, seed):
    """Rolling ground across the whole picture, higher towards its sides."""
    dice = Random(seed)
    xs = range(-length, WIDTH + 2 * length, length)
    crests = [(x, level - rise * (dice.uniform(0, 0.5) + 0.4 * (i % 2) + abs(x - MIDDLE) / MIDDLE)) for i, x in enumerate(xs)]
    return polygon([*crests, (xs[-1], 2 * HEIGHT), (xs[0], 2 * HEIGHT)], length)


def _school(x, y, count, dice, flip=False):
    return "".join(put(fish(), x + 30 * i, y + dice.uniform(-34, 34), dice.uniform(0.18, 0.28), flip=flip) for i in range(count))


def _open_water(dice):
    shafts = "".join(fade(polygon([(x, -20), (x + width, -20), (x * 1.5 - 512 + 2.4 * width, 900), (x * 1.5 - 512, 900)]), (WHITE, 0.3), (WHITE, 0))
                     for x, width in zip(range(170, WIDTH, 150), (70, 36, 90, 50) * 4))
    ripples = "".join(line(f"M{-60 * row} {8 + 26 * row}" + "q45 16 90 0t90 0" * 13, 9 - 2 * row, WHITE, 0.3 - 0.08 * row) for row in range(3))
    far_life = (swimming(330, 400, 0.6, -6) + swimming(1720, 300, 0.42, 8, True) + _school(1170, 470, 6, dice, True)
                + _school(690, 620, 6, dice) + _school(1480, 600, 9, dice, True) + _school(90, 230, 7, dice))
    return (fade(WHOLE, AQUA, "#16B0E0", "#0E7CCC", "#0A4C9C") + glow(MIDDLE, 0, 620, "#E0FFF8", 0.45) + blur(shafts, 6) + ripples
            + silhouette(far_life, "#0A62B8", 0.4))


def _far_reef():
    wrecks = stand(galleon(), 1560, 930, 2.7, -12) + stand(castle(), 480, 910, 2.3, 4)
    weeds = "".join(stand(kelp(), x, 1010, size, flip=x > MIDDLE) for x, size in ((130, 4.6), (770, 2.9), (1290, 3.3), (1900, 4.8)))
    return (silhouette(wrecks + flat(_ridge(960, 110, 150, 1), INK), "#0A58AC", 0.75)
            + silhouette(weeds + flat(_ridge(1040, 90, 190, 2), INK), "#0A4694", 0.9))


def _garden():
    """Sunk in blue, so that buttons stand out against it."""
    growth = [(kelp(), 40, 3.9), (kelp(), 250, 2.6), (coral(CORAL), 380, 2.1), (rock(), 150, 2.2), (coral(GOLD), 520, 1.2),
              (kelp(), 700, 2.5), (rock(), 640, 1.3), (coral(PINK), 770, 1.35), (rock(), 840, 0.6),
              (kelp(), 1350, 2.8), (coral(PURPLE), 1285, 1.5), (coral(GOLD), 1205, 0.75), (rock(), 1410, 1.4),
              (kelp(), 1800, 2.7), (kelp(), 2000, 4.1), (coral(ORANGE), 1700, 1.8), (rock(), 1890, 2.1)]
    plants = "".join(stand(piece, x, 1126 - abs(x - MIDDLE) * 0.03, size, flip=x > MIDDLE) for piece, x, size in growth)
    starfish = "".join(put(solid(star(64, 64, 56, 24, 5, 12), ORANGE), x, y, 0.4, x) for x, y in ((300, 1116), (800, 1130), (1740, 1120)))
    garden = (fade(_ridge(1096, 40, 260, 3), "#58A8D0", "#2868B0", "#2868B0") + plants + put(chest(is_open=True), 1540, 1046, 1.15, 6)
              + fade(_ridge(1126, 36, 210, 4), "#68B4D8", *["#1C58A8"] * 9) + starfish)
    return garden + silhouette(garden, "#0A54A8", 0.2)


def reef():
    dice = Random(7)
    bubbles = "".join(bubble(dice.gauss(x, 22), dice.uniform(260, 900), dice.uniform(4, 13)) for x in (200, 560, 745, 1305, 1600, 1880) * 6)
    return _open_water(dice) + _far_reef() + put(bubbles, 0, 0, pivot=(0, 0), opacity=0.6) + _garden()


def ocean():
    """The open sea from above, for islands to lie on."""
    dice = Random(2)
    spots = [(x + dice.uniform(-50, 50) + y % 220 / 2, y + dice.uniform(-30, 30)) for x in range(0, WIDTH, 170) for y in range(30, HEIGHT, 110)]
    shoals = "".join(flat(oval(x, y, dice.uniform(120, 230), dice.uniform(50, 90)), dice.choice((AQUA, "#0C7CD0")), 0.4) for x, y in spots[::4])
    waves = "".join(line(f"M{x:.0f} {y:.0f}" + "q10 10 20 0" * dice.randint(2, 3), 4, FOAM, dice.uniform(0.2, 0.55)) for x, y in spots)
    fins = "".join(line(f"M{x - 44} {y + 16}" + "q11 9 22 0" * 4, 5, FOAM, 0.8) + put(solid(FIN, BLUE), x, y, 0.42, flip=x > MIDDLE)
                   for x, y in ((240, 250), (770, 560), (1290, 830), (1760, 1010)))
    clouds = "".join(cloud(*place) for place in ((60, 60, 2.2), (690, 1110, 1.7), (1370, 1130, 2), (1960, 90, 2.4), (130, 1120, 2)))
    return fade(WHOLE, "#2CCCE4", "#16A8E0", "#1088D4") + blur(shoals, 26) + waves + fins + clouds


def pictures():
    yield "Backdrops/reef.jpg", Drawing(reef(), (WIDTH, HEIGHT))
    yield "Backdrops/ocean.jpg", Drawing(ocean(), (WIDTH, HEIGHT))
