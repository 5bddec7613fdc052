"""Pens, counters, signs and gates, each standing on z = 0 with its front to -Y."""

import numpy as np

from seaside import land, reef, resort
from seaside.resort import post
from toy import *


def rounded(half_x, half_y, radius, steps=4):
    """The outline of a rectangle with round corners, anticlockwise."""
    corners = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    arcs = [(corner, np.radians(90 * i + np.linspace(0, 90, steps + 1))) for i, corner in enumerate(corners)]
    return np.concatenate(
        [
            np.stack([sx * (half_x - radius) + radius * np.cos(a), sy * (half_y - radius) + radius * np.sin(a)], -1)
            for (sx, sy), a in arcs
        ]
    )


def moulding(half_x, half_y, radius, profile):
    """Runs (outset, z) pairs around a rounded rectangle."""
    outlines = [(rounded(half_x + out, half_y + out, max(radius + out, 0.01)), z) for out, z in profile]
    return loft([np.column_stack([outline, np.full(len(outline), z)]) for outline, z in outlines])


def along(outline, count):
    """Evenly spaced (x, y, heading) around a closed outline."""
    loop = np.concatenate([outline, outline[:1]])
    lengths = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(loop, axis=0), axis=1))])

    def point(distance):
        return np.array([np.interp(distance % lengths[-1], lengths, axis) for axis in loop.T])

    stops = np.arange(count) * lengths[-1] / count
    return [(*point(s), np.degrees(np.arctan2(*(point(s + 0.3) - point(s - 0.3))[::-1]))) for s in stops]


def flat(outline, z):
    return plate(outline).only(lambda x, y, height: height > 0).at(z=z)


def crystal(colour):
    shard = (
        lathe([(0.3, -0.2), (0.46, 1.3), (0, 2.1)], 5)
        .faceted()
        .gradient(Z, {0: darker(colour), 2: lighter(colour, 0.6)})
    )
    return shard + shard.scaled(0.65).turned(y=32).at(0.3, -0.1) + shard.scaled(0.5).turned(20, -38).at(-0.3, -0.2)


def flower(colour):
    petals = flat(star(0.34, 0.2), 0.3).paint(colour) + cone(0.12, 0.1, 4).paint(GOLD).at(z=0.31)
    return petals + petals.scaled(0.75).at(0.6, 0.3) + petals.scaled(0.6).at(-0.1, 0.65)


def grass(colour):
    blade = cone(0.13, 0.75, 3).gradient(Z, {0: darker(colour, 0.25), 0.7: lighter(colour, 0.25)})
    return ring_of(blade.turned(y=24).at(0.1), 3)


def reeds():
    stalk = post((0, 0, 0), (0, 0, 2), 0.06, PALM, 3) + blob(0.15, 0.15, 0.42, 5, 3).paint(DARK_WOOD).at(z=2.1)
    return join(
        stalk.scaled(size).turned(y=lean) for size, lean in ((1, 3), (0.8, -17), (0.7, 21))
    ) + land.fern().scaled(0.5)


def basin(middle, edge, half=4.5, radius=1.6):
    """What shows through a pen's water."""
    rings = moulding(half, half, radius, [(0, 0.06), (-0.9, 0.06), (-2.2, 0.06)])
    bed = rings + flat(rounded(half - 2.2, half - 2.2, 0.01), 0.06)
    return bed.dyed(lambda x, y, z: ramp((x**4 + y**4) ** 0.25, {2.4: middle, half: edge}))


def pen(floor, rim, ornaments):
    """Ten units square and ankle deep; the keeper feeds from its rim. Its children appear one after another."""
    water = flat(rounded(4.55, 4.55, 1.6), 0.42)
    return {"Floor": floor, "Rim": rim, "Water": water, "Ornaments": ornaments}


def shark_pool():
    kerb = moulding(4.5, 4.5, 1.6, [(0.7, 0), (0.7, 0.45), (0.55, 0.66), (0.1, 0.66), (-0.05, 0.45), (-0.05, 0)])
    kerb = kerb.gradient(Z, {0: "#B8C8E8", 0.5: WHITE})
    is_corner = lambda x, y, z: (np.abs(x) > 2.9) & (np.abs(y) > 2.9)
    rail = tube(spline([(0.5, 5.4, 0), (0.5, 5.2, 1.5), (0.5, 4.3, 1.5), (0.5, 4.1, 0.2)], 7), 0.1, 4, False)
    ring = resort.swim_ring(sides=12, rings=4).scaled(0.62).turned(x=55).at(4.2, 4.6, 1.2)
    ornaments = rail.mirrored().paint(STEEL).at(1.2) + ring + resort.parasol(YELLOW).scaled(0.72).at(-4.7, 4.7)
    return pen(
        basin("#0F8FE0", "#6CF0F0"),
        kerb.paint("#2F8BFF", is_corner),
        ornaments + reef.starfish().scaled(0.5).at(4.6, -4.4, 0.7),
    )


