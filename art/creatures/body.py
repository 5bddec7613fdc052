"""A creature's trunk and face: one lofted surface with a grin cut into it, teeth, and eyes under lids."""

from dataclasses import replace

import numpy as np
from atlas import mapped
from toy import Y, blob, join, lathe, sheet, smoothstep
from toy.shape import rotation

SPINE = {-1.5: "head", -0.5: "body", 0.45: "spine1", 1.3: "spine2", 2.1: "spine3", 2.9: "tail"}
UPPER_COLUMNS, LOWER_COLUMNS = 9, 5
NOSE_RINGS, MOUTH_RINGS = 5, 9


def on_spine(shape, bone=None, share=1.0):
    """Weights a shape to the spine, and by `share` (one number or one for each point) to another bone."""
    weights = shape.bones(Y, SPINE).weights
    if bone:
        share = np.ravel(share) + np.zeros(len(shape.points))
        weights = {name: weight * (1 - share) for name, weight in weights.items()} | {bone: share}
    return replace(shape, weights=weights)


def _hermite(x, xs, ys):
    slopes = np.gradient(ys, xs)
    i = np.clip(np.searchsorted(xs, x) - 1, 0, len(xs) - 2)
    span = xs[i + 1] - xs[i]
    t = (x - xs[i]) / span
    return (
        ys[i]
        + (ys[i + 1] - ys[i]) * t * t * (3 - 2 * t)
        + span * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t)
    )


