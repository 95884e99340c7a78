"""The synthesis kit. A signal is a numpy array of samples; times are in seconds and frequencies in hertz.

An oscillator takes one frequency per sample, so any contour can bend it. A `fade` is the time in which a sound falls
to 1/e. Sources come out with a peak near 1, which makes the factors in a `mix` read as a balance.
"""

import zlib

import numpy as np
from scipy import signal as dsp

RATE = 48000
FADES_TO_SILENCE = 7
BAR_PARTIALS = (1, 1.47, 2.09, 2.76, 3.42, 4.11)
BELL_PARTIALS = (1, 2, 3.01, 4.17, 5.43)

chance = np.random.RandomState()


def seed(name):
    """Ties the noise to a clip's name, so that baking it alone or with others gives the same file."""
    chance.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def duration(signal):
    return len(signal) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    return signal / np.abs(signal).max()


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def held(seconds, value):
    return np.full(samples(seconds), float(value))


def contour(seconds, points):
    """A smooth line through {share of the length: value} that never overshoots a point."""
    shares, values = zip(*points.items())
    steps = np.interp(clock(seconds) / seconds, shares, range(len(shares)))
    return np.interp(steps - np.sin(2 * np.pi * steps) / (2 * np.pi), range(len(values)), values)


def glide(seconds, start, end, fade):
    return end + (start - end) * np.exp(-clock(seconds) / fade)


def wobble(seconds, rate, depth):
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def wander(seconds, rate, depth):
    """A random drift around 1 that ends where it began, so that loops can use it."""
    spectrum = np.fft.rfft(noise(seconds))
    spectrum[0] = 0
    spectrum[int(rate * seconds) + 2:] = 0
    return 1 + depth * unit(np.fft.irfft(spectrum, samples(seconds)))


def noise(seconds):
    return chance.uniform(-1, 1, samples(seconds))


def cycles(frequency):
    return np.cumsum(frequency) / RATE


def sine(frequency):
    return np.sin(2 * np.pi * cycles(frequency))


def saw(frequency, offset=0.0):
    """A sawtooth whose step is rounded over two samples, which keeps aliasing out of high notes."""
    phase = (cycles(frequency) + offset) % 1
    step = frequency / RATE
    after = np.maximum(1 - phase / step, 0)
    before = np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def pulse(frequency, width=0.5):
    return saw(frequency) - saw(frequency, width)


def fm(frequency, ratio, depth):
    return np.sin(2 * np.pi * cycles(frequency) + depth * sine(frequency * ratio))


def whole_cycles(frequency):
    """Retunes a frequency contour just enough for its oscillator to end on the phase that it began with."""
    total = cycles(frequency)[-1]
    return frequency * round(total) / total


def _butterworth(signal, edges, kind, order):
    return dsp.sosfilt(dsp.butter(order, edges, kind, fs=RATE, output="sos"), signal, axis=0)


def lowpass(signal, edge, order=2):
    return _butterworth(signal, edge, "lowpass", order)


def highpass(signal, edge, order=2):
    return _butterworth(signal, edge, "highpass", order)


def bandpass(signal, low, high):
    return _butterworth(signal, (low, high), "bandpass", 2)


def formants(signal, peaks, sharpness=6):
    """Resonators side by side, {frequency: level}: a throat, a barrel or a casing."""
    return sum(level * dsp.lfilter(*dsp.iirpeak(centre, sharpness, RATE), signal) for centre, level in peaks.items())


def sweep(signal, centre, octaves=1.0):
    """A band-pass filter whose centre follows a contour."""
    bins, times, frames = dsp.stft(signal, RATE, nperseg=512, noverlap=448)
    centres = np.interp(times * RATE, np.arange(len(centre)), centre)
    distance = np.log2(np.maximum(bins, 20)[:, None] / centres) / octaves
    return unit(dsp.istft(frames / (1 + 4 * distance**2) ** 2, RATE, nperseg=512, noverlap=448)[1][:len(signal)])


def saturate(signal, drive):
    """Adds the overtones through which a phone's tiny speaker suggests weight."""
    return np.tanh(drive * unit(signal)) / np.tanh(drive)


def at(seconds, signal):
    return np.concatenate([np.zeros((samples(seconds), *signal.shape[1:])), signal])


def mix(*signals):
    total = np.zeros((max(map(len, signals)), *signals[0].shape[1:]))
    for signal in signals:
        total[:len(signal)] += signal
    return total


def taper(signal, attack=0.0005, release=0.01):
    time = clock(duration(signal))
    return signal * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(signal, fade, attack=0.0005):
    return taper(signal * np.exp(-clock(duration(signal)) / fade), attack, min(fade, 0.02))


def shaped(signal, points):
    return unit(signal * contour(duration(signal), points))


def burst(low, high, fade, attack=0.0003):
    return unit(struck(bandpass(noise(fade * FADES_TO_SILENCE), low, high), fade, attack))


def thump(start, end, fade):
    return struck(sine(glide(fade * FADES_TO_SILENCE, start, end, fade / 2)), fade)


def ring(frequency, fade, partials=BAR_PARTIALS):
    """Struck metal: higher partials are weaker and die sooner."""
    seconds = fade * FADES_TO_SILENCE
    return unit(sum(struck(sine(held(seconds, frequency * ratio)), fade / ratio**0.7) / ratio
                    for ratio in partials if frequency * ratio < RATE * 0.4))


def whoosh(seconds, centres, levels, octaves=1.0):
    return shaped(sweep(noise(seconds), contour(seconds, centres), octaves), levels)


def crackle(seconds, rate, low=1500, high=10000):
    """Random snaps, `rate` a second, most of them small."""
    count = samples(seconds)
    snaps = (chance.rand(count) < rate / RATE) * chance.uniform(0.3, 1, count) ** 3
    return unit(dsp.fftconvolve(snaps, burst(low, high, 0.0007))[:count])


def echo(signal, delay, feedback, repeats=3, edge=3000):
    dull = lowpass(signal, edge)
    return mix(signal, *(feedback**turn * at(delay * turn, dull) for turn in range(1, repeats + 1)))


def reverberation(signal, fade, edge=5000):
    """What a room sends back, with the energy of the signal. Treble dies first, as it does in air."""
    seconds = fade * FADES_TO_SILENCE
    bands = ((150, 700, fade), (700, edge / 2, fade * 0.8), (edge / 2, edge, fade * 0.45))
    response = sum(struck(bandpass(noise(seconds), low, high), band_fade, 0.01) for low, high, band_fade in bands)
    wet = dsp.fftconvolve(signal, at(0.012, response))
    return wet * np.linalg.norm(signal) / np.linalg.norm(wet)


def room(signal, fade, amount, edge=5000):
    return mix(signal, amount * reverberation(signal, fade, edge))


def cyclic(effect, loop):
    """Applies an effect as though the loop had always been playing, so that the join stays seamless."""
    return effect(np.concatenate([loop] * 3))[len(loop):2 * len(loop)]


def wrap(signal, seconds):
    """Folds whatever rings on past the end of a loop back on to its start."""
    count = samples(seconds)
    return mix(*(signal[start:start + count] for start in range(0, len(signal), count)))
