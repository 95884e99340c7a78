"""The special guns. Each has a voice of its own over a firearm's kick, and its reload ends on a hint of that voice."""

from functools import partial

from . import mastering
from .electricity import arc, charging
from .kit import (BELL_PARTIALS, at, burst, chance, contour, crackle, echo, fm, glide, mix, noise, ring, room, saturate,
                  saw, shaped, sine, struck, sweep, thump, unit, wander, whoosh, wobble)
from .mechanisms import ACTION_RACKED, MAGAZINE_OUT, MAGAZINE_SEATED, clack, knock, servo, tick, vent


def plasma():
    seconds = 0.5
    dive = glide(seconds, 2600, 150, 0.045)
    bolt = fm(dive, 0.5, glide(seconds, 4, 1, 0.08)) + 0.6 * saw(dive * 1.01)
    sizzle = sweep(noise(seconds), dive * 2 + 900) * wobble(seconds, 55, 0.8)
    return echo(struck(bolt + 0.8 * sizzle, 0.065), 0.085, 0.22)


def railgun():
    seconds = 0.9
    rails = ((310, 0.02), (470, 0.04), (820, 0.07))
    twang = sum(struck(sine(glide(seconds, 9000, end, fade)), 0.1) for end, fade in rails)
    return mix(1.6 * burst(900, 14000, 0.018), 0.4 * twang, 0.45 * ring(930, 0.2), 0.5 * struck(arc(seconds, 210), 0.1),
               0.12 * at(0.28, vent(0.5)))


def tesla():
    strikes = (level * at(time, burst(1200, 12000, 0.008)) for time, level in ((0, 1), (0.04, 0.7), (0.11, 0.6)))
    return mix(struck(arc(0.6, 96, 0.35), 0.11), *strikes, 0.4 * struck(crackle(0.7, 140), 0.2))


def cryo():
    shards = (0.3 * 0.9**index * at(0.02 * index, ring(chance.uniform(2200, 6200), 0.05, BELL_PARTIALS))
              for index in range(16))
    frost = whoosh(0.5, {0: 7500, 1: 2200}, {0: 0, 0.02: 1, 0.3: 0.35, 1: 0})
    glass = struck(fm(glide(0.5, 2900, 1150, 0.03), 1.41, 1.5), 0.07)
    return mix(frost, 0.55 * glass, *shards, 0.4 * struck(crackle(0.6, 260, 3000, 12000), 0.18))


def solar():
    seconds = 0.8
    flame = whoosh(seconds, {0: 2600, 0.2: 800, 1: 320}, {0: 0, 0.015: 1, 0.3: 0.5, 1: 0}, 1.8)
    root = glide(seconds, 330, 147, 0.03)
    beam = sweep(sum(saw(root * ratio) for ratio in (1, 1.008, 1.5, 2.01)), glide(seconds, 4200, 450, 0.12), 1.4)
    embers = struck(crackle(seconds, 90, 800, 6000), 0.25)
    return mix(flame * wander(seconds, 60, 0.6), struck(beam, 0.16), 0.3 * embers)


def vortex():
    seconds = 0.8
    swirl = sine(glide(seconds, 26, 6, 0.25))
    throat = saw(glide(seconds, 420, 62, 0.09) * (1 + 0.12 * swirl)) + 0.4 * noise(seconds)
    gulp = sweep(throat, glide(seconds, 1700, 480, 0.25) * 2**swirl, 0.7)
    return mix(struck(gulp, 0.22), 0.3 * shaped(fm(contour(0.3, {0: 260, 1: 1500}), 0.5, 2), {0: 0, 0.2: 1, 1: 0}))


def shot(voice, weight, tail):
    kick = mix(0.3 * thump(weight * 4, weight, 0.05), 0.5 * burst(900, 9000, 0.006))
    return room(saturate(mix(unit(voice()), kick), 2.6), tail, 0.35, edge=7000)


def reload(voice, size, whine):
    eject = mix(0.7 * clack(size), 0.35 * vent(0.3, 5500 / size), 0.2 * charging(0.3, whine, whine / 5))
    seat = mix(0.7 * knock(size), 0.7 * clack(size * 1.2), 0.35 * charging(0.28, whine / 4, whine))
    ready = mix(0.6 * tick(size), 0.4 * struck(unit(voice()), 0.08), 0.3 * ring(whine, 0.06, BELL_PARTIALS))
    return room(mix(0.2 * at(0.04, servo(0.2, 170 / size, 290 / size)), at(MAGAZINE_OUT, eject),
                    0.2 * at(MAGAZINE_SEATED - 0.22, servo(0.22, 300 / size, 190 / size)), at(MAGAZINE_SEATED, seat),
                    at(ACTION_RACKED, ready)), 0.06, 0.25, edge=8000)


# Voice, frequency of the kick, fade of the room, size of the cell, pitch of the full charge.
GUNS = {
    "plasma": (plasma, 85, 0.14, 0.9, 1760),
    "railgun": (railgun, 50, 0.3, 1.35, 2640),
    "tesla": (tesla, 75, 0.16, 1.05, 1320),
    "cryo": (cryo, 105, 0.22, 0.75, 3140),
    "solar": (solar, 60, 0.22, 1.2, 1175),
    "vortex": (vortex, 45, 0.2, 1.5, 784),
}

CLIPS = {
    **{f"shot_{name}": (mastering.SHOT, partial(shot, voice, weight, tail))
       for name, (voice, weight, tail, _, _) in GUNS.items()},
    **{f"reload_{name}": (mastering.HANDLING, partial(reload, voice, size, whine))
       for name, (voice, _, _, size, whine) in GUNS.items()},
}
