"""Firearms. A shot is a crack, a blast, a thump, the action and the place that answers it."""

from dataclasses import dataclass
from functools import partial

from . import mastering
from .kit import (FADES_TO_SILENCE, at, burst, duration, echo, formants, glide, highpass, mix, noise, reverberation,
                  ring, room, saturate, struck, sweep, thump, unit, wander)
from .mechanisms import ACTION_RACKED, MAGAZINE_OUT, MAGAZINE_SEATED, clack, knock, rack, rattle, scrape, tick


@dataclass(frozen=True)
class Report:
    crack: float  # level of the bullet's snap
    colour: float  # the frequency on which the blast settles
    fade: float  # of the blast
    weight: float  # the frequency on which the thump settles
    drive: float
    tail: float  # fade of the surroundings
    wet: float
    slap: float = 0.06  # delay of the nearest wall


def blast(report):
    seconds = report.fade * FADES_TO_SILENCE
    gas = sweep(noise(seconds), glide(seconds, report.colour * 4, report.colour * 0.6, report.fade * 0.7), 2.2)
    barrel = unit(formants(noise(seconds), {report.colour * 0.55: 1, report.colour * 1.3: 0.6}, 4))
    return struck((gas + 0.5 * barrel) * wander(seconds, 120, 0.5), report.fade)


def shot(report, action):
    punch = thump(report.weight * 3.5, report.weight, report.fade * 0.9)
    dry = saturate(mix(report.crack * burst(1800, 14000, 0.004), blast(report), 0.24 * punch), report.drive)
    tail = echo(reverberation(highpass(dry, 250), report.tail, edge=report.colour * 2 + 2000), report.slap, 0.4)
    return mix(dry, report.wet * tail * wander(duration(tail), 14, 0.45), action())


def self_loading(delay, size):
    return lambda: mix(0.3 * at(delay * 0.4, tick(size)), 0.4 * at(delay, clack(size)))


def cylinder_turning():
    return mix(0.12 * ring(1750, 0.09), 0.16 * at(0.19, tick(0.9)), 0.22 * at(0.25, tick(1.2)))


def pump():
    return 0.5 * at(0.24, rack(1.35, 0.2))


def bolt():
    return mix(0.25 * at(0.2, tick(1.3)), 0.36 * at(0.26, rack(1.05, 0.2)))


def belt_feed():
    return mix(0.45 * at(0.045, clack(1.5)), 0.16 * at(0.03, rattle(0.08, 5)))


def buffer_spring():
    return mix(self_loading(0.05, 0.9)(), 0.1 * at(0.03, ring(640, 0.07)))


def magazine_change(size, travel):
    return mix(0.3 * at(0.03, knock(size)), 0.55 * at(MAGAZINE_OUT - 0.05, tick(size)),
               0.5 * at(MAGAZINE_OUT, clack(size * 0.85)), 0.25 * at(MAGAZINE_OUT, scrape(0.16, size)),
               0.1 * at(0.52, rattle(0.12, 4, size)), 0.3 * at(MAGAZINE_SEATED - 0.12, scrape(0.12, size * 1.1)),
               at(MAGAZINE_SEATED, mix(0.7 * knock(size), 0.7 * clack(size * 1.15))),
               at(ACTION_RACKED - travel * 0.35, rack(size, travel)))


def cylinder_change():
    spin = (0.4 * at(MAGAZINE_SEATED + 0.05 + 0.016 * step**1.15, tick(0.85)) for step in range(8))
    return mix(0.5 * at(0.1, tick()), 0.6 * at(MAGAZINE_OUT, clack(0.8)), 0.4 * at(0.33, rattle(0.22, 9, 0.8)),
               0.25 * at(MAGAZINE_SEATED - 0.1, scrape(0.1, 0.7)), 0.7 * at(MAGAZINE_SEATED, clack(0.9)), *spin,
               at(ACTION_RACKED, mix(clack(1.05), 0.2 * ring(1750, 0.05))))


def shell_loading():
    moments = (MAGAZINE_OUT, (MAGAZINE_OUT + MAGAZINE_SEATED) / 2, MAGAZINE_SEATED)
    shells = (at(moment - 0.08, mix(0.25 * scrape(0.08, 1.5), at(0.08, mix(0.6 * knock(0.7), 0.5 * tick(1.3)))))
              for moment in moments)
    return mix(*shells, at(ACTION_RACKED - 0.07, rack(1.35, 0.18)))


def belt_change():
    return mix(magazine_change(1.5, 0.16), 0.35 * at(0.36, rattle(0.42, 26, 1.1)))


def reload(handling):
    return room(saturate(handling(), 1.6), 0.04, 0.2, edge=8000)


def shell_drop():
    bounces = ((0, 1), (0.11, 0.6), (0.19, 0.45), (0.245, 0.25), (0.28, 0.15))
    return mix(*(level * at(time, mix(ring(3350 + 300 * time, 0.035, (1, 1.03, 1.62, 2.31, 2.9)), 0.6 * tick(0.8)))
                 for time, level in bounces))


GUNS = {
    "smg": (Report(crack=0.8, colour=1150, fade=0.013, weight=120, drive=2.5, tail=0.07, wet=0.22, slap=0.047),
            self_loading(0.012, 0.7), partial(magazine_change, 0.85, 0.09)),
    "pistol": (Report(crack=1.0, colour=1250, fade=0.028, weight=100, drive=4, tail=0.16, wet=0.36),
               self_loading(0.06, 0.8), partial(magazine_change, 0.72, 0.11)),
    "revolver": (Report(crack=0.9, colour=720, fade=0.05, weight=72, drive=5, tail=0.28, wet=0.42, slap=0.13),
                 cylinder_turning, cylinder_change),
    "rifle": (Report(crack=1.1, colour=850, fade=0.03, weight=82, drive=4.5, tail=0.19, wet=0.33, slap=0.08),
              self_loading(0.055, 1.1), partial(magazine_change, 1.1, 0.13)),
    "shotgun": (Report(crack=0.5, colour=480, fade=0.07, weight=55, drive=5.5, tail=0.26, wet=0.4, slap=0.09),
                pump, shell_loading),
    "sniper": (Report(crack=1.8, colour=620, fade=0.055, weight=48, drive=6, tail=0.4, wet=0.55, slap=0.27),
               bolt, partial(magazine_change, 1.25, 0.2)),
    "machine_gun": (Report(crack=0.7, colour=560, fade=0.03, weight=64, drive=5, tail=0.16, wet=0.3, slap=0.11),
                    belt_feed, belt_change),
    "carbine": (Report(crack=1.6, colour=1650, fade=0.023, weight=92, drive=4, tail=0.2, wet=0.36, slap=0.1),
                buffer_spring, partial(magazine_change, 0.95, 0.1)),
}

CLIPS = {
    **{f"shot_{name}": (mastering.RAPID_SHOT if name == "smg" else mastering.SHOT, partial(shot, report, action))
       for name, (report, action, _) in GUNS.items()},
    **{f"reload_{name}": (mastering.HANDLING, partial(reload, handling)) for name, (*_, handling) in GUNS.items()},
    "shell_drop": (mastering.DETAIL, shell_drop),
}
