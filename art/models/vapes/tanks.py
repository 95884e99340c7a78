"""Tanks: glass round a coil, between a base that carries the gauge and a cap that carries the tip."""
from ..fittings import (BRASS, CHROME, COPPER, GOLD, GUNMETAL, ROUND, RUBBER, SCREEN, STEEL, band, barrel, dome,
                        gem, knurl, luminous, pad, screw, spiral, studded, symmetric, wire)
from ..kit import (Icon, Model, box, cylinder, emissive, extrude, glass, lathe, metal, plastic, recipe, sphere,
                   spline, tube)
from . import tips

GLASS = glass("Glass", "#cfe9ff", 0.08)
JUICE = glass("Juice", "#ffdf7f", 0.5, 0.2)
HEATER = emissive("Heater", "#ff7a2e", 2.5)
WICK = plastic("Wick", "#fff8ec", 0.9)

BASE_RADIUS, FLOOR, CEILING, HEIGHT = 112, 88, 300, 390
GAUGE_LEVEL, GAUGE_DEPTH = 44, -121
GLASS_THICKNESS, HEADROOM = 6, 14


def shown_with(tip, colour):
    """Registers a tank. In its place comes the tank as icons show it: full of juice, and with a tip."""
    def register(build):
        def filled():
            model = build()
            juice = model.find("Juice")
            juice.shape = juice.shape.made_of(luminous("Juice", colour, 0.42))
            model.find("Gauge").add(box((-58, 58), (-7, 7), (0, 1), emissive("Gauge", colour, 1.2), 0, 5))
            return model.include(tip(), (0, HEIGHT, 0))
        recipe("tanks", Icon(yaw=18, pitch=14, roll=-16, subject=filled))(build)
        return filled
    return register


def coil():
    chamber = lathe([(FLOOR, 52), (112, 52), (118, 44), (190, 44), (214, 22), (CEILING, 22)], CHROME, bevel=2)
    window = (pad(26, 54, 2, WICK, 7) + pad(22, 4, 4, HEATER, 0).repeated(4, y=11).moved(y=-16)).moved(0, 152, -44)
    return chamber + window.around(4) + cylinder(29, 246, 254, CHROME).repeated(2, y=16)


def base(material, trim):
    """The airflow ring, with a window for the gauge in front."""
    body = lathe([(0, 104), (8, BASE_RADIUS), (76, BASE_RADIUS), (FLOOR, 106)], material, ROUND)
    window = (box((-70, 70), (-18, 18), (2, 40), trim, 3, 12) + box((-63, 63), (-11, 11), (1, 9), SCREEN, 0, 6))
    vent = pad(13, 34, 1, RUBBER).moved(0, GAUGE_LEVEL, -BASE_RADIUS)
    return [body, window.moved(0, GAUGE_LEVEL, GAUGE_DEPTH), band(BASE_RADIUS, 10, trim), band(BASE_RADIUS, 76, trim),
            *(vent.turned(y=angle) for angle in range(54, 307, 14))]


def tank(wall, *shapes, sides=ROUND):
    """The glass follows the (height, radius) points of `wall`.

    The game squashes the juice as it drains, so a wall that widened upwards would let it through.
    """
    model = Model()
    model.node("Tank").add(*shapes, coil(), lathe(wall, GLASS, sides, bevel=0))
    model.node("Gauge", at=(0, GAUGE_LEVEL, GAUGE_DEPTH))
    mount = model.node("TipMount", at=(0, HEIGHT, 0))
    fill = 1 - HEADROOM / (CEILING - FLOOR)
    juice = [(FLOOR + 1 + (level - FLOOR) * fill, radius - GLASS_THICKNESS) for level, radius in wall]
    model.node("Juice", mount, (0, FLOOR + 1 - HEIGHT, 0), (-90, 0, 0)).place(lathe(juice, JUICE, sides, bevel=0))
    return model


def straight(radius):
    return [(FLOOR, radius), (CEILING, radius)]


@shown_with(tips.flute, "#10e89a")
def classic():
    seal = plastic("Seal", "#2fe0b4", 0.4)
    cap = lathe([(CEILING, 108), (352, 108), (376, 84), (376, 68), (HEIGHT, 64)], CHROME, ROUND, bevel=3)
    return tank(straight(102), *base(STEEL, CHROME), cap, knurl(114, 312, 346, STEEL, 36),
                band(103, FLOOR + 2, seal, 5), band(103, CEILING - 2, seal, 5), band(76, 376, seal))


