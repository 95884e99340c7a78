"""Polygon meshes and the operations on them."""
from typing import NamedTuple

import bpy
import numpy as np

from .materials import Material
from .space import AXES, apply, transform


class Surface(NamedTuple):
    material: Material
    # A bevel borrows the normals of the faces beside it, which keeps those flat and makes it look round.
    is_bevel: bool = False


class Shape:
    def __init__(self, points=(), faces=(), surfaces=()):
        self.points = np.array(points, float).reshape(-1, 3)
        self.faces = list(faces)
        self.surfaces = list(surfaces)

    def __add__(self, other):
        return join([self, other])

    def transformed(self, matrix):
        is_mirror = np.linalg.det(matrix) < 0
        faces = [face[::-1] for face in self.faces] if is_mirror else self.faces
        return Shape(apply(matrix, self.points), faces, self.surfaces)

    def moved(self, x=0, y=0, z=0):
        return self.transformed(transform(at=(x, y, z)))

    def turned(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.transformed(transform(about, (x, y, z)) @ transform(np.negative(about)))

    def scaled(self, x=1, y=1, z=1):
        return self.transformed(transform(scale=(x, y, z)))

    def warped(self, warp):
        """Moves every point (x, y, z) to `warp(x, y, z)`."""
        return Shape([warp(*point) for point in self.points], self.faces, self.surfaces)

    def made_of(self, material):
        return Shape(self.points, self.faces, [surface._replace(material=material) for surface in self.surfaces])

    def faceted(self):
        """The shape with every face flat, however gently it meets its neighbours."""
        return join(Shape(self.points[list(face)], [range(len(face))], [surface])
                    for face, surface in zip(self.faces, self.surfaces))

    def mirrored(self, axis="z"):
        """The shape together with its reflection."""
        return self + self.scaled(**{axis: -1})

    def repeated(self, count, x=0, y=0, z=0):
        return join(self.moved(x * index, y * index, z * index) for index in range(count))

    def around(self, count, axis="y"):
        """Copies spread evenly round an axis."""
        return join(self.turned(**{axis: 360 * index / count}) for index in range(count))

    def bounds(self, axis):
        values = self.points[:, AXES[axis]]
        return values.min(), values.max()

    def cut(self, *cutters):
        """Carves out each cutter in turn; the new walls take its material. No operand may overlap itself."""
        shape = self
        for cutter in cutters:
            shape = _boolean(shape, cutter, "DIFFERENCE")
        return shape

    def trimmed(self, other):
        """Keeps only what lies inside the other shape."""
        return _boolean(self, other, "INTERSECT")


def join(shapes):
    points, faces, surfaces = [], [], []
    for shape in shapes:
        faces += [tuple(index + len(points) for index in face) for face in shape.faces]
        points += list(shape.points)
        surfaces += shape.surfaces
    return Shape(points, faces, surfaces)


def _boolean(first, second, operation):
    # Material slots are what Blender carries through a boolean, so each surface travels as one.
    palette = list(dict.fromkeys(first.surfaces + second.surfaces))
    slots = [bpy.data.materials.new("Slot") for _ in palette]
    target, tool = (_operand(shape, palette, slots) for shape in (first, second))
    modifier = target.modifiers.new("Boolean", "BOOLEAN")
    modifier.operation, modifier.object, modifier.solver = operation, tool, "EXACT"
    mesh = target.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    result = Shape([vertex.co[:] for vertex in mesh.vertices], [tuple(face.vertices) for face in mesh.polygons],
                   [palette[face.material_index] for face in mesh.polygons])
    bpy.data.batch_remove([target, tool, target.data, tool.data, *slots])
    return result


def _operand(shape, palette, slots):
    mesh = bpy.data.meshes.new("Operand")
    mesh.from_pydata(shape.points.tolist(), [], shape.faces)
    for slot in slots:
        mesh.materials.append(slot)
    mesh.polygons.foreach_set("material_index", [palette.index(surface) for surface in shape.surfaces])
    operand = bpy.data.objects.new("Operand", mesh)
    bpy.context.scene.collection.objects.link(operand)
    return operand
