#pragma once

#include <map>

#include "data/campaign/map_data.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class FightDragonAuto;

/// The end of a battle. A win is paid and the campaign moved on before anything can be pressed; every button leaves.
class FightWinLoose : public Component {
 public:
  /// The balances from before the reward, which count up as its icons land.
  Ref<Text> txtCoins, txtFoods, txtBucks;
  /// The player's level, where experience flies; it counts to the level that the win gives.
  Ref<Text> txtLevel;
  /// Where the reward's icons fly to.
  Ref<Object> coinPos, foodPos, xpPos;
  Ref<Button> btnCross;
  /// A panel has only those that it needs.
  Ref<Button> btnLevelUp, btnSummon, btnCollect, btnRetry;
  /// With the children "imgRewardIcon" and "txtValue".
  Template winRewardPrefab;
  Ref<Object> menuReward;
  /// All but the backdrop.
  Ref<Object> content;

  Ref<FightDragonAuto> fightDragonAuto;
  MapRef fightMapData;
  bool isWin = false;
  /// The resource list that was paid.
  std::string resourcesRewardAmount;

  void AssignValues(FightDragonAuto& _fightDragonAuto, bool _isWin);

  void CrossCallBack() { RemoveFromPrarent(); }
  void btnCollectCallBack() { RemoveFromPrarent(); }
  void btnRetryCallBack() { RemoveFromPrarent(); }
  void btnLevelUpCallBack();
  void btnSummonCallBack();

 private:
  bool isLeaving = false;
  void Start() override;

  /// Credits the reward, its experience to the player's record.
  void ClaimReward();
  /// Answers the position on the map of the battle that it unlocked; none when the map is finished.
  std::optional<int> updateBattleCampaign();
  /// `before` holds the balances of the counters, and the level, from before the win.
  void LoadBattleCampaignWin(const std::map<int, int>& before);
  void RemoveFromPrarent();
};

Template FightWinTemplate();
Template FightLooseTemplate();
