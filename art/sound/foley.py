"""The things that effects are made of: water, jaws, coins, blasts and cartoon voices."""

import numpy as np

from dsp import (band, chance, curve, faded, glide, harmonics, mix, modes, moving_noise, noise, reverb, sine, struck, unit,
                 vibrato)
from instruments import bass, brass, cymbal, skin, steel_drum, tom, wood_block
from notation import phrase

FORMANTS = {"a": (800, 1200, 2700), "e": (560, 1850, 2600), "i": (320, 2300, 3000), "o": (480, 850, 2600),
            "u": (340, 720, 2400)}


def scatter(count, seconds, make):
    """`count` sounds spread loosely over a time, each quieter than the last. `make` takes the progress, 0 to 1."""
    steps = [(index + chance.uniform(0, 0.8)) / count for index in range(count)]
    return unit(mix(*[(step * seconds, (1 - 0.75 * step) * chance.uniform(0.6, 1), make(step)) for step in steps]))


def blip(seconds, *pitches):
    return struck(sine(glide(seconds, *pitches)), seconds / 3)


def bubbles(count, seconds, pitch=600):
    def bubble(_):
        size = pitch * 2 ** chance.uniform(-0.8, 0.8)
        return blip(0.08, size, size * 2)

    return scatter(count, seconds, bubble)


def whoosh(seconds, *pitches):
    return faded(moving_noise(glide(seconds, *pitches)) * curve(seconds, 0, 1, 0.9, 0.35, 0))


def slide_whistle(seconds, *pitches):
    return faded(harmonics(glide(seconds, *pitches) * vibrato(seconds, 7, 0.015), lambda n: n**-2.5, 4), 0.02, 0.1)


def thud(pitch=90, decay=0.06):
    return np.tanh(2 * skin(pitch, 1.8, decay, 0.5))


def splash(seconds=0.8):
    spray = faded(struck(moving_noise(glide(seconds, 900, 3200, 2600, 1800), 1), seconds / 3.5), 0.015)
    return unit(mix((0, 0.45, blip(0.14, 300, 110)), (0, 1, spray), (0.1, 0.22, bubbles(int(16 * seconds), seconds * 0.8, 950))))


def crunch(seconds, pitch):
    return scatter(int(70 * seconds), seconds, lambda _: struck(noise(0.04, pitch * 0.6, pitch * chance.uniform(1.5, 3)), 0.008))


def chomp(size):
    """Jaws snapping shut. A size of 1 is a shark; smaller is higher."""
    return unit(mix((0, 0.25, whoosh(0.05, 900, 2500)), (0.03, 0.6, wood_block(900 / size)), (0.03, 0.55, thud(125 / size, 0.04)),
                    (0.04, 1, crunch(0.13 * size, 1500 / size))))


def gulp(pitch):
    return faded(harmonics(glide(0.17, pitch * 1.5, pitch * 0.7, pitch * 2), lambda n: n**-2.0, 5) * curve(0.17, 1, 0.3, 1, 0))


def punch(pitch):
    smack = struck(moving_noise(glide(0.2, pitch * 18, pitch * 4)), 0.05)
    return unit(mix((0, 0.3, whoosh(0.06, 600, 2200)), (0.04, 0.7, thud(pitch)), (0.04, 1.2, smack)))


def blast(seconds):
    roar = np.tanh(3 * struck(moving_noise(glide(seconds, 1600, 350, 180, 110), 1.2), seconds / 5))
    return unit(mix((0, 1, roar), (0, 0.6, thud(52, 0.16)), (0.1, 0.25, crunch(seconds / 2, 1400))))


def clink(pitch):
    return unit(modes(pitch, 0.35, [(1, 1, 0.07), (1.5, 0.35, 0.05), (2.41, 0.3, 0.03), (3.9, 0.15, 0.015)]))


def coins(count, seconds):
    return scatter(count, seconds, lambda step: clink(1700 * 2 ** (0.6 * step + chance.uniform(-0.1, 0.1))))


def sparkle(seconds):
    pentatonic = [2093, 2349, 2637, 3136, 3520, 4186]
    return scatter(int(18 * seconds), seconds, lambda _: modes(chance.choice(pentatonic), 0.4, [(1, 1, 0.08)]))


def creak(seconds, *rates):
    stutter = harmonics(glide(seconds, *rates), lambda n: 1, 32)
    return faded(unit(band(stutter, 500, 1500)), 0.03, 0.05)


def buzz(seconds, *pitches):
    return faded(unit(harmonics(glide(seconds, *pitches), lambda n: (n % 2 + 0.4) / n, 14)), 0.01, 0.04)


def voice(vowels, seconds, pitches, throat=1.0, wobble=0.025):
    """A cartoon cry that moves through the vowels. A smaller throat has a larger `throat` factor."""
    pitch = glide(seconds, *pitches) * vibrato(seconds, 9, wobble) * (1 + 0.012 * noise(seconds, 8, 70))
    formants = [throat * glide(seconds, *track) for track in zip(*(FORMANTS[vowel] for vowel in vowels))]

    def overtone(n):
        peaks = zip(formants, (1, 0.8, 0.35), (130, 160, 220))
        return sum(gain / (1 + ((n * pitch - centre) / width) ** 2) for centre, gain, width in peaks) / n**0.5

    return faded(unit(harmonics(pitch, overtone)) + 0.04 * noise(seconds, 1000, 4000), 0.025, seconds / 3)


def squawk(pitch, count):
    def call(tone):
        return voice("iea", 0.2, (tone * 0.8, tone * 1.25, tone, tone * 0.75), 1.5) * vibrato(0.2, 70, 0.5)

    return mix(*[(0.21 * index, 0.85**index, call(pitch * 0.94**index)) for index in range(count)])


def submerged(sound):
    return reverb(band(sound, 60, 1300), 0.35, 0.9)


def fanfare(step, line, bass_line, climax):
    """Brass and pans over a bass, with a cymbal at the step `climax`."""
    at = climax * step
    return reverb(mix((0, 0.8, phrase(brass, step, line)), (0, 0.5, phrase(steel_drum, step, line)),
                      (0, 0.5, phrase(bass, step, bass_line)), (at, 0.4, cymbal()), (at, 0.5, tom()), (at, 0.2, sparkle(0.8))), 0.25, 1)
