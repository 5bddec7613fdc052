#include "arena/result/panel_game_over.h"

#include "arena/hud/game_leader_board.h"
#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/match/map_manager.h"
#include "arena/result/game_over_leaderboard_entry.h"
#include "arena/sharks/player_controller.h"
#include "core/constants.h"
#include "core/localization/localization_manager.h"
#include "core/store_panel.h"
#include "core/tag_manager.h"
#include "data/creatures/product_for_reward.h"
#include "data/player/resources_data.h"
#include "engine/scene/engine.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"
#include "services/adverts/ad_viewer.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/prompts/idfa_access_controller.h"
#include "services/prompts/rate_game.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/theme.h"
#include "shell/match_record.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

namespace {

constexpr int kRankingRows = 5;
constexpr float kDeclineSeconds = 0.8f;
constexpr float kBoardDelaySeconds = 0.7f;
constexpr float kPaidSeconds = 1.8f;
/// The end of the wait before leaving, once the coins have landed: the screen's content gives way, and then the curtain
/// comes over what is left, so that the start screen comes in from under it.
constexpr float kClosingSeconds = 0.6f;

}  // namespace

void PanelGameOver::OnCreate() {
  if (!Instance) Instance = this;
  GameLeaderBoard& live = *GameLeaderBoard::Instance;
  live.Sort();
  rankingList = live.playersList;
  // The result's own ranking takes its place as the screen comes in.
  kit::FadeAway(live.object);
}

void PanelGameOver::AssignMyValues(int type) {
  TagGameOver = TagManager::IsendPanelUItypeEnabled();
  const GamePanel& hud = *GamePanel::sharedInstance;
  hud.UpdateBrawlSharkKillQuest();
  hud.UpdateBrawlScoreComplete();
  hud.UpdateBrawlLevelCompleteQuest();

  gameStatus = type;
  ShowOutcome();
  if (type != GameOverType::KilledInAction || TagManager::IsKilledInActionLevelProgressionEnabled()) {
    MatchRecord::CountVictory();
  }
  ShowRanking();

  // What the match paid, not its score, which also counts the boats rammed.
  coin = GameManager::Instance->PlayerShark().matchCoins;
  txtRewardValue->text = std::to_string(kPlainReward);
  txtRewardedValueB->text = "+" + std::to_string(kPlainReward);
  Marlo::IDFAAccessController::AskIDFAAccessAtLevel(Prefs().GetInt("TotalGameCount", 2) - 1);
  Marlo::RateGame::Instance().RateGameIfEligible();
  // What the bonus level earned is what the total counts; a bare 0 above it would be plainly wrong.
  if (txtBonusReward) txtBonusReward->text = std::to_string(coin);
}

void PanelGameOver::ShowOutcome() {
  if (gameStatus == GameOverType::KilledInAction) {
    SoundManager::sharedInstance->PlayDefeatSFX();
    txtTitle->text = Localize("Killed in Action");
    txtTitle->fontSize = 50;
    txtTitle->color = theme::kDanger;
    return;
  }

  SoundManager::sharedInstance->PlayVictorySFX();
  txtTitle->text = Localize("Victory");
  txtTitle->color = theme::kCoins;
  if (gameStatus == GameOverType::BonusWin) txtTotalReward->object.SetLocalPosition({-30, -160, 0});
  const bool isNewestMap = MapManager::Instance->currentMapIndex + 1 == Prefs().GetInt(Constants::levelUnderWater);
  mapProgressionPanel->SetActive(gameStatus == GameOverType::RegularWin && isNewestMap);
}

void PanelGameOver::ShowRanking() {
  if (gameStatus == GameOverType::BonusWin) {
    txtBonusReward = Instantiate(bonusLevelPrefabs, rows.Get()).Find("txtRewardValue")->Require<Text>();
  } else {
    DebugLog("HERE");
    for (int rank = 0; rank < std::min<int>(kRankingRows, rankingList.size()); ++rank) {
      Instantiate(leaderBoardEntryPrefabs, rows.Get())
          .Require<GameOverLeaderboardEntry>()
          .AssignMyValues(rank, *rankingList[rank]);
    }
  }
  imgCrown->SetParent(&rows->Child(0), false);
  imgCrown->SetLocalPosition({-40, 65, 0});
}

void PanelGameOver::Start() {
  TheDevice().KeepScreenAwake(false);
  Listen(PGBoard::onOpenClose, &PanelGameOver::CheckRewardBtnFillAnim);
  for (const auto& button : {btnRewardMultiplier, btnRewardMultiplierB})
    button->OnClick(*this, &PanelGameOver::RewardMultiplierCallBack);
  for (const auto& button : {btnCrossCallBack, btnNextB}) button->OnClick(*this, &PanelGameOver::NoThanksBtnCallback);
  btnGift->OnClick(*this, &PanelGameOver::LoadBuyProductByPlayPanel);
  btnGift->object.SetActive(ProductForRewad::IsAnyLeft());
  ShowBalance();

  A->SetActive(!TagGameOver);
  object.Require<Image>().SetEnabled(!TagGameOver);
  for (const auto& part : {B, ScoreBarB, PanelB}) part->SetActive(TagGameOver);
  txtTotalReward->text = Localize("TOTAL REWARD") + " + " + std::to_string(coin);

  if (PGBoard::getUnlockedKeysAmount() < PGBoard::puzzleGameUnlockedKeysAmount) {
    CheckRewardBtnFillAnim(false);
  } else {
    // The result shows itself for a moment, then the board comes in over it, rather than cutting straight from the
    // closing scene to the board.
    isBoardDue = true;
    // The offer waits for the board, and is not shown before it only to change under it.
    HideButtons();
    isOfferHeld = true;
    CallAfter(kBoardDelaySeconds, [this] {
      isBoardDue = false;
      if (!isLeaving) PgBoardLoader::Instance().GetPgBoard(*UIManager::sharedInstance->GameCanvas);
    });
  }
}