def saurel_lagoon():
    bank = moulding(4.5, 4.5, 1.6, [(1, 0), (0.5, 0.5), (0, 0.48), (-0.4, 0.05)]).gradient(Z, {0: "#E8BE78", 0.5: SAND})
    stones = join(
        land.rock("#9AA0B8", "#A8D878", i).scaled(0.24 + 0.07 * (i * 7 % 3)).turned(z=heading).at(x, y, 0.2)
        for i, (x, y, heading) in enumerate(along(rounded(4.85, 4.85, 1.9), 14))
    )
    pad = flat(rounded(0.6, 0.6, 0.6, 2)[:-1], 0.47).paint(PALM)
    lilies = (
        pad.at(-3.2, -3.1)
        + pad.scaled(0.7, 0.7, 1).at(-2.1, -3.6)
        + pad.at(3.3, 2.8)
        + flower(PINK).at(-3.3, -3.3, 0.3)
    )
    return pen(
        basin("#0FA8A0", "#9CF0C0"), bank + stones, lilies + reeds().at(-4.3, 4.3) + reeds().scaled(1.2).at(4.1, 4.5)
    )


def dragon_spring():
    blocks = join(
        box(1.95, 0.95, 0.7 + 0.16 * (i % 2), 0.16)
        .gradient(Z, {-0.3: "#6A5CA8", 0.3: "#B8AEE8"})
        .turned(z=heading)
        .at(x, y, 0.3)
        for i, (x, y, heading) in enumerate(along(rounded(4.8, 4.8, 1.9), 18))
    )
    brazier = lathe([(0.55, 0), (0.35, 0.5), (0.35, 1.5), (0.7, 2), (0, 1.9)], 6).gradient(Z, {0: "#F29A1F", 2: GOLD})
    fires = (brazier + resort.flame(1.5).at(z=1.85)).at(4.4, 4.4).mirrored()
    crystals = crystal(PINK).scaled(0.7).at(-4.3, -4.3, 0.4) + crystal(SHALLOWS).scaled(0.6).at(4.4, -4.2, 0.4)
    return pen(basin("#6A4CE0", "#F0B8FF"), blocks, fires + crystals)


def counter(colour, food):
    """A trough of water, in which the food floats, before a striped stall. Fresh food comes down the chute."""
    trough = moulding(2.7, 1.7, 0.9, [(0, 0), (0.2, 1), (0.2, 1)]).gradient(Z, {0: DARK_WOOD, 1: WOOD})
    lip = moulding(2.7, 1.7, 0.9, [(0.2, 0.9), (0.34, 1), (0.28, 1.22), (0, 1.22), (-0.1, 0.8)]).paint(colour)
    water = flat(rounded(2.7, 1.7, 0.9), 0.9).gradient(Y, {-1.7: "#8CF4F0", 1.7: "#2CC0E8"})
    hut = box(5.2, 1.2, 2.3, 0.12).gradient(Z, {-1: DARK_WOOD, 1: WOOD}).at(0, 2.5, 1.15)
    hatch = box(1.6, 0.2, 1.1).paint(INK).at(0, 1.95, 1.7) + box(1.5, 0.9, 0.12).paint(STEEL).turned(x=18).at(
        0, 1.6, 1.22
    )
    slope = [(1.75, 3.05), (1.8, 3.45), (2.4, 3.9), (3.3, 4.1)]
    stripes = [
        (
            sheet([[(x + dx, y, z) for dx in (-0.42, 0.42)] for y, z in slope]).two_sided()
            + land.disc(0.42, 8).at(x, 1.75, 3.05)
        ).paint(CREAM if i % 2 else colour)
        for i, x in enumerate(np.arange(-3, 4) * 0.84)
    ]
    poles = (post((2.6, 2, 0), (2.6, 2, 3.5), 0.12, CREAM) + post((2.6, 3, 0), (2.6, 3, 4), 0.12, CREAM)).mirrored()
    board = (
        cylinder(1.15, 0.2, 16).paint(CREAM)
        + torus(1.15, 0.13, 16, 4).paint(colour).at(z=0.15)
        + food.scaled(1.25).at(z=0.45)
    )
    barrel = resort.barrel().scaled(0.6).at(3.3, 2.4)
    return trough + lip + water + hut + hatch + join(stripes) + poles + board.turned(x=48).at(0, 3, 5) + barrel


