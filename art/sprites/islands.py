"""The ten islands of the arena, in the order that they unlock: a button for the picker and a thumbnail for the results."""

from scenery import *
from things import chest, crown, palm

# The sky, the sea, the ground, and what stands on it from back to front.
ISLANDS = [
    ("#7FDCFF", AQUA, SAND, stand(palm(), 112, 176, 1.3) + stand(parasol(), 178, 188, 0.68, 10)),
    ("#FFD48A", AQUA, SAND, stand(palm(), 180, 172, 1.15, flip=True) + stand(hut(), 104, 184, 1.05)),
    ("#8FD0FF", SEA, GREEN, stand(lighthouse(), 128, 176, 1.4) + stand(rock(), 76, 190, 0.5) + stand(rock(), 180, 192, 0.4)),
    ("#FFB0D8", SEA, SAND, stand(big_wheel(), 122, 180, 1.42) + stand(parasol(), 196, 196, 0.46, 8)),
    ("#A0F0E8", AQUA, "#FFD0D0", stand(coral(PURPLE), 76, 182, 0.8, -12) + stand(coral(CORAL), 130, 178, 1.35) + stand(coral(GOLD), 186, 190, 0.68, 14)),
    ("#9ADCFF", SEA, GREEN, stand(palm(), 176, 156, 1) + stand(house(BLUE), 116, 146, 0.85) + stand(house(RED), 82, 188, 0.72) + stand(house(ORANGE), 166, 192, 0.72)),
    ("#B8A8FF", "#30C8C0", SAND, stand(galleon(), 120, 180, 1.38, -9) + put(chest(is_open=True), 184, 180, 0.44, 6)),
    ("#6C8CE8", "#58B4F4", FOAM, stand(iceberg(), 122, 182, 1.45) + stand(iceberg(), 190, 196, 0.48, flip=True)),
    ("#FF9A78", SEA, SAND, stand(volcano(), 122, 184, 1.4) + stand(palm(), 198, 194, 0.55, 10)),
    ("#FFE080", AQUA, GREEN, stand(castle(), 128, 186, 1.3) + put(crown(), 128, 30, 0.42)),
]


def island(sea, ground, landmarks):
    ripples = line("M34 214q8 6 16 0M96 232q8 6 16 0t16 0M190 222q8 6 16 0", 3.5, FOAM)
    water = solid(oval(128, 200, 120, 48), sea, flat(oval(128, 197, 106, 29), FOAM) + ripples)
    return water + solid("M32 196C40 150 216 150 224 196C200 224 56 224 32 196Z", ground, ink=4, depth=9) + landmarks


def thumbnail(sky, sea, body):
    view = (fade(box(0, 0, 256, 170), sky, light(sky, 0.7)) + cloud(44, 84, 0.6) + cloud(216, 56, 0.5)
            + flat(box(0, 166, 256, 90), shade(sea)) + put(body, 128, 132, 0.9, pivot=(128, 128)))
    return framed(view)


def pictures():
    for number, (sky, sea, ground, landmarks) in enumerate(ISLANDS, 1):
        body = island(sea, ground, landmarks)
        yield f"Store/Island/LandLayout-{number}", Drawing(body, (256, 256))
        yield f"Store/Island/Thumbnails/island-thumbnails-{number}", Drawing(thumbnail(sky, sea, body), (160, 160), (256, 256))
