"""The band. A pitched instrument takes a frequency and how long the note is held; a drum takes nothing."""

from .kit import (BELL_PARTIALS, at, burst, contour, fm, glide, held, highpass, lowpass, mix, pulse, ring, saturate,
                  saw, sine, struck, taper, thump, unit, wobble)

RELEASE = 0.05


def kick():
    return saturate(mix(thump(170, 50, 0.06), 0.25 * burst(1200, 5000, 0.004)), 2)


def snare():
    claps = (0.6 * at(delay, burst(900, 3800, 0.006)) for delay in (0, 0.009, 0.019))
    return unit(mix(*claps, 0.6 * thump(290, 185, 0.03), 0.7 * at(0.004, burst(1200, 9000, 0.05))))


def hat(fade=0.014):
    return unit(mix(burst(7000, 14000, fade), 0.25 * ring(5900, fade)))


def open_hat():
    return hat(0.06)


def crash():
    return unit(mix(burst(3500, 13000, 0.45, 0.002), 0.12 * ring(3300, 0.3)))


def _closing_filter(signal, bright, dark, fade):
    return lowpass(signal, dark) + struck(lowpass(signal, bright) - lowpass(signal, dark), fade)


def bass(frequency, seconds):
    note = held(seconds, frequency)
    body = _closing_filter(saw(note) + 0.5 * pulse(note * 1.004), 2200, 480, 0.07)
    return taper(saturate(body - 0.5 * sine(note), 1.5), 0.004, 0.03)


def keys(frequency, seconds):
    """An electric piano: a tine that mellows as it rings."""
    seconds += RELEASE
    note = held(seconds, frequency)
    tone = fm(note, 1, glide(seconds, 2.4, 0.7, 0.15)) + 0.12 * struck(sine(note * 7), 0.03)
    return taper(struck(tone, 0.6), 0.002, RELEASE)


def _ensemble(frequency, seconds):
    detunings = (0.994, 1, 1.0065)
    return sum(saw(held(seconds, frequency * ratio), index / 3.7) for index, ratio in enumerate(detunings)) / 2


def stab(frequency, seconds):
    return taper(_closing_filter(_ensemble(frequency, seconds + RELEASE), 5200, 1200, 0.09), 0.003, RELEASE)


def pad(frequency, seconds):
    return taper(highpass(lowpass(_ensemble(frequency, seconds + 0.2), 1900), 180), 0.08, 0.25)


def pluck(frequency, seconds):
    return struck(_closing_filter(pulse(held(seconds + 0.2, frequency), 0.3), 6000, 1100, 0.04), 0.08, 0.002)


def lead(frequency, seconds):
    """It scoops into the note and finds a vibrato on the long ones, as a singer would."""
    seconds += RELEASE
    vibrato = (wobble(seconds, 5.6, 0.009) - 1) * glide(seconds, 0, 1, 0.3)
    note = frequency * (glide(seconds, 0.97, 1, 0.014) + vibrato)
    tone = _closing_filter(0.6 * pulse(note, 0.42) + 0.5 * saw(note * 1.004), 6000, 2400, 0.1)
    return taper(tone * contour(seconds, {0: 1, 1: 0.65}), 0.006, RELEASE)


def mallet(frequency, seconds):
    length = seconds + 0.35
    note = held(length, frequency)
    bar = fm(note, 2, glide(length, 1.6, 0.3, 0.06)) + 0.3 * struck(sine(note * 4), 0.04)
    return mix(taper(struck(bar, 0.26, 0.001), release=0.15), 0.12 * burst(800, 4000, 0.003))


def bell(frequency, seconds):
    return mix(ring(frequency, 0.08 + seconds / 2, BELL_PARTIALS), 0.3 * ring(frequency * 1.004, 0.1, BELL_PARTIALS))
