"""The drawing kit. A shape is SVG path data, a Line, or a list of these that melt into one; painting it gives SVG text,
and pieces of text are stacked with +. Icons are drawn in a square of 128, y down, lit from the top left."""

import colorsys
from collections import namedtuple
from hashlib import md5
from math import cos, dist, radians, sin

INK, WHITE, CREAM = "#12264A", "#FFFFFF", "#FFF8E8"
GOLD, ORANGE, RED, CORAL, PINK = "#FFC62E", "#FF8F2B", "#FF4B4B", "#FF6F7D", "#FF8FC8"
GREEN, LEAF, AQUA, SEA, BLUE, PURPLE = "#5BD943", "#4CC25B", "#3FE0D8", "#22B4F0", "#3A7CF5", "#A45CFF"
SAND, WOOD, ROCK, STEEL, FOAM, SLATE = "#FFE2A0", "#C47A3C", "#7A86A8", "#C3D2EA", "#F4FEFF", "#6F83AD"

Line = namedtuple("Line", "path width")


class Drawing(namedtuple("Drawing", "body size box", defaults=[(128, 128), None])):
    """SVG text, its size in pixels, and the size that it was drawn at if that differs."""

    def svg(self):
        (width, height), (across, down) = self.size, self.box or self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {across} {down}" '
                f'stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">{self.body}</svg>')


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(255 * value):02X}" for value in channels)


def mix(one, other, amount):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(one), _channels(other)))


def light(colour, amount=0.45):
    return mix(colour, WHITE, amount)


def shade(colour):
    """The colour in shadow: warm ones turn towards red, cool ones towards blue, and whites turn icy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.12:
        return mix(colour, "#7C9CD4", 0.42)
    is_warm = hue < 0.2 or hue > 0.7
    return _colour(colorsys.hsv_to_rgb((hue + (-0.03 if is_warm else 0.025)) % 1, min(1, saturation + 0.14),
                                       value * (0.92 if 0.1 < hue < 0.2 else 0.8)))


def polar(x, y, radius, degrees):
    """A point so far round, clockwise from the top."""
    return x + radius * sin(radians(degrees)), y - radius * cos(radians(degrees))


def oval(x, y, rx, ry=None):
    arc = f"a{rx} {ry or rx} 0 1 0"
    return f"M{x - rx} {y}{arc} {2 * rx} 0{arc} {-2 * rx} 0Z"


def polygon(points, rounding=0):
    """`points` are pairs, or text such as "0,0 10,0 5,8"."""
    if isinstance(points, str):
        points = [tuple(map(float, pair.split(","))) for pair in points.split()]

    def towards(corner, other):
        amount = min(0.5, rounding / dist(corner, other))
        return " ".join(f"{a + (b - a) * amount:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, last)}Q{at[0]:.2f} {at[1]:.2f} {towards(at, following)}"
                          for last, at, following in corners) + "Z"


def box(x, y, width, height, rounding=0):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], rounding)


def star(x, y, outer, inner, points=5, rounding=0):
    return polygon([polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)], rounding)


def twinkle(x, y, r):
    return f"M{x} {y - r}" + "".join(f"Q{x} {y} {x + dx} {y + dy}" for dx, dy in ((r, 0), (0, r), (-r, 0), (0, -r))) + "Z"


def rays(x, y, radius, count):
    step = 360 / count
    return [polygon([(x, y), polar(x, y, radius, step * (i - 0.22)), polar(x, y, radius, step * (i + 0.22))])
            for i in range(count)]


def _define(tag, attributes, content):
    name = "d" + md5((attributes + content).encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def flat(shape, paint, opacity=1, grow=0):
    """One plain colour, spread `grow` beyond the shape's edge."""
    def path(part):
        if isinstance(part, Line):
            return f'<path d="{part.path}" fill="none" stroke-width="{part.width + 2 * grow}"/>'
        return f'<path d="{part}" stroke-width="{2 * grow}"/>'

    paths = "".join(map(path, shape if isinstance(shape, list) else [shape]))
    return f'<g fill="{paint}" stroke="{paint}" opacity="{opacity}">{paths}</g>'


def line(path, width=4, colour=INK, opacity=1):
    return flat(Line(path, width), colour, opacity)


def fade(shape, *stops, radial=False, opacity=1):
    """A filled shape in a gradient that runs down or outwards. A stop is a colour, or a colour and its opacity."""
    stops = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    text = "".join(f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                   for i, (colour, alpha) in enumerate(stops))
    definition, paint = _define("radialGradient", "", text) if radial else _define("linearGradient", 'x2="0" y2="1"', text)
    return definition + flat(shape, paint, opacity)


def glow(x, y, radius, colour=WHITE, strength=1):
    return fade(oval(x, y, radius), (colour, strength), (colour, strength * 0.45), (colour, 0), radial=True)


def masked(mask, body):
    definition, url = _define("mask", 'maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="5000" height="5000"', mask)
    return f'{definition}<g mask="{url}">{body}</g>'


def inside(shape, body):
    return masked(flat(shape, WHITE), body)


def silhouette(body, colour, opacity):
    definition, url = _define("filter", "", f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                              '<feComposite in2="SourceAlpha" operator="in"/>')
    return f'{definition}<g filter="{url}">{body}</g>'


def blur(body, amount):
    definition, url = _define("filter", 'x="-50%" y="-50%" width="200%" height="200%"',
                              f'<feGaussianBlur stdDeviation="{amount}"/>')
    return f'{definition}<g filter="{url}">{body}</g>'


def shift(body, x, y):
    return f'<g transform="translate({x} {y})">{body}</g>'


def put(body, x=64, y=64, scale=1, turn=0, flip=False, pivot=(64, 64), opacity=1):
    """Scales and turns a piece about its pivot, by default an icon's centre, and moves the pivot to x, y."""
    return (f'<g opacity="{opacity}" transform="translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale}) '
            f'translate({-pivot[0]} {-pivot[1]})">{body}</g>')


def solid(shape, colour, marks="", ink=5, depth=7):
    """The house style: an ink outline, a shadow along the bottom, a bright rim along the top. `marks` are cut to fit."""
    lit = flat(shape, light(colour, 0.55)) + shift(flat(shape, colour), depth * 0.2, depth * 0.5)
    face = masked(shift(flat(shape, WHITE), -depth * 0.3, -depth), lit)
    outline = flat(shape, INK, grow=ink) if ink else ""
    return outline + inside(shape, flat(shape, shade(colour), grow=1) + face + marks)


def detail(shape, colour, marks=""):
    """A small solid, to lie on a large one."""
    return solid(shape, colour, marks, ink=3.5, depth=3.5)


def gloss(x, y, length=10, turn=-40):
    return put(flat(oval(0, 0, length, length * 0.45), WHITE, 0.85), x, y, turn=turn, pivot=(0, 0))


def sparkle(x, y, radius=12):
    return flat(twinkle(x, y, radius), INK, grow=3) + flat(twinkle(x, y, radius), WHITE, grow=0.8)


def lettering(words, x, y, size, paint, grow=0):
    return (f'<text x="{x}" y="{y}" font-family="League Spartan" font-weight="900" font-size="{size}" text-anchor="middle" '
            f'fill="{paint}" stroke="{paint}" stroke-width="{2 * grow}">{words}</text>')


def label(words, x, y, size, colour=WHITE):
    return lettering(words, x, y, size, INK, 4) + lettering(words, x, y, size, colour)
