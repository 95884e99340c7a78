"""Turns a written tune into a stereo loop.

A pattern is one bar, divided evenly among its steps: "-" holds the step before and "." rests. In the melody a step is
a note; in a drum or chord pattern "x" is a stroke and "o" a soft one; in the bass and the arpeggio a digit picks a tone
of the bar's chord.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from . import instruments
from .kit import at, chance, clock, gain, mix, pitch, reverberation, samples, whoosh, wrap
from .mastering import loudness

BEATS_PER_BAR = 4
SOFT_STROKE = 0.45
LEGATO = 0.88
SNARE_FILL = "....x.....o.xoxx"
DUCK_DEPTH = 0.45
DUCK_FADE = 0.11
ECHO_BEATS = 0.75
HALL_FADE = 0.3

# A root for the bass, then a voicing.
CHORDS = {
    "A": "A1 A3 C#4 E4 G4", "Am": "A1 G3 C4 E4 A4", "B": "B1 A3 B3 D#4 F#4", "Bb": "Bb1 A3 Bb3 D4 F4",
    "Bm": "B1 A3 B3 D4 F#4", "C": "C2 G3 C4 E4 G4", "D": "D2 A3 D4 F#4 A4", "Dm": "D2 A3 C4 F4 A4",
    "Em": "E2 G3 B3 E4 G4", "F": "F2 A3 C4 F4 A4", "G": "G2 G3 B3 D4 G4", "Gm": "G2 Bb3 D4 F4 G4",
}
BASS_INTERVALS = {"1": 1, "5": 1.5, "8": 2}


@dataclass(frozen=True)
class Section:
    bars: tuple  # of a chord's name and the melody over it
    voice: Callable
    kick: str
    snare: str
    hat: str
    open_hat: str
    bass: str
    chords: str
    arpeggio: str


@dataclass(frozen=True)
class Tune:
    tempo: float
    swing: float  # how late every second sixteenth comes, as a share of a sixteenth
    chord_voice: Callable
    sections: tuple

    @property
    def beat(self):
        return 60 / self.tempo

    @property
    def bar(self):
        return self.beat * BEATS_PER_BAR

    @property
    def seconds(self):
        return self.bar * sum(len(section.bars) for section in self.sections)


@dataclass(frozen=True)
class Channel:
    level: float  # decibels against the melody
    pan: float = 0
    hall: float = 0
    echo: float = 0
    ducks: bool = False


DESK = {
    "melody": Channel(0, hall=0.3, echo=0.24),
    "double": Channel(-12, pan=0.4, hall=0.6),
    "chords": Channel(-4, pan=-0.25, hall=0.35, ducks=True),
    "pad": Channel(-10, pan=0.15, hall=0.9, ducks=True),
    "arpeggio": Channel(-10, pan=0.5, hall=0.3, echo=0.4, ducks=True),
    "bass": Channel(-2.5, ducks=True),
    "kick": Channel(-2.5),
    "snare": Channel(-4, hall=0.25),
    "hats": Channel(-12, pan=-0.35),
    "cymbals": Channel(-11, pan=0.2, hall=0.5),
}


def _steps(pattern, tune):
    """Yields the start, the length and the symbol of each sounding step."""
    symbols = pattern.split() if " " in pattern else list(pattern)
    step = tune.bar / len(symbols)
    for index, symbol in enumerate(symbols):
        if symbol not in ("-", "."):
            holds = next(count for count, later in enumerate([*symbols[index + 1:], "."]) if later != "-")
            late = tune.swing * step if len(symbols) == 16 and index % 2 else 0
            yield index * step + late, (holds + LEGATO) * step, symbol


def _drums(tune, section, is_last):
    lines = (("kick", section.kick, instruments.kick), ("hats", section.hat, instruments.hat),
             ("snare", SNARE_FILL if is_last else section.snare, instruments.snare),
             ("hats", section.open_hat, instruments.open_hat))
    for channel, pattern, drum in lines:
        for start, _, stroke in _steps(pattern, tune):
            yield channel, start, drum() * (SOFT_STROKE if stroke == "o" else 1) * chance.uniform(0.9, 1)


def _harmony(tune, section, chord):
    root, *voicing = map(pitch, CHORDS[chord].split())
    yield "pad", 0, mix(*(instruments.pad(tone, tune.bar) for tone in voicing))
    for start, seconds, degree in _steps(section.bass, tune):
        yield "bass", start, instruments.bass(root * BASS_INTERVALS[degree], seconds)
    for start, seconds, _ in _steps(section.chords, tune):
        yield "chords", start, mix(*(tune.chord_voice(tone, seconds) for tone in voicing))
    for start, seconds, digit in _steps(section.arpeggio, tune):
        yield "arpeggio", start, instruments.pluck(2 * voicing[int(digit) - 1], seconds)


def _melody(tune, section, melody):
    for start, seconds, note in _steps(melody, tune):
        yield "melody", start, section.voice(pitch(note), seconds)
        if section is tune.sections[-1]:
            yield "double", start, instruments.bell(2 * pitch(note), seconds)


def _bars(tune):
    """Yields, for each bar, its sounds as (channel, start within the bar, signal)."""
    for section in tune.sections:
        for index, (chord, melody) in enumerate(section.bars):
            is_last = index == len(section.bars) - 1
            sounds = [*_drums(tune, section, is_last), *_harmony(tune, section, chord), *_melody(tune, section, melody)]
            if index == 0:
                sounds.append(("cymbals", 0, instruments.crash()))
            if is_last:
                sounds.append(("cymbals", 0, 0.5 * whoosh(tune.bar, {0: 900, 1: 7000}, {0: 0, 0.95: 1, 1: 0})))
            yield sounds


def _record(tune):
    count = samples(tune.seconds)
    tracks = {channel: np.zeros(count) for channel in DESK}
    for index, sounds in enumerate(_bars(tune)):
        for channel, start, signal in sounds:
            tracks[channel][(samples(index * tune.bar + start) + np.arange(len(signal))) % count] += signal
    return tracks


def _panned(signal, pan):
    angle = (pan + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def _ducking(tune):
    """Dips on every beat, which leaves the drums room and makes the chords breathe."""
    since_beat = clock(tune.seconds) % tune.beat
    return 1 - DUCK_DEPTH * np.exp(-since_beat / DUCK_FADE) * np.minimum(since_beat / 0.004, 1)


def render(tune):
    dry = hall = echoes = 0
    for name, track in _record(tune).items():
        channel = DESK[name]
        track = track * gain(channel.level - loudness(track)) * (_ducking(tune) if channel.ducks else 1)
        dry += _panned(track, channel.pan)
        hall += channel.hall * track
        echoes += channel.echo * track
    delay = ECHO_BEATS * tune.beat
    wet = mix(*(_panned(reverberation(hall, HALL_FADE, edge=8000), side) / np.sqrt(2) for side in (-1, 1)),
              _panned(at(delay, echoes), -0.8), _panned(at(2 * delay, echoes / 2), 0.8))
    return wrap(mix(dry, wet), tune.seconds)
