"""The mini-games' models, built as the player sees them: x across, z up, y into the picture from the sharks at 0."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).parent.parent / "arena"))

import islands
import pickups
import seabed
import water
from toy import export

MODELS = {
    "LagoonBed": lambda: seabed.bed(seabed.LAGOON),
    "LagoonDistance": lambda: water.distance(water.LAGOON),
    "LagoonIsles": islands.isles,
    "KelpBed": lambda: seabed.bed(seabed.KELP),
    "KelpDistance": lambda: water.distance(water.KELP),
    "KelpIsland": islands.island,
    "Waterline": water.waterline,
    "Sunbeams": water.sunbeams,
    "Heart": pickups.heart,
    "Stopwatch": pickups.stopwatch,
}

export(MODELS, "Models/Minigames", budget=50000)
