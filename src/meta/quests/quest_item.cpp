/*
 * Fills one row of the quest list and pays its rewards. AssignValues picks the quest, and Refresh
 * finds the step to show and passes it to ShowStep or ShowCompleted. A normal claim pays, closes
 * the step and refreshes the row; an advert quest pays without closing anything and can be
 * repeated after a short pause. The guide button closes the panel and sends the player to a match
 * or to the creatures.
 */
#include "meta/quests/quest_item.h"

#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/localization/localization_manager.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"
#include "meta/quests/panel_quest.h"
#include "meta/start/start_panel.h"
#include "services/adverts/ad_viewer.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/theme.h"
#include "shell/sound/sound_manager.h"

void QuestItem::Start() {
  // The type is read at the tap rather than here, since the row may show another quest by then.
  btnClaimActive->OnClick(*this, [this] { Type() == QuestType::WatchAd ? WatchAd() : ClaimCallBack(); });
  btnGuide->OnClick(*this, [this] { GuideCallback(Type()); });
}

void QuestItem::AssignValues(int dataIndex) {
  // A pause left from the row's former quest would otherwise bring up the claim button on the new
  // one.
  Stop(advertPause);
  questData = AppDelegate::sharedManager().allQuestData.at(dataIndex);
  Refresh();
}

int QuestItem::Progress() const {
  if (Type() != QuestType::Unlockshark) return questData->myQuest.quest_current_step;
  return static_cast<int>(AppDelegate::sharedManager().allProductData.size());
}

void QuestItem::Refresh() {
  const DBQuestInfo& quest = *questData->questInfo;
  txtQuestName->text = quest.quest_name;
  imgQuestIcon->sprite =
      Resources::LoadSprite(fmt::format("{}quest-{}", Constants::folderResourcesImagesStoreQuest, quest.quest_id));

  // A step waiting to be claimed goes before the current one. If both indexes are -1, no step is
  // left and the row shows the trophy.
  const int claimable = questData->GetCurrentClaimIndex();
  const int step = claimable != -1 ? claimable : questData->currentIndex;
  for (Object* part : {imgCoin.Get(), &txtCoinAmount->object, &txtReward->object}) part->SetActive(step != -1);
  btnMax->SetActive(step == -1);
  step == -1 ? ShowCompleted() : ShowStep(step);
}

void QuestItem::ShowStep(int step) {
  quest_step = questData->questSteps[step];
  quest_reward = questData->questRewards[step];
  const int current_step = Progress();
  // Progress of 3 towards 4 gives 0.75, and 7 towards 5 stops at 1. The max guards against a
  // target of zero.
  imgFill->fillAmount = std::min(1.0f, static_cast<float>(current_step) / std::max(quest_step, 1));

  if (Type() == QuestType::Unlockshark) {
    const std::string icon = fmt::format("{}i{}", Constants::folderResourcesAnimalIcon, quest_step);
    if (Resources::Exists(icon)) imgQuestIcon->sprite = Resources::LoadSprite(icon);

    const bool isReached = current_step >= quest_step;
    // This quest has no partial bar: with 3 creatures of 5 it stays empty, though the text reads
    // 3/5.
    imgFill->fillAmount = isReached ? 1 : 0;
    // The status is worked out from the creatures owned each time the step is shown. It must be
    // set before `canClaim` reads it below.
    questData->currentStatus[step] = isReached ? QuestData::kDone : QuestData::kOpen;
    questData->StoreStatus();
  }

  // The target replaces the placeholder, so "Win %d matches" with 3 becomes "Win 3 matches".
  const auto description = Split(Localize(questData->questInfo->quest_description), "%d");
  txtQuestDescription->text = fmt::to_string(fmt::join(description, std::to_string(quest_step)));
  txtCoinAmount->text = std::to_string(quest_reward);
  TxtQuestCompletion->text = fmt::format("{}/{}", current_step, quest_step);

  const bool canClaim = Type() == QuestType::WatchAd || questData->currentStatus[step] == QuestData::kDone;
  DressClaimButtons();
  ShowClaim(canClaim);
  btnGuide->object.SetActive(!canClaim);
}

