"""Pick-ups, and the props of the end scenes."""

import numpy as np

from seaside.land import disc, rock
from seaside.resort import flame, post
from toy import *

OLD_GOLD = "#F29A1F"


def crown():
    band = lathe([(0.95, 0), (1.02, 0.14), (0.95, 0.28), (1.08, 0.7), (0.92, 0.7), (0.8, 0)], 10, closed=True)
    spike = plate([(-0.62, 0), (0.62, 0), (0, 0.95)], 0.2, 0.06).turned(x=104).at(0, -0.93, 0.55)
    gold = (band + ring_of(spike + blob(0.17, sides=6).at(0, -1.16, 1.5), 5)).gradient(
        Z, {0: OLD_GOLD, 0.6: GOLD, 1.5: YELLOW}
    )
    return (
        gold + ring_of(disc(0.19).paint(RED).at(0, -1.05, 0.52), 5) + blob(0.85, 0.85, 0.6).paint("#D92B55").at(z=0.55)
    )


def key():
    bow = torus(0.62, 0.22, 14, 6).turned(x=90).at(z=0.95) + tube([(0, 0, 0.3), (0, 0, -1.55)], 0.2, 8)
    teeth = join(box(length, 0.28, 0.3, 0.08).at(length / 2, 0, z) for length, z in ((0.8, -1.35), (0.62, -0.85)))
    gold = (bow + teeth + torus(0.22, 0.11, 8, 5).at(z=0.1)).gradient(Z, {-1.5: OLD_GOLD, 0: GOLD, 1.7: YELLOW})
    return gold + blob(0.42, 0.2, 0.42, 6).paint(SHALLOWS).faceted().at(z=0.95)


def fishing_hook():
    """The origin is in the bend of the hook, where the catch hangs."""
    path = spline([(0.9, 0, 3.4), (0.95, 0, 1.6), (0.75, 0, 0.3), (0, 0, -0.15), (-0.8, 0, 0.35), (-0.95, 0, 1.2)], 14)
    steel = (
        tube(path, 0.2, 7)
        + cone(0.4, 0.95, 6).two_sided().at(-0.95, 0, 1.1)
        + torus(0.32, 0.12, 10, 5).turned(x=90).at(0.9, 0, 3.7)
    )
    bobber = blob(0.85, sides=12, rings=8).paint(RED, lambda x, y, z: z > 0).at(0.9, 0, 6.4)
    worm = tube([(0.9 + 0.36 * np.cos(a), 0.36 * np.sin(a), 1.2 + a * 0.11) for a in np.linspace(0, 12, 18)], 0.15, 5)
    return steel.paint(STEEL) + bobber + worm.paint(CORAL) + post((0.9, 0, 4), (0.9, 0, 60), 0.06, FOAM)


