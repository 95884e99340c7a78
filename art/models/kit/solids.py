"""The solids that every model starts from. All are closed, so any of them can cut or be cut."""
import math

import numpy as np

from .outline import SINGLE_FACET_RADIUS, Outline, arc, circle, rectangle
from .shape import Shape, Surface
from .space import unit

# Where an outline's (a, b, depth) goes for each axis: it is drawn in (x, y), (x, z) or (z, y).
PLACEMENT = {"z": [0, 1, 2], "y": [0, 2, 1], "x": [2, 1, 0]}
ROUND_EDGE_FACETS = 3


def extrude(corners, start, end, material, bevel=2.0, axis="z", chamfer=None):
    """An outline swept from `start` to `end` along an axis, with its edges rounded by `bevel`.

    The outline is drawn in (x, y) for the axis z, in (x, z) for y and in (z, y) for x.
    `chamfer=(inset, depth)` gives both ends a wide flat slope in place of the rounding.
    """
    start, end = sorted((start, end))
    bevel = min(bevel, 0.49 * (end - start))
    outline = Outline(corners, bevel)
    edge = [(chamfer[0], 0), (0, chamfer[1])] if chamfer else _rounded_edge(bevel)
    levels = [(inset, start + depth) for inset, depth in edge] + [(inset, end - depth) for inset, depth in edge[::-1]]
    rings = [[(a, b, level) for a, b in outline.trace(inset)[0]] for inset, level in levels]
    bands = [not chamfer and band != len(edge) - 1 for band in range(len(rings) - 1)]
    return _skin(np.array(rings)[:, :, PLACEMENT[axis]], material, bands, outline.trace()[1])


def box(x, y, z, material, bevel=2.0, radius=0):
    """A box over three (from, to) ranges. `radius` rounds the corners that are seen from the front."""
    return extrude(rectangle(*x, *y, radius), *z, material, bevel)


def lathe(profile, material, sides=24, axis="y", bevel=1.5, closed=False):
    """Spins corners (position along the axis, radius[, rounding]). The ends are capped unless `closed` makes a ring.

    With eight sides or fewer the result is a faceted prism.
    """
    if closed:
        points, bands = Outline(profile, bevel).trace()
    else:
        points, bands = _capped_profile(profile, bevel)
    rings = [[(a * radius, b * radius, level) for a, b in circle(1, sides)] for level, radius in points]
    return _skin(np.array(rings)[:, :, PLACEMENT[axis]], material, bands, closed=closed)


def cylinder(radius, start, end, material, sides=24, axis="y", bevel=1.5, bore=0):
    """A rod, or with a `bore` radius a pipe."""
    profile = [(start, radius), (end, radius)] + ([(end, bore), (start, bore)] if bore else [])
    return lathe(profile, material, sides, axis, bevel, closed=bool(bore))


def sphere(radius, material, sides=16):
    return lathe(arc(radius, 180, 0, sides // 2), material, sides, bevel=0)


def torus(radius, thickness, material, sides=24, axis="y", tube_sides=8):
    """A ring round an axis; `thickness` is the radius of its tube."""
    profile = circle(thickness, tube_sides, (0, radius))
    rings = [[(a * reach, b * reach, level) for a, b in circle(1, sides)] for level, reach in profile]
    return _skin(np.array(rings)[:, :, PLACEMENT[axis]], material, [True] * tube_sides, closed=True)


def loft(sections, material, axis="y", bevel=0.0):
    """Joins (position along the axis, outline) sections whose corners correspond one to one."""
    traces = [(level, *Outline(corners, bevel).trace()) for level, corners in sections]
    rings = [[(a, b, level) for a, b in points] for level, points, _ in traces]
    return _skin(np.array(rings)[:, :, PLACEMENT[axis]], material, [False] * len(rings), traces[0][2])


def tube(path, radius, material, sides=8, closed=False):
    """A wire through 3D points (see `spline` and `helix`). `radius` is one number, or one for each point."""
    path = np.array(path, float)
    tangents = np.roll(path, -1, axis=0) - np.roll(path, 1, axis=0) if closed else np.gradient(path, axis=0)
    # Starting across the direction in which the path varies least keeps a flat loop from twisting.
    across = np.identity(3)[np.abs(unit(tangents)).max(axis=0).argmin()]
    rings = []
    for point, tangent, size in zip(path, unit(tangents), np.broadcast_to(radius, len(path))):
        across = unit(across - tangent * (across @ tangent))
        rings.append([point + across * a + np.cross(tangent, across) * b for a, b in circle(size, sides)])
    return _skin(np.array(rings), material, [True] * len(rings), closed=closed)


def helix(radius, start, end, turns, axis="y", steps_per_turn=12):
    """The path of a coil, for `tube`."""
    steps = round(turns * steps_per_turn)
    points = np.column_stack([arc(radius, 0, 360 * turns, steps), np.linspace(start, end, steps + 1)])
    return points[:, PLACEMENT[axis]]


def _rounded_edge(bevel):
    """The (inset, depth) steps from an end face to the side wall."""
    if not bevel:
        return [(0, 0)]
    facets = 1 if bevel <= SINGLE_FACET_RADIUS else ROUND_EDGE_FACETS
    angles = np.linspace(0, math.pi / 2, facets + 1)
    return [(bevel * (1 - math.sin(angle)), bevel * (1 - math.cos(angle))) for angle in angles]


def _capped_profile(profile, bevel):
    """Rounds an open profile as if it were closed along the axis."""
    walls = [corner for corner in profile if corner[1] > 1e-6]
    outline = Outline([(profile[0][0], 0), *walls, (profile[-1][0], 0)], bevel)
    outline.radii[0] = outline.radii[-1] = 0
    points, bands = outline.trace()
    first = 1 if profile[0][1] > 1e-6 else 0
    last = -1 if profile[-1][1] > 1e-6 else None
    return points[first:last], bands[first:last]


def _skin(rings, material, bevel_bands, bevel_columns=None, closed=False):
    """Stretches faces over rings of points, facing outwards. A ring that has shrunk to a point becomes a pole."""
    count, size = rings.shape[:2]
    is_pole = np.ptp(rings, axis=1).max(axis=1) < 1e-6
    index = [[ring * size + (0 if is_pole[ring] else column) for column in range(size)] for ring in range(count)]
    faces, surfaces = [], []
    for ring in range(count if closed else count - 1):
        near, far = index[ring], index[(ring + 1) % count]
        for column in range(size):
            following = (column + 1) % size
            faces.append(tuple(dict.fromkeys((near[column], near[following], far[following], far[column]))))
            surfaces.append(Surface(material, bool(bevel_bands[ring] or bevel_columns and bevel_columns[column])))
    if not closed:
        caps = [tuple(cap) for cap in (index[0][::-1], index[-1]) if cap[0] != cap[1]]
        faces += caps
        surfaces += [Surface(material)] * len(caps)
    points = rings.reshape(-1, 3)
    if _signed_volume(points, faces) < 0:
        faces = [face[::-1] for face in faces]
    return Shape(points, faces, surfaces)


def _signed_volume(points, faces):
    fans = [(face[0], face[corner], face[corner + 1]) for face in faces for corner in range(1, len(face) - 1)]
    return np.linalg.det(points[np.array(fans)]).sum() / 6
