"""Writes a model as compact binary glTF. glTF's z points at the viewer, so everything is mirrored on the way out."""
import json
import struct

import numpy as np

from .mesh import NORMAL_STEPS
from .space import rotation

MIRROR = np.array([1, 1, -1])
MIRROR_QUATERNION = np.array([-1, -1, 1, 1])
COMPONENT_TYPES = {"int8": 5120, "uint8": 5121, "uint16": 5123, "float32": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
QUANTISATION, EMISSIVE_STRENGTH = "KHR_mesh_quantization", "KHR_materials_emissive_strength"


def encode_glb(model, batches):
    buffer = _Buffer()
    materials = list(dict.fromkeys(batch.material for batch in batches))
    nodes = [_node(node, model.nodes) for node in model.nodes]
    meshes = []
    for node, entry in zip(model.nodes, nodes):
        primitives = [_primitive(batch, materials, buffer) for batch in batches if batch.node is node]
        if primitives:
            entry["mesh"] = len(meshes)
            meshes.append({"name": node.name, "primitives": primitives})
    animations = [_animation(name, tracks, model.nodes, buffer) for name, tracks in model.animations.items()]
    document = {
        "asset": {"version": "2.0"},
        "extensionsUsed": [QUANTISATION, EMISSIVE_STRENGTH],
        "extensionsRequired": [QUANTISATION],
        "scene": 0,
        "scenes": [{"nodes": [index for index, node in enumerate(model.nodes) if not node.parent]}],
        "nodes": nodes,
        "meshes": meshes,
        "materials": [_material(material) for material in materials],
        **({"animations": animations} if animations else {}),
        "accessors": buffer.accessors,
        "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data)}],
    }
    chunks = _chunk(b"JSON", _padded(json.dumps(document, separators=(",", ":")).encode(), b" "))
    chunks += _chunk(b"BIN\0", buffer.data)
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def add(self, values, dtype, kind, target=None, **details):
        values = np.ascontiguousarray(values, dtype)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        if target == VERTEX_BUFFER:
            view["byteStride"] = values.strides[0]
        self.accessors.append({"bufferView": len(self.views), "componentType": COMPONENT_TYPES[dtype],
                               "count": len(values), "type": kind, **details})
        self.views.append(view)
        self.data += _padded(values.tobytes(), b"\0")
        return len(self.accessors) - 1


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _chunk(kind, data):
    return struct.pack("<I4s", len(data), kind) + data


def _numbers(values):
    return [round(float(value), 6) + 0.0 for value in values]


def _node(node, nodes):
    entry = {"name": node.name}
    if any(node.at):
        entry["translation"] = _numbers(node.at * MIRROR)
    if any(node.turn):
        entry["rotation"] = _numbers(rotation(node.turn).as_quat() * MIRROR_QUATERNION)
    children = [index for index, child in enumerate(nodes) if child.parent is node]
    if children:
        entry["children"] = children
    return entry


def _material(material):
    entry = {"name": material.name, "pbrMetallicRoughness": {
        "baseColorFactor": _numbers([*material.colour, material.opacity]),
        "metallicFactor": material.metallic,
        "roughnessFactor": material.roughness,
    }}
    if material.strength:
        entry["emissiveFactor"] = _numbers(material.emission)
        entry["extensions"] = {EMISSIVE_STRENGTH: {"emissiveStrength": material.strength}}
    if not material.is_opaque:
        entry["alphaMode"] = "BLEND"
    if material.is_halo:
        entry["extras"] = {"halo": True}
    return entry


def _primitive(batch, materials, buffer):
    positions = batch.positions * MIRROR
    # Attributes must be aligned to four bytes, so normals carry a spare one.
    normals = np.pad(np.rint(batch.normals * MIRROR * NORMAL_STEPS), ((0, 0), (0, 1)))
    colours = np.rint(np.pad(batch.colours.clip(0, 1), ((0, 0), (0, 1)), constant_values=1) * 255)
    return {
        "attributes": {
            "POSITION": buffer.add(positions, "float32", "VEC3", VERTEX_BUFFER,
                                   min=_numbers(positions.min(axis=0)), max=_numbers(positions.max(axis=0))),
            "NORMAL": buffer.add(normals, "int8", "VEC3", VERTEX_BUFFER, normalized=True),
            "COLOR_0": buffer.add(colours, "uint8", "VEC4", VERTEX_BUFFER, normalized=True),
        },
        "indices": buffer.add(batch.triangles[:, ::-1].ravel(), "uint16", "SCALAR", INDEX_BUFFER),
        "material": materials.index(batch.material),
    }


def _animation(name, tracks, nodes, buffer):
    samplers, channels = [], []
    for node, keys in tracks.items():
        times = np.array([key.time for key in keys], "float32")
        clock = buffer.add(times, "float32", "SCALAR", min=[float(times[0])], max=[float(times[-1])])
        for path, kind, values in (("translation", "VEC3", _translations(node, keys)),
                                   ("rotation", "VEC4", _rotations(node, keys))):
            channels.append({"sampler": len(samplers), "target": {"node": nodes.index(node), "path": path}})
            samplers.append({"input": clock, "output": buffer.add(values, "float32", kind), "interpolation": "LINEAR"})
    return {"name": name, "samplers": samplers, "channels": channels}


def _translations(node, keys):
    return [np.add(node.at, key.move) * MIRROR for key in keys]


def _rotations(node, keys):
    quaternions = [(rotation(key.turn) * rotation(node.turn)).as_quat() * MIRROR_QUATERNION for key in keys]
    for previous, current in zip(quaternions, quaternions[1:]):
        if previous @ current < 0:
            current *= -1
    return quaternions
