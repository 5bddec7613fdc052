#include "autobattle/campaign.h"

#include "core/tag_manager.h"
#include "data/app_delegate.h"

namespace campaign {

MapRef CurrentBattle() {
  MapRef battle = MapData::GetCurrentMapData(false);
  return battle && battle->myBattle->IsRunning() ? battle : nullptr;
}

void SelectBattle(const MapData& battle) {
  battle.CreateOpponents();
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = battle.mapId;
  app.selectedBattle = battle.battleId;
  app.selectedBattleType = BattleType::Campaign;
}

}  // namespace campaign
