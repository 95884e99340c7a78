"""Flat outlines: lists of corners, each (a, b) or, to round it, (a, b, radius)."""
import math

import numpy as np
from scipy.interpolate import CubicSpline

from .space import unit

# A corner that turns by less than this is part of a curve, and is not bevelled.
GENTLE_TURN = math.radians(28)
# Corners up to this radius are one facet: smooth normals make them look round.
SINGLE_FACET_RADIUS = 7
FACET_TURN = math.radians(24)
SMALLEST_RADIUS = 0.4


def arc(radius, start, end, steps=8, centre=(0, 0)):
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [(centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)) for angle in angles]


def circle(radius, sides=24, centre=(0, 0)):
    """A regular polygon with a flat side, not a corner, on the first axis."""
    start = 180 / sides
    return arc(radius, start, start + 360, sides, centre)[:-1]


def rectangle(a0, a1, b0, b1, radius=0):
    return [(a0, b0, radius), (a1, b0, radius), (a1, b1, radius), (a0, b1, radius)]


def spline(points, steps=16):
    """A smooth curve through points of any dimension."""
    points = np.array(points, float)
    distances = np.append(0, np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1)))
    curve = CubicSpline(distances, points, bc_type="natural")
    return [tuple(point) for point in curve(np.linspace(0, distances[-1], steps + 1))]


class Outline:
    """A closed outline that can be traced at any inset with the same number of points."""

    def __init__(self, corners, bevel):
        self.points = np.array([corner[:2] for corner in corners], float)
        following = np.roll(self.points, -1, axis=0)
        self.winding = np.sign(np.cross(self.points, following).sum())
        self.leaving = unit(following - self.points)
        self.arriving = np.roll(self.leaving, 1, axis=0)
        self.turns = np.arctan2(np.cross(self.arriving, self.leaving), (self.arriving * self.leaving).sum(axis=1))
        self.radii = [self._radius(corner, turn, bevel) for corner, turn in zip(corners, self.turns)]

    def _radius(self, corner, turn, bevel):
        if len(corner) > 2 and corner[2]:
            return corner[2]
        return bevel if turn * self.winding > GENTLE_TURN else 0

    def trace(self, inset=0.0):
        """Returns the points and, for the edge that leaves each one, whether it belongs to a rounded corner."""
        bisectors = unit(self.arriving + self.leaving)
        inwards = np.column_stack([-bisectors[:, 1], bisectors[:, 0]]) * self.winding
        corners = self.points + inwards * (inset / np.maximum(np.cos(self.turns / 2), 0.3))[:, None]
        lengths = np.linalg.norm(np.roll(corners, -1, axis=0) - corners, axis=1)
        reaches = np.array([self._reach(index, inset) for index in range(len(corners))])
        room = np.minimum(1, 0.98 * lengths / np.maximum(reaches + np.roll(reaches, -1), 1e-9))
        reaches *= np.minimum(room, np.roll(room, 1))
        points, rounded = [], []
        for index, corner in enumerate(corners):
            curve = self._round(index, corner, reaches[index])
            points += curve
            rounded += [True] * (len(curve) - 1) + [False]
        return np.array(points), rounded

    def _reach(self, index, inset):
        """How far along its two edges a corner's rounding extends."""
        if not self.radii[index]:
            return 0.0
        radius = self.radii[index] - inset * np.sign(self.turns[index]) * self.winding
        return max(radius, SMALLEST_RADIUS) * math.tan(abs(self.turns[index]) / 2)

    def _round(self, index, corner, reach):
        turn = abs(self.turns[index])
        if not self.radii[index] or turn < 1e-3:
            return [corner]
        facets = 1 if self.radii[index] <= SINGLE_FACET_RADIUS else math.ceil(turn / FACET_TURN)
        controls = np.array([corner - self.arriving[index] * reach, corner, corner + self.leaving[index] * reach])
        # A rational quadratic curve with this middle weight is an exact circular arc.
        weights = [np.array([(1 - t) ** 2, 2 * t * (1 - t) * math.cos(turn / 2), t * t])
                   for t in np.linspace(0, 1, facets + 1)]
        return [weight @ controls / weight.sum() for weight in weights]
