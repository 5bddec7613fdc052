"""A kit for rounded, vertex-painted toys. Z is up, a model faces -Y, angles are degrees, colours are "#RRGGBB".

    body = blob(0.4, 1, 0.5).gradient(Z, {-0.3: FOAM, 0.3: CORAL})
    eyes = blob(0.1).paint(INK).at(0.3, -0.6, 0.2).mirrored()
    export({"minnow": lambda: body + eyes}, "Models/Sea")
"""

from .colour import *
from .family import arguments, asset, export, wanted
from .gltf import save
from .model import Clip, Model, Node, Pose, keyed, wave
from .primitives import blob, box, cone, cylinder, lathe, loft, plate, sheet, spline, star, torus, tube
from .sculpt import fuse, lettering, occluded
from .shape import X, Y, Z, Shape, join, ring_of, smoothstep
