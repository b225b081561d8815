"""The hall's tune: an easy swing in C major that leaves room for the stages' pentatonic notes."""

from instruments import bass, electric_piano, glass, kalimba
from synth import burst, glide, hz, loop, mix, room

BEAT = 60 / 100
BAR = 4 * BEAT
SWING = 0.58

# The bass's root and second note, then the piano's voicing.
CHORDS = {
    "C": ("C3", "G2", "E3 G3 A3 D4"),
    "Am": ("A2", "E2", "E3 G3 A3 C4"),
    "F": ("F2", "C3", "F3 A3 C4 E4"),
    "Dm": ("D3", "A2", "F3 A3 C4 D4"),
    "G": ("G2", "D3", "G3 A3 C4 D4"),
}

# A bar is its chord and eight quavers; a dot is a rest.
VERSE = [
    ("C", "E5 . G5 E5 . D5 C5 ."),
    ("Am", "A4 . . C5 . . . ."),
    ("F", "A4 C5 . E5 . D5 C5 ."),
    ("G", "D5 . . . . . . ."),
    ("C", "E5 . G5 E5 . D5 C5 ."),
    ("Am", "A5 . . G5 . E5 . ."),
    ("Dm", "D5 E5 . C5 . A4 . ."),
    ("G", "G4 . A4 D5 . . . ."),
]
BRIDGE = [
    ("F", "A5 . . G5 . . E5 ."),
    ("G", "D5 . . . . . G5 ."),
    ("C", "E5 . . D5 . . C5 ."),
    ("Am", "E5 . . . . . . ."),
    ("F", "C5 . . D5 . . E5 ."),
    ("Am", "G5 . . A5 . . E5 ."),
    ("Dm", "D5 . . C5 . . A4 ."),
    ("G", "D5 . . . . . . ."),
]
BREATHER = [(chord, "") for chord, _ in VERSE]
SECTIONS = [(VERSE, kalimba), (BRIDGE, glass), (BREATHER, None)]


def quaver(index):
    return (index // 2 + index % 2 * SWING) * BEAT


def backing(chord):
    root, second, voicing = CHORDS[chord]
    for index, note, gain in [(0, root, 0.55), (3, root, 0.35), (4, second, 0.45), (7, second, 0.25)]:
        yield quaver(index), gain, bass(hz(note), 0.7 if index % 2 == 0 else 0.24)
    for index, beats, gain in [(0, 1.3, 0.13), (3, 2.2, 0.11)]:
        for strum, note in enumerate(voicing.split()):
            yield quaver(index) + strum * 0.009, gain, electric_piano(hz(note), beats * BEAT)


def drums(seed):
    for index in range(8):
        yield quaver(index), 0.06 if index % 2 else 0.035, burst(0.07, 4500, 8000, seed + index, attack=0.012)
    for index in (0, 4):
        yield quaver(index), 0.4, glide(150, 52, 0.16, 0.06)
        yield quaver(index + 2), 0.14, burst(0.06, 1100, 2600, seed + index)


def melody(instrument, notes):
    for index, note in enumerate(notes.split()):
        if note != ".":
            yield quaver(index), 0.3, instrument(hz(note), 1.0)
            yield quaver(index) + BEAT, 0.06, instrument(hz(note), 1.0)


def hall():
    bars = [(chord, notes, lead) for section, lead in SECTIONS for chord, notes in section]
    layers = [
        (number * BAR + start, gain, signal)
        for number, (chord, notes, lead) in enumerate(bars)
        for start, gain, signal in [*backing(chord), *drums(8 * number), *melody(lead, notes)]
    ]
    return loop(room(mix(*layers), 0.22, 0.9), len(bars) * BAR)
