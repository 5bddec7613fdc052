"""Single objects that levels place."""

from functools import partial

import craft
import prizes
from seaside import land, reef, resort
from toy import *

LANDING_BOXES = [(LIME, "x1.2", 4.5), (BLUE, "x1.4", 6.5), (VIOLET, "x1.7", 8.5), (ORANGE, "x1.9", 10.5)]

PROPS = {
    "SmallBoat": craft.small_boat,
    "PoliceBoat": craft.police_boat,
    "SmallBoatWreck": lambda: craft.wreck(craft.small_boat_shape()),
    "PoliceBoatWreck": lambda: craft.wreck(craft.police_boat_shape()),
    "Missile": craft.missile,
    "ShooterPlatform": craft.shooter_platform,
    "Buoy": craft.buoy,
    "Border": craft.border,
    "PoolFloat": craft.pool_float,
    "Ramp": craft.ramp_up,
    "Crown": prizes.crown,
    "Key": prizes.key,
    "FishingHook": prizes.fishing_hook,
    "Barbecue": prizes.barbecue,
    "Podium": prizes.podium,
    "Chest": prizes.chest,
    "Pedestal": prizes.pedestal,
}
PROPS |= {f"LandingBox{i + 1}": partial(prizes.landing_box, *box_) for i, box_ in enumerate(LANDING_BOXES)}

SCENERY = {
    "Rock": land.rock,
    "BeachBall": resort.beach_ball,
    "Staghorn": reef.staghorn,
    "Anemone": reef.anemone,
    "Kelp": reef.kelp,
}

export(PROPS | {name: partial(piece, detail=2) for name, piece in SCENERY.items()}, "Models/Props")
