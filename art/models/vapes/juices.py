"""The juices' icons: a dropper bottle in the juice's colour, behind whatever it tastes of."""
from ..fittings import (CHROME, ROUND, band, barrel, disc, dome, gradient, hoop, knurl, lamp, luminous, studded, swell,
                        wire)
from ..kit import Icon, Model, arc, box, extrude, glass, join, lathe, plastic, recipe, sphere, spline, tube

WHITE = plastic("White", "#fbf8ff", 0.35)
LEAF = plastic("Leaf", "#35c24f", 0.4)
STALK = plastic("Stalk", "#8a5a2e", 0.6)
GARNISH_AT = (120, 108, -150)


def bottle(colour):
    liquid = plastic("Liquid", colour, 0.12)
    wall = [(0, 104, 22), (270, 104, 50), (310, 48), (340, 48)]
    drop = lamp([(0, 52), *arc(30, 150, 390, 12, (0, -10))], liquid)
    return join([lathe([(8, 97, 18), (262, 97, 44), (292, 54)], liquid, ROUND),
                 lathe(wall, glass("Glass", colour, 0.3), ROUND), barrel(106, 70, 210, WHITE, 1),
                 band(105, 72, CHROME), band(105, 208, CHROME), drop.moved(0, 136, -106).turned(y=18),
                 knurl(62, 318, 384, WHITE, 20), lathe([(384, 46), (396, 34), (440, 38, 30), (474, 34, 26)], liquid)])


def juice(colour):
    """Registers a function that returns the garnish, which is about 220 across and centred."""
    def register(garnish):
        def build():
            model = Model()
            model.node("Juice").add(bottle(colour), garnish(colour).moved(*GARNISH_AT))
            return model
        return recipe("juices", Icon(yaw=0, pitch=12, roll=6), garnish.__name__, icon_only=True)(build)
    return register


def leaf(length, material=LEAF):
    """Grows up from the origin."""
    blade = swell([(0, 2, 2), (22, 22, 5), (50, 27, 6), (80, 15, 4), (100, 1, 1)], material, 10)
    vein = wire([(0, 0, -6), (10, 10, -5.5), (17, 22, -4)], (1.4, 0.6), WHITE, 3, 4).mirrored("x").repeated(3, y=18)
    rib = wire([(0, -8, 0), (0, 30, -6), (0, 90, -3)], (2, 0.8), WHITE, 6, 4)
    return (blade + rib + vein.moved(y=20)).scaled(*[length / 100] * 3)


def citrus_slice(colour, rind):
    flesh = plastic("Flesh", colour, 0.25)
    segment = extrude([(10, 0), *arc(84, -19, 19, 4)], -4, 0, flesh, 3)
    peel = disc(104, 14, plastic("Rind", rind, 0.4), ROUND, 5) + disc(93, 15, WHITE, ROUND)
    return peel + segment.around(8, "z").moved(z=-15)


@juice("#3df5b0")
def mint(_):
    fresh = plastic("Fresh", "#1fc77e", 0.4)
    return join(leaf(length, fresh).turned(z=angle).moved(0, -95, depth)
                for length, angle, depth in ((235, -12, 0), (180, 42, -14), (180, -62, -14)))


@juice("#ff3d6e")
def berry(_):
    wall = spline([(-110, 0), (-94, 32), (-30, 78), (36, 94), (78, 66), (86, 0)], 16)
    seed = dome(4.5, 4, plastic("Seed", "#ffe08a"), 6).scaled(y=1.6)
    seeds = [studded(seed, radius - 1, level, 0, 1, 10).turned(y=18 * row)
             for row, (level, radius) in enumerate(wall[3:12])]
    hull = leaf(84).turned(x=-100).moved(y=94).around(6) + wire([(0, 84, 0), (2, 112, 0), (14, 134, 0)], 7, LEAF, 4)
    return join([lathe(wall, plastic("Fruit", "#f01f3d", 0.25), ROUND, bevel=0), *seeds, hull]).turned(x=-16, z=-18)


@juice("#ffa126")
def mango(_):
    skin = plastic("Skin", "#ffffff", 0.3, gradient(0, 220, "#ffd21f", "#ff9416", "#f0352e"))
    fruit = lathe(spline([(-116, 0), (-98, 38), (-30, 80), (40, 86), (96, 52), (112, 0)], 18), skin, ROUND, bevel=0)
    bent = fruit.warped(lambda x, y, z: (x - y * y / 420, y, z))
    return (bent + (leaf(130).turned(z=-80) + barrel(7, -10, 22, STALK)).moved(-28, 112, -14)).turned(z=-22)


@juice("#4cc9ff")
def ice(_):
    def cube(material, size):
        return box(*[(-size, size)] * 3, material, 11, 14)

    frozen = cube(luminous("Frost", "#4cb8ff"), 40) + cube(glass("Ice", "#bfeaff", 0.25), 51)
    return join([frozen.turned(y=28).moved(-52, -56), frozen.turned(y=-38).moved(68, -56, 10),
                 frozen.turned(-16, 40, 14).moved(14, 52)])


@juice("#a95cff")
def grape(_):
    fruit = sphere(33, plastic("Fruit", "#7d2fe0", 0.22), 20)
    rows = [fruit.moved(z=-14 - 8 * count).around(count).turned(y=40 * row).moved(y=-86 + 46 * row)
            for row, count in enumerate((1, 3, 5, 6))]
    stem = wire([(0, 60, 0), (4, 110, 0), (24, 138, 0)], 7, STALK, 6) + leaf(120).turned(z=-66).moved(0, 92, -40)
    return join([*rows, stem]).turned(z=-14)


@juice("#a8f032")
def lime(colour):
    return citrus_slice(colour, "#2fa82e").turned(y=14) + leaf(120).turned(z=-24).moved(24, 78, 20)


@juice("#ff7ad9")
def candy(_):
    sugar = plastic("Sugar", "#ff3dae", 0.18)
    whorl = [(a * step / 64, b * step / 64, 0) for step, (a, b) in enumerate(arc(84, 0, 800, 64))]
    sweet = tube(whorl, 13, sugar, 10) + tube(whorl, 13, WHITE, 10).turned(z=180) + hoop(86, 13, sugar)
    return (sweet + barrel(8, -190, -80, WHITE)).turned(z=-16).moved(10, 66)


@juice("#ffe93d")
def lemon(_):
    half = [(0, 80), (44, 70), (84, 40), (100, 19), (114, 11), (118, 0)]
    wall = spline([(-level, radius) for level, radius in half[:0:-1]] + half, 28)
    fruit = lathe(wall, plastic("Peel", "#ffd91a", 0.35), ROUND, bevel=0)
    return (fruit + leaf(130).turned(z=60).moved(-20, 84, 20)).turned(z=-68).moved(14, -22)
