"""The small synthesiser behind every sound of the game: signals are mono numpy arrays at RATE."""

import wave

import numpy as np

RATE = 24000
TAU = 2 * np.pi
HIGHEST_PARTIAL = 0.42 * RATE
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1:]) - 4)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def fade(signal, attack=0.002, release=0.02):
    """Brings both ends smoothly to zero, so that the signal starts and stops without a click."""
    t = np.arange(len(signal)) / RATE
    rise = np.clip(t / attack, 0, 1)
    fall = np.clip(t[::-1] / release, 0, 1)
    return signal * (np.sin(rise * TAU / 4) * np.sin(fall * TAU / 4)) ** 2


def oscillator(frequencies):
    """A sine whose frequency is given for each sample."""
    return np.sin(TAU * np.cumsum(frequencies) / RATE)


def glide(start, end, seconds, decay):
    """A decaying sine that slides from one frequency to another: pops, drops and thumps."""
    t = clock(seconds)
    return fade(oscillator(end + (start - end) * np.exp(-5 * t / seconds)) * np.exp(-t / decay))


def struck(frequency, partials, seconds, attack=0.002):
    """A struck or plucked body, from its partials as (frequency ratio, amplitude, decay time)."""
    t = clock(seconds)
    signal = sum(
        amplitude * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay)
        for ratio, amplitude, decay in partials
        if frequency * ratio < HIGHEST_PARTIAL
    )
    return fade(signal, attack, seconds / 3)


def band(signal, low, high):
    """Keeps the frequencies between low and high. The filter is circular, so a loop stays seamless."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed=0):
    signal = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return signal / np.abs(signal).max()


def burst(seconds, low, high, seed=0, attack=0.002):
    """Noise that dies away: taps, crunches and shakers."""
    return fade(noise(seconds, low, high, seed) * np.exp(-4 * clock(seconds) / seconds), attack, seconds / 4)


def voice(pitches, formants, seconds):
    """A sung vowel whose pitch passes through the given frequencies."""
    t = clock(seconds)
    pitch = np.interp(t, np.linspace(0, seconds, len(pitches)), pitches) * (1 + 0.012 * np.sin(TAU * 7 * t))
    signal = sum(
        oscillator(n * pitch) / n * (0.1 + sum(1 / (1 + ((n * pitch - f) / (0.25 * f)) ** 2) for f in formants))
        for n in range(1, 8)
    )
    return fade(signal, 0.025, seconds / 2)


def mix(*layers):
    """Adds up layers given as (start in seconds, gain, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        total[samples(start) : samples(start) + len(signal)] += gain * signal
    return total


def run(instrument, notes, step, start=0.0, gain=1.0):
    """The layers of notes played one after the other, step seconds apart."""
    return [(start + i * step, gain, instrument(hz(note))) for i, note in enumerate(notes.split())]


def loop(signal, seconds):
    """Wraps whatever rings past the end round to the start. The loop then begins at the gentlest rise through zero
    within 10 ms of its start, so that its first play starts without a click."""
    length = samples(seconds)
    wrapped = np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
    near = np.roll(wrapped, samples(0.01))[: samples(0.02) + 1]
    rising = np.flatnonzero((near[:-1] <= 0) & (near[1:] > 0))
    if len(rising) == 0:
        return wrapped
    gentlest = rising[np.argmin(near[rising + 1] - near[rising])]
    return np.roll(wrapped, samples(0.01) - gentlest - 1)


def room(signal, wet=0.15, seconds=0.35):
    """Adds a soft reverberation that rings for the given time."""
    response = burst(seconds, 300, 3500, seed=7, attack=0.02)
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    length = len(signal) + len(response)
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(response, length), length)


def loudness(signal):
    """Decibels of the loudest tenth of a second, weighted roughly as the ear is."""
    window = samples(0.1)
    padded = np.pad(signal, window)
    energy = np.cumsum((band(padded, 120, 10000) + 0.6 * band(padded, 1800, 10000)) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def write(path, signal, decibels):
    """Writes a 16-bit WAV file at the given loudness, or as near as it gets with 3 dB of headroom."""
    gain = min(10 ** ((decibels - loudness(signal)) / 20), 0.7 / np.abs(signal).max())
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(signal * gain * 32767).astype("<i2").tobytes())
