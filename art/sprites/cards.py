"""The flags and badges of the twelve elements, and the cards that creatures stand on."""

import things
from icons import ICONS
from vector import *

CARD = (192, 240)


def leaf():
    veins = line("M16 112L88 40M46 82V56M46 82H74M66 62V42M66 62H88", 5, shade(GREEN))
    return solid([Line("M16 112L40 88", 9), "M28 98C0 44 52 14 114 14C114 76 84 124 28 98Z"], "#8CE84A", veins)


def wind():
    return solid(Line("M14 44H58A15 15 0 1 0 45 22M14 68H96A17 17 0 1 0 82 42M28 92H72A12 12 0 1 1 62 111", 13), WHITE, depth=4)


def mountain():
    snow = flat("M0 0H128V44H72L62 58L52 46L40 58L30 44Z", CREAM)
    return solid(polygon("6,110 52,12 76,60 90,44 122,110", 8), "#E0A060", snow + flat(polygon("52,12 128,128 66,128"), INK, 0.18))


def spell():
    return solid(star(56, 70, 56, 20, 4, 5), "#FFD0F4") + sparkle(100, 28, 20) + sparkle(102, 102, 13)


def moon():
    return solid("M62 11A54 54 0 1 0 115 80A43 43 0 0 1 62 11Z", "#FFF2B8") + sparkle(94, 40, 18)


def sun():
    return solid(star(64, 64, 61, 40, 10, 3), "#FFE45C", depth=4) + detail(oval(64, 64, 31), GOLD, gloss(52, 48))


def trident():
    tips = [polygon([(x, y - 12), (x + 13, y + 14), (x - 13, y + 14)], 2) for x, y in ((26, 32), (64, 18), (102, 32))]
    return solid([Line("M26 40V52Q26 78 64 78T102 52V40M64 24V115", 13), *tips], GOLD, depth=4)


# In the order of their ids, from 1.
ELEMENTS = [
    ("#1E9CF0", solid(things.DROP, "#A8ECFF", gloss(47, 66, 13, -62), depth=10)),
    ("#E83A30", things.flame()),
    ("#2AA84E", leaf()),
    ("#62CCE4", wind()),
    ("#A86A3C", mountain()),
    ("#F0D020", solid(things.BOLT, "#FFFBD0")),
    ("#E052C4", spell()),
    ("#5558C8", moon()),
    ("#FF8A1E", sun()),
    ("#8892B0", ICONS["battle"]),
    ("#9248F0", things.crown()),
    ("#14BCA4", trident()),
]
RARITIES = {1: "#FFB020", 2: "#B45CFF", 3: "#2E9CFF", 4: "#4CCB52", 5: "#8CA4C8"}


def flag(colour, emblem):
    cloth = polygon("18,10 110,10 110,122 64,104 18,122", 6)
    return (solid(cloth, colour, depth=6) + solid(Line("M13 11H115", 9), GOLD, ink=4, depth=3) + put(emblem, 64, 60, 0.63))


def level_badge(colour, emblem):
    """The middle is left free for a number."""
    return solid(oval(64, 68, 51), colour, flat(oval(64, 66, 38), INK, 0.35)) + put(emblem, 24, 24, 0.38)


def card(colour, decoration):
    shape = box(5, 5, 182, 230, 26)
    scene = (fade(box(0, 0, *CARD), light(colour, 0.2), colour, shade(colour)) + flat(rays(96, 104, 220, 12), WHITE, 0.13)
             + glow(96, 104, 96, light(colour, 0.85), 0.85) + decoration
             + flat("M0 204q24-14 48 0t48 0t48 0t48 0V240H0Z", shade(colour), 0.8) + line(shape, 9, light(colour, 0.6)))
    return Drawing(flat(shape, INK, grow=4.5) + inside(shape, scene), CARD)


def pictures():
    for number, (colour, emblem) in enumerate(ELEMENTS, 1):
        backdrop = card(colour, "".join(put(emblem, x, y, size, turn, opacity=0.28) for x, y, size, turn in
                                        ((36, 40, 0.32, -14), (160, 52, 0.24, 16), (30, 164, 0.22, 10), (160, 170, 0.32, -10))))
        yield f"Icons/element-{number}", Drawing(solid(oval(64, 64, 55), colour) + put(emblem, 64, 62, 0.68))
        yield f"Element/Flag/element-flag-{number}", Drawing(flag(colour, emblem))
        yield f"Element/LevelBG/fighter-level-element-{number}", Drawing(level_badge(colour, emblem), (72, 72), (128, 128))
        yield f"Element/Icon/btn-product-cell-element-{number}", backdrop
        yield f"Store/Background/background-{number}", backdrop
        yield f"Store/ProductUpdate/Background/CardLevelBack{number}", backdrop

    glints = [(34, 38, 15), (160, 164, 14), (158, 44, 11), (30, 150, 10), (118, 24, 8), (20, 92, 7), (174, 104, 7), (62, 182, 7)]
    for rarity, colour in RARITIES.items():
        yield f"Rarity/Background/background-rarity-{rarity}", card(
            colour, flat([twinkle(*glint) for glint in glints[:2 * (5 - rarity)]], WHITE, 0.9))
        yield f"Rarity/Background/rarity-name-bg-{rarity}", Drawing(solid(box(5, 5, 246, 54, 24), colour, ink=4.5), (256, 64))
