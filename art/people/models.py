"""The people of the beach. Those in the water have their origin on the water line, the others at their feet."""

from dresses import DRESSES, weave
from figure import BROWN, DARK, FAIR, TAN, Look, person
from motions import *
from seaside.land import disc
from seaside.resort import post, surfboard, swim_ring
from toy import *
from toy.render import save_png

BLOND, GINGER, BLACK, CHESTNUT = "#FFD84A", "#F2622B", "#35304F", "#7C4326"

LADY = Look(FAIR, GINGER, "sun_hat", VIOLET, VIOLET, hat=YELLOW, girth=1.9, has_shades=True)
OFFICER = Look(TAN, BLACK, "police", DEEP, "#4F8DFF", True, "#1D3FB8", INK, 1.15, has_shades=True)


def swimmer(look, stroke):
    clips = {"normal": clip(1.1, stroke, kick), "panic": clip(0.8, scramble, kick)}
    return person(look, clips | {"help": clip(0.9, tread, flail, kick)})


def surfer(look, *board):
    return person(
        look, {"normal": clip(1.8, surf), "panic": clip(0.8, surf, flail)}, [surfboard(*board).scaled(1.15, 1, 1)]
    )


def floater(look, *ring):
    clips = {"normal": clip(2.4, afloat, tread), "panic": clip(0.8, afloat, tread, flail, kick)}
    return person(look, clips, [swim_ring(*ring).at(z=0.1)])


def lady_on_float():
    ring = torus(1.35, 0.52, 9, 4).gores([PINK, lighter(PINK, 0.45), PINK], 9).scaled(1, 1.15, 1).at(z=0.15)
    neck = tube(
        [(0, 1.5, 0.3), (0, 1.85, 1.6), (0, 1.85, 2.3), (0, 2.4, 2.3), (0, 2.8, 1.9)],
        [0.36, 0.22, 0.36, 0.24, 0],
        4,
        False,
    )
    neck = neck.paint(PINK).paint(INK, lambda x, y, z: y > 2.4)
    return person(LADY, {"normal": clip(2.2, afloat, lounge), "panic": clip(0.7, afloat, lounge, flail)}, [ring, neck])


def flying_lady():
    seated = clip(2.2, lounge)
    return person(LADY, {"sit": seated, "fly": clip(0.6, flail, sprawl), "stand": clip(0.8, cheer)})


def jet_ski_officer():
    stations = [(-2.3, 0, 0.5), (-1.4, 0.75, 0.85), (-0.4, 0.95, 0.6), (1.5, 0.9, 0.45), (1.7, 0, 0.3)]
    section = [(-1, 0.25), (-0.5, 1), (0.5, 1), (1, 0.25), (0.6, -0.5), (-0.6, -0.5)]
    craft = loft([[(x * w, y, z * h if w else h) for x, z in section] for y, w, h in stations])
    craft = craft.paint(BLUE, lambda x, y, z: abs(x) < 0.3).paint(INK, lambda x, y, z: z < 0.1)
    bars = post((-0.6, -0.6, 1.6), (0.6, -0.6, 1.6), 0.09, INK, 3) + post((0, -1.1, 0.7), (0, -0.6, 1.6), 0.2, WHITE)
    lamps = join(cone(0.28, 0.5, 5).paint(colour).at(x, 1.25, 0.45) for x, colour in ((0.35, RED), (-0.35, SHALLOWS)))
    clips = {"normal": clip(1.2, afloat, ride), "panic": clip(0.7, afloat, ride, flail)}
    return person(OFFICER, clips, [craft, bars, lamps, box(0.55, 1.2, 0.4).paint(INK).at(0, 0.4, 0.65)])


def shooter():
    barrel = lathe([(0, -0.9), (0.3, -1), (0.22, -0.7), (0.22, 0.8), (0.36, 0.9), (0.36, 1.3), (0, 1.1)], 8)
    barrel = barrel.paint("#4E9A52").paint(ORANGE, lambda x, y, z: z > 0.8).turned(x=90).at(-0.85, -0.2, 1.95)
    model = person(OFFICER, {"normal": clip(2, aim), "fire": clip(0.5, aim, recoil)}, [barrel.bone("chest")])
    model.nodes = [Node("BulletPoint", at=(-0.85, -1.6, 1.95))]
    return model


