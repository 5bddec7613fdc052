#pragma once

#include "data/campaign/map_data.h"
#include "data/player/resource_list.h"
#include "engine/ui/graphic.h"

class OVNMap;

/// The hub's idle reward: it grows each second since the last claim, at the rate of the last battle won, for three
/// hours at most.
class SimAutoReward : public Component {
 public:
  static inline Ref<SimAutoReward> sharedInstance;

  /// The first child of each is its icon.
  Ref<Text> txtRewardCoinValue, txtRewardFoodValue, txtRewardXPValue;
  /// Where the icons fly to.
  Ref<Object> coinsPos, foodPos, xpPos;
  Ref<Object> btnClaim;
  Ref<OVNMap> iDHMap;

  MapRef mapData;
  /// What is shown, and what a claim pays.
  RPGRewardData rewardData;

  bool Init();
  void ClaimCallback();

  /// What gathers in that time at a rate for each second, a resource list whose amounts may be fractions. It holds no
  /// bucks.
  static RPGRewardData Accrued(std::string_view rate, int64_t seconds);

 private:
  void OnCreate() override { sharedInstance = this; }

  Routine KeepRefreshing();
  void updateReward();
};
