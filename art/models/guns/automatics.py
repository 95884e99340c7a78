"""The submachine gun, the assault rifle, the carbine and the machine gun."""
from ..kit import Key, circle, join, metal, plastic, recipe, rectangle, spline
from .parts import (BRASS, CYAN_LIGHT, GRAPHITE, GREEN_LIGHT, GUNMETAL, RAIL_HEIGHT, RECESS, RED_LIGHT, RUBBER, STEEL,
                    beam, bipod, block, bore, boss, brake, butt_pad, cartridge, fit_grip, foregrip, hose, hull, inlay,
                    magazine, pocket, port, post_sight, rail, raked, reflex_sight, ring_sight, rod, scope, screws,
                    selector, slab, slant, slot, spun, torch, under)
from .rig import LONG_GUN_ICON, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS, Gun, cycle, rack, swap

ORANGE = plastic("Orange", "#ff7d17", 0.36)
SAND = plastic("Sand", "#d2a868", 0.46)
BRONZE = metal("Bronze", "#a3825a", 0.38, 0.7)
COBALT = plastic("Cobalt", "#2a62e0", 0.34)
CHALK = plastic("Chalk", "#e4e9f0", 0.4)
OLIVE = plastic("Olive", "#6c8438", 0.46)
YELLOW = plastic("Yellow", "#ffd02e", 0.45)


def smg_front():
    shroud = hull([(96, 52), (330, 52), (372, 20), (372, -40), (342, -74), (176, -74), (150, -30), (120, -30)], 46, ORANGE)
    shroud = shroud.cut(pocket(slant(176, (-6, 30), 20, 16), 46, 18).repeated(4, x=36),
                        pocket(slot((200, 330), -40, 14), 46, 5))
    flutes = rod((430, 520), 7, RECESS, 40, 6, bevel=0).around(8, "x")
    can = spun([(384, 24), (398, 38), (540, 38), (552, 30)], GUNMETAL, sides=24).cut(flutes)
    return join([shroud, can, rod((360, 390), 20, STEEL), rod((404, 416), 40, ORANGE, sides=24, bevel=0), bore(552, 15),
                 screws([(144, 18), (346, -14)], 46), inlay(rectangle(212, 270, -43, -37), 42, CYAN_LIGHT),
                 foregrip(286, -78, 140)])


def smg_stock():
    butt = hull([(-470, 44), (-372, 44), (-352, 20), (-372, -66), (-410, -80), (-440, -150), (-470, -150)], 30, ORANGE, 9)
    struts = rod((-400, -220), 11, STEEL, 18, 10, bevel=0) + rod((-400, -220), 11, STEEL, -40, 10, bevel=0)
    return join([butt.cut(slab([(-446, -4, 6), (-392, -4, 6), (-400, -46, 6), (-446, -70, 6)], 40, GRAPHITE, 0)), struts,
                 butt_pad(-470, (-158, 52), 32), block((-256, -222), (-64, 44), 34, GRAPHITE, 6),
                 screws([(-392, 20), (-452, -112)], 30, radius=6), screws([(-240, -10)], 34)])


@recipe("guns", LONG_GUN_ICON)
def smg():
    gun = Gun(0.1, kick=30, climb=1.8)
    opening, bolt = port((-30, 84), (-6, 30), 39)
    upper = beam((-228, 200), (-40, 54), 39, GUNMETAL).cut(
        opening, pocket(slot((-130, -36), 12, 12), 39), pocket(slant(-208, (-14, 30), 8, 10), 39, 4).repeated(4, x=16))
    lower = hull([(-224, -26), (170, -26), (170, -70), (140, -96), (146, -150), (34, -162), (26, -92), (-186, -92),
                  (-224, -62)], 42, GRAPHITE, 9).cut(pocket([(56, -136), (120, -130), (116, -84), (52, -84)], 42, 4, ORANGE))
    gun.add(upper, lower, smg_front(), smg_stock(), rail((-206, 316), 54), reflex_sight(-30, 72, ORANGE),
            post_sight(286, 70), ring_sight(-180, 70), selector((-112, -58), 42), screws([(-186, -54), (8, -56)], 42),
            inlay(slant(44, (-60, -46), 12, 6), 42, CYAN_LIGHT).repeated(4, x=20))
    fit_grip(gun, (-116, -88), RUBBER, ORANGE, GRAPHITE)
    gun.moving("Bolt", bolt, shoot=cycle(66), reload=rack(66))
    clip = magazine(78, 290, 25, GUNMETAL, ORANGE, curve=14).turned(z=4).moved(84, -100)
    gun.moving("Magazine", clip, (100, -240), reload=swap((0.1, -1), 90))
    return gun.finish(552, eject=(30, 12, -42))


