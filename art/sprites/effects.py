"""Particles, white so that they can be tinted, and the frames of the caustics."""

import numpy as np
from PIL import Image

from things import DROP
from vector import *

CAUSTIC_FRAMES = 8
MIST = "#DCE4EE"
CLOUD = [oval(*lobe) for lobe in ((64, 66, 38), (36, 52, 24), (66, 34, 26), (94, 54, 25), (90, 88, 24), (58, 96, 23), (30, 82, 21))]


def two_tone(shape):
    return inside(shape, flat(shape, MIST, grow=1) + shift(flat(shape, WHITE), -4, -9))


def halo(body, spread=4):
    return blur(body, spread) + body


def magic_circle():
    rings = [Line(oval(64, 64, radius), width) for radius, width in ((59, 2), (47, 1.4), (22, 1.4))]
    triangles = [Line(polygon([polar(64, 64, 47, turn + 90 * i) for i in range(4)]), 1.2) for turn in (0, 45)]
    runes = [twinkle(*polar(64, 64, 53, 15 * i), 5) if i % 2 else oval(*polar(64, 64, 53, 15 * i), 1.6) for i in range(24)]
    return halo(flat(rings + triangles + runes + [twinkle(64, 64, 18)], WHITE), 1.5)


def foam():
    cells = [oval(*polar(64, 64, 9 * i**0.5, 137.5 * i), 13 - 0.29 * i) for i in range(35)]
    holes = [oval(*polar(64, 64, 12 * i**0.5, 137.5 * i + 50), 3 + i % 3) for i in range(1, 11)]
    return masked(flat(cells, WHITE) + flat(holes, "#000000"), flat(box(0, 0, 128, 128), WHITE))


DRAWN = {
    "puff": (128, two_tone(CLOUD)),
    "bubble": (64, fade(oval(64, 64, 56), (WHITE, 0.05), (WHITE, 0.1), (WHITE, 0.5), radial=True) + line(oval(64, 64, 56), 6, WHITE)
               + gloss(44, 38, 17) + line("M100 74Q96 94 76 100", 6, WHITE, 0.7)),
    "drop": (64, two_tone(DROP)),
    "ring": (128, halo(line(oval(64, 64, 53), 7, WHITE), 2.5)),
    "foam": (128, foam()),
    "spark": (64, glow(64, 64, 44, strength=0.9) + flat(twinkle(64, 64, 60), WHITE, grow=1)),
    "star": (64, two_tone(star(64, 69, 64, 31, 5, 8))),
    "confetti": (64, two_tone("M40 10Q72 18 98 12C84 50 104 80 90 118Q60 110 32 116C46 78 26 48 40 10Z")),
    "zap": (128, halo(flat([polygon("78,8 62,46 86,52 62,84 74,88 48,120 56,92 44,86 64,60 42,54"), Line("M80 54l18 14l-2 16M50 52L32 66", 2.5)], WHITE))),
    "magic-circle": (256, magic_circle()),
    "rays": (512, masked(fade(oval(64, 64, 64), WHITE, WHITE, (WHITE, 0.55), (WHITE, 0), radial=True),
                         flat(rays(64, 64, 70, 14), WHITE)) + glow(64, 64, 30)),
}


def ramp(value):
    value = np.clip(value, 0, 1)
    return value * value * (3 - 2 * value)


# Opacity at x, y, which run from -1 to 1, y down.
SOFT = {
    "glow": (128, lambda x, y: ramp(1 - np.hypot(x, y))**1.4),
    "wake": (64, lambda x, y: ramp(1.3 - np.abs(np.abs(y) - 0.72) * 6) + 0.3 * ramp(1 - np.abs(y))),
    "streak": (64, lambda x, y: ramp(1.6 * (1 - y * y - np.abs(x) * 3.5))),
    "shaft": (128, lambda x, y: ramp(1 - np.abs(x) / (0.75 + 0.25 * y)) * ramp((1 - y) / 1.8) * ramp((y + 1) * 6)),
    "vignette": (128, lambda x, y: ramp((np.hypot(x, y) - 0.55) / 0.8)),
}


def grey(values):
    return Image.fromarray(np.round(255 * np.clip(values, 0, 1)).astype(np.uint8))


def soft(size, opacity):
    x, y = np.meshgrid(*[np.linspace(-1, 1, size)] * 2)
    return Image.merge("LA", (grey(np.ones_like(x)), grey(opacity(x, y))))


def caustics(phase, size=128, cells=4):
    """The borders between cells on a torus. Their centres go round small circles, so the frames tile and loop."""
    dice = np.random.RandomState(7)
    grid = np.array([(i + j % 2 / 2, j) for i in range(cells) for j in range(cells)])
    angles = phase * dice.choice([-1, 1], len(grid)) + dice.uniform(0, 2 * np.pi, len(grid))
    centres = (grid + dice.uniform(-0.27, 0.27, grid.shape) + 0.09 * np.stack([np.cos(angles), np.sin(angles)], 1)) / cells

    points = np.stack(np.meshgrid(*[np.arange(size) / size] * 2), -1)
    across = 2 * np.pi * points[..., ::-1]
    points = points + 0.018 * np.sin(3 * across + 1) + 0.008 * np.sin(5 * across + phase)
    distances = np.linalg.norm((points[:, :, None] - centres + 0.5) % 1 - 0.5, axis=-1) * cells
    gaps = np.sort(distances, axis=-1)[..., 1:4] - distances.min(-1, keepdims=True)
    return grey((0.55 * np.exp(-(gaps / 0.075)**2) + 0.25 * np.exp(-gaps / 0.16)).sum(-1))


def pictures():
    for name, (size, body) in DRAWN.items():
        yield f"Effects/{name}", Drawing(body, (size, size), (128, 128))
    for name, row in SOFT.items():
        yield f"Effects/{name}", soft(*row)
    for frame in range(CAUSTIC_FRAMES):
        yield f"Effects/caustics{frame}", caustics(2 * np.pi * frame / CAUSTIC_FRAMES)
