"""The game's loops. Each row of a score is a bar: its chord, then its melody."""

from instruments import (bass, bell, bongo, brass, chip, clap, clavinet, conga, cymbal, droplet, hat, kick, marimba, pad,
                         shaker, snare, steel_drum, surf_guitar, tom, ukulele, whistle, wood_block)
from notation import Backing, Drum, Melody, Song

VERSE, CHORUS = slice(0, 8), slice(8, 16)
OPENINGS, TURNS = slice(0, None, 8), slice(7, None, 8)

CALYPSO = Song(116, """
    C  | E5 -  G5 C6 -  G5 E5 G5
    F  | A5 -  -  F5 -  A5 C6 -
    G  | B5 -  G5 D5 -  G5 B5 A5
    C  | G5 -  -  E5 -  .  .  .
    C  | E5 -  G5 C6 -  G5 E5 G5
    F  | A5 -  -  C6 -  D6 C6 A5
    G  | G5 -  B5 D6 -  B5 A5 B5
    C  | C6 -  -  C6 .  .  .  .
    F  | .  A5 A5 A5 C6 -  A5 -
    C  | .  G5 G5 G5 C6 -  G5 -
    G  | .  F5 F5 F5 B5 -  A5 G5
    C  | E5 -  G5 -  C5 -  .  .
    F  | .  A5 A5 A5 C6 -  A5 -
    Am | .  E5 E5 E5 A5 -  C6 -
    Dm | D6 -  C6 A5 -  F5 A5 -
    G  | G5 -  .  G5 F5 E5 D5 -
""", [
    Melody(steel_drum, 0.8, 0.1, octave=-1),
    Melody(bell, 0.16, -0.4, CHORUS),
    Backing(ukulele, 0.3, -0.5, line=". 1+3+5+8 . 1+3+5+8 . 1+3+5+8 8+5+3 ."),
    Backing(marimba, 0.2, 0.6, CHORUS, line="1 . 5 8 . 5 10 8"),
    Backing(bass, 0.5, lowest="F2", line="1 - . 3 - . 5 -"),
    Drum(kick, 0.55, row="X...X..."),
    Drum(wood_block, 0.16, 0.4, row="X..X..X."),
    Drum(conga, 0.26, -0.4, row="......Xx......XX"),
    Drum(shaker, 0.2, 0.5, row="XxxxXxxxXxxxXxxx"),
    Drum(bongo, 0.35, 0.3, TURNS, row="........X.xXx.XX"),
])

DEEP_CURRENT = Song(104, """
    Dm | D5 -  .  A4 D5 E5 F5 -
    Dm | A5 -  -  G5 F5 -  E5 -
    Bb | D5 -  .  Bb4 D5 E5 F5 -
    C  | G5 -  -  E5 C5 -  .  .
    Dm | D5 -  .  A4 D5 E5 F5 -
    F  | A5 -  -  C6 A5 -  F5 -
    Gm | G5 -  Bb5 A5 -  G5 F5 -
    A  | E5 -  -  -  C#5 - A4 -
    Bb | F5 -  -  -  Bb5 - A5 -
    F  | A5 -  -  -  F5 -  C5 -
    Gm | D5 -  -  G5 -  A5 Bb5 -
    Dm | A5 -  -  -  -  -  .  .
    Bb | F5 -  -  -  Bb5 - D6 -
    C  | C6 -  -  -  G5 -  E5 -
    Gm | G5 -  -  F5 -  E5 D5 -
    A  | E5 -  -  -  -  -  .  .
""", [
    Melody(marimba, 0.75, 0.1),
    Melody(whistle, 0.3, -0.2, CHORUS),
    Backing(pad, 0.26, -0.3, lowest="F3"),
    Backing(droplet, 0.17, 0.7, lowest="F4", line="1 . 5 8 . 5 10 . 8 . 5 12 . 8 5 ."),
    Backing(bass, 0.5, lowest="F2", line="1 - - 1 . 1 5 -"),
    Drum(kick, 0.6, row="X..xX..."),
    Drum(conga, 0.28, -0.4, row="....X..x....X.x."),
    Drum(shaker, 0.13, 0.4, row="xXxXxXxX"),
    Drum(tom, 0.4, 0, TURNS, row="....X.XX"),
], room=0.45)

