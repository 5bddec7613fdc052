#pragma once

#include "data/campaign/map_data.h"

/// What the campaign's screens share.
namespace campaign {

/// The battle to fight next; null once all are won, in this run too.
MapRef CurrentBattle();

}  // namespace campaign
