"""The shotgun and the sniper rifle, whose actions are worked by hand after the shot."""
from ..kit import Key, circle, join, metal, plastic, recipe, rectangle, sphere, tube
from .parts import (BRASS, CYAN_LIGHT, GRAPHITE, GUNMETAL, RAIL_HEIGHT, RECESS, RED_LIGHT, RUBBER, STEEL, beam, bipod,
                    block, bore, boss, brake, butt_pad, fit_grip, fit_trigger, hull, inlay, magazine, pocket, port,
                    post_sight, rail, ring_sight, rod, scope, screws, slab, slant, slot, spun)
from .rig import LONG_GUN_ICON, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS, Gun, rack, swap

WALNUT = plastic("Walnut", "#b45f26", 0.33)
BLUED = metal("Blued", "#62769c", 0.32, 0.85)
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
    shield = beam((130, 480), (-6, 42), 33, GUNMETAL, 15).cut(
        pocket(slot((152, 184), 17, 16), 33, 12).repeated(7, x=45))
    teeth = slab([(632, -9), (660, -20), (660, 20), (632, 9)], 50, GRAPHITE, 0)
    breacher = rod((572, 650), 33, GRAPHITE, bore=20).cut(teeth, teeth.turned(x=90))
    return join([shield, breacher, bore(620, 21), rod((100, 600), 25, BLUED), rod((100, 560), 21, STEEL, -58),
                 rod((548, 580), 25, BRASS, -58, 10), block((504, 536), (-86, 30), 28, GRAPHITE, 7, 14),
                 screws([(520, -30)], 28), post_sight(520, 32, 42, RED_LIGHT), rod((584, 594), 35, BRASS, bevel=0)])


def shotgun_stock():
    stock = slab([(-176, 30), (-290, -14, 90), (-340, 6, 30), (-590, -8), (-590, -214), (-540, -206), (-372, -120, 40),
                  (-330, -178, 14), (-268, -160, 16), (-240, -96, 60), (-176, -84)], 35, WALNUT, 17)
    spare = shotshell().turned(z=-90).moved(-540, -18, 42).repeated(4, x=40, y=2).mirrored()
    cuff = block((-566, -394), (-100, -56), 55, RUBBER, 7)
    return join([stock, spare, cuff, butt_pad(-594, (-220, -2), 35), block((-592, -582), (-212, -10), 33, BRASS, 2),
                 boss((-268, -74), 11, 36, BRASS, 10)])


def shotgun_pump():
    ribs = [corner for step in range(8) for corner in
            ((246 + 22 * step, 44), (249 + 22 * step, 39), (255 + 22 * step, 39), (258 + 22 * step, 44))]
    pump = spun([(204, 30), (216, 44), *ribs, (440, 46), (456, 32)], WALNUT, -62, 16)
    return pump + block((60, 220), (-46, -34), 27, STEEL, 0)


@recipe("guns", LONG_GUN_ICON)
def shotgun():
    gun = Gun(0.5, kick=95, climb=7)
    opening, bolt = port((-24, 100), (-16, 22), 39)
    receiver = hull([(-184, -90), (-184, 24), (-120, 46, 90), (134, 46), (134, -90)], 39, BLUED, 13).cut(
        opening, pocket([(-150, -68), (104, -68), (104, -38), (-50, -38), (-70, 4), (-150, 4)], 39, 3, BRASS))
    gun.add(receiver, shotgun_barrel(), shotgun_stock(), rail((-90, 110), 46), ring_sight(-64, 62, 32),
            screws([(-124, -20), (-96, -50), (78, -53)], 37, GUNMETAL), inlay(slant(-30, (-61, -45), 8, 8), 36, RECESS).repeated(4, x=18))
    fit_trigger(gun, (-216, -86), GRAPHITE, BRASS)
    gun.moving("Pump", shotgun_pump() + bolt, shoot=worked(68), reload=rack(68))
    ready, away = (-30, -90, 0), (-90, -230, 0)
    tilt = (0, 0, 24)
    gun.moving("Magazine", shotshell().moved(-20, -58), (34, -58), reload=[
        Key(0), Key(0.12), Key(MAGAZINE_OUT, away, (0, 0, 60)), Key(0.4, ready, tilt), Key(0.48), Key(0.6, away, (0, 0, 60)),
        Key(0.76, ready, tilt), Key(MAGAZINE_SEATED), Key(RELOAD_SECONDS)])
    return gun.finish(650, eject=(40, 4, -42))