def diver():
    look = Look(FAIR, BLACK, "mask", BLACK, ORANGE, True, shoes=YELLOW)
    tank = tube([(0, 0.55, 1.05), (0, 0.55, 1.7)], 0.27, 6).paint(YELLOW).bone("chest")
    fins = plate([(-0.13, 0), (-0.3, -1), (0, -0.85), (0.3, -1), (0.13, 0)]).turned(x=62).at(0.27, -0.1, 0.12)
    clips = {
        "normal": clip(1.6, breaststroke, kick),
        "panic": clip(0.7, scramble, kick),
        "help": clip(0.9, tread, flail, kick),
    }
    return person(look, clips, [tank, fins.paint(YELLOW).bone("shin.L").mirrored()])


def beach_goer(skin, hair, headwear, **more):
    look = Look(skin, hair, headwear, WHITE, WHITE, True, is_textured=True, **more)
    clips = {"stand": clip(2.4, stand), "walk": clip(0.9, walk), "cheer": clip(0.7, cheer), "dance": clip(1, dance)}
    return person(look, clips | {"panic": clip(0.6, walk, flail)})


def cook():
    look = Look(TAN, BLACK, "toque", DEEP, WHITE, True, shoes=INK, girth=1.45)
    turner = post((0, 0.1, 0), (0, -0.8, 0), 0.06, DARK_WOOD) + box(0.45, 0.55, 0.06).paint(STEEL).at(y=-1)
    scarf = torus(0.33, 0.13, 7, 3).paint(RED).at(z=1.8) + join(
        disc(0.07, 5).paint(INK).at(0, -0.54, z) for z in (1.25, 1.45)
    )
    clips = {"cook": clip(1, stand, baste), "cheer": clip(0.7, cheer)}
    return person(look, clips, [turner.turned(x=30).at(-0.92, 0, 0.88).bone("forearm.R"), scarf.bone("chest")])


PEOPLE = {
    "Surfer": lambda: surfer(Look(TAN, BLOND, "quiff", BLUE), YELLOW, RED),
    "Surfer2": lambda: surfer(Look(BROWN, BLACK, "bunches", LIME, LIME), PINK, WHITE),
    "SwimmerMale1": lambda: swimmer(Look(FAIR, GINGER, "quiff", LIME), crawl),
    "SwimmerMale2": lambda: swimmer(Look(BROWN, BLACK, "cap", YELLOW, hat=RED), crawl),
    "SwimmerFemale1": lambda: swimmer(Look(TAN, BLOND, "bunches", RED, RED), breaststroke),
    "SwimmerFemale2": lambda: swimmer(Look(DARK, PINK, "bunches", WHITE, WHITE), crawl),
    "Floater1": lambda: floater(Look(FAIR, CHESTNUT, "quiff", BLUE, has_shades=True), RED, WHITE),
    "Floater2": lambda: floater(Look(BROWN, BLACK, "sun_hat", PINK, PINK, hat=ORANGE), LIME, YELLOW),
    "FatLady": lady_on_float,
    "FatLadyFlying": flying_lady,
    "Police": jet_ski_officer,
    "Shooter": shooter,
    "Diver": diver,
    "BeachGoer1": lambda: beach_goer(FAIR, CHESTNUT, "quiff"),
    "BeachGoer2": lambda: beach_goer(TAN, BLOND, "bunches"),
    "BeachGoer3": lambda: beach_goer(DARK, BLACK, "sun_hat", hat=STRAW, girth=1.3, has_shades=True),
    "Cook": cook,
}

export(PEOPLE, "Models/People", budget=600)
for name, dress in DRESSES.items():
    save_png(weave(*dress), asset(f"Models/People/{name}.png"))
