"""Picture arithmetic. A picture is a float array of rows, top first, in linear light."""
import numpy as np
from scipy import ndimage

WIDTH, HEIGHT = 720, 1680
GAMMA = 2.2


def colour(code):
    """The linear colour of an HTML code."""
    return (np.array([int(code[i:i + 2], 16) for i in (1, 3, 5)]) / 255) ** GAMMA


def grid(width, height):
    """The x and y of every pixel's centre, each from -1 to 1, with y up."""
    return np.meshgrid((np.arange(width) + 0.5) / width * 2 - 1, 1 - (np.arange(height) + 0.5) / height * 2)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, amount):
    return under + (over - under) * amount[..., None]


def tint(amount, code):
    return amount[..., None] * colour(code)


def blur(picture, radius):
    return ndimage.gaussian_filter(picture, (radius, radius, 0)[:picture.ndim], mode="nearest")


def noise(rng, x, y, octaves=5, roughness=0.5):
    """Fractal noise at the given points, with features about one unit wide and values within about -1 and 1."""
    total = 0
    for octave in range(octaves):
        lattice = rng.uniform(-1, 1, (64, 64))
        points = [y * 2 ** octave, x * 2 ** octave]
        total = total + roughness ** octave * ndimage.map_coordinates(lattice, points, mode="grid-wrap", prefilter=False)
    return total


def stars(rng, count, shape):
    """A field of many faint stars and a few bright ones."""
    field = np.zeros((*shape, 3))
    warmth = rng.random(count)
    light = mix(colour("#A8C4FF"), colour("#FFE2C4"), warmth) * (0.12 + 7 * rng.random(count) ** 14)[:, None]
    field[rng.integers(shape[0], size=count), rng.integers(shape[1], size=count)] = light
    return blur(field, 0.7)


def bloom(picture):
    bright = np.maximum(picture - 0.5, 0)
    return picture + 0.16 * blur(bright, 4) + 0.14 * blur(bright, 14) + 0.12 * blur(bright, 45)


def develop(picture):
    """Display values from 0 to 1. Highlights roll off towards white, as they do on film."""
    spilt = picture + 0.04 * np.maximum(picture.max(axis=-1, keepdims=True) - 1, 0)
    return (1 - np.exp(-np.maximum(spilt, 0))) ** (1 / GAMMA)
