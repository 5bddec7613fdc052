"""The arena's scenery. The playing field is the square -100..100, with the water and the swimming plane at height 0."""

import depths
import shores
import stages
from toy import export

SCENERY = {
    "BeachTropical": lambda: shores.shore(shores.TROPICS),
    "BeachPier": lambda: shores.shore(shores.FUNFAIR),
    "BeachVillage": lambda: shores.shore(shores.VILLAGE),
    "SeaBed": lambda: depths.floor(depths.SHALLOW_BED, has_walls=False),
    "Reef": lambda: depths.floor(depths.REEF),
    "KelpForest": lambda: depths.floor(depths.KELP_FOREST),
    "Ruins": lambda: depths.floor(depths.RUINS),
    "StartCove": stages.cove,
    "StartGarden": stages.garden,
    "PodiumSet": stages.ceremony,
    "PartySet": stages.party,
    "BarbecueSet": stages.cookout,
}

export(SCENERY, "Models/Arena", budget=45000)