def rifle_front():
    guard = beam((130, 480), (-52, 46), 39, SAND, 22).trimmed(slab(
        [(120, 60), (490, 60), (476, -10), (436, -60), (120, -60)], 50, SAND, 0))
    guard = guard.cut(pocket(slot((172, 230), -3, 22), 39, 16).repeated(4, x=70),
                      pocket(slant(170, (29, 40), 26, 6), 39, 14).repeated(7, x=40))
    stop = hull([(226, -48), (392, -48), (392, -84), (372, -84), (362, -70), (262, -112), (242, -112)], 22, RUBBER, 7)
    return join([guard, stop.cut(slab([(258, -62), (336, -62), (262, -92)], 30, RUBBER, 0)), rod((140, 620), 14, STEEL),
                 rod((470, 530), 8, STEEL, 30, 8), block((506, 540), (-20, 42), 18, GRAPHITE, 5), brake((596, 684), 23),
                 screws([(150, -4)], 39), post_sight(446, 62)])


def rifle_stock():
    stock = hull([(-556, 40), (-340, 40), (-318, 20), (-318, -34), (-380, -46), (-506, -150), (-556, -150)], 31, SAND, 11)
    stock = stock.cut(slab([(-526, -46, 8), (-430, -46, 6), (-526, -122, 8)], 40, SAND, 0),
                      pocket(slot((-500, -350), -8, 14), 31))
    return join([stock, rod((-340, -210), 25, GUNMETAL), rod((-246, -224), 31, GRAPHITE, sides=8),
                 block((-530, -380), (16, 54), 35, RUBBER, 10), butt_pad(-556, (-158, 48), 33),
                 slab([(-344, -38), (-350, -62), (-420, -88), (-400, -50)], 10, GRAPHITE), screws([(-530, -8)], 31)])


@recipe("guns", LONG_GUN_ICON)
def rifle():
    gun = Gun(0.12, kick=36, climb=2.2)
    opening, bolt = port((-34, 84), (-10, 24), 35)
    upper = beam((-226, 134), (-34, 46), 35, GUNMETAL, 15).cut(opening, pocket(slot((-190, -40), 8, 10), 35, 5))
    lower = hull([(-226, -24), (128, -24), (128, -60), (122, -138), (-2, -154), (-10, -86), (-190, -86), (-226, -52)],
                 37, BRONZE, 8).cut(pocket(slant(24, (-126, -66), 12, 4), 37, 4, GRAPHITE).repeated(4, x=21))
    gun.add(upper, lower, rifle_front(), rifle_stock(), rail((-214, 470), 46), selector((-134, -56), 37),
            scope(-60, 46 + RAIL_HEIGHT, 250, 24, GRAPHITE, SAND, RED_LIGHT), screws([(-196, -46), (106, -44)], 37),
            block((-44, -18), (-70, -44), 41, GRAPHITE))
    fit_grip(gun, (-146, -82), SAND, RUBBER, BRONZE)
    gun.moving("Bolt", bolt, shoot=cycle(72), reload=rack(72))
    clip = magazine(100, 290, 25, GRAPHITE, SAND, curve=34).moved(58, -90)
    gun.moving("Magazine", clip, (90, -230), reload=swap((0.15, -1), 90))
    return gun.finish(684, eject=(26, 8, -38))


def carbine_shell():
    """A bullpup: the action and the magazine lie in the stock, behind the grip."""
    upper = hull([(-470, 46), (-200, 46), (-176, 58), (290, 58), (384, 14), (384, -26), (90, -26), (60, -52), (-150, -52),
                  (-176, -78), (-470, -78)], 45, COBALT, 15)
    keel = hull([(-468, -40), (376, -10), (376, -44), (330, -88), (-140, -88), (-176, -128), (-330, -138), (-400, -176),
                 (-468, -176)], 38, CHALK, 10)
    bow = slab([(236, -80), (290, -80), (210, -304, 24), (-100, -304), (-96, -280), (176, -280, 14)], 19, CHALK, 7)
    return upper, keel.cut(pocket(slot((130, 186), -54, 16), 38).repeated(3, x=68),
                           pocket([(-444, -150), (-404, -150), (-350, -116), (-350, -98), (-444, -98)], 38, 5, GRAPHITE)) + bow


def carbine_handle():
    handle = hull([(-170, 50), (-124, 132), (170, 132), (262, 50), (206, 50), (154, 100), (-96, 100), (-116, 50)], 22,
                  GRAPHITE, 6)
    return handle + rail((-110, 160), 132) + reflex_sight(10, 150, CHALK, CYAN_LIGHT) + screws([(-128, 84), (194, 88)], 22)


