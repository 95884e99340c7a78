"""The submachine gun, the assault rifle, the carbine and the machine gun."""
from ..kit import Key, circle, cylinder, join, lathe, plastic, recipe, rectangle, spline
from .parts import (BRASS, CYAN_LIGHT, GRAPHITE, GUNMETAL, RAIL_HEIGHT, RECESS, RED_LIGHT, RUBBER, STEEL, beam, bipod,
                    block, bore, boss, brake, butt_pad, cartridge, fit_grip, foregrip, hose, hull, inlay, magazine,
                    pocket, port, post_sight, rail, reflex_sight, ring_sight, rod, scope, screws, seam, selector, slab,
                    slant, sling_loop, slot, spun, torch)
from .rig import LONG_GUN_ICON, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS, Gun, cycle, rack, swap

ORANGE = plastic("Orange", "#ff7d17", 0.36)
SAND = plastic("Sand", "#e6c080", 0.46)
EMBER = plastic("Ember", "#d93a22", 0.4)
COBALT = plastic("Cobalt", "#2a62e0", 0.34)
CHALK = plastic("Chalk", "#e4e9f0", 0.4)
OLIVE = plastic("Olive", "#79a338", 0.46)
YELLOW = plastic("Yellow", "#ffd02e", 0.45)


def smg_front():
    shroud = hull([(96, 52), (330, 52), (372, 20), (372, -40), (342, -74), (176, -74), (150, -30), (120, -30)], 46,
                  ORANGE)
    shroud = shroud.cut(pocket(slant(176, (-6, 30), 20, 16), 46, 18).repeated(4, x=36),
                        pocket(slot((200, 330), -40, 14), 46, 5))
    flutes = rod((430, 520), 7, RECESS, 40, 6, bevel=0).around(8, "x")
    can = spun([(384, 24), (398, 38), (540, 38), (552, 30)], GUNMETAL, sides=24).cut(flutes)
    return join([shroud, can, rod((360, 390), 20, STEEL), rod((404, 416), 40, ORANGE, sides=24, bevel=0), bore(552, 15),
                 screws([(144, 18), (346, -14)], 46), inlay(rectangle(212, 270, -43, -37), 42, CYAN_LIGHT),
                 foregrip(296, -78, 140), seam([(340, 36), (340, 8), (324, -18), (186, -18)], 46)])


def smg_stock():
    butt = hull([(-470, 44), (-372, 44), (-352, 20), (-372, -66), (-410, -80), (-440, -150), (-470, -150)], 30, ORANGE,
                9)
    struts = rod((-400, -220), 11, STEEL, 18, 10, bevel=0) + rod((-400, -220), 11, STEEL, -40, 10, bevel=0)
    return join([butt.cut(slab([(-446, -4, 6), (-392, -4, 6), (-400, -46, 6), (-446, -70, 6)], 40, GRAPHITE, 0)),
                 struts, butt_pad(-470, (-158, 52), 32), block((-256, -222), (-64, 44), 34, GRAPHITE, 6),
                 screws([(-392, 20), (-452, -112)], 30, radius=6), screws([(-240, -10)], 34),
                 sling_loop((-240, -72))])


def smg_drum():
    """Drawn about its own axis, with a ring of rounds showing through each face."""
    shell = boss((0, 0), 104, 42, ORANGE, 32, 9).cut(cylinder(84, 30, 60, RECESS, 32, "z", 0, bore=52).mirrored())
    rounds = lathe([(-37, 5), (-35, 12), (35, 12), (37, 5)], BRASS, 10, "z", 0).moved(68).around(16, "z")
    spokes = block((40, 92), (-8, 8), 45, GRAPHITE, 2).turned(z=34).around(4, "z")
    return join([shell, rounds, spokes, boss((0, 0), 44, 46, GRAPHITE, 20, 3), boss((0, 0), 15, 52, STEEL, 12),
                 block((-32, 32), (-7, 7), 56, STEEL).turned(z=-30), block((-44, 26), (84, 170), 25, GUNMETAL)])


