"""Icons of things: treasure, places and whatever lives in the sea."""

from vector import *

FIN = "M20 98C30 56 58 20 102 13C88 40 88 72 104 98Z"
BOLT = polygon("58,9 98,9 78,48 106,48 42,122 54,72 22,72", 4)
HEART = "M64 114C30 92 10 70 10 46C10 14 50 8 64 36C78 8 118 14 118 46C118 70 98 92 64 114Z"
DROP = "M64 9C78 34 103 54 103 80A39 39 0 0 1 25 80C25 54 50 34 64 9Z"


def coin():
    emblem = put(flat(FIN, "#C8680E", grow=6) + flat(FIN, "#FFF3B0"), 62, 67, 0.5)
    well = flat(oval(64, 62, 39), shade(GOLD)) + inside(oval(64, 62, 39), flat(oval(65, 67, 39), "#FFB41F"))
    return solid(oval(64, 64, 54), GOLD, well + emblem + gloss(32, 30))


def bucks():
    def note(colour):
        print_ = (line(box(22, 44, 84, 38, 8), 3, light(colour, 0.7)) + flat(oval(64, 63, 21), shade(colour))
                  + put(flat(FIN, WHITE), 64, 64, 0.3) + flat([oval(33, 63, 4), oval(95, 63, 4)], light(colour, 0.7)))
        return solid(box(13, 35, 102, 60, 8), colour, print_, depth=6)

    return put(note("#2FB457"), 64, 76, 0.97, 4) + put(note(GREEN), 63, 55, 0.97, -16)


def food():
    bone = solid([Line("M60 68L28 100", 14), oval(20, 95, 10), oval(33, 108, 10)], CREAM, depth=4)
    meat = "M40 70C38 44 54 10 86 11C106 12 118 26 117 46C115 76 82 90 58 88C48 86 42 80 40 70Z"
    return bone + solid(meat, "#F2703A", line("M78 62l9 7M88 50l9 7M66 68l6 6", 4, "#B83A22") + gloss(70, 29, 13), depth=10)


def gem(colour=PURPLE):
    facets = (flat(polygon("44,18 84,18 92,50 36,50"), WHITE, 0.5) + flat(polygon("10,50 34,18 44,18 36,50"), WHITE, 0.25)
              + flat(polygon("36,50 92,50 64,118"), WHITE, 0.18) + flat(polygon("92,50 120,50 64,118"), INK, 0.22))
    return solid(polygon("34,18 94,18 120,50 64,118 8,50", 6), colour, facets, depth=4) + sparkle(34, 30, 15)


def xp():
    return solid(star(64, 64, 59, 46, 8, 7), SEA, gloss(38, 28, 8)) + label("XP", 64, 81, 50)


def key(colour=GOLD):
    shape = [Line(oval(64, 27, 19), 17), Line("M64 52V119M64 115H84M64 95H80", 15)]
    return put(solid(shape, colour, gloss(50, 14, 7), depth=4), 62, 62, 0.98, -42)


def chest(is_open=False):
    def straps(*xs):
        return "".join(detail(box(x, 0, 13, 128), GOLD) for x in xs)

    base = solid(polygon("13,64 115,64 111,114 17,114", 7), WOOD, line("M0 90H128", 3, shade(WOOD)) + straps(24, 91))
    lock = detail(box(51, 56, 26, 31, 9), GOLD) + flat([oval(64, 68, 5), Line("M64 70v8", 4)], INK)
    if not is_open:
        lid = "M12 64V48Q12 20 40 20H88Q116 20 116 48V64Z"
        return base + solid(lid, "#DB8F48", line("M0 43H128", 3, WOOD) + straps(24, 91) + gloss(52, 30, 8, 0)) + lock
    lid = solid(polygon("20,66 12,12 116,12 108,66", 12), GOLD, flat(polygon("30,66 24,23 104,23 98,66", 7), "#7A3C22"))
    hoard = "".join(put(coin(), x, y, 0.32, x) for x, y in ((64, 44), (42, 54), (88, 52), (28, 66), (100, 66), (56, 62)))
    return lid + hoard + put(gem(AQUA), 78, 60, 0.3, 20) + base + shift(lock, 0, 10) + sparkle(102, 28)


