"""Transforms in game space, as 4x4 matrices."""
import numpy as np
from scipy.spatial.transform import Rotation

AXES = {"x": 0, "y": 1, "z": 2}


def rotation(turn):
    """Turns about x, then y, then z. A positive angle takes y towards z, z towards x and x towards y."""
    return Rotation.from_euler("xyz", turn, degrees=True)


def transform(at=(0, 0, 0), turn=(0, 0, 0), scale=(1, 1, 1)):
    matrix = np.identity(4)
    matrix[:3, :3] = rotation(turn).as_matrix() * scale
    matrix[:3, 3] = at
    return matrix


def apply(matrix, points):
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)
