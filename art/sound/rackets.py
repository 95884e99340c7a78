"""The electric racket and what it hunts."""

from functools import partial

from . import mastering
from .electricity import arc, charging
from .kit import (BELL_PARTIALS, at, burst, crackle, cyclic, fm, formants, held, mix, noise, pulse, ring, room,
                  saturate, saw, struck, thump, unit, wander, whole_cycles)
from .mechanisms import clack, tick, vent

MAINS = 100
LOOP_SECONDS = 3


def transformer(seconds):
    core = cyclic(lambda raw: formants(raw, {300: 1, 700: 0.7, 1900: 0.4}, 3), pulse(held(seconds, MAINS), 0.2))
    return unit(core) + 0.04 * fm(held(seconds, MAINS * 31), 1 / 31, 1)


def idle():
    return transformer(LOOP_SECONDS) * wander(LOOP_SECONDS, 4, 0.15) + 0.2 * crackle(LOOP_SECONDS, 8)


def active():
    return 0.7 * transformer(LOOP_SECONDS) + arc(LOOP_SECONDS, MAINS, 0.04)


def charge_start():
    seconds = 1.0
    ready = mix(0.5 * ring(2600, 0.07, BELL_PARTIALS), 0.6 * struck(arc(0.3, MAINS), 0.05))
    return room(mix(clack(0.8), 0.7 * charging(seconds, 450, 2600), at(seconds - 0.05, ready)), 0.07, 0.2)


def charge_stop():
    return room(mix(tick(1.3), 0.6 * struck(charging(0.5, 2400, 300), 0.2), 0.4 * struck(arc(0.3, MAINS), 0.04)),
                0.07, 0.2)


def zap(frequency, fry, snaps):
    cracks = (0.8**index * at(time, burst(1100, 13000, 0.006)) for index, time in enumerate(snaps))
    spark = mix(*cracks, 0.7 * struck(arc(0.6, frequency, 0.4), fry), 0.4 * thump(900, 160, 0.018))
    return room(mix(saturate(spark, 3.5), 0.1 * at(0.1, vent(0.4, 7000)), 0.3 * struck(crackle(0.6, 120), 0.16)),
                0.08, 0.22, edge=9000)


def wings(beat, body):
    """An insect that swerves nearer and farther; it beats harder as it turns."""
    swerve = wander(LOOP_SECONDS, 2.5, 1) - 1
    beats = saw(whole_cycles(beat * (1 + 0.11 * swerve) * wander(LOOP_SECONDS, 22, 0.018)))
    buzz = cyclic(lambda raw: formants(raw, body, 2.5), beats * (1 + 0.22 * noise(LOOP_SECONDS)))
    return buzz * (1 + 0.4 * swerve) * wander(LOOP_SECONDS, 14, 0.15)


ZAPS = ((130, 0.07, (0, 0.05)), (180, 0.05, (0, 0.025, 0.09)), (95, 0.1, (0, 0.12)), (230, 0.06, (0, 0.04, 0.07, 0.15)))

CLIPS = {
    "racket_idle": (mastering.FAINT_HUM, idle),
    "racket_active": (mastering.HUM, active),
    "charge_start": (mastering.ACTION, charge_start),
    "charge_stop": (mastering.HANDLING, charge_stop),
    **{f"zap_{index}": (mastering.IMPACT, partial(zap, *values)) for index, values in enumerate(ZAPS)},
    "fly": (mastering.FAINT_HUM, partial(wings, 185, {380: 1, 950: 0.9, 2300: 0.5})),
    "mosquito": (mastering.FAINT_HUM, partial(wings, 590, {650: 0.7, 1500: 1, 3300: 0.45})),
}
