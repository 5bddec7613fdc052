"""The keeper, on the beach people's rig, and the basket that he carries."""

import sys
from pathlib import Path

from seaside.land import disc
from toy import *

sys.path.append(str(Path(__file__).parent.parent / "people"))
from figure import TAN, Look, person
from motions import both, clip, stand

LOOK = Look(TAN, "#7C4326", "quiff", "#2F55C8", ORANGE, True, shoes=YELLOW, girth=1.12)


def run(t):
    def limbs(t):
        swing = wave(t)
        return dict(
            leg=(-8 - 52 * swing, 0, 0),
            shin=(46 + 42 * wave(t, 0.8), 0, 0),
            arm=(58 * swing, 0, 0),
            forearm=(-70, 0, 0),
        )

    hips = Pose((10, 0, 8 * wave(t)), (0, 0, 0.08 + 0.09 * wave(t, 0.2, 2)))
    return both(t, 0.5, limbs) | {"hips": hips, "head": (-22, 0, -6 * wave(t))}


def look_up(t):
    """At the camera, which would otherwise see little but his cap."""
    return {"head": (-20, 3 * wave(t), 12 * wave(t, 0.25))}


def carry(t):
    arms = both(t, 0, lambda t: dict(arm=(-62, 0, -8), forearm=(-22, 0, -14)))
    return arms | {"chest": (-7, 0, 0)}


def keeper():
    cap = lathe([(0.7, 0.2), (0.7, 0.4), (0.7, 0.4), (0.72, 0.54), (0.5, 0.72), (0, 0.76)], 14)
    peak = plate(spline([(-0.6, -0.3), (-0.42, -0.8), (0, -0.92), (0.42, -0.8), (0.6, -0.3)], 9), 0.08).at(z=0.27)
    hat = cap.paint(DEEP, lambda x, y, z: z < 0.4) + peak.paint(DEEP) + disc(0.15, 8).paint(GOLD).at(0, -0.76, 0.5)
    fin = plate([(-0.3, 0), (0.38, 0), (0.28, 0.2), (0.4, 0.58), (0, 0.4)], 0.16, 0.05).turned(90, 0, 90).paint(SEA)
    hat = (hat + fin.at(z=0.7)).turned(x=-30).at(0, 0.02, 2.4).bone("head")

    strap = tube(
        [(0.2, -0.4, 1.15), (0.22, -0.35, 1.68), (0.24, 0, 1.88), (0.22, 0.35, 1.68), (0.1, 0.4, 1.15)], 0.07, 4
    )
    dungarees = (strap.mirrored() + box(0.5, 0.1, 0.4).at(0, -0.38, 1.32)).paint(LOOK.shorts).bone("chest")
    clips = {
        "idle": clip(2.4, stand, look_up),
        "idleWithBasket": clip(2.4, stand, carry, look_up),
        "run": clip(0.5, run),
        "runWithBasket": clip(0.5, run, carry),
    }
    return person(LOOK, clips, [hat, dungarees])


def basket():
    rows = [(0.5, 0), (0.62, 0.14), (0.7, 0.28), (0.76, 0.42)]
    weaves = [(STRAW, WOOD), (WOOD, STRAW), (STRAW, WOOD)]
    wall = join(lathe(pair, 14).gores(weave, 14) for *pair, weave in zip(rows, rows[1:], weaves))
    inside = lathe([(0.72, 0.42), (0.5, 0.1), (0, 0.1)], 14).paint(DARK_WOOD)
    return (wall + inside + torus(0.76, 0.09, 14, 4).paint(WOOD).at(z=0.44)).scaled(1.15, 0.85, 1)
