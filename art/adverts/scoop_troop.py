"""Scoop Troop: catch falling ice cream on a cone."""

from drawing import (WHITE, between, box, burst, cheer, face, oval, place, progress, shape, sky, stroke, wave, wobble)

NAME, SLOGAN, COLOURS = "Scoop Troop", "Stack it sweet!", ("#FF8FB8", "#FFD9A8")

# Colour, shade, where it falls, when it lands, and the praise for it.
SCOOPS = [("#8FE8C4", "#5CCBA2", 110, 0.8, "Yum!"), ("#FFB3CF", "#F58AB2", 250, 1.7, "Sweet!"),
          ("#FFE888", "#F5C95A", 130, 2.6, "Tasty!"), ("#C5A8FF", "#A383EE", 220, 3.5, "Wow!")]
CHERRY_X, CHERRY_LANDS = 180, 4.4
RIM, LAYER, FALL_SECONDS = 450, 54, 0.7

CONE = (shape("M-42 0L-6 100q6 10 12 0L42 0Z", "#F0B264", 3)
        + stroke("M-30 12L17 60M-6 8L27 38M-24 40L9 78M30 12L-17 60M6 8L-27 38M24 40L-9 78", "#C9853C", 2.5)
        + box(-47, -6, 94, 18, "#F7C784", 9, 3))
CHERRY = stroke("M0 -24q2 -16 14 -22", "#3E9B4F", 4) + oval(0, -13, 16, 15, "#F2385A", 3) + oval(-6, -18, 4, 3, WHITE)
CLOUD = oval(0, 0, 46, 15, WHITE) + oval(-14, -12, 20, 17, WHITE) + oval(14, -10, 17, 13, WHITE)
AWNING = "".join(shape(f"M{45 * stripe} -4h45v44a22.5 20 0 0 1 -45 0Z", WHITE if stripe % 2 else "#FF6F9C", 3) for stripe in range(8))


def lollipop(colour):
    swirl = stroke("M0 -70a5 5 0 0 1 10 0a11 11 0 0 1 -22 0a15 15 0 0 1 22 -13", WHITE, 4)
    return stroke("M0 0v-60", WHITE, 6) + oval(0, -70, 25, 25, colour) + swirl


SCENERY = (sky("#8FDCFF", "#FFF0DC") + place(CLOUD, 55, 160) + place(CLOUD, 305, 260, 0.8)
           + place(lollipop("#FF9CC0"), 40, 510) + place(lollipop("#A7DDB0"), 322, 500, 0.8)
           + oval(50, 580, 190, 90, "#FFCFE0") + oval(320, 590, 210, 105, "#FFB6D1") + oval(150, 680, 290, 105, "#FF9CC0"))


def scoop(colour, shade, happy):
    outline = "M-46 -14A47 49 0 1 1 46 -14q12 14 -6 18q-8 12 -21 3q-9 12 -20 2q-12 10 -21 -2q-12 8 -19 -3q-17 -4 -5 -18Z"
    shading = shape("M22 -64Q52 -40 40 -10L27 -8Q42 -36 22 -64", shade) + stroke("M-33 -43q5 -13 17 -17", WHITE, 5)
    return shape(outline, colour, 3) + shading + place(face(happy), 0, -24)


def cone_x(time):
    x = 180
    for target, lands in [row[2:4] for row in SCOOPS] + [(CHERRY_X, CHERRY_LANDS)]:
        amount = progress(time, lands - 0.65, 0.55)
        x = between(x, target, amount * amount * (3 - 2 * amount))
    return x


def topping(picture, layer, from_x, lands, time):
    """Falls, then rides the cone, lagging the more the higher it sits."""
    x = cone_x(max(lands, time - 0.035 * layer)) if time >= lands else from_x
    y = between(-10, RIM - LAYER * layer, progress(time, lands - FALL_SECONDS, FALL_SECONDS) ** 2)
    return place(picture, x, y, squash=0.25 * wobble(time - lands))


def scene(time):
    tower, praise = place(CONE, cone_x(time), RIM), ""
    for layer, (colour, shade, x, lands, words) in enumerate(SCOOPS):
        happy = 0 < time - lands < 0.6 or time > CHERRY_LANDS
        tower += topping(scoop(colour, shade, happy), layer, x, lands, time)
        y = RIM - LAYER * layer - 30
        praise += burst(x, y, time - lands, WHITE) + cheer(words, x + (110 if x < 180 else -115), y, time - lands)
    tower += topping(CHERRY, len(SCOOPS) + 0.25, CHERRY_X, CHERRY_LANDS, time)
    return SCENERY + oval(cone_x(time), 562, 40, 8, "#EE86AE") + tower + praise + burst(CHERRY_X, 205, time - CHERRY_LANDS) + AWNING


def mascot(time):
    return place(place(CONE, 0, 12, 0.8) + place(scoop(*SCOOPS[0][:2], wave(time, 2) > 0.5), 0, 14) + place(CHERRY, 0, -55, 0.8), 0, 2, 0.84)
