/*
 * Settles the order of turns and draws the targets from plain speeds and healths, changing nothing
 * itself. ChooseTarget draws by the weights of TargetWeights, in which the fallen count for
 * nothing.
 */
#include "autobattle/fight/battle_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/random.h"

namespace campaign {
namespace {

constexpr size_t kFrontRow = 2;

// Healths of 10, 0 and 10 weigh 80, 0 and 5. The check for a team of one must come before the look
// at the neighbour in front.
int WeightOf(std::span<const int> healths, size_t place) {
  if (healths[place] < 1) return 0;
  if (place >= kFrontRow) return 5;
  if (healths.size() == 1) return 100;
  return healths[1 - place] == 0 ? 80 : 40;
}

}  // namespace

std::vector<Turn> TurnOrder(std::span<const int> ownedSpeeds, std::span<const int> opponentSpeeds) {
  const auto speedsOf = [&](Side side) { return side == Side::Owned ? ownedSpeeds : opponentSpeeds; };
  std::vector<Turn> order;
  // The sort is stable, so this order of pushing settles ties.
  for (const Side side : {Side::Opponent, Side::Owned}) {
    for (int index = std::ssize(speedsOf(side)) - 1; index >= 0; --index) order.push_back({side, index});
  }
  std::ranges::stable_sort(order, std::greater(), [&](Turn turn) { return speedsOf(turn.side)[turn.index]; });
  return order;
}

std::vector<int> TargetWeights(std::span<const int> healths) {
  std::vector<int> weights;
  for (size_t place = 0; place < healths.size(); ++place) weights.push_back(WeightOf(healths, place));
  return weights;
}

int ChooseTarget(std::span<const int> healths) {
  std::vector<int> reach = TargetWeights(healths);
  // Weights 40, 40 and 5 become 40, 80 and 85, and a draw of 40 picks place 1. A fallen fighter
  // adds nothing to the sum, so upper_bound passes it over.
  std::partial_sum(reach.begin(), reach.end(), reach.begin());
  if (reach.empty() || reach.back() == 0) return -1;

  // The last point of the total is never drawn, which the campaign's balance takes into account.
  const int drawn = Random::Range(0, reach.back() - 1);
  return static_cast<int>(std::ranges::upper_bound(reach, drawn) - reach.begin());
}

}  // namespace campaign