@recipe("guns", LONG_GUN_ICON)
def carbine():
    gun = Gun(0.11, kick=32, climb=1.6)
    opening, bolt = port((-320, -204), (-34, 4), 45)
    upper, keel = carbine_shell()
    upper = upper.cut(opening, pocket(slant(150, (0, 32), 16, 20), 45, 16).repeated(4, x=34),
                      pocket(slot((-150, 110), 12, 16), 45, 5))
    cage = rod((470, 560), 25, GUNMETAL).cut(slab(slot((492, 570), 0, 9), 40, RECESS, 0),
                                             slab(slot((492, 570), 0, 9), 40, RECESS, 0).turned(x=90))
    gun.add(upper, keel, carbine_handle(), cage, bore(556, 15), rod((370, 480), 15, STEEL), rod((376, 410), 26, GRAPHITE),
            inlay(rectangle(-138, 98, 9, 15), 41, CYAN_LIGHT), block((-440, -230), (24, 60), 39, RUBBER, 10),
            butt_pad(-470, (-184, 54), 42), torch((300, 430), -62, 21, GRAPHITE, CYAN_LIGHT),
            inlay(slant(-440, (-56, -4), 14, 22), 45, CHALK).repeated(3, x=26), selector((-30, -68), 38),
            screws([(-170, -22), (40, -22), (330, 2)], 45, radius=7))
    fit_grip(gun, (-14, -84), RUBBER, COBALT, GRAPHITE)
    gun.moving("Bolt", bolt, shoot=cycle(66), reload=rack(66))
    clip = magazine(98, 220, 25, GUNMETAL, COBALT, curve=14).moved(-262, -84)
    gun.moving("Magazine", clip, (-250, -200), reload=swap((0, -1), 90))
    return gun.finish(560, eject=(-260, -14, -48))


def machine_gun_front():
    holes = join(slab(circle(10, 8, (286 + 18 * row, 0)), 60, RECESS, 0).repeated(6, x=40).turned(x=angle).trimmed(
        rod((200, 600), 56, RECESS, sides=8, bore=30, bevel=0)) for row, angle in ((0, 0), (1, 45), (1, -45)))
    jacket = rod((230, 540), 40, GUNMETAL, sides=16, bevel=4).cut(holes)
    guard = hull([(140, -10), (270, -10), (300, -40), (400, -40), (384, -96), (140, -96)], 47, OLIVE).cut(
        pocket(slant(176, (-78, -50), 10, 0), 47, 5).repeated(8, x=24))
    cone = spun([(620, 20), (640, 26), (660, 20), (716, 36), (716, 30), (680, 14)], GRAPHITE)
    handle = hose([(236, 30, 0), (232, 100, 0), (200, 138, 0), (150, 144, 0)], 9, STEEL) + spun(
        [(20, 14), (30, 20), (100, 23), (166, 19), (174, 12)], OLIVE, 144, 12)
    return join([jacket, guard, cone, handle, bore(682, 13), rod((530, 630), 17, STEEL), post_sight(516, 38, 62, RED_LIGHT),
                 rod((390, 580), 12, STEEL, -56, 10), block((560, 590), (-72, 22), 20, GRAPHITE, 5), bipod(540, -92, 240, 26)])


def machine_gun_stock():
    stock = hull([(-270, 36), (-370, 22, 40), (-430, 44), (-560, 44), (-560, -146), (-500, -146), (-470, -96, 20),
                  (-380, -76, 60), (-270, -70)], 36, OLIVE, 14)
    return join([stock.cut(slab(slot((-510, -390), -24, 44), 50, GRAPHITE, 0)), butt_pad(-560, (-154, 52), 37),
                 screws([(-310, -16), (-528, -104)], 36)])


def ammunition_box():
    tin = block((-66, 160), (-330, -140), 64, OLIVE, 9, 16).cut(pocket(rectangle(-42, 136, -308, -196, 8), 64, 4, OLIVE))
    marks = inlay(slant(-30, (-298, -280), 16, 12), 60, YELLOW).repeated(5, x=31)
    marks += inlay([(10, -266), (24, -266), (24, -228), (17, -208), (10, -228)], 60, YELLOW).repeated(3, x=28)
    link = cartridge(128, 12, 8).moved(-18) + rod((14, 40), 14, GRAPHITE, sides=8, bevel=0)
    path = spline([(22, -44), (8, -68), (-40, -82), (-100, -78), (-146, -56)], 8)
    belt = join(link.moved(0, y, z) for y, z in path).mirrored()
    return join([tin, marks, belt, block((-72, 166), (-168, -134), 69, GRAPHITE, 5), block((0, 90), (-140, -84), 30, GRAPHITE),
                 block((-50, -28), (-190, -146), 73, STEEL, 2).repeated(2, x=172)])


@recipe("guns", LONG_GUN_ICON)
def machine_gun():
    gun = Gun(0.11, kick=42, climb=2)
    opening, bolt = port((-190, -70), (-44, -10), 46)
    receiver = beam((-276, 236), (-90, 40), 46, GUNMETAL, 14).cut(opening, pocket(rectangle(-30, 122, -6, 34), 46, 20))
    cover = hull([(-240, 30), (140, 30), (140, 62), (110, 84), (-60, 84), (-80, 72), (-240, 72)], 50, GRAPHITE, 9)
    cover = cover.cut(pocket(slot((-44, 100), 58, 12), 50, 4, YELLOW)) + rail((-220, -90), 72) + ring_sight(-190, 88)
    gun.add(receiver, machine_gun_front(), machine_gun_stock(), boss((140, 46), 14, 54, STEEL),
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
