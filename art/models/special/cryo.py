"""The freezer: a tank of coolant over a finned barrel, overgrown with its own ice."""
from ..guns.parts import (GRAPHITE, GUNMETAL, RUBBER, STEEL, block, boss, butt_pad, fit_grip, hose, hull, inlay, pocket,
                          rod, screws, slab, slant, slot, spun)
from ..guns.rig import LONG_GUN_ICON, Gun, spin, swap
from ..kit import Material, join, lathe, plastic, recipe, rectangle, sphere
from ..kit.materials import linear
from .parts import GLASS, band, dial, glow, haze, hoop, orb, wind_up

FROST = plastic("Frost", "#eaf4fb", 0.36)
AZURE = plastic("Azure", "#1f86e6", 0.3)
ICE = Material("Ice", linear("#7fd2f7"), 0.35, 0.14, emission=linear("#3aaef0"), strength=0.18)
LIGHT = glow("#25c4ff", "#c8f6ff")
SHARDS = 6


def crystal(length, radius):
    """A six-sided shard pointing along +x from the origin."""
    return spun([(0, radius * 0.55), (length * 0.68, radius), (length, 0)], ICE, sides=6)


def icicles(x, y, lengths):
    return join(lathe([(6, 6 + length / 11), (-length * 0.3, 4 + length / 14), (-length, 0)], ICE, 5, bevel=0)
                .moved(x + 23 * step, y, 12 * (-1) ** step) for step, length in enumerate(lengths))


def snowflake(at, half):
    twig = inlay(rectangle(0, 15, -2, 2), half, LIGHT.core)
    arm = inlay(rectangle(0, 42, -2.6, 2.6), half, LIGHT.core) + twig.turned(z=52).moved(22).mirrored("y")
    badge = boss((0, 0), 62, half - 4, STEEL, 6, 3) + boss((0, 0), 54, half, AZURE, 6, 0)
    return (badge + arm.turned(z=30).around(6, "z")).moved(*at)


def housing():
    body = hull([(-300, 30), (-270, 66), (130, 66), (170, 40), (170, -70), (130, -110), (10, -110), (-14, -88),
                 (-270, -88), (-300, -56)], 56, FROST, 16)
    body = body.cut(pocket(slant(-262, (-6, 38), 13, 12), 56, 9).repeated(4, x=25))
    belt = hull([(-304, -26), (-60, -26), (-30, -60), (-30, -92), (-272, -92), (-304, -60)], 60, AZURE, 8)
    saddles = block((-226, -186), (56, 96), 40, GRAPHITE, 6).repeated(2, x=270)
    return join([body, belt, saddles, snowflake((74, -18), 64), dial((-84, 16), 26, 58, GUNMETAL, FROST),
                 inlay(rectangle(-230, -212, -66, -50), 60, LIGHT.lamp).repeated(5, x=26),
                 screws([(-264, -56), (-66, -62)], 60)])


def barrel():
    fins = join(spun([(x, radius - 8), (x + 4, radius), (x + 12, radius), (x + 16, radius - 8)], STEEL, sides=6)
                for x, radius in zip(range(186, 380, 32), (88, 88, 84, 80, 76, 72, 68)))
    nozzle = spun([(396, 50), (420, 78), (470, 78), (492, 58), (492, 40), (460, 30)], AZURE, sides=18)
    pipes = hose([(130, 140, 0), (240, 140, 0), (350, 134, 0), (416, 110, 0), (440, 66, 0)], 12, FROST)
    pipes += rod((0, 12), 16, AZURE, 140, 10).repeated(4, x=44).moved(150)
    return join([fins, nozzle, pipes, band((160, 410), 50, LIGHT.lamp, 12), hoop(445, 78, 6, FROST, 18),
                 orb(500, 24, LIGHT), icicles(196, -72, (70, 128, 84, 150, 96, 60, 104, 54)),
                 haze((150, 430), 92, LIGHT)])


def ice_crown():
    long = crystal(210, 25).turned(z=13).moved(470, 50)
    short = crystal(120, 20).turned(z=42).moved(456, 60).turned(x=180 / SHARDS)
    return (long + short).around(SHARDS, "x") + crystal(110, 15).moved(510)


def tank():
    """Drawn about its own axis."""
    cap = spun([(-190, 18), (-182, 46, 24), (-156, 62), (-116, 62), (-112, 54)], AZURE) + band((-140, -126), 65, STEEL)
    cap += rod((-212, -186), 17, STEEL, sides=6)
    bubbles = join(sphere(size, LIGHT.core, 8).moved(x, y, z).mirrored()
                   for x, y, z, size in ((-84, -14, 37, 7), (-48, 16, 36, 10), (-10, -18, 35, 6), (26, 6, 39, 8),
                                         (62, -12, 37, 10), (90, 20, 34, 6)))
    guards = rod((-120, 120), 5, STEEL, 60, 6, bevel=0).turned(x=45).around(4, "x")
    return join([cap.mirrored("x"), bubbles, guards, band((-114, 114), 42, LIGHT.lamp, 16),
                 band((-114, 114), 55, GLASS)])


def stock():
    frame = hull([(-290, 30), (-480, 44), (-480, -160), (-430, -160), (-370, -70), (-290, -62)], 32, AZURE, 10)
    frame = frame.cut(slab(slot((-450, -340), -16, 38), 50, FROST, 0))
    feed = hose([(-276, 140, 0), (-330, 138, 0), (-372, 96, 0), (-380, 30, 0)], 12, FROST)
    return join([frame, feed, butt_pad(-480, (-168, 52), 35), screws([(-450, -116)], 32),
                 icicles(-376, -66, (62, 40, 28))])


@recipe("special", LONG_GUN_ICON)
def cryo():
    gun = Gun(0.16, kick=28, climb=1.5)
    gun.add(housing(), barrel(), stock())
    fit_grip(gun, (-176, -88), RUBBER, AZURE, GRAPHITE)
    gun.moving("Crown", ice_crown(), shoot=spin(360 / SHARDS), reload=wind_up())
    gun.moving("Magazine", tank().moved(-70, 140), (-70, 140), reload=swap((0, 1), 60, 14))
    return gun.finish(640)
