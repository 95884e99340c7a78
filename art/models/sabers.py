"""Sabers. A hilt is drawn hanging below y = 0, where its blade starts."""
import math
from dataclasses import replace

import numpy as np

from .fittings import (BRASS, CHROME, COPPER, GOLD, GUNMETAL, ROUND, RUBBER, SCREEN, STEEL, band, barrel, dome, gem,
                       gradient, hoop, knurl, meter, pad, plate, push_button, screw, spiral, star, studded, swell,
                       symmetric, wire)
from .kit import (Icon, Model, arc, box, cylinder, emissive, extrude, halo, helix, join, lathe, metal, plastic, recipe,
                  sphere, spline, tube)

REACH = 720
EMITTER_LEVEL, DOUBLE_EMITTER_LEVEL = -220, 210
# Icons shorten the blades to leave room for the hilt, which is what tells the sabers apart.
ICON_BLADE = 540
ICON = Icon(yaw=0, pitch=8, roll=-45, spin=14)
CORE_STRENGTH, HALO_STRENGTH, GLOW_STRENGTH = 45, 1.5, 2.5
CORE_RADIUS, HALO_WIDTH = 17, 58
BLADE_STEPS = 44
RIPPLE_LENGTH = 190


def blade(length, colour, widths=(CORE_RADIUS,), sway=lambda way: 0, point=24, ripple=0):
    """A core and its halo along y, through the half `widths`. The last `point` units taper.

    `sway` bends the whole blade, and `ripple` makes the core alone waver like a flame.
    """
    ways = np.sin(np.linspace(0, math.pi / 2, BLADE_STEPS))
    sizes = np.interp(ways, np.linspace(0, 1, len(widths)), widths)

    def shell(end, radii, taper, material):
        levels = ways * end
        rounding = np.sqrt(1 - (1 - np.minimum((end - levels) / taper, 1)) ** 2)
        return tube([(sway(level / length), level, 0) for level in levels], radii * rounding, material, 16)

    core = shell(length - HALO_WIDTH, sizes, point, emissive("BladeCore", colour, CORE_STRENGTH))
    core = core.warped(lambda x, y, z: (x + ripple * math.sin(math.tau * y / RIPPLE_LENGTH), y, z))
    swelling = np.minimum(0.3 + ways * 7, 1) ** 0.5
    glow = shell(length, (sizes + HALO_WIDTH) * swelling, point + HALO_WIDTH, halo("BladeHalo", colour, HALO_STRENGTH))
    return core.scaled(z=CORE_RADIUS / max(widths)) + glow


def saber(colour, double=False, **blade_style):
    """Registers a function from the glowing material to a hilt's shapes. A double saber's is half of its hilt."""
    level = DOUBLE_EMITTER_LEVEL if double else EMITTER_LEVEL

    def register(draw_hilt):
        def build(length=REACH - level):
            model = Model()
            hilt = model.node("Hilt")
            shapes = join(draw_hilt(emissive("HiltGlow", colour, GLOW_STRENGTH))).moved(y=level)
            light = blade(length, colour, **blade_style).turned(x=90)
            for index, side in enumerate((1, -1) if double else (1,)):
                hilt.add(shapes.scaled(side, side))
                model.node(f"Blade{index}", at=(0, side * level, 0), turn=(-90 * side, 0, 0)).add(light)
            return model
        icon = replace(ICON, subject=lambda: build(min(ICON_BLADE, REACH - level)))
        return recipe("sabers", icon, draw_hilt.__name__)(build)
    return register


def emitter(radius, material, glow):
    cup = lathe([(-44, radius - 14), (-20, radius), (0, radius), (0, radius - 9), (-8, radius - 14)], material, ROUND)
    return cup + barrel(radius - 15, -12, -3, glow, 0)


def blank(corners, thickness, material):
    """A flat, sharp-edged piece, such as a prong or a feather."""
    return extrude(corners, -thickness, thickness, material, chamfer=(0.4 * thickness, 0.6 * thickness))


@saber("#2e9bff")
def cadet(glow):
    """Clean white armour and a forked emitter."""
    white, blue = plastic("White", "#eef3fb", 0.3), metal("Blue", "#2f7bff", 0.3, 0.7)
    prong = (blank([(40, -150), (66, -130), (94, -70), (94, 20), (70, 84), (68, -20), (40, -52)], 19, white)
             + box((78, 85), (-62, 10), (-20, 20), glow, 0) + screw(8).moved(60, -100, -19).mirrored())
    housing = lathe([(-236, 46), (-216, 57), (-110, 57), (-92, 44)], white, ROUND, bevel=4)
    panel = (pad(54, 106, 8, blue, 18) + push_button(21, CHROME, RUBBER, glow).moved(0, 22, -4)
             + (pad(38, 34, 1, SCREEN) + meter(3, 28, 22, glow).moved(z=-1)).moved(0, -25, -8))
    pommel = lathe([(-490, 26), (-476, 52), (-436, 58), (-416, 46)], white, 8, bevel=3)
    return [emitter(52, CHROME, glow), barrel(30, -96, -40, glow), barrel(48, -86, -79, STEEL, 2).repeated(3, y=15),
            prong.mirrored("x"), housing, panel.moved(0, -164, -54).mirrored(), barrel(42, -420, -230, blue),
            barrel(50, -396, -376, RUBBER, 6).repeated(6, y=26), knurl(54, -420, -400, CHROME), pommel,
            pad(12, 26, 1, glow, 0).moved(0, -454, -51).turned(y=45).around(8), band(47, -238, glow)]


