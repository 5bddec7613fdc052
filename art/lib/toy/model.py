"""What a model file holds: named nodes, a skeleton and clips."""

from dataclasses import dataclass, field
from math import pi, sin
from typing import Callable, Optional, Sequence

import numpy as np

from .shape import Shape, smoothstep


@dataclass
class Node:
    """A named child object, empty without a shape. The shape is relative to the pivot `at`; nodes may share one."""

    name: str
    shape: Optional[Shape] = None
    at: Sequence = (0, 0, 0)
    turn: Sequence = (0, 0, 0)
    children: Sequence = ()


@dataclass
class Pose:
    """A bone's change from rest. Every bone rests unturned, so these are the model's own axes, about the bone's head."""

    turn: Sequence = (0, 0, 0)
    move: Sequence = (0, 0, 0)
    scale: Sequence = (1, 1, 1)


@dataclass
class Clip:
    """`pose(t)`, for t in 0..1, returns {bone: Pose or (x, y, z) turn}; bones that it leaves out rest."""

    seconds: float
    pose: Callable
    keys: int = 13


@dataclass
class Model:
    """`bones` is {name: (parent or None, head)}, parents first; points with no weight follow the first bone."""

    shape: Optional[Shape] = None
    nodes: Sequence = ()
    bones: dict = field(default_factory=dict)
    clips: dict = field(default_factory=dict)


def wave(t, lag=0.0, cycles=1):
    """A sine that loops over a clip, `lag` cycles late."""
    return sin(2 * pi * (t * cycles - lag))


def keyed(t, keys):
    """Eases between numbers or triples given as {t: value}."""
    times = sorted(keys)
    after = min(max(np.searchsorted(times, t), 1), len(times) - 1)
    start, end = times[after - 1], times[after]
    return keys[start] + np.subtract(keys[end], keys[start]) * smoothstep(start, end, t)