void QuestItem::ShowCompleted() {
  // A quest without steps has no last element to read, so its target shows as 0.
  const int lastTarget = questData->questSteps.empty() ? 0 : questData->questSteps.back();
  txtQuestDescription->text = "All Quest Completed...!!!";
  TxtQuestCompletion->text = fmt::format("{}/{}", Progress(), lastTarget);
  imgFill->fillAmount = 1;
  for (Object* button : {&btnClaimActive->object, &btnClaimInactive->object, &btnGuide->object})
    button->SetActive(false);
}

void QuestItem::DressClaimButtons() {
  const bool isAdvert = Type() == QuestType::WatchAd;
  btnClaimActive->color = isAdvert ? theme::kAdvert : theme::kGo;
  // Only the advert claim depends on a connection; a plain claim can be tapped offline.
  btnClaimActive->isInteractable = !isAdvert || Marlo::AdLoader::CheckInternetAvailability();
  btnClaimActive->icon->sprite = btnClaimActive->isInteractable ? btnWatchAdEnabled : btnWatchAdDisabled;
  btnClaimInactive->icon->sprite = btnWatchAdDisabled;
  for (const auto& button : {btnClaimActive, btnClaimInactive}) {
    button->icon->object.SetActive(isAdvert);
    button->label->object.SetActive(!isAdvert);
  }
}

void QuestItem::ShowClaim(bool isActive) {
  btnClaimActive->object.SetActive(isActive);
  btnClaimInactive->object.SetActive(!isActive);
}

// `count` sets how many coins fly and `paid` how far the balance rises. An advert reward of 5
// sends 100 but counts 200 up to 205. The sum is made in 64 bits so that it cannot overflow an
// int.
void QuestItem::FlyCoins(int count, int coinsBefore, int paid) {
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->CoinFlyFX);
  std::optional<ClaimCount> balance;
  if (PanelQuest::Instance)
    balance = ClaimCount{PanelQuest::Instance->txtTotalCoins->object, coinsBefore, int64_t{coinsBefore} + paid};
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimation(ResourceIndex::coinsIndex, count, *imgCoin,
                                                               *PanelQuest::totalCoinRect,
                                                               *UIManager::sharedInstance->Canvas, {}, balance);
}

void QuestItem::ClaimCallBack() {
  if (questData->GetCurrentClaimIndex() == -1) return;

  // Read before the payment, because the count has to start from the old balance.
  const int coins = ResourcesData::Coins();
  {
    // The payment and the step's new status share one transaction, which ends before the coins
    // take off.
    const Transaction transaction;
    ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, quest_reward, true);
    questData->UpdateQuestStatusFinal();
  }
  FlyCoins(quest_reward, coins, quest_reward);
  // Comes after the flight, since it loads the next step's reward and may hide the coin the flight
  // starts from.
  Refresh();

  // The guide may take this button's place, and the second tap of a double tap must not start a match.
  guideOn = true;
  CallAfter(0.5f, [this] { guideOn = false; });
}

void QuestItem::WatchAd() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      Guarded([this](bool isRewarded) { GiveRewardandClosePanel(isRewarded); }), "questbtn");
  Marlo::LogEvent("QuestBtn_AdWatch");
}

void QuestItem::GiveRewardandClosePanel(bool isRewarded) {
  if (!isRewarded) return;

  // The balance is read here before the payment on the next line raises it.
  FlyCoins(quest_reward * 20, ResourcesData::Coins(), quest_reward);
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, quest_reward, true);
  ShowClaim(false);
  advertPause = CallAfter(2, [this] { ShowClaim(true); });
}

void QuestItem::GuideCallback(int questType) {
  const bool leadsToMatch = questType == QuestType::BrawlModeKillBot || questType == QuestType::Score ||
                            questType == QuestType::BrawlLevelComplete;
  if (guideOn || (!leadsToMatch && questType != QuestType::Unlockshark)) return;

  guideOn = true;
  // This destroys the panel that holds the row, so the lines after it use only the parameter and
  // locals.
  PanelQuest::Instance->CrossCallBack();
  StartPanel& start = *StartPanel::sharedInstance;
  leadsToMatch ? start.PlayCallBackMultiple() : start.ProductUnlockCallback();
}
