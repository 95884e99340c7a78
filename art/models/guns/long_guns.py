"""The shotgun and the sniper rifle, whose actions are worked by hand after the shot."""
from ..kit import Key, join, metal, plastic, recipe, rectangle, sphere, spline, tube
from .parts import (BRASS, GRAPHITE, GUNMETAL, RAIL_HEIGHT, RED_LIGHT, RUBBER, STEEL, beam, bipod, block, bore, boss,
                    brake, butt_pad, fit_grip, fit_trigger, hull, magazine, pocket, port, post_sight, rail, ring_sight,
                    rod, scope, screws, scroll, seam, slab, slant, sling_loop, slot, spun)
from .rig import LONG_GUN_ICON, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS, Gun, rack, swap

WALNUT = plastic("Walnut", "#c46a2a", 0.33)
GRAIN = plastic("Grain", "#7c3a16", 0.4)
BLUED = metal("Blued", "#4f7cc9", 0.32, 0.65)
HULL = plastic("Hull", "#e0302c", 0.38)
SNOW = plastic("Snow", "#e6ecf2", 0.42)
CRIMSON = metal("Crimson", "#e3283c", 0.35, 0.4)


def worked(travel):
    """An action drawn back and closed again once the kick has passed."""
    back = (-travel, 0, 0)
    return [Key(0), Key(0.3), Key(0.55, back), Key(0.65, back), Key(0.9), Key(1)]


def shotshell():
    return rod((22, 108), 16, HULL, sides=12) + spun([(0, 19), (4, 19), (4, 17), (28, 17)], BRASS, sides=12)


def shotgun_barrel():
    shield = hull([(130, -14), (130, 62), (440, 62), (490, 30), (490, -14)], 43, STEEL, 15).cut(
        pocket(slant(168, (6, 40), 22, 16), 43, 14).repeated(7, x=40))
    teeth = slab([(600, -11), (634, -26), (634, 26), (600, 11)], 60, GRAPHITE, 0)
    breacher = rod((540, 624), 45, GUNMETAL, bore=28).cut(teeth, teeth.turned(x=90))
    return join([shield, breacher, bore(590, 29), rod((100, 570), 33, BLUED), rod((100, 540), 26, STEEL, -76),
                 rod((526, 566), 31, BRASS, -76, 10), block((484, 522), (-114, 42), 38, BLUED, 8, 16),
                 screws([(503, -38)], 38, BRASS), post_sight(503, 44, 50, RED_LIGHT),
                 rod((552, 568), 48, BRASS, bevel=0)])


def grain(points, half):
    line = [(x, y, half) for x, y in spline(points, 10)]
    return tube(line, [0.4 + 0.4 * min(step, 10 - step) for step in range(11)], GRAIN, 4).mirrored()


def shotgun_stock():
    stock = slab([(-176, 40), (-290, -4, 120), (-380, 26, 40), (-590, 18), (-590, -214), (-544, -210), (-400, -98, 60),
                  (-312, -92, 20), (-346, -240, 14), (-262, -262, 16), (-216, -110, 60), (-176, -100)], 39, WALNUT, 17)
    stock = stock.cut(pocket(slant(-316, (-222, -216), 44, 2), 39, 3, GRAIN).repeated(7, x=4, y=14))
    figure = join(grain(points, 39) for points in (
        [(-570, -184), (-520, -156), (-470, -122)], [(-570, -154), (-520, -134), (-440, -88)],
        [(-570, -124), (-540, -118), (-510, -110)], [(-400, -62), (-320, -60), (-270, -72)],
        [(-390, -36), (-320, -42), (-280, -40)], [(-392, -4), (-350, -12), (-300, -24)]))
    spare = shotshell().turned(z=-90).moved(-548, 4, 46).repeated(4, x=40, y=2).mirrored()
    cuff = block((-574, -402), (-74, -32), 59, RUBBER, 7)
    cap = slab([(-344, -234), (-264, -256), (-268, -272), (-348, -250)], 34, BRASS, 4)
    return join([stock, figure, spare, cuff, cap, butt_pad(-594, (-220, 24), 39), sling_loop((-506, -188)),
                 block((-592, -580), (-212, 16), 37, BRASS, 2), scroll((-226, -34), 30, 20, 39, BRASS)])


def shotgun_pump():
    pump = slab([(206, -26), (456, -26), (466, -140, 12), (436, -144, 12), (416, -122, 20), (240, -122, 20),
                 (206, -134, 10)],
                51, WALNUT, 18).cut(pocket(slant(244, (-102, -48), 9, 6), 51, 5, GRAIN).repeated(9, x=21))
    return pump + block((60, 220), (-52, -38), 33, STEEL, 0)


