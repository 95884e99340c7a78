"""Photographs triangles in Cycles, under soft boxes that give metal something to reflect."""
import tempfile
from pathlib import Path

import bpy
import numpy as np

from .space import unit

# Blender's z is up, so game space reaches it by swapping y and z, which also reverses every triangle.
TO_BLENDER = [0, 2, 1]
CAMERA_DISTANCE = 5000
SKY_SIZE = (256, 128)
FLOOR_LIGHT, CEILING_LIGHT = (0.10, 0.10, 0.14), (0.62, 0.66, 0.76)
# Each is a direction in game space, an angular radius in degrees and a colour.
SOFT_BOXES = [
    ((-0.45, 0.75, -0.55), 30, (5.2, 4.9, 4.5)),
    ((0.85, 0.1, -0.5), 24, (1.5, 1.7, 2.1)),
    ((-0.75, -0.15, -0.65), 26, (0.9, 0.85, 0.8)),
    ((0.5, 0.6, 0.65), 24, (4.0, 4.6, 6.0)),
    ((-0.8, -0.2, 0.55), 20, (3.0, 2.2, 1.8)),
]
HALO_FALLOFF = 3


def photograph(batches, view, centre, width, pixels, samples):
    """Returns premultiplied linear RGBA, top row first, of the batches turned by the 3x3 matrix `view`."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    for batch in batches:
        scene.collection.objects.link(_object(batch, view))
    scene.world = _world()
    scene.camera = _camera(centre, width)
    scene.collection.objects.link(scene.camera)
    _configure(scene, pixels, samples)
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "render.exr")
        bpy.ops.render.render(write_still=True)
        light = np.empty(pixels * pixels * 4, np.float32)
        bpy.data.images.load(scene.render.filepath).pixels.foreach_get(light)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    return light.reshape(pixels, pixels, 4)[::-1]


def _configure(scene, pixels, samples):
    render, cycles = scene.render, scene.cycles
    render.engine, render.film_transparent = "CYCLES", True
    render.resolution_x = render.resolution_y = pixels
    render.image_settings.file_format, render.image_settings.color_mode = "OPEN_EXR", "RGBA"
    cycles.samples, cycles.use_denoising, cycles.filter_width = samples, False, 1.2
    cycles.max_bounces, cycles.diffuse_bounces, cycles.transparent_max_bounces = 3, 1, 24
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect = 2


def _camera(centre, width):
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    camera.data.type, camera.data.ortho_scale, camera.data.clip_end = "ORTHO", width, 2 * CAMERA_DISTANCE
    camera.location, camera.rotation_euler = (centre[0], -CAMERA_DISTANCE, centre[1]), (np.pi / 2, 0, 0)
    return camera


def _sky():
    longitude, latitude = np.meshgrid(np.linspace(np.pi, -np.pi, SKY_SIZE[0]),
                                      np.linspace(-np.pi / 2, np.pi / 2, SKY_SIZE[1]))
    directions = np.dstack([np.cos(latitude) * np.cos(longitude), np.sin(latitude),
                            np.cos(latitude) * np.sin(longitude)])
    height = (directions[..., 1:2] + 1) / 2
    light = (1 - height) * FLOOR_LIGHT + height * CEILING_LIGHT
    for direction, radius, colour in SOFT_BOXES:
        angles = np.degrees(np.arccos((directions @ unit(np.array(direction))).clip(-1, 1)))
        light += np.exp(-(angles / radius) ** 4)[..., None] * colour
    image = bpy.data.images.new("Sky", *SKY_SIZE, float_buffer=True)
    image.pixels.foreach_set(np.dstack([light, np.ones_like(height)]).astype(np.float32).ravel())
    return image


def _world():
    world = bpy.data.worlds.new("Studio")
    world.use_nodes = True
    world.cycles.sampling_method, world.cycles.sample_map_resolution = "MANUAL", SKY_SIZE[0]
    sky = _shader_node(world.node_tree, "TexEnvironment", {}, image=_sky())
    world.node_tree.links.new(sky.outputs["Color"], world.node_tree.nodes["Background"].inputs["Color"])
    return world


def _object(batch, view):
    mesh = bpy.data.meshes.new(batch.material.name)
    mesh.from_pydata((batch.model_positions @ view.T)[:, TO_BLENDER].tolist(), [], batch.triangles[:, ::-1].tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices((batch.model_normals @ view.T)[:, TO_BLENDER].tolist())
    colours = np.pad(batch.colours * batch.material.colour, ((0, 0), (0, 1)), constant_values=1)
    mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", colours.ravel())
    mesh.materials.append(_material(batch.material))
    result = bpy.data.objects.new(mesh.name, mesh)
    result.visible_diffuse = result.visible_glossy = result.visible_shadow = batch.material.is_opaque
    return result


def _shader_node(tree, kind, inputs, **settings):
    node = tree.nodes.new("ShaderNode" + kind)
    for name, value in settings.items():
        setattr(node, name, value)
    for name, value in inputs.items():
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, node.inputs[name])
        else:
            node.inputs[name].default_value = value
    return node


def _material(material):
    result = bpy.data.materials.new(material.name)
    result.use_nodes = True
    tree = result.node_tree
    shader = _halo_shader(tree, material) if material.is_halo else _surface_shader(tree, material)
    tree.links.new(shader, tree.nodes["Material Output"].inputs["Surface"])
    return result


def _surface_shader(tree, material):
    colour = _shader_node(tree, "VertexColor", {}, layer_name="Colour").outputs["Color"]
    surface = _shader_node(tree, "BsdfPrincipled", {
        "Base Color": colour, "Metallic": material.metallic, "Roughness": material.roughness,
        "Emission": (*material.emission, 1), "Emission Strength": material.strength, "Alpha": material.opacity,
    }).outputs[0]
    if material.is_opaque:
        return surface
    # Glass keeps its reflections however clear it is.
    gloss = _shader_node(tree, "BsdfGlossy", {"Roughness": material.roughness}).outputs[0]
    facing = _shader_node(tree, "LayerWeight", {"Blend": 0.2}).outputs["Facing"]
    amount = _shader_node(tree, "Math", {0: facing, 1: 0.6, 2: 0.05}, operation="MULTIPLY_ADD").outputs[0]
    return _shader_node(tree, "MixShader", {0: amount, 1: surface, 2: gloss}).outputs[0]


def _halo_shader(tree, material):
    edge = _shader_node(tree, "LayerWeight", {"Blend": 0.5}).outputs["Facing"]
    facing = _shader_node(tree, "Math", {0: 1, 1: edge}, operation="SUBTRACT").outputs[0]
    fade = _shader_node(tree, "Math", {0: facing, 1: HALO_FALLOFF}, operation="POWER").outputs[0]
    # A ray crosses the shell twice.
    strength = _shader_node(tree, "Math", {0: fade, 1: material.strength / 2}, operation="MULTIPLY").outputs[0]
    light = _shader_node(tree, "Emission", {"Color": (*material.emission, 1), "Strength": strength}).outputs[0]
    clear = _shader_node(tree, "BsdfTransparent", {}).outputs[0]
    return _shader_node(tree, "AddShader", {0: light, 1: clear}).outputs[0]