SURF = Song(152, """
    Am | A3 -  C4 E4 A4 -  G4 E4
    Am | G4 A4 -  E4 -  -  .  .
    D  | D4 -  F#4 A4 D5 - C5 A4
    Am | C5 A4 -  E4 -  -  .  .
    Am | A3 -  C4 E4 A4 -  G4 E4
    C  | G4 C5 -  G4 -  E4 G4 -
    F  | A4 -  F4 -  C5 -  A4 -
    E  | B4 B4 A4 A4 G#4 G#4 E4 E4 D4 D4 C4 C4 B3 B3 G#3 G#3
    F  | C5 -  -  A4 -  C5 F5 -
    G  | D5 -  -  B4 -  G4 B4 D5
    C  | E5 -  -  C5 -  G4 C5 D5
    Am | E5 -  D5 C5 A4 -  .  .
    F  | C5 -  -  A4 -  C5 F5 -
    G  | G5 -  -  D5 -  B4 D5 -
    E  | E5 E5 .  E5 E5 .  D5 B4
    E  | E5 E5 D5 D5 B4 B4 A4 A4 G#4 G#4 E4 E4 D4 D4 B3 B3
""", [
    Melody(surf_guitar, 0.5, 0.15),
    Melody(brass, 0.22, -0.3, CHORUS),
    Backing(clavinet, 0.3, -0.6, line=". . 1+3+5 1+3+5 . . 1+3+5 ."),
    Backing(bass, 0.45, lowest="E2", line="1 1 3 3 5 5 8 5"),
    Drum(kick, 0.6, row="X...Xx.."),
    Drum(snare, 0.42, row="..XX..X."),
    Drum(clap, 0.25, -0.3, CHORUS, row="..XX..X."),
    Drum(hat, 0.2, 0.5, row="XxXxXxXx"),
    Drum(tom, 0.4, -0.2, TURNS, row="........XxXxXxXX"),
    Drum(cymbal, 0.22, 0.4, OPENINGS),
], room=0.3)

GULP = Song(134, """
    F  | F5 .  C5 F5 A5 .  F5 .
    Dm | D5 F5 .  A5 -  G5 F5 .
    Gm | G5 .  D5 G5 Bb5 . G5 .
    C  | C6 B5 C6 G5 -  .  E5 .
    F  | F5 .  C5 F5 A5 .  F5 .
    Dm | D5 F5 .  A5 -  C6 D6 .
    C  | C6 .  Bb5 G5 E5 . G5 .
    F  | F5 .  C5 .  F4 .  .  .
    Bb | D5 -  F5 Bb5 -  .  Bb5 A5
    F  | A5 -  F5 C5 -  .  C5 C#5
    Gm | D5 G5 .  G5 Bb5 A5 G5 .
    F  | A5 G#5 A5 C6 - .  .  .
    Bb | D6 -  Bb5 F5 - .  F5 G5
    Dm | A5 -  F5 D5 -  .  E5 F5
    G  | G5 .  B5 .  D6 .  B5 .
    C  | C6 .  G5 .  E5 D5 C5 E5
""", [
    Melody(chip, 0.42, 0.1),
    Melody(marimba, 0.45, -0.3, octave=-1),
    Backing(ukulele, 0.34, 0.5, line=". . 1+3+5 . . . 1+3+5 1+3+5"),
    Backing(droplet, 0.2, -0.6, CHORUS, lowest="F4", line="1 5 8 5 10 8 5 3"),
    Backing(bass, 0.55, lowest="D2", line="1 . 8 . 5 . 8 5"),
    Drum(kick, 0.6, row="X...X..."),
    Drum(clap, 0.36, row="..X...X."),
    Drum(hat, 0.18, 0.4, row="X.XxX.Xx"),
    Drum(wood_block, 0.25, -0.4, TURNS, row="..........X.X.X."),
], swing=0.63, room=0.14)

