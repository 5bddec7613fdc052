"""What floats on the arena. The origin is on the water line."""

import numpy as np

from seaside.land import disc
from seaside.resort import barrel, hull, post, swim_ring
from toy import *

GLASS = "#9BE9FF"


def small_boat_shape():
    seats = join(box(2.7, 0.8, 0.25, 0.08).paint(CREAM).at(0, y, 0.85) for y in (0.1, 1.8))
    motor = box(0.9, 1.1, 0.9, 0.25, 2).paint(INK).at(0, 3.6, 1.4) + post((0, 3.7, 1), (0, 3.8, -0.6), 0.18, STEEL, 5)
    screen = box(2.3, 0.14, 0.85, 0.06).paint(GLASS).turned(x=-25).at(0, -1.05, 1.75)
    foredeck = plate(
        [(-1.42, -1.1), (-1.15, -1.9), (-0.6, -2.7), (0, -3.15), (0.6, -2.7), (1.15, -1.9), (1.42, -1.1)], 0.3, 0.1
    )
    ring = swim_ring().scaled(0.42).at(0, -2, 1.6)
    return (
        hull(7, 3.6, 1.2, ORANGE, WHITE, WOOD)
        + seats
        + motor
        + screen
        + foredeck.paint(RED).turned(x=-5).at(z=1.15)
        + ring
    )


def police_boat_shape():
    cabin = box(2.9, 3.2, 2.3, 0.35, 2).at(0, 0.3, 1.6) + box(3, 3.3, 0.75, 0.3).paint(DEEP).at(0, 0.3, 2.05)
    roof = box(3.3, 3.7, 0.35, 0.15).paint(BLUE).at(0, 0.3, 2.85) + plate(star(0.9, 0.42), 0.15).paint(GOLD).turned(
        z=180
    ).at(0, 1, 3.05)
    lamps = join(
        box(1, 0.6, 0.55, 0.2).paint(colour).at(x, -0.8, 3.25) for x, colour in ((0.55, RED), (-0.55, SHALLOWS))
    )
    name = lettering("POLICE", 0.42).paint(DEEP).at(0, -1.47, 1.35).turned(z=90).at(y=0.3)
    searchlight = post((0, -2.9, 0.5), (0, -2.9, 2), 0.12, INK) + blob(0.42, sides=8).paint(STEEL).at(0, -2.9, 2.2)
    searchlight += disc(0.32, 8).paint(YELLOW).at(0, -3.27, 2.2)
    motors = box(0.9, 1, 1.1, 0.25).paint(INK).at(0.75, 4.6, 1.3).mirrored()
    fittings = [name, name.at(y=-0.3).turned(z=180).at(y=0.3), swim_ring(ORANGE).scaled(0.55).at(0, 3, 0.7)]
    return join([hull(9, 4.4, 1.4, WHITE, BLUE, STEEL), cabin, roof, lamps, searchlight, motors, *fittings])


def small_boat():
    spots = [Node("Swimmer1", at=(2.5, 0, 0.75)), Node("Swimmer2", at=(-2.5, 0, 0))]
    return Model(
        occluded(small_boat_shape(), 1), spots + [Node("Seat", at=(0, 0.9, 0.4)), Node("LifeBar", at=(0, 0, 4))]
    )


def police_boat():
    return Model(occluded(police_boat_shape(), 1), [Node("Seat", at=(0, -1.9, 0.45)), Node("LifeBar", at=(0, 0, 5))])


def wreck(boat):
    """The boat broken across its middle, both ends in the air, among planks."""

    def half(sign):
        def torn(x, y, z):
            return x, sign * np.maximum(sign * y, 0.3 + 0.3 * np.sin(x * 9 + z * 7)), z

        part = boat.only((sign * boat.corners[..., Y]).max(1) > 0.6).warped(torn).tinted("#E0DCE6")
        return part + part.inside_out().inflated(0.02).paint(DARK_WOOD)

    planks = ring_of(box(0.45, 1.9, 0.16).paint(WOOD).turned(z=50).at(3.3, 0.6, 0.05), 5).lumpy(0.08)
    ends = [Node("Bow", half(-1), (0, -0.6, -0.6), (-30, 14, 10)), Node("Stern", half(1), (0, 0.6, -0.6), (26, -12, 8))]
    return Model(planks + swim_ring().scaled(0.55).at(-2.8, 2.6, 0.1), ends)


