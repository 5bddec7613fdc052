"""The backgrounds of the campaign's battles: square views of a sea floor. A portrait screen shows the middle 56%, and
the fighters fill that, so the scenery keeps to the far end, the near corners and the sides."""

import sys
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

sys.path.append(str(Path(__file__).parents[1] / "arena"))

import relics
from layout import grid, swell, variants
from seaside import land, reef
from toy import *
from toy import render

SIDE, LOW_SIDE = 1280, 512
EYE, PITCH, FOV = np.array((0, -40, 26)), np.radians(27), 52


@dataclass
class Stage:
    """`water` runs from the far haze to the shade at the picture's foot; `skyline` is (shape, across, size)."""

    water: tuple
    floor: tuple
    stone: tuple
    growth: list
    skyline: list
    ring: str = None


def ground(across, up):
    """The point of the floor that is seen there; both run from -1 to 1 over the picture."""
    spread = np.tan(np.radians(FOV / 2))
    ahead, above = np.array((0, np.cos(PITCH), -np.sin(PITCH))), np.array((0, np.sin(PITCH), np.cos(PITCH)))
    ray = ahead + spread * (across * np.array((1, 0, 0)) + up * above)
    return (EYE - ray * EYE[Z] / ray[Z])[:2]


def vent():
    cone_ = lathe([(3, -0.5), (1.8, 2), (1.1, 4.6), (0.8, 4.7), (0, 4)], 14).lumpy(0.12)
    return cone_.gradient(Z, {0: "#4A3860", 3.2: "#7A5070", 4.3: ORANGE, 4.7: YELLOW})


def crystals(colour):
    shard = lathe([(0.5, -0.3), (0.75, 2.8), (0, 4)], 5).faceted().gradient(Z, {0: darker(colour), 4: lighter(colour, 0.7)})
    return shard + ring_of(shard.scaled(0.62).turned(y=32), 4)


def corals(*colours):
    kinds = (reef.staghorn, reef.sponges, reef.brain_coral, reef.table_coral, reef.sea_fan, reef.anemone)
    return [kind(colours[i % len(colours)], detail=3) for i, kind in enumerate(kinds * 2)]


def stages():
    kelp = variants(reef.kelp, ("#58B947", "#2FA86A"), height=7, detail=3)
    grass = [reef.tuft(PALM, 3)]
    column, stump = relics.column(), relics.column(3, False)
    return {
        1: Stage(("#18B4F0", "#0A78D8"), ("#6CDCD4", "#E4FAD0"), ("#8C8FD0", "#D9B8F0"), corals(CORAL, GOLD, ORANGE, PINK)[:5] + grass * 2 + kelp,
                 [(land.boulders(detail=2), -0.36, 3), (relics.anchor().turned(x=55, y=20).at(z=2), 0.05, 2.2), (kelp[0], 0.38, 2.4)]),
        2: Stage(("#38B8F0", "#3A58C8"), ("#E8B4C8", "#FFE4DC"), ("#8A7AC0", PINK), corals(CORAL, VIOLET, ORANGE, TEAL, PINK),
                 [(reef.staghorn(CORAL, 3), -0.36, 4), (reef.clam(), 0, 4.4), (reef.sponges(VIOLET, 3), 0.38, 4.2)]),
        3: Stage(("#F08A6A", "#4A2868"), ("#5E4A7C", "#94708C"), ("#54446E", "#C0705C"), [vent(), vent(), *corals(ORANGE, RED, GOLD)[:3]],
                 [(vent(), -0.42, 3.6), (relics.galleon().turned(z=-105), 0.05, 1.5), (vent(), 0.5, 2.8)]),
        4: Stage(("#2A58B8", "#0A1848"), ("#28407E", "#4468A8"), ("#34407C", "#5878C0"),
                 [*variants(crystals, (SHALLOWS, VIOLET, "#58B4FF")), reef.anemone("#60FFD0", 3), reef.sponges("#7A6CFF", 3)],
                 [(crystals(SHALLOWS), -0.4, 4), (relics.arch(), 0, 2.2), (crystals(VIOLET), 0.4, 3.6)]),
        5: Stage(("#30C8D0", "#145CA8"), ("#D8C08C", "#F8E8B8"), ("#7C98B0", relics.MOSS), [column, stump, relics.treasure(), *corals(GOLD, CORAL)[:2], *kelp],
                 [(column, -0.44, 2.2), (relics.arch(), 0, 2.3), (relics.treasure(), 0, 2), (column, 0.44, 2.2)], GOLD),
        13: Stage(("#8A78F0", "#30288C"), ("#A898D0", "#DCD0F0"), ("#6C64A8", "#B8A8F0"), [column, stump, relics.amphora(), *grass],
                  [(column, across, 2) for across in (-0.45, -0.15, 0.15, 0.45)], TEAL),
    }


