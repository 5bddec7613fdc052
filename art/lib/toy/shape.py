"""Shape: an immutable triangle mesh whose every method returns a changed copy, so calls chain."""

from dataclasses import dataclass, field, replace
from math import radians

import numpy as np
from mathutils import Euler, Vector

from .colour import ramp, rgb

X, Y, Z = 0, 1, 2

# Half the gap between the two sides of a leaf: a ray tracer cannot tell coincident faces apart.
LEAF = 0.003


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    return Euler((radians(x), radians(y), radians(z)))


@dataclass(frozen=True, eq=False)
class Shape:
    """Shading is smooth across shared points; colours and UVs belong to corners, so they can change at an edge.

    Functions passed to the methods take the arrays x, y and z.
    """

    points: np.ndarray
    triangles: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray
    weights: dict = field(default_factory=dict)

    @staticmethod
    def of(points, faces):
        """A white shape from convex faces that run anticlockwise when seen from outside."""
        fans = np.array([(f[0], f[i], f[i + 1]) for f in faces for i in range(1, len(f) - 1)], int).reshape(-1, 3)
        return Shape(np.array(points, float), fans, np.ones((len(fans), 3, 3)), np.zeros((len(fans), 3, 2)))

    def __add__(self, other):
        return join([self, other])

    @property
    def corners(self):
        return self.points[self.triangles]

    @property
    def centres(self):
        return self.corners.mean(1)

    @property
    def face_normals(self):
        """Their lengths are twice the faces' areas."""
        a, b, c = self.corners.transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    @property
    def normals(self):
        sums = np.zeros_like(self.points)
        np.add.at(sums, self.triangles, self.face_normals[:, None])
        return unit(sums)

    def at(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def scaled(self, x, y=None, z=None):
        factors = (x, x, x) if y is None else (x, y, z)
        shape = replace(self, points=self.points * factors)
        return shape.inside_out() if np.prod(factors) < 0 else shape

    def turned(self, x=0, y=0, z=0):
        """About the origin: around x, then y, then z."""
        return replace(self, points=self.points @ np.array(rotation(x, y, z).to_matrix()).T)

    def aimed(self, direction):
        """Turns what pointed up to point along `direction`."""
        matrix = Vector((0, 0, 1)).rotation_difference(Vector(direction)).to_matrix()
        return replace(self, points=self.points @ np.array(matrix).T)

    def warped(self, move):
        """`move` returns the new (x, y, z)."""
        return replace(self, points=np.stack(np.broadcast_arrays(*move(*self.points.T)), -1))

    def lumpy(self, amount, seed=0):
        return replace(
            self, points=self.points + np.random.RandomState(seed).uniform(-amount, amount, self.points.shape)
        )

    def mirrored(self):
        """Both the shape and its reflection in x; the reflection's bones named "....L" become "....R"."""
        weights = {name.replace(".L", ".R"): weight for name, weight in self.weights.items()}
        return self + replace(self.scaled(-1, 1, 1), weights=weights)

    def inside_out(self):
        return replace(self, triangles=self.triangles[:, ::-1], colours=self.colours[:, ::-1], uvs=self.uvs[:, ::-1])

    def inflated(self, amount):
        return replace(self, points=self.points + self.normals * amount)

    def two_sided(self):
        return self.inflated(LEAF) + self.inside_out().inflated(LEAF)

    def faceted(self):
        order = self.triangles.ravel()
        weights = {name: weight[order] for name, weight in self.weights.items()}
        return replace(self, points=self.points[order], triangles=np.arange(len(order)).reshape(-1, 3), weights=weights)

    def welded(self):
        """Merges points that coincide, so that shading runs smoothly over seams."""
        _, kept, merged = np.unique(self.points.round(4) + 0.0, axis=0, return_index=True, return_inverse=True)
        triangles = merged[self.triangles]
        weights = {name: weight[kept] for name, weight in self.weights.items()}
        shape = replace(self, points=self.points[kept], triangles=triangles, weights=weights)
        return shape.only((triangles != np.roll(triangles, 1, 1)).all(1))

    def only(self, keep):
        """The faces picked by a mask, or by a function of their centres."""
        keep = keep(*self.centres.T) if callable(keep) else keep
        used, triangles = np.unique(self.triangles[keep], return_inverse=True)
        weights = {name: weight[used] for name, weight in self.weights.items()}
        return Shape(self.points[used], triangles.reshape(-1, 3), self.colours[keep], self.uvs[keep], weights)

    def paint(self, colour, where=None):
        """Flat colour, with crisp edges, on the faces whose centres satisfy `where`."""
        colours = self.colours.copy()
        colours[slice(None) if where is None else where(*self.centres.T)] = rgb(colour)
        return replace(self, colours=colours)

    def gradient(self, axis, stops):
        return replace(self, colours=ramp(self.corners[..., axis], stops))

    def dyed(self, colours_at):
        """A colour for each point, from a function of the points."""
        return replace(self, colours=colours_at(*self.points.T)[self.triangles])

    def tinted(self, tint):
        """Multiplies by one colour, or by one for each point."""
        tint = rgb(tint)
        return replace(self, colours=self.colours * (tint if tint.ndim == 1 else tint[self.triangles]))

    def gores(self, colours, count):
        """Paints `count` wedges around the z axis, like a parasol's."""
        x, y, _ = self.centres.T
        wedges = (np.arctan2(y, x) / (2 * np.pi) % 1 * count).astype(int) % len(colours)
        return replace(self, colours=np.array([rgb(c) for c in colours])[wedges][:, None].repeat(3, 1))

    def mapped(self, uv_at):
        """`uv_at` returns (u, v), with v running down the picture. Unmapped shapes show its top left corner."""
        return replace(self, uvs=np.stack(np.broadcast_arrays(*uv_at(*self.points.T)), -1)[self.triangles])

    def bone(self, name):
        return replace(self, weights={name: np.ones(len(self.points))})

    def bones(self, axis, stops):
        """Blends between bones along an axis, given as {coordinate: bone}."""
        keys = sorted(stops)
        along = self.points[:, axis]
        weights = {name: np.interp(along, keys, [stops[key] == name for key in keys]) for name in stops.values()}
        return replace(self, weights=weights)


def join(shapes):
    shapes = list(shapes)
    starts = np.cumsum([0] + [len(shape.points) for shape in shapes])
    bones = sorted({name for shape in shapes for name in shape.weights})
    return Shape(
        np.concatenate([shape.points for shape in shapes]),
        np.concatenate([shape.triangles + start for shape, start in zip(shapes, starts)]),
        np.concatenate([shape.colours for shape in shapes]),
        np.concatenate([shape.uvs for shape in shapes]),
        {name: np.concatenate([s.weights.get(name, np.zeros(len(s.points))) for s in shapes]) for name in bones},
    )


def ring_of(shape, count):
    """Copies spread evenly around the z axis."""
    return join(shape.turned(z=360 * i / count) for i in range(count))
