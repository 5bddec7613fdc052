/*
 * Looks up the current battle and passes it on only while it is running.
 */
#include "autobattle/campaign.h"

namespace campaign {

MapRef CurrentBattle() {
  MapRef battle = MapData::GetCurrentMapData(false);
  return battle && battle->myBattle->IsRunning() ? battle : nullptr;
}

}  // namespace campaign
