"""Brings a rendered clip to the loudness of its kind and measures the result."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage
from scipy import signal as dsp

from .kit import RATE, cyclic, gain, highpass, samples, taper

# Vorbis overshoots on sharp attacks, so the ceiling leaves it room.
CEILING = gain(-3)
SILENCE = gain(-48)
RUMBLE_EDGE = 35
LIMITER_SECONDS = 0.003
LEVELLING_PASSES = 8
CALM_SAMPLES = 16
# The ear sums a short sound over about this long.
LOUDNESS_SECONDS = 0.2
# The K-weighting of ITU-R BS.1770 at 48 kHz.
K_WEIGHTING = ((1.53512486, -2.69169619, 1.19839281, 1, -1.69065929, 0.73248077),
               (1, -2, 1, 1, -1.99004745, 0.99007225))


@dataclass(frozen=True)
class Kind:
    loudness: float
    loops: bool = False
    keeps_length: bool = False
    folder: str = "sounds"
    quality: float = 3


SHOT = Kind(-13)
# Six of these sound within the time over which loudness is measured.
RAPID_SHOT = Kind(-18)
IMPACT = Kind(-14)
ACTION = Kind(-17)
TIMED_ACTION = Kind(-18, keeps_length=True)
HANDLING = Kind(-20)
DETAIL = Kind(-24)
BREATH = Kind(-20, keeps_length=True)
HUM = Kind(-20, loops=True, quality=5)
FAINT_HUM = Kind(-27, loops=True, quality=5)
MUSIC = Kind(-21, loops=True, folder="music")


def loudness(signal):
    """The loudness of the loudest moment, in LUFS."""
    power = dsp.sosfilt(K_WEIGHTING, signal.reshape(len(signal), -1), axis=0) ** 2
    moments = ndimage.uniform_filter1d(power.sum(axis=1), samples(LOUDNESS_SECONDS), mode="constant")
    return 10 * np.log10(moments.max()) - 0.691


def peak(signal):
    return 20 * np.log10(np.abs(signal).max())


def join_step(loop):
    """The step from a loop's end to its start, as a share of the largest step near by. Above 1, it may click."""
    reach = samples(0.01)
    steps = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), axis=0))
    return steps[reach - 1].max() / np.delete(steps, reach - 1, axis=0).max()


def _limit(signal, loops):
    width = samples(LIMITER_SECONDS) | 1
    edges = "wrap" if loops else "nearest"
    allowed = CEILING / np.maximum(np.abs(signal).reshape(len(signal), -1).max(axis=1), CEILING)
    smooth = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width, mode=edges), width, mode=edges)
    return (signal.T * smooth).T


def _trim(signal):
    audible = np.flatnonzero(np.abs(signal) > SILENCE * np.abs(signal).max())
    return signal[:audible[-1] + 1]


def _remove_rumble(signal):
    return highpass(signal, RUMBLE_EDGE)


def _start_calmly(loop):
    """Turns a steady loop to begin where its wave is low and flat, which the encoder reproduces best."""
    unrest = ndimage.uniform_filter1d(np.abs(loop), CALM_SAMPLES, mode="wrap")
    return np.roll(loop, -unrest.argmin())


def master(signal, kind):
    if kind.loops:
        signal = cyclic(_remove_rumble, signal if kind is MUSIC else _start_calmly(signal))
    else:
        signal = taper(_remove_rumble(signal if kind.keeps_length else _trim(signal)), attack=4 / RATE)
    for _ in range(LEVELLING_PASSES):
        signal = _limit(signal * gain(kind.loudness - loudness(signal)), kind.loops)
    return signal
