"""Bakes the companions into assets/companions/<name>/: all of them, or those named on the command line."""
import io
import json
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image
from sprites.palette import WHITE
from sprites.shapes import circle, element, filled, group, stroked, sunburst

from . import ivy, kira, nova, sol
from .figure import IDLE_SECONDS, PIXELS_PER_UNIT, point
from .pen import INK, glow, within

ASSETS = Path(__file__).resolve().parents[2] / "assets"
COMPANIONS = {"nova": nova, "kira": kira, "sol": sol, "ivy": ivy}
LEFT, TOP, WIDTH, HEIGHT = -340, -40, 680, 1160
SHEET_PIXELS = round(WIDTH * PIXELS_PER_UNIT), round(HEIGHT * PIXELS_PER_UNIT)
MARGIN = 3  # Clear pixels round a picture, so that filtering never meets its edge.
ICON_SIDE = 256
PORTRAIT_HEIGHT, PORTRAIT_RADIUS = 182, 160
QUANTISE = ["pngquant", "--speed=1", "--floyd=0.3", "--strip", "--force", "--output"]


def render(drawing, view, size):
    """Drawn at twice the size and reduced, which hides the seams that clipped edges leave."""
    svg = element("svg", group(drawing, stroke_linejoin="round"), xmlns="http://www.w3.org/2000/svg",
                  viewBox=" ".join(map(str, view)), width=2 * size[0], height=2 * size[1])
    picture = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(picture)).convert("RGBA").resize(size, Image.BOX)


def save(picture, asset):
    encoded = io.BytesIO()
    picture.save(encoded, "PNG")
    subprocess.run([*QUANTISE, ASSETS / asset, "-"], input=encoded.getvalue(), check=True)
    return asset


def bake_part(part, folder):
    pictures = [render(drawing, (LEFT, TOP, WIDTH, HEIGHT), SHEET_PIXELS) for drawing in part.drawings]
    lefts, tops, rights, bottoms = zip(*(picture.getchannel("A").getbbox() for picture in pictures))
    box = min(lefts) - MARGIN, min(tops) - MARGIN, max(rights) + MARGIN, max(bottoms) + MARGIN
    suffixes = [f"_{i}" for i in range(len(pictures))] if len(pictures) > 1 else [""]
    files = [save(picture.crop(box), f"{folder}/{part.name}{suffix}.png")
             for picture, suffix in zip(pictures, suffixes)]
    bends = [{"bone": bend.bone, "from": point(*bend.start), "to": point(*bend.end)} for bend in part.bends]
    corner = point(LEFT + box[0] / PIXELS_PER_UNIT, TOP + box[3] / PIXELS_PER_UNIT)
    return {"name": part.name, "pictures": files, "at": corner, "bone": part.bone, "bends": bends}


def bake_icon(figure, folder):
    """Her head and shoulders in a medallion."""
    x, y = figure.head[0] + 4, PORTRAIT_HEIGHT
    disc, ramp = circle(x, y, PORTRAIT_RADIUS), figure.backdrop
    ground = filled(disc, ramp.dark) + glow(disc, ramp.light) + filled(sunburst(x, y, PORTRAIT_RADIUS, 12), WHITE, 0.14)
    portrait = within(disc, ground, *(part.drawings[0] for part in figure.parts))
    reach = PORTRAIT_RADIUS + 12
    view = x - reach, y - reach, 2 * reach, 2 * reach
    medallion = portrait + stroked(disc, INK, 20) + stroked(disc, WHITE, 8)
    save(render(medallion, view, (ICON_SIDE, ICON_SIDE)), f"{folder}/icon.png")


def _rows(records):
    return "[\n" + ",\n".join(f"    {json.dumps(record)}" for record in records) + "\n  ]"


def bake(figure):
    folder = f"companions/{figure.name}"
    shutil.rmtree(ASSETS / folder, ignore_errors=True)
    (ASSETS / folder).mkdir(parents=True)
    parts = [bake_part(part, folder) for part in figure.parts]
    bake_icon(figure, folder)
    (ASSETS / folder / "rig.json").write_text(
        f'{{\n  "bones": {_rows(figure.bones)},\n  "parts": {_rows(parts)},\n'
        f'  "seconds": {IDLE_SECONDS},\n  "tracks": {_rows(figure.tracks)}\n}}\n')


def main(names):
    unknown = sorted(set(names) - set(COMPANIONS))
    if unknown:
        sys.exit(f"There is no companion called {', '.join(unknown)}")
    for name in names or COMPANIONS:
        bake(COMPANIONS[name].figure())


if __name__ == "__main__":
    main(sys.argv[1:])
