"""Electric rackets: a live mesh in a frame, on a handle that holds the cells."""
import numpy as np

from .fittings import (CHROME, COPPER, GOLD, GUNMETAL, ROUND, RUBBER, SCREEN, STEEL, band, barrel, disc, dome, gem,
                       gradient, hoop, knurl, luminous, meter, pad, plate, push_button, screw, spiral, star, swell,
                       symmetric, wire)
from .kit import (Icon, Model, circle, cylinder, emissive, extrude, glass, helix, join, lathe, metal, plastic, recipe,
                  sphere, spline, torus, tube)

HEAD_LEVEL, HEAD_RADIUS = 375, 270
ICON = Icon(yaw=0, pitch=8, roll=-40, spin=16)
BOLT = [(26, 80), (-44, -12), (-6, -12), (-26, -80), (44, 16), (6, 16)]


def racket(head, handle):
    """The head's shapes are drawn round the origin."""
    model = Model()
    model.node("Racket").add(join(head).moved(y=HEAD_LEVEL), *handle)
    return model


def strand(start, end, radius, material):
    return tube([(*start, 0), (*end, 0)], radius, material, 4)


def strings(pitch, radius, material):
    """Parallel wires across the round head."""
    offsets = np.arange(pitch / 2, HEAD_RADIUS, pitch)
    chords = zip(offsets, np.sqrt((HEAD_RADIUS + 8) ** 2 - offsets ** 2))
    return join(strand((x, -y), (x, y), radius, material) for x, y in chords).mirrored("x")


def rim(inner, outer, depth, material, sides=56):
    return cylinder(outer, -depth, depth, material, sides, "z", 7, bore=inner)


def controls(face, button, glow):
    """The trigger above a charge meter."""
    return (pad(84, 200, 8, face, 38) + push_button(34, CHROME, button, glow).moved(0, 52, -6)
            + (pad(40, 84, 1, SCREEN, 10) + meter(4, 70, 24, glow).turned(z=90).moved(z=-1)).moved(0, -40, -8))


@recipe("rackets", ICON)
def swatter():
    """The household kind, in bright plastic."""
    red, white = plastic("Red", "#ff4438", 0.3), plastic("White", "#f5f3ee", 0.35)
    yellow, glow = plastic("Yellow", "#ffd21f", 0.3), emissive("Glow", "#7dff5c")
    guard = strings(45, 3, CHROME)
    badge = disc(78, 16, white, ROUND) + hoop(78, 9, red).moved(z=-12) + plate(BOLT, 22, yellow).scaled(0.8, 0.8)
    head = [rim(HEAD_RADIUS, 306, 24, red), rim(296, 316, 10, white), strings(22, 1.6, COPPER).turned(z=45),
            (guard + guard.turned(z=90)).moved(z=-12), (guard + guard.turned(z=90)).moved(z=12), badge.around(2),
            screw(8).moved(0, 288, -24).around(12, "z").mirrored()]
    fork = wire([(10, -150, 0), (34, -30, 0), (92, 70, 0), (164, 136, 0)], (34, 25, 21), red, 12, 12)
    grip = swell([(-690, 40, 30), (-670, 64, 48), (-560, 58, 46), (-400, 62, 48), (-240, 70, 52), (-130, 54, 42),
                  (-90, 36, 30)], red, 20, 0.75)
    rib = swell([(0, 56, 44), (5, 66, 53), (17, 66, 53), (22, 56, 44)], white, 4, 0.75)
    return racket(head, [fork.mirrored("x"), grip, rib.repeated(7, y=32).moved(y=-630),
                         controls(white, yellow, glow).moved(0, -270, -48), hoop(24, 7, white, 20).moved(y=-692),
                         pad(70, 170, 5, white, 14).moved(0, -270, -48).turned(y=180),
                         screw().moved(0, -330, -53).repeated(2, y=120).turned(y=180)])


def honeycomb(cell, reach, material):
    """Wire hexagons, out to a hexagonal frame."""
    corners = np.array(circle(cell, 6))
    steps = range(-9, 10)
    centres = [np.array([np.sqrt(3) * (column + row / 2), 1.5 * row]) * cell for row in steps for column in steps]
    edges = [(centre + corners[side], centre + corners[side + 1]) for centre in centres for side in range(3)]
    outwards = np.array(circle(1, 6)) @ np.array([[np.sqrt(3), -1], [1, np.sqrt(3)]]) / 2
    return join(strand(*edge, 3, material) for edge in edges if (np.array(edge) @ outwards.T).max() < reach)


