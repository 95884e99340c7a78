"""The lightning gun: a laboratory's coil, valves and gauge on a walnut stock."""
from ..guns.parts import (BRASS, COPPER, GRAPHITE, STEEL, block, boss, fit_trigger, hose, pocket, rod, screws, scroll,
                          slab, slot, spun)
from ..guns.rig import LONG_GUN_ICON, Gun, spin, swap
from ..kit import cylinder, helix, join, lathe, plastic, recipe, sphere, tube
from .parts import GLASS, band, cell, dial, glow, haze, hoop, lightning, rivets, wind_up

ENAMEL = plastic("Enamel", "#12907a", 0.24)
PORCELAIN = plastic("Porcelain", "#f6ecd4", 0.22)
WALNUT = plastic("Walnut", "#a5522a", 0.32)
LIGHT = glow("#4f6cff", "#cfe0ff")
PRONGS = 3


def valve(height):
    bulb = lathe([(18, 22), (height * 0.7, 27, 30), (height, 18, 14), (height + 8, 0)], GLASS, 12)
    filament = tube(helix(10, 26, height - 16, 3, steps_per_turn=6), 3.2, LIGHT.core, 4)
    return join([bulb, filament, cylinder(27, -14, 22, BRASS, 12, bevel=3),
                 cylinder(6, height, height + 16, COPPER, 8, bevel=0),
                 sphere(36, LIGHT.haze, 12).scaled(y=height / 80).moved(y=height * 0.58)])


def dynamo():
    drum = spun([(-262, 30), (-240, 72, 50), (-190, 86), (30, 86), (64, 60, 30)], ENAMEL, sides=28)
    straps = join(rod((x - 13, x + 13), 91, BRASS, sides=28) + rivets(x, 90, 10, COPPER) for x in (-182, 20))
    valves = join(valve(height).moved(x, 88) for x, height in ((-140, 84), (-80, 122), (-20, 100)))
    cradle = slab([(-210, -60), (40, -60), (20, -108, 10), (-210, -108, 10)], 34, BRASS, 5)
    return join([drum, straps, valves, cradle, dial((-80, 0), 46, 90, BRASS, PORCELAIN),
                 screws([(-4, -94)], 34, radius=6)])


def insulator(x):
    sheds = [corner for step in range(3) for corner in ((x + 20 * step, 30), (x + 20 * step + 7, 58),
                                                        (x + 20 * step + 13, 58))]
    return spun([*sheds, (x + 60, 30)], PORCELAIN)


def coil():
    windings = tube(helix(46, 146, 354, 10, "x", 14), 9, COPPER, 5)
    cheeks = rod((124, 140), 66, BRASS, sides=20).repeated(2, x=236)
    leads = hose([(-20, 200, 0), (30, 214, 0), (96, 150, 0), (132, 62, 0)], 5, COPPER)
    return join([insulator(62), band((130, 370), 39, GRAPHITE, 14), windings, cheeks, leads, insulator(374),
                 hoop(196, 70, 3, LIGHT.lamp, 20, 4).repeated(3, x=54), rod((430, 590), 10, BRASS, sides=10),
                 hoop(462, 92, 30, STEEL, 28, 10), band((456, 468), 70, GRAPHITE), hoop(530, 30, 10, COPPER, 16),
                 sphere(38, STEEL, 20).moved(606)])


def crown():
    """The prongs that spin round the electrode, and the arcs that leap to them."""
    prong = hose([(470, 112, 0), (540, 156, 0), (620, 152, 0), (676, 112, 0)], 7, BRASS)
    tip = (sphere(15, LIGHT.core, 10) + sphere(34, LIGHT.haze, 12)).moved(680, 108)
    arcs = lightning((620, 30, 0), (680, 108, 0), LIGHT.core, 3)
    arcs += lightning((590, 26, 0), (484, 96, 0), LIGHT.lamp, 5, (10, 16, 0))
    return (prong + tip + arcs).around(PRONGS, "x") + haze((520, 700), 90, LIGHT)


def woodwork():
    handle = slab([(-116, -100), (-140, -170, 60), (-152, -290, 20), (-226, -326, 40), (-280, -280, 30),
                   (-232, -170, 90), (-222, -90)], 33, WALNUT, 16)
    stock = slab([(-236, 26), (-340, 6, 80), (-500, 24, 14), (-484, -70, 200), (-506, -170, 14), (-440, -150, 60),
                  (-350, -62, 80), (-236, -46)], 30, WALNUT, 14).cut(pocket(slot((-456, -376), -40, 30), 30, 4, BRASS))
    plate = slab([(-492, 30), (-516, 28, 8), (-498, -70, 200), (-522, -176, 8), (-496, -178), (-476, -70, 200)], 32,
                 BRASS, 4)
    return join([handle, stock, plate, boss((-212, -274), 17, 36, BRASS), scroll((-188, -196), 28, 70, 33, BRASS),
                 scroll((-460, -104), 20, 200, 30, BRASS), scroll((-340, -24), 20, 0, 30, BRASS),
                 screws([(-440, -40), (-392, -40)], 26, COPPER, 6), block((-300, -280), (-56, 18), 33, BRASS, 4)])


@recipe("special", LONG_GUN_ICON)
def tesla():
    gun = Gun(0.2, kick=30, climb=2)
    clips = block((126, 140), (-100, -56), 18, BRASS).repeated(2, x=234) + rod((30, 372), 7, BRASS, -90, 8)
    gun.add(dynamo(), coil(), woodwork(), clips)
    fit_trigger(gun, (-172, -106), BRASS, COPPER)
    gun.moving("Crown", crown(), shoot=spin(360 / PRONGS), reload=wind_up())
    gun.moving("Magazine", cell(260, 42, ENAMEL, LIGHT).moved(116, -136), (246, -136), reload=swap((0, -1), 70))
    return gun.finish(660)
