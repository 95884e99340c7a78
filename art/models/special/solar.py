"""The sun gun: a small star held in a wheel of rays, focused through a row of lenses."""
from ..guns.parts import BRASS, RUBBER, boss, fit_grip, hull, inlay, pocket, rod, screws, slab, slant, slot, spun
from ..guns.rig import LONG_GUN_ICON, Gun, swap
from ..kit import Key, cylinder, join, metal, plastic, recipe, sphere, torus
from .parts import GLASS, band, cell, flinch, glow, haze, hoop, orb, vent, wind_up

SCARLET = plastic("Scarlet", "#dc2f22", 0.28)
IVORY = plastic("Ivory", "#fbf0d8", 0.3)
PANEL = metal("Panel", "#2c55d8", 0.2, 0.5)
LIGHT = glow("#ff6a0a", "#ffb62e")
RAYS = 12
SUN_HEIGHT = 24


def furnace():
    """The star and its housing, about the origin."""
    rim = cylinder(136, -40, 40, SCARLET, 36, "z", 9, 100)
    linings = (torus(102, 8, BRASS, 36, "z", 6).moved(z=38)).mirrored()
    studs = boss((0, 121), 6, 43, BRASS, 8, 0).around(RAYS, "z")
    flares = slab([(-15, 54), (15, 54), (8, 76), (-8, 98), (-5, 74)], 10, LIGHT.lamp, 0).around(RAYS, "z")
    return join([rim, linings, studs, flares, sphere(62, LIGHT.core, 24), sphere(112, LIGHT.haze, 20)])


def corona():
    long = hull([(-27, 128), (27, 128), (0, 226)], 13, BRASS, 7)
    short = slab([(-14, 130), (14, 130), (0, 178)], 6, LIGHT.lamp, 0).turned(z=360 / RAYS / 2)
    return (long + short).around(RAYS, "z")


def barrel():
    cone = spun([(110, 74), (200, 68, 80), (300, 42), (320, 42)], IVORY, sides=24)
    vents = slab(slot((190, 276), 0, 10), 4, LIGHT.lamp, 0).moved(-233).turned(y=14).moved(233, 0, 55.5).around(8, "x")
    collars = rod((150, 172), 77, BRASS, sides=24) + rod((304, 330), 50, SCARLET, sides=24)
    fork = hull([(290, 40), (330, 96, 20), (470, 76, 200), (660, 24, 2), (470, 56, 200), (346, 66, 10), (330, 36)], 13,
                BRASS, 5)
    return join([cone, vents, collars, fork.mirrored("y"), band((320, 600), 6, LIGHT.core, 8),
                 haze((300, 660), 44, LIGHT), orb(610, 15, LIGHT)])


def lenses():
    return join(hoop(x, radius, 8, SCARLET, 20) + hoop(x + 7, radius - 8, 3, LIGHT.lamp, 20, 4)
                + sphere(radius - 4, GLASS).scaled(y=0.25).turned(z=90).moved(x)
                for x, radius in ((392, 56), (464, 48), (532, 36)))


def feather(length, half):
    """A solar panel that reaches back from the origin."""
    frame = slab([(0, -16), (0, 16), (-length * 0.3, 32), (-length, 32, 6), (-length + 44, -30, 10),
                  (-length * 0.3, -30)], half,
                 IVORY, 4)
    count = int((length * 0.7 - 36) / 34)
    return frame + inlay(slant(-length + 46, (-21, 23), 29, -26), half, PANEL).repeated(count, x=34)


def breech():
    body = slab([(-110, 76), (-240, 66, 100), (-336, 20, 24), (-320, -60, 24), (-280, -90, 10), (-90, -90)], 48, IVORY,
                18)
    body = body.cut(pocket(slot((-256, -150), 22, 13), 48, 7, LIGHT.lamp).repeated(2, x=8, y=-26))
    sill = hull([(-326, -44), (-110, -44), (-70, -96), (-290, -96)], 52, SCARLET, 8)
    tail = join(feather(320 - 24 * step, 20 - 4 * step).turned(z=-28 + 19 * step).moved(-290) for step in range(4))
    return join([body, sill, tail, boss((-296, 0), 24, 52, BRASS, 16, 4), boss((-296, 0), 12, 55, LIGHT.lamp, 12, 0),
                 screws([(-270, -70), (-130, -70)], 52, BRASS)])


@recipe("special", LONG_GUN_ICON)
def solar():
    gun = Gun(0.24, kick=46, climb=3)
    gun.add(furnace().moved(y=SUN_HEIGHT), barrel(), breech())
    fit_grip(gun, (-270, -92), SCARLET, RUBBER, BRASS, BRASS)
    gun.moving("Corona", corona().moved(y=SUN_HEIGHT), (0, SUN_HEIGHT), reload=wind_up("z"),
               shoot=[Key(0, turn=(0, 0, 360 / RAYS)), Key(0.4, turn=(0, 0, 9)), Key(1)])
    gun.moving("Lenses", lenses(), shoot=flinch((-34, 0, 0)), reload=vent((-40, 0, 0)))
    gun.moving("Magazine", cell(170, 32, SCARLET, LIGHT).turned(z=-66).moved(230, -46), (264, -124),
               reload=swap((0.4, -0.9), 70))
    return gun.finish(650)
