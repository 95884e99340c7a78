"""Bakes the backgrounds, their icons and the particle textures: all of them, or those named as arguments."""
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from . import nebula, particles
from .paint import HEIGHT, WIDTH, bloom, blur, develop, grid

ASSETS = Path("assets")
PLAY_BACKGROUNDS = ("range", "alley", "hangar", "nebula", "forest", "lounge")
INTERFACE_GROUNDS = ("lobby", "shop")
ICON_SIZE = 192
ICON_CORNER_RADIUS = 44
JPEG_QUALITY = 90
GRAIN = 1.1


def photograph(name):
    """The named place in linear light."""
    if name == "nebula":
        return nebula.paint()
    with tempfile.NamedTemporaryFile(suffix=".npy") as negative:
        script = f"from backgrounds.places import shoot; shoot({name!r}, {negative.name!r})"
        subprocess.run(["blender", "-b", "--python-use-system-env", "--python-exit-code", "1", "--python-expr", script],
                       check=True, stdout=subprocess.DEVNULL)
        return np.load(negative.name)


def calm(picture):
    """Dims and softens the middle, where the item is, and darkens the corners."""
    x, y = grid(WIDTH, HEIGHT)
    middle = np.exp(-((x / 0.6) ** 2 + (y / 0.52) ** 2) ** 1.5)[..., None]
    softened = picture + (blur(picture, 3) - picture) * middle
    dimmed = softened / (1 + middle * (0.5 + 7 * softened.max(axis=-1, keepdims=True)))
    return dimmed * (1 - 0.2 * x * x - 0.4 * y * y)[..., None]


def to_image(values, grain=0):
    """Grain of about one level hides the steps of dark gradients."""
    speckle = np.random.default_rng(1).normal(0, grain, (*values.shape[:2], 1))
    return Image.fromarray(np.clip(np.rint(values * 255 + speckle), 0, 255).astype(np.uint8))


def destination(folder, file):
    (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    return ASSETS / folder / file


def round_corners(icon):
    """So that it sits inside the frame of a strip's row."""
    oversampling = 4
    mask = Image.new("L", (ICON_SIZE * oversampling,) * 2)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, *mask.size), ICON_CORNER_RADIUS * oversampling, fill=255)
    icon.putalpha(mask.reduce(oversampling))
    return icon


def save_icon(name, picture):
    """The icon is brighter than the background and squeezes in more of its height than a square crop would."""
    margin = (HEIGHT - 1.6 * WIDTH) / 2
    icon = to_image(develop(picture * 1.7)).resize((ICON_SIZE, ICON_SIZE), Image.Resampling.LANCZOS,
                                                   (0, margin, WIDTH, HEIGHT - margin))
    path = destination("icons/backgrounds", f"{name}.png")
    round_corners(icon).save(path)
    subprocess.run(["pngquant", "--force", "--strip", "--speed", "1", "--output", path, path], check=True)


def bake_background(name):
    picture = bloom(photograph(name))
    if name in PLAY_BACKGROUNDS:
        save_icon(name, picture)
    else:
        # Type and panels lie over the interface's grounds, so these are out of focus.
        picture = 0.8 * blur(picture, 2.5)
    to_image(develop(calm(picture)), GRAIN).save(destination("backgrounds", f"{name}.jpg"), quality=JPEG_QUALITY,
                                                 optimize=True)


def bake_particle(name):
    brightness, opacity = np.broadcast_arrays(*particles.RECIPES[name]())
    to_image(np.dstack([brightness] * 3 + [opacity])).save(destination("particles", f"{name}.png"), optimize=True)


def main(names):
    bakers = dict.fromkeys(PLAY_BACKGROUNDS + INTERFACE_GROUNDS, bake_background)
    bakers.update(dict.fromkeys(particles.RECIPES, bake_particle))
    if unknown := [name for name in names if name not in bakers]:
        sys.exit(f"backgrounds: there is no picture called {', '.join(unknown)}")
    for name in names or bakers:
        print(f"backgrounds: {name}", flush=True)
        bakers[name](name)


if __name__ == "__main__":
    main(sys.argv[1:])
