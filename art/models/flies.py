"""The rackets' prey. They are small on screen, so their eyes, colours and legs are larger than life."""
from .fittings import wire
from .kit import Key, Model, extrude, glass, join, lathe, metal, plastic, recipe, sphere, spline, tube

WING = glass("Wing", "#dff2ff", 0.55, 0.2)
VEIN = plastic("Vein", "#eaf4ff")
WHITE, PUPIL = plastic("White", "#ffffff", 0.25), plastic("Pupil", "#1a1630", 0.2)
BEAT = 0.1
# The wings stay raised, where they can be seen from the side.
REST_LIFT, STROKE = 42, 34


def wing(length, width):
    """Reaches along x from the shoulder, swept backwards."""
    edge = spline([(0, 0.06), (0.45, 0.42), (0.88, 0.36), (1, 0), (0.82, -0.46), (0.4, -0.46), (0, -0.06)], 14)
    edge = [(along * length, across * width) for along, across in edge]
    veins = join(tube([(0, 0, 0), (0.86 * length, 0, side * width)], 0.7, VEIN, 4) for side in (-0.3, 0, 0.26))
    border = tube([(along, 0, across) for along, across in edge], 0.9, VEIN, 4)
    return (extrude(edge, -0.3, 0.3, WING, 0, "y") + veins + border).turned(y=32)


def fly(shoulder, right_wing, *shapes):
    model = Model()
    body = model.node("Body").add(*shapes)
    for name, side in (("WingLeft", -1), ("WingRight", 1)):
        node = model.node(name, body, (side * shoulder[0], *shoulder[1:]))
        node.add(right_wing.turned(z=REST_LIFT).scaled(x=side))
        model.animate("Flap", node, [Key(BEAT * phase, turn=(0, 0, side * STROKE * swing))
                                     for phase, swing in ((0, 0), (0.25, 1), (0.75, -1), (1, 0))])
    return model


def abdomen(wall, *materials):
    """Segments through (z, radius) points, in alternating materials."""
    rings = spline(wall, 6)
    return join(lathe([near, far], materials[index % len(materials)], 14, "z", 0)
                for index, (near, far) in enumerate(zip(rings, rings[1:])))


def legs(span, drop, radius, material):
    def leg(splay):
        knee, ankle = (0.7 * span, -0.3 * drop, 0.5 * splay), (0.8 * span, -0.8 * drop, splay)
        return wire([(6, -8, 0), knee, ankle, (span, -drop, 1.3 * splay)], radius, material, 6, 5)

    return join(leg(splay * span).moved(z=root) for root, splay in ((14, 0.6), (6, -0.1), (-2, -0.8))).mirrored("x")


@recipe("flies")
def housefly():
    green, blue = metal("Green", "#3fe0a0", 0.3, 0.6), metal("Blue", "#2f9be8", 0.3, 0.6)
    limb, red = plastic("Limb", "#8f9bc0"), plastic("Eye", "#ff3b30", 0.2)
    eye = sphere(14, red, 14).moved(11, 7, 38) + sphere(3.5, WHITE, 8).moved(19, 14, 44)
    snout = wire([(0, -6, 42), (0, -14, 52), (0, -24, 54)], (3, 2.5, 6), limb, 5, 6)
    bristle = wire([(5, 18, 12), (7, 26, 9), (8, 31, 2)], (1.3, 0.3), limb, 3, 4).repeated(3, y=-1, z=-7)
    return fly((9, 16, 8), wing(76, 38), sphere(22, green, 16).moved(z=8), sphere(16, blue, 12).moved(z=34),
               abdomen([(-62, 3), (-54, 15), (-32, 24), (-6, 16)], blue, green).turned(x=-10),
               (eye + bristle).mirrored("x"), snout, legs(32, 40, 2.2, limb))


@recipe("flies")
def mosquito():
    tan, red = plastic("Tan", "#d9a05c", 0.4), plastic("Red", "#f0403c", 0.25)
    eye = sphere(9, WHITE, 12).moved(7, 6, 30) + sphere(4.6, PUPIL, 8).moved(11.5, 6.5, 34)
    feeler = wire([(3, 10, 32), (7, 24, 42), (13, 28, 56)], (1.4, 0.8), tan, 5, 4)
    thorax = sphere(15, tan, 14).scaled(z=1.2).moved(0, 2, 6)
    return fly((6, 13, 6), wing(78, 24), thorax, sphere(10, tan, 12).moved(z=28), (eye + feeler).mirrored("x"),
               abdomen([(-76, 2), (-62, 11), (-38, 14), (-6, 7)], red, WHITE).turned(x=-18),
               wire([(0, -2, 34), (0, -8, 58), (0, -20, 84)], (3.2, 0.7), red, 5, 6), legs(46, 58, 1.6, tan))
