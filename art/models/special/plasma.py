"""The plasma rifle: a pearl shell round a glass chamber, ending in jaws that gape at every shot."""
from ..guns.parts import (GRAPHITE, GUNMETAL, RUBBER, STEEL, block, boss, fit_grip, hull, inlay, pocket, screws, slab,
                          slant, slot, spun)
from ..guns.rig import LONG_GUN_ICON, Gun, swap
from ..kit import helix, join, metal, plastic, recipe, tube
from .parts import GLASS, band, cell, flinch, glow, haze, hoop, orb, vent

PEARL = plastic("Pearl", "#f1ecf6", 0.28)
ORCHID = metal("Orchid", "#b92aa6", 0.3, 0.45)
LIGHT = glow("#ff2fc0", "#ffc4f0")


def chamber():
    collar = spun([(-64, 58), (-52, 80), (-22, 80), (-12, 68)], GUNMETAL, sides=24) + hoop(-37, 79, 5, LIGHT.lamp)
    strands = tube(helix(38, -20, 220, 1.5, "x", 16), 5, LIGHT.lamp, 5).around(2, "x")
    stream = spun([(-20, 6), (40, 9), (76, 22, 30), (124, 22, 30), (160, 9), (220, 6)], LIGHT.core, sides=12)
    return join([collar, collar.scaled(x=-1).moved(200), strands, stream, haze((-40, 240), 62, LIGHT),
                 band((-14, 214), 68, GLASS, 24)])


def shell():
    breech = slab([(-50, 84), (-210, 96, 200), (-350, 50, 30), (-330, -40, 30), (-270, -84, 20), (-50, -84)], 54, PEARL,
                  20)
    breech = breech.cut(pocket(slant(-196, (-6, 50), 15, 26), 54, 9, LIGHT.lamp).repeated(4, x=30))
    cheek = hull([(-322, -16), (-230, -16), (-206, -30), (-56, -30), (-56, -92), (-276, -92)], 59, ORCHID, 9)
    spine = hull([(-290, 66), (-236, 138, 30), (60, 128, 400), (270, 84), (250, 62), (180, 84, 60), (20, 88, 60),
                  (-60, 70)], 24, ORCHID, 8).cut(pocket(slot((-200, -60), 112, 12), 24, 5, LIGHT.lamp))
    keel = hull([(-70, -66), (262, -66), (236, -112), (60, -112), (40, -96), (-70, -96)], 36, GRAPHITE, 9)
    return join([breech, cheek, spine, keel, screws([(-262, -56), (-86, -60)], 59), screws([(212, -90)], 36, radius=6),
                 inlay(slant(-216, (-68, -52), 14, 8), 59, PEARL).repeated(3, x=24),
                 boss((-268, 28), 24, 57, GUNMETAL, 18), boss((-268, 28), 13, 59, LIGHT.lamp, 14, 0)])


def stock():
    blade = slab([(-310, 44), (-440, 60, 200), (-560, 44, 14), (-536, -70, 200), (-560, -190, 14), (-500, -186, 20),
                  (-440, -66, 70), (-300, -46)], 30, PEARL, 13)
    pad = slab([(-548, 54), (-584, 50, 12), (-558, -70, 220), (-584, -196, 12), (-548, -200), (-524, -70, 200)], 34,
               RUBBER, 7)
    sweep = slab([(-520, -150), (-420, -250, 150), (-290, -268), (-290, -298), (-436, -282, 170), (-536, -180)], 17,
                 ORCHID, 7)
    return join([blade.cut(pocket(slot((-500, -370), 4, 26), 30, 6, ORCHID)), pad, sweep, screws([(-508, -120)], 30)])


def emitter():
    throat = spun([(256, 56), (300, 40), (330, 26), (470, 20), (492, 32), (504, 32), (504, 16)], GRAPHITE)
    rings = join(hoop(340 + 34 * step, 32 - 2 * step, 6, STEEL if step % 2 else LIGHT.lamp, 16) for step in range(5))
    return throat + rings + orb(540, 22, LIGHT)


def jaw():
    blade = hull([(244, 44), (250, 104, 16), (400, 128, 300), (560, 92, 300), (670, 30, 3), (560, 48, 100),
                  (380, 66, 100)],
                 36, PEARL, 11).cut(pocket(slant(330, (80, 104), 13, 14), 36, 8).repeated(4, x=26))
    edge = slab([(350, 70), (380, 56), (556, 39), (644, 32), (560, 60)], 14, LIGHT.lamp, 0)
    stripe = inlay([(456, 76), (560, 62), (556, 78), (466, 100)], 36, ORCHID)
    return join([blade, edge, stripe, boss((280, 78), 19, 41, ORCHID), screws([(280, 78)], 41)])


@recipe("special", LONG_GUN_ICON)
def plasma():
    gun = Gun(0.18, kick=44, climb=2.5)
    gun.add(chamber(), shell(), stock(), emitter(), block((44, 136), (-134, -100), 44, GUNMETAL, 6))
    fit_grip(gun, (-196, -86), RUBBER, ORCHID, GRAPHITE)
    for name, side in (("UpperJaw", 1), ("LowerJaw", -1)):
        gun.moving(name, jaw().scaled(y=side), (280, 78 * side), shoot=flinch(turn=(0, 0, 9 * side)),
                   reload=vent(turn=(0, 0, 14 * side)))
    gun.moving("Magazine", cell(190, 38, ORCHID, LIGHT).turned(z=-80).moved(88, -116), (104, -210),
               reload=swap((0.17, -1), 70))
    return gun.finish(590)
