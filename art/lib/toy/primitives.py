"""The white shapes that models are put together from."""

from itertools import product

import bmesh
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .shape import LEAF, Shape, unit


def _circle(sides):
    angles = np.arange(sides) * 2 * np.pi / sides
    return np.cos(angles), np.sin(angles)


def _outward(shape):
    volume = np.sum(shape.corners[:, 0] * shape.face_normals)
    return shape if volume >= 0 else shape.inside_out()


def loft(rings, closed=False):
    """Skins rings of equally many points, each anticlockwise about the direction of travel.

    A ring shrunk to a point makes a tip, and a ring given twice makes a crease.
    """
    rings = np.asarray(rings, float)
    sides = rings.shape[1]
    points, rows, faces = [], [], []
    for ring in rings:
        is_tip = np.ptp(ring, axis=0).max() < 1e-6
        rows.append([len(points) + (0 if is_tip else i) for i in range(sides)])
        points.extend(ring[:1] if is_tip else ring)

    for near in range(len(rings) - (not closed)):
        far = (near + 1) % len(rings)
        if np.abs(rings[near] - rings[far]).max() < 1e-9:
            continue
        for i in range(sides):
            j = (i + 1) % sides
            faces.append(list(dict.fromkeys((rows[near][i], rows[near][j], rows[far][j], rows[far][i]))))
    return Shape.of(points, faces)


def lathe(profile, sides=12, closed=False):
    """Spins (radius, z) pairs, listed from the bottom up the outside, around the z axis."""
    cos, sin = _circle(sides)
    return loft([np.stack([r * cos, r * sin, np.full(sides, z)], -1) for r, z in profile], closed)


def blob(x, y=None, z=None, sides=10, rings=None):
    """An ellipsoid with these radii and its poles on z: 2 * sides * (rings - 1) triangles."""
    angles = np.linspace(0, np.pi, (rings or max(3, round(sides * 0.6))) + 1)
    return lathe(zip(np.sin(angles), -np.cos(angles)), sides).scaled(x, y, z)


def cylinder(radius, height, sides=10, top=None):
    """Stands on z = 0, capped at both ends."""
    top = radius if top is None else top
    return lathe([(0, 0), (radius, 0), (radius, 0), (top, height), (top, height), (0, height)], sides)


def cone(radius, height, sides=8):
    """Stands on z = 0, open underneath."""
    return lathe([(radius, 0), (0, height)], sides)


def torus(radius, thickness, sides=12, rings=6):
    cos, sin = _circle(rings)
    return lathe(zip(radius + thickness * cos, thickness * sin), sides, closed=True)


def box(x, y, z, bevel=0.0, steps=1):
    """Centred, with these full sizes: 12 triangles when sharp, 44 with a bevel, 108 with two steps of it."""
    corners = np.array(list(product((-0.5, 0.5), repeat=3))) * (x, y, z)
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    if not bevel:
        return Shape.of(corners, faces).faceted()

    mesh = bmesh.new()
    vertices = [mesh.verts.new(corner) for corner in corners]
    for face in faces:
        mesh.faces.new([vertices[i] for i in face])
    mesh.normal_update()
    bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=bevel, segments=steps, profile=0.5, affect="EDGES")

    # Blender's order of the new elements changes from run to run.
    polygons = [[tuple(round(c, 5) for c in vertex.co) for vertex in face.verts] for face in mesh.faces]
    points = sorted({point for polygon in polygons for point in polygon})
    loops = [[points.index(point) for point in polygon] for polygon in polygons]
    return Shape.of(points, sorted(np.roll(loop, -np.argmin(loop)).tolist() for loop in loops))


def spline(points, count):
    """`count` samples of a smooth curve through points of any dimension."""
    points = np.asarray(points, float)
    padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    along = np.linspace(0, len(points) - 1, count)
    span = np.minimum(along.astype(int), len(points) - 2)
    t = (along - span)[:, None]
    a, b, c, d = (padded[span + i] for i in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def tube(path, radii, sides=6, caps=True):
    """Follows a path, with one radius or a list spread along it. A cap is a low dome."""
    path = np.asarray(path, float)
    radii = np.atleast_1d(radii)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radii)), radii)
    tangents = unit(np.gradient(path, axis=0))
    across = np.eye(3)[np.argmin(np.abs(tangents[0]))]
    cos, sin = _circle(sides)
    rings = []
    for point, tangent, radius in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + radius * (np.outer(cos, across) + np.outer(sin, np.cross(tangent, across))))

    if caps:
        rings.insert(0, np.tile(path[0] - tangents[0] * radii[0] * 0.6, (sides, 1)))
        rings.append(np.tile(path[-1] + tangents[-1] * radii[-1] * 0.6, (sides, 1)))
    return loft(rings)


def plate(outline, thickness=0.0, bevel=0.0):
    """An (x, y) outline, concave or not, extruded evenly about z = 0. Without thickness it is a two-sided leaf."""
    outline = np.asarray(outline, float)
    if np.cross(outline, np.roll(outline, -1, 0)).sum() < 0:
        outline = outline[::-1]
    edges = unit(np.roll(outline, -1, 0) - outline)
    inner = outline + bevel * unit(edges + np.roll(edges, 1, 0)) @ [[0, 1], [-1, 0]]

    def level(points, z):
        return np.column_stack([points, np.full(len(points), z)])

    faces = tessellate_polygon([[Vector(point) for point in level(outline, 0)]])
    faces = [
        f if np.cross(outline[f[1]] - outline[f[0]], outline[f[2]] - outline[f[0]]) > 0 else f[::-1] for f in faces
    ]
    half = thickness / 2 or LEAF
    top = Shape.of(level(inner, half), faces)
    lids = top + top.scaled(1, 1, -1)
    if not thickness:
        return lids
    if not bevel:
        return _outward(lids + loft([level(outline, -half), level(outline, half)]).faceted())
    return _outward(lids + loft([level(inner, -half), level(outline, 0), level(inner, half)]))


def star(outer, inner, count=5):
    """The outline of a star with a tip on +y."""
    cos, sin = _circle(2 * count)
    return np.stack([-sin, cos], -1) * np.tile([outer, inner], count)[:, None]


def sheet(grid):
    """One-sided quads over rows of points; it faces up when a row runs along +x and the rows advance along +y."""
    rows, columns, _ = np.shape(grid)
    starts = [row * columns + column for row in range(rows - 1) for column in range(columns - 1)]
    return Shape.of(np.reshape(grid, (-1, 3)), [(i, i + 1, i + columns + 1, i + columns) for i in starts])
