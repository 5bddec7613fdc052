"""Puddle Pip: hop a frog across a pond."""

import math

from drawing import (BLUSH, GOLD, INK, WHITE, between, burst, cheer, mirrored, oval, place, progress, shape, sky, spring, star,
                     stroke, wave, wobble)

NAME, SLOGAN, COLOURS = "Puddle Pip", "Hop to the top!", ("#27B9C9", "#B8F5C8")

PADS = [(90, 540), (255, 480), (105, 410), (260, 345), (180, 265)]
PRAISE = ["Hop!", "Boing!", "Nice!", ""]
FIRST_HOP, HOP_EVERY, HOP_SECONDS, HOP_HEIGHT = 0.4, 1.0, 0.6, 75
CROWNED = 4.3
GREEN = "#86DE4E"

PAD = oval(0, 6, 60, 22, "#1E9DB5") + shape("M8 2L42 15A57 21 0 1 0 22 19Z", "#3DB26B", 3) + stroke("M-42 -3q10 -11 34 -12", "#7FD98E")
CROWN = shape("M-16 0L-21 -24L-9 -14L0 -29L9 -14L21 -24L16 0Z", GOLD, 3)
LILY = "".join(place(shape("M0 0Q-13 -16 0 -30Q13 -16 0 0", "#FFC2DA", 2), turn=turn) for turn in (-70, 70, -35, 35, 0))
REED = stroke("M0 0q-4 -60 4 -120M0 0q10 -50 30 -75M0 0q-8 -40 -24 -60", "#2A8A56", 5) + stroke("M1 -88l2 -22", "#96603A", 12)
SCENERY = (sky("#62E0DC", "#23A8D2") + shape("M0 0H360V120Q270 150 180 128T0 135Z", "#8BD867")
           + "".join(oval(x, y, 62, 52, colour) for x, y, colour in [
               (90, 40, "#3FA862"), (260, 35, "#3FA862"), (0, 65, "#55BD68"), (175, 15, "#55BD68"), (355, 60, "#55BD68")])
           + "".join(stroke(f"M{x} {y}q9 6 18 0t18 0", "#B4F4F2") for x, y in [(40, 230), (280, 205), (190, 590), (20, 470), (290, 420)])
           + "".join(place(LILY, x, y) for x, y in [(50, 315), (300, 570), (310, 265)])
           + "".join(place(REED, x, y) for x, y in [(22, 190), (338, 175), (12, 660), (345, 665)]))


def frog(happy=False, leap=0):
    leg = place(oval(0, 0, 13, 17, "#63C23C", 3) + oval(5, 15, 14, 6, GREEN, 3), 33 - 10 * leap, -17 + 22 * leap, turn=20)
    pupil = stroke("M14 -60q7 -10 14 0") if happy else oval(21, -62, 9, 10, WHITE) + oval(20, -61, 5.5, 6.5, INK) + oval(22, -64, 2, 2, WHITE)
    body = mirrored(oval(21, -62, 15, 16, GREEN, 3)) + oval(0, -31, 39, 31, GREEN, 3) + mirrored(oval(21, -61, 13.5, 14, GREEN))
    mouth = shape("M-11 -41h22q-1 14 -11 14t-11 -14", "#C93B5B", 2.5) if happy else stroke("M-13 -41q13 11 26 0")
    return (mirrored(leg) + body + oval(0, -14, 22, 12, "#EFFBC4") + mouth
            + mirrored(pupil + oval(27, -38, 6, 4, BLUSH) + oval(14, -2, 9, 5, GREEN, 3)))


def ripple(x, y, age):
    ring = f'<ellipse rx="62" ry="24" fill="none" stroke="{WHITE}" stroke-width="3"/>'
    return place(ring, x, y + 3, 1 + age, opacity=1 - age / 0.7) if age > 0 else ""


def scene(time):
    pond, prizes = place(PAD, *PADS[0]), ""
    x, y = PADS[0]
    leap = squash = 0
    for hop, (pad_x, pad_y) in enumerate(PADS[1:]):
        leaves = FIRST_HOP + hop * HOP_EVERY
        amount, landed = progress(time, leaves, HOP_SECONDS), time - leaves - HOP_SECONDS
        x, y = between(x, pad_x, amount), between(y, pad_y, amount)
        leap += math.sin(math.pi * amount)
        squash += 0.28 * wobble(landed)
        pond += ripple(pad_x, pad_y, landed) + place(PAD, pad_x, pad_y + 5 * wobble(landed))
        if landed < -0.1:
            pond += place(star(18, GOLD, 3), pad_x, pad_y - 36 + 4 * wave(time + hop / 3, 1))
        prizes += burst(pad_x, pad_y - 40, landed + 0.1) + cheer(PRAISE[hop], pad_x, pad_y - 100, landed)
    hero = frog(leap > 0.1 or time > CROWNED, leap) + place(CROWN, 0, -72, spring(time - CROWNED))
    return SCENERY + pond + place(hero, x, y - HOP_HEIGHT * leap, squash=squash - 0.1 * leap) + prizes


def mascot(time):
    return place(PAD + frog(wave(time, 2) > 0.5) + place(CROWN, 0, -72), 0, 48, 1.25)
