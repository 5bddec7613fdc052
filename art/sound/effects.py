"""Every effect: its path under Sounds/, what it is for, how it is made, and its loudness against the others."""

from typing import Callable, NamedTuple

from dsp import mix, noise, reverb, struck, vibrato
from foley import (blast, blip, bubbles, buzz, chomp, clink, coins, creak, crunch, fanfare, gulp, punch, slide_whistle,
                   sparkle, splash, squawk, submerged, thud, voice, whoosh)
from instruments import (bass, bell, brass, chip, cymbal, droplet, marimba, pad, snare, steel_drum, surf_guitar, tom, ukulele,
                         wood_block)
from notation import phrase

# In decibels: what is heard again and again stands back.
SOFT, FAINT = -3, -6


class Effect(NamedTuple):
    path: str
    purpose: str
    make: Callable
    level: float = 0


def variants(path, purpose, make, settings, level=0):
    return [Effect(f"{path}{index}", purpose, lambda s=setting: make(s), level) for index, setting in enumerate(settings)]


def chime(instrument, step, line, glitter=0.0):
    notes = phrase(instrument, step, line)
    return reverb(mix((0, 1, notes), (step, 0.22, sparkle(glitter))) if glitter else notes)


def countdown():
    """Ten seconds of ticks that rise and grow."""
    ticks = [(second, 0.5 + 0.05 * second, marimba(660 * 2 ** (second / 12), 0)) for second in range(10)]
    tocks = [(beat / 2, 0.3, wood_block(800 if beat % 2 else 1150)) for beat in range(20)]
    return mix(*ticks, *tocks)


def evolution(rise, chord):
    return reverb(mix((0, 0.6, whoosh(rise * 1.3, 300, 1500, 6000)), (0, 0.25, slide_whistle(rise, 260, 520, 1560)),
                      (0, 0.3, bubbles(12, rise)), (rise, 0.6, thud(65, 0.12)), (rise, 0.35, cymbal()),
                      (rise, 0.8, phrase(brass, 0.55, chord)), (rise, 0.35, sparkle(0.8))), 0.3, 1)


def surf_finale():
    lead = "A3 C#4 E4 A4 - E4 A4 B4 D5 - A4 D5 E5 - B4 E5 F#5 E5 D5 B4 C#5 D5 E5 G#5 A4+E5+A5 - - - - -"
    low = "A2 A2 A2 A2 A2 A2 A2 A2 D3 D3 D3 D3 E3 E3 E3 E3 D3 D3 D3 D3 E3 E3 E2 E2 A2 - - - - -"
    step = 0.16
    drums = [(2 * step * beat, 0.5, snare() if beat % 2 else tom()) for beat in range(12)]
    return reverb(mix((0, 0.6, phrase(surf_guitar, step, lead)), (0, 0.5, phrase(bass, step, low)), *drums,
                      (24 * step, 0.5, cymbal())), 0.3, 1)


def comic_fall(pitch):
    return mix((0, 0.7, punch(95)), (0.1, 0.35, slide_whistle(0.8, pitch, pitch * 0.7, pitch / 4)), (0.9, 0.9, splash(0.7)))


INTERFACE = [
    Effect("Main/TapButton", "any button", lambda: mix((0, 1, blip(0.09, 520, 980)), (0, 0.35, wood_block(1500))), SOFT),
    Effect("Main/PlayButton", "a match is started", lambda: mix(
        (0, 1, chime(steel_drum, 0.07, "G4 C5 E5+G5")), (0, 0.5, whoosh(0.35, 500, 4000)))),
    Effect("Main/CoinFlyFX", "coins fly to their counter", lambda: reverb(coins(14, 0.8)), SOFT),
    Effect("Main/SharkUpgrade", "a creature gains a level; the quests open", lambda: chime(marimba, 0.06, "C5 E5 G5 C6+E6", 0.3)),
    Effect("Main/GillForge", "a creature evolves", lambda: evolution(0.8, "C4+G4+C5+E5")),
    Effect("Main/ProductBuyButton", "a purchase", lambda: mix(
        (0, 0.6, crunch(0.07, 2500)), (0.08, 1, chime(bell, 0.08, "G5 E6+G6")), (0.12, 0.4, coins(6, 0.3)))),
    Effect("Main/rewardProgress", "a step towards a reward", lambda: chime(droplet, 0.055, "C5 D5 E5 G5 A5 C6"), SOFT),
    Effect("Main/rewardProgressDone", "a reward is earned", lambda: chime(steel_drum, 0.09, "E5 G5 C6 . G5 E5+C6+E6 -", 0.9)),
    Effect("Main/Denied", "locked, or too dear", lambda: mix((0, 1, buzz(0.1, 220, 208)), (0.13, 1, buzz(0.17, 175, 160))), SOFT),
    Effect("Keys/collectKeySFx", "a key is picked up", lambda: mix((0, 0.6, coins(4, 0.1)), (0.03, 1, chime(bell, 0.07, "A5 C#6 E6 A6")))),
    Effect("Keys/tapRewardSFX", "a chest is chosen", lambda: mix(
        (0, 1, wood_block(520)), (0.06, 0.5, clink(1900)), (0.08, 0.6, whoosh(0.3, 800, 3500))), SOFT),
    Effect("Keys/rewardBoxOpenSFX", "a chest opens", lambda: mix(
        (0, 0.7, wood_block(700)), (0.03, 0.6, creak(0.22, 55, 80, 130)), (0.22, 0.4, thud(140, 0.03)),
        (0.22, 0.8, chime(bell, 0.05, "F5 A5 C6 F6", 0.6)))),
]

