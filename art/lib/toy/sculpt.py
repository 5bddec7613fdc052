"""What needs Blender's own geometry tools: melting shapes together, lettering and baked shading."""

import subprocess
from dataclasses import replace
from functools import cache

import bpy
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colour import mix
from .shape import Shape, unit


def to_object(shape):
    mesh = bpy.data.meshes.new("shape")
    mesh.from_pydata(shape.points.tolist(), [], shape.triangles.tolist())
    return _linked(mesh)


def _linked(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.collection.objects.link(thing)
    return thing


def _evaluated(thing):
    mesh = thing.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    mesh.calc_loop_triangles()
    return Shape.of([v.co[:] for v in mesh.vertices], [t.vertices[:] for t in mesh.loop_triangles])


def _tree(shape):
    return BVHTree.FromPolygons(shape.points.tolist(), shape.triangles.tolist())


def fuse(shape, voxel, triangles, smoothing=4):
    """Melts closed shapes into one skin of about so many triangles, which takes the nearest colours and weights."""
    thing = to_object(shape)
    thing.modifiers.new("melt", "REMESH").voxel_size = voxel
    thing.modifiers.new("relax", "SMOOTH").iterations = smoothing
    ratio = triangles / len(_evaluated(thing).triangles)
    thing.modifiers.new("thin", "DECIMATE").ratio = min(1, ratio)
    skin = _evaluated(thing)
    bpy.data.objects.remove(thing)

    tree = _tree(shape)
    faces = np.array([tree.find_nearest(point)[2] for point in skin.points.tolist()])
    corners = np.linalg.norm(shape.corners[faces] - skin.points[:, None], axis=2).argmin(1)
    weights = {name: weight[shape.triangles[faces, corners]] for name, weight in shape.weights.items()}
    return replace(skin, colours=shape.colours[faces, corners][skin.triangles], weights=weights)


@cache
def _heading_font():
    path = subprocess.check_output(["fc-match", "-f", "%{file}", "League Spartan:weight=black"], text=True)
    return bpy.data.fonts.load(path)


def lettering(text, height):
    """Flat, upright, centred text in the game's heading face, to be read from -Y."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.font, curve.resolution_u = text, _heading_font(), 2
    thing = _linked(curve)
    letters = _evaluated(thing)
    bpy.data.objects.remove(thing)

    low, high = letters.points.min(0), letters.points.max(0)
    return letters.at(*-(low + high) / 2).scaled(height / (high - low)[1]).turned(x=90)


def occluded(shape, reach, shade="#6670B0", rays=14, among=None):
    """Bakes ambient shading: a point is tinted towards `shade` by how much of its sky is hidden within `reach`.

    The shape shades itself, unless `among` gives the whole scene that it is a part of.
    """
    steps = np.arange(rays) + 0.5
    heights, angles = 1 - 2 * steps / rays, steps * np.pi * (3 - 5**0.5)
    widths = np.sqrt(1 - heights**2)
    sphere = np.stack([widths * np.cos(angles), widths * np.sin(angles), heights], -1)

    cast, normals = _tree(among or shape).ray_cast, shape.normals
    origins = (shape.points + normals * reach * 0.01).tolist()
    fans = unit(normals[:, None] * 1.1 + sphere + (0, 0, 0.05)).tolist()
    hidden = [sum(cast(Vector(o), ray, reach)[0] is not None for ray in fan) for o, fan in zip(origins, fans)]
    return shape.tinted(mix("#FFFFFF", shade, np.array(hidden) / rays))