class Body:
    """A place on the +x half of the surface is its y and an angle, from 0 on the back to pi under the belly."""

    def __init__(self, plan):
        self.plan = plan
        self.rows = np.array(plan.profile, float)
        self.nose, self.end = self.rows[[0, -1], 0]
        self.chin, self.corner = self.nose + plan.mouth.start, self.nose + plan.mouth.end
        self.hinge = np.array([0, self.corner, self.lip_height(self.corner)])

        eye = plan.eye
        socket = self.point(self.nose + eye.back, np.radians(eye.angle))
        inwards = np.array([0, socket[1] + 0.3, self.section(socket[1])[2]]) - socket
        self.eye = np.array(eye.at) if eye.at else socket + inwards / np.linalg.norm(inwards) * eye.radius * 0.38
        self.gaze = dict(x=-16, z=eye.yaw)

    def section(self, y):
        """Half width, half height and the centre's height. Interpolating over a square root rounds the nose."""
        depth = np.sqrt(np.clip(y - self.nose, 0, self.end - self.nose))
        width, height, centre = (_hermite(depth, np.sqrt(self.rows[:, 0] - self.nose), row) for row in self.rows.T[1:])
        return np.maximum(width, 0), np.maximum(height, 1e-6), centre

    def point(self, y, angle):
        width, height, centre = self.section(y)
        return np.stack(np.broadcast_arrays(width * np.sin(angle), y, centre + height * np.cos(angle)), -1)

    def along(self, y):
        """The skin's u at y; the head gets more than its share."""
        return np.clip((y - self.nose) / (self.end - self.nose), 0, 1) ** 0.75

    def y_at(self, u):
        return self.nose + u ** (1 / 0.75) * (self.end - self.nose)

    def lip_height(self, y):
        through = np.clip((y - self.chin) / (self.corner - self.chin), 0, 1)
        return self.point(self.chin, np.pi)[2] + self.plan.mouth.smile * through**2.6

    def _seam(self, y):
        """The angle that parts the upper surface from the lower: the lips, and a line down the flank behind them."""
        lips = np.minimum(y, self.corner)
        _, height, centre = self.section(lips)
        angle = np.where(y <= self.chin, np.pi, np.arccos(np.clip((self.lip_height(lips) - centre) / height, -1, 1)))
        return angle + (np.pi * 2 / 3 - angle) * smoothstep(self.corner, self.corner + 2, y)

    def _grinning(self, points, share):
        """Drops and juts the jaw into its resting grin."""
        mouth = self.plan.mouth
        dropped = (points - self.hinge) @ np.array(rotation(x=mouth.gape).to_matrix()).T + self.hinge
        dropped[..., 1] -= mouth.jut * np.clip((self.corner - points[..., 1]) / (self.corner - self.chin), 0, 1)
        return points + (dropped - points) * share[..., None]

    def trunk(self):
        """The skin, the inside of the mouth and the teeth."""
        y = np.concatenate(
            [
                self.nose + (self.chin - self.nose) * np.linspace(0, 1, NOSE_RINGS, endpoint=False) ** 2,
                self.chin + (self.corner - self.chin) * np.linspace(0, 1, MOUTH_RINGS) ** 1.7,
                np.linspace(self.corner, self.end, self.plan.rings + 1)[1:],
            ]
        )[:, None]
        seam, down = self._seam(y), np.linspace(0, 1, LOWER_COLUMNS)
        angles = seam * np.linspace(0, 1, UPPER_COLUMNS), seam + (np.pi - seam) * down
        jaw = smoothstep(self.corner + 0.8 * down, self.corner - 0.35, y)
        upper, lower = self.point(y, angles[0]), self._grinning(self.point(y, angles[1]), jaw)

        halves = [
            on_spine(mapped(sheet(grid), "body", self.along(y) + 0 * angle, angle / np.pi), "jaw", share)
            for grid, angle, share in zip((upper, lower), angles, (0, jaw))
        ]
        lips = slice(NOSE_RINGS, NOSE_RINGS + MOUTH_RINGS)
        top, bottom, jaw = upper[lips, -1], lower[lips, 0], jaw[lips, 0]
        inside = self._throat(top, bottom, jaw) + self._teeth(top, 0 * jaw, -1) + self._teeth(bottom, jaw, 1)
        return join(halves).mirrored().welded() + inside.mirrored()

    def _throat(self, top, bottom, jaw):
        """A pouch from lip to lip, so that an open mouth is never seen through."""
        drop, recess = np.array([0, 0, 0.5, 1, 1]), np.array([0, 0.3, 0.55, 0.3, 0])
        grid = top[:, None] + (bottom - top)[:, None] * drop[:, None]
        grid += (self.hinge - grid) * recess[:, None] * (0.6, 1, 0.5)
        return on_spine(
            mapped(sheet(grid), "mouth", v=np.tile(np.linspace(0, 1, 5), len(top))), "jaw", np.outer(jaw, drop)
        )

    def _teeth(self, lip, jaw, direction):
        count, size = self.plan.mouth.teeth, self.plan.mouth.fang
        lengths = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(lip, axis=0), axis=1))])
        pitch = lengths[-1] * 0.9 / count
        teeth = []
        for along in (np.arange(count) + (0.5 if direction < 0 else 0)) * pitch:
            before, root, after = (
                np.array([np.interp(along + step, lengths, c) for c in lip.T]) for step in (-0.05, 0, 0.05)
            )
            x, y, z = after - before
            length = size * (1 - 0.55 * (along / lengths[-1]) ** 2) * (1 if direction < 0 else 0.8)
            tooth = lathe([(1, -0.15), (0.72, 0.45), (0, 1)], 4).scaled(
                min(pitch * 0.58, size * 0.62), 0.06, length * direction
            )
            tooth = tooth.turned(y=-np.degrees(np.arctan2(z, np.hypot(x, y))) * 0.7, z=np.degrees(np.arctan2(y, x)))
            tooth = mapped(tooth.at(*root + (self.hinge - root) * 0.055), "tooth")
            teeth.append(on_spine(tooth, "jaw", np.interp(along, lengths, jaw)))
        return join(teeth)

    def eyes(self):
        eye = self.plan.eye
        ball = blob(1, sides=15, rings=8).only(lambda x, y, z: z > -0.7).turned(x=90)
        x, y, z = ball.points.T
        spread = np.arccos(np.clip(-y, -1, 1)) / np.pi / np.maximum(np.hypot(x, z), 1e-6)
        ball = mapped(ball, "eye", 0.5 + x * spread, 0.5 - z * spread)

        rim = mapped(lathe([(0.95, -0.08), (1.11, -0.04), (1.11, 0.07)], 15), "ink")
        lid = rim + mapped(lathe([(1.11, 0.07), (0.96, 0.56), (0.56, 0.96), (0, 1.1)], 15), "lid")
        lid = lid.turned(x=-eye.open, y=-eye.frown)
        ball, lid = (part.scaled(eye.radius).turned(**self.gaze).at(*self.eye) for part in (ball, lid))
        return (ball.bone("head") + lid.bone("lid.L")).mirrored()

    def lid_axis(self):
        """What the left lid turns about as it closes."""
        return np.array(rotation(**self.gaze).to_matrix() @ rotation(y=-self.plan.eye.frown).to_matrix())[:, 0]
