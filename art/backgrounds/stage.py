"""Builds and renders a place in Blender. Units are metres; the camera stands at the origin and looks along +y."""
import math
import tempfile

import bpy
import numpy as np
from mathutils import Vector

from .paint import HEIGHT, WIDTH, colour

EYE = (0, 0, 1.7)
TAN_HALF_HEIGHT = 1.05
FAR = 120
SAMPLES = 28
PASSES = ("Image", "Emit", "DiffCol", "Normal", "Mist")
SIDES = (-1, 1)
BOX_FACES = ((0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3))


def rgba(code, gain=1):
    return (*(colour(code) * gain), 1)


def add_node(material, kind, **inputs):
    """A shader node whose inputs are values or other nodes' outputs."""
    node = material.node_tree.nodes.new("ShaderNode" + kind)
    for name, value in inputs.items():
        connect(material, node.inputs[name.replace("_", " ")], value)
    return node


def connect(material, socket, value):
    if isinstance(value, bpy.types.NodeSocket):
        material.node_tree.links.new(value, socket)
    else:
        socket.default_value = value


def shade(material, **inputs):
    for name, value in inputs.items():
        connect(material, material.node_tree.nodes["Principled BSDF"].inputs[name.replace("_", " ")], value)
    return material


def new_material():
    material = bpy.data.materials.new("surface")
    material.use_nodes = True
    return material


def position(material):
    return add_node(material, "NewGeometry").outputs["Position"]


def mottle(material, scale, low, high):
    """A value that wanders between two others from place to place."""
    clouds = add_node(material, "TexNoise", Vector=position(material), Scale=scale, Detail=4, Roughness=0.62)
    spread = add_node(material, "MapRange", Value=clouds.outputs["Fac"], From_Min=0.4, From_Max=0.6, To_Min=low,
                      To_Max=high)
    return spread.outputs["Result"]


def weathered(material, base, roughness, metallic=0):
    stained = add_node(material, "HueSaturation", Color=base, Value=mottle(material, 1.7, 0.65, 1.1))
    return shade(material, Base_Color=stained.outputs["Color"], Roughness=mottle(material, 0.9, *roughness),
                 Metallic=metallic)


def surface(code, roughness=(0.5, 0.7), metallic=0):
    return weathered(new_material(), rgba(code), roughness, metallic)


def masonry(code, size, roughness=(0.6, 0.8), upright=True, stagger=0.5, joint=0.012):
    """Bricks, panels or planks of the given size, on the side walls or on the floor."""
    material = new_material()
    axes = add_node(material, "SeparateXYZ", Vector=position(material)).outputs
    flat = add_node(material, "CombineXYZ", X=axes["Y"], Y=axes["Z" if upright else "X"])
    bricks = add_node(material, "TexBrick", Vector=flat.outputs[0], Color1=rgba(code), Color2=rgba(code, 0.5),
                      Mortar=rgba(code, 0.08), Scale=1, Brick_Width=size[0], Row_Height=size[1], Mortar_Size=joint)
    bricks.offset = stagger
    return weathered(material, bricks.outputs["Color"], roughness)


def neon(code, strength):
    material = shade(new_material(), Base_Color=(0, 0, 0, 1), Specular=0, Emission=rgba(code),
                     Emission_Strength=strength)
    # Lamps do the lighting: sampling hundreds of small glowing faces would only add noise.
    material.cycles.sample_as_light = False
    return material


