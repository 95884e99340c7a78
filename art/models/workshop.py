"""The half of the bake that runs inside Blender: finds the recipes, builds them and writes their files."""
import gzip
import importlib
import pkgutil
import subprocess
import sys

from PIL import Image

from .bake import ART, parse_arguments
from .kit.catalogue import RECIPES
from .kit.glb import encode_glb
from .kit.icon import Icon, render_icon
from .kit.mesh import triangulate
from .kit.occlusion import bake_occlusion

ASSETS = ART.parent / "assets"
MAX_TRIANGLES, MAX_MATERIALS, MAX_MESH_NODES = 15000, 12, 5
PREVIEW_PIXELS, PREVIEW_SAMPLES, PREVIEW_GROUND = 512, 2, "#1b1d38"
FRONT_VIEW, BACK_VIEW = Icon(yaw=0, pitch=0), Icon(yaw=130, pitch=-25)


def main():
    arguments = parse_arguments(sys.argv[sys.argv.index("--") + 1:])
    for recipe in find_recipes(arguments.names):
        model = recipe.build()
        batches = shade(model)
        data = encode_glb(model, batches)
        report(recipe, batches, data)
        if arguments.preview:
            write_preview(recipe, batches, arguments.preview)
            continue
        if not recipe.icon_only:
            check_limits(recipe, batches)
            prepared(ASSETS / "models" / f"{recipe.path}.glb").write_bytes(data)
        if recipe.icon:
            write_icon(recipe, batches)


def find_recipes(names):
    for module in pkgutil.walk_packages([str(ART / "models")], "models."):
        importlib.import_module(module.name)
    for name in names:
        if not any(recipe.answers_to(name) for recipe in RECIPES):
            sys.exit(f"bake-art: there is no model '{name}'")
    return [recipe for recipe in RECIPES if not names or any(map(recipe.answers_to, names))]


def shade(model):
    batches = triangulate(model)
    bake_occlusion(batches)
    return batches


def count_triangles(batches):
    return sum(len(batch.triangles) for batch in batches)


def report(recipe, batches, data):
    kilobytes = len(gzip.compress(data)) // 1000
    print(f"{recipe.path}: {count_triangles(batches)} triangles, {kilobytes} kB gzipped", file=sys.stderr)


def check_limits(recipe, batches):
    for things, count, limit in (("triangles", count_triangles(batches), MAX_TRIANGLES),
                                 ("materials", len({batch.material for batch in batches}), MAX_MATERIALS),
                                 ("mesh nodes", len({batch.node for batch in batches}), MAX_MESH_NODES)):
        if count > limit:
            sys.exit(f"bake-art: {recipe.path} has {count} {things}, and the limit is {limit}")


def prepared(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def icon_batches(recipe, batches):
    return shade(recipe.icon.subject()) if recipe.icon and recipe.icon.subject else batches


def write_icon(recipe, batches):
    path = prepared(ASSETS / "icons" / f"{recipe.path}.png")
    render_icon(icon_batches(recipe, batches), recipe.icon).save(path)
    subprocess.run(["pngquant", "--force", "--strip", "--speed", "1", "--floyd=0.4", "--output", path, path], check=True)


def write_preview(recipe, batches, folder):
    views = [(icon_batches(recipe, batches), recipe.icon or Icon()), (batches, FRONT_VIEW), (batches, BACK_VIEW)]
    sheet = Image.new("RGBA", (PREVIEW_PIXELS * len(views), PREVIEW_PIXELS), PREVIEW_GROUND)
    for column, view in enumerate(views):
        sheet.alpha_composite(render_icon(*view, PREVIEW_PIXELS, PREVIEW_SAMPLES), (column * PREVIEW_PIXELS, 0))
    sheet.save(prepared(folder / f"{recipe.folder}_{recipe.name}.png"))