@recipe("guns", LONG_GUN_ICON)
def smg():
    gun = Gun(0.1, kick=30, climb=1.8)
    opening, bolt = port((-30, 84), (-6, 30), 39)
    upper = beam((-228, 168), (-40, 54), 39, GUNMETAL).cut(
        opening, pocket(slot((-130, -36), 12, 12), 39), pocket(slant(-208, (-14, 30), 8, 10), 39, 4).repeated(4, x=16))
    lower = hull([(-224, -26), (170, -26), (170, -70), (140, -96), (146, -150), (34, -162), (26, -92), (-186, -92),
                  (-224, -62)], 42, GRAPHITE, 9)
    lower = lower.cut(pocket([(56, -136), (120, -130), (116, -84), (52, -84)], 42, 4, ORANGE))
    gun.add(upper, lower, smg_front(), smg_stock(), rail((-206, 316), 54), reflex_sight(-30, 72, ORANGE),
            post_sight(286, 70), ring_sight(-180, 70), selector((-112, -58), 42), screws([(-186, -54), (8, -56)], 42),
            inlay(slant(44, (-60, -46), 12, 6), 42, CYAN_LIGHT).repeated(4, x=20))
    fit_grip(gun, (-116, -88), RUBBER, ORANGE, GRAPHITE)
    gun.moving("Bolt", bolt, shoot=cycle(66), reload=rack(66))
    gun.moving("Magazine", smg_drum().moved(96, -266), (96, -266), reload=swap((0, -1), 80, -40))
    return gun.finish(552, eject=(30, 12, -42))


def rifle_front():
    guard = hull([(120, 60), (400, 60), (430, 44), (520, 44), (548, 14), (500, -62), (330, -62), (300, -84), (150, -84),
                  (120, -40)], 44, SAND, 14)
    guard = guard.cut(pocket(slant(190, (-4, 32), 30, 20), 44, 20).repeated(5, x=56),
                      pocket([(176, -62), (290, -62), (320, -40), (480, -40), (490, -24), (160, -24)], 44, 4, EMBER))
    stop = hull([(250, -60), (450, -56), (450, -104), (426, -104), (412, -84), (290, -142), (266, -142)], 24, GRAPHITE,
                7)
    return join([guard, stop.cut(slab([(284, -92), (356, -84), (288, -118)], 30, RUBBER, 0)),
                 rod((140, 600), 17, BRASS), rod((540, 566), 25, GRAPHITE, sides=8), brake((580, 672), 31),
                 screws([(152, 22), (506, 2)], 44, radius=7), post_sight(480, 44, 56, RED_LIGHT)])


def rifle_stock():
    stock = hull([(-520, 62), (-400, 62), (-376, 44), (-230, 44), (-230, -50), (-330, -60), (-440, -164), (-520, -164)],
                 35, SAND, 12)
    stock = stock.cut(slab([(-488, -40, 8), (-366, -40, 6), (-456, -126, 8), (-488, -126, 8)], 50, GRAPHITE, 0),
                      pocket(slant(-350, (-22, 20), 14, 18), 35, 3, EMBER).repeated(3, x=28))
    return join([stock, hull([(-504, 10), (-504, 80), (-400, 80), (-368, 46), (-390, 10)], 41, GRAPHITE, 10),
                 butt_pad(-520, (-172, 70), 38), boss((-230, -6), 24, 45, GRAPHITE),
                 screws([(-230, -6)], 45), sling_loop((-486, -172)), screws([(-474, 42), (-420, 42)], 41, radius=6)])


def rifle_receiver(opening):
    upper = beam((-232, 134), (-36, 60), 40, GUNMETAL, 18).cut(opening, pocket(slot((-180, -56), 16, 20), 40, 5))
    lower = hull([(-232, -24), (140, -24), (150, -84), (134, -146), (-2, -164), (-14, -90), (-196, -90), (-232, -56)],
                 43, SAND, 10).cut(pocket([(20, -136), (112, -124), (122, -78), (14, -78)], 43, 4, GRAPHITE))
    return join([upper, lower, inlay(slant(-168, (12, 20), 14, 3), 35, RED_LIGHT).repeated(5, x=21),
                 inlay(slant(30, (-120, -88), 11, 6), 39, EMBER).repeated(4, x=20), selector((-134, -58), 43),
                 screws([(-190, -62), (112, -52)], 43), block((-44, -18), (-72, -46), 47, EMBER)])


@recipe("guns", LONG_GUN_ICON)
def rifle():
    gun = Gun(0.12, kick=36, climb=2.2)
    opening, bolt = port((-34, 84), (-4, 34), 40)
    gun.add(rifle_receiver(opening), rifle_front(), rifle_stock(), rail((-214, 390), 60),
            scope(-50, 60 + RAIL_HEIGHT, 290, 30, GRAPHITE, EMBER, RED_LIGHT))
    fit_grip(gun, (-150, -86), RUBBER, SAND, GRAPHITE)
    gun.moving("Bolt", bolt, shoot=cycle(72), reload=rack(72))
    clip = magazine(108, 290, 27, GUNMETAL, EMBER, curve=34).moved(62, -96)
    gun.moving("Magazine", clip, (90, -230), reload=swap((0.15, -1), 90))
    return gun.finish(672, eject=(26, 14, -43))