def gift():
    ribbon = detail(box(54, 0, 20, 128), GOLD)
    bow = solid(Line("M64 40C44 2 16 30 46 39H82C112 30 84 2 64 40", 10), GOLD, depth=3)
    return (bow + solid(box(21, 60, 86, 57, 9), RED, flat(box(0, 60, 128, 18), shade(RED)) + ribbon)
            + solid(box(13, 42, 102, 26, 7), CORAL, ribbon + gloss(30, 51, 8, 0), depth=4))


def crown():
    tips = [oval(17, 42, 8), oval(64, 21, 9), oval(111, 42, 8)]
    return (solid([polygon("15,42 42,64 64,22 86,64 113,42 102,100 26,100", 3), *tips], GOLD, gloss(33, 70, 8, 65))
            + solid(box(23, 94, 82, 17, 8), "#FFB41F", depth=4, ink=4.5) + detail(polygon("64,56 76,72 64,87 52,72", 3), RED))


def trophy():
    handles = solid(Line("M34 26H14Q12 58 44 62M94 26H114Q116 58 84 62", 8), "#FFB41F", depth=3)
    cup = ["M30 12H98V40Q98 74 72 80V90L84 102H44L56 90V80Q30 74 30 40Z"]
    return (handles + solid(cup, GOLD, flat(star(65, 44, 19, 9, 5, 2), CREAM) + gloss(40, 34, 11, 88))
            + solid(box(34, 100, 60, 17, 5), WOOD, depth=4))


def medal(place, colour, ribbon):
    tails = solid(polygon("76,9 106,9 78,56 50,50", 3), shade(ribbon)) + solid(polygon("22,9 52,9 78,50 50,56", 3), ribbon)
    face = line(oval(64, 77, 30), 3, shade(colour)) + gloss(42, 54, 8)
    return tails + solid(oval(64, 79, 41), colour, face) + label(place, 64, 96, 54)


def skull():
    face = (flat([oval(43, 61, 14, 15), oval(85, 61, 14, 15), polygon("64,72 73,89 55,89", 4)], INK)
            + line("M55 102v16M73 102v16") + flat([oval(39, 56, 4), oval(81, 56, 4)], WHITE))
    return solid([oval(64, 55, 50, 44), box(37, 80, 54, 37, 12)], CREAM, face)


def egg():
    spots = flat([oval(82, 46, 10), oval(42, 76, 13), oval(82, 92, 12, 10), oval(106, 70, 6), oval(52, 112, 8)], AQUA)
    return solid("M64 9C90 9 107 52 107 78A43 41 0 0 1 21 78C21 52 38 9 64 9Z", "#FFF0CC", spots + gloss(48, 32, 11, -58), depth=10)


def ripple(ink=5):
    return solid(Line("M15 103q12-12 24 0t25 0t25 0t24 0", 15), AQUA, ink=ink, depth=4)


def fin():
    return solid(FIN, BLUE, flat("M40 0H128V52Q80 46 40 24Z", "#C4F2FF") + gloss(46, 62, 11, -60)) + ripple()


def jaws():
    gape = "M25 108C22 72 40 52 64 52S106 72 103 108Q64 116 25 108Z"
    upper = [put(flat(polygon("55,10 73,10 64,36", 2), WHITE), 64, 95, 1, turn, pivot=(64, 56)) for turn in range(-66, 67, 22)]
    lower = flat([polygon([(x - 9, 116), (x + 9, 116), (x, 95)], 2) for x in (40, 56, 72, 88)], WHITE)
    mouth = detail(gape, "#B01E48", flat(oval(64, 104, 24, 15), CORAL) + "".join(upper) + lower)
    eyes = "".join(detail(oval(x, 43, 6), WHITE) + flat(oval(x, 44, 3.5), INK) for x in (39, 89))
    head = "M10 119C8 66 32 22 56 10Q64 6 72 10C96 22 120 66 118 119Z"
    return solid(head, BLUE, flat("M15 120C14 76 38 38 64 32C90 38 114 76 113 120Z", WHITE) + mouth + gloss(55, 21, 7), depth=3) + eyes