void PanelGameOver::ShowBalance() {
  const int coins = ResourcesData::Coins();
  txtCoinsValue->text = txtPlayerCoinB->text = StorePanel::GetStringFromValue(coins);
}

void PanelGameOver::CheckRewardBtnFillAnim(bool isOpen) {
  if (isOpen) return;

  if (TagManager::IsSpinMeterEnabled()) {
    HideButtons();
    spinMeter->SetActive(true);
    ShowBalance();
    return;
  }
  if (std::exchange(isOfferHeld, false) && !isLeaving) {
    btnRewardMultiplier->object.SetActive(!TagGameOver);
    btnCrossCallBack->object.SetActive(!TagGameOver);
    btnRewardMultiplierB->object.SetActive(TagGameOver);
    btnNextB->object.SetActive(TagGameOver);
  }
  if (TagManager::IsRewardMultiAnimationEnabled()) {
    btnCrossTextNoThanks->SetActive(false);
    btnCrossTextTapToContinue->SetActive(true);
    StartFillAnimation();
  }
  ShowBalance();
}

void PanelGameOver::StartFillAnimation() {
  Object& btnRewardRect = btnRewardMultiplier->object;
  rewardRectSeq = tween::Scale(btnRewardRect, 1.15f, 0.7f).SetLoops(kForever, Loop::Yoyo);
  imgRewardFillBar->object.Parent()->SetActive(true);
  tween::Sequence(*this)
      .Append(tween::Fill(imgRewardFillBar, 0, 10).SetEase(Ease::Linear))
      .AppendCallback([this] { rewardRectSeq.Kill(); })
      .Append(tween::Scale(btnRewardRect, 0, 0.25f))
      .AppendCallback([&btnRewardRect] { btnRewardRect.SetActive(false); });
}

void PanelGameOver::HideButtons() {
  for (const auto& button : {btnCrossCallBack, btnRewardMultiplier, btnNextB, btnRewardMultiplierB})
    button->object.SetActive(false);
}

void PanelGameOver::RewardMultiplierCallBack() {
  isLeaving = true;
  PlayTapSound();
  LetButtonsGo();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool) { StartRoutine(GiveRewardDoubleAndClosePanelSequence(0)); }), "DoubleRew");
}

Routine PanelGameOver::GiveRewardDoubleAndClosePanelSequence(int rewardValue) {
  btnGift->object.SetActive(false);
  const int amount = rewardValue > 0 ? rewardValue : kPlainReward;
  // The row holds a score; the reward is shown as what it is, on top of it.
  if (txtPlayerCoinAmount) txtPlayerCoinAmount->text = "+" + std::to_string(amount);
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->CoinFlyFX);
  // Onto the counter's coin, so that the icons never cover the number that counts them up.
  const Ref<Text>& counter = TagGameOver ? txtPlayerCoinB : txtCoinsValue;
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimationModified(
      ResourceIndex::coinsIndex, 7, btnNextB->object, *counter->object.Parent()->Find("icon"),
      *UIManager::sharedInstance->GameCanvas, counter->object, amount);
  co_await Seconds(kPaidSeconds - kClosingSeconds);

  Close();
}

void PanelGameOver::NoThanksBtnCallback() {
  isLeaving = true;
  PlayTapSound();
  LetButtonsGo();
  const auto leave = Guarded([this](bool) { CallAfter(kDeclineSeconds - kClosingSeconds, [this] { Close(); }); });

  auto& adverts = Marlo::MobileAdsManager::GetInstance();
  if (TagManager::IsInterstitialEnabledAfterGameOver() || !adverts.IsInterstitialAdAvialable()) {
    leave(false);
    return;
  }
  adverts.ReportInterstitial(gameStatus == GameOverType::KilledInAction ? "PanelGameOverLose" : "PanelGameOverWin");
  adverts.ShowInterstitial(leave);
}

void PanelGameOver::LoadBuyProductByPlayPanel() {
  PlayTapSound();
  UIManager& hub = *UIManager::sharedInstance;
  hub.LoadStorePanel(Panel::buyProductByPlay);
  // This screen's canvas would cover the offer, which never comes back to it.
  hub.GameCanvas->SetActive(false);
}

void PanelGameOver::LetButtonsGo() {
  for (const auto& button : {btnCrossCallBack, btnRewardMultiplier, btnNextB, btnRewardMultiplierB, btnGift}) {
    if (button->object.IsActiveSelf()) kit::PopOut(button->object);
  }
}

void PanelGameOver::Close() {
  // Its content goes while the screen's background stays whole, with no strip of the scene at its edges, and the
  // curtain comes over it by the end of the wait.
  constexpr float kGivingWay = kClosingSeconds - Curtain::kCoverSeconds;
  kit::PopOut(*content, kGivingWay);
  CallAfter(kGivingWay, [this] { DrawCurtain(Guarded([this] { CrossCallBack(); })); });
}

void PanelGameOver::CrossCallBack() { GamePanel::sharedInstance->CrossCallBack(); }
