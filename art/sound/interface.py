"""Buttons, prizes and the wheel. The pitched ones are in C major, the key of the first lobby tune."""

import numpy as np

from . import instruments, mastering
from .kit import BELL_PARTIALS, at, burst, chance, mix, pitch, ring, room, samples, taper, thump, whoosh
from .mechanisms import clack, knock, rattle, tick

SPIN_SECONDS = 3
SPIN_PEGS = 46


def run(instrument, notes, gap, seconds):
    """Notes one after another; with no gap, a chord."""
    return mix(*(at(index * gap, instrument(pitch(note), seconds)) for index, note in enumerate(notes.split())))


def sparkle(seconds, count):
    notes = chance.choice("C7 D7 E7 G7 A7 C8".split(), count)
    return mix(*((1 - index / count) * at(seconds * index / count, ring(pitch(note), 0.05, BELL_PARTIALS))
                 for index, note in enumerate(notes)))


def click():
    pop = mix(thump(420, 880, 0.02), 0.35 * ring(pitch("G6"), 0.014, BELL_PARTIALS), 0.35 * burst(1800, 7000, 0.002))
    return room(mix(pop, 0.3 * knock(0.7)), 0.03, 0.15)


def click_gameplay():
    return room(mix(tick(1.2), 0.6 * knock(0.6), 0.5 * at(0.045, tick(0.9))), 0.03, 0.15)


def reward():
    chord = mix(0.3 * run(instruments.stab, "C4 G4 C5 E5", 0, 0.3), 0.6 * run(instruments.bell, "C6 G6", 0, 0.4),
                0.25 * sparkle(0.7, 14), 0.3 * rattle(0.4, 14, 0.7))
    return room(mix(0.6 * run(instruments.mallet, "G4 C5 E5 G5", 0.065, 0.05), at(0.26, chord)), 0.2, 0.35, edge=9000)


def spin_wheel():
    """A flapper meets evenly spaced pegs on a wheel that eases in and out."""
    shares = np.arccos(1 - 2 * np.arange(SPIN_PEGS) / (SPIN_PEGS - 0.85)) / np.pi
    pegs = (at(share * SPIN_SECONDS, mix(0.7 * tick(1.3), thump(1200, 620 + 330 * np.sin(np.pi * share), 0.008)))
            for share in shares)
    air = whoosh(SPIN_SECONDS, {0: 250, 0.5: 900, 1: 250}, {0: 0, 0.5: 1, 1: 0})
    return taper(room(mix(0.6 * clack(1.4), *pegs, 0.12 * air), 0.04, 0.2)[:samples(SPIN_SECONDS)])


def win():
    call = mix(run(instruments.lead, "E5 G5 A5 G5", 0.11, 0.08), 0.5 * run(instruments.stab, "C4 E4 F4 D4", 0.11, 0.08))
    chord = mix(instruments.lead(pitch("C6"), 0.6), 0.45 * run(instruments.stab, "C3 G3 E4 G4 E5", 0, 0.6),
                instruments.kick(), 0.4 * instruments.crash(), 0.3 * sparkle(0.7, 12))
    return room(mix(call, at(0.5, chord)), 0.22, 0.35, edge=8000)


def lose():
    fall = mix(run(instruments.keys, "G4 F4 D4", 0.2, 0.17), 0.6 * run(instruments.mallet, "Eb5 D5 B4", 0.2, 0.1))
    chord = mix(0.6 * run(instruments.keys, "G3 C4 Eb4", 0.02, 0.7), 0.5 * instruments.bass(pitch("C2"), 0.5))
    return room(mix(fall, at(0.62, chord)), 0.2, 0.3)


def collect_coin():
    return room(mix(0.5 * rattle(0.05, 4, 0.7), 0.6 * run(instruments.bell, "G6 C7 E7", 0.045, 0.04)), 0.1, 0.25, 9000)


def collect_speed():
    rush = whoosh(0.45, {0: 500, 1: 6000}, {0: 0, 0.6: 1, 1: 0})
    return room(mix(rush, 0.5 * run(instruments.pluck, "C5 E5 G5 C6 E6 G6", 0.05, 0.05)), 0.12, 0.3, edge=8000)


CLIPS = {
    "click": (mastering.ACTION, click),
    "click_gameplay": (mastering.DETAIL, click_gameplay),
    "reward": (mastering.IMPACT, reward),
    "spin_wheel": (mastering.TIMED_ACTION, spin_wheel),
    "win": (mastering.IMPACT, win),
    "lose": (mastering.ACTION, lose),
    "collect_coin": (mastering.ACTION, collect_coin),
    "collect_speed": (mastering.ACTION, collect_speed),
}
