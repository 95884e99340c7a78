"""Finishes and small parts that the vapes, sabers and rackets share.

A relief faces the viewer and stands on z = 0, ready to be moved on to a face.
"""
import math

import numpy as np

from .kit import (Material, arc, box, circle, cylinder, extrude, join, lathe, loft, metal, plastic, rectangle, spline,
                  torus, tube)
from .kit.materials import linear

CHROME = metal("Chrome", "#e4eaf2", 0.2)
STEEL = metal("Steel", "#aab4c4", 0.34)
GUNMETAL = metal("Gunmetal", "#66708a", 0.38, 0.8)
GOLD = metal("Gold", "#ffcf66", 0.24)
BRASS = metal("Brass", "#e6b45c", 0.32)
COPPER = metal("Copper", "#f2935f", 0.28)
RUBBER = plastic("Rubber", "#383d52", 0.7)
SCREEN = plastic("Screen", "#0d1226", 0.25)

ROUND = 32
# How far a relief reaches into the face that carries it, so that it also sits well on a gentle curve.
FOOTING = 10
# The lit bars of each digit, lettered clockwise from the top, with g in the middle.
DIGITS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]
BARS = {"a": (0, 2, 0), "b": (1, 1, 90), "c": (1, -1, 90), "d": (0, -2, 0), "e": (-1, -1, 90), "f": (-1, 1, 90),
        "g": (0, 0, 0)}


def gradient(start, end, *colours, slant=0.0):
    """A paint that runs through the colours from one height to another."""
    levels, channels = np.linspace(start, end, len(colours)), np.transpose([linear(colour) for colour in colours])
    return lambda x, y, z: [np.interp(y + slant * x, levels, channel) for channel in channels]


def luminous(name, colour, opacity=1.0):
    """Glows faintly, so that it looks lit from within and still shows its shape."""
    return Material(name, linear(colour), 0.3, 0.12, opacity, linear(colour), 0.45)


def star(outer, inner, points):
    """An outline with its first point straight up."""
    corners = arc(1, 90, 450, 2 * points)[:-1]
    return [(a * radius, b * radius) for (a, b), radius in zip(corners, [outer, inner] * points)]


def symmetric(half):
    """Completes the right half of an outline."""
    return half + [(-corner[0], *corner[1:]) for corner in reversed(half) if corner[0]]


def cog(radius, depth, teeth):
    corners = circle(1, 4 * teeth)
    sizes = [radius, radius - depth, radius - depth, radius] * teeth
    return [(a * size, b * size) for (a, b), size in zip(corners, sizes)]


def barrel(radius, start, end, material, bevel=3):
    return cylinder(radius, start, end, material, ROUND, bevel=bevel)


def band(radius, level, material, thickness=4):
    return torus(radius, thickness, material, ROUND, tube_sides=6).moved(y=level)


def knurl(radius, start, end, material, teeth=28):
    """A ring with ridges for the fingers."""
    smooth, ridged = star(radius - 4, radius - 4, teeth), star(radius + 1, radius - 4, teeth)
    return loft([(start, smooth), (start + 4, ridged), (end - 4, ridged), (end, smooth)], material)


def swell(sections, material, steps=20, squareness=1.0):
    """A smooth body through (height, half width, half depth) sections, which a lower `squareness` makes boxier."""
    unit = np.array(circle(1, ROUND))
    unit = np.sign(unit) * np.abs(unit) ** squareness
    return loft([(level, (unit * size).tolist()) for level, *size in spline(sections, steps)], material)


def wire(points, radius, material, steps=16, sides=8):
    """A smooth rod through the points. `radius` may list sizes to pass through along the way."""
    sizes = np.atleast_1d(radius)
    return tube(spline(points, steps), np.interp(np.linspace(0, 1, steps + 1), np.linspace(0, 1, len(sizes)), sizes),
                material, sides)


def plate(corners, height, material, bevel=2.0):
    return extrude(corners, -height, FOOTING, material, bevel)


def pad(width, length, height, material, radius=6):
    return plate(rectangle(-width / 2, width / 2, -length / 2, length / 2, radius), height, material)


def disc(radius, height, material, sides=24, bevel=2.0):
    return cylinder(radius, -height, FOOTING, material, sides, "z", bevel)


def hoop(radius, thickness, material, sides=ROUND):
    return torus(radius, thickness, material, sides, "z", 6)


def dome(radius, height, material, sides=12):
    return lathe([(-height, 0), (-0.85 * height, 0.5 * radius), (-0.45 * height, 0.87 * radius), (0, radius)],
                 material, sides, "z", bevel=0)


def gem(radius, material, sides=6):
    return lathe([(-0.6 * radius, 0.45 * radius), (0, radius), (FOOTING, radius)], material, sides, "z", 0).faceted()


def screw(radius=10, material=STEEL):
    return disc(radius, 4, material, 12, 1.5) + cylinder(radius / 2, -4.4, 0, RUBBER, 6, "z", 0)


def lamp(corners, material):
    """A flat shape on a display."""
    return extrude(corners, -1.5, 0, material, 0)


def readout(number, height, material):
    """Seven-segment digits, centred."""
    step = height / 4
    bar = lamp([(step * a, step * b) for a, b in symmetric([(0.65, 0.22), (0.9, 0), (0.65, -0.22)])], material)
    text = str(number)
    return join(bar.turned(z=BARS[name][2])
                .moved(step * (BARS[name][0] + 3 * place - 1.5 * (len(text) - 1)), step * BARS[name][1])
                for place, digit in enumerate(text) for name in DIGITS[int(digit)])


def meter(count, width, height, material):
    """A centred row of lit cells."""
    pitch = width / count
    cell = lamp(rectangle(0.12 * pitch, 0.88 * pitch, -height / 2, height / 2), material)
    return cell.repeated(count, x=pitch).moved(-width / 2)


def dial(radius, start, end, count, material, length=12, width=4):
    """Marks along an arc."""
    mark = lamp(rectangle(radius - length, radius, -width / 2, width / 2), material)
    return join(mark.turned(z=angle) for angle in np.linspace(start, end, count))


def push_button(radius, rim, face, glow):
    """A domed button in a ring of light."""
    return (disc(radius, 10, rim, ROUND, 4) + hoop(0.78 * radius, 0.07 * radius, glow).moved(z=-10)
            + disc(0.66 * radius, 15, face, ROUND) + dome(0.6 * radius, 6, face, ROUND).moved(z=-15))


def socket():
    """A charging port."""
    return pad(56, 24, 3, STEEL, 11) + pad(46, 14, 4, SCREEN, 6) + box((-15, 15), (-2, 2), (-5, 0), STEEL, 0)


def studded(stud, radius, start, pitch, rows, count):
    """Staggered rings of a relief round the y axis."""
    ring = stud.moved(z=-radius).around(count)
    return join(ring.turned(y=row * 180 / count).moved(y=start + row * pitch) for row in range(rows))


def spiral(radius, start, end, turns, steps):
    """The path of a coil whose radius is a function of the way along it, from 0 to 1."""
    return [(radius(way) * math.sin(math.tau * turns * way), start + (end - start) * way,
             -radius(way) * math.cos(math.tau * turns * way)) for way in np.linspace(0, 1, steps + 1)]
