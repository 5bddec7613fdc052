"""Oscillators, envelopes, filters and mixing. A sound is a numpy array of samples at RATE."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 15000

chance = np.random.RandomState()


def reseed(name):
    """Gives each clip its own noise, whatever was built before it."""
    chance.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def glide(seconds, *pitches):
    """A curve that is straight to the ear, through frequencies."""
    return np.exp(curve(seconds, *np.log(pitches)))


def vibrato(seconds, rate, depth):
    return 1 + depth * np.sin(TAU * rate * clock(seconds))


def faded(sound, attack=0.002, release=0.02):
    index = np.arange(len(sound))
    return sound * np.minimum(1, index / samples(attack)) * np.minimum(1, index[::-1] / samples(release))


def struck(sound, decay):
    """Lets a sound die away, to a third of its strength every `decay` seconds."""
    return faded(sound * np.exp(-np.arange(len(sound)) / RATE / decay), 0.001)


def sine(pitches):
    return np.sin(TAU * np.cumsum(pitches) / RATE)


def harmonics(pitches, strength, count=32):
    """Sums the overtones of a pitch curve. `strength(n)` gives a number or a curve."""
    phase = TAU * np.cumsum(pitches) / RATE
    count = min(count, int(HIGHEST_PARTIAL / pitches.max()))
    return sum(strength(n) * np.sin(n * phase) for n in range(1, count + 1))


def modes(pitch, seconds, table):
    """A struck body, from rows of (frequency ratio, strength, decay)."""
    t = clock(seconds)
    audible = [row for row in table if row[0] * pitch < HIGHEST_PARTIAL]
    return faded(sum(gain * np.sin(TAU * pitch * ratio * t) * np.exp(-t / decay) for ratio, gain, decay in audible))


def fft_size(length):
    return 1 << int(length).bit_length()


def band(sound, low, high):
    size = fft_size(len(sound) + 4096)
    hertz = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    response = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound, size) * response)[: len(sound)]


def unit(sound):
    return sound / np.abs(sound).max()


def noise(seconds, low, high):
    return unit(band(chance.randn(samples(seconds)), low, high))


def moving_noise(centres, octaves=0.7):
    """Noise whose band follows a pitch curve."""
    size, hop = 1024, 256
    octave = np.log2(np.fft.rfftfreq(size, 1 / RATE) + 1)
    source = chance.randn(len(centres) + 2 * size)
    out = np.zeros_like(source)
    window = np.hanning(size)
    for at in range(0, len(centres) + size, hop):
        centre = centres[np.clip(at - size // 2, 0, len(centres) - 1)]
        response = np.exp(-0.5 * ((octave - np.log2(centre)) / octaves) ** 2) / np.sqrt(centre)
        out[at : at + size] += window * np.fft.irfft(np.fft.rfft(source[at : at + size] * window) * response)
    return unit(out[size:-size])


def mix(*layers):
    """Adds layers of (start in seconds, gain, sound)."""
    out = np.zeros(max(samples(at) + len(sound) for at, _, sound in layers))
    for at, gain, sound in layers:
        out[samples(at) : samples(at) + len(sound)] += gain * sound
    return out


def reverb(sound, wet=0.15, seconds=0.7):
    """Adds a room whose highs die first. Each call draws another room, so two calls make a stereo pair."""
    tail = struck(noise(seconds, 250, 2500), seconds / 6) + 0.5 * struck(noise(seconds, 2500, 8000), seconds / 12)
    tail /= np.sqrt(np.sum(tail**2))
    length = len(sound) + len(tail)
    size = fft_size(length)
    room = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(tail, size))[:length]
    return mix((0, 1, sound), (0.018, wet, room))


def looped(sound, length):
    """Folds whatever rings past `length` samples back onto the start, which hides the seam."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
