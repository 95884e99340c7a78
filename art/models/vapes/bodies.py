"""Vape bodies: the battery, the fire button and the display, hanging below the tank."""
import math

from ..fittings import (BRASS, CHROME, COPPER, GOLD, GUNMETAL, ROUND, RUBBER, SCREEN, STEEL, band, cog, dial,
                        disc, dome, gem, gradient, hoop, knurl, lamp, luminous, meter, pad, plate, push_button,
                        readout, screw, socket, spiral, star, studded, swell, symmetric, wire)
from ..kit import (Icon, Model, box, circle, cylinder, emissive, extrude, glass, helix, join, lathe, loft, metal,
                   plastic, recipe, rectangle, sphere, spline, tube)
from . import tanks

BUTTON_CLEARANCE = 24


def vape(tank):
    """Registers a body, whose icon shows it whole, with that tank."""
    def register(build):
        def whole():
            return build().include(tank())
        return recipe("vapes", Icon(yaw=0, pitch=12, roll=-32, spin=20, subject=whole))(build)
    return register


def body(button, level, depth, *shapes):
    """The button is a relief, for the face at that depth."""
    model = Model()
    model.node("Body").add(*shapes, button.moved(0, level, depth))
    model.node("FireButton", at=(0, level, depth - BUTTON_CLEARANCE))
    return model


def seat(material):
    return lathe([(-26, 116), (-6, 116), (0, 108)], material, ROUND, bevel=2)


@vape(tanks.classic)
def breeze():
    """A slim pen, fading from sea blue to mint."""
    anodised = metal("Anodised", "#ffffff", 0.3, 0.7, gradient(-640, -60, "#2f6bff", "#19c3e6", "#5cf5c0"))
    white, glow = plastic("White", "#f2fbff", 0.3), emissive("Glow", "#5cffd6")
    shell = lathe(spline([(-640, 124), (-540, 118), (-400, 106), (-250, 112), (-60, 118)], 14), anodised, ROUND)
    swirl = tube(spiral(lambda way: 124 - 18 * way, -640, -410, 0.22, 12), 4.5, white, 6)
    face = box((-62, 62), (-385, -95), (-122, -70), white, 7, 60)
    charge = pad(40, 104, 2, SCREEN, 18) + meter(4, 80, 20, glow).turned(z=90).moved(z=-2)
    clip = wire([(0, -84, 112), (0, -100, 146), (0, -240, 138), (0, -370, 120), (0, -400, 132)], 9, CHROME).scaled(x=3)
    foot = lathe([(-700, 96), (-690, 120), (-640, 128)], CHROME, ROUND, bevel=4)
    return body(push_button(52, CHROME, anodised, glow), -160, -122,
                seat(CHROME), knurl(121, -66, -26, STEEL, 36), band(118, -70, glow, 3), shell, swirl.around(12), face,
                clip, band(107, -410, CHROME, 6),
                charge.moved(0, -295, -122), foot, band(126, -638, glow, 3),
                studded(disc(8, 1, RUBBER, 10, 0), 125, -664, 0, 1, 18), socket().turned(x=-90).moved(y=-700))


@vape(tanks.bubble)
def pebble():
    """A soft, glossy drop with a smiling display and a charm."""
    coral = plastic("Coral", "#ffffff", 0.22, gradient(-660, -40, "#ff3d8b", "#ff6f7d", "#ffb08a"))
    cream, rose = plastic("Cream", "#fff0e2", 0.3), metal("Rose", "#ffb3a0", 0.25)
    glow = emissive("Glow", "#ff9ad5", 2.2)
    shell = swell([(-680, 40, 24), (-664, 120, 72), (-590, 196, 112), (-450, 218, 124), (-270, 180, 120),
                   (-110, 128, 114), (-20, 112, 112)], coral, 26, 0.8)
    outline = symmetric([(66, -95, 62), (150, -590, 116)])
    faces = extrude(outline, -132, 132, cream, 12) + extrude(outline, -122, 122, rose, 4).scaled(1.09, 1.05).moved(y=17)
    smile = wire([(-30, -20, 0), (0, -38, 0), (30, -20, 0)], 5, glow, 8)
    eye = wire([(20, 14, 0), (36, 32, 0), (52, 14, 0)], 5, glow, 8) + lamp(circle(9, 12, (58, -14)), coral)
    display = disc(88, 4, SCREEN, ROUND) + hoop(90, 8, rose).moved(z=-3) + (smile + eye.mirrored("x")).moved(z=-4)
    charm = (hoop(24, 7, rose, 16) + sphere(11, cream, 10).moved(24, -16).repeated(4, 9, -20)
             + extrude(star(56, 30, 5), -14, 14, GOLD, chamfer=(12, 11)).turned(z=12).moved(64, -138))
    flower = dome(28, 8, coral, 16).scaled(y=1.4).moved(y=48).around(5, "z") + dome(20, 12, GOLD)
    return body(push_button(54, rose, coral, glow), -180, -132,
                seat(rose), shell, faces, display.moved(0, -440, -132), charm.moved(146, -120),
                dome(9, 5, rose).repeated(3, x=30).moved(-30, -292, -132),
                (flower.moved(y=-440) + socket().moved(y=-200)).moved(z=-132).turned(y=180))


