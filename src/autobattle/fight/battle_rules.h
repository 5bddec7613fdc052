#pragma once

#include <span>
#include <vector>

/// Who acts when, and on whom.
namespace campaign {

enum class Side { Owned = 1, Opponent = 2 };

/// A fighter, by its side and its place in that team.
struct Turn {
  Side side = Side::Owned;
  int index = 0;

  bool operator==(const Turn&) const = default;
};

/// Fastest first. Of equally fast fighters an opponent goes before an owned one, and a later place before an earlier.
std::vector<Turn> TurnOrder(std::span<const int> ownedSpeeds, std::span<const int> opponentSpeeds);

/// How much each of a team draws the enemy's blows: the two in front take most of them.
std::vector<int> TargetWeights(std::span<const int> healths);
/// Draws a living fighter by those weights; -1 when there is none.
int ChooseTarget(std::span<const int> healths);

}  // namespace campaign
