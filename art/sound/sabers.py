"""The saber. Every clip bends the same hum, so that they all belong to one blade."""

from functools import partial

from . import mastering
from .electricity import arc, charging
from .kit import (BELL_PARTIALS, at, burst, contour, crackle, cyclic, formants, held, lowpass, mix, ring, room,
                  saturate, saw, shaped, sine, struck, sweep, thump, unit, whoosh, wobble)
from .mechanisms import tick, vent

HUM_PITCH = 88
LOOP_SECONDS = 4
# One and a half hertz above the hum: a slow throb that completes whole turns within the loop.
THROB_RATIO = (HUM_PITCH + 1.5) / HUM_PITCH


def coils(frequency):
    return saw(frequency) + 0.55 * saw(frequency * THROB_RATIO, 0.3) + 0.6 * sine(frequency * 2)


def casing(signal):
    return saturate(0.2 * lowpass(signal, 500) + formants(signal, {350: 0.7, 620: 1.1, 1250: 0.6}, 3), 1.8)


def bent_hum(seconds, bends, brightness):
    raw = coils(HUM_PITCH * contour(seconds, bends))
    return casing(raw) + 0.9 * sweep(raw, contour(seconds, brightness))


def loop():
    hum = cyclic(casing, coils(held(LOOP_SECONDS, HUM_PITCH))) * wobble(LOOP_SECONDS, 11, 0.06)
    return hum + 0.06 * arc(LOOP_SECONDS, HUM_PITCH, 0.02)


def start():
    seconds = 1.0
    blade = bent_hum(seconds, {0: 0.5, 0.22: 2.1, 0.7: 1, 1: 1}, {0: 400, 0.2: 3000, 1: 500})
    rush = whoosh(0.7, {0: 900, 0.25: 5200, 1: 1500}, {0: 0, 0.06: 1, 0.35: 0.7, 1: 0}, 1.3)
    return room(mix(0.5 * tick(), 0.7 * thump(240, 60, 0.05), 0.7 * struck(arc(0.4, 150), 0.06), 0.7 * rush,
                    shaped(blade, {0: 0, 0.12: 1, 0.45: 0.7, 1: 0})), 0.12, 0.25)


def end():
    seconds = 0.65
    blade = bent_hum(seconds, {0: 1, 0.15: 1.6, 1: 0.35}, {0: 900, 0.15: 2600, 1: 250})
    rush = whoosh(seconds, {0: 4800, 1: 500}, {0: 0, 0.2: 0.7, 0.75: 1, 1: 0})
    return room(mix(shaped(blade, {0: 0.6, 0.15: 1, 0.7: 0.6, 1: 0}), 0.45 * rush,
                    at(seconds - 0.07, mix(0.4 * thump(200, 70, 0.03), 0.25 * tick(1.3)))), 0.1, 0.22)


def charge():
    seconds = 1.1
    sparks = shaped(crackle(seconds, 80), {0: 0, 0.9: 1, 1: 0})
    full = mix(ring(HUM_PITCH * 16, 0.12, BELL_PARTIALS), 0.6 * ring(HUM_PITCH * 24, 0.1, BELL_PARTIALS),
               0.3 * vent(0.3))
    return room(mix(0.5 * tick(), charging(seconds, HUM_PITCH * 3, HUM_PITCH * 16, 1.5), 0.4 * sparks,
                    0.5 * at(seconds - 0.06, full)), 0.14, 0.3)


def swing(seconds, nearest, bend):
    """The blade passes the ear at the share `nearest` of the clip, and its pitch drops as it does."""
    levels = {0: 0, nearest: 1, (nearest + 1) / 2: 0.35, 1: 0}
    blade = bent_hum(seconds, {0: 1.05, nearest * 0.85: bend, 0.8: 0.9, 1: 0.85}, {0: 400, nearest: 900 * bend, 1: 350})
    air = whoosh(seconds, {0: 500, nearest: 1500 * bend, 1: 450}, levels)
    return room(shaped(saturate(blade, 1.6), levels) + 0.4 * air, 0.08, 0.2)


def hit(clang, sizzle):
    recoil = struck(unit(bent_hum(0.7, {0: 2.4, 0.3: 1.2, 1: 1}, {0: 3000, 1: 500})), 0.13)
    clash = mix(burst(700, 12000, 0.025), 0.6 * ring(clang, 0.09), 0.4 * thump(260, 70, 0.05), 0.7 * recoil,
                0.8 * struck(arc(0.8, clang / 5, 0.3), sizzle))
    return room(saturate(clash, 2.5), 0.16, 0.3)


SWINGS = ((0.5, 0.3, 1.6), (0.62, 0.35, 1.4), (0.4, 0.28, 1.9), (0.72, 0.25, 1.5))
HITS = ((620, 0.1), (840, 0.07), (510, 0.15))

CLIPS = {
    "saber_start": (mastering.IMPACT, start),
    "saber_loop": (mastering.HUM, loop),
    "saber_end": (mastering.IMPACT, end),
    "saber_charge": (mastering.ACTION, charge),
    **{f"swing_{index}": (mastering.IMPACT, partial(swing, *values)) for index, values in enumerate(SWINGS)},
    **{f"hit_{index}": (mastering.IMPACT, partial(hit, *values)) for index, values in enumerate(HITS)},
}
