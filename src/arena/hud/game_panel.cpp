/*
 * Runs the match clock and its readouts, and leads from the end of the match to the result screen
 * and out of it. Start sets the time and begins a countdown routine; OnGamePaused stops that
 * routine and, on resuming, starts a new one. When the time runs out, a closing scene is chosen
 * and the game manager is told. LoadGameOver clears the HUD and opens the result, which
 * CrossCallBack leaves. These steps share totalTime, isTimeCounterEnable and gameOverType.
 */
#include "arena/hud/game_panel.h"

#include "arena/match/game_manager.h"
#include "arena/result/panel_game_over.h"
#include "arena/result/victory_panel.h"
#include "arena/sharks/player_controller.h"
#include "core/constants.h"
#include "core/tag_manager.h"
#include "data/player/resources_data.h"
#include "data/quests/quest_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/levels.h"
#include "keys/key_manager_ui.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/counters.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/theme.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kWarningSeconds = 10;
constexpr float kTutorialSeconds = 5;
constexpr float indicatorAnimOffset = 100;
constexpr float levelUpAnimOffset = 150;

// The end height is fixed when the tween is made, so the label must already stand at its starting
// place.
Tween Rise(Object& label, float distance, float seconds) {
  return tween::MoveLocal(label, tween::Y, label.LocalPosition().y + distance, seconds);
}

}  // namespace

// Pads a single digit: 9 gives "00:09" and 75 gives "00:75". It expects no negative number; Start
// clamps the time, and CountDown ends before showing -1.
std::string GamePanel::GetClockTimeString(int timeLeftSeconds) {
  return (timeLeftSeconds > 9 ? "00:" : "00:0") + std::to_string(timeLeftSeconds);
}

void GamePanel::Start() {
  totalTime = std::max(TagManager::GetGamePlayTime(), 0);
  Listen(onGamPlayPaused, &GamePanel::OnGamePaused);
  txtTimeCounter->text = GetClockTimeString(totalTime);
  txtKilledScore->text = "0";
  txtLast10Sec->text = "10";
  txtResource->text = std::to_string(ResourcesData::Coins());

  // Built once, held paused and replayed by Restart. The label fades in and out over 0.7 seconds
  // while it rises.
  scoreSeq = tween::Sequence(*this)
                 .Append(tween::Fade(txtScoreIndicator, 1, 0.35f))
                 .Append(tween::Fade(txtScoreIndicator, 0, 0.35f))
                 .Insert(0.01f, Rise(txtScoreIndicator->object, indicatorAnimOffset, 0.7f))
                 .Keep()
                 .Pause();
  levelUpSeq = RaiseLabel(*txtLevelUp, 1, 0.7f).Keep().Pause();
  // Unlike the level-up label, this one is neither kept nor paused, so it plays once, straight
  // away.
  if (GameManager::Instance->gameType == GameType::Bonus) RaiseLabel(*txtBonusLevel, 1.5f, 1);

  tutorial->SetActive(Prefs().GetInt(Constants::SessionCounter) == 1);
  CallAfter(kTutorialSeconds, [this] { tutorial->SetActive(false); });

  goLeaderBoard = UIManager::sharedInstance->LoadStorePanel(Panel::zavGameLeaderBoard);
  OnGamePaused(false);
}

// The fade out begins when the growing ends. For the level-up label that is at 0.7 seconds, so it
// is gone at 0.95, just before its rise ends at 1.
Tween GamePanel::RaiseLabel(Text& label, float riseSeconds, float growSeconds) {
  return tween::Sequence(*this)
      .Append(Rise(label.object, levelUpAnimOffset, riseSeconds))
      .Insert(0.01f, tween::Scale(label.object, 1.8f, growSeconds).SetEase(Ease::OutBack))
      .Insert(0.02f, tween::Fade(label, 1, 0.3f))
      .Insert(growSeconds, tween::Fade(label, 0, 0.25f));
}

void GamePanel::PlayLevelUpTween() { levelUpSeq.Restart(); }

void GamePanel::OnGamePaused(bool action) {
  Stop(countdown);
  // Resuming after the match is over leaves the clock stopped.
  isTimeCounterEnable = !action && !GameManager::Instance->isGameOver;
  const TaskId started = StartRoutine(CountDown());
  // The routine may get as far as the extra time pop-up inside StartRoutine, and the signal then
  // calls this method with true. The flag is false by then, so the id of an ended routine is not
  // stored.
  if (isTimeCounterEnable) countdown = started;
}

Routine GamePanel::CountDown() {
  while (isTimeCounterEnable) {
    // The second is taken before the wait, so a start or a resume costs one at once. From 2 the
    // clock shows 1, then 0 for a second, and at -1 the match ends.
    if (--totalTime < 0) {
      EndByTime();
      co_return;
    }

    ShowTime();
    const bool offersExtraTime = Marlo::TotalGameCount() >= TagManager::GetExtraTimeStartLevel();
    // The exchange comes last, so the flag is set only when the pop-up really opens. The routine
    // then ends, because resuming starts another.
    if (totalTime == 0 && offersExtraTime && !std::exchange(isExtraTimePopUpShowed, true)) {
      onGamPlayPaused(true);
      Instantiate(panelExtrasTimePrefab, UIManager::sharedInstance->GameCanvas.Get());
      co_return;
    }
    co_await Seconds(1);
  }
}