REEF_VERSE = """
    Gm | G4 .  .  Bb4 . .  C5 .  D5 -  .  F5 D5 -  .  .
    Gm | .  .  D5 .  C5 Bb4 . C5 -  .  Bb4 . G4 -  .  .
    C  | G4 .  .  Bb4 . .  C5 .  E5 -  .  G5 E5 -  .  .
    Gm | .  .  F5 .  D5 .  C5 Db5 D5 - -  -  .  .  .  .
    Gm | G4 .  .  Bb4 . .  C5 .  D5 -  .  F5 D5 -  .  .
    Bb | .  .  F5 .  G5 F5 .  D5 -  .  F5 .  Bb4 - .  .
    Eb | Eb5 - .  Eb5 . .  G5 -  -  .  F5 .  Eb5 - .  .
    D  | D5 .  D5 .  .  .  F#5 - A5 -  -  -  .  .  .  .
"""
REEF_CHORUS = """\
    Eb | G5 -  -  Bb5 - G5 F5 Eb5
    F  | F5 -  -  A5 -  F5 C5 -
    Gm | D5 -  G5 -  A5 Bb5 - A5
    Gm | G5 -  -  -  .  D5 Eb5 F5
    Eb | G5 -  -  Bb5 - G5 F5 Eb5
    F  | F5 -  -  A5 -  C6 A5 -
    Cm | G5 -  Eb5 - C5 -  Eb5 -
    D  | D5 -  .  D5 C5 A4 F#4 .
"""

REEF_FUNK = Song(120, REEF_VERSE + REEF_CHORUS, [
    Melody(steel_drum, 0.5, 0.2),
    Melody(brass, 0.45, -0.2, octave=-1),
    Backing(clavinet, 0.38, 0.6, line=". . 3+5+8 . . 3+5+8 . 1 . . 3+5+8 . 1 3+5+8 . ."),
    Backing(pad, 0.2, -0.5, CHORUS),
    Backing(bass, 0.55, lowest="D2", line="1 - . 1 . . 8 . 1 - . 5 . 5 8 ."),
    Drum(kick, 0.65, row="X..x..X.X.x....."),
    Drum(snare, 0.42, row="....X..x....X..."),
    Drum(hat, 0.2, -0.4, row="XxXxXxXxXxXxXxXx"),
    Drum(bongo, 0.24, 0.5, CHORUS, row="..X..x.X..X..xX."),
    Drum(cymbal, 0.2, 0.3, OPENINGS),
], swing=0.52)

REEF_AT_REST = Song(92, REEF_VERSE, [
    Melody(marimba, 0.7, 0.2),
    Backing(pad, 0.28, -0.4),
    Backing(bass, 0.45, lowest="D2", line="1 - - 1 5 - - ."),
    Drum(conga, 0.3, -0.3, row="..X...Xx"),
    Drum(shaker, 0.15, 0.4, row="XxXxXxXx"),
], room=0.4)

BATTLE = Song(144, """
    Em | E4 -  -  B4 -  -  E5 -
    Em | D5 E5 D5 B4 -  -  G4 A4
    C  | G4 -  -  C5 -  -  E5 -
    D  | F#5 E5 D5 A4 - -  .  .
    Em | E4 -  -  B4 -  -  E5 -
    G  | G5 -  F#5 D5 - -  B4 D5
    Am | E5 -  -  C5 -  A4 C5 E5
    B  | D#5 - -  -  B4 .  B4 B4
    C  | E5 -  -  -  G5 -  E5 -
    D  | F#5 - -  -  A5 -  F#5 -
    G  | G5 -  F#5 G5 - D5 B4 D5
    Em | E5 -  -  -  -  .  E5 F#5
    C  | G5 -  -  E5 -  -  C5 -
    Am | A5 -  -  E5 -  -  C5 E5
    B  | F#5 - .  F#5 F#5 . D#5 -
    B  | B4 -  -  -  A4 G4 F#4 -
""", [
    Melody(brass, 0.6, 0.1),
    Melody(brass, 0.3, -0.3, octave=-1),
    Melody(bell, 0.14, 0.5, CHORUS, octave=1),
    Backing(ukulele, 0.26, -0.6, lowest="E3", line="8 1 5 8 1 5 8 1 10 1 5 8 1 5 8 5"),
    Backing(pad, 0.22, 0.5, CHORUS),
    Backing(bass, 0.48, lowest="E2", line="1 - 1 1 1 - 1 1 1 - 1 1 5 - 8 -"),
    Drum(kick, 0.55, row="X.X.X.X."),
    Drum(tom, 0.45, -0.2, row="X..X..Xx"),
    Drum(snare, 0.38, 0.2, row="....X..x.x..X.xx"),
    Drum(snare, 0.3, 0.2, TURNS, row="........xxxxXXXX"),
    Drum(cymbal, 0.26, -0.4, slice(0, None, 4)),
], room=0.28)

