"""The instruments. Each takes a frequency, and optionally a length in seconds, and gives one note."""

import numpy as np

from synth import TAU, clock, fade, struck


def marimba(frequency, seconds=0.5):
    return struck(frequency, [(1, 1, 0.16), (4, 0.35, 0.04), (10, 0.08, 0.012)], seconds)


def kalimba(frequency, seconds=0.6):
    return struck(frequency, [(1, 1, 0.24), (2, 0.3, 0.1), (3, 0.1, 0.07), (5.9, 0.16, 0.018)], seconds)


def bell(frequency, seconds=0.7):
    partials = [(1, 1, 0.3), (2, 0.25, 0.25), (3.01, 0.3, 0.16), (4.02, 0.16, 0.12), (6.27, 0.09, 0.06)]
    return struck(frequency, partials, seconds)


def glass(frequency, seconds=0.7):
    partials = [(0.998, 0.6, 0.35), (1.002, 0.4, 0.35), (2, 0.35, 0.3), (2.008, 0.2, 0.3), (5, 0.05, 0.15)]
    return struck(frequency, partials, seconds, attack=0.014)


def harp(frequency, seconds=0.6):
    partials = [(n, np.sin(n * 0.7) / n**1.3, 0.28 / n**0.8) for n in range(1, 12)]
    return struck(frequency, partials, seconds, attack=0.003)


def chip(frequency, seconds=0.35):
    """A rounded square wave: the voice of the cabinets."""
    return struck(frequency, [(n, 1 / n**1.3, 0.14 / n**0.4) for n in (1, 3, 5, 7)], seconds, attack=0.004)


def coin(frequency, seconds=0.22):
    return struck(frequency, [(1, 1, 0.07), (2, 0.25, 0.04), (2.76, 0.2, 0.02), (5.4, 0.06, 0.01)], seconds)


def electric_piano(frequency, seconds=1.2):
    t = clock(seconds)
    carrier = TAU * frequency * t
    tine = np.sin(carrier + (0.3 + 1.1 * np.exp(-t / 0.2)) * np.sin(carrier))
    return fade(tine * np.exp(-t / 0.9) * (1 + 0.08 * np.sin(TAU * 4.5 * t)), 0.006, 0.12)


def bass(frequency, seconds=0.45):
    return struck(frequency, [(1, 1, 0.5), (2, 0.55, 0.25), (3, 0.25, 0.14), (4, 0.1, 0.08)], seconds, attack=0.008)