def carbine_shell():
    """A bullpup: the action and the magazine lie in the stock, behind the grip."""
    upper = hull([(-470, 46), (-200, 46), (-176, 58), (290, 58), (384, 14), (384, -26), (90, -26), (60, -52),
                  (-150, -52), (-176, -78), (-470, -78)], 45, COBALT, 15)
    keel = hull([(-468, -40), (376, -10), (376, -44), (330, -88), (-140, -88), (-176, -128), (-330, -138), (-400, -176),
                 (-468, -176)], 38, CHALK, 10)
    bow = slab([(236, -80), (290, -80), (210, -304, 24), (-100, -304), (-96, -280), (176, -280, 14)], 19, CHALK, 7)
    keel = keel.cut(pocket(slot((130, 186), -54, 16), 38).repeated(3, x=68),
                    pocket([(-444, -150), (-404, -150), (-350, -116), (-350, -98), (-444, -98)], 38, 5, GRAPHITE))
    return upper, keel + bow


def carbine_handle():
    handle = hull([(-170, 50), (-124, 132), (170, 132), (262, 50), (206, 50), (154, 100), (-96, 100), (-116, 50)], 22,
                  GRAPHITE, 6)
    return join([handle, rail((-110, 160), 132), reflex_sight(10, 150, CHALK, CYAN_LIGHT),
                 screws([(-128, 84), (194, 88)], 22)])


def carbine_barrel():
    prong = slab(slot((500, 580), 0, 11), 44, RECESS, 0)
    cage = spun([(462, 20), (476, 31), (560, 31)], CHALK, sides=16).cut(prong, prong.turned(x=90))
    fins = rod((414, 422), 27, GUNMETAL, bevel=0).repeated(3, x=16)
    return join([cage, fins, bore(560, 15), rod((370, 470), 19, CYAN_LIGHT), rod((372, 406), 30, GRAPHITE),
                 rod((482, 492), 33, COBALT, bevel=0), torch((300, 430), -62, 21, GRAPHITE, CYAN_LIGHT)])


def carbine_trim():
    cheek = hull([(-446, 10), (-446, 66), (-260, 66), (-226, 40), (-246, 16), (-340, 16), (-346, 10)], 50, GRAPHITE, 9)
    plate = hull([(-176, -14), (-154, 40), (110, 40), (126, 26), (104, -14)], 51, GUNMETAL, 6)
    hand_rest = hull([(232, -84), (296, -84), (232, -262), (190, -262), (196, -226), (206, -180), (222, -132)], 27,
                     RUBBER, 8)
    markings = inlay(slant(-126, (8, 18), 20, 4), 47, CYAN_LIGHT).repeated(8, x=26)
    markings += inlay(slant(-440, (-58, -8), 14, 22), 45, CHALK).repeated(3, x=26)
    seams = seam([(290, 40), (290, 8), (274, -8), (130, -8)], 45)
    seams += seam([(-190, 30), (-190, -48), (-204, -60), (-340, -60)], 45)
    fixings = join([screws([(-420, 40), (-280, 42)], 50, radius=6), screws([(250, -116), (214, -236)], 27, radius=6),
                    screws([(-150, -30), (30, -30), (330, 4)], 45, radius=6),
                    screws([(-316, -106), (-196, -100)], 38, GUNMETAL, 6)])
    return join([cheek, plate.cut(pocket(slot((-136, 88), 13, 22), 51, 4)), hand_rest, markings, seams, fixings,
                 selector((-30, -68), 38)])


@recipe("guns", LONG_GUN_ICON)
def carbine():
    gun = Gun(0.11, kick=32, climb=1.6)
    opening, bolt = port((-320, -204), (-34, 4), 45)
    upper, keel = carbine_shell()
    upper = upper.cut(opening, pocket(slant(146, (2, 34), 16, 20), 45, 16).repeated(4, x=32))
    gun.add(upper, keel, carbine_handle(), carbine_barrel(), carbine_trim(), butt_pad(-470, (-184, 54), 42))
    fit_grip(gun, (-14, -84), RUBBER, COBALT, GRAPHITE)
    gun.moving("Bolt", bolt, shoot=cycle(66), reload=rack(66))
    clip = magazine(98, 220, 25, GUNMETAL, COBALT, curve=14).moved(-262, -84)
    gun.moving("Magazine", clip, (-250, -200), reload=swap((0, -1), 90))
    return gun.finish(560, eject=(-260, -14, -48))


