#include "autobattle/hub/sim_auto_reward.h"

#include "autobattle/campaign.h"
#include "autobattle/hub/ovn_map.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"
#include "engine/scene/engine.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr const char* kClaimTimeKey = "battleClaimTimeStamp";
constexpr const char* kClaimCountKey = "autoRewardClaimCountKey";
constexpr int64_t kMostSeconds = 3 * 60 * 60;
constexpr float kRefreshSeconds = 5;

/// The claim is stored twice: in the preference, and with the coins that it pays, in one write. After a kill between
/// the two the later one counts, so a claim is never paid again.
int LastClaimTime() {
  return std::max(Prefs().GetInt(kClaimTimeKey, 0),
                  ResourcesData::sharedManager().LedgerEntry(kClaimTimeKey).value_or(0));
}

void Fly(int resourceId, const Text& amount, Object& counter) {
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimation(resourceId, 10, amount.object.Child(0), counter,
                                                               *UIManager::sharedInstance->Canvas);
}

}  // namespace

bool SimAutoReward::Init() {
  mapData = campaign::CurrentBattle();
  if (mapData && mapData->myBattle->last_time_collect == 0) {
    mapData->myBattle->last_time_collect = AppDelegate::GetTime();
    mapData->myBattle->UpdateDatabase();
  }
  StartRoutine(KeepRefreshing());
  return true;
}

RPGRewardData SimAutoReward::Accrued(const RPGRewardData& rate, int64_t seconds) {
  const int64_t paid = std::clamp<int64_t>(seconds, 0, kMostSeconds);
  return {.coinsValue = SaturatingAdd(0, paid * rate.coinsValue),
          .foodsValue = SaturatingAdd(0, paid * rate.foodsValue),
          .xpValue = SaturatingAdd(0, paid * rate.xpValue)};
}

Routine SimAutoReward::KeepRefreshing() {
  while (true) {
    updateReward();
    co_await Seconds(kRefreshSeconds);
  }
}

void SimAutoReward::updateReward() {
  const DBBattleInfo& battle = DBBattleInfo::GetBattleFromBattleId(std::max(MapData::GetLastCompleteBattleNumber(), 1));
  rewardData =
      Accrued(RPGRewardData::Create(battle.auto_reward_value), int64_t{AppDelegate::GetTime()} - LastClaimTime());

  txtRewardCoinValue->text = StorePanel::GetStringFromValue(rewardData.coinsValue);
  txtRewardFoodValue->text = StorePanel::GetStringFromValue(rewardData.foodsValue);
  txtRewardXPValue->text = StorePanel::GetStringFromValue(rewardData.xpValue);
  btnClaim->SetActive(true);
}

void SimAutoReward::ClaimCallback() {
  const int now = AppDelegate::GetTime();
  {
    const Transaction transaction;
    ResourcesData::sharedManager().AddCoins(rewardData.coinsValue, true, kClaimTimeKey, now);
    ResourcesData::sharedManager().AddResource(ResourceIndex::foodsIndex, rewardData.foodsValue, true);
    DBUserInfo& user = AppDelegate::sharedManager().userInfo;
    user.experience = SaturatingAdd(user.experience, rewardData.xpValue);
    user.UpdateDatabase(true);
  }
  Prefs().SetInt(kClaimTimeKey, now);
  updateReward();
  btnClaim->SetActive(false);
  iDHMap->UpdateScoreBar();
  Prefs().SetInt(kClaimCountKey, SaturatingAdd(Prefs().GetInt(kClaimCountKey, 0), 1));

  PlaySound(SoundManager::Clip("rewardProgressDone"));
  Fly(ResourceIndex::coinsIndex, *txtRewardCoinValue, *coinsPos);
  Fly(ResourceIndex::foodsIndex, *txtRewardFoodValue, *foodPos);
  Fly(ResourceIndex::xpIndex, *txtRewardXPValue, *xpPos);
}
