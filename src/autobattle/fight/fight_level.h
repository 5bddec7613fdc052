#pragma once

namespace campaign {

/// The level of the automatic battle. It expects the creature factory of the main level, and a selected battle.
void BuildFightLevel();

}  // namespace campaign
