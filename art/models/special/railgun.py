"""The railgun: two long rails in workshop yellow, which spring apart at every shot."""
from ..guns.parts import (COPPER, GRAPHITE, GUNMETAL, RUBBER, STEEL, beam, block, boss, butt_pad, fit_grip, hose, hull,
                          inlay, pocket, rod, screws, slab, slant, slot, spun)
from ..guns.rig import LONG_GUN_ICON, Gun, swap
from ..kit import cylinder, join, plastic, recipe, rectangle
from .parts import band, flinch, glow, haze, hoop, vent

YELLOW = plastic("Yellow", "#ffc21c", 0.36)
LIGHT = glow("#4dff4a", "#d6ffc8")


def accelerator_rail():
    spar = hull([(110, 30), (800, 30), (836, 40), (760, 70), (110, 84)], 27, GUNMETAL, 7)
    spar = spar.cut(pocket(slot((620, 752), 50, 12), 27, 5, LIGHT.lamp))
    armour = hull([(104, 46), (104, 104), (130, 122), (300, 122), (330, 100), (560, 92), (606, 62), (330, 62),
                   (310, 46)], 39,
                  YELLOW, 9).cut(pocket(slant(150, (66, 102), 15, 22), 39, 2).repeated(4, x=32))
    winding = block((0, 8), (22, 66), 33, COPPER, 2).repeated(3, x=10).moved(346).repeated(4, x=62)
    return join([spar, armour, winding, block((130, 790), (24, 32), 14, LIGHT.lamp, 0),
                 screws([(126, 82), (356, 80), (530, 77)], 39, radius=6)])


def capacitor():
    can = cylinder(19, -36, 36, COPPER, 12, bevel=0) + cylinder(20.5, -8, 8, LIGHT.lamp, 12, bevel=0)
    return can + cylinder(22, 32, 46, GRAPHITE, 12, bevel=2).mirrored("y")


def breech():
    body = hull([(-330, 40), (-290, 84), (60, 84), (100, 56), (100, -70), (70, -100), (-300, -100), (-330, -70)], 50,
                YELLOW, 13)
    body = body.cut(pocket(rectangle(-176, 44, -54, 50, 8), 50, 22, GRAPHITE),
                    pocket(slot((-296, -204), 34, 11), 50).repeated(3, y=-22))
    yoke = beam((84, 136), (-110, 110), 46, GRAPHITE, 20)
    cables = hose([(-250, -56, 46), (-200, -74, 66), (-40, -80, 66), (70, -66, 64), (108, -40, 42)], 8).mirrored()
    return join([body, yoke, cables, capacitor().moved(-142, -2, 42).repeated(4, x=51).mirrored(),
                 boss((-254, -54), 16, 56, GUNMETAL), screws([(-280, 58), (66, 50)], 48, radius=6),
                 inlay(rectangle(104, 116, -10, 60), 46, LIGHT.lamp)])


def slug():
    """The dart that floats between the rails, ringed by the field."""
    rings = join(hoop(x, 17, 2.5, LIGHT.lamp, 12, 4) for x in range(330, 760, 62))
    return join([spun([(130, 24), (170, 24), (186, 12), (250, 12), (290, 0)], STEEL, sides=12), rings,
                 band((280, 790), 4, LIGHT.core, 6), haze((120, 860), 44, LIGHT)])


def rangefinder():
    case = hull([(-250, 116), (-226, 168), (-40, 168), (20, 150), (20, 112), (-220, 106)], 28, GRAPHITE, 8)
    legs = slab(slant(-214, (78, 114), 40, 14), 16, GUNMETAL).repeated(2, x=140)
    return join([case.cut(pocket(slot((-200, -90), 138, 22), 28, 4, YELLOW)), legs, rod((10, 44), 23, GUNMETAL, 132),
                 rod((40, 46), 17, LIGHT.lamp, 132, bevel=0), rod((-280, -236), 20, RUBBER, 138),
                 boss((-48, 138), 14, 33, STEEL, 10)])


def stock():
    frame = hull([(-320, 50), (-560, 50), (-560, -170), (-500, -170), (-470, -110), (-320, -70)], 32, GRAPHITE, 9)
    frame = frame.cut(slab([(-520, -20, 6), (-370, -20, 6), (-380, -48, 6), (-520, -88, 6)], 50, GUNMETAL, 0))
    comb = hull([(-548, 6), (-548, 72), (-410, 72), (-370, 40), (-390, 6)], 38, YELLOW, 9)
    return join([frame, comb.cut(pocket(slant(-526, (22, 56), 13, 18), 38, 2).repeated(3, x=28)),
                 butt_pad(-560, (-178, 76), 36), screws([(-528, -132)], 32)])


def battery():
    pack = hull([(-34, -90), (92, -90), (112, -222), (90, -244), (-14, -244)], 36, GRAPHITE, 8)
    charge = inlay(rectangle(6, 70, -134, -122), 36, LIGHT.lamp).repeated(4, x=3, y=-20)
    return pack + charge + hull([(-24, -214), (118, -214), (118, -236), (96, -258), (-18, -258)], 41, YELLOW, 7)


@recipe("special", LONG_GUN_ICON)
def railgun():
    gun = Gun(0.45, kick=110, climb=4)
    gun.add(breech(), slug(), rangefinder(), stock())
    fit_grip(gun, (-226, -98), RUBBER, YELLOW, GRAPHITE)
    for name, side in (("UpperRail", 1), ("LowerRail", -1)):
        gun.moving(name, accelerator_rail().scaled(y=side), (110, 60 * side),
                   shoot=flinch((0, 16 * side, 0), (0, 0, 1.5 * side)),
                   reload=vent((0, 12 * side, 0), (0, 0, 4 * side)))
    gun.moving("Magazine", battery(), (40, -170), reload=swap((0.1, -1), 70))
    return gun.finish(830)
