"""Writes models as compact .glb files that are the same byte for byte on every run."""

import json
import struct
from pathlib import Path

import numpy as np

from .colour import linear
from .model import Model, Node, Pose
from .shape import Shape, rotation

COMPONENTS = {"int8": 5120, "uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _y_up(vectors):
    return np.asarray(vectors, float)[..., [0, 2, 1]] * (1, 1, -1)


def _quaternion(turn):
    w, x, y, z = rotation(*turn).to_quaternion()
    return [x, z, -y, w]


def _skin(shape, bones):
    """Each point's four strongest bones, and weights that add up to 255."""
    weights = np.zeros((len(shape.points), max(4, len(bones))))
    for name, weight in shape.weights.items():
        weights[:, bones.index(name)] = weight
    weights[weights.sum(1) == 0, 0] = 1

    joints = np.argsort(-weights, axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(weights, joints, 1)
    weights = np.floor(weights / weights.sum(1, keepdims=True) * 255)
    weights[:, 0] += 255 - weights.sum(1)
    return joints * (weights > 0), weights


class _Document:
    def __init__(self):
        self.json = {}
        self.binary = bytearray()
        self.accessors = {}
        self.meshes = {}

    def add(self, kind, **entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def accessor(self, values, dtype="float32", bounded=False, normalized=False):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, dtype, bounded, normalized)
        if key in self.accessors:
            return self.accessors[key]

        # Vertex attributes must start on four-byte boundaries.
        is_padded = values.shape[1] * values.itemsize == 3
        data = np.pad(values, ((0, 0), (0, int(is_padded)))).tobytes()
        stride = {"byteStride": 4} if is_padded else {}
        view = self.add("bufferViews", buffer=0, byteOffset=len(self.binary), byteLength=len(data), **stride)
        self.binary += data + bytes(-len(data) % 4)

        entry = dict(bufferView=view, componentType=COMPONENTS[dtype], count=len(values), type=TYPES[values.shape[1]])
        if bounded:
            entry.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        if normalized:
            entry.update(normalized=True)
        self.accessors[key] = self.add("accessors", **entry)
        return self.accessors[key]

    def mesh(self, name, shape, bones=()):
        order = shape.triangles.ravel()
        colours = np.pad(linear(shape.colours.reshape(-1, 3)), ((0, 0), (0, 1)), constant_values=1)
        columns = {
            "POSITION": (_y_up(shape.points).round(4)[order] + 0.0, dict(bounded=True)),
            "NORMAL": ((_y_up(shape.normals) * 127).round()[order], dict(dtype="int8", normalized=True)),
            "COLOR_0": ((colours * 255).round(), dict(dtype="uint8", normalized=True)),
        }
        if shape.uvs.any():
            columns["TEXCOORD_0"] = (shape.uvs.reshape(-1, 2).round(4), {})
        if bones:
            joints, weights = _skin(shape, bones)
            columns["JOINTS_0"] = (joints[order], dict(dtype="uint8"))
            columns["WEIGHTS_0"] = (weights[order], dict(dtype="uint8", normalized=True))

        table = np.hstack([values for values, _ in columns.values()])
        _, firsts, indices = np.unique(table, axis=0, return_index=True, return_inverse=True)
        by_first_use = np.argsort(firsts)
        kept = firsts[by_first_use]
        attributes = {key: self.accessor(values[kept], **form) for key, (values, form) in columns.items()}
        indices = self.accessor(np.argsort(by_first_use)[indices], "uint16" if len(kept) < 65535 else "uint32")
        return self.add("meshes", name=name, primitives=[dict(attributes=attributes, indices=indices)])

    def node(self, node):
        entry = dict(name=node.name)
        if any(node.at):
            entry["translation"] = _y_up(node.at).round(4).tolist()
        if any(node.turn):
            entry["rotation"] = _quaternion(node.turn)
        if node.shape:
            if node.shape not in self.meshes:
                self.meshes[node.shape] = self.mesh(node.name, node.shape)
            entry["mesh"] = self.meshes[node.shape]
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return self.add("nodes", **entry)

    def rigged(self, model):
        """Adds the skeleton, its skin and its clips, and returns their top nodes."""
        joints, rests, tops, binds = {}, {}, [], []
        for name, (parent, head) in model.bones.items():
            rests[name] = np.subtract(head, model.bones[parent][1] if parent else 0)
            joints[name] = self.node(Node(name, at=rests[name]))
            siblings = self.json["nodes"][joints[parent]].setdefault("children", []) if parent else tops
            siblings.append(joints[name])
            binds.append(np.vstack([np.eye(4)[:3], [*-_y_up(head), 1]]))

        for name, clip in model.clips.items():
            self.clip(name, clip, joints, rests)
        skin = self.add("skins", joints=list(joints.values()), inverseBindMatrices=self.accessor(binds))
        if not model.shape:
            return tops
        return tops + [self.add("nodes", name="Mesh", mesh=self.mesh("Mesh", model.shape, list(joints)), skin=skin)]

    def clip(self, name, clip, joints, rests):
        moments = np.linspace(0, 1, clip.keys)
        frames = [clip.pose(t) for t in moments]
        times = self.accessor(moments * clip.seconds, bounded=True)
        samplers, channels = [], []
        for bone in dict.fromkeys(bone for frame in frames for bone in frame):
            poses = [frame.get(bone, Pose()) for frame in frames]
            poses = [pose if isinstance(pose, Pose) else Pose(pose) for pose in poses]
            tracks = {"rotation": [_quaternion(pose.turn) for pose in poses]}
            if any(any(pose.move) for pose in poses):
                tracks["translation"] = [_y_up(rests[bone] + pose.move) for pose in poses]
            if any(tuple(pose.scale) != (1, 1, 1) for pose in poses):
                tracks["scale"] = [np.abs(_y_up(pose.scale)) for pose in poses]
            for path, values in tracks.items():
                channels.append(dict(sampler=len(samplers), target=dict(node=joints[bone], path=path)))
                samplers.append(dict(input=times, output=self.accessor(np.round(values, 5))))
        self.add("animations", name=name, samplers=samplers, channels=channels)

    def packed(self, tops):
        extensions = ["KHR_mesh_quantization"]
        self.json.update(asset={"version": "2.0"}, scene=0, scenes=[{"nodes": tops}])
        self.json.update(buffers=[{"byteLength": len(self.binary)}])
        self.json.update(extensionsUsed=extensions, extensionsRequired=extensions)
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def save(model, path):
    """Writes a Model or a bare Shape, whose own mesh becomes the node "Mesh". Returns the number of triangles."""
    model = Model(model) if isinstance(model, Shape) else model
    document = _Document()
    if model.bones:
        tops = document.rigged(model)
    else:
        tops = [document.node(Node("Mesh", model.shape))] if model.shape else []
    tops += [document.node(node) for node in model.nodes]

    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(document.packed(tops))
    drawn = [document.json.get("meshes", ())[node["mesh"]] for node in document.json["nodes"] if "mesh" in node]
    return sum(document.json["accessors"][mesh["primitives"][0]["indices"]]["count"] for mesh in drawn) // 3
