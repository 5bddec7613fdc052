"""Pictures of models in the game's toon shading: icons, views from a camera, and contact sheets."""

import argparse
import subprocess
import tempfile
from math import radians, sin
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image, ImageDraw, ImageFilter

from toy import INK, SEA, arguments, linear, save
from toy.shape import rotation

# Blender 3.4's glTF importer still uses this alias.
np.bool = bool

SUN = Vector((-0.35, -0.3, 0.89))
BANDS = {0.36: (0.5, 0.53, 0.7), 0.46: (0.76, 0.78, 0.87), 0.64: (0.8, 0.82, 0.89), 0.74: (1, 1, 1)}


def _toon(fog, sun, skin):
    material = bpy.data.materials.new("toon")
    material.use_nodes = True
    material.cycles.emission_sampling = "NONE"
    tree = material.node_tree

    def node(kind, *inputs, **settings):
        made = tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs

    geometry = node("NewGeometry")
    facing = node("VectorMath", geometry["Normal"], sun, operation="DOT_PRODUCT")["Value"]
    light = node("ValToRGB", node("MapRange", facing, -1, 1)[0])[0]
    stops = light.node.color_ramp.elements
    stops[0].color = (*BANDS[min(BANDS)], 1)
    for position, colour in BANDS.items():
        stops.new(position).color = (*colour, 1)

    paint = node("TexImage", image=bpy.data.images.load(skin)) if skin else node("VertexColor")
    colour = node("MixRGB", 1, paint[0], light, blend_type="MULTIPLY")[0]
    rim = node("MapRange", node("LayerWeight", 0.5)["Facing"], 0.65, 1, 0, 0.1)[0]
    colour = node("MixRGB", rim, colour, (1, 1, 1, 1))[0]
    if fog:
        depth = node("MapRange", node("CameraData")["View Distance"], *fog[1:])[0]
        colour = node("MixRGB", depth, colour, (*linear(fog[0]), 1))[0]
    culled = node("MixShader", geometry["Backfacing"], node("Emission", colour)[0], node("BsdfTransparent")[0])
    tree.links.new(culled[0], tree.nodes["Material Output"].inputs[0])
    return material


def clear():
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.actions, *bpy.data.materials, *bpy.data.images])


def load(model, at=(0, 0, 0), turn=0, clip=None, t=0.0, skin=None):
    """Puts a .glb file, Model or Shape on the stage, posed at `t` (0..1) of a clip. `skin` is a picture's path."""
    with tempfile.NamedTemporaryFile(suffix=".glb") as scratch:
        if not isinstance(model, (str, Path)):
            save(model, scratch.name)
            model = scratch.name
        before = set(bpy.data.objects)
        bpy.ops.import_scene.gltf(filepath=str(model), loglevel=50)

    stand = bpy.data.objects.new("stand", None)
    for thing in set(bpy.data.objects) - before - {stand}:
        thing.parent = thing.parent or stand
        if skin and thing.type == "MESH":
            thing.data["skin"] = str(skin)
        if thing.animation_data:
            _pose(thing, clip, t)
    stand.location, stand.rotation_euler = at, rotation(z=turn)
    bpy.context.collection.objects.link(stand)


def _pose(rig, clip, t):
    actions = {track.name: track.strips[0].action for track in rig.animation_data.nla_tracks}
    action = actions.get(clip, rig.animation_data.action)
    rig.animation_data_clear()
    for curve in action.fcurves:
        rig.path_resolve(curve.data_path)[curve.array_index] = curve.evaluate(action.frame_range[1] * t)


