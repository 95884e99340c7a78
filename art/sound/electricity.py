"""Arcs and capacitors, shared by the energy guns, the sabers and the rackets."""

from .kit import (bandpass, contour, crackle, cyclic, fm, mix, noise, saturate, saw, shaped, sine, sweep, wander,
                  whole_cycles)


def arc(seconds, frequency, unrest=0.15):
    """A spark that strikes once a cycle, never twice alike. It can be looped."""
    ramp = saw(whole_cycles(frequency * wander(seconds, 35, unrest)))
    strikes = ((1 - ramp) / 2) ** 6 * noise(seconds)
    buzz = cyclic(lambda raw: bandpass(raw, 280, 9000), 0.45 * ramp + 1.4 * strikes)
    return saturate(buzz * wander(seconds, 28, 0.7) + 0.8 * crackle(seconds, 110), 2.2)


def charging(seconds, start, end, ratio=2.0):
    """A whine that climbs and flutters ever faster."""
    whine = contour(seconds, {0: start, 1: end})
    flutter = 1 + 0.4 * sine(contour(seconds, {0: 9, 1: 38}))
    coil = sweep(saw(whine / 4) + saw(whine / 3.97), whine * 1.5, 1.3)
    return shaped(mix(0.5 * fm(whine, ratio, 1.2), coil) * flutter, {0: 0, 0.15: 0.5, 0.88: 1, 1: 0})
