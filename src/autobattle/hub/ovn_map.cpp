/*
 * Fills the hub's texts and closes it on the way to another panel. Init also starts the idle
 * reward, whose sharedInstance is set on creation and so must exist before this component starts.
 */
#include "autobattle/hub/ovn_map.h"

#include "autobattle/campaign.h"
#include "autobattle/hub/sim_auto_reward.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "shell/sound/sound_manager.h"

void OVNMap::Init() {
  currentMapData = campaign::CurrentBattle();
  // With battle 7 current it reads "Auto Battle 6"; with no current battle it reads 0.
  textAutoBattle->text = fmt::format("Auto Battle {}", currentMapData ? currentMapData->myBattle->battleid - 1 : 0);
  SimAutoReward::sharedInstance->Init();
  UpdateScoreBar();
}

void OVNMap::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  textOwnedXP->text = StorePanel::GetStringFromValue(AppDelegate::sharedManager().userInfo.level);
  textOwnedCoin->text = StorePanel::GetStringFromValue(wallet.AmountOfResources(ResourceIndex::coinsIndex));
  textOwnedFood->text = StorePanel::GetStringFromValue(wallet.AmountOfResources(ResourceIndex::foodsIndex));
}

void OVNMap::LeaveFor(Panel panel) {
  UIManager::sharedInstance->LoadStorePanel(panel);
  RemoveFromParent();
}

void OVNMap::RemoveFromParent() {
  PlayTapSound();
  object.Destroy();
}
