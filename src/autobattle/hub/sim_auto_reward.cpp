#include "autobattle/hub/sim_auto_reward.h"

#include <charconv>

#include "autobattle/campaign.h"
#include "autobattle/hub/ovn_map.h"
#include "core/delimited_text.h"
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

/// A rate's amounts for each second, which may be fractions.
struct IdleRate {
  double coins = 0, foods = 0, xp = 0;
};

IdleRate ParseRate(std::string_view rate) {
  IdleRate parsed;
  for (const std::string& pair : SplitNonEmpty(rate, ";")) {
    const std::vector<std::string> fields = Split(pair, ",");
    if (fields.size() != 2) continue;
    const std::optional<int> id = TryParseInt(fields[0]);
    const std::string& text = fields[1];
    double amount = 0;
    if (!id || std::from_chars(text.data(), text.data() + text.size(), amount).ec != std::errc{}) continue;
    if (*id == ResourceIndex::foodsIndex) {
      parsed.foods = amount;
    } else if (*id == ResourceIndex::xpIndex) {
      parsed.xp = amount;
    } else if (*id != ResourceIndex::bucksIndex) {
      parsed.coins = amount;
    }
  }
  return parsed;
}

/// Icons from an amount of the reward to its counter on the hub.
struct Flight {
  int resourceId;
  int amount;
  Ref<Text> amountText;
  Ref<Object> target;
  ClaimCount count;
};

int Gathered(double perSecond, int64_t seconds) {
  return static_cast<int>(std::min<double>(std::floor(perSecond * static_cast<double>(seconds)), INT_MAX));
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

RPGRewardData SimAutoReward::Accrued(std::string_view rate, int64_t seconds) {
  const int64_t paid = std::clamp<int64_t>(seconds, 0, kMostSeconds);
  const IdleRate perSecond = ParseRate(rate);
  return {.coinsValue = Gathered(perSecond.coins, paid),
          .foodsValue = Gathered(perSecond.foods, paid),
          .xpValue = Gathered(perSecond.xp, paid)};
}

Routine SimAutoReward::KeepRefreshing() {
  while (true) {
    updateReward();
    co_await Seconds(kRefreshSeconds);
  }
}

void SimAutoReward::updateReward() {
  const DBBattleInfo& battle = DBBattleInfo::GetBattleFromBattleId(std::max(MapData::GetLastCompleteBattleNumber(), 1));
  rewardData = Accrued(battle.auto_reward_value, int64_t{AppDelegate::GetTime()} - LastClaimTime());

  txtRewardCoinValue->text = StorePanel::GetStringFromValue(rewardData.coinsValue);
  txtRewardFoodValue->text = StorePanel::GetStringFromValue(rewardData.foodsValue);
  txtRewardXPValue->text = StorePanel::GetStringFromValue(rewardData.xpValue);
  btnClaim->SetActive(true);
}

void SimAutoReward::ClaimCallback() {
  const int now = AppDelegate::GetTime();
  // A clock set back before the last claim has gathered nothing, and such a claim stores nothing: were its moment kept,
  // the time back to the last claim would be paid a second time once the clock is right again.
  const bool isClockBehind = now < LastClaimTime();
  if (isClockBehind) rewardData = {};
  const RPGRewardData paid = rewardData;
  const ResourcesData& wallet = ResourcesData::sharedManager();
  const int coins = wallet.AmountOfResources(ResourceIndex::coinsIndex);
  const int foods = wallet.AmountOfResources(ResourceIndex::foodsIndex);
  if (!isClockBehind) {
    {
      const Transaction transaction;
      ResourcesData::sharedManager().AddCoins(rewardData.coinsValue, true, kClaimTimeKey, now);
      ResourcesData::sharedManager().AddResource(ResourceIndex::foodsIndex, rewardData.foodsValue, true);
      DBUserInfo& user = AppDelegate::sharedManager().userInfo;
      user.experience = SaturatingAdd(user.experience, rewardData.xpValue);
      user.UpdateDatabase(true);
    }
    Prefs().SetInt(kClaimTimeKey, now);
    Prefs().SetInt(kClaimCountKey, SaturatingAdd(Prefs().GetInt(kClaimCountKey, 0), 1));
  }
  updateReward();
  btnClaim->SetActive(false);

  PlaySound(SoundManager::Clip("rewardProgressDone"));
  // The hub's counters count up as the icons land, and are refreshed once the last has.
  const OVNMap& hub = *iDHMap;
  const int level = AppDelegate::sharedManager().userInfo.level;
  const std::array flights{
      Flight{ResourceIndex::coinsIndex, paid.coinsValue, txtRewardCoinValue, coinsPos,
             ClaimCount{hub.textOwnedCoin->object, coins, wallet.AmountOfResources(ResourceIndex::coinsIndex)}},
      Flight{ResourceIndex::foodsIndex, paid.foodsValue, txtRewardFoodValue, foodPos,
             ClaimCount{hub.textOwnedFood->object, foods, wallet.AmountOfResources(ResourceIndex::foodsIndex)}},
      Flight{ResourceIndex::xpIndex, paid.xpValue, txtRewardXPValue, xpPos,
             ClaimCount{hub.textOwnedXP->object, level, level}}};
  const auto flying = std::make_shared<int>(0);
  const auto refresh = Guarded([this, flying] {
    if (--*flying == 0) iDHMap->UpdateScoreBar();
  });
  for (const Flight& flight : flights) {
    if (flight.amount <= 0) continue;
    ++*flying;
    ResourceClaimAnimation::Instance->PlayResourceClaimAnimation(
        flight.resourceId, flight.amount, flight.amountText->object.Child(0), *flight.target,
        *UIManager::sharedInstance->Canvas, refresh, flight.count);
  }
  if (*flying == 0) iDHMap->UpdateScoreBar();
}