ARENA = [
    *variants("Main/AttackSFX", "a quick bite", chomp, (0.8, 0.9, 1, 1.15), SOFT),
    *variants("Main/SharkBiteSFX", "a shark is eaten", lambda size: mix(
        (0, 1, chomp(size)), (0.17, 0.7, chomp(size * 0.85)), (0.38, 0.5, gulp(330 / size))), (1.2, 1.4, 1.6)),
    *variants("Main/PanicSFX", "a man panics", lambda cry: voice(*cry), [
        ("uaaa", 0.6, (170, 310, 290, 210)), ("uoaou", 0.55, (160, 300, 180)), ("aaii", 0.45, (220, 340, 380, 260)),
        ("oaoaoa", 0.7, (200, 290, 230, 320, 190))], FAINT),
    *variants("Main/femalePanicSFX", "a woman panics", lambda cry: voice(*cry, throat=1.2), [
        ("eiii", 0.42, (480, 760, 800, 700)), ("aaaa", 0.62, (430, 660, 640, 480)), ("iaaa", 0.5, (520, 720, 450)),
        ("uoou", 0.45, (380, 520, 700, 520))], FAINT),
    *variants("Main/upperWatrerLooseSfx", "knocked out at the surface", comic_fall, (1500, 1200, 1850)),
    Effect("Main/LevelUpSFX", "the shark grows", lambda: mix(
        (0, 0.35, slide_whistle(0.25, 250, 780)), (0.05, 1, chime(steel_drum, 0.06, "G4 B4 D5 G5+B5", 0.4)))),
    Effect("Main/SpeedUpSound", "a dash", lambda: mix((0, 1, whoosh(0.6, 300, 2200, 3200)), (0.1, 0.25, bubbles(10, 0.5, 800))), SOFT),
    Effect("Main/SharkJumpSFX", "a leap from the water", lambda: mix((0, 1, splash(0.55)), (0.03, 0.25, slide_whistle(0.35, 300, 950)))),
    Effect("Main/CountdownSFX", "the last ten seconds, a tick each; play it once", countdown),
    Effect("Main/DeathSFX", "the player is eaten", lambda: mix(
        (0, 1, chomp(1.7)), (0.15, 0.45, voice("auau", 0.7, (330, 260, 120))), (0.4, 0.3, bubbles(9, 0.7, 420)))),
    Effect("Main/VictorySFX", "a win", lambda: fanfare(
        0.12, "G4 C5 E5 G5 - E5 F5 A5 E5+G5+C6 - - - - -", "C3 - - E3 - - F3 G3 C3 - - - - -", 8)),
    Effect("Main/DefeatSFX", "a loss", lambda: reverb(mix(
        (0, 1, phrase(brass, 0.17, "G4 - Eb4 - D4 F4 Eb3+G3+C4 - - - -")), (0, 0.5, phrase(bass, 0.17, "C3 - Ab2 - G2 - C2 - - - -"))))),
    Effect("Main/endSceneBgMusic", "the closing scene at the beach", surf_finale, SOFT),
    Effect("Main/upperWaterWinningAnimSound", "time is up at the beach", lambda: mix(
        (0, 1, splash(1.1)), (0.1, 0.7, chime(steel_drum, 0.09, "A4 C#5 E5 A5 . E5 C#5+A5 -")),
        (0.5, 0.2, voice("uuou", 0.6, (330, 560, 520, 400))))),
    Effect("Main/upperWaterLosingAnimSound", "a loss at the beach", lambda: mix(
        (0, 1, splash()), (0.15, 0.6, chime(ukulele, 0.18, "E5 C5 B4 A3+C4+E4+A4 - - -")))),
    Effect("Main/underWaterWinningAnimSound", "time is up under water", lambda: mix(
        (0, 0.5, bubbles(22, 1.4)), (0, 0.5, phrase(pad, 1.1, "D4+F#4+A4")), (0, 1, chime(marimba, 0.08, "D4 F#4 A4 D5 F#5 A5 D6", 1)))),
    Effect("Main/underWaterLosingAnimSound", "the shark sinks", lambda: submerged(mix(
        (0, 1, phrase(marimba, 0.2, "A4 F4 E4 C#4 D3+D4")), (0, 0.5, bubbles(16, 1.3, 380)), (0, 0.2, slide_whistle(1.1, 500, 130))))),
    Effect("Main/tapBoostSFX", "a tap on the boost meter", lambda: mix((0, 1, blip(0.12, 380, 1300)), (0, 0.4, whoosh(0.12, 1500, 5000))), SOFT),
    Effect("Main/Splash", "something falls into the water", splash, SOFT),
    Effect("Main/MissileLaunch", "a missile is fired", lambda: mix(
        (0, 0.7, thud(120, 0.04)), (0, 1, whoosh(0.8, 700, 2800, 4200)), (0.1, 0.1, slide_whistle(0.6, 900, 2100))), SOFT),
    Effect("Main/MissileBlast", "a missile or a mine bursts", lambda: mix((0, 1, blast(1.1)), (0.12, 0.45, splash(0.9)))),
    Effect("Main/BoatRam", "a boat is rammed", lambda: mix(
        (0, 0.8, thud(75, 0.09)), (0, 0.7, wood_block(310)), (0.02, 1, crunch(0.35, 900)), (0.12, 0.4, creak(0.3, 90, 50)),
        (0.15, 0.5, splash(0.6)))),
    Effect("Main/Shock", "an electric shock", lambda: mix(
        (0, 0.6, buzz(0.5, 110, 150, 95) * vibrato(0.5, 24, 0.9)), (0, 0.9, crunch(0.5, 3500))), SOFT),
]

