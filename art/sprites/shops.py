"""What the shops and offers show: a plot for each element's land, a pen for each farm, price buttons and the advert's phone."""

import cards
import things
from icons import ICONS
from scenery import *
from things import coin, coin_pile, crown, fish, palm


def pool(colour, x=128, y=176, width=52):
    return detail(oval(x, y, width, width * 0.42), colour, line(f"M{x - 32} {y + 6}q8-6 16 0t16 0t16 0t16 0", 3.5, light(colour, 0.8)))


def fin(x, y, scale=0.5):
    return put(solid(things.FIN, BLUE, ink=8), x, y, scale)


def plot(top, side, body):
    slab = solid(polygon("12,168 244,168 244,196 128,250 12,196", 12), side, flat(box(128, 160, 128, 96), INK, 0.16))
    return slab + solid(polygon("128,112 248,168 128,224 8,168", 16), top, ink=4, depth=8) + body


def windmill():
    sails = [put(detail(box(57, -2, 15, 40, 3), CREAM, line("M57 11h15M57 24h15", 2, WOOD)), 64, 44, 1, turn, pivot=(64, 44)) for turn in range(35, 360, 90)]
    return detail(polygon("52,40 76,40 86,118 42,118", 4), CORAL, flat(box(57, 96, 14, 24, 5), INK)) + "".join(sails) + detail(oval(64, 44, 6), GOLD)


def cannon():
    barrel = put(solid([box(14, 48, 92, 34, 14), box(98, 43, 14, 44, 5)], "#56648C", gloss(44, 57, 12, 0), 4), 64, 70, 1, -22)
    spokes = line("M52 78V118M32 98H72M38 84L66 112M66 84L38 112", 3, shade(WOOD))
    return barrel + solid(oval(52, 98, 20), WOOD, spokes, 4) + detail(oval(52, 98, 5), GOLD)


def temple():
    stone = "#D8F4EC"
    columns = "".join(detail(box(x, 50, 14, 58), stone, line(f"M{x + 7} 50V108", 2, shade(stone))) for x in (20, 45, 69, 94))
    return columns + detail(box(10, 104, 108, 14, 3), stone) + detail(polygon("6,54 64,16 122,54", 4), stone, flat(oval(64, 40, 7), GOLD))


def crystals(colour):
    def shard(x, scale, turn):
        return stand(solid(polygon("48,118 44,40 64,10 84,40 80,118", 3), colour, flat(box(64, 0, 40, 128), INK, 0.14), 4), x, 118, scale, turn)

    return shard(44, 0.66, -26) + shard(84, 0.72, 24) + shard(64, 1, 0)


# By element: the ground, its side, and what stands on it from back to front.
LANDS = [
    (SAND, WOOD, stand(palm(), 176, 156, 1.2) + pool(AQUA, 112, 172, 62) + fin(108, 146, 0.62)),
    ("#7A5068", "#54384E", stand(volcano(), 122, 164, 1.3) + pool("#FF6A2A", 128, 192, 36) + put(things.flame(), 202, 150, 0.4)),
    (GREEN, WOOD, stand(kelp(), 128, 152, 1.2) + stand(kelp(), 66, 174, 0.85) + stand(kelp(), 192, 174, 0.9, flip=True) + pool(AQUA, 128, 188, 40)),
    ("#D4F4C8", SAND, cloud(52, 66, 0.62) + stand(windmill(), 148, 164, 1.3) + pool(AQUA, 92, 178, 40) + cloud(214, 120, 0.42)),
    ("#F4C078", "#B0683C", stand(rock("#D08848"), 138, 156, 1.3) + stand(rock("#D08848"), 198, 178, 0.55) + pool(AQUA, 106, 182, 44) + fin(104, 164, 0.42)),
    ("#FFF0A0", ROCK, stand(coral(GOLD), 84, 168, 1) + stand(coral(ORANGE), 188, 174, 0.75) + pool(SEA, 130, 188, 40) + put(solid(things.BOLT, "#FFE83C"), 152, 64, 0.8)),
    ("#F4C4F4", "#8A58B8", stand(crystals(PINK), 128, 160, 1.25) + stand(crystals(PURPLE), 56, 180, 0.5) + pool("#B8F0FF", 138, 188, 40) + sparkle(200, 70, 18) + sparkle(56, 86, 12)),
    ("#8088E0", "#484C98", put(cards.moon(), 150, 64, 0.9) + stand(rock(), 64, 168, 0.66) + pool("#3A50C0", 136, 174, 58) + fin(138, 150, 0.55)),
    ("#FFD860", ORANGE, put(cards.sun(), 84, 62, 0.85) + stand(palm(), 186, 162, 0.95) + pool(AQUA, 96, 174, 42) + put(coin_pile(), 152, 172, 0.5)),
    (STEEL, ROCK, stand(galleon(), 150, 156, 1.15, 4) + stand(cannon(), 96, 200, 0.8)),
    (GREEN, PURPLE, stand(castle(), 128, 172, 1.1) + put(crown(), 128, 34, 0.45) + pool(SEA, 128, 196, 36)),
    ("#70E0C8", "#2A8C88", stand(kelp(), 48, 172, 0.7) + put(cards.trident(), 128, 40, 0.55) + stand(temple(), 128, 188, 1.15) + stand(coral(CORAL), 204, 184, 0.5)),
]