def barbecue():
    """A fire pit under a spit that runs along x and takes a whole shark."""
    angles = np.linspace(0, 2 * np.pi, 14, endpoint=False)
    stones = join(
        rock(seed=i).scaled(0.36).turned(z=i * 50).at(3.7 * np.cos(a), 1.9 * np.sin(a)) for i, a in enumerate(angles)
    )
    embers = blob(3.5, 1.7, 0.35).dyed(lambda x, y, z: ramp(z, {0: INK, 0.2: RED, 0.35: ORANGE}))
    logs = join(tube([(x - 0.7, -1, 0.35), (x + 0.7, 1, 0.55)], 0.28).paint(DARK_WOOD) for x in (-1.8, -0.6, 0.6, 1.8))
    fork = tube([(5, 0, -0.3), (5, 0, 3.2)], 0.24) + join(tube([(5, 0, 3.1), (5, y, 4.2)], 0.18) for y in (-0.55, 0.55))
    fire = join(
        flame(1.3 + 0.7 * (i % 2)).turned(z=i * 70).at(x, 0.45 * (-1) ** (i // 2))
        for i, x in enumerate(np.linspace(-2.4, 2.4, 9))
    )
    spit = tube([(-5.7, 0, 0), (5.7, 0, 0)], 0.13) + tube([(5.7, 0, 0), (5.7, 0, -1)], 0.12)
    spit = spit.paint(STEEL) + tube([(5.7, 0, -1), (6.5, 0, -1)], 0.19).paint(RED)
    nodes = [Node("Spit", spit, (0, 0, 3.65)), Node("Flames", fire, (0, 0, 0.4))]
    return Model(stones + embers + logs + fork.paint(WOOD).mirrored(), nodes)


def podium():
    steps = [("First", "1", 0, 4.2, GOLD), ("Second", "2", -5.2, 3, STEEL), ("Third", "3", 5.2, 2.2, "#E58E4E")]
    parts, spots = [box(17, 6.4, 0.6, 0.25, 2).paint(DEEP).at(z=0.2)], []
    for name, number, x, height, colour in steps:
        block = box(5, 5, height, 0.35, 2).at(z=height / 2).gradient(Z, {0: BLUE, height: lighter(BLUE)})
        medal = cylinder(0.8, 0.15, 16).turned(x=90).paint(colour) + lettering(number, 0.95).paint(INK).at(y=-0.18)
        top = box(5.3, 5.3, 0.5, 0.22, 2).paint(colour).at(z=height - 0.2)
        parts.append((block + top + medal.scaled(height / 2.9).at(0, -2.5, height / 2)).at(x))
        spots.append(Node(name, at=(x, 0, height + 0.05)))
    return Model(join(parts), spots)


def landing_box(colour, label, height):
    """A padded tower with a target on top. Its label and sign read from both -Y and +Y."""
    tower = box(8, 8, height + 0.6, 0.7, 2).at(z=height / 2 - 0.7).gradient(Z, {0: darker(colour, 0.25), height: colour})
    cushion = box(8.6, 8.6, 1.2, 0.5, 2).paint(CREAM).at(z=height - 0.6) + box(9, 9, 1.2, 0.5, 2).paint(CREAM).at(z=0.1)
    target = lathe([(r, height + 0.08) for r in (3.3, 2.4, 1.6, 0.8, 0)], 20).paint(colour)
    target = target.paint(CREAM, lambda x, y, z: np.hypot(x, y) // 0.8 % 2 == 0).paint(
        colour, lambda x, y, z: np.hypot(x, y) < 0.8
    )
    text = lettering(label, 1.7)
    front = (text.at(y=-4.08) + text.paint(INK).at(0.1, -4.04, -0.12)).at(z=max(height - 2.6, height / 2 - 0.2))
    board = box(5.4, 0.4, 2.8, 0.18).paint(colour) + box(4.8, 0.5, 2.2, 0.1).paint(CREAM)
    board += ring_of(text.scaled(0.75).paint(INK).at(y=-0.28), 2)
    sign = board.at(z=5.6) + post((2, 0, 0), (2, 0, 4.4), 0.16, WOOD, 6).mirrored()
    nodes = [Node("Sign", sign, (0, -3.5, height)), Node("Top", at=(0, 0, height))]
    return Model(tower + cushion + target + ring_of(front, 2), nodes)


def chest_parts():
    """The open box with its gold, and the lid about its hinge."""
    bands = box(0.4, 2.15, 1.55, 0.06).paint(GOLD).at(1.05, 0, 0.75).mirrored()
    base = box(3, 2, 1.5, 0.12).at(z=0.75).gradient(Z, {0: DARK_WOOD, 1.5: "#B9713F"}) + bands
    base += box(3.15, 2.15, 0.22, 0.06).paint(GOLD).at(z=1.42) + blob(1.3, 0.8, 0.45).lumpy(0.07).paint(
        YELLOW
    ).faceted().at(z=1.5)
    base += box(0.6, 0.2, 0.7, 0.08).paint(GOLD).at(0, -1.08, 1.1) + disc(0.13).paint(INK).at(0, -1.19, 1.1)
    arch = np.array([(np.cos(a), 0.85 * np.sin(a)) for a in np.linspace(0, np.pi, 8)])
    lid = plate(arch, 3).paint("#B9713F") + join(
        plate(arch * 1.08, 0.4).paint(GOLD).at(0, -0.01, z) for z in (-1.05, 1.05)
    )
    return base, lid.turned(x=90, z=90).at(y=-1)


def chest():
    base, lid = chest_parts()
    return Model(base, [Node("Lid", lid, (0, 1, 1.53)), Node("Spark", at=(0, 0, 2))])


def pedestal():
    profile = [
        (3.7, -1.2),
        (3.9, 0.2),
        (3.75, 0.45),
        (3.5, 0.5),
        (3.5, 0.85),
        (3.6, 0.92),
        (3.45, 1.05),
        (3.1, 1.05),
        (0, 1.05),
    ]
    drum = lathe(profile, 32).gores([TEAL, SHALLOWS], 16).paint(CREAM, lambda x, y, z: z < 0.5)
    drum = drum.paint(GOLD, lambda x, y, z: (z > 0.85) & (np.hypot(x, y) > 3.1))
    pearls = ring_of(blob(0.17, sides=6).at(3.55, 0, 0.66), 16)
    return Model(drum + pearls + plate(star(1.5, 0.75), 0.08).paint(CREAM).at(z=1.06), [Node("Top", at=(0, 0, 1.05))])
