"""Fins, horns and regalia. Each function returns a part: a function from a Body to a mapped, weighted Shape."""

import numpy as np
from atlas import mapped
from body import on_spine
from toy import blob, cone, join, lathe, loft, ring_of, smoothstep, spline, tube


def blade(chord, span, sweep, full=0.4, tile="fin", rings=7, thick=0.13):
    """A fin standing on the origin and swept towards +y; `full` runs from a sickle at 0 to a paddle at 1."""
    up = np.sin(np.linspace(0, np.pi / 2, rings))[:, None]
    across, side = np.array([-0.5, -0.3, 0.1, 0.5, 0.1, -0.3]), np.array([0, 1, 0.8, 0, -0.8, -1])
    taper = (1 - full) * (1 - up) ** 1.3 + full * np.sqrt(1 - up**2) * (1 + 1.2 * max(full - 0.6, 0) * (2 * up - 1))
    x, y = side * thick * np.sqrt(taper * min(chord, 1.6)), sweep * up**1.7 + across * chord * taper
    shape = loft(np.stack(np.broadcast_arrays(x, y, up * span), -1))
    return mapped(shape, tile, np.append(np.tile(across + 0.5, rings - 1), 0.5), shape.points[:, 2] / span)


def _rooted(shape, body, y, angle):
    """Stands a shape just under the surface."""
    centre = np.array([0, y, body.section(y)[2]])
    return shape.at(*centre + (body.point(y, np.radians(angle)) - centre) * 0.8)


def dorsal(y, *size, **form):
    return lambda body: on_spine(_rooted(blade(*size, **form), body, y, 0))


def crest(start, end, count, *size, **form):
    """A row of small fins down the back that dwindles towards the tail."""
    fin = blade(*size, rings=4, **form)
    places = list(zip(np.linspace(start, end, count), np.linspace(1, 0.6, count)))
    return lambda body: on_spine(join(_rooted(fin.scaled(scale), body, y, 0) for y, scale in places))


def pair(y, *size, angle=112, roll=112, bone="fin.L", **form):
    """Fins on both flanks, rooted at `angle` round the body and rolled from upright by `roll`."""

    def build(body):
        fin = blade(*size, **form)
        share = smoothstep(0, size[1] * 0.6, fin.points[:, 2])
        return on_spine(_rooted(fin.turned(y=roll), body, y, angle), bone, share).mirrored()

    return build


def hind(y, *size, **form):
    return pair(y, *size, **{"angle": 130, "roll": 125, "bone": "hind.L", "rings": 5, **form})


def tail(upper=(1.65, 1.15), lower=(1.15, 0.8), chord=1.15, rolls=(0, 180), **form):
    """Two lobes, each a span and a sweep; rolled out to the sides they are flukes."""

    def build(body):
        lobes = join(blade(chord, *lobe, **form).turned(y=roll) for lobe, roll in zip((upper, lower), rolls))
        return on_spine(lobes.at(0, body.end - 0.3, body.section(body.end)[2]))

    return build


def horn(path, radius, tile="ivory", count=5, sides=6):
    """A tapering spike along a path, mirrored when it starts off the middle."""
    shape = mapped(tube(spline(path, count), [radius, radius * 0.7, 0.02], sides), tile)
    return lambda body: on_spine(shape.mirrored() if path[0][0] else shape)


def _countershaded(shape):
    return mapped(shape, "hide", v=0.5 - shape.normals[:, 2] / 2)


def hammer(y, z, reach, sweep):
    x = np.linspace(-1, 1, 9)
    bar = tube(np.stack([x * reach, 0 * x, 0 * x], -1), [0.3, 0.35, 0.39, 0.46, 0.39, 0.35, 0.3], 10)
    bar = bar.warped(lambda x, y, z: (x, y * 1.35 + sweep * x * x, z * 0.85))
    return lambda body: _countershaded(bar.at(0, y, z)).bone("head")


def bill(length, width, height, barbs=0, lift=0.0):
    """A flat snout ahead of the nose, with so many teeth down each edge."""

    def build(body):
        shape = _countershaded(
            lathe([(1.25, -0.4), (1, 0), (0.85, 0.4), (0.8, 0.8), (0.55, 0.95), (0, 1)], 8)
            .scaled(width, height, length)
            .turned(x=90)
        )
        tooth = mapped(cone(0.11, 0.42, 4).turned(y=90), "tooth")
        edges = [tooth.at(width * 0.7, -y, 0).mirrored() for y in np.linspace(0.1, 0.86, barbs) * length]
        return join([shape, *edges]).turned(x=-lift).at(0, body.nose + 0.1, body.rows[0, 3]).bone("head")

    return build


def carapace(y, z, *radii):
    """A plated dome with a rolled rim."""
    dome = lathe([(0.97, 0.06), (0.9, 0.42), (0.7, 0.74), (0.38, 0.94), (0, 1)], 14)
    dome = mapped(dome, "shell", *(0.5 + dome.points[:, :2].T / (2 + 1.2 * dome.points[:, 2])))
    rim = mapped(lathe([(0.7, -0.2), (1.05, -0.1), (1.07, 0.04), (0.97, 0.08)], 14), "ivory")
    return lambda body: on_spine((dome + rim).scaled(*radii).at(0, y, z))


def spikes(places, radius, height, tile="ivory"):
    """Studs on both flanks, at (y, angle) places."""
    stud = mapped(cone(radius, height, 5), tile)
    return lambda body: on_spine(join(_rooted(stud.turned(x=-20, y=a), body, y, a) for y, a in places).mirrored())


def crown(y, size):
    band = lathe([(0.8, -0.3), (0.95, 0.45), (0.75, 0.45), (0, 0.3)], 10)
    point = cone(0.36, 0.75, 4).scaled(0.5, 1, 1).turned(y=14).at(0.82, 0, 0.42)
    jewel = mapped(blob(0.17, sides=4, rings=2).at(1, 0, 1.16), "ruby")
    shape = (mapped(band + ring_of(point, 5), "gold") + ring_of(jewel, 5)).scaled(size).turned(z=-90).turned(x=6)
    return lambda body: on_spine(shape.at(*body.point(y, 0)))


def lantern(path, radius):
    stalk = mapped(tube(spline(path, 11), [0.11, 0.05], 5), "lid")
    return lambda body: (stalk + mapped(blob(radius, sides=10).at(*path[-1]), "glow")).bone("head")
