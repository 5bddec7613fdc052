"""Paints a creature's skins: bright as a baby, boldly marked as an adult, dark and gilded as a legend."""

from collections import namedtuple

import atlas
import numpy as np
import patterns
from PIL import Image
from roster import LEGEND_COLOURS
from toy import GOLD, INK, RED, WHITE, darker, lighter, mix, ramp, rgb, smoothstep

# `tone` lightens or deepens the back, `spread` widens the markings, and `tips` is how much of a fin they take.
Age = namedtuple("Age", "tone spread tips blush gilded starved", defaults=(False, False, False))
AGES = {
    "a": Age(0.08, -0.03, 0.25, blush=True),
    "b": Age(-0.3, 0.015, 0.4),
    "c": Age(0, 0.0, 0.42, gilded=True),
    "thin": Age(0.24, -0.03, 0.25, starved=True),
}
OVERSAMPLING = 2


def _inside(distance, soft=0.008):
    return smoothstep(soft, -soft, distance)


class Painter:
    def __init__(self, creature, body, age):
        self.body, self.age = body, age
        self.pattern = getattr(patterns, creature.pattern)
        back, self.belly, accent, self.iris = map(rgb, creature.colours)
        if age.gilded:
            back, accent = map(rgb, LEGEND_COLOURS[creature.id])
        self.back = lighter(back, age.tone) if age.tone > 0 else back ** (1 - age.tone)
        self.accent = mix(accent, self.back, max(age.tone, 0))
        self.line = darker(self.back, 0.85)

    def trunk(self, u, v):
        body, age = self.body, self.age
        y, angle = body.y_at(u), v * np.pi
        points = body.point(y, angle)
        width, height, centre = body.section(y)
        behind = y - body.corner

        # The pale belly starts as an upper lip, then dips and runs down the flank.
        lip = body.lip_height(y)
        level = smoothstep(-0.1, 0.9, behind)
        waterline = (lip + 0.19) * (1 - level) + (centre - height * 0.3) * level
        above = points[..., 2] - waterline
        side = angle / np.arccos(np.clip((waterline - centre) / height, -1, 0.9))
        colour = mix(self.back**1.15, lighter(self.back, 0.16), smoothstep(0.25, 1.05, side))

        arc = angle * (0.35 + (width + height) * 0.33)
        bare = 0.3 * smoothstep(0.55, -0.05, behind + (0.5 - side) * 0.9) + 0.3 * smoothstep(0.86, 1.05, side)
        marks = self.pattern(y, arc, side) - age.spread + bare
        if age.gilded:
            colour = mix(colour, self.line, _inside(marks - 0.045))
        colour = mix(colour, self.accent, _inside(marks))
        if age.gilded:
            colour = mix(colour, GOLD, _inside(above - 0.1))
        colour = mix(colour, self.belly, _inside(above))

        if age.starved:
            ribs = _inside(np.abs((y - 0.5 * (v - 0.5) ** 2) / 0.42 % 1 - 0.5) - 0.14, 0.12)
            colour = mix(
                colour, self.line, 0.3 * ribs * _inside(np.hypot((behind - 1.7) / 1.3, (v - 0.48) / 0.3) - 1, 0.3)
            )
        return self._face(colour, points, v, lip)

    def _face(self, colour, points, v, lip):
        body = self.body
        x, y, z = np.moveaxis(points, -1, 0)
        behind = y - body.corner

        def near(place):
            return np.linalg.norm(points - place, axis=-1)

        if body.plan.gills:
            for slit in range(3):
                reach = (v - 0.47) / (0.12 - 0.015 * slit)
                cut = np.abs(behind - 0.48 - 0.2 * slit + 0.08 * reach**2) - 0.034 * (1 - reach**2)
                colour = mix(colour, self.line, 0.8 * _inside(cut))
        else:
            colour = mix(
                colour,
                darker(self.belly),
                0.5 * _inside(np.abs(y / 0.36 % 1 - 0.5) - 0.06, 0.03) * (v > 0.68) * (behind > 0.4),
            )

        if self.age.blush:
            colour = mix(colour, "#FF8FB0", 0.6 * _inside(np.hypot((behind + 0.02) / 1.3, z - lip - 0.34) - 0.14, 0.05))
        dimple = np.hypot(behind + 0.13, z - body.hinge[2] + 0.07)
        colour = mix(
            colour, self.line, _inside(np.abs(dimple - 0.2) - 0.03 * smoothstep(-0.05, 0.12, behind + z - lip) + 0.005)
        )
        colour = mix(colour, "#8A2444", _inside(np.maximum(np.abs(z - lip) - 0.028, behind)) * (y > body.chin - 0.06))
        colour = mix(colour, self.line, _inside(near(body.point(body.nose + 0.13, 0.95)) - 0.05))
        return mix(colour, self.line, _inside(near(body.eye) - body.plan.eye.radius * 1.09))

    def eye(self, u, v):
        """The tile's edge is a right angle away from the gaze."""

        def disc(x, y, radius):
            return _inside(np.hypot(u - 0.485 - x, (v - 0.5 - y) / 1.08) - radius, 0.004)

        colour = mix(WHITE, darker(self.iris, 0.8), disc(0, 0.01, 0.235))
        colour = mix(
            colour, ramp(v, {0.35: darker(self.iris, 0.4), 0.7: lighter(self.iris, 0.25)}), disc(0, 0.01, 0.215)
        )
        colour = mix(colour, "#0A1230", disc(-0.005, 0.005, 0.115 if self.age.gilded else 0.15))
        return mix(colour, WHITE, np.maximum(disc(0.075, -0.075, 0.062), disc(-0.07, 0.095, 0.028)))

    def fin(self, u, v):
        tip = 1 - self.age.tips - v - 0.12 * (u - 0.5)
        colour = mix(self.back, lighter(self.back, 0.15), v)
        if self.age.tone <= 0:
            colour = mix(colour, self.belly if self.age.gilded else self.line, _inside(tip - 0.06))
        return mix(colour, self.accent, _inside(tip))

    def web(self, u, v):
        colour = ramp(v, {0.05: self.back, 0.4: self.accent, 1: lighter(self.accent, 0.35)})
        return mix(colour, self.back, 0.6 * _inside(np.abs(u * 4 % 1 - 0.5) - 0.1, 0.03))

    def shell(self, u, v):
        seam = patterns.honeycomb(v - 0.5, u - 0.5, 0.26)
        plate = lighter(self.back, 0.1) if self.age.gilded else self.accent
        return mix(
            mix(plate, lighter(plate), smoothstep(0.03, 0.13, seam)),
            GOLD if self.age.gilded else self.belly,
            _inside(seam - 0.012),
        )

    def tiles(self):
        gradients = {
            "hide": {0.3: self.back, 0.66: lighter(self.back, 0.12), 0.72: self.belly},
            "mouth": {0: "#E8506E", 0.15: "#8A1C40", 0.5: "#4A0E2E", 0.66: "#A82848", 0.8: "#FF7088", 1: "#E8506E"},
        }
        flat = dict(
            lid=lighter(self.back, 0.12),
            tooth=WHITE,
            ivory="#FFEFC8",
            gold=GOLD,
            accent=self.accent,
            glow=lighter(self.accent),
            ink=INK,
            ruby=RED,
        )
        gradients |= {name: {0: colour} for name, colour in flat.items()}
        swatches = {name: lambda u, v, stops=stops: ramp(v, stops) for name, stops in gradients.items()}
        return swatches | dict(body=self.trunk, eye=self.eye, fin=self.fin, web=self.web, shell=self.shell)


def skin(creature, body, age, size):
    colours = atlas.painted(Painter(creature, body, AGES[age]).tiles(), size * OVERSAMPLING)
    return Image.fromarray((np.clip(colours, 0, 1) * 255).round().astype(np.uint8)).reduce(OVERSAMPLING)