def shotgun_receiver(opening):
    plate = [(-156, -84), (106, -84), (106, -34), (-44, -34), (-70, 22), (-156, 16)]
    receiver = hull([(-184, -108), (-184, 40), (-120, 66, 90), (138, 66), (138, -108)], 46, BLUED, 13).cut(
        opening, pocket(plate, 46, 3, BRASS))
    engraving = join(scroll((x, -59), 22, 180 * step, 43, BLUED) for step, x in enumerate(range(-40, 100, 39)))
    return join([receiver, engraving, scroll((-112, -28), 42, -60, 43, BLUED), rail((-90, 110), 66),
                 ring_sight(-64, 82, 32), screws([(-142, -70)], 43, GUNMETAL, 6)])


@recipe("guns", LONG_GUN_ICON)
def shotgun():
    gun = Gun(0.5, kick=95, climb=6)
    opening, bolt = port((-24, 100), (-12, 36), 46)
    gun.add(shotgun_receiver(opening), shotgun_barrel(), shotgun_stock())
    fit_trigger(gun, (-257, -104), BRASS, STEEL)
    gun.moving("Pump", shotgun_pump() + bolt, shoot=worked(64), reload=rack(64))
    ready, away = (-30, -90, 0), (-90, -230, 0)
    tilt = (0, 0, 24)
    gun.moving("Magazine", shotshell().moved(-20, -76), (34, -76), reload=[
        Key(0), Key(0.12), Key(MAGAZINE_OUT, away, (0, 0, 60)), Key(0.4, ready, tilt), Key(0.48),
        Key(0.6, away, (0, 0, 60)), Key(0.76, ready, tilt), Key(MAGAZINE_SEATED), Key(RELOAD_SECONDS)])
    return gun.finish(624, eject=(40, 12, -49))


def sniper_chassis():
    chassis = hull([(-290, -6), (120, -6), (140, 42), (430, 42), (470, 6), (430, -58), (130, -70), (100, -96),
                    (-60, -96), (-70, -78), (-290, -78)], 37, SNOW, 11)
    chassis = chassis.cut(pocket(slant(164, (-14, 22), 26, 16), 37, 18).repeated(5, x=50),
                          pocket(slot((170, 410), -38, 14), 37, 3, CRIMSON),
                          pocket(slot((-40, 84), -54, 20), 37, 4, CRIMSON))
    return chassis + screws([(-250, -42), (-90, -42), (128, -28)], 37, GUNMETAL) + seam(
        [(-220, -20), (-220, -44), (-206, -58), (-130, -58), (-114, -42), (-114, -20)], 37, CRIMSON, 2.5)


def sniper_stock():
    frame = hull([(-620, 10), (-560, 10), (-540, -10), (-340, -10), (-310, 8), (-286, 8), (-286, -72), (-370, -72),
                  (-470, -160), (-620, -160)], 29, SNOW, 9)
    frame = frame.cut(slab([(-580, -48, 10), (-404, -48, 6), (-486, -126, 10), (-580, -126, 10)], 40, GRAPHITE, 0))
    posts = block((-510, -496), (-14, 30), 7, STEEL, 2).repeated(2, x=90)
    foot = block((-556, -540), (-196, -156), 8, STEEL, 2) + block((-574, -522), (-210, -190), 20, RUBBER, 5)
    return join([frame, posts, foot, hull([(-540, 16), (-370, 16), (-386, 54), (-540, 58)], 31, CRIMSON, 11),
                 butt_pad(-620, (-170, 30), 32), boss((-312, -34), 18, 35, GRAPHITE),
                 boss((-312, -34), 8, 38, CRIMSON, 10), screws([(-598, -20), (-598, -134)], 29, GUNMETAL, 6)])


@recipe("guns", LONG_GUN_ICON)
def sniper():
    gun = Gun(0.5, kick=105, climb=5)
    flutes = rod((490, 630), 7, CRIMSON, 26, 6, bevel=0).around(6, "x")
    barrel = rod((100, 680), 25, STEEL, sides=18).cut(flutes)
    action = beam((-230, 136), (-20, 40), 31, GUNMETAL, 15).cut(pocket(rectangle(-50, 70, -2, 26, 6), 31, 14))
    gun.add(sniper_chassis(), sniper_stock(), barrel, action, brake((664, 786), 41, SNOW), rail((-190, 130), 40),
            rod((646, 666), 31, CRIMSON), scope(-40, 40 + RAIL_HEIGHT, 500, 36, GUNMETAL, CRIMSON),
            bipod(400, -84, 220, 20))
    fit_grip(gun, (-216, -74), RUBBER, CRIMSON, GRAPHITE)
    lever = tube([(-190, 14, 0), (-192, 14, -44), (-204, -14, -62)], 7, STEEL)
    lever += sphere(17, CRIMSON, 12).moved(-208, -24, -66)
    bolt = rod((-250, 66), 21, STEEL, 12) + spun([(-282, 12), (-266, 24), (-232, 24)], GRAPHITE, 12,
                                                 14) + lever.mirrored()
    gun.moving("Bolt", bolt, shoot=worked(84), reload=rack(84))
    gun.moving("Magazine", magazine(124, 150, 24, GUNMETAL, CRIMSON).moved(18, -50), (18, -130),
               reload=swap((0, -1), 90))
    return gun.finish(786, eject=(10, 14, -36))
