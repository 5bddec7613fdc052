#include "minigames/result/result_panels.h"

#include <fmt/format.h>

#include "core/store_panel.h"
#include "data/player/resources_data.h"
#include "data/quests/quest_data.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/rb_score_manager.h"
#include "minigames/reefbite/sound_manager.h"
#include "services/adverts/ad_viewer.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/prompts/rate_game.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

void MiniGameResultPanel::Start() {
  btnNext->OnClick(*this, &MiniGameResultPanel::OnClickNext);
  btnNoThanks->OnClick(*this, &MiniGameResultPanel::OnClickNoThanks);

  if (const std::optional<float> score = Score()) {
    // A half goes to the even neighbour.
    coin = static_cast<int>(std::nearbyint(*score));
    coinX2 = static_cast<int>(std::nearbyint(2 * *score));
    txtRewardValue->text = fmt::format("{}", *score);
    txtRewardValueX2->text = fmt::format("{}", 2 * *score);
    ShowBalance();
    GiveAcquiredReward();
    declineDelay = StartRoutine(NothanksButtonAssign());
  }
  Marlo::RateGame::Instance().RateGameIfEligibleAtDelay(1);
}

void MiniGameResultPanel::ShowBalance() {
  if (ResourceClaimAnimation::Instance && ResourceClaimAnimation::Instance->IsCounting(txtResource->object)) return;
  txtResource->text = StorePanel::GetStringFromValue(ResourcesData::Coins());
}

void MiniGameResultPanel::GiveAcquiredReward() {
  Pay(coin, coin, txtRewardValue->object, Guarded([this] { OnCoinsLanded(); }));
}

void MiniGameResultPanel::Pay(int amount, int icons, Object& from, std::function<void()> landed) {
  PlayCoinSound();
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimationModified(ResourceIndex::coinsIndex, icons, from,
                                                                       CoinTarget(), *object.Parent(),
                                                                       txtResource->object, amount, std::move(landed));
}

Routine MiniGameResultPanel::NothanksButtonAssign() {
  btnNoThanks->object.SetActive(false);
  co_await Seconds(3);
  btnNoThanks->object.SetActive(true);
}

void MiniGameResultPanel::TakeChoice() {
  PlayButtonSound();
  Stop(declineDelay);
  btnNext->object.SetActive(false);
  btnNoThanks->object.SetActive(false);
}

void MiniGameResultPanel::OnClickNext() {
  TakeChoice();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool isEarned) { GiverRewardDoubleAndClosePanel(isEarned); }),
      isVictory ? "DoubleRewardBreachWin" : "DoubleRewardBreachLoose");
}

void MiniGameResultPanel::GiverRewardDoubleAndClosePanel(bool rewardenabled) {
  StartRoutine(GiveRewardDoubleAndClosePanelSequence(rewardenabled));
}

Routine MiniGameResultPanel::GiveRewardDoubleAndClosePanelSequence(bool rewardenabled) {
  // All that the match pays is the figure on the button: what the opening paid, and the rest now. A failed advert pays
  // no more than declining. The balance counter goes on from the balance and counts the payment up.
  const int amount = rewardenabled ? std::max(coinX2 - coin, 0) : 0;
  // With nothing to pay, it leaves as declining does, rather than standing still.
  if (amount > 0) {
    Pay(amount, 7, btnNext->object, {});
    co_await Seconds(1.8f - Curtain::kCoverSeconds);
  }
  Leave();
}

void MiniGameResultPanel::Leave() {
  if (std::exchange(isLeaving, true)) return;
  // The board gives way as a curtain comes over the level, and the next level comes in from under it.
  kit::PopOut(*dialog, Curtain::kCoverSeconds);
  DrawCurtain(Guarded([this] { CrossCallBack(); }));
}

void MiniGameResultPanel::OnClickNoThanks() {
  TakeChoice();
  auto& adverts = Marlo::MobileAdsManager::GetInstance();
  if (!adverts.IsInterstitialAdAvialable()) return Leave();

  adverts.ReportInterstitial(isVictory ? "BreachWin" : "BreachLoose");
  adverts.ShowInterstitial(Guarded([this](bool result) { InsterstatialCrossCallback(result); }));
}

namespace Gulpfin {

std::optional<float> ResultPanel::Score() const { return GameManagerGF::Instance->player->count; }

void ResultPanel::CrossCallBack() { GameManagerGF::GoToHome(); }

void GF_PanelVictory::LoadPgBoard() {
  if (PGBoard::getUnlockedKeysAmount() > 2) {
    PgBoardLoader::Instance().GetPgBoard(object);
    // The victory gives way while the board's sea comes over it, and springs back when the board closes.
    for (Object* part : {&*dialog, txtResource->object.Parent()}) kit::PopOut(*part);
    // The board has paid its chests into the wallet meanwhile.
    Listen(PGBoard::onOpenClose, [this](bool isOpen) {
      if (isOpen) return;
      dialog->SetActive(true);
      txtResource->object.Parent()->SetActive(true);
      ShowBalance();
    });
  }
  ShowBalance();
}

}  // namespace Gulpfin

namespace Reefbite2 {

std::optional<float> ResultPanel::Score() const {
  if (!RB_ScoreManager::Instance) return std::nullopt;
  return RB_ScoreManager::Instance->playerScore;
}

// On the source that outlives the level, since a button may end it.
void ResultPanel::PlayButtonSound() const { PlaySound(SoundManager::Instance->tapBtn); }

void ResultPanel::PlayCoinSound() const { SoundManager::Instance->PlaySFX(SoundManager::Instance->CoinFlyFX); }

void ResultPanel::CrossCallBack() {
  GameManager::GoTOHome();
  object.Destroy();
}

void RB_PanelLevelFailed::CrossCallBack() {
  QuestData::CheckQuestCompletion(QuestType::Score, 1);
  ResultPanel::CrossCallBack();
}

}  // namespace Reefbite2
