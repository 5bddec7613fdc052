#include "arena/match/map_manager.h"

#include "arena/match/game_manager.h"
#include "core/constants.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "engine/scene/engine.h"
#include "shell/hub/ui_manager.h"

void MapManager::OnCreate() {
  if (!Instance) Instance = this;
}

void MapManager::OnDestroy() {
  if (Instance.Get() == this) object.Destroy();
}

void MapManager::LoadMap(int mapIndex) {
  currentMapIndex = mapIndex;
  GameCountUnderWater = Prefs().GetInt(Constants::GetMapIndexKey(mapIndex));
  GameManager::Instance->StartGame();
  UIManager::sharedInstance->LoadStorePanel(Panel::zavGame);
  OnNewMapLoaded();
}

void MapManager::SetGameCount() {
  const int games = AppDelegate::sharedManager().gameCountToNextLevel;
  GameCountUnderWater = std::min(GameCountUnderWater + 1, games + 1);
  Prefs().SetInt("GameCount", GameCountUnderWater);
  const std::string playCount = Constants::GetMapIndexKey(currentMapIndex);
  Prefs().SetInt(playCount, Prefs().GetInt(playCount) + 1);

  // At or past the limit, so that a map is not stranded when the bonus switch goes off between two games.
  const int unlockedMaps = Prefs().GetInt(Constants::levelUnderWater, 1);
  const int limit = TagManager::IsBonusLevelEnabled() ? games + 1 : games;
  if (currentMapIndex + 1 != unlockedMaps || GameCountUnderWater < games) return;

  // With bonus games on, the tenth game only calls for the bonus match.
  ResetGameCount();
  if (GameCountUnderWater >= limit) Prefs().SetInt(Constants::levelUnderWater, unlockedMaps + 1);
}

void MapManager::ResetGameCount() {
  GameManager& game = *GameManager::Instance;
  if (game.gameType != GameType::Regular) return;

  Prefs().SetInt("GameCount", 0);
  if (!TagManager::IsBonusLevelEnabled()) return;
  game.gameType = GameType::Bonus;
  Prefs().SetString("GameType", "Bonus");
}