def sniper_chassis():
    chassis = hull([(-290, -6), (120, -6), (140, 26), (420, 26), (440, -4), (410, -50), (130, -62), (100, -96),
                    (-60, -96), (-70, -78), (-290, -78)], 37, SNOW, 11)
    chassis = chassis.cut(pocket(slant(164, (-30, 6), 26, 16), 37, 18).repeated(5, x=46),
                          pocket(slot((-40, 84), -54, 20), 37, 4, CRIMSON))
    return chassis + screws([(-250, -42), (-90, -42), (128, -28)], 37, GUNMETAL)


def sniper_stock():
    frame = hull([(-620, 10), (-560, 10), (-540, -10), (-340, -10), (-310, 8), (-286, 8), (-286, -72), (-370, -72),
                  (-470, -160), (-620, -160)], 29, SNOW, 9)
    frame = frame.cut(slab([(-580, -48, 10), (-404, -48, 6), (-486, -126, 10), (-580, -126, 10)], 40, GRAPHITE, 0))
    posts = block((-510, -496), (-14, 30), 7, STEEL, 2).repeated(2, x=90)
    foot = block((-556, -540), (-196, -156), 8, STEEL, 2) + block((-574, -522), (-210, -190), 20, RUBBER, 5)
    return join([frame, posts, foot, hull([(-540, 16), (-370, 16), (-386, 54), (-540, 58)], 31, CRIMSON, 11),
                 butt_pad(-620, (-170, 30), 32), boss((-312, -34), 18, 35, GRAPHITE), boss((-312, -34), 8, 38, CRIMSON, 10),
                 screws([(-598, -20), (-598, -134)], 29, GUNMETAL, 6)])


@recipe("guns", LONG_GUN_ICON)
def sniper():
    gun = Gun(0.5, kick=105, climb=5)
    flutes = rod((470, 690), 6, RECESS, 21, 6, bevel=0).around(6, "x")
    barrel = rod((100, 740), 20, STEEL, sides=18).cut(flutes)
    action = beam((-230, 136), (-20, 40), 31, GUNMETAL, 15).cut(pocket(rectangle(-50, 70, -2, 26, 6), 31, 14))
    gun.add(sniper_chassis(), sniper_stock(), barrel, action, brake((724, 836), 33, GRAPHITE), rail((-190, 130), 40),
            rod((706, 726), 25, CRIMSON), scope(-30, 40 + RAIL_HEIGHT, 500, 31, GRAPHITE, CRIMSON), bipod(384, -76, 220, 20))
    fit_grip(gun, (-216, -74), RUBBER, CRIMSON, GRAPHITE)
    lever = tube([(-190, 14, 0), (-192, 14, -44), (-204, -14, -62)], 7, STEEL) + sphere(17, CRIMSON, 12).moved(-208, -24, -66)
    bolt = rod((-250, 66), 21, STEEL, 12) + spun([(-282, 12), (-266, 24), (-232, 24)], GRAPHITE, 12, 14) + lever.mirrored()
    gun.moving("Bolt", bolt, shoot=worked(84), reload=rack(84))
    gun.moving("Magazine", magazine(124, 150, 24, GUNMETAL, CRIMSON).moved(18, -50), (18, -130), reload=swap((0, -1), 90))
    return gun.finish(836, eject=(10, 14, -36))
