"""What a shark can pick up, facing the camera."""

import numpy as np

from toy import *


def heart():
    t = np.linspace(0, 2 * np.pi, 28, endpoint=False)
    x, z = 1.6 * np.sin(t) ** 3, 1.3 * np.cos(t) - 0.5 * np.cos(2 * t) - 0.2 * np.cos(3 * t) - 0.1 * np.cos(4 * t)
    rings = [
        np.stack([x * np.cos(a), np.full(28, 0.75 * np.sin(a)), z * np.cos(a)], -1)
        for a in np.radians(range(-90, 91, 30))
    ]
    body = loft(rings).gradient(Z, {-1.6: "#E0204A", 1.1: "#FF6478"})
    return body + blob(0.3, 0.1, 0.18, 8).turned(y=-35).at(-0.85, -0.58, 0.6)


def stopwatch():
    case = torus(1.35, 0.32, 18, 6).paint(GOLD) + blob(1.35, 1.35, 0.25, 18, 4).paint(CREAM)
    marks = ring_of(box(0.12, 0.26, 0.42).at(y=0.85).paint(INK), 4)
    hands = box(0.16, 0.8, 0.6).at(y=0.3).paint(INK) + box(0.13, 0.9, 0.62).at(y=0.35).turned(z=-115).paint(RED)
    crown = cylinder(0.2, 0.5, 6).at(z=1.5).paint(ORANGE) + blob(0.48, 0.4, 0.24, 8).at(z=2.05).paint(RED)
    return (case + marks + hands).turned(x=90) + crown
