"""Particle textures. Each recipe returns its brightness and its opacity; the game supplies the colour."""
from functools import partial

import numpy as np
from PIL import Image, ImageDraw

from .paint import blur, grid, noise, smoothstep

VARIANTS = 3


def fade_to_rim(x, y):
    return smoothstep(1, 0.75, np.hypot(x, y))


def glow():
    x, y = grid(128, 128)
    squared = x * x + y * y
    return 1, (0.65 * np.exp(-squared * 4.5) + 0.35 * np.exp(-squared * 22)) * np.maximum(1 - squared, 0)


def spark():
    x, y = grid(64, 64)
    width = 0.02 + 0.13 * np.maximum(1 - y * y, 0)
    return 1, (np.exp(-(x / width) ** 2) + 0.3 * np.exp(-x * x * 9 - y * y * 2)) * fade_to_rim(x, y)


def star():
    x, y = grid(128, 128)
    points = smoothstep(1.05, 0.6, np.abs(x) ** 0.55 + np.abs(y) ** 0.55)
    return 1, (points + 0.5 * np.exp(-(x * x + y * y) * 8)) * fade_to_rim(x, y)


def ring():
    x, y = grid(256, 256)
    beyond = np.hypot(x, y) - 0.84
    wake = 0.45 * np.exp(-np.abs(beyond) * np.where(beyond < 0, 7, 28))
    return 1, (0.7 * np.exp(-(beyond / 0.028) ** 2) + wake) * smoothstep(0.16, 0.08, beyond)


def smoke(variant):
    """Billows lit from above, curled by noise and thinning into wisps."""
    rng = np.random.default_rng(20 + variant)
    x, y = grid(256, 256)
    u, v = (axis + 0.17 * noise(rng, x * 3.2, y * 3.2, 4) for axis in (x, y))
    density = 0
    for angle, out, size in rng.uniform((0, 0.1, 0.15), (2 * np.pi, 0.56, 0.3), (26, 3)):
        density += np.exp(-(((u - out * np.cos(angle)) ** 2 + (v - out * np.sin(angle)) ** 2) / size ** 2) ** 1.3)
    density *= np.exp(0.9 * noise(rng, u * 4.5, v * 4.5, 5, 0.55))
    thickness = blur(np.log1p(density), 2.5)
    relief = thickness - np.roll(thickness, (9, 4), (0, 1))
    return 0.88 + 0.13 * np.tanh(relief * 3.5), (1 - np.exp(-density * 0.75)) * fade_to_rim(x, y)


def flame_tongue(x, y, lean, length, width):
    along = (x * np.sin(lean) + y * np.cos(lean)) / length
    across = x * np.cos(lean) - y * np.sin(lean)
    t = np.clip(along, 0, 1)
    girth = width * (0.1 + 2.3 * t ** 0.7 * (1 - t) ** 1.1)
    return np.exp(-(across / girth) ** 2) * smoothstep(1, 0.35, along) * smoothstep(-0.06, 0.02, along)


def flash(variant):
    """A main plume and side jets, torn by streaks that radiate from the muzzle."""
    rng = np.random.default_rng(40 + variant)
    x, y = grid(256, 256)
    rise = y + 1
    reach, bearing = np.hypot(x, rise), np.arctan2(x, rise)
    u, v = (axis + 0.11 * reach * noise(rng, x * 7, y * 4, 4, 0.6) for axis in (x, rise))
    jets = (((1.0, 1, 0.15),), ((0.45, 1.35, 0.15), (1.2, 0.75, 0.1)), ((0.75, 1.1, 0.17),))[variant]
    heat = 1.5 * flame_tongue(u, v, 0, 2.05, (0.3, 0.22, 0.38)[variant])
    for lean, length, width in jets:
        heat += sum(flame_tongue(u, v, side * lean, length * rng.uniform(0.9, 1.1), width) for side in (-1, 1))
    heat *= np.exp(1.2 * np.minimum(reach, 1) * noise(rng, bearing * 9, reach * 3, 4, 0.65))
    flame = smoothstep(0.06, 1.25, heat) ** 0.8 + 0.3 * blur(heat, 11)
    return 1, flame * smoothstep(1, 0.85, np.abs(x)) * smoothstep(1, 0.85, y)


def jagged(rng, start, end, depth):
    if depth == 0:
        return [start, end]
    middle = (start + end) / 2 + np.clip(rng.normal(size=2), -1.2, 1.2) * (0.17, 0.06) * np.linalg.norm(end - start)
    return jagged(rng, start, middle, depth - 1)[:-1] + jagged(rng, middle, end, depth - 1)


def arc(variant):
    rng = np.random.default_rng(60 + variant)
    width, height, oversampling = 128, 256, 4
    canvas = Image.new("L", (width * oversampling, height * oversampling))

    def stroke(points, thickness):
        ImageDraw.Draw(canvas).line([tuple(point * oversampling) for point in points], 255, thickness, "curve")

    knots = [np.array([width / 2 + sway, y]) for sway, y in zip((0, *rng.uniform(-14, 14, 2), 0), (0, 85, 170, height))]
    bolt = [point for start, end in zip(knots, knots[1:]) for point in jagged(rng, start, end, 4)]
    stroke(bolt, 13)
    for branch, fork in enumerate(bolt[6:40:9]):
        stroke(jagged(rng, fork, fork + rng.uniform((18, 25), (38, 55)) * ((-1) ** branch, 1), 4), 5)
    core = np.asarray(canvas.resize((width, height), Image.Resampling.BOX)) / 255
    x, y = grid(width, height)
    ends = smoothstep(1, 0.8, np.abs(x)) * smoothstep(1, 0.9, np.abs(y))
    return 1, np.minimum(core + 0.8 * blur(core, 2.5) + 1.3 * blur(core, 8), 1) * ends


RECIPES = {recipe.__name__: recipe for recipe in (glow, spark, star, ring)}
RECIPES.update({f"{recipe.__name__}_{variant}": partial(recipe, variant)
                for recipe in (smoke, flash, arc) for variant in range(VARIANTS)})
