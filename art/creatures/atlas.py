"""Where each part of a creature lies in its skin. Left and right share the same pixels."""

import numpy as np

CELLS = 16
MARGIN = 0.2
SWATCHES = "lid hide mouth tooth ivory gold accent glow ink ruby".split()

# Left, top, width and height, in cells.
TILES = {
    "body": (0, 0, 16, 10),
    "eye": (0, 10, 6, 6),
    "fin": (6, 10, 3, 4),
    "web": (9, 10, 3, 4),
    "shell": (12, 10, 4, 4),
    **{name: (6 + index, 14, 1, 2) for index, name in enumerate(SWATCHES)},
}


def mapped(shape, tile, u=0.5, v=0.5):
    """Maps a shape into a tile; u and v run from 0 to 1, as one number or one for each point."""
    left, top, width, height = TILES[tile]
    u, v = (np.clip(np.ravel(value), 0, 1) + np.zeros(len(shape.points)) for value in (u, v))
    return shape.mapped(
        lambda *_: (
            (left + MARGIN + u * (width - 2 * MARGIN)) / CELLS,
            (top + MARGIN + v * (height - 2 * MARGIN)) / CELLS,
        )
    )


def painted(painters, size):
    """A square picture from {tile: function of the arrays u and v returning colours}."""
    cell = size // CELLS
    picture = np.zeros((size, size, 3))
    for name, (left, top, width, height) in TILES.items():
        u, v = (
            np.clip(((np.arange(n * cell) + 0.5) / cell - MARGIN) / (n - 2 * MARGIN), 0, 1) for n in (width, height)
        )
        picture[top * cell : (top + height) * cell, left * cell : (left + width) * cell] = painters[name](
            *np.meshgrid(u, v)
        )
    return picture
