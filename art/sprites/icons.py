"""Every icon by name, with the signs of the interface. A new icon is one more row of ICONS."""

import things
from vector import *

ARROW = polygon("64,8 116,66 85,66 85,118 43,118 43,66 12,66", 8)
TRIANGLE = polygon("28,10 118,64 28,118", 16)
STAR = star(64, 69, 64, 32, 5, 9)


def sign(path, colour=WHITE, width=23):
    return solid(Line(path, width), colour, depth=6)


def advert():
    holes = flat([box(x, y, 9, 11, 2) for x in (15, 104) for y in (32, 49, 66, 83)], CREAM)
    return solid(box(9, 22, 110, 84, 16), PURPLE, holes) + put(solid(TRIANGLE, WHITE, ink=8), 63, 63, 0.46)


def lock(shackle, colour):
    keyhole = flat([oval(64, 79, 9), Line("M64 82V98", 8)], INK)
    return solid(Line(shackle, 13), STEEL, depth=4) + solid(box(20, 56, 88, 61, 16), colour, keyhole + gloss(35, 69, 7))


def gear():
    teeth = [polar(64, 64, radius, 45 * i + turn) for i in range(8) for radius, turn in ((41, -15), (56, -10), (56, 10), (41, 15))]
    return solid(polygon(teeth, 4) + oval(64, 64, 19), STEEL, line(oval(64, 64, 29), 3, shade(STEEL)), depth=5)


def speaker(colour):
    return solid(polygon("10,45 32,45 66,14 66,114 32,83 10,83", 7), colour)


def phone(colour):
    return put(solid(box(39, 15, 50, 98, 12), WHITE, detail(box(48, 28, 32, 62, 3), colour) + flat(oval(64, 101, 3), INK), depth=4), turn=8)


def crossed(x, y):
    return put(solid(Line("M32 32L96 96M96 32L32 96", 27), RED, ink=10), x, y, 0.44)


def clock():
    ticks = flat([oval(*polar(64, 63, 31, 90 * i), 3) for i in range(4)], SLATE)
    return (solid(oval(64, 64, 54), SEA, depth=5) + detail(oval(64, 63, 39), WHITE) + ticks + line("M64 41V63L80 73", 7)
            + flat(oval(64, 63, 5), RED))


def eye():
    iris = detail(oval(64, 64, 25), SEA) + flat(oval(64, 64, 13), INK) + flat(oval(55, 54, 7), WHITE)
    return solid("M8 64C34 16 94 16 120 64C94 112 34 112 8 64Z", WHITE, iris)


def hand():
    glove = [Line("M52 19V76", 22), Line("M72 56V80M89 61V84M104 68V86", 18), Line("M22 70L48 97", 20), box(41, 66, 72, 42, 22)]
    return solid(glove, WHITE, line("M63 52V68M81 57V70M97 63V73", 3.5), depth=5) + solid(box(50, 106, 52, 14, 6), SEA, depth=3, ink=4.5)


def panic(colour, mark):
    return solid(star(64, 64, 60, 44, 10, 3), colour, depth=5) + mark


def scream():
    eyes = "".join(detail(oval(x, 52, 13, 15), WHITE) + flat(oval(x, 53, 4.5), INK) for x in (44, 82))
    mouth = detail(oval(63, 92, 15, 15), "#B01E48", flat(oval(63, 106, 12, 9), CORAL))
    return solid(oval(62, 66, 52), GOLD, eyes + mouth) + put(solid(things.DROP, "#8FE4FF", ink=11), 107, 29, 0.36)


