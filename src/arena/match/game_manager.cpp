/*
 * Runs the one match of a level: it shows the world of the chosen mode, brings in the player's
 * creature, and closes the match with its reports and ending. Start puts up the start screen's
 * backdrop and turntable, StartGame hands the view to the game camera, and GameOver ends play
 * once. These methods share their state through public references that must be filled before they
 * run. The match type and the counts outlast the level in Prefs.
 */
#include "arena/match/game_manager.h"

#include "arena/hud/game_panel.h"
#include "arena/match/map_manager.h"
#include "arena/prey/npc.h"
#include "arena/scenery/sea_beach_manager.h"
#include "arena/sharks/bot_manager.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_controller.h"
#include "arena/tags.h"
#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/objects.h"
#include "data/creatures/product_data.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/counters.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ads_loader_mini.h"
#include "services/telemetry/networking.h"
#include "services/telemetry/user_stats.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/match_record.h"

namespace {

constexpr int kLastReportedBattle = 20;

}  // namespace

void GameManager::OnCreate() {
  if (!Instance) Instance = this;
  gameType = Prefs().GetString("GameType") == "Bonus" ? GameType::Bonus : GameType::Regular;
  if (!Prefs().HasKey(Constants::totalVictory)) Prefs().SetInt(Constants::totalVictory, 0);
  TotalGameCount = Marlo::TotalGameCount();
}

void GameManager::Start() {
  ShowBackdrop(true);
  ProductViewAnim(true);
}

PlayerController& GameManager::PlayerShark() const { return playerClone->Require<PlayerController>(); }

int GameManager::LevelNumber() const {
  // The tens carry the map: a count of 3 on the map of index 2 gives 23.
  return MapManager::Instance->GameCountUnderWater + 10 * MapManager::Instance->currentMapIndex;
}

// Tries three sources in turn: a creature brought from the idle arcade, one on trial, then the
// player's selected one. The first two are used up by the match they serve. Only the last sets
// playerAgeLevel, which otherwise keeps its default of 1.
Object& GameManager::BuildPlayerModel() {
  AppDelegate& app = AppDelegate::sharedManager();
  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  if (std::exchange(app.IsFromIdleArcade, false)) return factory.GetAnimObject(app.idleArcadeSelectedProductId, false);

  // A status of "1,7" puts product 7 on trial for one match and is then reset. Text that does not
  // parse, or a first number other than 1, falls through to the selected creature.
  if (const auto trial = TryParseInts(app.TryOnceStatus, ","); trial && trial->size() == 2 && trial->front() == 1) {
    app.TryOnceStatus = "0,0";
    return factory.GetAnimObject(trial->back(), false);
  }
  const ProductRef selected = ProductData::GetSelectedProductData();
  playerAgeLevel = Objects::ProductAgeLevel(selected->myProduct);
  return factory.GetAnimObject(*selected, false);
}

void GameManager::StartGame() {
  NPCGenerator->SetActive(true);

  playerClone = BuildPlayerModel();
  playerClone->tag = Tag::PlayerShark;
  playerClone->Add<Rigidbody>();
  cameraController->playerController = playerClone->Add<PlayerController>(PlayerController::PlayerType::Human);

  if (gameType == GameType::Regular) {
    botManager->Require<BotManager>().ActivateBots();
    Marlo::FacebookManager::GetInstance().LogStartLevelEvent(LevelNumber());
  } else if (gameType == GameType::Bonus) {
    botManager->SetActive(false);
  }
  for (NPC* prey : NPCContainer->GetAllInChildren<NPC>()) prey->UpdateSMR(true);

  isGameStarted = true;
  uiCamera->object.SetActive(false);
  gameCamera->object.SetActive(true);
  productHolder->SetActive(false);
  if (Marlo::AdsLoaderMini::Instance) Marlo::AdsLoaderMini::Instance->RemoveSmallAdPanel();

  // The three numbers tell start, win and loss: 1, 0, 0 here, then 0, 1, 0 or 0, 0, 1 from
  // ReportEnd.
  Marlo::Networking::getInstance().send_unpaid_user_battle_status(1, 0, 0);
  MatchRecord::ReportStart();
}

void GameManager::ActivateEnvironment() {
  underWaterSandMap->SetActive(false);
  upperWaterMap->SetActive(IsAboveWater());
  underWaterMap->SetActive(!IsAboveWater());
  LightRays->SetActive(!IsAboveWater());
  gameCamera->clear = IsAboveWater() ? Camera::Clear::Sky : Camera::Clear::SolidColor;

  if (IsAboveWater()) {
    Atmosphere::Current().fog.isOn = false;
    upperWaterMap->GetInChildren<SeaBeachManager>()->ActivateSeaBeach();
  } else {
    // Only the picked environment is switched on, and so built. No other is switched off here,
    // which works because they all start hidden and a level plays one match at most.
    Random::Pick(underWaterEnvironmentList)->SetActive(true);
  }
}

