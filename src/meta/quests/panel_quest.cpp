/*
 * Shows the coin balance above a recycled list of quests and acts as that list's delegate. The
 * balance follows wallet changes, while each row fills itself from its index in the shared quest
 * data.
 */
#include "meta/quests/panel_quest.h"

#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/data_hooks.h"
#include "data/player/resources_data.h"
#include "meta/quests/quest_item.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/sound/sound_manager.h"

void PanelQuest::Start() {
  if (!Instance) Instance = this;
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->SharkUpgrade);
  tween::PunchScale(questBg, kEntrancePunch, 0.7f);
  totalCoinRect = imgTotalCoins;
  // The listener below reports only later changes, so the first balance is written here.
  ShowBalance();
  Listen(DataHooks::Instance().walletChanged, &PanelQuest::ShowBalance);
  btnCross->OnClick(*this, &PanelQuest::CrossCallBack);

  myScoller->SetDelegate(*this);
  myScoller->Reload();
}

void PanelQuest::ShowBalance() {
  // While a claim counts this text up, writing the balance would cut the count short.
  if (ResourceClaimAnimation::Instance && ResourceClaimAnimation::Instance->IsCounting(txtTotalCoins->object)) return;
  txtTotalCoins->text = StorePanel::GetStringFromValue(ResourcesData::Coins());
}

void PanelQuest::CrossCallBack() {
  PlayTapSound();
  Marlo::AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  object.Destroy();
}

int PanelQuest::CellCount() { return static_cast<int>(AppDelegate::sharedManager().allQuestData.size()); }

float PanelQuest::CellSize(int /*index*/) { return QuestItem::kSize.y; }

Object& PanelQuest::CellView(RecyclingList& list, int index) {
  // A reused cell still holds another quest, so it is filled again before it is returned.
  auto& item = list.TakeCell<QuestItem>(questItemPrefabs);
  item.AssignValues(index);
  return item.object;
}
