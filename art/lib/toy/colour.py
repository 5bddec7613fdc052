"""The game's palette. Colours are "#RRGGBB" or sRGB triples in 0..1."""

import numpy as np

SHALLOWS, SEA, DEEP, FOAM = "#3FE0D8", "#12A5D9", "#0A3D7A", "#F4FEFF"
SAND, PALM, CORAL, ROCK = "#FFE2A0", "#4CC25B", "#FF6F7D", "#7A86A8"
INK, CREAM, LIME, GOLD, VIOLET, RED = "#12264A", "#FFF8E8", "#5BD943", "#FFC62E", "#A45CFF", "#FF4B4B"
WHITE, ORANGE, YELLOW, PINK, BLUE, TEAL = "#FFFFFF", "#FF8A2B", "#FFE93D", "#FF6FC0", "#2F6BFF", "#17BFAE"
WOOD, DARK_WOOD, STRAW, STEEL = "#D1935A", "#8A5636", "#F0C066", "#C2CEE0"


def rgb(colour):
    if isinstance(colour, str):
        return np.array(list(bytes.fromhex(colour[1:]))) / 255
    return np.asarray(colour, float)


def mix(first, second, amount):
    """`amount` may be one number or one for each of many colours."""
    amount = np.asarray(amount, float)[..., None]
    return rgb(first) * (1 - amount) + rgb(second) * amount


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    return mix(colour, rgb(colour) * rgb("#40407A"), amount)


def ramp(values, stops):
    """The colours at `values` of a gradient given as {value: colour}."""
    keys = sorted(stops)
    colours = np.array([rgb(stops[key]) for key in keys])
    return np.stack([np.interp(values, keys, channel) for channel in colours.T], -1)


def linear(colours):
    colours = np.clip(rgb(colours), 0, 1)
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)
