/*
 * Sets up both teams and fights the battle as one routine. OnCreate loads the stage, the teams and
 * the turn order, then starts Fight, which picks the next living fighter, pairs it with a target
 * and waits for their exchange to end. The pairing lives in the selected members and
 * fightAttributes, which the exchange reads while it runs, so only one may run at a time. When the
 * acting side finds no living enemy, it has won, and LoadWinLoose brings in the result.
 */
#include "autobattle/fight/fight_dragon_auto.h"

#include <fmt/ranges.h>

#include "autobattle/fight/fight_effects.h"
#include "autobattle/fight/fight_manager.h"
#include "autobattle/result/fight_win_loose.h"
#include "core/constants.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/player/resource_list.h"
#include "engine/motion/tween.h"
#include "shell/kit/kit.h"

using campaign::Side;

namespace {

/// The stage and the reward of a battle outside the campaign.
constexpr std::string_view kOtherStage = "13";
constexpr std::string_view kOtherReward = "1,100";

bool IsCampaignBattle() { return AppDelegate::sharedManager().selectedBattleType == BattleType::Campaign; }

std::vector<int> HealthsOf(const FightDragonAuto::Team& team) {
  std::vector<int> healths;
  for (const auto& fighter : team) healths.push_back(fighter->health);
  return healths;
}

std::vector<int> SpeedsOf(const FightDragonAuto::Team& team) {
  std::vector<int> speeds;
  for (const auto& fighter : team) speeds.push_back(fighter->fighterAttributes.speed);
  return speeds;
}

}  // namespace

// The order matters: the background needs mapData, the turn order needs both teams, and Fight
// needs the turn order.
void FightDragonAuto::OnCreate() {
  const AppDelegate& appDelegate = AppDelegate::sharedManager();
  mapData = MapData::Create(appDelegate.selectedMap, appDelegate.selectedBattle);
  LoadBackground();

  const FightManager& field = *FightManager::sharedInstance;
  LoadTeam(Side::Owned, ProductData::GetFighterList(appDelegate.selectedBattleType), field.ownedFightersPositionList);
  LoadTeam(Side::Opponent, ProductData::GetOpponentFighterList(appDelegate.selectedBattle),
           field.opponentFightersPositionList);
  LoadAllFighterList();
  StartRoutine(Fight());
}

void FightDragonAuto::LoadBackground() {
  const std::string_view folder = AppDelegate::sharedManager().isLowDevice ? Constants::folderImagesFightLowResulation
                                                                           : Constants::folderImagesFightStage;
  // A campaign battle without battleInfo falls back to the other stage too.
  const std::string_view stage = IsCampaignBattle() && mapData->battleInfo ? mapData->battleInfo->bgNo : kOtherStage;
  const std::string path = fmt::format("{}fight-stage-background-{}", folder, stage);
  // When the picture does not exist, the renderer is switched off and the battle goes on without a
  // background.
  imgBackground->sprite = Resources::Exists(path) ? Resources::LoadSprite(path) : nullptr;
  imgBackground->SetEnabled(imgBackground->sprite != nullptr);
}

void FightDragonAuto::LoadTeam(Side side, const std::vector<ProductRef>& creatures,
                               const std::vector<Vec3>& positions) {
  // Creatures beyond the number of positions do not fight. BuildFightLevel lays out six places a
  // side at most.
  for (size_t index = 0; index < std::min(creatures.size(), positions.size()); ++index) {
    const auto fighter = std::make_shared<FighterObjects>(creatures[index], side == Side::Owned);
    fighter->nodeFighter =
        Instantiate(nodeFighterPreFab, positions[index], kNoRotation, &FightManager::sharedInstance->object);
    fighter->fighterNode = fighter->nodeFighter->Require<FighterNode>();
    fighter->fighterNode->LoadFighter(fighter);
    // The side's number and the place in the team: the first owned fighter's body is "1,0", the
    // first opponent's "2,0".
    fighter->fighterNode->bodyFighter->name = fmt::format("{},{}", static_cast<int>(side), index);
    TeamOf(side).push_back(fighter);
  }
}

void FightDragonAuto::LoadAllFighterList() {
  allFighterList = campaign::TurnOrder(SpeedsOf(ownedDragon), SpeedsOf(opponentDragon));
  // One before the start, since setNextFighterForFight steps forward before it looks.
  selectedFighterIndex = -1;
}

// Only the target of a blow loses health, so the side that acts always has a living fighter, and a
// failed startFight means that the other side is gone.
Routine FightDragonAuto::Fight() {
  co_await Seconds(0.1f);
  while (setNextFighterForFight()) {
    if (!startFight()) {
      LoadWinLoose(selectedSide == Side::Owned);
      co_return;
    }
    Routine exchange = selectedSide == Side::Owned ? OwnedFight() : OpponentFight();
    // The next turn has to wait: Hit reads selectedSide and fightAttributes well after the
    // exchange began, and startFight overwrites both.
    co_await exchange;
  }
}

// Goes round the list from the last one to act, passing over the fallen: after index 3 of 4 comes
// 0. Each entry is tried once, so the search ends even if nobody lives.
bool FightDragonAuto::setNextFighterForFight() {
  for (size_t tried = 0; tried < allFighterList.size(); ++tried) {
    selectedFighterIndex = (selectedFighterIndex + 1) % static_cast<int>(allFighterList.size());
    const auto [side, index] = allFighterList[selectedFighterIndex];
    if (TeamOf(side)[index]->health != 0) return true;
  }
  return false;
}

