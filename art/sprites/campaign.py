"""The campaign: its four maps with their landmarks and battle buttons, the hub's picture and the results' emblems."""

import os
import re
from pathlib import Path
from random import Random

import things
from scenery import *
from shark import swimming
from shops import clam, crab, crystals, temple

BREADTH, LENGTH = 640, 1400

# The water from the foot of a map to its head, its shallows, its ground, and the colours of what grows there.
Region = namedtuple("Region", "water shallows ground growth landmarks")
REGIONS = [
    Region(("#2FD0DC", "#12A5D9"), "#8CF2E4", SAND, (LEAF, GREEN, CORAL), [
        stand(things.palm(), 170, 176, 1.15, flip=True) + stand(hut(), 104, 190, 1.05),
        stand(things.palm(), 100, 180, 1.25) + stand(parasol(), 172, 194, 0.72, 10) + put(crab(), 112, 196, 0.36),
        stand(lighthouse(), 128, 184, 1.42) + stand(rock(), 76, 198, 0.5) + stand(rock(), 180, 200, 0.4)]),
    Region(("#2A9CE8", "#4868E0"), "#78DCF4", "#FFD4D8", (CORAL, PURPLE, GOLD), [
        stand(coral(PURPLE), 78, 190, 0.8, -12) + stand(coral(CORAL), 130, 188, 1.35) + stand(coral(GOLD), 184, 196, 0.68, 14),
        stand(kelp(), 76, 186, 0.95) + stand(kelp(), 182, 186, 0.8, flip=True) + stand(clam(), 128, 200, 0.95),
        stand(castle(), 128, 194, 1.25) + stand(coral(ORANGE), 62, 202, 0.5, -10)]),
    Region(("#2C6CA8", "#5A2C78"), "#FF9A68", "#E0A888", (ORANGE, RED, GOLD), [
        stand(rock("#8A6478"), 100, 188, 1) + stand(crystals(ORANGE), 160, 198, 0.85),
        stand(galleon(), 122, 190, 1.35, -9) + put(things.chest(is_open=True), 184, 188, 0.44, 6),
        stand(volcano(), 128, 194, 1.5)]),
    Region(("#1C4CA0", "#141C58"), "#3C78D0", "#5868B8", (AQUA, PURPLE, SEA), [
        stand(crystals(AQUA), 116, 192, 1.25) + stand(crystals(PURPLE), 180, 200, 0.62),
        stand(kelp(SEA), 170, 184, 1) + stand(things.skull(), 116, 198, 0.85, -8),
        stand(temple(), 128, 196, 1.2) + put(things.crown(), 128, 48, 0.56)]),
]


def routes():
    """Each map's battles, as points of its picture."""
    catalogue = Path(os.environ["ASSETS"], "Database/campaign.sql").read_text()
    places = [(int(across), LENGTH - int(along)) for along, across in re.findall(r"\d+, '[^']+', +'(\d+),(\d+)',", catalogue)]
    return [places[first:first + 10] for first in range(0, len(places), 10)]


def blob(random, x, y, radius):
    return polygon([polar(x, y, radius * random.uniform(0.85, 1.2), 45 * i) for i in range(8)], radius)


def trinket(random, colour):
    """Something small that looks right from any side, since a map can lie either way."""
    kind = random.randrange(3)
    if kind == 0:
        return solid(star(64, 64, 15, 7, rounding=3), colour, ink=2, depth=3)
    if kind == 1:
        return solid([blob(random, 58, 64, 14), blob(random, 76, 70, 9)], light(ROCK, 0.2), ink=2, depth=4)
    petals = [oval(*polar(64, 64, 11, 60 * i), 7) for i in range(6)] + [oval(64, 64, 9)]
    return solid(petals, colour, flat(oval(64, 64, 5), light(colour, 0.7)), ink=2, depth=3)


