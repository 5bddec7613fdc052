"""The bones that flicker through a shocked shark."""

from dataclasses import replace

import numpy as np
from body import Body
from parts import blade
from plans import PLANS
from toy import CREAM, INK, WHITE, blob, join, tube


def skeleton():
    body = Body(PLANS["reef"])
    skull = body.trunk().only(lambda x, y, z: y < body.corner + 0.35)
    is_throat = (skull.uvs[:, 0, 1] > 0.8) & (skull.uvs[:, 0, 0] < 9 / 16)
    skull = skull.paint(CREAM).paint(INK, lambda *_: is_throat) + blob(1.14, 0.45, 1.08, 14).at(
        0, body.corner + 0.3, 0
    ).paint(CREAM)
    sockets = blob(0.43).at(*body.eye * (0.95, 1, 0.95)).paint(INK).mirrored()

    spine = [blob(0.22, 0.24, 0.22, 6).at(0, y, body.section(y)[2] + 0.1) for y in np.arange(-0.9, 2.7, 0.38)]
    ribs = [
        tube(
            [(0, y, 0.1), *body.point(y + np.linspace(0, 0.25, 6), np.linspace(0.45, 2.7, 6)) * (0.92, 1, 0.85)],
            [0.11, 0.07],
            4,
        )
        for y in np.arange(-0.65, 1.6, 0.52)
    ]
    rays = [blade(0.3, span, sweep, rings=4, thick=0.16) for span, sweep in ((1.6, 0.9), (1.1, 1), (0.55, 0.9))]
    fan = join(rays)
    limbs = fan.turned(y=112).at(0.85, -0.9, -0.3) + join(ribs)
    fins = fan.at(0, -0.7, 0.65) + (fan + fan.scaled(0.75).turned(y=180)).at(0, 2.5, 0.15)
    shape = skull + sockets + join([*spine, limbs.mirrored(), fins]).paint(WHITE)
    return replace(shape, uvs=shape.uvs * 0)