def shrimp():
    body = Line("M92 44C60 14 18 44 34 80Q44 100 70 98", 26)
    rings = line("M58 20V52M26 44L52 62M22 88L52 76M50 112L58 84", 3, shade(CORAL))
    return (line("M100 40Q116 20 96 8M104 46Q126 40 120 18", 3) + solid(polygon("72,98 102,80 100,116", 5), ORANGE, ink=4, depth=3)
            + solid(body, "#FF9088", rings, 4) + flat(oval(90, 40, 5), INK))


def clam():
    ribs = line("M64 92L26 44M64 92L50 24M64 92L78 24M64 92L102 44", 3, shade(PINK))
    lid = [oval(32, 54, 18), oval(51, 36, 19), oval(77, 36, 19), oval(96, 54, 18), polygon("18,64 64,30 110,64 64,98")]
    return solid(lid, PINK, ribs, 4) + detail(oval(64, 78, 17), WHITE, gloss(58, 72, 5)) + solid("M14 86Q64 102 114 86Q104 118 64 118T14 86Z", PURPLE, ink=4)


def crab():
    half = (solid(Line("M36 88L12 98M40 98L22 114M34 76L20 52", 7), RED, ink=3.5, depth=2) + detail("M20 58C-4 50 4 22 16 18L22 36L34 22C44 36 38 56 20 58Z", RED)
            + line("M52 66V50", 6) + detail(oval(52, 47, 8), WHITE) + flat(oval(53, 47, 4), INK))
    return half + put(half, flip=True) + solid(oval(64, 84, 38, 25), RED, line("M52 86q12 10 24 0", 4) + gloss(44, 72, 7), 4)


def tower(x, top):
    return (solid(Line(f"M{x - 16} 160L{x - 9} {top}M{x + 16} 160L{x + 9} {top}M{x - 14} 140L{x + 11} {top + 14}", 5), WOOD, ink=3, depth=2)
            + stand(hut(), x, top + 4, 0.48))


def pen(water, stock, behind=""):
    """A ring of floats round the water that the stock lives in."""
    ring = Line(oval(128, 186, 106, 48), 15)
    stripes = flat([box(x, 120, 20, 130) for x in range(30, 230, 44)], WHITE)
    ripples = line("M56 196q8 6 16 0M112 216q8 6 16 0t16 0M184 198q8 6 16 0", 3.5, FOAM)
    return behind + solid(oval(128, 186, 106, 48), water, ripples) + solid(ring, ORANGE, stripes, 4, 4) + stock


def swarm(creature, *places):
    return "".join(put(creature, *place) for place in places)


FARMS = [
    pen(AQUA, stand(kelp(), 128, 180, 1.35) + stand(kelp(GREEN), 72, 198, 0.95) + stand(kelp(GREEN), 186, 200, 1, flip=True)),
    pen(AQUA, swarm(shrimp(), (132, 84, 0.95, 10), (76, 160, 0.66, -20), (180, 164, 0.66, 20, True))),
    pen("#8CE8E0", swarm(clam(), (128, 118, 1.15), (68, 176, 0.55, -10), (188, 178, 0.55, 10)) + sparkle(200, 60, 16)),
    pen(SAND, swarm(crab(), (134, 120, 1.1), (72, 180, 0.52, -8), (184, 186, 0.48, 8)), stand(parasol(), 72, 156, 1.05, -6)),
    pen(SEA, swarm(fish(STEEL), (62, 128, 0.56, -45), (108, 66, 0.56, -15), (176, 76, 0.56, 25), (132, 128, 0.6), (200, 140, 0.52, 55), (112, 182, 0.56, -10))),
    pen(SEA, swarm(fish(BLUE), (128, 150, 1.05, -18)), tower(52, 84) + tower(204, 84) + tower(128, 58)),
]


def price_button(colour):
    """As the interface's own buttons; sliced at 36."""
    face = box(5, 5, 150, 76, 26)
    return Drawing(flat(box(5, 5, 150, 86, 26), INK, grow=4.5) + flat(box(5, 5, 150, 86, 26), mix(shade(colour), INK, 0.2))
                   + fade(face, colour, mix(colour, shade(colour), 0.4)) + fade(box(11, 10, 138, 28, 18), (WHITE, 0.35), (WHITE, 0.08)), (160, 96))


def phone():
    screen = detail(box(76, 42, 104, 168, 10), PURPLE, flat(rays(128, 124, 140, 10), WHITE, 0.18) + detail(polygon("108,94 160,124 108,154", 8), WHITE))
    case = solid(box(64, 20, 128, 214, 28), CREAM) + screen + line("M116 31h24M118 222h20", 5, SLATE)
    coins = swarm(coin(), (34, 110, 0.42, -15), (222, 64, 0.36, 15), (46, 190, 0.32))
    return put(case, 128, 128, 1, -9, pivot=(128, 128)) + coins + put(coin_pile(), 196, 196, 0.85) + sparkle(40, 48, 15)


def pictures():
    for number, land in enumerate(LANDS, 1):
        yield f"ProductLand/l{number}", Drawing(plot(*land), (256, 256))
    for number, farm in enumerate(FARMS, 1):
        yield f"Farm/{number}a-static", Drawing(farm, (256, 256))
    yield "Button/buy-bg", price_button(GREEN)
    yield "Button/buy-bg-coin", price_button(GOLD)
    yield "Button/watch-ad-disabled", Drawing(ICONS["advert"] + silhouette(ICONS["advert"], STEEL, 0.6))
    yield "Store/advert-phone", Drawing(phone(), (320, 320), (256, 256))
