"""The modelling kit. Everything is in game space (x right, y up, z away from the viewer), and angles are degrees.

    @recipe("tips", icon=Icon(yaw=25, pitch=20))
    def cone():
        steel = metal("Steel", "#aab2bd")
        model = Model()
        model.node("Tip").add(lathe([(0, 40), (30, 40, 8), (120, 22)], steel).cut(cylinder(12, -5, 125, steel)))
        return model

Shapes never change: each operation returns a new one, and `+` joins two.
"""
from .catalogue import recipe
from .icon import Icon
from .materials import Material, emissive, glass, halo, metal, plastic
from .model import Key, Model, Node
from .outline import arc, circle, rectangle, spline
from .shape import Shape, join
from .solids import box, cylinder, extrude, helix, lathe, loft, sphere, torus, tube

__all__ = [
    "Icon", "Key", "Material", "Model", "Node", "Shape", "arc", "box", "circle", "cylinder", "emissive", "extrude",
    "glass", "halo", "helix", "join", "lathe", "loft", "metal", "plastic", "recipe", "rectangle", "sphere", "spline",
    "torus", "tube",
]