@saber("#3dff6e", widths=(20, 20, 19, 15), sway=lambda way: 70 * way ** 2, point=110)
def ronin(glow):
    """A long cord-bound grip, a flower guard and a tassel."""
    cord, skin = plastic("Cord", "#d8283c", 0.6), plastic("Skin", "#f5ecd8", 0.6)
    jade = plastic("Jade", "#1fae78", 0.2)
    binding = tube(spiral(lambda way: 42, -440, -104, 3, 54), 11, cord, 6).mirrored("x")
    petal = (extrude(arc(44, -120, 120, 10, (72, 0)), -8, 8, GOLD, 3, "y")
             + extrude(arc(34, -125, 125, 10, (72, 0)), -11, 11, jade, 2, "y") + sphere(14, glow, 10).moved(78))
    guard = (petal.around(5) + barrel(64, -14, 14, GOLD)).turned(x=-14).moved(y=-60)
    strands = wire([(6, -30, 0), (15, -70, 0), (19, -130, 0)], 7, cord, 4).around(7)
    tassel = ((sphere(17, jade, 12) + knurl(15, -36, -16, GOLD, 8) + strands).moved(104, -200)
              + wire([(46, -90, 0), (90, -118, 0), (104, -190, 0)], 5, cord, 8))
    return [emitter(42, GOLD, glow), guard, barrel(50, -108, -70, GUNMETAL), band(50, -104, GOLD, 5),
            barrel(41, -446, -100, skin), binding, gem(13, glow, 4).moved(0, -300, -40).mirrored(),
            lathe([(-484, 34, 14), (-470, 52), (-434, 52)], GOLD, ROUND), band(52, -452, glow, 3),
            tassel]


@saber("#ffb02e", widths=(17, 19, 24, 33, 26), sway=lambda way: -90 * way ** 2.5, point=150)
def corsair(glow):
    """A cutlass with a shell guard and a swept knuckle bow."""
    leather, navy = plastic("Leather", "#9a4a26", 0.45), metal("Navy", "#2c56c9", 0.3, 0.5)
    grip = lathe(spline([(-400, 34), (-300, 46), (-200, 46), (-100, 36)], 8), leather, ROUND)
    binding = tube(spiral(lambda way: 35 + 48 * way * (1 - way), -396, -104, 7, 84), 3.5, GOLD, 5)
    bow = wire([(-128, 14, 0), (-136, -36, 0), (-80, -74, 0), (40, -72, 0), (150, -120, 0), (178, -260, 0),
                (120, -390, 0), (20, -430, 0)], (9, 15, 15, 13, 10), GOLD, 36, 10)
    branch = wire([(10, -84, -48), (84, -150, -74), (124, -270, -50), (112, -392, -4)], (9, 7), GOLD)
    rib = wire([(0, 0, -6), (0, 50, -20), (0, 92, -8)], (5, 12, 15), BRASS, 6) + sphere(15, BRASS, 10).moved(0, 92, -8)
    scallop = join(rib.turned(z=angle) for angle in range(-57, 58, 19)) + dome(24, 30, glow, 16)
    return [emitter(46, GOLD, glow), barrel(50, -104, -44, navy, 8), grip, binding, bow, branch.mirrored(),
            scallop.moved(0, -104, -48).mirrored(), sphere(20, navy).moved(-124, 24), knurl(44, -416, -392, GOLD, 14),
            sphere(48, navy, 24).moved(y=-448), band(48, -448, GOLD, 6), studded(gem(9, glow), 52, -448, 0, 1, 8),
            sphere(14, GOLD, 12).moved(y=-494), sphere(19, glow, 12).moved(178, -240),
            band(19, 0, COPPER, 6).moved(178, -256).repeated(2, x=-1, y=32)]


