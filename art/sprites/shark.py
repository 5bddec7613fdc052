"""A shark from the side, facing right, in a box of 400 by 250."""

from vector import *

BODY = ("M58 126C100 108 140 48 250 46C320 44 376 68 391 97C398 112 388 124 372 129C340 140 296 142 262 126"
        "C272 166 314 188 354 183C360 198 336 216 290 216C200 218 120 176 58 152Z")
TAIL = "M84 124C64 92 42 58 10 40C6 80 18 114 33 138C21 160 15 186 19 210C46 198 68 172 84 154Z"
DORSAL = "M160 84C168 50 166 20 154-8C200-2 240 24 262 58Z"
PECTORAL = "M196 166C190 198 172 224 146 244C194 248 234 218 246 180Q226 160 196 166Z"
BELLY = "M82 156C130 156 190 156 240 128Q256 112 280 116C320 124 366 116 400 98V240H100Z"
UPPER_TEETH = [(284, 132, 12, 0.75), (304, 136, 4, 0.95), (327, 136, -2, 1.1), (351, 132, -8, 1.1), (369, 126, -4, 0.7)]
LOWER_TEETH = [(291, 168, 222, 0.75), (313, 181, 202, 0.9), (339, 186, 184, 0.95)]


def _eye(is_dizzy):
    white = oval(300, 87, 23, 25)
    if is_dizzy:
        return solid(white, WHITE, ink=4, depth=4) + line("M289 76l22 22M311 76l-22 22", 7)
    iris = flat(oval(306, 89, 16), "#FFA826") + flat(oval(308, 89, 10.5), INK) + flat([oval(301, 81, 5.5), oval(314, 96, 2.5)], WHITE)
    return solid(white, WHITE, iris, 4, 4) + line("M276 60Q302 54 326 71", 8)


def shark(colour="#2F72F5", markings="#C4F2FF", is_dizzy=False):
    tips = flat(["M140-20H240L214 20Q186 34 160 30Z", "M0 30H70L46 74Q28 84 0 82Z"], markings)
    saddles = flat([f"M{x} {y - 30}l20-8q-2 34 6 {length}q-20-14-26-{length - 8}Z"
                    for x, y, length in ((104, 106, 56), (136, 86, 66), (170, 70, 72), (204, 62, 66))], markings)
    skin = (saddles + inside(BELLY, flat(BELLY, "#BFD6F0") + shift(flat(BODY, "#FFFAF0"), 0, -15))
            + line("M238 96q-9 14-4 28M224 102q-8 13-3 26", 4, INK, 0.55) + flat(oval(368, 93, 4, 3), INK) + gloss(348, 73, 15, 26))
    tooth = solid("M-11-6H11Q9 12 0 22Q-9 12-11-6Z", WHITE, ink=2.6, depth=3)
    throat = "M256 120L368 122Q340 152 350 188L284 196Z"
    mouth = (flat(throat, "#8E1840") + line("M368 122Q340 152 350 188", 5) + inside(throat, flat(oval(300, 178, 42, 20), CORAL))
             + "".join(put(tooth, x, y, size, turn, pivot=(0, 0)) for x, y, turn, size in LOWER_TEETH + UPPER_TEETH))
    far_fins = solid(["M236 200Q238 226 226 244Q262 238 280 206Z", "M112 164Q108 186 96 198Q128 198 146 180Z"], shade(colour))
    return (far_fins + solid(DORSAL, colour, tips, depth=9) + mouth + solid([BODY, TAIL], colour, tips + skin, depth=13)
            + solid(PECTORAL, colour, flat("M130 206Q180 208 208 236L150 260Z", markings), depth=9) + line("M254 132Q254 120 266 116", 5) + _eye(is_dizzy))


def swimming(x, y, scale, turn=0, flip=False, **looks):
    return put(shark(**looks), x, y, scale, turn, flip, (200, 125))
