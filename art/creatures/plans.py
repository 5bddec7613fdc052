"""The body plans. A profile's rows are y, half width, half height and the centre's height, from nose to tail."""

from dataclasses import dataclass, replace

import numpy as np
from parts import bill, carapace, crest, crown, dorsal, hammer, hind, horn, lantern, pair, spikes, tail


@dataclass(frozen=True)
class Mouth:
    """It runs from `start` to `end` behind the nose, its corners rise by `smile`, and it rests `gape` degrees open."""

    start: float = 0.48
    end: float = 1.8
    smile: float = 0.36
    gape: float = 23
    jut: float = 0.14
    teeth: int = 6
    fang: float = 0.25


@dataclass(frozen=True)
class Eye:
    """It lies `back` behind the nose and `angle` round from the top, or else `at` a point. The rest are degrees."""

    back: float = 1.1
    angle: float = 50
    radius: float = 0.45
    yaw: float = 46
    open: float = 52
    frown: float = 10
    at: tuple = ()


@dataclass(frozen=True)
class Plan:
    """`sway` scales the swimming wave, which runs up and down when the creature `porpoises`.

    Its icon is seen from `yaw` degrees round and `pitch` degrees above.
    """

    profile: list
    parts: list
    mouth: Mouth = Mouth()
    eye: Eye = Eye()
    rings: int = 13
    sway: float = 1.0
    flap: float = 1.0
    porpoises: bool = False
    gills: bool = True
    yaw: float = 41
    pitch: float = 12


SHARK = [
    (-3.4, 0, 0, 0.26),
    (-3.15, 0.46, 0.38, 0.2),
    (-2.55, 0.92, 0.8, 0.08),
    (-1.6, 1.15, 1.08, 0),
    (-0.6, 1.1, 1.08, 0),
    (0.6, 0.78, 0.8, 0.02),
    (1.7, 0.38, 0.43, 0.08),
    (2.4, 0.18, 0.27, 0.12),
    (2.8, 0, 0, 0.12),
]
BLUNT = [
    (-3.3, 0, 0, 0.05),
    (-3.1, 0.62, 0.52, 0.05),
    (-2.5, 1.08, 0.98, 0.03),
    (-1.5, 1.25, 1.2, 0),
    (-0.4, 1.15, 1.12, 0),
    (0.7, 0.82, 0.8, 0),
    (1.7, 0.42, 0.44, 0.05),
    (2.4, 0.2, 0.26, 0.1),
    (2.8, 0, 0, 0.1),
]
GLOBE = [
    (-3.1, 0, 0, 0.1),
    (-2.9, 0.72, 0.72, 0.1),
    (-2.2, 1.4, 1.42, 0.05),
    (-1.1, 1.6, 1.62, 0),
    (0.1, 1.2, 1.25, 0),
    (1.1, 0.58, 0.66, 0),
    (2, 0.22, 0.32, 0),
    (2.6, 0, 0, 0),
]
DISC = [
    (-3, 0, 0, 0.1),
    (-2.8, 0.7, 0.34, 0.08),
    (-2.1, 1.25, 0.62, 0.02),
    (-1, 1.4, 0.68, 0),
    (0.2, 1, 0.48, 0),
    (1.1, 0.32, 0.22, 0),
    (2.2, 0.12, 0.12, 0.1),
    (3.4, 0.07, 0.07, 0.3),
    (3.6, 0, 0, 0.3),
]
SNAKE = [
    (-3.6, 0, 0, 0.5),
    (-3.45, 0.4, 0.3, 0.5),
    (-3, 0.58, 0.47, 0.52),
    (-2.3, 0.78, 0.72, 0.6),
    (-1.6, 0.58, 0.64, 0.36),
    (-0.8, 0.55, 0.62, -0.42),
    (-0.05, 0.54, 0.66, -0.1),
    (0.75, 0.5, 0.55, 0.6),
    (1.5, 0.42, 0.52, 0.1),
    (2.2, 0.3, 0.35, -0.35),
    (2.85, 0.16, 0.22, 0),
    (3.2, 0, 0, 0.1),
]
LONG_NECK = [
    (-3.6, 0, 0, 1.25),
    (-3.45, 0.38, 0.3, 1.25),
    (-3, 0.62, 0.54, 1.28),
    (-2.5, 0.64, 0.6, 1.3),
    (-1.95, 0.4, 0.56, 0.98),
    (-1.4, 0.42, 0.64, 0.25),
    (-0.7, 0.86, 0.76, -0.2),
    (0.3, 1.2, 0.92, -0.25),
    (1.4, 0.9, 0.7, -0.25),
    (2.3, 0.36, 0.33, -0.15),
    (3.1, 0.14, 0.14, 0.1),
    (3.6, 0, 0, 0.35),
]
CROCODILE = [
    (-3.7, 0, 0, 0.05),
    (-3.55, 0.42, 0.28, 0.05),
    (-3.1, 0.56, 0.38, 0.03),
    (-2.4, 0.62, 0.42, 0),
    (-1.6, 0.92, 0.74, 0.1),
    (-0.9, 0.92, 0.76, 0.08),
    (0, 1.08, 0.86, 0.05),
    (1.1, 0.76, 0.66, 0),
    (2.2, 0.32, 0.38, 0),
    (2.9, 0.14, 0.22, 0),
    (3.2, 0, 0, 0),
]
TURTLE = [
    (-3.4, 0, 0, 0.3),
    (-3.22, 0.48, 0.4, 0.3),
    (-2.7, 0.8, 0.72, 0.3),
    (-2.1, 0.78, 0.72, 0.28),
    (-1.4, 0.6, 0.52, 0),
    (-0.6, 1.3, 0.62, -0.15),
    (0.5, 1.55, 0.7, -0.15),
    (1.7, 1.05, 0.52, -0.15),
    (2.5, 0.3, 0.25, -0.1),
    (3.4, 0, 0, 0.1),
]


