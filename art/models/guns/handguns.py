"""The pistol and the revolver."""
from ..kit import Key, circle, join, metal, plastic, recipe, rectangle
from .parts import (BRASS, COPPER, GRAPHITE, GREEN_LIGHT, GUNMETAL, RECESS, RED_LIGHT, RUBBER, STEEL, beam, block, bore,
                    boss, fit_trigger, grip, hull, inlay, magazine, pocket, raked, reflex_sight, rod, screws, scroll,
                    seam, slab, slant, slot, spun, torch)
from .rig import (ACTION_RACKED, HANDGUN_ICON, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS, Gun, cycle, rack, spin,
                  swap)

TEAL = plastic("Teal", "#14b5b4", 0.38)
NICKEL = metal("Nickel", "#d5dce8", 0.3, 0.75)
MIDNIGHT = metal("Midnight", "#5b48b8", 0.28, 0.55)
IVORY = plastic("Ivory", "#f6ead0", 0.28)
CHAMBERS = 6


def pistol_slide():
    slide = beam((-118, 380), (-26, 40), 31, NICKEL, 13).cut(
        pocket(slant(-100, (-14, 28), 7, 10), 31, 4).repeated(6, x=14),
        pocket(slant(190, (-4, 22), 20, 12), 31, 14).repeated(5, x=32),
        block((36, 116), (8, 50), 40, RECESS, 0),
        pocket(rectangle(4, 364, -13, -9), 31, 2))
    sights = slab([(342, 38), (372, 38), (368, 56), (354, 56)], 5, GRAPHITE, 1) + rod((350, 370), 4, GREEN_LIGHT, 56, 8)
    return join([slide, sights, reflex_sight(0, 0, TEAL).scaled(0.72, 0.72, 0.72).moved(-52, 42),
                 block((-123, -116), (-14, 26), 16, GRAPHITE, 2)])


def pistol_frame():
    frame = hull([(-146, -44, 6), (-112, -22), (378, -22), (378, -56), (362, -72), (140, -72), (130, -62), (-70, -62),
                  (-100, -56)], 33, TEAL, 7).cut(pocket(rectangle(168, 178, -74, -52), 33, 5).repeated(8, x=24))
    catch = slab([(-14, -40), (52, -42), (58, -32), (-18, -27)], 38, GRAPHITE, 2)
    return join([frame, catch, screws([(-76, -40), (104, -42)], 33, BRASS, 6), boss((22, -92), 9, 36, BRASS, 10),
                 grip(TEAL, RUBBER).moved(-16, -56), block((190, 310), (-88, -68), 19, GRAPHITE),
                 torch((160, 372), -104, 26, GUNMETAL, GREEN_LIGHT)])


@recipe("guns", HANDGUN_ICON)
def pistol():
    gun = Gun(0.2, kick=50, climb=7)
    compensator = beam((383, 466), (-56, 40), 31, BRASS, 13).cut(
        slab(slant(394, (14, 50), 11, 8), 40, RECESS, 0).repeated(3, x=21))
    gun.add(pistol_frame(), compensator, bore(466, 14), screws([(406, -24), (444, -24)], 31, GUNMETAL, 6),
            rod((100, 390), 21, BRASS, 4), beam((38, 114), (-6, 36), 24, BRASS, 8, 2))
    fit_trigger(gun, (-16, -56), TEAL, BRASS)
    gun.moving("Slide", pistol_slide(), shoot=cycle(84), reload=rack(84))
    clip = raked(magazine(62, 216, 20, GUNMETAL, BRASS) + block((-50, 54), (-240, -214), 30, BRASS, 5)).moved(-16, -56)
    gun.moving("Magazine", clip, (-50, -170), reload=swap((-0.29, -0.96), 200))
    return gun.finish(466, eject=(76, 22, -34))


def revolver_frame():
    outline = [(-92, -104), (-96, -40, 30), (-50, -10, 40), (-32, 38, 12), (168, 38), (168, -84, 16), (132, -122, 20),
               (-20, -122)]
    frame = hull(outline, 29, NICKEL, 9).cut(block((2, 134), (-98, 22), 40, GUNMETAL, 0))
    shield = spun([(-30, 24), (-14, 44, 20), (0, 50)], NICKEL, -38)
    latch = block((-72, -36), (-62, -42), 37, BRASS, 3, 8)
    return join([frame, shield, latch, screws([(-52, -92), (150, -66), (40, -110)], 29, BRASS, 6),
                 slab([(-24, 36), (34, 36), (-8, 54), (-24, 54)], 12, GRAPHITE, 2)])