void GamePanel::ShowTime() {
  const bool isRunningOut = totalTime <= kWarningSeconds;
  txtTimeCounter->text = GetClockTimeString(totalTime);
  // In the last ten seconds the even numbers turn red: 10 is red, 9 white, 8 red.
  txtTimeCounter->color = isRunningOut && totalTime % 2 == 0 ? theme::kDanger : kWhite;
  txtLast10Sec->object.SetActive(isRunningOut);
  if (!isRunningOut) return;

  txtLast10Sec->text = std::to_string(totalTime);
  tween::PunchScale(txtLast10Sec->object, 0.35f, 0.3f, 1);
  // The flag lets the clip start once rather than anew with each second.
  if (!std::exchange(isCountdownSFXPlaying, true)) {
    countdownSource->clip = SoundManager::sharedInstance->CountdownSFX;
    countdownSource->Play();
  }
}

void GamePanel::EndByTime() {
  GameManager& game = *GameManager::Instance;
  if (!game.IsAboveWater()) {
    UnderWaterWinScene();
  } else if (TagManager::IsSlideCutsceneEnabled()) {
    SlideScene();
  } else {
    DebugLog("NO CUTSCENE...");
    BeachTimeOutScene();
  }
  game.GameOver(ResultType::TimeOver);
}

void GamePanel::UpdateKilledScore() {
  txtKilledScore->text = std::to_string(++botKilledCount);
  tween::PunchScale(goKilledScore, 0.25f, 0.3f, 1);
}

void GamePanel::UpdateResourceText(int resAmount) {
  ResourceClaimAnimation& claims = *ResourceClaimAnimation::Instance;
  claims.StartRoutine(claims.JumpText(txtResource->object, ResourceIndex::coinsIndex, resAmount));
}

Routine GamePanel::LoadGameOver(int type, float delay) {
  // A waiting countdown sees this when it wakes, and leaves its loop without taking another
  // second.
  isTimeCounterEnable = false;
  gameOverType = type;
  countdownSource->Stop();
  for (const Ref<Object>& part : {goTimeCounter, resourceBar, goKilledScore, tutorial}) part->SetActive(false);
  txtLast10Sec->object.SetActive(false);
  KeyManagerUI::Instance->KeyBarSetActive(false);
  co_await Seconds(delay);

  auto& adverts = Marlo::MobileAdsManager::GetInstance();
  // The result opens by one way or the other: here at once, or from the advert's callback.
  if (!TagManager::IsInterstitialEnabledAfterGameOver() || !adverts.IsInterstitialAdAvialable()) {
    ShowGameOverLeaderboard();
    co_return;
  }
  adverts.ReportInterstitial(type == GameOverType::KilledInAction ? "PanelGameOverLose" : "PanelGameOverWin");
  // The callback ignores its argument, so the result opens whatever the advert reports.
  adverts.ShowInterstitial(Guarded([this](bool) { ShowGameOverLeaderboard(); }));
}

void GamePanel::ShowGameOverLeaderboard() {
  UIManager& hub = *UIManager::sharedInstance;
  if (TagManager::GetGameEndPanelType() == 1) {
    goLeaderBoard->SetActive(false);
    hub.LoadStorePanel(Panel::Victory)->Require<VictoryPanel>().AssignValues(gameOverType);
  } else {
    goGameOver = Instantiate(panelGameOverPrefabs, hub.GameCanvas.Get());
    goGameOver->Require<PanelGameOver>().AssignMyValues(gameOverType);
  }
  if (const auto& flare = GameManager::Instance->PlayerShark().skd) flare->setDefault();
}

void GamePanel::CrossCallBack() {
  GameManager& game = *GameManager::Instance;
  if (TagManager::isVictoryIapEnabled()) {
    for (const auto& part : {game.botManager, game.playerClone, game.upperWaterMap, game.underWaterMap})
      part->SetActive(false);
    game.gameCamera->object.SetActive(false);
    game.uiCamera->object.SetActive(true);
    UIManager::sharedInstance->LoadStorePanel(Panel::VictoryOffer);
    // Set only when PanelGameOver was the result screen; after the Victory panel it is still null.
    if (goGameOver) goGameOver->Destroy();
    object.Destroy();
  } else {
    Levels::Load(0);
  }

  game.directionalLight->intensity = 1;
  for (const auto& light : game.spotLights) light->SetActive(false);
  if (gameEndConfetti) gameEndConfetti->Destroy();
}

// Passes the match's total of kills, not a step of one.
void GamePanel::UpdateBrawlSharkKillQuest() const {
  DebugLog("updating brawl killshark");
  QuestData::CheckQuestCompletion(QuestType::BrawlModeKillBot, botKilledCount);
}

void GamePanel::UpdateBrawlScoreComplete() const {
  QuestData::CheckQuestCompletion(QuestType::Score, GameManager::Instance->PlayerShark().score);
}

void GamePanel::UpdateBrawlLevelCompleteQuest() const {
  DebugLog("updating brawl levelcomplete");
  QuestData::CheckQuestCompletion(QuestType::BrawlLevelComplete, 1);
}