@vape(tanks.cage)
def ranger():
    """Built for the trail: bumpers, bolts and a carrying loop."""
    olive, orange = plastic("Olive", "#7f9a4e", 0.5), plastic("Orange", "#ff7f1f", 0.4)
    glow = emissive("Glow", "#ffc23d")
    outline = symmetric([(130, -20), (176, -66), (176, -220), (156, -250), (156, -480), (176, -510), (176, -650),
                         (136, -690)])
    bumper = (extrude([(112, 8), (152, 8), (194, -34), (194, -120), (158, -104), (112, -40)], -120, 120, RUBBER, 9)
              + screw(12).moved(158, -48, -120).mirrored()).mirrored("x")
    armour = plate(symmetric([(76, -60), (128, -130), (128, -215), (108, -245), (108, -490), (128, -520), (128, -575),
                              (84, -640)]), 10, orange, 5)
    armour += screw().moved(104, -548, -10).repeated(2, y=370).mirrored("x")
    display = (pad(176, 210, 8, GUNMETAL, 18) + pad(152, 186, 9, SCREEN, 10)
               + (readout(65, 78, glow).moved(y=30) + meter(6, 126, 16, glow).moved(y=-42)
                  + meter(12, 126, 6, olive).moved(y=-68)).moved(z=-9))
    arrow = plate([(18, -22, 4), (70, 0, 4), (18, 22, 4)], 9, RUBBER).mirrored("x")
    tread = box((150, 172), (-282, -262), (-80, 80), RUBBER, 5).repeated(6, y=-37)
    loop = tube([(-160, -170, 0), (-212, -186, 0), (-236, -220, 0), (-238, -260, 0), (-238, -470, 0), (-236, -510, 0),
                 (-212, -544, 0), (-160, -560, 0)], 15, STEEL, 12) + knurl(25, -410, -320, orange, 10).moved(-238)
    louvres = pad(150, 16, 5, RUBBER).repeated(8, y=-36).moved(y=-220)
    return body(disc(68, 5, GUNMETAL, 6, 3) + push_button(52, STEEL, RUBBER, glow).moved(z=-2), -150, -118,
                seat(GUNMETAL), extrude(outline, -108, 108, olive, chamfer=(14, 16)), tread, loop,
                bumper.moved(y=-20), bumper.scaled(y=-1).moved(y=-690), armour.moved(z=-108).mirrored(),
                (display.moved(y=-360) + arrow.moved(y=-520) + socket().moved(y=-592)).moved(z=-118),
                louvres.moved(z=-118).turned(y=180))


def gear(radius, teeth, material):
    return (plate(cog(radius, 10, teeth), 10, material, 0) + disc(0.62 * radius, 10.5, RUBBER, 16, 0)
            + pad(8, 1.3 * radius, 12, material, 0).around(3, "z") + dome(0.24 * radius, 8, STEEL).moved(z=-12))