def floor(stage):
    def colours(x, y, z):
        ripples = 0.3 * np.sin(y * 1.7 + 3.5 * swell(x, y, 15, 2))
        return ramp(swell(x, y, 30, 1) + ripples, {-1.2: stage.floor[0], 1: stage.floor[1]})

    ys = np.concatenate([np.linspace(-24, 50, 190), np.linspace(51, 260, 50)])
    return grid(np.linspace(-1, 1, 150), ys).warped(lambda x, y, z: (x * (y + 70) * 0.55, y, z)).dyed(colours)


def mosaic(colour):
    band = lambda outer, inner: lathe([(outer, 0.08), (inner, 0.08)], 64)
    sun = plate(star(7, 3.4, 12), 0.1).at(z=0.08)
    pale = lighter(colour, 0.45)
    return ((band(12.6, 12) + band(9.4, 9) + sun).paint(pale) + band(11.5, 9.9).gores([pale, relics.MARBLE], 32)).at(*ground(0, -0.1))


def scenery(stage, random):
    stones = [land.rock(*stage.stone, seed, detail=2) for seed in range(4)]
    things = []

    def put(shape, across, up, size):
        things.append(shape.scaled(size).turned(z=random.uniform(-35, 35)).at(*ground(across, up)))

    def clump(across, up, size):
        put(stones[random.randint(4)], across, up + 0.03, 0.85 * size)
        for step in (-1, 0, 1):
            piece = stage.growth[random.randint(len(stage.growth))]
            put(piece, across + 0.1 * step, up - 0.06 + 0.05 * abs(step), size * random.uniform(0.55, 0.85))

    for across in np.linspace(-1.1, 1.1, 11):
        put(stones[random.randint(4)].scaled(1, 1, 1.5), across, random.uniform(0.64, 0.69), random.uniform(3.5, 6))
    for shape, across, size in stage.skyline:
        things.append(shape.scaled(size).at(*ground(across, 0.56)))
    for side in (-1, 1):
        for up in np.linspace(-0.9, 0.58, 7):
            clump(side * random.uniform(0.63, 0.7), up, 0.95 + 0.55 * (up + 0.9) ** 2 / 2)
            clump(side * random.uniform(0.88, 1), up + 0.08, 1.5 + 0.5 * up)
        clump(side * 0.46, -1.04, 0.8)
    litter = [reef.starfish(ORANGE), stones[0].scaled(0.3), stones[1].scaled(0.22), stage.growth[-1].scaled(0.35)]
    for i in range(0 if stage.ring else 20):
        put(litter[i % 4], random.uniform(-0.55, 0.55), random.uniform(-0.95, 0.5), random.uniform(0.5, 0.8))
    return join(things)


def water_light(picture, stage, random):
    """Shafts from above, a net of light on the floor, and deepening water towards the foot and the sides."""
    v, u = np.mgrid[0:1:SIDE * 1j, -1:1:SIDE * 1j]
    x, y = u / (v + 0.25), 2.2 / (v + 0.25)
    net = sum(np.exp(-(swell(x, y, 0.42, seed) * 9) ** 2) for seed in (4, 9)) * smoothstep(0.2, 0.5, v)
    shade = 0.08 + 0.36 * smoothstep(0.55, 1.05, v) + 0.3 * smoothstep(0.4, 1.1, np.abs(u))
    pixels = np.asarray(picture.convert("RGB")) / 255
    pixels = mix(pixels, pixels * lighter(stage.water[1], 0.12), np.clip(shade * smoothstep(0, 0.3, v), 0, 1))
    pixels = mix(pixels, lighter(stage.water[0], 0.8), 0.075 * net)

    shafts = Image.new("L", picture.size)
    for top in np.linspace(0.1, 1.05, 8) * SIDE + random.uniform(-40, 40, 8):
        width = random.uniform(25, 70)
        foot = top - 330 + (top - SIDE / 2) * 0.35
        ImageDraw.Draw(shafts).polygon([(top, 0), (top + width, 0), (foot + 2 * width, SIDE), (foot, SIDE)], 255)
    beams = np.asarray(shafts.filter(ImageFilter.GaussianBlur(14))) / 255 * smoothstep(0.7, 0, v)
    return Image.fromarray(np.uint8(255 * mix(pixels, lighter(stage.water[0], 0.75), 0.3 * beams)))


def picture_of(stage, seed):
    random = np.random.RandomState(seed)
    sand, things = floor(stage), scenery(stage, random)
    render.clear()
    render.load(occluded(sand, 5, stage.water[1], 12, things))
    render.load(things + mosaic(stage.ring) if stage.ring else things)
    target = EYE + (0, np.cos(PITCH), -np.sin(PITCH))
    view = render.view(tuple(EYE), tuple(target), (SIDE, SIDE), FOV, fog=(stage.water[0], 48, 215))
    return water_light(render.over(view, stage.water[0]), stage, random)


STAGES = {str(number): stage for number, stage in stages().items()}
for name in wanted(STAGES):
    picture = picture_of(STAGES[name], int(name))
    for folder, side in (("Stage", SIDE), ("LowResulation", LOW_SIDE)):
        path = asset(f"Images/Fight/{folder}/fight-stage-background-{name}.jpg")
        picture.resize((side, side), Image.LANCZOS).save(path, quality=76, optimize=True)
