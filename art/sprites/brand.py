"""The logo, the application's icon, the mascot and the loading screen."""

from random import Random

from backdrops import HEIGHT, WIDTH, reef
from scenery import *
from shark import shark, swimming
from things import FIN, chest, coin, crown, fish, palm

SURFACE = "M0 690C120 630 220 640 340 684S560 730 720 676S960 640 1100 686S1340 700 1440 650"
SAND_BANK = "M-20 1730C240 1640 480 1690 720 1710S1200 1630 1460 1700V1960H-20Z"
DUNE = "M0 1716Q120 1790 300 1740T620 1736T960 1746T1200 1776T1440 1700V1920H0Z"


def crowned_shark():
    return shark() + put(crown(), 292, 14, 0.68, 10)


def logo():
    def word(text, y, size, top, bottom):
        face = fade(box(0, y - size * 0.72, 870, size * 0.76), light(top, 0.6), top, bottom)
        shine = flat(oval(435, y - size * 0.86, 520, size * 0.5), WHITE, 0.3)
        return ("".join(lettering(text, 435, y + drop, size, INK, 17) for drop in (0, 10, 20))
                + "".join(lettering(text, 435, y + drop, size, shade(bottom), 3) for drop in (6, 12))
                + lettering(text, 435, y, size, WHITE, 3) + masked(lettering(text, 435, y, size, WHITE), face + shine))

    swell = solid(Line("M66 226q24-22 48 0t48 0t48 0t48 0M612 226q24-22 48 0t48 0t48 0t48 0", 20), AQUA, ink=10)
    emblems = put(solid(FIN, BLUE, gloss(48, 60, 11, -60), 7), 150, 164, 1.55, flip=True) + swell + put(crown(), 696, 108, 1.45, 16)
    return emblems + word("TIDE", 222, 190, "#8FF0FF", SEA) + word("CROWN", 392, 200, "#FFE45C", "#FFA01E") + sparkle(800, 300, 26)


def app_icon():
    frame = box(8, 8, 496, 496, 130)
    water = fade(box(0, 0, 512, 512), AQUA, "#12A5D9", "#0A62B8") + flat(rays(280, 250, 460, 12), WHITE, 0.13) + glow(290, 230, 260, strength=0.6)
    return inside(frame, water + put(crowned_shark(), 240, 282, 1.78, -12, pivot=(274, 110)) + bubble(452, 96, 20) + bubble(420, 54, 11))


def above_water():
    sky = fade(box(0, 0, 1440, 640), "#1E8CF0", "#62CCFF", "#FFF4D0") + flat(rays(720, 560, 1100, 18), WHITE, 0.08) + glow(720, 560, 420, "#FFFBE0")
    clouds = "".join(cloud(*place) for place in ((170, 170, 2.6), (1250, 120, 2.2), (1330, 380, 1.4), (90, 350, 1)))
    gulls = line("M880 500q16-18 30 0q14-18 30 0M820 540q12-13 22 0q10-13 22 0", 5, INK, 0.7)
    sea = fade(box(0, 580, 1440, 180), "#2CB8EC", "#8CF4EC") + line("M620 620h120M780 634h70M540 650h90", 5, WHITE, 0.7)
    left = (solid("M40 636C110 556 470 566 560 636Q300 654 40 636Z", SAND, ink=4, depth=12) + stand(palm(), 180, 606, 1.7, -8)
            + stand(palm(), 300, 600, 1.35, 6, True) + stand(hut(), 390, 618, 0.95) + stand(parasol(), 482, 626, 0.62, 10))
    right = (solid("M990 630C1050 570 1320 560 1400 630Q1200 646 990 630Z", GREEN, ink=4, depth=12) + stand(lighthouse(), 1120, 606, 1.5)
             + stand(house(RED), 1230, 612, 0.75) + stand(rock(), 1030, 636, 0.55))
    return sky + clouds + gulls + sea + shift(left + right, 0, -14)


