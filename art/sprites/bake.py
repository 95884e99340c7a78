"""Bakes the interface's sprites into assets/: all of them, or those named on the command line."""
import json
import subprocess
import sys
from pathlib import Path

from . import brand, decorations, gauges, hints, icons, rewards, surfaces

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDER = ASSETS / "sprites"
SHEETS = (brand, decorations, gauges, hints, icons, rewards, surfaces)
QUANTISE = ["pngquant", "--speed=1", "--floyd=0.4", "--strip", "-"]
LARGEST_TRUE_COLOUR_BYTES = 5000


def _piped(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def bake(sprite):
    target = (ASSETS if sprite.name == brand.APP_ICON else FOLDER) / f"{sprite.name}.png"
    picture = _piped(["rsvg-convert"], sprite.svg().encode())
    target.write_bytes(_piped(QUANTISE, picture) if len(picture) > LARGEST_TRUE_COLOUR_BYTES else picture)


def write_slices(sprites):
    lines = [f'  "{sprite.name}": {json.dumps(sprite.slices)}' for sprite in sprites if sprite.slices]
    (FOLDER / "slices.json").write_text("{\n" + ",\n".join(sorted(lines)) + "\n}\n")


def main(names):
    sprites = {sprite.name: sprite for sheet in SHEETS for sprite in sheet.sprites()}
    unknown = sorted(set(names) - set(sprites))
    if unknown:
        sys.exit(f"There is no sprite called {', '.join(unknown)}")
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names or sprites:
        bake(sprites[name])
    write_slices(sprites.values())


if __name__ == "__main__":
    main(sys.argv[1:])