def missile():
    body = lathe([(0, -0.9), (0.26, -1), (0.42, -0.5), (0.44, 0.1), (0.42, 0.45), (0.26, 0.9), (0, 1.2)], 10)
    fins = ring_of(plate([(0.3, -0.2), (0.85, -0.75), (0.85, -1.15), (0.25, -0.85)], 0.1).turned(x=90).paint(RED), 4)
    return Model((body.paint(RED, lambda x, y, z: z > 0.45) + fins).turned(x=90), [Node("Exhaust", at=(0, 1.1, 0))])


def shooter_platform():
    deck = lathe([(2.3, 0.4), (2.7, 0.8), (2.6, 1.2), (2.1, 1.2), (2.1, 1.2), (0, 1.2)], 16).gores([YELLOW, INK], 16)
    deck = deck.paint(STEEL, lambda x, y, z: np.hypot(x, y) < 2) + torus(2.5, 0.6, 16, 6).paint(BLUE).at(z=0.1)
    beacon = post((0, 2.2, 1), (0, 2.2, 3.4), 0.1, WHITE, 5) + blob(0.35, sides=8).paint(RED).at(0, 2.2, 3.6)
    return Model(deck + beacon + barrel(RED).scaled(0.5).at(1.4, 1.3, 1.2), [Node("Stand", at=(0, 0, 1.2))])


def buoy(sides=10):
    profile = [(0.7, -0.4), (1.15, 0.15), (0.6, 0.65), (0.45, 1.3), (0.32, 1.95), (0.42, 2.25), (0, 2.65)]
    return (
        lathe(profile, sides)
        .paint(RED)
        .paint(WHITE, lambda x, y, z: (z > 0.65) & (z < 1.3))
        .paint(YELLOW, lambda x, y, z: z > 1.95)
    )


def rope(length=20):
    """A line of floats along x, with room for a buoy at either end."""
    bead = lathe([(0, -0.85), (0.48, -0.45), (0.48, 0.45), (0, 0.85)], 5).turned(y=90)
    places = np.linspace(-length / 2, length / 2, 7)[1:-1]
    beads = join(bead.paint((YELLOW, WHITE)[i % 2]).at(x, 0, 0.12) for i, x in enumerate(places))
    return beads + post((-length / 2, 0, 0.15), (length / 2, 0, 0.15), 0.14, CREAM, 3)


def border():
    """One side of the arena, 200 long."""
    return join((rope() + buoy(6).at(-10)).at(x) for x in range(-90, 91, 20))


def pool_float():
    ring = torus(2.2, 0.85, 18, 8).paint(PINK).at(z=0.3) + cylinder(2, 0.45, 12).paint(lighter(PINK, 0.5))
    neck = tube(spline([(0, -2.2, 0.6), (0, -2.9, 2), (0, -2.4, 3.4), (0, -2.8, 4.3)], 9), [0.7, 0.42, 0.4], 8).paint(
        PINK
    )
    beak = (
        tube([(0, -3.3, 4.4), (0, -4, 4.25), (0, -4.3, 3.7)], [0.42, 0.3, 0], 8)
        .paint(CREAM)
        .paint(INK, lambda x, y, z: y < -4)
    )
    head = blob(0.68).paint(PINK).at(0, -2.9, 4.4) + blob(0.13, sides=6).paint(INK).at(0.55, -3.2, 4.6).mirrored()
    wings = blob(0.3, 1.3, 0.65, 8).paint(CORAL).turned(20, 25).at(2.85, 0.3, 1.1).mirrored()
    return ring + neck + beak + head + wings + cone(0.7, 1.5).paint(CORAL).turned(x=-45).at(0, 2.5, 0.7)


def ramp_up():
    """An inflatable slide, 16 long, that rises towards -Y."""
    track = np.array([(0, 8 - 16 * t, 5 * t**1.7) for t in np.linspace(0, 1, 9)])
    bed = sheet([[point + (x, 0, 0) for x in (4, -4)] for point in track]).paint(YELLOW)
    bed = bed.paint(ORANGE, lambda x, y, z: y // 2 % 2 == 0)
    support = plate([*(track[:, 1:] - (0, 0.1)), (-8, -0.6), (8, -0.6)], 8).turned(x=90, z=90).paint(BLUE)
    rails = (
        tube(track + (4.2, 0, 0.3), 0.75, 8).paint(RED) + tube([(4.3, 8, -0.1), (4.3, -8, -0.1)], 0.85, 8)
    ).mirrored()
    arrow = plate([(0, -1), (2, 0.4), (2, 1.3), (0, 0), (-2, 1.3), (-2, 0.4)])
    arrows = join(arrow.turned(x=-slope).at(*track[i]).at(z=0.12) for i, slope in ((2, 11), (4, 18), (6, 23.5)))
    return Model(bed + support + rails + arrows, [Node("Foot", at=track[0]), Node("Lip", at=track[-1])])