def resized(profile, wide=1.0, tall=1.0, nose=None, end=None):
    y, width, height, centre = np.array(profile).T
    y = np.interp(y, y[[0, -1]], (nose or y[0], end or y[-1]))
    return np.stack([y, width * wide, height * tall, centre * tall], -1)


DORSAL, PECTORALS, TAIL = dorsal(-0.45, 1.75, 1.55, 0.85), pair(-0.7, 1.4, 1.7, 0.85, full=0.5), tail()
REAR = [hind(1, 0.6, 0.65, 0.4), dorsal(1.55, 0.5, 0.48, 0.3, rings=4)]
FINS = [DORSAL, PECTORALS, TAIL, *REAR]
CRESCENT = tail((1.75, 1.1), (1.65, 1.05), 0.85, full=0.3)
FLUKES = tail((1.5, 0.85), (1.5, 0.85), 1.25, rolls=(64, -64), full=0.55)
FAN = tail((1.1, 0.8), (1.1, 0.8), 1.2, full=0.8, tile="web", rings=5)
FLIPPERS = [pair(-0.3, 0.95, 1.9, 0.7, full=0.85), hind(1.35, 0.75, 1.35, 0.7, full=0.85, angle=112, roll=108)]

SLIM_MOUTH, WIDE_MOUTH = Mouth(0.45, 1.6, 0.3, fang=0.2), Mouth(0.2, 1.55, 0.4, 22, 0.05, 7, 0.25)
SNOUT = Mouth(0.12, 1.25, 0.2, 20, 0, 5, 0.19)
KEEN, FIERCE = Eye(radius=0.4, open=40, frown=20), Eye(radius=0.42, open=32, frown=27)

SERPENT = Plan(
    SNAKE,
    [
        crest(-1.8, 2.1, 6, 0.9, 0.75, 0.4, tile="web", full=0.7),
        pair(-0.9, 0.9, 1.3, 0.6, full=0.9, tile="web", rings=5),
        FAN,
        pair(-2, 0.7, 0.95, 0.8, angle=65, roll=55, bone=None, full=0.8, tile="web", rings=4),
    ],
    SNOUT,
    Eye(1.05, 46, 0.37),
    rings=20,
    sway=1.6,
    gills=False,
)
HORNS = horn([(0.35, -2.2, 1.1), (0.55, -1.8, 1.7), (0.62, -1.1, 2)], 0.19, count=4, sides=5)

