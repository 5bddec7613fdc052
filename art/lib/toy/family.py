"""The command line of a family's script, and where it writes."""

import os
import sys
from pathlib import Path

from .gltf import save


def arguments():
    return sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []


def asset(relative):
    """The path of a file under assets/, whose folder then exists."""
    path = Path(os.environ["ASSETS"], relative)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def wanted(names):
    """Those named on the command line, or all of them."""
    unknown = [name for name in arguments() if name not in names]
    if unknown:
        raise SystemExit(f"no such item: {', '.join(unknown)}")
    return arguments() or list(names)


def export(builders, folder, budget=None):
    """Writes the wanted items of {name: function returning a Model or Shape} to assets/folder/name.glb."""
    for name in wanted(builders):
        path = asset(f"{folder}/{name}.glb")
        triangles = save(builders[name](), path)
        excess = f" - over the budget of {budget}" if budget and triangles > budget else ""
        print(f"{folder}/{name}: {triangles} triangles, {path.stat().st_size // 1024} KB{excess}")
