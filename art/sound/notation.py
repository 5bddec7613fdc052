"""Turns written music into sound.

A line is a row of equal steps: a note ("F#4"), several at once ("C4+E4"), "-" to hold, "." to rest. In an accompaniment
the notes are degrees of the bar's chord (1, 3, 5, 8, 10, 12). A drum row has a letter a step: "X" loud, "x" soft.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from dsp import chance, looped, mix, reverb, samples

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
STRUM_SECONDS = 0.009
DRUM_STRENGTHS = {"X": 1, "x": 0.5}


def pitch_class(name):
    return SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def note_key(name):
    return pitch_class(name) + 12 * (int(name[-1]) + 1)


def degree_key(chord, lowest, degree):
    """A degree of the chord whose root is the first at or above the note `lowest`."""
    root = note_key(lowest) + (pitch_class(chord) - note_key(lowest)) % 12
    third = 3 if chord.endswith("m") else 4
    return root + {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third, "12": 19}[degree]


def layers_of(line, instrument, time_of_step, key_of=note_key):
    steps = line.split()
    for index, step in enumerate(steps):
        if step in "-.":
            continue
        end = index + 1
        while end < len(steps) and steps[end] == "-":
            end += 1
        start = time_of_step(index)
        held = time_of_step(end) - start
        names = step.split("+")
        for order, name in enumerate(names):
            gain = chance.uniform(0.85, 1) / len(names) ** 0.5
            yield start + order * STRUM_SECONDS, gain, instrument(hertz(key_of(name)), held)


def phrase(instrument, step_seconds, line):
    return mix(*layers_of(line, instrument, lambda step: step * step_seconds))


@dataclass
class Track:
    instrument: Callable
    gain: float
    pan: float = 0
    bars: slice = None

    def layers(self, song):
        for bar in range(len(song.bars))[self.bars or slice(None)]:
            yield from self.bar_layers(song, bar)


@dataclass
class Melody(Track):
    octave: int = 0

    def bar_layers(self, song, bar):
        line = song.bars[bar][1]
        timing = song.timing(bar, len(line.split()))
        return layers_of(line, self.instrument, timing, lambda name: note_key(name) + 12 * self.octave)


@dataclass
class Backing(Track):
    lowest: str = "G3"
    line: str = "1+3+5 - - -"

    def bar_layers(self, song, bar):
        chord = song.bars[bar][0]
        timing = song.timing(bar, len(self.line.split()))
        return layers_of(self.line, self.instrument, timing, lambda degree: degree_key(chord, self.lowest, degree))


@dataclass
class Drum(Track):
    row: str = "X"

    def bar_layers(self, song, bar):
        timing = song.timing(bar, len(self.row))
        for step, mark in enumerate(self.row):
            if mark in DRUM_STRENGTHS:
                yield timing(step), DRUM_STRENGTHS[mark] * chance.uniform(0.85, 1), self.instrument()


@dataclass
class Song:
    """A stereo loop in four-four time. `swing` is where in a beat its second half starts."""

    tempo: int
    score: str
    tracks: list
    swing: float = 0.5
    room: float = 0.2

    def __post_init__(self):
        self.bars = [[cell.strip() for cell in row.split("|")] for row in self.score.strip().splitlines()]

    def timing(self, bar, steps):
        def time_of_step(step):
            beat, within = divmod(4 * step / steps, 1)
            return (4 * bar + beat + np.interp(within, [0, 0.5, 1], [0, self.swing, 1])) * 60 / self.tempo

        return time_of_step

    def __call__(self):
        length = samples(len(self.bars) * 4 * 60 / self.tempo)
        stems = [(track, mix(*track.layers(self))) for track in self.tracks]

        def channel(side):
            dry = mix(*[(0, track.gain * np.sqrt(1 + side * track.pan), stem) for track, stem in stems])
            return looped(reverb(dry, self.room, 1.5), length)

        return np.stack([channel(-1), channel(1)], axis=1)
