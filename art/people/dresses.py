"""Swappable clothes for the beach-goers: a patterned shirt over plain shorts, inside a white margin for the skin."""

from PIL import Image, ImageDraw

from toy import *

SIZE, MARGIN, WAIST, STEP = 128, 6, 70, 16


def stripes(draw, x, y, colour):
    draw.rectangle((x - STEP, y - 3, x + STEP, y + 3), colour)


def dots(draw, x, y, colour):
    draw.ellipse((x - 4, y - 4, x + 4, y + 4), colour)


def flowers(draw, x, y, colour):
    draw.polygon([tuple(point) for point in star(7, 4) + (x, y)], colour)
    draw.ellipse((x - 1, y - 1, x + 1, y + 1), ORANGE)


def zigzag(draw, x, y, colour):
    draw.line((x - STEP / 2, y - 3, x, y + 3, x + STEP / 2, y - 3), colour, 4)


DRESSES = {
    "Dress1": (RED, flowers, CREAM, BLUE),
    "Dress2": (WHITE, stripes, BLUE, RED),
    "Dress3": (YELLOW, dots, PINK, TEAL),
    "Dress4": (TEAL, flowers, YELLOW, ORANGE),
    "Dress5": (VIOLET, zigzag, WHITE, YELLOW),
    "Dress6": (PINK, dots, WHITE, DEEP),
}


def weave(shirt, motif, accent, shorts):
    picture = Image.new("RGB", (SIZE, SIZE), shirt)
    draw = ImageDraw.Draw(picture)
    for row, y in enumerate(range(STEP // 2, WAIST, STEP)):
        for x in range(row % 2 * STEP // 2, SIZE + 1, STEP):
            motif(draw, x, y, accent)
    draw.rectangle((0, WAIST, SIZE, SIZE), shorts)
    draw.rectangle((0, 0, SIZE - 1, SIZE - 1), outline=WHITE, width=MARGIN)
    return picture