@saber("#ff2e2e", widths=(24, 24, 20, 12), point=90, ripple=11)
def ember(glow):
    """Horned iron round a caged, burning crystal."""
    iron, hide = metal("Iron", "#8f8ba6", 0.34, 0.7), plastic("Hide", "#a31f2c", 0.5)
    bone = plastic("Bone", "#ffffff", 0.35, gradient(-330, -170, "#d8532a", "#fff0d0"))
    horn = wire([(40, -84, 0), (112, -72, 0), (156, -6, 0), (134, 110, 0)], (30, 26, 16, 0), bone, 16, 12)
    barb = blank([(40, -130), (84, -140), (128, -196), (104, -104), (40, -70)], 13, iron)
    mask = plate(symmetric([(0, -34), (30, -20), (52, 16), (62, -66), (0, -140)]), 16, RUBBER, 5)
    mask += plate(symmetric([(0, -26), (28, -12), (58, 36), (70, -68), (0, -152)]), 9, COPPER, 3)
    slit = plate([(8, -82), (42, -50), (38, -76)], 18, glow, 0).mirrored("x")
    bar = wire([(0, -122, -42), (0, -176, -60), (0, -236, -42)], 8, iron, 8)
    crystal = lathe([(-232, 6), (-200, 32), (-150, 32), (-120, 6)], glow, 6, bevel=0)
    scale = lathe([(0, 39), (26, 50), (30, 40)], hide, 16)
    spike = lathe([(-30, 0), (0, 12)], COPPER, 4, "z", 0)
    return [emitter(52, iron, glow), lathe([(-126, 46), (-100, 60), (-44, 56)], iron, 8), crystal,
            (horn + barb).mirrored("x"), (mask + slit).moved(0, 10, -52).mirrored(), bar.around(4).turned(y=45),
            knurl(54, -254, -228, COPPER, 12), scale.repeated(5, y=30).moved(y=-404), barrel(40, -410, -250, glow, 0),
            lathe([(-500, 0), (-446, 40), (-432, 56), (-404, 50)], iron, 6), studded(spike, 46, -422, 0, 1, 6)]


@saber("#c04dff", double=True)
def gemini(glow):
    """A staff with a crescent at each end."""
    violet = metal("Violet", "#7d4dff", 0.28, 0.7)
    crescent = blank([*arc(116, 136, 404, 22, (0, 34)), *arc(92, 392, 148, 20, (0, 52))], 11, CHROME)
    inlay = tube([(a, b, 0) for a, b in arc(98, 196, 344, 14, (0, 36))], 4, glow, 5).moved(z=-11).mirrored()
    boss = plate(star(40, 19, 4), 8, GOLD) + gem(14, glow).moved(z=-8)
    return [emitter(44, violet, glow), crescent, inlay, barrel(47, -92, -44, CHROME, 6), barrel(39, -210, -90, RUBBER),
            boss.moved(0, -62, -45).mirrored(), tube(helix(40, -176, -92, 4, steps_per_turn=16), 7, violet, 6),
            knurl(50, -196, -172, GOLD, 18), barrel(54, -206, -196, CHROME), barrel(49, -210, -206, glow, 0)]


@saber("#2ee6ff", widths=(30, 24, 29, 31, 20), point=170)
def seraph(glow):
    """Pearl and gold, with spread wings and a ring of light."""
    pearl, azure = plastic("Pearl", "#f8f5ff", 0.22), metal("Azure", "#2f8bff", 0.25, 0.6)
    quill = [(0, -16), (110, -20, 90), (176, 6, 40), (214, 48), (130, 20, 90), (0, 16)]
    feather = blank(quill, 9, pearl) + extrude(quill, -4, 4, GOLD).scaled(1.06, 1.3).moved(y=-3)
    wing = join(feather.scaled(size, size, 1 + size).turned(z=angle).moved(28, -84)
                for size, angle in ((1.1, 26), (0.98, 8), (0.84, -10), (0.68, -29), (0.52, -48)))
    arm = wire([(30, -70, 0), (96, -34, 0), (170, 0, 0), (238, 84, 0)], (24, 19, 11, 0), GOLD, 14, 10)
    shield = plate(symmetric([(0, 76), (30, 30), (56, 6), (36, -50), (0, -96)]), 12, GOLD, 5)
    heart = (hoop(33, 5, azure, 4) + gem(28, glow, 4)).turned(z=45).scaled(y=1.55).moved(0, -6, -12)
    grip = swell([(-400, 34, 34), (-280, 44, 44), (-150, 38, 38)], azure, 8)
    lacing = tube(spiral(lambda way: 35 + 32 * way * (1 - way) + 3 * way, -400, -160, 1.5, 28), 4.5, GOLD, 6)
    rays = blank(star(62, 40, 8), 5, pearl).cut(cylinder(38, -9, 9, pearl, axis="z", bevel=0))
    pommel = hoop(42, 9, GOLD) + rays + lathe([(-32, 0), (0, 24), (32, 0)], glow, 6, bevel=0)
    return [emitter(54, GOLD, glow), lathe([(-170, 42), (-130, 54), (-40, 50)], pearl, ROUND), grip,
            (wing + arm).mirrored("x"), (shield + heart).moved(0, -76, -50).mirrored(), lacing.around(2).mirrored("x"),
            band(43, -172, GOLD, 7), knurl(44, -412, -390, GOLD, 14), pommel.moved(y=-446),
            (band(92, 0, GOLD, 6) + band(84, 0, glow, 4)).turned(x=-16).moved(y=36)]
