"""The vortex cannon: a turbine that spins a whirlpool of light inside an open funnel."""
import numpy as np

from ..guns.parts import (GRAPHITE, GUNMETAL, STEEL, block, boss, fit_grip, hose, hull, inlay, pocket, rod, screws,
                          scroll, slab, slant, slot, spun)
from ..guns.rig import HANDGUN_ICON, Gun, spin, swap
from ..kit import join, metal, plastic, recipe, tube
from .parts import band, cell, glow, haze, hoop, orb, rivets, wind_up

VIOLET = metal("Violet", "#7a3ff0", 0.3, 0.35)
LILAC = plastic("Lilac", "#ddd2fa", 0.32)
LIGHT = glow("#1fffc8", "#c8fff0")
ARMS = 3


def whirl(x, radius, turns, thickness, material):
    """A spiral along the bore that flares from the first `radius` to the second, and tapers at both ends."""
    shares = np.linspace(0, 1, 52)
    reach, angles = radius[0] + (radius[1] - radius[0]) * shares ** 1.7, 2 * np.pi * turns * shares
    path = np.column_stack([x[0] + (x[1] - x[0]) * shares, reach * np.cos(angles), reach * np.sin(angles)])
    return tube(path, thickness * (0.3 + np.sin(np.pi * shares ** 1.5) * 0.7), material, 5)


def whirlpool():
    arm = whirl((150, 520), (16, 142), 1.4, 10, LIGHT.lamp)
    arm += whirl((170, 490), (8, 86), 1.6, 5, LIGHT.core).turned(x=60)
    blades = slab([(96, 26), (126, 26), (130, 76), (92, 80)], 2, STEEL, 0).turned(y=50, about=(110, 0, 0))
    spinner = spun([(70, 40), (128, 36, 30), (160, 12)], LILAC, sides=16)
    return join([arm.around(ARMS, "x"), blades.around(ARMS * 4, "x"), spinner, orb(190, 26, LIGHT),
                 haze((170, 580), 112, LIGHT)])


def funnel():
    mouth = spun([(452, 168), (462, 192), (506, 200), (530, 184), (522, 166)], VIOLET, sides=36, closed=True, bevel=4)
    claw = hull([(70, 84), (90, 128, 10), (250, 132, 200), (430, 206, 30), (530, 218, 20), (596, 166, 3),
                 (520, 180, 20), (440, 168, 30), (260, 100, 200)], 19, LILAC, 7)
    claw += inlay(slot((0, 110), 0, 9), 19, LIGHT.lamp).turned(z=21).moved(300, 135)
    claw += screws([(484, 193), (116, 109)], 19)
    return join([mouth, claw.around(2, "x"), hoop(526, 172, 5, LIGHT.lamp, 36),
                 rod((272, 298), 122, VIOLET, sides=28, bore=106), hoop(299, 113, 4, LIGHT.lamp, 28, 4),
                 rivets(484, 195, 14, STEEL, 8)])


def turbine():
    cowl = spun([(-250, 40), (-226, 80, 40), (-130, 100, 200), (60, 108), (96, 100), (96, 86), (70, 80)], VIOLET,
                sides=32)
    gills = block((-46, 46), (96, 113), 13, GRAPHITE, 3).moved(6).around(16, "x")
    exhaust = spun([(-240, 56), (-300, 46), (-326, 58), (-326, 46), (-304, 34)], GUNMETAL)
    exhaust += band((-312, -300), 38, LIGHT.lamp)
    return join([cowl, gills, exhaust, band((-40, 50), 108.5, LIGHT.lamp, 32),
                 rod((-60, -38), 112, LILAC, sides=32, bevel=3), rod((48, 68), 114, LILAC, sides=32, bevel=3),
                 hoop(-272, 52, 7, STEEL, 20), badge((-134, 0), 104)])


def badge(at, half):
    disc = boss(at, 46, half - 3, STEEL, 20, 3) + boss(at, 38, half, GRAPHITE, 20, 0)
    return disc + scroll(at, 33, 0, half, LIGHT.lamp)


def handles():
    fin = hull([(-220, 60), (-286, 170, 8), (-200, 176, 40), (-20, 150, 30), (30, 100), (-30, 100), (-50, 124),
                (-170, 132), (-160, 80)], 17, LILAC, 6)
    fin = fin.cut(pocket(slant(-236, (132, 158), 11, -12), 17, 5, VIOLET).repeated(3, x=20))
    tray = hull([(-260, -70), (90, -70), (90, -110), (66, -130), (-236, -130)], 38, GRAPHITE, 9)
    return join([fin, tray, screws([(-216, -108), (-60, -112)], 38, radius=6),
                 hose([(-236, -40, 40), (-250, -80, 62), (-170, -112, 52), (-100, -108, 30)], 8).mirrored()])


@recipe("special", HANDGUN_ICON)
def vortex():
    gun = Gun(0.34, kick=70, climb=4)
    gun.add(turbine(), funnel(), handles())
    fit_grip(gun, (-190, -126), LILAC, VIOLET, GUNMETAL)
    gun.moving("Whirlpool", whirlpool(), shoot=spin(720 / ARMS), reload=wind_up())
    gun.moving("Magazine", cell(190, 40, VIOLET, LIGHT).turned(z=-78).moved(36, -126), (56, -220),
               reload=swap((0.2, -1), 70))
    return gun.finish(560)