bool FightDragonAuto::startFight() {
  const auto [side, index] = allFighterList[selectedFighterIndex];
  const bool isOwned = side == Side::Owned;
  selectedSide = side;
  const int target = isOwned ? GetOpponentForOwnedHit() : GetOwnedForOpponentHit();
  if (target == -1) return false;

  selectedOwnedDragon = isOwned ? index : target;
  selectedOpponentDragon = isOwned ? target : index;
  // The owned fighter comes first whoever strikes; Hit tells the striker by selectedSide.
  fightAttributes = FightAttributes::Create(ownedDragon[selectedOwnedDragon]->fighterAttributes,
                                            opponentDragon[selectedOpponentDragon]->fighterAttributes);
  return true;
}

int FightDragonAuto::GetOpponentForOwnedHit() const { return campaign::ChooseTarget(HealthsOf(opponentDragon)); }

int FightDragonAuto::GetOwnedForOpponentHit() const { return campaign::ChooseTarget(HealthsOf(ownedDragon)); }

// The blow lands 0.7 seconds in and the attacker is reset at 1.0, or at 1.4 when the target falls.
Routine FightDragonAuto::Exchange(std::shared_ptr<FighterObjects> attacker, std::shared_ptr<FighterObjects> target) {
  Lunge(*attacker, *target);
  co_await Seconds(0.4f);

  attacker->fightSequence = FightSequence::Striking;
  target->fightSequence = FightSequence::Struck;
  campaign::ShowBite(*attacker);
  co_await Seconds(0.3f);

  Hit(*attacker, *target);
  co_await Seconds(0.3f);

  // With the wait before it, this leaves 0.6 seconds after the hit, just enough for ShowKnockOut's
  // roll and sinking to finish before the node is hidden.
  if (target->health == 0) {
    co_await Seconds(0.3f);
    campaign::ShowVanishing(*target);
    target->nodeFighter->SetActive(false);
    co_await Seconds(0.1f);
  }
  Reset(*attacker);
}

void FightDragonAuto::Lunge(FighterObjects& attacker, const FighterObjects& target) {
  attacker.fightSequence = FightSequence::Approaching;
  FightManager::sharedInstance->fightDragonHud->LoadComentry(attacker.productData->productInfo->product_name +
                                                             " went for a hit attack.");

  // Points the way the attacker strikes, to the right for an owned one. With the target at x = 2,
  // an owned attacker stops at 1.5 and the target is driven to 2.5.
  const Vec3 push = kRight * (attacker.isOwned ? simplehitMovePosition : -simplehitMovePosition);
  // Read before either tween starts, so that both moves are measured from the same point.
  const Vec3 aim = target.fighterNode->animFighter->Position();
  tween::Move(attacker.fighterNode->animFighter, aim - push - 0.25f * kForward, 0.3f);
  tween::Move(target.fighterNode->animFighter, aim + push, 0.2f);
  campaign::ShowLunge(attacker, target);
}

void FightDragonAuto::Hit(FighterObjects& attacker, FighterObjects& target) {
  attacker.fightSequence = IdealAnimationSequence;
  const int damage = fightAttributes.HpMinusForFight(static_cast<int>(selectedSide), 0, 0);
  // Held at exactly 0, because the turn order, the weights and the knock-out all test for that: 30
  // health less 45 damage leaves 0, not -15. It must also be set before ShowHit, which looks at
  // it.
  target.health = std::max(target.health - damage, 0);
  target.fighterNode->updateProgressBar();
  campaign::ShowHit(attacker, target, damage);

  // The attacker turns round for the way home, and Reset turns it back. Its return takes 0.2
  // seconds at most, within the 0.3 that Exchange waits before Reset.
  attacker.fighterNode->SetRotation(!attacker.isOwned);
  tween::MoveLocal(attacker.fighterNode->animFighter, {}, attacker.isOwned ? 0.2f : 0.1f);
  tween::MoveLocal(target.fighterNode->animFighter, {}, 0.1f);
}

void FightDragonAuto::Reset(FighterObjects& attacker) {
  attacker.fighterNode->SetRotation(attacker.isOwned);
  attacker.fightSequence = IdealAnimationSequence;
  // Puts the model exactly on its place, so that no remainder of the lunge carries over into its
  // next turn.
  attacker.fighterNode->animFighter->SetLocalPosition({});
}

// The side that struck last decides isWin, which picks the sound and the prefab and is handed on
// to the result screen with this battle.
void FightDragonAuto::LoadWinLoose(bool isWin) {
  FightManager& field = *FightManager::sharedInstance;
  field.music->Stop();
  // The title and the commentary give way as the result comes in.
  kit::PopOut(field.fightDragonHud->object, kit::kComeInSeconds);
  campaign::PlayBattleSound(isWin ? "victory" : "defeat");
  Instantiate(isWin ? fightWinPrefab : fightLoosePrefab, field.canvas.Get())
      .Require<FightWinLoose>()
      .AssignValues(*this, isWin);
}

// Empty for a campaign battle without battleInfo.
std::string FightDragonAuto::ResourcesRewardAmount() const {
  if (!IsCampaignBattle()) return std::string(kOtherReward);
  return mapData->battleInfo ? RemoveBucksFromReward(mapData->battleInfo->reward_value) : "";
}

// Writes the remaining pairs back as "id,amount", joined by semicolons and in their old order; a
// list of nothing but bucks becomes an empty string.
std::string FightDragonAuto::RemoveBucksFromReward(std::string_view _rewardvalue) {
  std::vector<std::string> kept;
  for (const auto [id, amount] : RPGRewardData::ResourceReward(_rewardvalue)) {
    if (id != ResourceIndex::bucksIndex) kept.push_back(fmt::format("{},{}", id, amount));
  }
  return fmt::format("{}", fmt::join(kept, ";"));
}