def view(eye, target, size=(360, 640), fov=60, fog=None, sun=SUN):
    """The stage as an RGBA image. `fov` spans the picture's height; `fog` is (colour, start, end)."""
    scene = bpy.context.scene
    materials = {skin: _toon(fog, sun, skin) for skin in {mesh.get("skin") for mesh in bpy.data.meshes}}
    for mesh in bpy.data.meshes:
        mesh.materials.clear()
        mesh.materials.append(materials[mesh.get("skin")])

    lens = bpy.data.cameras.new("lens")
    lens.sensor_fit, lens.clip_end = "VERTICAL", 2000
    lens.angle_y = radians(fov)
    scene.camera = bpy.data.objects.new("camera", lens)
    scene.collection.objects.link(scene.camera)
    scene.camera.location = eye
    scene.camera.rotation_euler = (Vector(target) - Vector(eye)).to_track_quat("-Z", "Y").to_euler()

    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.transparent_max_bounces = 6, False, 32
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    scene.render.resolution_x, scene.render.resolution_y = size
    with tempfile.NamedTemporaryFile(suffix=".png") as scratch:
        scene.render.filepath = scratch.name
        bpy.ops.render.render(write_still=True)
        return Image.open(scratch.name).convert("RGBA")


def portrait(size=256, yaw=35, pitch=22, sun=SUN):
    """Everything on the stage, cropped to fill a square. Yaw 0 looks at a model's face, 90 at its +x side."""
    graph = bpy.context.evaluated_depsgraph_get()
    things = [thing.evaluated_get(graph) for thing in bpy.data.objects if thing.type == "MESH"]
    points = np.array([thing.matrix_world @ vertex.co for thing in things for vertex in thing.data.vertices])
    centre = (points.min(0) + points.max(0)) / 2
    distance = np.linalg.norm(points - centre, axis=1).max() / sin(radians(12))
    eye = Vector(centre) + rotation(x=-pitch, z=yaw).to_matrix() @ Vector((0, -distance, 0))

    picture = view(eye, centre, (size * 3 // 2,) * 2, fov=24, sun=sun)
    picture = picture.crop(picture.getchannel("A").getbbox())
    side = int(max(picture.size) * 1.12)
    square = Image.new("RGBA", (side, side))
    square.paste(picture, ((side - picture.width) // 2, (side - picture.height) // 2))
    return square.resize((size, size), Image.LANCZOS)


def over(picture, colour):
    return Image.alpha_composite(Image.new("RGBA", picture.size, colour), picture)


def save_png(picture, path):
    picture.save(path)
    subprocess.run(["pngquant", "--force", "--strip", "--output", path, path], check=True)


def icon(model, path, size=256, yaw=35, pitch=22, outline=3, clip=None, t=0.0, skin=None, sun=SUN):
    """Writes a transparent picture of a .glb file, Model or Shape with an ink outline so many pixels wide."""
    clear()
    load(model, clip=clip, t=t, skin=skin)
    picture = portrait(size, yaw, pitch, sun)
    ink = Image.new("RGBA", picture.size, INK)
    ink.putalpha(
        picture.getchannel("A").filter(ImageFilter.GaussianBlur(outline / 2)).point(lambda a: min(255, a * 12))
    )
    save_png(Image.alpha_composite(ink, picture) if outline else picture, path)


def contact_sheet(path, models, clip, yaw, pitch, size):
    shots = [(model, t) for model in models for t in ((0, 0.25, 0.5, 0.75) if clip else (0,))]
    columns = min(len(shots), 8)
    page = Image.new("RGBA", (columns * size, -(-len(shots) // columns) * size))
    for index, (model, t) in enumerate(shots):
        clear()
        load(model, clip=clip, t=t)
        tile = portrait(size, yaw, pitch)
        ImageDraw.Draw(tile).text((4, 2), Path(model).stem, fill=INK)
        page.paste(tile, (index % columns * size, index // columns * size))
    over(page, SEA).save(path)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="art/lib/sheet")
    parser.add_argument("path")
    parser.add_argument("models", nargs="+")
    parser.add_argument("--clip")
    for option, default in {"--yaw": 35, "--pitch": 22, "--size": 200}.items():
        parser.add_argument(option, type=int, default=default)
    contact_sheet(**vars(parser.parse_intermixed_args(arguments())))