ICONS = {
    "coin": things.coin(),
    "bucks": things.bucks(),
    "food": things.food(),
    "material": things.gem(),
    "xp": things.xp(),
    "coin-pile": things.coin_pile(),
    "bucks-pile": things.bucks_pile(),
    "key": things.key(),
    "key-empty": things.key(SLATE),
    "star": solid(STAR, GOLD, gloss(50, 50, 9)),
    "star-empty": solid(STAR, SLATE),
    "heart": solid(things.HEART, RED, gloss(33, 36, 12), depth=10),
    "heart-empty": solid(things.HEART, SLATE, depth=10),
    "advert": advert(),
    "play": solid(TRIANGLE, WHITE),
    "close": sign("M30 30L98 98M98 30L30 98"),
    "check": sign("M22 68L51 97L106 32", WHITE, 25),
    "back": sign("M84 22L40 64L84 106", width=25),
    "next": sign("M44 22L88 64L44 106", width=25),
    "plus": sign("M64 24V104M24 64H104", width=27),
    "arrow": solid(ARROW, WHITE),
    "info": solid(oval(64, 64, 54), SEA, gloss(34, 32)) + detail([oval(64, 35, 9), Line("M64 63V93", 17)], WHITE),
    "lock": lock("M40 60V40a24 24 0 0 1 48 0V60", GOLD),
    "gear": gear(),
    "sound-on": speaker(WHITE) + solid(Line("M83 48q10 16 0 32M100 30q26 34 0 68", 9), GREEN, ink=4, depth=2),
    "sound-off": speaker(STEEL) + crossed(99, 64),
    "vibration-on": phone(SEA) + solid(Line("M22 34l-9 15l9 15l-9 15l7 13M108 36l7 13l-9 15l9 15l-9 15", 7), GREEN, ink=4, depth=2),
    "vibration-off": phone(SLATE) + crossed(94, 92),
    "home": things.home(),
    "shop": things.shop(),
    "book": things.book(),
    "quest": things.quest(),
    "battle": put(things.sword(), 64, 64, 0.95, -43) + put(things.sword(), 64, 64, 0.95, 43),
    "team": things.team(),
    "map": things.chart(),
    "island": things.island(),
    "farm": things.farm(),
    "land": things.land(),
    "chest": things.chest(),
    "chest-open": things.chest(is_open=True),
    "gift": things.gift(),
    "crown": things.crown(),
    "trophy": things.trophy(),
    "medal-1": things.medal(1, GOLD, RED),
    "medal-2": things.medal(2, STEEL, BLUE),
    "medal-3": things.medal(3, "#E8935A", LEAF),
    "clock": clock(),
    "skull": things.skull(),
    "upgrade": solid(ARROW, GREEN, gloss(50, 41, 11, -48)),
    "evolve": sign("M28 106L64 78L100 106", PINK, 20) + sign("M28 66L64 36L100 66", PURPLE, 23) + sparkle(104, 24, 16) + sparkle(22, 28, 10),
    "eye": eye(),
    "fin": things.fin(),
    "jaws": things.jaws(),
    "fish": things.fish(),
    "wave": things.wave(),
    "bubbles": things.bubbles(),
    "egg": things.egg(),
    "hand": hand(),
    "attack": put(things.sword(), 66, 62, 1.05, 45),
    "defence": things.shield(),
    "speed": sign("M22 28L52 64L22 100", SEA, 21) + sign("M70 28L102 64L70 100", AQUA, 21),
    "power": things.flame(),
    "panic-1": panic(RED, detail([polygon("53,28 75,28 70,74 58,74", 6), oval(64, 92, 8)], WHITE)),
    "panic-2": panic(GOLD, label("!?", 64, 88, 70)),
    "panic-3": scream(),
}

# The icon of each resource, with its names in the resource bar and among a battle's winnings.
RESOURCES = [("coin", "coins", "coin"), ("food", "foods", "food"), ("bucks", "bucks", "gems"),
             ("material", "evo-materials", "evo"), ("xp", "xpr", "xp")]


def pictures():
    for name, icon in ICONS.items():
        yield f"Icons/{name}", Drawing(icon)
    for icon, in_bar, in_winnings in RESOURCES:
        yield f"ResourceBar/{in_bar}", Drawing(ICONS[icon])
        yield f"Fight/WinLoose/win-resource-{in_winnings}", Drawing(ICONS[icon])
