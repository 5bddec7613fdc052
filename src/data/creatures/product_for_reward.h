#pragma once

#include <optional>
#include <string_view>

/// The creatures that are earned step by step after arena matches. Their progress lies in the preferences.
namespace ProductForRewad {

/// Each entry is a product id and its number of steps.
inline constexpr std::string_view productList = "2375,10;2317,10;2864,10";

/// One step towards a creature, in percent.
struct Step {
  int productID = 0;
  int previousValue = 0;
  int valueToAdd = 0;

  bool IsFull() const { return previousValue + valueToAdd >= 100; }
};

/// Whether ChooseOffer would find a creature.
bool IsAnyLeft();
/// Takes a step towards the first creature that is not owned, claimed or given up. When there is none, those given up
/// start again.
std::optional<Step> ChooseOffer();
/// Stores the step, unless it fills the bar: a full creature waits to be claimed or given up.
Step Advance(int productID, int valueToAdd);
/// Gives the creature, unless the player has it by now.
void Claim(int productID);
void GiveUp(int productID);

}  // namespace ProductForRewad