@vape(tanks.prism)
def baron():
    """Walnut and brass, with a pressure gauge, clockwork and plumbing."""
    def grain(x, y, z):
        return 0.72 + 0.28 * math.sin(0.11 * x + 0.07 * z + 2 * math.sin(y / 90))

    walnut, ivory = plastic("Walnut", "#a3552a", 0.32, grain), plastic("Ivory", "#fff1d0", 0.4)
    red, glow = plastic("Red", "#d8322e", 0.35), emissive("Glow", "#ffa53d")
    case = swell([(-650, 158, 108), (-350, 158, 108), (-50, 158, 108)], walnut, 12, 0.35)
    moulding = (extrude(rectangle(-170, 170, -120, 120, 44), -22, 22, BRASS, 7, "y")
                + dome(8, 7, COPPER, 8).repeated(6, x=46).moved(-115, 0, -120).mirrored())
    face = (dial(76, -30, 210, 13, RUBBER) + dial(74, -30, 20, 9, red, 16, 9).moved(z=-0.5)
            + lamp([(-7, -20), (7, -20), (0, 68)], red).turned(z=-32).moved(z=-2) + dome(11, 8, BRASS))
    gauge = disc(98, 16, BRASS, ROUND) + disc(86, 17, ivory, ROUND, 0) + (hoop(90, 9, BRASS) + face).moved(z=-17)
    clockwork = (gear(62, 12, COPPER).moved(-62, -540) + gear(46, 9, BRASS).moved(36, -568)
                 + gear(36, 7, STEEL).moved(92, -512))
    valve = (lathe([(-470, 30), (-270, 30), (-246, 20), (-236, 0)], glass("Glass", "#ffe2b0", 0.2), 16)
             + tube(helix(13, -460, -280, 7, steps_per_turn=8), 4, glow, 5) + knurl(38, -510, -462, BRASS, 12))
    wheel = hoop(38, 7, red, 20) + box((-36, 36), (-4, 4), (-4, 4), red, 0).around(3, "z")
    plumbing = (wire([(150, -120, 0), (196, -132, 0), (208, -190, 0), (208, -350, 0), (208, -520, 0), (196, -578, 0),
                      (150, -590, 0)], 14, COPPER, 28)
                + tube(helix(25, -510, -360, 6, steps_per_turn=10), 7, BRASS, 6).moved(208)
                + (disc(24, 20, BRASS, 12) + wheel.moved(z=-26)).moved(208, -250, -8))
    bracket = wire([(-200, -505, 0), (-194, -560, 0), (-150, -580, 0)], 13, COPPER, 8)
    return body(plate(cog(66, 10, 14), 6, COPPER, 0) + push_button(50, BRASS, ivory, glow), -160, -108,
                seat(BRASS), case, moulding.moved(y=-44), moulding.moved(y=-656), gauge.moved(0, -358, -108),
                clockwork.moved(z=-108), clockwork.moved(0, 170, -108).turned(y=180), valve.moved(-200), bracket,
                plumbing, sphere(22, BRASS, 12).moved(128, -682, 80).mirrored().mirrored("x"))


@vape(tanks.twist)
def circuit():
    """A slanted frame that shows its cells and its board through clear panels."""
    violet, board = metal("Violet", "#9a6bff", 0.3, 0.7), plastic("Board", "#123a6b", 0.4)
    neon, pink = emissive("Neon", "#2ef2ff"), emissive("Pink", "#ff3dc8")
    wrap = plastic("Wrap", "#d6f53a", 0.3)
    outline = [(-140, -20), (140, -20), (196, -100), (196, -420), (166, -460), (166, -620), (90, -700), (-196, -700),
               (-196, -400), (-166, -360), (-166, -50)]
    window = [(-132, -250), (130, -250), (160, -280), (160, -408), (132, -446), (132, -604), (74, -664), (-160, -664),
              (-160, -412), (-132, -374)]
    frame = extrude(outline, -106, 106, violet, chamfer=(14, 18)).cut(extrude(window, -120, 120, GUNMETAL, 0))
    cell = (cylinder(46, -636, -420, wrap, bevel=5) + cylinder(47, -470, -446, RUBBER, bevel=0)
            + cylinder(22, -664, -404, CHROME, 12) + lamp(star(26, 9, 4), RUBBER).moved(0, -550, -46))
    track = tube([(0, 0, 0), (0, -60, 0), (22, -84, 0), (22, -190, 0)], 2.5, neon, 4)
    track += dome(6, 4, neon, 8).moved(22, -190)
    chip = pad(56, 56, 9, RUBBER, 0) + join(meter(5, 50, 72, GOLD).turned(z=angle).moved(z=-3) for angle in (0, 90))
    readings = readout(120, 62, neon).moved(-32) + meter(5, 80, 36, pink).turned(z=90).moved(84)
    display = pad(250, 108, 50, SCREEN, 12) + readings.moved(z=-50)
    inside = cell.moved(-100, 0, -22) + (track.repeated(5, x=22).moved(-36, -400) + chip.moved(62, -530)).moved(z=-34)
    slashes = plate([(0, 0), (14, 0), (44, -50), (30, -50)], 2, pink, 0).repeated(3, x=24).moved(76, -130)
    piping = tube([(a, b, 0) for a, b in window], 5, neon, 4, closed=True)
    trim = (piping + slashes + screw().moved(-122, -76).repeated(2, y=-130) + screw().moved(118, -70)).moved(z=-106)
    return body(disc(74, 6, RUBBER, 6, 3) + hoop(60, 4, neon, 6).moved(z=-6) + disc(48, 16, CHROME, 6, 6), -135, -106,
                seat(CHROME), frame, extrude(window, -34, 34, board, 0), (inside + trim).mirrored(),
                display.moved(0, -328, -34).around(2),
                extrude(window, -98, 98, glass("Glass", "#3d6bff", 0.06), 0),
                box((190, 212), (-150, -134), (-66, 66), CHROME, 3).repeated(8, y=-34),
                box((-202, -190), (-660, -430), (-10, 10), pink))