def revolver_barrel():
    shroud = hull([(160, 44), (200, 56), (560, 56), (560, -30), (520, -56), (400, -56), (376, -88), (160, -88)], 31,
                  MIDNIGHT, 10)
    shroud = shroud.cut(pocket(slot((184, 350), -58, 24), 31, 14),
                        slab(slant(452, (30, 70), 14, 14), 40, BRASS, 0).repeated(3, x=28))
    vine = join(scroll((x, 2), 27, 180 * step + 20, 31, BRASS) for step, x in enumerate(range(214, 440, 48)))
    rib = block((190, 440), (52, 72), 12, NICKEL, 2)
    rib = rib.cut(slab(slot((206, 250), 61, 10), 20, RECESS, 0).repeated(4, x=58))
    blade = slab([(530, 54), (586, 54), (586, 90), (570, 90)], 5, BRASS, 1)
    crown = beam((556, 590), (-34, 58), 33, NICKEL, 13) + rod((586, 598), 23, BRASS) + bore(598, 14)
    border = seam([(180, -30), (180, 34), (430, 34), (444, 20), (540, 20), (540, -12), (470, -12), (452, -30),
                   (180, -30)], 31,
                  BRASS, 1.8)
    return join([shroud, vine, border, rib, blade, crown, block((180, 330), (-63, -53), 22, STEEL, 3),
                 block((318, 338), (-66, -50), 25, BRASS, 3), screws([(484, 4), (520, 4)], 31, BRASS, 6),
                 inlay([(560, 70), (580, 70), (580, 85), (573, 85)], 5, RED_LIGHT)])


def revolver_drum():
    """Drawn about its own axis."""
    flutes = spun([(48, 0), (56, 11), (70, 15), (150, 15)], MIDNIGHT, 65, 10).turned(x=30).around(CHAMBERS, "x")
    drum = rod((8, 130), 58, BRASS, sides=30, bevel=4).cut(flutes)
    rounds = rod((3, 10), 15, STEEL, 38, 10, bevel=0) + bore(130, 13, 38) + spun([(128, 10), (133, 0)], COPPER, 38, 8)
    notches = block((22, 36), (54, 58.4), 4, RECESS, 0)
    return drum + (rounds + notches).around(CHAMBERS, "x") + rod((0, 160), 9, STEEL, sides=8, bevel=0)


def revolver_grip():
    stock = slab([(-4, -112), (-22, -150, 30), (-20, -190, 16), (-40, -222, 30), (-38, -256, 16), (-54, -286, 30),
                  (-44, -330, 12), (-172, -322, 22), (-160, -210, 160), (-118, -124, 60), (-116, -70, 16), (-70, -84)],
                 35, IVORY, 18)
    chequers = pocket(slant(-134, (-292, -286), 62, 0), 35, 2.5, BRASS).repeated(6, x=3.4, y=14)
    medallion = boss((-82, -168), 19, 37, BRASS) + inlay(circle(11, 4), 37, MIDNIGHT).turned(z=45).moved(-82, -168)
    return stock.cut(chequers) + medallion + slab([(-168, -316), (-46, -324), (-48, -340), (-166, -332)], 30, BRASS, 4)


@recipe("guns", HANDGUN_ICON)
def revolver():
    gun = Gun(0.42, kick=70, climb=11)
    gun.add(revolver_frame(), revolver_barrel(), revolver_grip())
    fit_trigger(gun, (-40, -118), NICKEL, BRASS)
    hammer = slab([(-44, -50), (-30, 24), (-52, 30, 10), (-72, 22, 16), (-104, 40), (-110, 28), (-78, -2, 20),
                   (-84, -50)], 9, BRASS, 2)
    cocked = (0, 0, 28)
    gun.moving("Hammer", hammer, (-60, -46), shoot=[Key(0), Key(0.3), Key(0.75, turn=cocked), Key(1)],
               reload=[Key(0), Key(0.95), Key(ACTION_RACKED, turn=cocked), Key(RELOAD_SECONDS)])
    out, back = (0, -60, -112), (-90, -170, -112)
    gun.moving("Cylinder", revolver_drum().moved(y=-38), (70, -38), shoot=spin(360 / CHAMBERS), reload=[
        Key(0), Key(0.12), Key(MAGAZINE_OUT, out), Key(0.42, back, (60, 0, 0)), Key(0.56, back, (120, 0, 0)),
        Key(0.72, out, (180, 0, 0)), Key(MAGAZINE_SEATED, turn=(240, 0, 0)), Key(0.95, turn=(325, 0, 0)),
        Key(ACTION_RACKED, turn=(360, 0, 0)), Key(RELOAD_SECONDS, turn=(360, 0, 0))])
    return gun.finish(598, eject=(10, -20, -58))