void GameManager::ReportEnd(bool isWin) const {
  Marlo::Networking::getInstance().send_unpaid_user_battle_status(0, isWin, !isWin);
  MatchRecord::ReportEnd(isWin);

  // Battles 1 to 20 each send an event of their own; from the 21st on only the count goes up.
  const int battles = Prefs().GetInt("AllBattleCount") + 1;
  if (battles <= kLastReportedBattle)
    Marlo::UserStats::GetInstance().SendOnce(fmt::format("battle_complete_{}", battles));
  Prefs().SetInt("AllBattleCount", battles);
}

void GameManager::GameOver(ResultType resultType) {
  // The first result stands. A later call, say a death just as time runs out, returns before it
  // can report or count the match twice.
  if (std::exchange(isGameOver, true)) return;

  Prefs().SetInt(Constants::previousPlayedGame, static_cast<int>(gameMode));
  ReportEnd(resultType == ResultType::TimeOver);
  Marlo::AdLoader::Instance->SelectCrossPromoMiniAd(0);

  // A bonus match is called for one match only, even if the start screen has made that one regular.
  if (Prefs().GetString("GameType") == "Bonus") Prefs().SetString("GameType", "Regular");

  // The delays leave time for the closing scenes.
  GamePanel& hud = *GamePanel::sharedInstance;
  MapManager& maps = *MapManager::Instance;
  auto& social = Marlo::FacebookManager::GetInstance();

  // A death is tested first, so a lost bonus match ends like other losses. The member gameType
  // still says Bonus here, although the stored value has just been reset.
  if (resultType == ResultType::KilledInAction) {
    if (TagManager::IsKilledInActionLevelProgressionEnabled()) maps.SetGameCount();
    hud.StartRoutine(hud.LoadGameOver(GameOverType::KilledInAction, IsAboveWater() ? 5 : 4));
    social.LogFailedLevelEvent(LevelNumber());
  } else if (gameType == GameType::Bonus) {
    hud.StartRoutine(hud.LoadGameOver(GameOverType::BonusWin, 1.5f));
    maps.SetGameCount();
    Prefs().SetInt("TotalBonusGameCount", Prefs().GetInt("TotalBonusGameCount", Constants::BreachLevelStartNo) + 1);
    social.LogCompleteBonusLevelEvent(maps.currentMapIndex + 1);
  } else {
    const bool slides = IsAboveWater() && TagManager::IsSlideCutsceneEnabled();
    hud.StartRoutine(hud.LoadGameOver(GameOverType::RegularWin, slides ? 12 : 6));
    social.LogCompleteLevelEvent(LevelNumber());
  }

  Prefs().SetInt("TotalGameCount", ++TotalGameCount);
  Marlo::MobileAdsManager::GetInstance().HideBanner();
}

void GameManager::ChangeCamPosition() {
  // The controller is stopped first, so that it does not pull against the tweens. Nothing here
  // starts it again.
  cameraController->SetEnabled(false);
  if (Camera::Main()) StartRoutine(MoveCameraForJump());
}

Routine GameManager::MoveCameraForJump() {
  const Ref<Camera> camera = Camera::Main();
  const Object& pose = *changeCamPos.at(0);
  // The steps overlap: this move takes 1 second, but the drop of 8 units starts after 0.8, from
  // the height reached by then. At 1.6 seconds the view narrows to 30 in one step.
  tween::MoveLocal(camera->object, pose.Position() + Vec3(0, 0, 5), 1);
  tween::RotateTo(camera->object, pose.Rotation(), 0.5f);
  co_await Seconds(0.8f);

  tween::MoveLocal(camera->object, tween::Y, camera->object.LocalPosition().y - 8, 1);
  co_await Seconds(0.8f);

  camera->fieldOfView = 30;
}

void GameManager::ShowBackdrop(bool shown) {
  // Three wins show the garden, four the cove. Hiding also switches off upperWaterMap, so for a
  // beach match ActivateEnvironment has to come later.
  const bool isGarden = Prefs().GetInt(Constants::totalVictory) % 2 != 0;
  upperWaterMap->SetActive(shown && !isGarden);
  underWaterSandMap->SetActive(shown && isGarden);
  uiCamera->clear = isGarden ? Camera::Clear::SolidColor : Camera::Clear::Sky;
}

void GameManager::ProductViewAnim(bool action) {
  turntable.Kill();
  productHolder->SetRotation(Euler(0, action ? -225 : 140, 0));
  if (!action) return;

  // A loop of 8 seconds: 100 degrees there and back, with a rest at either end. It begins and ends
  // at -225, so the repeat does not jump.
  turntable = tween::Sequence(*this)
                  .Append(tween::Rotate(productHolder, {0, -125, 0}, 3))
                  .AppendInterval(1)
                  .Append(tween::Rotate(productHolder, {0, -225, 0}, 3))
                  .AppendInterval(1)
                  .SetLoops(kForever);
}

void GameManager::WaterLight(bool _default) {
  // Reaches the cove's water only, the one tile that AddShowcase puts in the list.
  for (const auto& tile : waterTileCollection) tile->material = _default ? defaultMat : lowLightMat;
}
