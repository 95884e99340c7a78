"""Curves and cel painting. A curve is written as the points it passes through, "x,y x,y! ...", where ! is a corner."""
import zlib
from typing import NamedTuple

import numpy as np
from sprites.shapes import element, filled, group, path, placed, swollen

INK = "#1B0F33"
LINE = 2.7
STEPS = 10


class Tone(NamedTuple):
    """One material's flat colours; `line` is for creases and seams within it."""
    light: str
    base: str
    shade: str
    line: str


def _spline(points, closed):
    knots = [(np.array(word.rstrip("!").split(","), float), word.endswith("!")) for word in points.split()]
    count = len(knots)

    def heading(i):
        if knots[i][1] or not closed and i in (0, count - 1):
            return None
        before, here, after = (knots[(i + step) % count][0] for step in (-1, 0, 1))
        return _unit(_unit(here - before) + _unit(after - here))

    samples = []
    t = np.linspace(0, 1, STEPS, endpoint=False)[:, None]
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        a, d = knots[i][0], knots[j][0]
        leave, arrive = _headings(_unit(d - a), heading(i), heading(j))
        reach = np.linalg.norm(d - a) * 0.35
        b, c = a + leave * reach, d - arrive * reach
        samples.extend((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d)
    return np.array(samples if closed else samples + [knots[-1][0]])


def _headings(chord, leave, arrive):
    """At a corner the curve carries on as the arc that its other end began."""
    def reflected(other):
        return chord if other is None else 2 * np.dot(other, chord) * chord - other

    return reflected(arrive) if leave is None else leave, reflected(leave) if arrive is None else arrive


def _unit(vector):
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-6)


def _outline(samples):
    """Always wound one way, so that overlapping shapes add up."""
    x, y = samples.T
    if np.dot(x, np.roll(y, 1)) < np.dot(y, np.roll(x, 1)):
        samples = samples[::-1]
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in samples) + "Z")


def shape(*curves):
    return "".join(_outline(_spline(points, closed=True)) for points in curves)


def _ribbon(points, half_width, rounded=False):
    spine = _spline(points, closed=False)
    run = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(spine, axis=0), axis=1))])
    along = _unit(np.gradient(spine, axis=0))
    reach = half_width(run / run[-1])[:, None]
    across, along = along[:, ::-1] * (1, -1) * reach, along * reach
    turn = np.linspace(0, np.pi, STEPS if rounded else 0)[:, None]
    tip = spine[-1] + across[-1] * np.cos(turn) + along[-1] * np.sin(turn)
    root = spine[0] - across[0] * np.cos(turn) - along[0] * np.sin(turn)
    return _outline(np.concatenate([spine + across, tip, (spine - across)[::-1], root]))


def tube(points, *widths):
    """A round-ended shape along a curve, whose widths are spread evenly over its length."""
    return _ribbon(points, lambda t: np.interp(t, np.linspace(0, 1, len(widths)), widths) / 2, rounded=True)


def brush(paint, width, *curves, opacity=1):
    """Strokes that swell in the middle and end in points."""
    strokes = (_ribbon(points, lambda t: np.abs(np.sin(np.pi * t)) ** 0.7 * width / 2) for points in curves)
    return filled("".join(strokes), paint, opacity)


def line(paint, width, *curves, opacity=1):
    return filled("".join(tube(points, width) for points in curves), paint, opacity)


def patch(paint, *curves, opacity=1):
    return filled(shape(*curves), paint, opacity)


def _defined(tag, content, **attributes):
    """A definition and its reference. It is named after its content, so fragments can be combined freely."""
    name = f"d{zlib.crc32(repr((content, attributes)).encode()):x}"
    return element(tag, content, id=name, **attributes), f"url(#{name})"


def within(outline, *content):
    definition, reference = _defined("clipPath", outline)
    return definition + group(*content, clip_path=reference)


def _faded(tag, outline, colour, opacity, **geometry):
    stops = "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=alpha)
                    for offset, alpha in ((0, opacity), (1, 0)))
    definition, reference = _defined(tag, stops, **geometry)
    return definition + filled(outline, reference)


def glow(outline, colour, opacity=1):
    return _faded("radialGradient", outline, colour, opacity)


def wash(colour, full_at, gone_at, opacity=1):
    """A colour that fades away between two heights, for use within a shape."""
    return _faded("linearGradient", path("M-500 -500H500V1300H-500Z"), colour, opacity,
                  gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=full_at, y2=gone_at)


def inked(outline, weight=LINE):
    """The line is heavier on the side away from the light."""
    ink = swollen(outline, INK, weight)
    return ink + placed(ink, weight * 0.3, weight * 0.4)


def cel(outline, tone, *details, depth=12, weight=LINE):
    """An inked shape lit from the upper left: a shadow `depth` wide and a bright rim on its far side, then details."""
    lit = placed(filled(outline, tone.base), -depth, -depth * 0.35)
    rim = filled(outline, tone.light, 0.8) + placed(filled(outline, tone.shade), -3.5, 0) if depth >= 10 else ""
    return inked(outline, weight) + filled(outline, tone.shade) + within(outline, rim, lit, *details)


def flipped(drawing):
    return group(drawing, transform="scale(-1 1)")
