"""What the energy weapons share: light, glass and the cells that feed them."""
from typing import NamedTuple

import numpy as np

from ..guns.parts import GRAPHITE, RECESS, boss, inlay, rod, spun
from ..guns.rig import ACTION_RACKED, MAGAZINE_OUT, MAGAZINE_SEATED, RELOAD_SECONDS
from ..kit import Key, Material, circle, cylinder, emissive, glass, halo, join, sphere, torus, tube

GLASS = glass("Glass", "#cfe6ff", 0.12)


class Glow(NamedTuple):
    """A weapon's light: coloured lamps, the paler heat at its heart, and the haze round that."""
    lamp: Material
    core: Material
    haze: Material


def glow(colour, hot):
    return Glow(emissive("Lamp", colour, 1.7), emissive("Core", hot, 2.2), halo("Haze", colour, 1.3))


def hoop(x, radius, thickness, material, sides=24, tube_sides=6):
    """A ring round the bore."""
    return torus(radius, thickness, material, sides, "x", tube_sides).moved(x)


def band(x, radius, material, sides=20):
    """A plain collar round the bore."""
    return rod(x, radius, material, sides=sides, bevel=0)


def haze(x, radius, light):
    """An oval of glowing air along the bore."""
    return sphere(radius, light.haze, 16).scaled(y=(x[1] - x[0]) / 2 / radius).turned(z=90).moved(sum(x) / 2)


def orb(x, radius, light):
    return (sphere(radius, light.core, 16) + sphere(radius * 2, light.haze, 16)).moved(x)


def rivets(x, radius, count, material, size=6):
    """Studs round a drum that lies along the bore."""
    return sphere(size, material, 6).moved(x, radius).around(count, "x")


def cell(length, radius, cap, light):
    """A caged flask of energy, lying along +x from the origin."""
    end = radius * 0.9
    lid = spun([(0, radius * 0.6), (6, radius), (end, radius), (end + 4, radius * 0.8)], cap, sides=16)
    lid += band((end * 0.45, end * 0.7), radius + 2, GRAPHITE, 16) + band((-8, 2), radius * 0.4, GRAPHITE, 10)
    bars = rod((end, length - end), radius * 0.12, cap, radius * 0.85, 6, bevel=0).turned(x=45).around(4, "x")
    count = int((length - 2 * end) / 22)
    pitch = (length - 2 * end) / count
    plates = band((end + pitch * 0.25, end + pitch * 0.85), radius * 0.68, light.lamp, 12).repeated(count, x=pitch)
    return join([lid, lid.scaled(x=-1).moved(length), bars, plates, band((end, length - end), radius * 0.5, RECESS, 8)])


def dial(at, radius, half, rim, face):
    """A gauge on both sides of a part."""
    tick = inlay([(radius * 0.56, -1.3), (radius * 0.8, -1.3), (radius * 0.8, 1.3), (radius * 0.56, 1.3)], half, RECESS)
    needle = inlay([(-radius * 0.2, -4), (radius * 0.72, 0), (-radius * 0.2, 4)], half + 1, RECESS).turned(z=52)
    bezel = cylinder(radius + 5, -half - 5, half + 5, rim, 20, "z", 2.5, radius - 3)
    ticks = join(tick.turned(z=angle) for angle in range(-30, 211, 30))
    return join([bezel, inlay(circle(radius, 20), half - 1, face), ticks, needle,
                 boss((0, 0), radius * 0.14, half + 4, rim, 8, 0)]).moved(*at)


def lightning(start, end, material, seed, bow=(0, 0, 0)):
    """A jagged arc between two points, whose middle is pushed aside by `bow`."""
    shares = np.linspace(0, 1, 9)[:, None]
    jitter = np.random.default_rng(seed).uniform(-13, 13, (len(shares), 3))
    path = np.add(start, shares * np.subtract(end, start)) + np.sin(np.pi * shares) ** 0.6 * (jitter + bow)
    return tube(path, 2.8, material, 4)


def flinch(move=(0, 0, 0), turn=(0, 0, 0)):
    """A part that the shot has thrown open, and that eases shut."""
    return [Key(0, move, turn), Key(0.25, move, turn), Key(0.7, np.multiply(move, 0.2), np.multiply(turn, 0.2)), Key(1)]


def vent(move=(0, 0, 0), turn=(0, 0, 0)):
    """A part that hangs open while the cell is changed, and snaps shut as the weapon wakes."""
    return [Key(0), Key(MAGAZINE_OUT, move, turn), Key(ACTION_RACKED - 0.08, move, turn), Key(ACTION_RACKED),
            Key(RELOAD_SECONDS)]


def wind_up(axis="x"):
    """A rotor that makes one full turn once the new cell is seated."""
    steps = [(0, 0), (MAGAZINE_SEATED, 0), (0.97, 60), (1.05, 170), (ACTION_RACKED + 0.04, 300), (RELOAD_SECONDS, 360)]
    return [Key(time, turn=[angle * (name == axis) for name in "xyz"]) for time, angle in steps]
