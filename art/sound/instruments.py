"""Pitched instruments take (pitch in hertz, seconds held); drums take nothing."""

import numpy as np

from dsp import TAU, clock, faded, glide, harmonics, mix, modes, noise, sine, struck, unit, vibrato


def steady(pitch, seconds):
    return np.full(len(clock(seconds)), pitch)


def steel_drum(pitch, held):
    seconds = held + 0.5
    body = modes(pitch, seconds, [(1, 1, 0.3), (1.004, 0.3, 0.35), (3.01, 0.25, 0.13), (4.02, 0.12, 0.08), (5.4, 0.06, 0.03)])
    # The octave of a pan blooms just after the strike.
    bloom = modes(pitch, seconds, [(2.002, 0.9, 0.22), (2.002, -0.9, 0.025)])
    return unit(faded(body + bloom, release=0.25))


def marimba(pitch, _held):
    bar = modes(pitch, 0.9, [(1, 1, 0.19), (3.98, 0.4, 0.05), (9.9, 0.12, 0.014)])
    return unit(mix((0, 1, bar), (0, 0.15, struck(noise(0.03, 600, 3000), 0.004))))


def bell(pitch, _held):
    return unit(modes(pitch, 1.2, [(1, 1, 0.24), (2, 0.2, 0.15), (2.76, 0.22, 0.09), (5.4, 0.1, 0.04)]))


def string(pitch, seconds, sustain, damping, pluck_at):
    t = clock(seconds)

    def overtone(n):
        return np.sin(np.pi * n * pluck_at) / n * np.exp(-t * (1 / sustain + damping * n))

    return unit(faded(harmonics(steady(pitch, seconds), overtone, 20), release=0.05))


def ukulele(pitch, held):
    return string(pitch, held + 0.12, sustain=0.6, damping=3.2, pluck_at=0.27)


def surf_guitar(pitch, held):
    twang = np.tanh(2 * string(pitch, held + 0.1, sustain=0.9, damping=1.1, pluck_at=0.11))
    return twang * (0.8 + 0.2 * np.cos(TAU * 7.5 * clock(held + 0.1)))


def clavinet(pitch, held):
    return string(pitch, held * 0.7 + 0.04, sustain=0.2, damping=1.2, pluck_at=0.07)


def bass(pitch, held):
    """Rich enough in overtones to be heard on a phone."""
    return np.tanh(1.6 * string(pitch, held + 0.02, sustain=0.7, damping=2.2, pluck_at=0.2))


def brass(pitch, held):
    seconds = held + 0.04
    t = clock(seconds)
    brightness = 1 + 4.5 * (1 - np.exp(-t / 0.03)) * (0.6 + 0.4 * np.exp(-t / 0.2))
    pitches = pitch * (1 - 0.03 * np.exp(-t / 0.025)) * vibrato(seconds, 5.5, 0.006 * np.minimum(1, t / 0.4))
    players = [(1, 1), (1.004, 0.4)]
    section = sum(gain * harmonics(pitches * tune, lambda n: np.exp(-n / brightness) / n**0.5, 18) for tune, gain in players)
    return unit(faded(section, 0.015, 0.06))


def whistle(pitch, held):
    seconds = held + 0.05
    t = clock(seconds)
    pitches = pitch * (1 - 0.04 * np.exp(-t / 0.03)) * vibrato(seconds, 5.5, 0.009 * np.minimum(1, t / 0.3))
    breath = 0.06 * noise(seconds, pitch, 3 * pitch)
    return 0.7 * faded(harmonics(pitches, lambda n: n**-3.0, 4) + breath, 0.03, 0.08)


def chip(pitch, held):
    seconds = held * 0.8 + 0.03
    pitches = pitch * vibrato(seconds, 6, 0.005)
    return unit(struck(harmonics(pitches, lambda n: (n % 2 + 0.15) / n**1.3, 11), 0.35))


def pad(pitch, held):
    seconds = held + 0.5
    choir = sum(harmonics(steady(pitch * tune, seconds), lambda n: n**-1.7, 8) for tune in (0.996, 1, 1.005))
    return unit(faded(choir, 0.35, 0.6))


def droplet(pitch, _held):
    return struck(sine(pitch * (1 - 0.35 * np.exp(-clock(0.3) / 0.012))), 0.06)


def skin(pitch, bend, decay, slap):
    t = clock(decay * 5)
    head = struck(sine(pitch * (1 + bend * np.exp(-t / 0.018))), decay)
    return unit(mix((0, 1, head), (0, slap, struck(noise(0.08, 500, 4000), 0.01))))


def kick():
    return skin(56, 2.2, 0.07, 0.15)


def tom():
    return skin(98, 0.7, 0.12, 0.5)


def conga():
    return skin(215, 0.2, 0.06, 0.3)


def bongo():
    return skin(370, 0.15, 0.035, 0.4)


def snare():
    return unit(mix((0, 0.5, skin(190, 0.4, 0.035, 0)), (0, 1, struck(noise(0.3, 1000, 8000), 0.055))))


def clap():
    hands = [(0, 0.006), (0.011, 0.006), (0.023, 0.04)]
    return unit(mix(*[(at, 1, struck(noise(0.2, 900, 3500), decay)) for at, decay in hands]))


def hat():
    return struck(noise(0.1, 6500, 12000), 0.018)


def shaker():
    return faded(struck(noise(0.12, 4500, 10000), 0.03), 0.012)


def wood_block(pitch=1150):
    return unit(modes(pitch, 0.14, [(1, 1, 0.024), (1.58, 0.4, 0.012), (2.7, 0.25, 0.006)]))


def cymbal():
    return struck(noise(1.6, 3500, 11000) * (1 + 0.4 * sine(glide(1.6, 430, 400))), 0.33)
