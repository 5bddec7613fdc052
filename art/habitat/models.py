"""The habitat: its islands and furniture, the keeper, the foods and their icons.

Scenery is laid out as the player sees it, x to the right and +Y away, and turned about on export, so that its x and y
become the game's x and z.
"""

import furniture
import islands
from foods import FOODS, coin, egg, fish
from keeper import basket, keeper
from pictures import draw_pictures
from toy import *
from toy.render import icon

AWNINGS = {"DragonFruit": "#FF58A8", "SmallFish_1": "#2F8BFF", "Chicken": ORANGE, "RawStake": RED}


def scenery(meshes, marks=None, fences=()):
    def mark(name, point):
        return Node(name, at=(-point[0], -point[1], 0))

    nodes = [Node(name, shape.turned(z=180)) for name, shape in meshes.items()]
    nodes += [mark(name, point) for name, point in (marks or {}).items()]
    return Model(nodes=nodes + [Node("Fence", children=[mark("Corner", p) for p in line]) for line in fences])


def prop(build, *options):
    return lambda: build(*options).turned(z=180)


def side_on(name):
    return fish().turned(z=90) if name == "SmallFish_1" else FOODS[name]()


def with_icon(name, model, subject, pitch):
    icon(subject, asset(f"Images/Habitat/{name}.png"), 160, yaw=0, pitch=pitch, outline=4)
    return model


MODELS = {
    "PalmIsland": lambda: scenery(*islands.island("Palm", (-1, 1), 1)),
    "BlossomIsland": lambda: scenery(*islands.island("Blossom", (-1,), 2)),
    "EmberIsland": lambda: scenery(*islands.island("Ember", (1,), 3)),
    "Bridge": lambda: scenery(*islands.bridge()),
    "SharkPen": lambda: scenery(furniture.shark_pool()),
    "SaurelPen": lambda: scenery(furniture.saurel_lagoon()),
    "DragonPen": lambda: scenery(furniture.dragon_spring()),
    "Pad": prop(furniture.pad),
    "Plot": prop(furniture.plot),
    "Sign": prop(furniture.sign),
    "Barrier": prop(furniture.barrier, 2 * islands.BRIDGE_HALF_WIDTH),
    "Thicket": prop(furniture.thicket, islands.HALF_WIDTH + 1),
    "Pointer": prop(furniture.pointer),
    "Keeper": keeper,
    "Basket": basket,
    "Coin": coin,
    "Egg": lambda: with_icon("Egg", egg(), egg(), 15),
}
for food, build in FOODS.items():
    MODELS[food] = lambda food=food, build=build: with_icon(food, build(), side_on(food).turned(z=25), 62)
    MODELS[f"{food}Counter"] = prop(furniture.counter, AWNINGS[food], side_on(food))

export(MODELS, "Models/Habitat")
draw_pictures()
