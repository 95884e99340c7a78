"""The vape and the person using it: air and glottal pulses, filtered by a mouth."""

from functools import partial

import numpy as np

from . import mastering
from .kit import (at, bandpass, burst, chance, contour, crackle, cycles, cyclic, formants, glide, lowpass, mix, noise,
                  ring, room, samples, saturate, shaped, sine, struck, sweep, taper, thump, unit, wander, whoosh)
from .mechanisms import knock, tick

PURSED_LIPS = {420: 0.7, 950: 1, 2300: 0.35, 3400: 0.15}
OPEN_MOUTH = {700: 1, 1200: 0.85, 2550: 0.45, 3600: 0.22}
CLOSING_MOUTH = {480: 1, 1350: 0.6, 2400: 0.35, 3400: 0.15}
AIRWAY = {1150: 0.6, 2050: 1, 3300: 0.7, 5400: 0.4}

DRAW_LOOP_SECONDS = 3
BLOW_SECONDS = (0.3, 0.8, 1.3, 1.9, 2.3, 2.8)
COUGH_SECONDS = 1.3
OPEN_SHARE = 0.6


def draw(seconds):
    """Air through the tip over juice spitting on the coil. It can be looped."""
    air = unit(cyclic(lambda raw: formants(raw, AIRWAY, 5) + 0.1 * bandpass(raw, 3000, 9000), noise(seconds)))
    sizzle = 0.5 * crackle(seconds, 420, 2500, 11000) + 0.7 * crackle(seconds, 22, 700, 4500)
    return air * wander(seconds, 9, 0.15) + sizzle


def draw_start():
    seconds = 0.45
    # It ends at full level, since the loop takes over from it.
    rising = draw(seconds) * contour(seconds, {0: 0, 0.35: 1, 1: 1})
    return mix(0.6 * tick(1.2), rising, 0.4 * whoosh(0.3, {0: 700, 1: 2000}, {0: 0, 0.4: 1, 1: 0}))


def draw_end():
    gasp = shaped(formants(noise(0.26), OPEN_MOUTH), {0: 0, 0.55: 1, 1: 0})
    return mix(struck(draw(0.4), 0.07, 0.004), 0.25 * at(0.05, thump(700, 330, 0.008)), 0.55 * at(0.08, gasp))


def blow(seconds):
    """The mouth opens on a puff and narrows as the lungs empty."""
    opening = contour(seconds, {0: 0.8, 0.3: 0.4, 1: 0})
    air = noise(seconds)
    mouth = unit(formants(air, OPEN_MOUTH, 5)) * opening + unit(formants(air, PURSED_LIPS, 4)) * (1 - opening)
    lips = sweep(noise(seconds), contour(seconds, {0: 2600, 1: 1500}), 1.6)
    breath = lowpass(mouth + 0.3 * lips, 6500) * wander(seconds, 12, 0.18)
    attack = min(0.07 / seconds, 0.2)
    return mix(shaped(breath, {0: 0, attack: 1, 0.55: 0.65, 1: 0}), 0.3 * burst(90, 500, 0.025, 0.008))


def glottis(frequency):
    """The airflow's rate of change through vocal folds that open slowly and snap shut."""
    phase = np.minimum(cycles(frequency) % 1 / OPEN_SHARE, 1)
    return unit(np.gradient(phase**2 * (1 - phase)))


def hack(seconds, voice):
    """One cough: the glottis bursts open, air tears through it, and the voice catches as it closes."""
    folds = glottis(contour(seconds, {0: voice * 1.6, 0.4: voice * 1.15, 1: voice * 0.75}) * wander(seconds, 90, 0.14))
    air = noise(seconds) * (1 + 0.7 * folds) * wander(seconds, 70, 0.5)
    rasp = shaped(formants(air, OPEN_MOUTH, 5) + 0.12 * bandpass(air, 1500, 6000),
                  {0: 0, 0.03: 1, 0.25: 0.3, 0.6: 0.12, 1: 0})
    bark = shaped(formants(folds, OPEN_MOUTH), {0: 0, 0.04: 1, 0.3: 0.15, 1: 0})
    grunt = shaped(formants(folds, CLOSING_MOUTH), {0: 0, 0.35: 0.1, 0.62: 1, 1: 0})
    return saturate(mix(rasp, 0.55 * bark, 0.2 * grunt, 0.4 * burst(130, 480, 0.03, 0.003)), 1.5)


def cough(voice, hacks):
    fit = mix(*(level * at(time, hack(seconds, voice * (0.85 + 0.15 * level))) for time, seconds, level in hacks))
    return taper(room(fit, 0.07, 0.16)[:samples(COUGH_SECONDS)], release=0.05)


def bubble(frequency):
    return struck(sine(glide(0.1, frequency, frequency * 1.9, 0.05)), 14 / frequency, 0.002)


def fill_up():
    """Bubbles rise in pitch as the air above the juice shrinks; then the cap goes on."""
    seconds = 0.95
    glugs = (at(time, bubble(330 + 480 * time)) for time in np.arange(0.06, seconds, 0.115))
    fizz = (0.25 * at(time, bubble(chance.uniform(900, 2400) * (1 + time))) for time in chance.uniform(0, seconds, 45))
    pour = whoosh(seconds, {0: 900, 1: 2600}, {0: 0, 0.15: 1, 0.8: 1, 1: 0}, 0.7) * wander(seconds, 30, 0.8)
    cap = mix(0.6 * knock(0.6), 0.5 * tick(), 0.25 * ring(2400, 0.05))
    return room(mix(0.5 * tick(1.3), *glugs, *fizz, 0.2 * pour, at(seconds + 0.08, cap)), 0.04, 0.2)


# The voice's pitch, then the start, length and level of each hack.
COUGHS = (
    (165, ((0, 0.28, 1), (0.3, 0.24, 0.8), (0.6, 0.24, 0.7), (0.92, 0.33, 0.5))),
    (205, ((0, 0.22, 1), (0.2, 0.19, 0.7), (0.58, 0.26, 0.95), (0.86, 0.18, 0.6), (1.04, 0.22, 0.4))),
    (135, ((0, 0.38, 1), (0.46, 0.28, 0.85), (0.85, 0.4, 0.65))),
)

CLIPS = {
    "suck_start": (mastering.BREATH, draw_start),
    "suck_loop": (mastering.HUM, partial(draw, DRAW_LOOP_SECONDS)),
    "suck_end": (mastering.DETAIL, draw_end),
    "fill_up": (mastering.ACTION, fill_up),
    **{f"blow_{index}": (mastering.BREATH, partial(blow, seconds)) for index, seconds in enumerate(BLOW_SECONDS)},
    **{f"cough_{index}": (mastering.TIMED_ACTION, partial(cough, *values)) for index, values in enumerate(COUGHS)},
}