MINI_GAMES = [
    Effect("Gulpfin/SharkDeathSFX", "a rival shark dies", lambda: mix(
        (0, 1, punch(105)), (0.08, 0.5, blip(0.5, 700, 140)), (0.15, 0.35, bubbles(8, 0.45)))),
    Effect("Gulpfin/healthPickUpSFX", "a heart is picked up", lambda: mix((0, 0.6, gulp(420)), (0.08, 1, chime(bell, 0.09, "F5 A5+C6")))),
    Effect("Gulpfin/evolveSFX", "the shark evolves", lambda: evolution(0.25, "F4+A4+C5+F5")),
    Effect("Gulpfin/powerClock", "extra time is picked up", lambda: mix(
        *[(0.05 * tick, 0.7, wood_block(900 + 160 * tick)) for tick in range(4)], (0.2, 1, chime(bell, 0.06, "C6 G6")))),
    Effect("Gulpfin/timeWarningSFX", "one tick of the last seconds", lambda: mix((0, 1, wood_block()), (0, 0.6, chip(880, 0.12))), SOFT),
    Effect("Gulpfin/timeFinishedSFX", "time is over", lambda: reverb(mix(
        *[(strike / 20, 0.93**strike, clink(1320 if strike % 2 else 1480)) for strike in range(14)], (0.7, 0.8, bell(1320, 0))))),
    *variants("Reefbite/panicScubaSFXs", "a diver panics", lambda pitch: mix(
        (0, 1, submerged(voice("uouo", 0.55, (pitch, pitch * 1.6, pitch * 1.1), wobble=0.09))), (0.05, 0.6, bubbles(12, 0.6))),
        (170, 215, 270), FAINT),
    *variants("Reefbite/panicBirdSFXs", "a gull panics", lambda call: squawk(*call), [(900, 2), (1080, 3), (780, 2)], FAINT),
    Effect("Reefbite/ScreamSFX", "a long scream", lambda: reverb(voice("uaaaao", 1.0, (260, 480, 470, 420, 230), 1.1)), SOFT),
    Effect("Reefbite/sharkHitSFX", "a rival's bite lands", lambda: mix((0, 1, punch(85)), (0.03, 0.7, chomp(1.3)))),
    Effect("Reefbite/criticalHealthSFX", "the shark is starving", lambda: mix(
        *[(at, 0.6, thud(pitch)) for at, pitch in [(0, 75), (0.17, 62), (0.56, 75), (0.73, 62)]],
        (0, 0.7, phrase(chip, 0.14, "A5 F5 . . A5 F5")))),
    Effect("Reefbite/victoryBreachSFX", "the winning leap", lambda: mix(
        (0, 1, splash(1.3)), (0, 0.5, whoosh(1, 300, 4000)), (0.3, 0.7, chime(steel_drum, 0.08, "G4 B4 D5 G5 B5 D6+G6", 0.9)))),
]