@recipe("rackets", ICON)
def hornet():
    """A honeycomb head, wings at the throat and a striped body with a sting."""
    yellow, glow = plastic("Yellow", "#ffc814", 0.28), emissive("Glow", "#ff9a1f")
    clamp = (extrude(symmetric([(26, 344), (52, 312), (36, 280)]), -32, 32, GUNMETAL, 5)
             + gem(13, glow).moved(0, 312, -32).mirrored())
    hazard = plate([(0, -14), (20, -14), (36, 14), (16, 14)], 1, RUBBER, 0).repeated(4, x=40).moved(-78, 276, -24)
    head = [rim(294, 340, 24, yellow, 6), hoop(292, 6, glow, 6), honeycomb(32, 290, GOLD), clamp.around(6, "z"),
            hazard.turned(z=30).around(6, "z").mirrored(),
            (disc(54, 12, GUNMETAL, 6) + gem(38, luminous("Honey", "#ff9a0a")).moved(z=-12)).mirrored()]
    membrane = spline([(0, 0), (90, 34), (190, 30), (222, -6), (170, -44), (70, -28), (4, -6)], 24)
    veins = join(wire([(0, 0, 0), (100, 0.5 * level, 0), (186, level, 0)], 2.5, GOLD, 5, 4) for level in (26, -4, -34))
    wing = (extrude(membrane, -2, 2, glass("Wing", "#ffdf8a", 0.35), 0) + veins
            + tube([(a, b, 0) for a, b in membrane], 5, GOLD, 6))
    wings = wing.turned(z=-4).moved(56, -30) + wing.scaled(0.72, 0.72).turned(z=-34).moved(56, -64)
    thorax = extrude(symmetric([(44, 70), (78, 0), (70, -200), (46, -260)]), -50, 50, GUNMETAL, chamfer=(16, 18))
    wall = spline([(-650, 24), (-570, 58), (-430, 68), (-250, 50)], 9)
    stripes = [lathe([(low, inner - 4), (low + 8, inner + 1), (high, outer + 2)], (yellow, RUBBER)[index % 2], ROUND)
               for index, ((low, inner), (high, outer)) in enumerate(zip(wall, wall[1:]))]
    return racket(head, [thorax, wings.mirrored("x"), *stripes, lathe([(-720, 0), (-644, 20)], CHROME),
                         controls(yellow, RUBBER, glow).moved(0, -110, -50),
                         pad(70, 12, 4, yellow).repeated(6, y=-28).moved(0, -40, -50).turned(y=180)])


@recipe("rackets", ICON)
def tempest():
    """A web of live wire in a crown of coils, fed by a glass cell."""
    storm = metal("Storm", "#ffffff", 0.26, 0.7, gradient(-600, 700, "#7a3dff", "#3d6bff", "#22c8ff"))
    pearl, glow = plastic("Pearl", "#f4f6ff", 0.25), emissive("Glow", "#4ce6ff")
    coil = (tube(helix(15, 302, 320, 2, steps_per_turn=8), 4.5, COPPER, 4) + sphere(14, glow, 10).moved(y=330)
            + extrude(symmetric([(22, 306), (28, 290), (16, 256)]), -28, 28, GOLD, 3))
    fin = extrude([(-44, 296), (-8, 332), (44, 338), (26, 318), (44, 296)], -8, 8, pearl, 4)
    hub = plate(star(92, 56, 8), 10, GOLD) + disc(56, 16, storm, ROUND) + plate(BOLT, 34, glow).scaled(0.58, 0.58, 0.62)
    head = [rim(HEAD_RADIUS, 304, 22, storm), hoop(287, 4, glow, 56).moved(z=-22).mirrored(), hub.around(2),
            strand((0, 50), (0, 276), 2.6, CHROME).around(24, "z"),
            *(torus(radius, 2.6, CHROME if index % 2 else glow, 24, "z", 4).turned(z=7.5)
              for index, radius in enumerate(range(104, HEAD_RADIUS, 26))),
            *(coil.turned(z=angle) for angle in range(-120, 121, 40)),
            join(fin.turned(z=angle) for angle in (-20, -60, -100)).mirrored("x")]
    strut = extrude([(30, -150), (84, -110), (76, -30), (150, 50), (140, 70), (196, 150), (150, 140), (84, 66),
                     (96, 48), (44, -10)], -20, 20, GOLD, chamfer=(6, 10))
    cell = (barrel(38, -110, 60, glass("Glass", "#8adfff", 0.15)) + knurl(48, 52, 84, STEEL, 14)
            + tube(helix(20, -110, 56, 5, steps_per_turn=10), 6, glow, 5))
    housing = swell([(-350, 48, 42), (-310, 62, 50), (-170, 74, 54), (-104, 56, 46)], pearl, 8, 0.7)
    badge = dome(44, 8, storm, 20) + plate(BOLT, 12, GOLD).scaled(0.45, 0.45)
    return racket(head, [strut.mirrored("x"), cell, housing, controls(storm, GOLD, glow).moved(0, -226, -50),
                         barrel(47, -630, -340, storm), band(51, -350, GOLD, 8), knurl(58, -650, -620, GOLD, 14),
                         tube(spiral(lambda way: 46, -624, -350, 5, 70), 9, RUBBER, 6),
                         lathe([(-720, 0), (-676, 46), (-650, 38)], luminous("Crystal", "#22c8ff"), 6, bevel=0),
                         badge.moved(0, -220, -52).turned(y=180)])
