// Prints each campaign battle's chance of a win for three kinds of player, who grow their teams through the game's own
// catalogue, prices and rewards. Run it after changing assets/Database.

#include <fmt/format.h>

#include "autobattle/fight/battle_rules.h"
#include "autobattle/fight/fight_dragon_auto.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "playtest/driver.h"

namespace {

constexpr int kFights = 400;
/// About what fifty levels cost. Nobody swaps a grown member for a newcomer without it.
constexpr int kTrainingCoins = 650;

struct Player {
  const char* title;
  bool levelsUp;
  /// What the other modes add to each battle's reward.
  int extraCoins;
};
constexpr std::array kPlayers{Player{"never levels", false, 0}, Player{"campaign coins only", true, 0},
                              Player{"100 more a battle", true, 100}};

using Team = std::vector<ProductRef>;

ResourcesData& Wallet() { return ResourcesData::sharedManager(); }
int LevelOf(const ProductRef& creature) { return creature->myProduct.my_level; }
int PriceOf(const DBProductInfo* kind) { return RPGRewardData::Create(kind->buy_price).coinsValue; }
Team Members() { return ProductData::GetFighterList(BattleType::Campaign); }

bool Pay(std::string_view price) {
  if (!Wallet().CheckResourceAvailable(price, false)) return false;
  Wallet().AddResourceToBuy(price);
  return true;
}

/// Gives the lowest member who can still grow a level, or an evolution.
bool Train() {
  Team growing = Members();
  std::erase_if(growing, [](const ProductRef& member) { return !member->CanLevelUp() && !member->CanEvolve(); });
  if (growing.empty()) return false;

  ProductData& lowest = **std::ranges::min_element(growing, {}, LevelOf);
  const bool evolves = lowest.CanEvolve();
  if (!Pay(evolves ? DBFighterEvolve::Create(lowest.myProduct.my_tier + 1, lowest.productInfo->rarity).evolve_price
                   : lowest.strFighterUpdatePrice))
    return false;
  evolves ? lowest.Evolve() : lowest.AddLevel();
  return true;
}

/// Buys the cheapest creature on sale that fills the team, or that is rarer than the member whom it replaces.
bool Recruit(int battleId) {
  const Team team = Members();
  const bool isFull = std::ssize(team) == TagManager::MaxFighterInTeam(BattleType::Campaign);
  const ProductRef commonest =
      std::ranges::max(team, {}, [](const ProductRef& member) { return member->productInfo->rarity; });

  std::vector<const DBProductInfo*> offers = ProductData::GetAllNotBuyProduct();
  std::erase_if(offers, [&](const DBProductInfo* kind) {
    return kind->level > battleId || (isFull && kind->rarity >= commonest->productInfo->rarity);
  });
  if (offers.empty()) return false;
  const DBProductInfo& cheapest = *std::ranges::min(offers, {}, PriceOf);
  const bool canAlsoTrain =
      Wallet().AmountOfResources(ResourceIndex::coinsIndex) >= PriceOf(&cheapest) + kTrainingCoins;
  if ((isFull && !canAlsoTrain) || !Pay(cheapest.buy_price)) return false;

  ProductData::CreateProductInDatabase(cheapest.productid, false, 1, "");
  if (isFull) {
    const int slot = commonest->myFighter.GetFighterOrder(BattleType::Campaign);
    commonest->myFighter.RemoveFighterFromTeam(BattleType::Campaign);
    AppDelegate::sharedManager().allProductData.back()->myFighter.AddFighterInTeam(BattleType::Campaign, slot);
  }
  return true;
}

/// Saves up for a creature while the opponents are more, and otherwise puts the coins into levels first.
void Spend(const Player& player, int battleId, size_t opponents) {
  while (Members().size() < opponents) {
    if (!Recruit(battleId)) return;
  }
  while (player.levelsUp && (Train() || Recruit(battleId))) continue;
}

struct Squad {
  explicit Squad(const Team& team) {
    for (const ProductRef& creature : team) {
      const FighterAttributes& stats = fighters.emplace_back(FighterAttributes::Create(creature));
      healths.push_back(stats.health);
      speeds.push_back(stats.speed);
    }
  }

  std::vector<FighterAttributes> fighters;
  std::vector<int> healths, speeds;
};

int WinPercent(const Squad& owned, const Squad& opponents) {
  const std::vector<campaign::Turn> order = campaign::TurnOrder(owned.speeds, opponents.speeds);
  int wins = 0;
  for (int fight = 0; fight < kFights; ++fight) {
    std::vector<int> ours = owned.healths, theirs = opponents.healths;
    for (size_t turn = 0;; ++turn) {
      const auto [side, index] = order[turn % order.size()];
      const bool isOwned = side == campaign::Side::Owned;
      if ((isOwned ? ours : theirs)[index] == 0) continue;

      std::vector<int>& enemies = isOwned ? theirs : ours;
      const int target = campaign::ChooseTarget(enemies);
      if (target == -1) {
        wins += isOwned;
        break;
      }
      const auto pair = FightAttributes::Create(owned.fighters[isOwned ? index : target],
                                                opponents.fighters[isOwned ? target : index]);
      enemies[target] = std::max(enemies[target] - pair.HpMinusForFight(static_cast<int>(side), 0), 0);
    }
  }
  return 100 * wins / kFights;
}

/// A cell for each battle. A battle that is lost counts as won, so that the rest of the curve shows.
std::vector<std::string> Play(const Player& player) {
  std::vector<std::string> cells;
  for (const DBBattleInfo* battle : DBBattleInfo::GetAllBattleInfo()) {
    AppDelegate::sharedManager().selectedBattle = battle->battle_id;
    MapData::Create(battle->map_id, battle->battle_id)->CreateOpponents();
    const Team opponents = ProductData::GetOpponentFighterList(battle->battle_id);
    // The first battle is met as a new player meets it.
    if (!cells.empty()) Spend(player, battle->battle_id, opponents.size());

    const Team team = Members();
    const auto [lowest, highest] = std::ranges::minmax(team, {}, LevelOf);
    cells.push_back(fmt::format("{:3}%  {} at {:2}-{:2}", WinPercent(Squad(team), Squad(opponents)), team.size(),
                                LevelOf(lowest), LevelOf(highest)));
    Wallet().AddResource(FightDragonAuto::RemoveBucksFromReward(battle->reward_value));
    Wallet().AddResource(ResourceIndex::coinsIndex, player.extraCoins, false);
  }
  return cells;
}

}  // namespace

int main(int argc, char** argv) {
  const int domain = argc > 1 && std::string_view(argv[1]) == "B" ? 2 : 1;
  std::vector<std::string> lines{"battle"};
  for (const Player& player : kPlayers) {
    std::string folder = std::filesystem::temp_directory_path() / "tidecrown-curve-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;

    Driver game;
    game.options = {.device = {.dataFolder = folder, .now = 1'700'000'000}, .preferences = {{"DomainId", domain}}};
    game.Launch();
    lines[0] += fmt::format(" | {:20}", player.title);
    for (size_t battle = 0; const std::string& cell : Play(player)) {
      if (++battle == lines.size()) lines.push_back(fmt::format("{:6}", battle));
      lines[battle] += fmt::format(" | {:20}", cell);
    }
    game.Quit();
    std::filesystem::remove_all(folder);
  }
  for (const std::string& line : lines) fmt::print("{}\n", line);
}