PLANS = {
    "reef": Plan(SHARK, FINS, eye=Eye(radius=0.52, open=58, frown=4)),
    "hound": Plan(
        resized(BLUNT, 0.92, 0.68),
        [
            dorsal(-0.1, 1.2, 1, 0.5, full=0.7),
            dorsal(1.3, 0.9, 0.8, 0.4, full=0.7),
            pair(-1, 1.3, 1.5, 0.5, full=0.85, roll=100),
            hind(0.7, 0.7, 0.9, 0.3, full=0.85, roll=105),
            tail((1, 1.3), (0.5, 0.4), 1.1, full=0.7),
            horn([(0.45, -3.1, 0.05), (0.85, -3.4, -0.1), (1.15, -3.3, -0.55)], 0.1, "accent", 4, 4),
        ],
        replace(WIDE_MOUTH, smile=0.3, fang=0.18),
        Eye(0.85, 42, 0.44, open=30, frown=-8),
    ),
    "hammer": Plan(
        resized(SHARK, 0.82, 0.86, nose=-3.3),
        [hammer(-3, 0.36, 1.6, 0.08), dorsal(-0.5, 1.4, 1.9, 0.8), PECTORALS, tail((1.85, 1.3), (0.95, 0.6)), *REAR],
        Mouth(0.6, 1.85, 0.32),
        Eye(radius=0.48, yaw=38, at=(1.68, -2.98, 0.54)),
        yaw=27,
        pitch=14,
    ),
    "winghead": Plan(
        resized(SHARK, 0.76, 0.8, nose=-3.3),
        [
            hammer(-3.1, 0.34, 1.95, 0.24),
            crest(-0.9, 1.5, 4, 1.1, 1.5, 0.9, full=0.1),
            pair(-0.6, 1, 1.6, 1.3, full=0.15),
            CRESCENT,
        ],
        Mouth(0.6, 1.85, 0.32),
        replace(KEEN, radius=0.46, yaw=38, at=(2, -2.36, 0.56)),
        yaw=25,
        pitch=14,
    ),
    "mako": Plan(
        resized(SHARK, 0.8, 0.82, nose=-3.6),
        [dorsal(-0.5, 1.6, 1.35, 1.5, full=0.25), pair(-0.9, 1.1, 1.8, 1.5, full=0.25), CRESCENT, *REAR],
        Mouth(0.62, 1.95, 0.3),
        replace(KEEN, back=1.25),
    ),
    "saw": Plan(
        resized(SHARK, 0.85, 0.72, nose=-2.6),
        [
            bill(1.7, 0.33, 0.14, barbs=5),
            dorsal(0, 1.2, 1.15, 0.7),
            dorsal(1.4, 0.9, 0.9, 0.55),
            pair(-0.4, 1.4, 1.5, 0.7, roll=100),
            tail((1.25, 1.1), (0.7, 0.5)),
        ],
        replace(SLIM_MOUTH, smile=0.25, teeth=5),
        Eye(0.95, 46, 0.4),
    ),
    "thresher": Plan(
        resized(SHARK, 0.85, 0.85, end=1.5),
        [
            dorsal(-1.1, 1.2, 1.2, 0.55),
            pair(-1.2, 1, 2.1, 0.8),
            tail((2.5, 2.9), (0.75, 0.45), 1.2, full=0.45, rings=9),
            hind(0.1, 0.5, 0.6, 0.35),
        ],
        Mouth(0.38, 1.45, 0.3, teeth=5, fang=0.21),
        Eye(0.88, 52, 0.45, open=60, frown=-4),
        sway=1.15,
    ),
    "goblin": Plan(
        resized(SHARK, 0.8, 0.84, nose=-2.8),
        [
            bill(1.35, 0.42, 0.2, lift=14),
            dorsal(0, 1.1, 0.85, 0.4, full=0.8),
            dorsal(1.2, 0.8, 0.7, 0.3, full=0.8),
            pair(-0.5, 0.9, 1.35, 0.5, full=0.85),
            hind(1, 0.7, 0.8, 0.4, full=0.8),
            tail((0.95, 1.5), (0.55, 0.3), 1.2, full=0.6),
        ],
        Mouth(0.45, 1.6, 0.3, 32, 0.45, 6, 0.33),
        Eye(1, 50, 0.4, open=38, frown=18),
    ),
    "armoured": Plan(
        resized(BLUNT, 1.02, 1.0),
        [
            carapace(-0.75, 0.5, 1.3, 1.3, 1),
            crest(0.7, 1.9, 3, 0.8, 0.8, 0.3, tile="ivory"),
            pair(-0.9, 1.1, 1.4, 0.4, full=0.7),
            tail((1.3, 1.1), (0.8, 0.6), 1.2, full=0.6),
            spikes([(0.3, 80), (1, 75), (1.7, 70)], 0.26, 0.7),
            horn([(0, -1, 1.3), (0, -0.85, 1.8), (0, -0.45, 2.15)], 0.32, count=4),
        ],
        Mouth(0.22, 1.5, 0.3, 30, 0.25, 4, 0.36),
        replace(FIERCE, back=0.72, angle=54),
    ),
    "orca": Plan(
        BLUNT,
        [dorsal(-0.3, 1.35, 2.1, 0.4, full=0.45), pair(-1, 1.15, 1.7, 0.5, full=0.95, roll=120), FLUKES],
        replace(WIDE_MOUTH, fang=0.19),
        Eye(0.8, 56, 0.43, frown=4),
        porpoises=True,
        gills=False,
    ),
    "whale": Plan(
        resized(BLUNT, 1.38, 0.92),
        [
            dorsal(0.2, 1.3, 1.1, 0.6, full=0.6),
            pair(-0.8, 1.4, 1.8, 0.8, full=0.55),
            tail((1.7, 1), (1.2, 0.7), 1.1, full=0.5),
            *REAR,
        ],
        Mouth(0.12, 1.35, 0.36, 23, 0.05, 8, 0.14),
        Eye(0.75, 54, 0.44, open=62, frown=-8),
        sway=0.8,
    ),
    "sword": Plan(
        resized(SHARK, 0.7, 0.86, nose=-2.6),
        [
            horn([(0, -2.3, 0.2), (0, -3.3, 0.24), (0, -4.4, 0.28)], 0.24, "tooth"),
            dorsal(-0.5, 1.2, 1.8, 1.3, full=0.2),
            pair(-0.5, 0.8, 1.6, 1.1, full=0.25),
            CRESCENT,
            *REAR,
        ],
        SLIM_MOUTH,
        replace(KEEN, back=1),
    ),
    "ray": Plan(
        resized(DISC, tall=1.2),
        [
            pair(-1, 3, 2.3, 0.9, angle=84, roll=70, full=0.3, rings=9, thick=0.2),
            hind(0.6, 0.7, 0.8, 0.6, angle=90, roll=95),
            dorsal(0.5, 0.7, 0.65, 0.4),
            horn([(0.95, -2.3, 0.2), (1.3, -2.85, 0.25), (1.15, -3.4, 0.45)], 0.22, "accent"),
            tail((0.45, 0.5), (0.45, 0.5), 0.6, rolls=(60, -60), tile="glow", rings=4),
        ],
        Mouth(0.14, 1, 0.22, 20, 0.03, 6, 0.17),
        Eye(0.7, 36, 0.42, 42),
        sway=0.6,
        flap=2.2,
        porpoises=True,
        gills=False,
        yaw=24,
        pitch=24,
    ),
    "angler": Plan(
        GLOBE,
        [
            lantern([(0, -1.7, 1.4), (0, -2.2, 2.35), (0, -3.1, 2.45), (0, -3.55, 1.8)], 0.32),
            FAN,
            crest(-0.7, 0.9, 3, 0.9, 0.95, 0.5, tile="web"),
            pair(-0.5, 1, 1.3, 0.6, full=1, tile="web", angle=100, roll=100),
        ],
        Mouth(0.14, 1.55, 0.42, 33, 0.3, 5, 0.42),
        Eye(0.62, 46, 0.52, 42, frown=14),
    ),
    "unicorn": Plan(
        resized(BLUNT, 0.88, 0.9, nose=-2.9),
        [
            horn([(0, -2.3, 0.6), (0, -3.1, 1.35), (0, -3.9, 2.1)], 0.26, "gold"),
            crest(-1.3, 1, 5, 0.9, 0.75, 0.5, tile="web", full=0.8),
            pair(-0.7, 1, 1.5, 0.7, full=0.9),
            FLUKES,
        ],
        replace(WIDE_MOUTH, end=1.4, smile=0.34, teeth=5, fang=0.18),
        Eye(0.75, 56, 0.45, open=58, frown=-4),
        porpoises=True,
        gills=False,
    ),
    "sail": Plan(
        resized(SHARK, 0.72, 0.88, nose=-3.1),
        [
            crest(-1.1, 1.2, 6, 1.25, 2.3, 0.75, full=0.55, tile="web"),
            horn([(0, -2.9, 0.2), (0, -3.4, 0.24), (0, -4, 0.3)], 0.2, "accent"),
            pair(-0.9, 0.9, 1.8, 1.2, tile="web"),
            CRESCENT,
            REAR[0],
        ],
        SLIM_MOUTH,
        Eye(1.05, radius=0.41, open=44, frown=14),
    ),
    "king": Plan(
        resized(SHARK, 1.15, 1.12),
        [
            crown(-1.6, 0.62),
            dorsal(0.1, 1.7, 1.6, 0.9),
            pair(-0.7, 1.4, 2, 0.9),
            tail((1.8, 1.15), (1.4, 0.9), 1.1),
            REAR[0],
        ],
        Mouth(smile=0.42, gape=26, fang=0.29),
        Eye(1.05, 52, 0.46, open=32, frown=12),
    ),
    "titan": Plan(
        resized(SHARK, 1.32, 1.3),
        [
            dorsal(-0.7, 1.9, 1.75, 1.2, full=0.25),
            crest(0.7, 1.9, 3, 0.7, 0.75, 0.5),
            pair(-0.7, 1.5, 2.2, 1.2, full=0.28),
            tail((2.05, 1.25), (1.7, 1), 1.15, full=0.28),
            spikes([(-1.3, 38), (-0.5, 48), (0.3, 52)], 0.24, 0.8),
        ],
        Mouth(0.42, 1.95, 0.45, 29, 0.3, 6, 0.37),
        replace(FIERCE, radius=0.46),
    ),
    "longneck": Plan(
        LONG_NECK,
        [*FLIPPERS, crest(-0.5, 2.2, 5, 0.6, 0.5, 0.1, tile="accent", full=0.9)],
        replace(SNOUT, end=1, teeth=4, fang=0.15),
        Eye(0.72, 46, 0.37, open=60, frown=-5),
        rings=18,
        sway=0.7,
        flap=2,
        gills=False,
    ),
    "snapper": Plan(
        CROCODILE,
        [
            *FLIPPERS,
            crest(-0.9, 2.1, 6, 0.6, 0.6, 0.15, tile="accent"),
            tail((0.8, 0.8), (1.05, 0.9), 1, full=0.55, rings=5),
        ],
        Mouth(0.12, 2.2, 0.3, 11, 0, 7, 0.25),
        Eye(1.9, 36, 0.42, open=36, frown=20),
        flap=1.6,
        gills=False,
    ),
    "shell": Plan(
        TURTLE,
        [
            carapace(0.5, 0.05, 1.75, 2.05, 1.35),
            pair(-0.7, 1.15, 2.1, 0.8, full=0.8, angle=100, roll=102),
            hind(1.8, 0.8, 1.3, 0.8, full=0.9, angle=100, roll=100),
            crown(-2.15, 0.36),
        ],
        replace(SNOUT, start=0.16, smile=0.28, fang=0.15),
        Eye(0.7, 54, 0.4, open=40, frown=0),
        sway=0.35,
        flap=2.2,
        gills=False,
        pitch=18,
    ),
    "serpent": SERPENT,
    "dragon": replace(
        SERPENT,
        eye=replace(FIERCE, back=1.05, angle=46, radius=0.37),
        parts=[
            HORNS,
            crest(-1.4, 2.1, 5, 0.7, 0.7, 0.3, tile="gold"),
            tail((0.8, 0.8), (0.8, 0.8), 0.9, tile="web", rings=5),
            *(
                pair(-0.8, 1.2, span, sweep, angle=50, roll=40, full=0.5, tile="web", rings=4)
                for span, sweep in ((2.9, 0.2), (2.4, 1.2), (1.6, 1.8))
            ),
        ],
        flap=2,
    ),
    "leviathan": replace(
        SERPENT,
        profile=resized(SNAKE, 1.25, 1.18),
        mouth=replace(SNOUT, fang=0.26, smile=0.25),
        rings=18,
        eye=replace(FIERCE, back=1.05, angle=48),
        parts=[
            horn([(0.4, -2.2, 1.3), (0.95, -2, 1.8), (1.05, -2, 2.3), (0.75, -2.3, 2.7)], 0.22, "gold", sides=5),
            crest(-1.7, 2, 5, 1.1, 1.15, 0.6, tile="web"),
            pair(-0.8, 1.3, 2.1, 1.1, full=0.6, tile="web", roll=100, rings=5),
            pair(-1.9, 0.9, 1.3, 0.9, angle=80, roll=75, bone=None, tile="web", rings=4),
            tail((1.6, 1), (1.6, 1), 1.1, tile="web", rings=5),
        ],
    ),
}