ISLAND_STROLL = Song(100, """
    G  | B4 -  D5 G5 -  -  F#5 G5
    Em | E5 -  -  B4 -  -  .  .
    C  | C5 -  E5 G5 -  -  A5 G5
    D  | F#5 - -  D5 -  -  .  .
    G  | B4 -  D5 G5 -  -  A5 B5
    C  | C6 -  B5 G5 -  E5 -  .
    D  | D5 -  F#5 A5 - G5 F#5 -
    G  | G5 -  -  -  -  .  .  .
    C  | E5 G5 .  E5 C6 -  G5 -
    Cm | Eb5 G5 . Eb5 C6 - G5 -
    G  | D5 G5 .  A5 B5 -  D5 -
    E  | E5 -  -  G#5 B5 - .  .
    Am | C6 -  B5 A5 -  E5 -  .
    A  | C#5 - E5 A5 -  G5 -  E5
    D  | F#5 - A5 -  F#5 - E5 -
    D  | D5 -  -  -  .  .  A4 A#4
""", [
    Melody(whistle, 0.5, 0.1, VERSE),
    Melody(marimba, 0.6, 0.2, CHORUS),
    Melody(bell, 0.16, -0.3, CHORUS),
    Backing(ukulele, 0.42, -0.4, line="1+3+5+8 - 1+3+5+8 8+5+3 - 8+5+3 1+3+5+8 8+5+3"),
    Backing(bass, 0.42, lowest="E2", line="1 - - . 5 - . 5"),
    Drum(kick, 0.35, row="X...x..."),
    Drum(wood_block, 0.13, 0.5, row="..X...X."),
    Drum(shaker, 0.16, 0.4, row="XxXxXxXx"),
    Drum(bongo, 0.2, -0.5, CHORUS, row="...x..Xx"),
], swing=0.64)

ADVERT_JINGLE = Song(160, """
    D  | D5 F#5 A5 .  A5 B5 A5 .
    G  | G5 B5 D6 .  B5 -  G5 .
    A  | E5 A5 C#6 . C#6 B5 A5 G5
    D  | F#5 - A5 -  D5 -  .  .
    D  | D5 F#5 A5 .  A5 B5 A5 .
    G  | G5 B5 D6 .  E6 -  D6 .
    A  | C#6 . A5 .  B5 .  C#6 .
    D  | D6 -  A5 -  D6 .  .  .
""", [
    Melody(bell, 0.4, 0.2),
    Melody(marimba, 0.5, -0.1, octave=-1),
    Backing(ukulele, 0.4, -0.4, line="1+3+5 - 1+3+5+8 8+5+3 - 8+5+3 1+3+5+8 -"),
    Backing(bass, 0.45, lowest="D2", line="1 . 5 . 8 . 5 ."),
    Drum(kick, 0.5, row="X...X..."),
    Drum(clap, 0.35, 0.2, row="..X...X."),
    Drum(shaker, 0.16, 0.5, row="XxXxXxXx"),
])

MUSIC = {
    "Sounds/Main/menubgm": CALYPSO,
    "Sounds/Main/bg": DEEP_CURRENT,
    "Sounds/Main/SharkAttackbg": SURF,
    "Sounds/Gulpfin/bg": GULP,
    "Sounds/Reefbite/bg": REEF_FUNK,
    "Sounds/Reefbite/startBG": REEF_AT_REST,
    "Sounds/Battle/bg": BATTLE,
    "Sounds/Habitat/bg": ISLAND_STROLL,
    "Ads/jingle": ADVERT_JINGLE,
}