class Stage:
    def __init__(self):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self.rng = np.random.default_rng(11)
        self.halos = []
        self.air("#000000", "#000000", 1)

    def air(self, sky, fog, visibility, starry=False):
        self.sky, self.fog, self.visibility, self.starry = sky, fog, visibility, starry

    def place(self, data, at=(0, 0, 0)):
        thing = bpy.data.objects.new("thing", data)
        thing.location = at
        self.scene.collection.objects.link(thing)
        return thing

    def mesh(self, material, points, faces, at=(0, 0, 0), smooth=False):
        mesh = bpy.data.meshes.new("mesh")
        mesh.from_pydata([tuple(point) for point in points], [], faces)
        mesh.materials.append(material)
        mesh.polygons.foreach_set("use_smooth", [smooth] * len(faces))
        return self.place(mesh, at)

    def box(self, material, at, size, turn=(0, 0, 0), rounding=0):
        corners = [(x * size[0] / 2, y * size[1] / 2, z * size[2] / 2) for x in SIDES for y in SIDES for z in SIDES]
        box = self.mesh(material, corners, BOX_FACES, at, smooth=rounding > 0)
        box.rotation_euler = turn
        if rounding:
            bevel = box.modifiers.new("bevel", "BEVEL")
            bevel.width, bevel.segments, bevel.harden_normals = rounding, 4, True
            box.data.use_auto_smooth = True
        return box

    def lathe(self, material, at, profile, turn=(0, 0, 0), sides=24):
        """A profile of (radius, height) pairs turned about the vertical."""
        angles = np.linspace(0, math.tau, sides, endpoint=False)
        points = [(r * math.cos(a), r * math.sin(a), z) for r, z in profile for a in angles]
        faces = [(row + i, row + (i + 1) % sides, row + sides + (i + 1) % sides, row + sides + i)
                 for row in range(0, len(points) - sides, sides) for i in range(sides)]
        body = self.mesh(material, points, faces, at, smooth=True)
        body.data.use_auto_smooth = True
        body.rotation_euler = turn

    def ball(self, material, at, radius, sides=12):
        arc = np.linspace(0, math.pi, sides // 2 + 3)
        self.lathe(material, at, zip(radius * np.sin(arc), -radius * np.cos(arc)), sides=sides)

    def tube(self, material, points, radius, taper=1):
        curve = bpy.data.curves.new("tube", "CURVE")
        curve.dimensions, curve.bevel_depth, curve.bevel_resolution = "3D", radius, 2
        curve.materials.append(material)
        spline = curve.splines.new("POLY")
        spline.points.add(len(points) - 1)
        for knot, point, scale in zip(spline.points, points, np.linspace(1, taper, len(points))):
            knot.co, knot.radius = (*point, 1), scale
        self.place(curve)

    def lamp(self, code, watts, at, halo=1, cone=None):
        """A light with a halo in the air round it. With a cone, in degrees, it shines straight down."""
        light = bpy.data.lights.new("lamp", "SPOT" if cone else "POINT")
        light.color, light.energy, light.shadow_soft_size = colour(code), watts, 0.15
        if cone:
            light.spot_size, light.spot_blend = math.radians(cone), 0.6
        self.place(light, at)
        if halo:
            self.halos.append((np.subtract(at, EYE), colour(code) * watts * halo))

    def moonlight(self, code, strength, towards):
        light = bpy.data.lights.new("moon", "SUN")
        light.color, light.energy, light.angle = colour(code), strength, 0.05
        self.place(light).rotation_euler = Vector(towards).to_track_quat("Z", "Y").to_euler()

    def render(self):
        """The render passes by name."""
        self._set_camera()
        self._set_renderer()
        with tempfile.TemporaryDirectory() as folder:
            self._write_passes_to(folder)
            bpy.ops.render.render()
            return {name: read_picture(f"{folder}/{name}0001.exr") for name in PASSES}

    def _set_camera(self):
        camera = bpy.data.cameras.new("camera")
        camera.sensor_fit, camera.clip_end = "VERTICAL", FAR * 2
        camera.lens = camera.sensor_height / 2 / TAN_HALF_HEIGHT
        self.scene.camera = self.place(camera, EYE)
        self.scene.camera.rotation_euler = (math.pi / 2, 0, 0)

    def _set_renderer(self):
        scene, cycles = self.scene, self.scene.cycles
        scene.render.engine, scene.render.resolution_x, scene.render.resolution_y = "CYCLES", WIDTH, HEIGHT
        cycles.samples, cycles.use_denoising, cycles.max_bounces, cycles.diffuse_bounces = SAMPLES, False, 2, 0
        cycles.sample_clamp_indirect, cycles.caustics_reflective = 3, False
        scene.world = bpy.data.worlds.new("sky")
        scene.world.color = colour(self.sky)
        mist = scene.world.mist_settings
        mist.start, mist.depth, mist.falloff = 0, FAR, "LINEAR"

    def _write_passes_to(self, folder):
        layer = self.scene.view_layers[0]
        layer.use_pass_emit = layer.use_pass_diffuse_color = layer.use_pass_normal = layer.use_pass_mist = True
        self.scene.use_nodes = True
        tree = self.scene.node_tree
        files = tree.nodes.new("CompositorNodeOutputFile")
        files.base_path, files.format.file_format = folder, "OPEN_EXR"
        for name in PASSES[1:]:
            files.file_slots.new(name)
        for name in PASSES:
            tree.links.new(tree.nodes["Render Layers"].outputs[name], files.inputs[name])


def read_picture(path):
    pixels = np.empty(HEIGHT * WIDTH * 4, np.float32)
    bpy.data.images.load(path).pixels.foreach_get(pixels)
    return pixels.reshape(HEIGHT, WIDTH, 4)[::-1, :, :3]