def machine_gun_front():
    holes = join(slab(circle(12, 8, (276 + 18 * row, 0)), 60, RECESS, 0).repeated(6, x=40).turned(x=angle).trimmed(
        rod((200, 600), 66, RECESS, sides=8, bore=36, bevel=0)) for row, angle in ((0, 0), (1, 45), (1, -45)))
    jacket = rod((230, 540), 48, STEEL, sides=16, bevel=4).cut(holes) + rod((520, 548), 52, OLIVE, bevel=4)
    guard = hull([(140, -10), (270, -10), (300, -40), (400, -40), (384, -96), (140, -96)], 54, OLIVE).cut(
        pocket(slant(176, (-78, -50), 10, 0), 54, 5).repeated(8, x=24))
    muzzle = brake((604, 716), 38) + rod((592, 606), 28, YELLOW)
    handle = hose([(236, 30, 0), (232, 100, 0), (200, 138, 0), (150, 144, 0)], 9, STEEL) + spun(
        [(20, 14), (30, 20), (100, 23), (166, 19), (174, 12)], OLIVE, 144, 12)
    return join([jacket, guard, muzzle, handle, rod((530, 630), 17, STEEL), post_sight(516, 48, 62, RED_LIGHT),
                 rod((390, 580), 12, STEEL, -56, 10), block((560, 590), (-72, 22), 20, GRAPHITE, 5),
                 bipod(540, -92, 240, 26)])


def machine_gun_stock():
    stock = hull([(-270, 36), (-370, 22, 40), (-430, 44), (-560, 44), (-560, -146), (-500, -146), (-470, -96, 20),
                  (-380, -76, 60), (-270, -70)], 36, OLIVE, 14)
    return join([stock.cut(slab(slot((-510, -390), -24, 44), 50, GRAPHITE, 0)), butt_pad(-560, (-154, 52), 37),
                 screws([(-528, -104), (-528, 10)], 36), block((-300, -272), (-76, 42), 41, GRAPHITE, 5),
                 inlay(slant(-362, (-44, 4), 11, 12), 36, YELLOW).repeated(2, x=22), sling_loop((-528, -154)),
                 block((-516, -420), (22, 54), 32, RUBBER, 9)])


def ammunition_box():
    tin = block((-66, 160), (-330, -140), 64, OLIVE, 9, 16)
    tin = tin.cut(pocket(rectangle(-42, 136, -308, -196, 8), 64, 4, OLIVE))
    marks = inlay(slant(-30, (-298, -280), 16, 12), 60, YELLOW).repeated(5, x=31)
    marks += inlay([(10, -266), (24, -266), (24, -228), (17, -208), (10, -228)], 60, YELLOW).repeated(3, x=28)
    link = cartridge(128, 12, 8).moved(-18) + rod((14, 40), 14, GRAPHITE, sides=8, bevel=0)
    path = spline([(22, -44), (8, -68), (-40, -82), (-100, -78), (-146, -56)], 8)
    belt = join(link.moved(0, y, z) for y, z in path).mirrored()
    return join([tin, marks, belt, block((-72, 166), (-168, -134), 69, GRAPHITE, 5),
                 block((0, 90), (-140, -84), 30, GRAPHITE),
                 block((-50, -28), (-190, -146), 73, STEEL, 2).repeated(2, x=172)])


@recipe("guns", LONG_GUN_ICON)
def machine_gun():
    gun = Gun(0.11, kick=42, climb=2)
    opening, bolt = port((-190, -70), (-44, -10), 46)
    receiver = beam((-276, 236), (-90, 40), 46, GUNMETAL, 14).cut(opening, pocket(rectangle(-30, 122, -6, 34), 46, 20))
    cover = hull([(-240, 30), (140, 30), (140, 62), (110, 84), (-60, 84), (-80, 72), (-240, 72)], 50, OLIVE, 9)
    cover = cover.cut(pocket(slot((-44, 100), 58, 12), 50, 4, YELLOW)) + rail((-220, -90), 72) + ring_sight(-190, 88)
    gun.add(receiver, machine_gun_front(), machine_gun_stock(), boss((140, 46), 14, 54, STEEL),
            inlay(slant(-196, (-2, 18), 14, 14), 46, YELLOW).repeated(4, x=28),
            screws([(-250, 6), (-250, -58), (-214, -58), (-46, -62), (190, 10)], 46, radius=7))
    fit_grip(gun, (-216, -88), RUBBER, OLIVE, GRAPHITE)
    lifted = (0, 0, -38)
    gun.moving("Cover", cover, (140, 46), reload=[
        Key(0), Key(0.06), Key(MAGAZINE_OUT - 0.05, turn=lifted), Key(MAGAZINE_SEATED, turn=lifted),
        Key(MAGAZINE_SEATED + 0.09), Key(RELOAD_SECONDS)])
    gun.moving("Bolt", bolt, shoot=cycle(70), reload=rack(70))
    gun.moving("Magazine", ammunition_box(), (46, -220), reload=swap((0, -1), 110, -12),
               shoot=[Key(0, (0, 7, 0), (0, 0, 1.5)), Key(0.5, (0, -3, 0), (0, 0, -1)), Key(1)])
    return gun.finish(716, eject=(-120, -26, -50))
