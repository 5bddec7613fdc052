#pragma once

#include "autobattle/fight/battle_rules.h"
#include "autobattle/fight/fighter_node.h"
#include "data/campaign/map_data.h"
#include "engine/render/decals.h"

/// The automatic battle: the player's team against the stored opponents, one blow at a time, until a side is gone.
class FightDragonAuto : public Component {
 public:
  using Team = std::vector<std::shared_ptr<FighterObjects>>;

  /// How far before its target an attacker stops, and how far the target gives way.
  static constexpr float simplehitMovePosition = 0.5f;
  static constexpr FightSequence IdealAnimationSequence = FightSequence::Idle;

  Ref<SpriteRenderer> imgBackground;
  Template nodeFighterPreFab;
  Template fightWinPrefab;
  Template fightLoosePrefab;

  /// With this battle selected.
  MapRef mapData;
  Team ownedDragon;
  Team opponentDragon;
  /// The fallen stay in it.
  std::vector<campaign::Turn> allFighterList;
  int selectedFighterIndex = -1;

  // The exchange under way: the two fighters' places in their teams, and which of them strikes.
  int selectedOwnedDragon = 0;
  int selectedOpponentDragon = 0;
  campaign::Side selectedSide = campaign::Side::Owned;
  FightAttributes fightAttributes;

  void LoadWinLoose(bool isWin);
  /// The resource list that winning pays.
  std::string ResourcesRewardAmount() const;
  static std::string RemoveBucksFromReward(std::string_view _rewardvalue);

 private:
  void OnCreate() override;

  void LoadBackground();
  void LoadTeam(campaign::Side side, const std::vector<ProductRef>& creatures, const std::vector<Vec3>& positions);
  void LoadAllFighterList();
  Team& TeamOf(campaign::Side side) { return side == campaign::Side::Owned ? ownedDragon : opponentDragon; }

  Routine Fight();
  /// False when nobody is left to act.
  bool setNextFighterForFight();
  /// Pairs the acting fighter with a target; false when no enemy is left.
  bool startFight();
  int GetOpponentForOwnedHit() const;
  int GetOwnedForOpponentHit() const;
  Routine OwnedFight() { return Exchange(ownedDragon[selectedOwnedDragon], opponentDragon[selectedOpponentDragon]); }
  Routine OpponentFight() { return Exchange(opponentDragon[selectedOpponentDragon], ownedDragon[selectedOwnedDragon]); }
  /// The teams keep both fighters alive for as long as it runs.
  Routine Exchange(std::shared_ptr<FighterObjects> attacker, std::shared_ptr<FighterObjects> target);
  void Lunge(FighterObjects& attacker, const FighterObjects& target);
  void Hit(FighterObjects& attacker, FighterObjects& target);
  static void Reset(FighterObjects& attacker);
};
