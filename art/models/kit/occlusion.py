"""Ambient occlusion, baked into vertex colours.

A large face has few vertices, and they often lie inside a neighbouring part. So light is sampled over each
triangle's visible area and shared among its vertices, instead of being measured at the vertices themselves.
"""
import numpy as np
from mathutils.bvhtree import BVHTree

from .space import unit

REACH = 70
LIFT = 0.3
RAYS_PER_TRIANGLE = (8, 400)
AREA_PER_RAY = 12
DARKEST = 0.3
# Few distinct shades compress far better, and interpolation hides the steps.
SHADES = 24


def bake_occlusion(batches):
    solid = [batch for batch in batches if batch.material.is_opaque]
    if not solid:
        return
    corners = np.concatenate([batch.model_positions[batch.triangles] for batch in solid]).reshape(-1, 3)
    tree = BVHTree.FromPolygons(corners.tolist(), np.arange(len(corners)).reshape(-1, 3).tolist())
    for batch in solid:
        if not batch.material.strength:
            light = DARKEST + (1 - DARKEST) * _openness(batch, tree)
            batch.colours *= (np.rint(light * SHADES) / SHADES)[:, None]


def _openness(batch, tree):
    random = np.random.default_rng(0)
    corners = batch.model_positions[batch.triangles]
    crosses = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    areas = np.linalg.norm(crosses, axis=1) / 2
    counts = np.clip(areas / AREA_PER_RAY, *RAYS_PER_TRIANGLE).astype(int)
    owners = np.repeat(np.arange(len(corners)), counts)
    shares = random.dirichlet((1, 1, 1), len(owners))
    normals = unit(crosses)[owners]
    origins = np.einsum("ij,ijk->ik", shares, corners[owners]) + normals * LIFT
    directions = unit(normals + unit(random.normal(size=normals.shape)))
    light, counted = np.array([_cast(tree, *ray) for ray in zip(origins.tolist(), directions.tolist())]).T
    weights = shares * (counted * (areas / counts)[owners])[:, None]
    vertices, size = batch.triangles[owners].ravel(), len(batch.positions)
    lit = np.bincount(vertices, (weights * light[:, None]).ravel(), size)
    return lit / np.maximum(np.bincount(vertices, weights.ravel(), size), 1e-9)


def _cast(tree, origin, direction):
    """Returns the light along a ray, and whether it counts: one that meets a face's back began inside a part."""
    _, normal, _, distance = tree.ray_cast(origin, direction)
    if normal is None:
        return 1.0, 1.0
    is_buried = normal.x * direction[0] + normal.y * direction[1] + normal.z * direction[2] > 0
    return min(distance / REACH, 1.0) ** 2, float(not is_buried)