def chart(region, route, random):
    way = "M" + "L".join(f"{x} {y}" for x, y in route)
    bars = [(x + (nx - x) * t, y + (ny - y) * t) for (x, y), (nx, ny) in zip(route, route[1:]) for t in (0.3, 0.5, 0.7)]
    land = [blob(random, x, y, 80) for x, y in route] + [Line(way, 74)]
    shores = [(side + random.uniform(-22, 8) * (1 if side == 0 else -1), y) for side in (0, BREADTH) for y in range(0, LENGTH + 1, 70)]
    shores = [(x, y) for x, y in shores if min(dist((x, y), place) for place in route) > 235 and random.random() < 0.6]
    land += [blob(random, x, y, random.uniform(34, 52)) for x, y in shores]

    spots = [(random.uniform(10, BREADTH - 10), random.uniform(0, LENGTH)) for _ in range(150)]
    open_water = [spot for spot in spots if min(dist(spot, place) for place in route + bars + shores) > 105]
    deeps = blur(flat([blob(random, x, y, 60) for x, y in open_water[:14]], INK, 0.13), 12)
    rings = "".join(line(oval(x, y, random.uniform(3, 9)), 2.5, FOAM, 0.4) for x, y in open_water[14:])
    shoals = "".join(put(flat("M40 64Q58 50 76 64L86 56V72L76 64Q58 78 40 64Z", INK, 0.22), x + dx, y + dy, 0.6, x)
                     for x, y in open_water[:6] for dx, dy in ((0, 0), (22, 14), (-4, 26)))

    edges = [polar(x, y, 64, random.uniform(0, 360)) for x, y in route * 3]
    edges = [spot for spot in edges if min(dist(spot, bar) for bar in bars) > 44]
    trinkets = "".join(put(trinket(random, random.choice(region.growth)), x, y, random.uniform(0.8, 1.15), random.uniform(-30, 30))
                       for x, y in edges + [(min(max(x, 14), BREADTH - 14), y) for x, y in shores])
    return (fade(box(0, 0, BREADTH, LENGTH), *reversed(region.water)) + deeps + rings + shoals
            + flat(land, region.shallows, 0.3, grow=38) + flat(land, region.shallows, 0.6, grow=19) + flat(land, FOAM, 0.9, grow=8)
            + solid(land, region.ground, line(way, 30, shade(region.ground), 0.35), ink=3, depth=7) + trinkets)


def landmark(region, things_on_it):
    water = flat(oval(128, 204, 124, 48), region.shallows, 0.55) + flat(oval(128, 201, 106, 33), FOAM, 0.9)
    return water + solid("M32 200C40 156 216 156 224 200C200 232 56 232 32 200Z", region.ground, ink=3.5, depth=9) + things_on_it


def button(colour, mark="", sunk=0):
    face = solid(oval(64, 55 + sunk, 54, 48), colour, gloss(38, 28 + sunk, 11), ink=4, depth=6)
    return Drawing(solid(oval(64, 70, 55, 50), shade(shade(colour)), ink=5, depth=2) + face + mark, (96, 96), (128, 128))


def padlock():
    return detail(Line("M50 50V42a14 14 0 0 1 28 0V50", 6), STEEL) + detail(box(42, 48, 44, 34, 8), STEEL, line("M64 60V69", 7))


def idle_treasure():
    frame = box(4, 4, 540, 204, 26)
    view = (fade(box(0, 0, 548, 212), AQUA, SEA) + flat(rays(274, 150, 400, 14), WHITE, 0.16) + glow(274, 130, 130, "#FFF2A0")
            + stand(kelp(), 30, 200, 1.1) + stand(coral(PURPLE), 516, 200, 0.9) + solid(oval(274, 236, 340, 62), SAND, ink=3)
            + swimming(108, 86, 0.42, 8) + swimming(444, 80, 0.38, -8, True, colour=ORANGE, markings=CREAM)
            + put(things.coin_pile(), 182, 172, 0.62) + put(things.food(), 366, 174, 0.5, 12) + stand(coral(CORAL), 462, 208, 0.55)
            + put(things.chest(is_open=True), 274, 120, 1.3) + sparkle(200, 44) + sparkle(344, 30, 9))
    return Drawing(inside(frame, view) + line(frame, 6), (685, 265), (548, 212))


def pictures():
    folder = "Fight/MapDesign/"
    half = (BREADTH, LENGTH // 2)
    for index, (region, route) in enumerate(zip(REGIONS, routes())):
        whole = chart(region, route, Random(index))
        for number, top in ((2 * index + 1, LENGTH // 2), (2 * index + 2, 0)):
            yield f"{folder}bg-map-design-{number}.jpg", Drawing(shift(whole, 0, -top), half)
        for number, piece in enumerate(region.landmarks, 1):
            yield f"{folder}landmark-{index + 1}-{number}", Drawing(landmark(region, piece), (256, 256))

    yield folder + "btn-map-design-locked", button(SLATE, padlock())
    yield folder + "btn-map-design-play-normal", button(ORANGE)
    yield folder + "btn-map-design-play-selected", button(GOLD, sunk=7)
    yield folder + "dot", Drawing(solid(oval(64, 64, 42), WHITE, ink=14, depth=18), (40, 40), (128, 128))
    yield "Fight/idle-treasure", idle_treasure()
