"""Turns a model's shapes into shaded triangles, one batch for each material of each node."""
import math
from dataclasses import dataclass

import bmesh
import numpy as np

from .materials import Material
from .model import Node
from .space import apply, unit

CREASE_COSINE = math.cos(math.radians(33))
BEVEL_COSINE = math.cos(math.radians(75))
# A bevel's own normal counts only where no proper face meets the vertex.
BEVEL_WEIGHT = 1e-4
NORMAL_STEPS = 127
POSITION_STEPS = 16


@dataclass
class Batch:
    node: Node
    material: Material
    positions: np.ndarray
    normals: np.ndarray
    triangles: np.ndarray
    colours: np.ndarray

    @property
    def model_positions(self):
        return apply(self.node.matrix, self.positions)

    @property
    def model_normals(self):
        return unit(self.normals @ self.node.matrix[:3, :3].T)


def triangulate(model):
    return [batch for node in model.nodes for batch in _batches(node)]


def _batches(node):
    shape = node.shape
    mesh = bmesh.new()
    vertices = [mesh.verts.new(point) for point in shape.points]
    surfaces = {mesh.faces.new([vertices[index] for index in face]): surface
                for face, surface in zip(shape.faces, shape.surfaces)}
    mesh.normal_update()
    corners = {}
    for triangle in mesh.calc_loop_triangles():
        rows = corners.setdefault(surfaces[triangle[0].face].material, [])
        rows += [(*loop.vert.co, *_corner_normal(loop, surfaces)) for loop in triangle]
    mesh.free()
    return [_weld(node, material, np.array(rows)) for material, rows in corners.items()]


def _corner_normal(corner, surfaces):
    own = corner.face.normal
    is_bevel = surfaces[corner.face].is_bevel
    total = own * 1e-9
    for other in corner.vert.link_loops:
        other_is_bevel = surfaces[other.face].is_bevel
        if other.face.normal.dot(own) > (BEVEL_COSINE if is_bevel else CREASE_COSINE):
            total += other.face.normal * other.calc_angle() * (BEVEL_WEIGHT if other_is_bevel else 1)
    return total.normalized() if total.length else (0, 1, 0)


def _weld(node, material, corners):
    """Merges equal corners, numbering the vertices in order of first use, which compresses best."""
    steps = np.repeat([POSITION_STEPS, NORMAL_STEPS], 3)
    numbers = {}
    indices = [numbers.setdefault(tuple(row), len(numbers)) for row in np.rint(corners * steps).astype(int).tolist()]
    vertices = np.array(list(numbers)) / steps
    triangles = np.array([triangle for triangle in np.reshape(indices, (-1, 3)) if len(set(triangle)) == 3])
    batch = Batch(node, material, vertices[:, :3], vertices[:, 3:], triangles, np.ones((len(vertices), 3)))
    if material.paint:
        points = batch.model_positions - node.paint_origin
        batch.colours *= np.array([np.broadcast_to(material.paint(*point), 3) for point in points])
    return batch