def dashes(outline, count, length, width, z):
    dash = flat(rounded(length / 2, width / 2, width / 2.1, 2), z)
    return join(dash.turned(z=heading).at(x, y) for x, y, heading in along(outline, count))


def pad():
    """Where to stand for food."""
    circle = rounded(1.7, 1.7, 1.69, 6)
    foot = flat(rounded(0.26, 0.5, 0.25, 3), 0.14).turned(z=-10).at(0.4, 0.2) + flat(
        rounded(0.2, 0.2, 0.19, 2), 0.14
    ).at(0.3, -0.6)
    return flat(circle * 1.16, 0.1).paint("#38C8D8") + dashes(circle, 10, 0.7, 0.2, 0.14) + foot.mirrored()


def plot():
    """Bare earth, pegged out for a pen."""
    earth = basin("#E0B070", "#C89458", 4.8).scaled(1, 1, 0.6)
    peg = cylinder(0.16, 1, 5).paint(WOOD) + plate([(0, 0.6), (0.7, 0.8), (0, 1)]).turned(x=90).paint(CORAL)
    planks = join(
        box(2.2, 0.5, 0.18).paint(c).turned(z=a).at(3, -3.2, z) for a, z, c in ((15, 0.12, DARK_WOOD), (40, 0.3, WOOD))
    )
    return (
        earth
        + join(peg.at(x, y) for x in (-4.3, 4.3) for y in (-4.3, 4.3))
        + planks
        + land.rock().scaled(0.25).at(-3.2, -2.8)
    )


def sign():
    """The square to pay on, and behind it a leaning board. The price is written at `Face`."""
    square = rounded(2, 2, 0.6)
    mat = flat(rounded(2.35, 2.35, 0.9), 0.1).paint("#4CB83C") + dashes(square, 12, 0.8, 0.24, 0.14)
    plus = flat(rounded(0.9, 0.26, 0.2, 2), 0.14) + flat(rounded(0.26, 0.9, 0.2, 2), 0.145)
    board = box(4.7, 2.3, 0.35, 0.15).paint(DARK_WOOD) + flat(rounded(2.15, 0.95, 0.25), 0.19).paint(CREAM)
    legs = post((1.5, 3.9, 0), (1.5, 3.9, 2.4), 0.17, DARK_WOOD, 5).mirrored()
    return mat + plus + legs + board.turned(x=42).at(0, 3.7, 2.4)


def barrier(width):
    pole = lathe([(0.2, z) for z in np.linspace(-width / 2, width / 2, 8)], 6).paint(WHITE)
    pole = pole.paint(RED, lambda x, y, z: (z + width / 2) // (width / 7) % 2 == 0).turned(y=90)
    posts = (
        (cylinder(0.36, 2.2, 7).paint(DARK_WOOD) + blob(0.44, sides=7).paint(GOLD).at(z=2.4)).at(width / 2).mirrored()
    )
    return posts + pole.at(z=0.9) + pole.at(z=1.7)


def thicket(half_width):
    """Shuts off the far end of an island."""
    greens = [PALM, "#2FA866", "#78CC48"]
    xs = np.arange(4.6, half_width, 2.6)
    row = [
        land.rock(top=PALM, seed=i).scaled(0.85).at(x, 0.2)
        if i % 3 == 1
        else land.bush(greens[i % 3], 2).scaled(0.85, 0.8, 1.15).at(x, 0.3 * (i % 2))
        for i, x in enumerate(xs)
    ]
    blooms = join(flower(CORAL).at(x, -0.5, 1.75) for x in xs[::3])
    return (join(row) + blooms).mirrored() + barrier(6.4)


def pointer():
    """An arrow along +Y."""
    outline = [(-0.45, -1), (0.45, -1), (0.45, 0), (1.1, 0), (0, 1.25), (-1.1, 0), (-0.45, 0)]
    rim = plate(np.multiply(outline, (1.24, 1.17)) + (0, -0.04), 0.1).paint(INK)
    return plate(outline, 0.3).gradient(Y, {-1: YELLOW, 1.2: GOLD}) + rim