@shown_with(tips.bore, "#ff2e93")
def bubble():
    rose = metal("Rose", "#ffb3a0", 0.25)
    enamel = plastic("Enamel", "#fff0e2", 0.25)
    wall = spline([(FLOOR, 146), (140, 143), (210, 120), (265, 88), (CEILING, 74)], 10)
    dish = lathe([(72, 108), (80, 140), (FLOOR + 6, 152), (FLOOR + 6, 146), (FLOOR, 144)], rose, ROUND)
    cap = lathe(spline([(CEILING, 80), (325, 92), (355, 84), (376, 66), (HEIGHT, 64)], 8), enamel, ROUND)
    return tank(wall, *base(enamel, rose), dish, cap, band(79, CEILING, rose, 7), band(64, 384, rose, 6),
                studded(dome(8, 7, rose, 8), 90, 332, 0, 1, 14))


@shown_with(tips.whistle, "#ffa000")
def cage():
    orange = plastic("Orange", "#ff7f1f", 0.4)
    rib = extrude([(-100, 70), (-124, 80), (-138, 120), (-138, 270), (-124, 330), (-100, 340), (-100, 290),
                   (-116, 262), (-116, 128), (-100, 100)], -14, 14, orange, 4, "x")
    bolts = screw(8).moved(0, 140, -138).repeated(2, y=110)
    cap = lathe([(CEILING, 118), (350, 118), (372, 92)], GUNMETAL, 8, bevel=4)
    return tank(straight(100), *base(GUNMETAL, STEEL), (rib + bolts).around(4).turned(y=45), cap,
                band(108, 195, STEEL, 5), knurl(76, 370, HEIGHT, orange, 16),
                pad(10, 28, 1, RUBBER, 0).repeated(3, x=18).moved(-18, 326, -109).around(4))


@shown_with(tips.bell, "#ff5a14")
def prism():
    wall = [(FLOOR, 140), (CEILING, 92)]
    post = tube([(0, level, -radius) for level, radius in wall], 6, BRASS)
    knob = sphere(11, COPPER, 10).moved(0, 320, -122)
    roof = lathe([(CEILING, 122), (312, 122), (330, 90), (366, 66)], COPPER, 6, bevel=3)
    return tank(wall, *base(BRASS, COPPER), lathe([(78, 122), (84, 150), (FLOOR + 10, 150), (FLOOR + 10, 141),
                                                   (FLOOR, 140)], BRASS, 6, bevel=2),
                (post + knob).around(6), roof, knurl(68, 360, HEIGHT, BRASS, 18), sides=6)


@shown_with(tips.flute, "#14a8ff")
def twist():
    violet = metal("Violet", "#9a6bff", 0.28, 0.8)
    neon = emissive("Neon", "#2ef2ff")
    strand = tube(spiral(lambda way: 106 + 70 * way * (1 - way), FLOOR - 6, CEILING + 6, 0.5, 18), 9, violet)
    fins = [barrel(radius, level, level + 13, violet) for level, radius in ((CEILING, 118), (324, 104), (348, 88))]
    return tank(straight(94), *base(violet, CHROME), strand.around(3), *fins, barrel(66, CEILING, HEIGHT, CHROME),
                barrel(94, 313, 324, neon, 0), barrel(78, 337, 348, neon, 0), band(98, FLOOR + 2, neon))


@shown_with(tips.bell, "#b43dff")
def crown():
    velvet = metal("Royal", "#6a45e8", 0.3, 0.6)
    jewel = luminous("Jewel", "#12d8c8")
    point = extrude(symmetric([(0, 76), (12, 36), (44, 0)]), -5, 5, GOLD) + sphere(10, CHROME, 10).moved(y=78)
    pillar = wire([(0, 84, -108), (0, 130, -128), (0, 220, -114), (0, CEILING, -104)], (9, 6, 5, 8), GOLD, 10)
    cushion = lathe(spline([(320, 98), (355, 94), (378, 74), (HEIGHT, 62)], 6), velvet, ROUND)
    wall = spline([(FLOOR, 106), (200, 103), (CEILING, 96)], 4)
    return tank(wall, *base(velvet, GOLD), pillar.around(4).turned(y=45), barrel(110, CEILING, 332, GOLD), cushion,
                point.turned(x=-20).moved(0, 328, -100).around(8), studded(gem(11, jewel), 110, 316, 0, 1, 12),
                band(110, CEILING, GOLD, 5), band(107, FLOOR + 2, GOLD, 6), band(62, HEIGHT - 3, GOLD))