@vape(tanks.crown)
def aurora():
    """An iridescent shield with golden wings and a crystal at its heart."""
    sheen = metal("Sheen", "#ffffff", 0.24, 0.75,
                  gradient(-720, 0, "#ff4fb8", "#8a4dff", "#3d7bff", "#22e6d2", "#8a6bff", slant=0.35))
    pearl, glow = plastic("Pearl", "#f6f0ff", 0.22), emissive("Glow", "#35f0e0", 2.6)
    rose, aqua = luminous("Rose", "#ff2ea8"), luminous("Aqua", "#12d8c8")

    def section(level, width, depth):
        return level, symmetric([(a * width, b * depth) for a, b in ((0.55, -1), (1, -0.4), (1, 0.4), (0.55, 1))])

    sections = spline([(-700, 96, 96), (-600, 140, 112), (-420, 168, 112), (-220, 184, 112), (-90, 178, 112),
                       (-20, 126, 112)], 16)
    shell = loft([section(*size) for size in sections], sheen, bevel=5)
    edge = tube([(0.55 * width, level, -depth) for level, width, depth in sections], 6, GOLD, 6)
    seam = tube([(width, level, -0.4 * depth) for level, width, depth in sections], 3.5, glow, 5)
    quill = [(0, -26), (52, 4, 40), (92, 70, 60), (104, 150), (62, 84, 60), (0, 50)]
    feather = extrude(quill, -16, 16, GOLD, 6) + extrude(quill, -20, 20, pearl, 3).scaled(0.62, 0.62).moved(10, 6)
    wing = join(feather.scaled(size, size, 1 + size / 2).moved(reach, level)
                for size, reach, level in ((1.15, 164, -215), (1, 166, -315), (0.85, 158, -405), (0.7, 148, -485)))
    readings = (readout(75, 44, glow) + dial(66, -10, 230, 17, glow, 13, 6) + dial(66, -50, -24, 3, rose, 13, 6)
                + meter(3, 42, 7, rose).moved(y=-46))
    display = disc(76, 5, SCREEN, ROUND) + hoop(78, 7, GOLD).moved(z=-4) + readings.moved(z=-5)
    crystal = (gem(44, GOLD, 4).scaled(z=0.4) + gem(33, rose, 4).moved(z=-6)).turned(z=45).scaled(y=1.7)
    setting = plate(star(88, 56, 8), 6, GOLD) + disc(58, 10, pearl, ROUND) + hoop(50, 4, glow).moved(z=-10)
    return body(setting + gem(44, aqua, 8).scaled(z=0.7).moved(z=-10), -150, -112,
                seat(GOLD), shell, (edge + seam).mirrored().mirrored("x"), wing.mirrored("x"),
                display.moved(0, -350, -112), crystal.moved(0, -540, -112).mirrored(),
                (setting + gem(42, rose, 8).moved(z=-10)).moved(0, -280, -112).turned(y=180),
                loft([section(-716, 76, 80), section(-704, 104, 104), section(-684, 112, 108)], GOLD, bevel=3))