def fish(colour=ORANGE):
    fins = solid([polygon("44,66 9,38 16,66 9,94", 6), "M52 42Q56 14 90 38Z", "M58 90Q60 112 84 94Z"], shade(colour), depth=3)
    stripes = "".join(line(d, 14) + line(d, 9, WHITE) for d in ("M72 30q-12 36 0 72", "M46 40q-7 26 0 52"))
    face = flat(oval(94, 58, 10), WHITE) + flat(oval(96, 58, 6), INK) + line("M100 78q7 3 14-3", 3.5)
    return fins + solid(oval(76, 66, 43, 31), colour, stripes + face)


def wave():
    curl = "M10 112C10 56 34 16 76 16C100 16 116 32 114 54C102 42 76 46 76 70C76 88 96 96 118 90V112Z"
    foam = flat([Line("M24 48C40 14 96 0 118 50", 18), oval(48, 34, 10), oval(68, 30, 11), oval(88, 32, 10), oval(104, 44, 10)], FOAM)
    return solid(curl, SEA, line("M34 102Q34 66 58 52M54 104Q50 88 56 74", 5, light(SEA)) + foam)


def bubbles():
    return "".join(solid(oval(x, y, r), "#8FE4FF", gloss(x - r * 0.35, y - r * 0.42, r * 0.36), depth=r * 0.2)
                   for x, y, r in ((48, 78, 37), (94, 33, 22), (104, 96, 13), (40, 20, 9)))


def palm(leaf=LEAF):
    """Its foot is at 64, 118."""
    trunk = solid("M53 118Q52 74 62 42H73Q66 78 73 118Z", WOOD, line("M50 100l26 3M50 82l26 3M52 64l24 4", 2.5, shade(WOOD)), 4, 2)
    frond = solid("M0 0C10-24 42-24 54 6C44-2 42 0 38 3L33-3C22 0 12 6 0 0Z", leaf, ink=4, depth=4)
    fronds = "".join(put(frond, 67, 42, size, turn, flip, (0, 0))
                     for size, turn, flip in ((0.8, -48, False), (0.8, 44, True), (0.85, 32, False), (0.85, -32, True), (1, -6, False), (1, 4, True)))
    return trunk + fronds + detail(oval(61, 47, 5), "#96552C") + detail(oval(73, 48, 5), "#96552C")


def island():
    return (solid("M18 106C26 72 102 72 110 106Z", SAND) + put(palm(), 62, 90, 0.78, pivot=(64, 118))
            + shift(ripple(), 0, 5))


def plot(top):
    return (solid(polygon("8,74 120,74 120,92 64,120 8,92", 7), WOOD)
            + solid(polygon("64,44 122,74 64,102 6,74", 9), top, ink=4, depth=5))


def land():
    lagoon = detail(oval(56, 78, 25, 11), AQUA, line("M38 81q4-3 8 0t8 0t8 0t8 0", 2.5, WHITE))
    return plot(SAND) + lagoon + put(palm(), 88, 70, 0.56, pivot=(64, 118)) + put(solid(FIN, BLUE, ink=9), 52, 64, 0.4)


def farm():
    door = detail(box(44, 72, 40, 50), CREAM) + flat(box(50, 78, 28, 36), shade(RED)) + line("M50 78l28 36M78 78l-28 36", 5, CREAM)
    return (solid(polygon("20,116 20,60 34,32 64,18 94,32 108,60 108,116", 4), RED, door + detail(oval(64, 49, 8), GOLD))
            + solid(Line("M14 66L31 31L64 15L97 31L114 66", 10), CREAM, depth=3))


def home():
    door = detail("M50 122V88a14 14 0 0 1 28 0V122Z", SEA)
    return (solid(box(86, 18, 16, 34, 3), STEEL) + solid(polygon("26,116 26,58 64,26 102,58 102,116", 7), "#FFF0CC", door)
            + solid(Line("M17 63L64 20L111 63", 17), RED, depth=5))