HABITAT = [
    Effect("Habitat/collectCrab", "food is picked up", lambda: mix((0, 1, blip(0.1, 330, 900)), (0.04, 0.3, wood_block(1900))), FAINT),
    Effect("Habitat/unlockHabitat", "a land opens", lambda: mix(
        (0, 0.5, thud(110)), (0, 0.5, whoosh(0.5, 500, 4500)), (0.05, 1, chime(ukulele, 0.08, "G4 B4 D5 G5 . G4+D5+G5+B5 - - -", 1)))),
    Effect("Habitat/habitatBuyProgression", "a coin is paid or caught", lambda: mix((0, 1, blip(0.06, 780, 1050)), (0, 0.3, clink(2350))), FAINT),
    Effect("Habitat/coinFlipping", "coins burst out", lambda: mix((0, 0.7, blip(0.1, 250, 700)), (0.02, 1, coins(7, 0.3))), SOFT),
    Effect("Habitat/coinFlyToStorage", "a coin reaches the bar", lambda: mix((0, 0.6, clink(1568)), (0.045, 1, clink(2349))), FAINT),
    *variants("Habitat/feedSoundList", "a mouthful, each a note higher", lambda note: mix(
        (0, 0.9, chomp(0.75)), (0.03, 0.7, phrase(marimba, 0.1, note))), "G4 A4 B4 D5 E5 G5".split(), SOFT),
    Effect("Habitat/eggHatch", "an egg hatches", lambda: mix(
        (0, 0.7, crunch(0.06, 2600)), (0.18, 1, crunch(0.14, 2100)), (0.34, 0.7, blip(0.1, 300, 1000)),
        (0.4, 0.6, chime(bell, 0.07, "D5 G5 B5 D6", 0.5)))),
]

BATTLE = [
    Effect("Battle/start", "the fight begins", lambda: fanfare(0.11, "E4 . E4 E4 E4+B4+E5 - - -", "E2 . E2 E2 E2 - - -", 4)),
    Effect("Battle/lunge", "a fighter charges", lambda: whoosh(0.3, 350, 1800, 900), FAINT),
    *variants("Battle/hit", "a blow lands", punch, (95, 120, 150), SOFT),
    Effect("Battle/strongHit", "a blow lands on a weak element", lambda: mix(
        (0, 1, punch(80)), (0.04, 0.6, blast(0.5)), (0.04, 0.4, clink(1050)))),
    Effect("Battle/knockOut", "a fighter falls", lambda: mix(
        (0, 1, punch(70)), (0.1, 0.3, slide_whistle(0.5, 900, 200)), (0.3, 0.3, sparkle(0.5)), (0.6, 0.6, thud(70)))),
    Effect("Battle/victory", "the battle is won", lambda: fanfare(
        0.13, "B4 E5 . E5 G5 - F#5 A5 - B4+E5+G#5+B5 - - - - -", "E2 - - - C3 - D3 - - E3 - - - - -", 9)),
    Effect("Battle/defeat", "the battle is lost", lambda: reverb(mix(
        (0, 1, phrase(brass, 0.22, "B4 G4 A4 F#4 G3+B3+E4 - - -")), (0.88, 0.8, tom()), (0.88, 0.5, bass(82.4, 0.9))), 0.3, 1)),
    *variants("Battle/star", "a star of the result lands", lambda note: mix(
        (0, 0.4, struck(noise(0.1, 2000, 8000), 0.02)), (0, 1, chime(bell, 0.05, note, 0.2))), ("E5+B5", "G#5+E6", "B5+G#6"), SOFT),
]

EFFECTS = INTERFACE + ARENA + MINI_GAMES + HABITAT + BATTLE