def under_water():
    dice = Random(4)
    water = SURFACE + "V1920H0Z"
    shafts = "".join(fade(polygon([(x, 600), (x + width, 600), (720 + (x + width - 720) * 1.9, 1700), (720 + (x - 720) * 1.9, 1700)]),
                          (WHITE, 0.34), (WHITE, 0)) for x, width in ((240, 60), (400, 110), (610, 50), (740, 120), (960, 60), (1100, 90)))
    far_reef = (flat("M0 1330Q90 1240 170 1380T330 1500T560 1570T900 1540T1150 1430T1440 1290V1920H0Z", "#0F74C0", 0.8)
                + flat("M0 1520Q140 1430 260 1570T620 1640T1000 1620T1440 1470V1920H0Z", "#0B5AA8"))
    far_life = (swimming(1040, 1400, 0.62, 6, True) + stand(galleon(), 470, 1640, 2.3, 14)
                + "".join(put(fish(), 540 + 44 * i, 1370 - 5 * i + dice.uniform(-44, 44), 0.3, -10) for i in range(7)))
    bubbles = "".join(bubble(dice.gauss(x, 38), dice.uniform(750, 1560), dice.uniform(6, 21)) for x in (130, 290, 1150, 1320) * 8)
    depths = (fade(box(0, 640, 1440, 1280), AQUA, "#12A5D9", "#0C6CBC", "#0A3D7A") + far_reef + silhouette(far_life, "#0A4C98", 0.75)
              + blur(shafts, 7) + glow(700, 990, 520, "#C8FFF8", 0.5) + bubbles + shift(line(SURFACE, 40, WHITE, 0.22), 0, 24))
    return inside(water, depths) + line(SURFACE, 18, FOAM)


def sea_floor():
    garden = [(kelp(), 70, 1740, 4.2), (kelp(), 1380, 1730, 4.4), (kelp(), 250, 1720, 2.8), (kelp(), 1190, 1700, 2.9),
              (coral(PURPLE), 1090, 1730, 1.9), (coral(CORAL), 330, 1750, 2.2), (rock(), 170, 1800, 2.2), (rock(), 1270, 1790, 2.3),
              (coral(GOLD), 1160, 1810, 1.3), (coral(PINK), 470, 1770, 1.1), (kelp(), 740, 1740, 1.1)]
    coins = "".join(put(coin(), x, y, 0.36, x) for x, y in ((790, 1766), (1000, 1774), (950, 1792)))
    dune = (fade(DUNE, SAND, "#C8C8A8", "#3C78B0")
            + line("M300 1830q40-14 80 0t80 0M700 1850q40-14 80 0t80 0M1040 1836q40-14 80 0", 6, WHITE, 0.3))
    starfish = put(solid(star(64, 64, 56, 24, 5, 12), ORANGE), 610, 1790, 0.6, 20)
    return (fade(SAND_BANK, "#C8D0B0", "#4890C0") + "".join(stand(*plant) for plant in garden) + glow(890, 1650, 210, "#FFE680", 0.8)
            + put(chest(is_open=True), 890, 1680, 1.6, 5) + dune + coins + starfish)


def chase():
    prey = "".join(put(fish(colour), x, y, size, turn) for colour, x, y, size, turn in
                   ((ORANGE, 1110, 1030, 0.95, 4), (GOLD, 1160, 880, 0.7, -24), (PINK, 1080, 1180, 0.66, 26), (GOLD, 1290, 1090, 0.6, 10)))
    return put(crowned_shark(), 665, 1030, 1.9, -9, pivot=(200, 125)) + prey


def splash():
    """The sky is left free for the logo."""
    return above_water() + under_water() + sea_floor() + chase()


def wide_splash():
    return reef() + glow(1000, 700, 520, "#C8FFF8", 0.5) + put(chase(), 980, 730, 0.95, pivot=(665, 1030))


def beaten_shark():
    stars = "".join(put(solid(star(64, 64, 56, 28, 5, 8), GOLD, ink=8), x, y, size, x) for x, y, size in ((250, -4, 0.3), (312, -22, 0.4), (372, 8, 0.3)))
    return shark(is_dizzy=True) + line(oval(312, 4, 74, 20), 4, WHITE, 0.7) + stars


def pictures():
    yield "Logo", Drawing(logo(), (870, 450))
    yield "AppIcon", Drawing(app_icon(), (256, 256), (512, 512))
    yield "Splash.jpg", Drawing(splash(), (1440, 1920))
    yield "SplashWide.jpg", Drawing(wide_splash(), (1600, 900), (WIDTH, HEIGHT))
    for name, body, turn in (("crowned", crowned_shark(), -9), ("beaten", beaten_shark(), 10)):
        yield f"Mascot/{name}", Drawing(put(body, 230, 190, 1, turn, pivot=(200, 125)), (575, 450), (460, 360))
