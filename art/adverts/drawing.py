"""SVG shapes and motion for the adverts. Every shape is a string, and pictures are their sums."""

import math

WIDTH, HEIGHT = 360, 640
INK, WHITE, GOLD, BLUSH = "#33234D", "#FFFFFF", "#FFD23E", "#FF7F9C"


def progress(time, start, seconds):
    return min(1, max(0, (time - start) / seconds))


def between(start, end, amount):
    return start + (end - start) * amount


def spring(age):
    """Rises from 0, overshoots and settles at 1."""
    return 1 - wobble(age) if age > 0 else 0


def wobble(age):
    return math.exp(-7 * age) * math.cos(16 * age) if age >= 0 else 0


def wave(time, period):
    return math.sin(math.tau * time / period)


def place(content, x=0, y=0, scale=1, turn=0, squash=0, opacity=1):
    if scale <= 0 or opacity <= 0:
        return ""
    transform = f"translate({x} {y}) rotate({turn}) scale({scale * (1 + squash)} {scale * (1 - squash)})"
    return f'<g transform="{transform}" opacity="{opacity}">{content}</g>'


def mirrored(content):
    return f'{content}<g transform="scale(-1 1)">{content}</g>'


def paint(fill, outline):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{outline}" stroke-linejoin="round"'


def oval(x, y, across, down, fill, outline=0):
    return f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" {paint(fill, outline)}/>'


def box(x, y, width, height, fill, radius=0, outline=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" {paint(fill, outline)}/>'


def shape(path, fill, outline=0):
    return f'<path d="{path}" {paint(fill, outline)}/>'


def stroke(path, colour=INK, width=3):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def lettering(words, size, fill=WHITE):
    font = f'font-family="League Spartan" font-weight="900" font-size="{size}" text-anchor="middle"'
    lip, outline, letters = (0.42, INK, size / 5), (0.35, INK, size / 5), (0.35, fill, 0)
    return "".join(f'<text y="{size * y}" {font} {paint(colour, width)}>{words}</text>' for y, colour, width in (lip, outline, letters))


def sky(top, bottom, width=WIDTH, height=HEIGHT):
    name = (top + bottom).replace("#", "c")
    stops = f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + box(0, 0, width, height, f"url(#{name})")


def star(radius, fill=GOLD, outline=0):
    corners = [(radius * (0.52 if corner % 2 else 1), corner * math.tau / 10) for corner in range(10)]
    return shape("M" + " ".join(f"{r * math.sin(a)},{-r * math.cos(a)}" for r, a in corners) + "Z", fill, outline)


def burst(x, y, age, colour=GOLD):
    if not 0 <= age < 0.5:
        return ""
    reach = 25 + 60 * math.sqrt(age * 2)
    return "".join(place(place(star(10, colour), reach, 0, 1 - age * 2), x, y, turn=45 * ray + 20) for ray in range(8))


def cheer(words, x, y, age):
    return place(lettering(words, 26, GOLD), x, y - 25 * age, spring(age), -8) if age < 0.8 else ""


def face(happy=False, spread=15):
    open_eye = oval(spread, 0, 4.5, 6, INK) + oval(spread + 1, -2.5, 1.7, 1.7, WHITE)
    eye = stroke(f"M{spread - 5} 2q5 -9 10 0") if happy else open_eye
    mouth = shape("M-7 6h14q0 11 -7 11t-7 -11", "#C93B5B", 2) if happy else stroke("M-5 7q5 6 10 0")
    return mirrored(eye + oval(spread + 10, 9, 6, 4, BLUSH)) + mouth


def rays(colour):
    return "".join(place(shape("M0 0L-55 -420h110Z", colour), turn=30 * ray) for ray in range(12))


def document(content, width=WIDTH, height=HEIGHT):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{content}</svg>'
