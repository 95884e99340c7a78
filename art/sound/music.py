"""The tunes, each a verse and a chorus of eight bars. `sequencer` explains the notation."""

from functools import partial

from . import mastering
from .instruments import keys, lead, mallet, stab
from .sequencer import Section, Tune, render

FOUR_ON_THE_FLOOR = "x...x...x...x..."
BACKBEAT = "....x.......x..."
OFFBEATS = "..x...x...x...x."
SILENT = "."

# Bright disco pop in C major.
NEON_ARCADE = Tune(tempo=118, swing=0.08, chord_voice=stab, sections=(
    Section(
        bars=(("F", "A4 C5 . F5 - C5 F5 G5"), ("G", "D5 - . D5 B4 - G4 ."),
              ("Em", "G4 B4 . E5 - B4 E5 G5"), ("Am", "E5 - . E5 C5 - A4 ."),
              ("F", "A4 C5 . F5 - C5 F5 A5"), ("G", "G5 - . G5 E5 D5 - E5"),
              ("C", "C5 - - - . G4 A4 C5"), ("C", "D5 - E5 - G5 - . .")),
        voice=mallet, kick=FOUR_ON_THE_FLOOR, snare=BACKBEAT, hat="o.x.o.xoo.x.o.xo", open_hat=SILENT,
        bass="1-.1..8.1-.1.58.", chords="..x...x-..x..x..", arpeggio=SILENT),
    Section(
        bars=(("F", "A5 - A5 G5 - F5 G5 A5"), ("G", "B5 - A5 G5 - D5 - ."),
              ("Em", "G5 - G5 E5 - D5 E5 G5"), ("Am", "C6 - B5 A5 - E5 - ."),
              ("Dm", "F5 - A5 C6 - A5 F5 A5"), ("G", "G5 - D5 E5 - G5 - D5"),
              ("Am", "E5 - D5 C5 - A4 C5 D5"), ("C", "C5 - - - - . . .")),
        voice=lead, kick=FOUR_ON_THE_FLOOR, snare=BACKBEAT, hat="oo.ooo.ooo.ooo.o", open_hat=OFFBEATS,
        bass="1.8.1.8.1.8.1588", chords="x-.x-.x-..x-.x-.", arpeggio="1234123412341324"),
))

# A strolling, swung funk in D minor.
NIGHT_MARKET = Tune(tempo=100, swing=0.28, chord_voice=keys, sections=(
    Section(
        bars=(("Dm", "D5 - . F5 . . A5 - . G5 F5 . D5 - . ."), ("Gm", ". . G5 . F5 G5 . Bb5 - - G5 - . . . ."),
              ("C", "C5 - . E5 . . G5 - . F5 E5 . C5 - . ."), ("F", ". . F5 . E5 F5 . A5 - - F5 - . . . ."),
              ("Bb", "Bb4 - . D5 . . F5 - . E5 D5 . F5 - . ."), ("Gm", ". . G5 . F5 D5 . Bb4 - - D5 - . . . ."),
              ("A", "E5 - . C#5 . . A4 - . C#5 E5 . G5 - F5 ."), ("A", "E5 - - - . . . . . . A4 . C#5 . E5 .")),
        voice=mallet, kick="x.....x...x.....", snare="....x..o....x...", hat="x.xox.x.xox.x.xo", open_hat=SILENT,
        bass="1--..18...1-.5.8", chords="x--...x-...x--..", arpeggio=SILENT),
    Section(
        bars=(("Bb", "F5 - - D5 . . F5 - A5 - - - G5 - F5 ."), ("C", "G5 - - E5 . . C5 - - - . . C5 D5 E5 ."),
              ("Am", "E5 - - C5 . . E5 - G5 - - - F5 - E5 ."), ("Dm", "F5 - - D5 . . A4 - - - . . D5 E5 F5 ."),
              ("Gm", "G5 - - D5 . . G5 - Bb5 - - - A5 - G5 ."), ("A", "A5 - - E5 . . C#5 - E5 - - - G5 - - ."),
              ("Dm", "F5 - E5 D5 - - A4 - C5 - D5 - - - - ."), ("A", ". . . . . . . . E5 . C#5 . A4 - . .")),
        voice=lead, kick="x..o..x...x..o..", snare="....x..o.o..x...", hat="xoxoxoxoxoxoxo..", open_hat=".......x",
        bass="1-.1..8.1.1-.585", chords="x-.x--..x-.x-.x.", arpeggio="..3..4..2..3..4."),
))

# Driving synthesiser rock in E minor.
LIVE_WIRE = Tune(tempo=124, swing=0, chord_voice=stab, sections=(
    Section(
        bars=(("Em", "E4 . E4 B4 - A4 G4 A4"), ("Em", "B4 - E5 - D5 B4 - ."),
              ("C", "E4 . E4 C5 - B4 G4 A4"), ("D", "A4 - D5 - A4 F#4 - ."),
              ("Em", "E4 . E4 B4 - A4 G4 A4"), ("G", "B4 - G5 - F#5 D5 - ."),
              ("Am", "E5 - C5 A4 - C5 E5 -"), ("B", "D#5 - - B4 - - F#5 -")),
        voice=lead, kick=FOUR_ON_THE_FLOOR, snare=BACKBEAT, hat="o.xoo.xoo.xoo.xo", open_hat=SILENT,
        bass="1.111.111.111.81", chords="x-.x-.x-........", arpeggio="1.3.2.4.1.3.2.4."),
    Section(
        bars=(("C", "G5 - - E5 - - G5 A5"), ("D", "F#5 - - D5 - - A4 ."),
              ("Bm", "F#5 - - D5 - - F#5 A5"), ("Em", "G5 - F#5 E5 - - B4 ."),
              ("C", "G5 - - E5 - - G5 A5"), ("D", "A5 - - F#5 - - A5 B5"),
              ("Em", "B5 - A5 G5 - E5 G5 -"), ("B", "F#5 - - D#5 - B4 - .")),
        voice=lead, kick=FOUR_ON_THE_FLOOR, snare=BACKBEAT, hat="xo.oxo.oxo.oxo.o", open_hat=OFFBEATS,
        bass="1181118111811585", chords="x-.x-.x-.x-.x-x.", arpeggio="1324132413241432"),
))

CLIPS = {
    "lobby_0": (mastering.MUSIC, partial(render, NEON_ARCADE)),
    "lobby_1": (mastering.MUSIC, partial(render, NIGHT_MARKET)),
    "play_0": (mastering.MUSIC, partial(render, LIVE_WIRE)),
}