def shop():
    front = detail(box(31, 74, 32, 22, 3), "#8FE4FF") + detail(box(75, 74, 22, 50, 3), WOOD)
    awning = [polygon("24,14 104,14 119,50 9,50", 4)] + [oval(20 + 22 * i, 51, 11, 13) for i in range(5)]
    stripes = flat(["M40 10H56L53 50V70H31V50Z", "M72 10H88L97 50V70H75V50Z"], WHITE)
    return solid(box(20, 50, 88, 66, 6), SAND, front) + solid(awning, RED, stripes, depth=5)


def book():
    cover = flat(box(0, 0, 36, 128), shade(BLUE)) + line("M37 0V128", 3) + put(solid(FIN, GOLD, ink=8), 73, 57, 0.46)
    return (solid(box(20, 80, 86, 37, 10), CREAM, line("M36 107H106", 2, STEEL)) + detail("M74 96H92V121L83 114L74 121Z", RED)
            + solid(box(20, 10, 89, 86, 10), BLUE, cover, depth=5))


def quest():
    rows = "".join(line(f"M60 {y}H90", 6, WOOD) + line(f"M35 {y}l6 6l10-13", 6, "#35B23A") for y in (50, 79))
    return (solid(box(24, 20, 80, 88), "#FFF0CC", rows) + solid(box(14, 11, 100, 19, 10), SAND, depth=5)
            + solid(box(14, 99, 100, 19, 10), SAND, depth=5))


def chart():
    marks = (flat([box(46, 0, 36, 128)], WOOD, 0.22) + flat(["M0 10H50Q44 44 26 50T0 70Z", "M128 80Q96 84 84 120H128Z"], SEA)
             + line("M26 90h1M38 80h1M52 80h1M65 76h1M73 65h1", 7, shade(WOOD)) + line("M84 36l20 20M104 36l-20 20", 8, RED))
    return solid(polygon("11,26 46,15 82,26 117,15 117,102 82,113 46,102 11,113", 3), SAND, marks, depth=4)


def sword():
    blade = solid(polygon("64,-6 78,14 76,88 52,88 50,14", 3), "#E4EEFC", flat(box(64, -10, 20, 100), STEEL), depth=2)
    return (blade + solid(Line("M64 94V116", 11), WOOD, depth=2) + solid(oval(64, 123, 8), GOLD, depth=3)
            + solid(Line("M42 91H86", 12), GOLD, depth=4))


def shield(colour=BLUE):
    outline = "M64 10Q86 24 110 24C112 72 98 102 64 119C30 102 16 72 18 24Q42 24 64 10Z"
    field = put(solid(outline, colour, flat(box(64, 0, 64, 128), INK, 0.16) + gloss(40, 46, 13, -70), ink=4), 64, 62, 0.72)
    return solid(outline, "#E4EEFC", field, depth=5)


def flame():
    outer = "M60 8C84 18 90 38 86 52Q96 48 99 38C120 76 106 119 64 119C24 119 10 84 30 50Q34 60 42 62C38 42 62 32 60 8Z"
    return solid(outer, "#FF5F2E", put(flat(DROP, GOLD), 64, 84, 0.56) + put(flat(DROP, CREAM), 64, 98, 0.27))


def team():
    def member(colour):
        return solid(FIN, colour, gloss(48, 60, 11, -60), ink=7) + ripple(ink=7)

    return put(member(RED), 94, 44, 0.54) + put(member(GOLD), 34, 44, 0.54) + put(member(BLUE), 62, 86, 0.7)


def coin_pile():
    def stack(x, bottom, count):
        def chip(y):
            top = flat(oval(x, y, 22, 8), "#FFE066") + line(oval(x, y, 13, 4), 2, shade(GOLD))
            return solid([oval(x, y, 22, 8), box(x - 22, y, 44, 9), oval(x, y + 9, 22, 8)], "#FFB41F", top, 3.5, 3)

        return "".join(chip(bottom - 12 * i) for i in range(count))

    return stack(62, 80, 6) + stack(98, 94, 4) + stack(30, 96, 3) + put(coin(), 68, 95, 0.48, -8) + sparkle(104, 26)


def bucks_pile():
    return "".join(put(bucks(), x, y, 0.62, turn) for x, y, turn in ((42, 90, 6), (87, 90, 10), (64, 48, 0))) + sparkle(108, 26)
