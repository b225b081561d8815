#!/usr/bin/python3
"""Writes every WAV file of this folder. Needs numpy (python3-numpy).

All pitched sounds are in C major pentatonic, so whatever plays together is in tune.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import music
from instruments import bell, chip, coin, glass, harp, kalimba, marimba
from synth import TAU, burst, clock, fade, glide, hz, loop, mix, noise, oscillator, room, run, struck, voice, write

SCALE = "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5".split()
STAGE_INSTRUMENTS = [marimba, kalimba, harp, bell, glass, chip]

# Loudness in decibels below full scale. The more often a sound repeats, the softer it is: a full stage plays its
# notes all the time. A customer's cheer is played at a fifth of its volume, and often from afar.
CHEER, FANFARE, EVENT, FREQUENT, NOTE, BACKGROUND = -10, -15, -16, -19, -22, -24

AH, EE, OO = (900, 1500), (420, 2600), (420, 900)


def step(variant):
    return mix((0, 1, glide(300 + 35 * variant, 130, 0.08, 0.022)), (0, 0.35, burst(0.06, 400, 1600, variant, 0.006)))


def footsteps():
    stride = 0.25
    return loop(mix(*[(i * stride, 1 - 0.2 * (i % 2), step(v)) for i, v in enumerate((0, 2, 1, 3))]), 4 * stride)


def door(variant):
    knock = struck(hz(("G3", "A3")[variant]), [(1, 1, 0.04), (2.3, 0.5, 0.025), (4.1, 0.25, 0.012)], 0.15)
    return room(mix((0, 1, knock), (0.02, 0.25, whoosh(0.25)), *run(bell, ("G5 E5", "E5 C5")[variant], 0.14, 0.06, 0.2)))


def whoosh(seconds):
    """Air that brightens as it passes."""
    t = clock(seconds) / seconds
    return fade((1 - t) * noise(seconds, 250, 800, 1) + t * noise(seconds, 900, 2800, 2), seconds / 2, seconds / 2)


def sweep(start, end, seconds):
    return fade(oscillator(np.geomspace(hz(start), hz(end), len(clock(seconds)))), seconds / 3, seconds / 3)


def cash(notes):
    return mix((0, 0.4, burst(0.04, 1800, 5000)), *run(coin, notes, 0.045))


def coupon(note):
    return mix((0, 0.35, burst(0.05, 1200, 3800, 3)), (0.005, 1, glide(hz(note) / 2, hz(note), 0.11, 0.045)))


def token(note):
    return mix((0, 1, coin(hz(note))), (0.055, 0.3, coin(hz(note))), (0, 0.6, glide(520, 260, 0.05, 0.02)))


def munch(variant):
    bites = []
    for i in range(3):
        start, gain = i * (0.17 + 0.02 * variant), 1 - 0.22 * i
        bites.append((start, 0.6 * gain, glide(330 + 40 * variant, 170, 0.09, 0.04)))
        for grain in range(3):
            bites.append((start + 0.017 * grain, gain * 0.7**grain, burst(0.05, 900, 3600 - 600 * i, 9 * variant + 3 * i + grain)))
    return mix(*bites)


def cheer(first, vowel, second):
    return room(mix((0, 0.8, voice([hz(first) * 0.9, hz(first)], vowel, 0.13)),
                    (0.13, 1, voice(np.array([0.85, 1, 1.02, 0.92]) * hz(second), AH, 0.26))))


def grumble(pitch):
    return mix((0, 1, voice([pitch, pitch * 1.06], OO, 0.14)), (0.17, 1, voice([pitch * 0.95, pitch * 0.72], OO, 0.26)))


def converter():
    seconds, ticks = 1.2, 12
    t = clock(seconds)
    hum = (np.sin(TAU * 130 * t) + 0.4 * np.sin(TAU * 260 * t)) * (1 + 0.3 * np.sin(TAU * 10 * t))
    rollers = [(i * seconds / ticks, 0.55, burst(0.04, 900, 3000, i)) for i in range(ticks)]
    return loop(mix((0, 0.07, hum), *rollers, *run(marimba, "C5 E5 G5 D5 E5 A5", seconds / 6, gain=0.3)), seconds)


def sizzle():
    bubbles = [(0.05 + 0.1 * i, 0.4, glide(f, 2 * f, 0.06, 0.02)) for i, f in enumerate((260, 390, 300, 440, 330, 290))]
    return mix((0, 0.3, fade(noise(0.8, 2500, 6000), 0.1, 0.4)), *bubbles)


def fanfare(instrument, notes, step_seconds, chord):
    """A rising run that lands on a sparkling chord."""
    landing = len(notes.split()) * step_seconds
    return room(mix(*run(instrument, notes, step_seconds), (landing, 0.9, glide(180, 65, 0.25, 0.09)),
                    *run(lambda f: bell(f, 1.0), chord, 0.012, landing, 0.5),
                    *run(coin, "G6 E6 A6 G6 C7", 0.07, landing + 0.12, 0.2)), 0.25, 0.5)


def hall_sounds():
    yield "footsteps", BACKGROUND, footsteps()
    yield "converter_loop", FREQUENT, converter()
    yield "convert", EVENT, room(mix((0, 0.7, burst(0.06, 700, 2500)), *run(bell, "G5 C6", 0.08, 0.05)))
    yield "unlock", FANFARE, fanfare(marimba, "C5 E5 G5 A5", 0.075, "C5 G5 C6 E6")
    yield "machine_enter", EVENT, room(mix((0, 1, whoosh(0.5)), *run(chip, "C4 G4 C5 E5 G5 C6", 0.06, 0.05, 0.6)), 0.3)
    yield "machine_exit", EVENT, room(mix((0, 1, whoosh(0.4)[::-1]), *run(chip, "G5 E5 C5 G4", 0.07, 0.03, 0.6)), 0.3)
    yield "food_cooking", BACKGROUND, sizzle()
    yield "food_ready", FREQUENT, room(mix((0, 1, glide(300, 700, 0.07, 0.03)), (0.05, 0.7, bell(hz("A5")))))
    variants = {
        "step": (BACKGROUND, [step(0), step(2)]),
        "door": (EVENT, [door(0), door(1)]),
        "cash": (FREQUENT, [cash(notes) for notes in ("G5 C6", "A5 D6", "C6 E6")]),
        "coupon": (FREQUENT, [coupon(note) for note in ("E5", "G5", "A5")]),
        "cash_land": (FREQUENT, [mix((0, 1, marimba(hz(n), 0.14)), (0, 0.4, step(1))) for n in ("C5", "D5", "E5")]),
        "token": (FREQUENT, [token(note) for note in ("E6", "G6", "A6")]),
        "eat": (FREQUENT, [munch(variant) for variant in range(3)]),
        "happy": (CHEER, [cheer("G4", OO, "C5"), cheer("A4", EE, "E5"), cheer("E4", OO, "A4")]),
        "angry": (FREQUENT, [grumble(hz("A3")), grumble(hz("C4"))]),
        "machine_play": (BACKGROUND, [room(mix(*run(chip, notes, 0.09)))
                                      for notes in ("C5 G5 E5 G5 C6", "A4 A4 E5 D5 A5", "G5 E5 D5 G4 D5")]),
    }
    for name, (decibels, signals) in variants.items():
        for number, signal in enumerate(signals):
            yield f"{name}/{number}", decibels, signal


def interface_sounds():
    yield "click", FREQUENT, mix((0, 1, glide(420, hz("G5"), 0.07, 0.022)), (0, 0.2, burst(0.015, 1500, 4000)))
    yield "open", FREQUENT, mix((0, 0.6, whoosh(0.18)), (0, 0.4, sweep("G4", "G5", 0.14)), (0.1, 0.6, kalimba(hz("G5"), 0.25)))
    yield "close", FREQUENT, mix((0, 0.6, whoosh(0.16)[::-1]), (0, 0.5, sweep("E5", "G4", 0.14)))
    yield "denied", FREQUENT, mix(*run(lambda f: harp(f, 0.16), "C4 A3", 0.11))
    yield "buy", EVENT, room(mix((0, 0.4, burst(0.05, 1500, 4500)), *run(coin, "E5 G5 C6", 0.05)))
    yield "upgrade", EVENT, room(mix(*run(kalimba, "C5 D5 E5 G5 C6", 0.05)), 0.25)
    yield "reward", FANFARE, fanfare(harp, "G4 C5 E5", 0.06, "E5 G5 C6")
    yield "fever", FANFARE, room(mix((0, 0.5, sweep("C4", "C6", 0.5)), *run(chip, "C5 E5 G5 E5 G5 C6 G5 C6 E6", 0.055, 0.1, 0.6)))
    yield "complete", FANFARE, fanfare(chip, "G4 C5 E5 G5 E5 G5 A5", 0.11, "C4 C5 E5 G5 C6")


def main():
    folder = Path(__file__).parent
    for group, sounds in (("hall", hall_sounds()), ("ui", interface_sounds())):
        for name, decibels, signal in sounds:
            write(folder / group / f"{name}.wav", signal, decibels)
    for instrument in STAGE_INSTRUMENTS:
        for degree, note in enumerate(SCALE):
            write(folder / "notes" / instrument.__name__ / f"{degree}.wav", instrument(hz(note)), NOTE)
    write(folder / "music" / "hall.wav", music.hall(), FREQUENT)


if __name__ == "__main__":
    main()
