/*
 * Tracks progress towards the reward creatures under three preference keys each: progress, claimed
 * and ignored. ChooseOffer picks a creature and lets Advance take the step; a full step then waits
 * for Claim or GiveUp, which set the flags that the next ChooseOffer reads.
 */
#include "data/creatures/product_for_reward.h"

#include <fmt/format.h>

#include "data/creatures/product_data.h"
#include "data/player/resource_list.h"
#include "engine/scene/engine.h"

namespace ProductForRewad {
namespace {

constexpr std::string_view pfName = "getProduct";

std::string ProgressKey(int id) { return fmt::format("{}{}", pfName, id); }
std::string ClaimedKey(int id) { return ProgressKey(id) + "Claimed"; }
std::string IgnoredKey(int id) { return ProgressKey(id) + "Ignored"; }

// The flag outlasts ownership: a creature claimed once stays taken even if the player no longer
// has it.
bool IsTaken(int id) { return Prefs().GetInt(ClaimedKey(id)) == 1 || ProductData::IsMyProductById(id); }

void Restart(int id) {
  for (const std::string& key : {ProgressKey(id), ClaimedKey(id), IgnoredKey(id)}) Prefs().SetInt(key, 0);
}

// Rounds down, so 3 steps give 33 percent and the bar fills on the fourth.
int StepOf(int stepCount) { return stepCount == 0 ? 0 : 100 / stepCount; }

}  // namespace

bool IsAnyLeft() { return !std::ranges::all_of(ParseResourceList(productList), IsTaken, &ResourceAmount::id); }

std::optional<Step> ChooseOffer() {
  std::vector<ResourceAmount> givenUp;
  for (const auto [id, stepCount] : ParseResourceList(productList)) {
    if (IsTaken(id)) {
      Prefs().SetInt(ClaimedKey(id), 1);
    } else if (Prefs().GetInt(IgnoredKey(id)) == 1) {
      givenUp.push_back({id, stepCount});
    } else {
      // -1 means that no progress was ever stored.
      if (Prefs().GetInt(ProgressKey(id), -1) == -1) Restart(id);
      return Advance(id, StepOf(stepCount));
    }
  }
  if (givenUp.empty()) return std::nullopt;

  for (const ResourceAmount& entry : givenUp) Restart(entry.id);
  return Advance(givenUp.front().id, StepOf(givenUp.front().amount));
}

Step Advance(int productID, int valueToAdd) {
  const Step step{productID, Prefs().GetInt(ProgressKey(productID)), valueToAdd};
  // With 90 stored and 10 to add, 90 stays stored, so the same full step is offered again until it
  // is answered.
  if (!step.IsFull()) Prefs().SetInt(ProgressKey(productID), step.previousValue + valueToAdd);
  return step;
}

void Claim(int productID) {
  // The creature comes first: owning it counts as claimed, should the game end in between.
  if (!ProductData::IsMyProductById(productID)) ProductData::CreateProductInDatabase(productID, false, 1, "");
  Prefs().SetInt(ClaimedKey(productID), 1);
  Prefs().SetInt(IgnoredKey(productID), 0);
}

void GiveUp(int productID) { Prefs().SetInt(IgnoredKey(productID), 1); }

}  // namespace ProductForRewad
