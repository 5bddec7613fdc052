"""A picture for each type of quest."""

from icons import ICONS
from scenery import *
from shark import swimming
from things import fish, palm


def burst(colour):
    return flat(box(0, 0, 256, 256), colour) + flat(rays(128, 128, 200, 12), WHITE, 0.18) + glow(128, 128, 130, strength=0.6)


def collector():
    return (burst(PURPLE) + swimming(152, 68, 0.36, -6, colour=RED, markings=GOLD) + swimming(94, 118, 0.34, -6, colour=GOLD, markings=INK)
            + swimming(140, 182, 0.48, -6))


def rivals():
    stars = "".join(put(ICONS["star"], x, y, 0.2, x) for x, y in ((46, 160), (74, 144), (36, 192)))
    return (burst(ORANGE) + swimming(146, 192, 0.44, -8, True, colour=RED, markings=GOLD, is_dizzy=True) + stars
            + swimming(120, 90, 0.46, -6) + put(ICONS["crown"], 164, 40, 0.34, 8))


def appetite():
    return (burst(SEA) + swimming(28, 132, 0.82, -8) + put(fish(), 208, 160, 0.52, 10) + put(fish(GOLD), 208, 62, 0.38, -20)
            + put(ICONS["bubbles"], 170, 214, 0.3))


def beach():
    sea = solid("M-10 178q22-16 46 0t46 0t46 0t46 0t46 0t46 0V270H-10Z", SEA)
    return (burst("#7FDCFF") + solid(oval(190, 180, 92, 40), SAND) + stand(palm(), 190, 154, 1.1) + stand(parasol(), 122, 164, 0.56, -12)
            + cloud(58, 56, 0.6) + sea + put(ICONS["fin"], 76, 178, 0.9, flip=True) + put(ICONS["trophy"], 190, 202, 0.56, 8))


def video():
    coins = "".join(put(ICONS["coin"], x, y, size, x) for x, y, size in ((50, 190, 0.42), (94, 212, 0.34), (212, 56, 0.34)))
    return burst(AQUA) + put(ICONS["advert"], 116, 102, 1.4, -8) + coins + put(ICONS["coin-pile"], 180, 182, 0.9)


QUESTS = {101: collector, 103: rivals, 104: appetite, 106: beach, 108: video}


def pictures():
    for number, scene in QUESTS.items():
        yield f"Store/Quest/quest-{number}", Drawing(framed(scene()), (192, 192), (256, 256))
