"""Landmarks and plants for illustrations. Each is about 110 tall and has its foot at 64, 118."""

from vector import *


def stand(piece, x, y, scale=1, turn=0, flip=False):
    return put(piece, x, y, scale, turn, flip, (64, 118))


def cloud(x, y, scale=1):
    lobes = [box(4, 66, 120, 26, 13), oval(38, 64, 20), oval(66, 56, 26), oval(96, 68, 17)]
    return put(solid(lobes, WHITE, ink=0, depth=6), x, y, scale)


def bubble(x, y, radius):
    return (flat(oval(x, y, radius), WHITE, 0.14) + line(oval(x, y, radius), 1.5 + radius / 12, WHITE, 0.65)
            + gloss(x - radius * 0.35, y - radius * 0.4, radius * 0.3))


def rock(colour=ROCK):
    return solid(polygon("14,118 24,78 56,58 94,70 114,118", 12), light(colour, 0.15), flat(polygon("66,84 120,64 120,120 78,120"), INK, 0.16))


def hut():
    walls = line("M40 60V118M88 60V118", 2.5, shade(WOOD)) + flat("M52 120V94a12 12 0 0 1 24 0V120Z", "#5A3020")
    thatch = "M64 22Q84 56 118 76L100 80L92 74L80 83L66 76L52 83L40 75L28 81L10 76Q44 56 64 22Z"
    return solid(box(26, 66, 76, 52, 4), WOOD, walls, 4) + solid(thatch, GOLD, line("M58 48L44 68M70 48L84 68", 3, shade(GOLD)), 4)


def house(roof):
    openings = detail(box(37, 80, 20, 44, 6), SEA) + detail(box(71, 80, 19, 17, 3), GOLD)
    return solid(box(26, 60, 76, 58, 3), CREAM, openings) + solid(polygon("14,68 40,30 88,30 114,68", 5), roof)


def parasol():
    canopy = "M14 62C22 16 106 16 114 62Q98 54 82 62Q64 54 46 62Q30 54 14 62Z"
    return detail(Line("M64 50V116", 5), CREAM) + solid(canopy, RED, flat("M64 22Q44 36 46 66H82Q84 36 64 22Z", WHITE))


def lighthouse():
    stripes = flat(["M30 58L98 48V64L30 74Z", "M30 92L98 82V98L30 108Z"], RED)
    return (flat(["M64 28L-8 10V44Z", "M64 28L136 10V44Z"], "#FFF2A0", 0.7) + detail(box(53, 19, 22, 20), GOLD)
            + detail(polygon("47,20 64,4 81,20", 2), RED) + solid(polygon("51,40 77,40 85,118 43,118"), WHITE, stripes, 3.5, 3)
            + detail(box(45, 36, 38, 6, 2), BLUE))


def big_wheel():
    seats = [polar(64, 54, 43, 45 * i) for i in range(8)]
    spokes = "".join(f"M64 54L{x:.1f} {y:.1f}" for x, y in seats)
    cars = "".join(solid(box(x - 7, y - 4, 14, 13, 5), colour, ink=2.5, depth=3) for (x, y), colour in zip(seats, (RED, GOLD, GREEN, PURPLE) * 2))
    return (solid([Line(oval(64, 54, 43), 3.5), Line(spokes, 2)], WHITE, ink=2, depth=1)
            + solid(Line("M42 116L64 54L86 116", 6), CORAL, ink=3, depth=2) + cars + detail(oval(64, 54, 6), GOLD))


def volcano():
    lava = solid("M40 30H88V58Q82 66 78 56Q76 88 68 80Q64 58 58 60Q52 74 46 62Z", "#FF6A2A", ink=0, depth=4)
    smoke = solid([oval(66, 24, 11), oval(80, 14, 12), oval(95, 13, 8)], STEEL, ink=3, depth=4)
    return smoke + solid("M10 112Q40 84 48 38Q64 44 80 38Q88 84 118 112Q64 130 10 112Z", "#8A6478", lava + flat("M84 60L128 128H80Q90 90 84 60Z", INK, 0.18), 3.5)


def iceberg():
    facets = flat(["M62 10L74 64L62 126H128V40Z", "M30 52L40 120H54L44 60Z"], SEA, 0.3)
    return solid(polygon("12,112 28,52 42,62 62,12 84,58 96,48 116,112 62,124", 4), "#E0F8FF", facets, 3.5)


def galleon():
    sail = "M34 22H92Q102 44 92 68L80 62L72 70L62 63L34 68Q46 44 34 22Z"
    ports = flat([oval(x, 96, 4.5) for x in (42, 64, 86)], INK) + line("M0 107H128", 2, shade(WOOD))
    return (detail(Line("M64 6V88", 4), WOOD) + detail("M66 2L90 8L66 15Z", RED) + detail(sail, CREAM, flat(box(0, 36, 128, 13), RED))
            + solid("M10 70H34V84H96L122 74Q114 118 92 118H32Q12 108 10 70Z", WOOD, ports, 3.5))


def castle():
    def tower(x, top):
        window = flat(f"M{x - 4} {top + 24}v-9a4 4 0 0 1 8 0v9Z", INK)
        return (detail(box(x - 13, top, 26, 118 - top), CREAM, window)
                + detail(polygon([(x - 18, top + 2), (x, top - 30), (x + 18, top + 2)], 3), PURPLE))

    gate = detail("M54 122V102a10 10 0 0 1 20 0V122Z", GOLD)
    return tower(64, 36) + detail("M34 118V74H46V81H58V74H70V81H82V74H94V118Z", SAND, gate) + tower(26, 62) + tower(102, 62)


def coral(colour):
    branches = "M64 114V30M64 92Q32 88 30 54M64 76Q96 74 98 40M34 74Q16 70 12 80M92 62Q110 66 114 58M64 54Q48 50 46 22M64 46Q78 42 80 18"
    return solid(Line(branches, 13), colour, ink=3, depth=4)


def kelp(colour=LEAF):
    blades = ("M50 118C18 90 52 70 22 30C66 56 44 84 64 118Z", "M70 118C92 92 72 66 108 42C92 74 112 92 84 118Z",
              "M58 118C40 80 76 54 58 0C100 50 64 80 78 118Z")
    return "".join(solid(blade, mix(colour, AQUA, 0.2 * i), ink=2.5, depth=5) for i, blade in enumerate(blades))


def framed(view):
    """A view of 256 square in a rounded white frame."""
    frame = box(9, 9, 238, 238, 56)
    return flat(frame, INK, grow=8) + inside(frame, view + line(frame, 14, WHITE))
