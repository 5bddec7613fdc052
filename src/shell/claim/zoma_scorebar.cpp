/*
 * Builds a row of four pills and fills them with the player's level and balances. Bars form a
 * chain: a new one takes over the shared pointer and remembers the bar before it, which gets the
 * pointer back, refreshed, when the newer one goes. The numbers change only when UpdateScoreBar
 * runs.
 */
#include "shell/claim/zoma_scorebar.h"

#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "shell/kit/kit.h"

void ZOMAScorebar::OnCreate() {
  previous = std::exchange(sharedInstance, this);
  UpdateScoreBar();
}

// The bar of the screen underneath takes over again.
void ZOMAScorebar::OnDestroy() {
  if (sharedInstance.Get() != this) return;
  sharedInstance = previous;
  if (previous) previous->UpdateScoreBar();
}

void ZOMAScorebar::UpdateScoreBar() {
  const auto amount = [](int resource) {
    return StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(resource));
  };
  // This pill shows the level in full, not the experience points; the other three show shortened
  // balances.
  textXP->text = std::to_string(AppDelegate::sharedManager().userInfo.level);
  textFoods->text = amount(ResourceIndex::foodsIndex);
  textCoins->text = amount(ResourceIndex::coinsIndex);
  textBucks->text = amount(ResourceIndex::bucksIndex);
}

ZOMAScorebar& AddScorebar(Object& parent, const Place& place) {
  // OnCreate writes to all four texts, so it must not run before they are assigned below; keep the
  // scope open around the whole build.
  const BuildScope scope;
  Object& root = AddRect(parent, "ZOMAScorebar", place);
  const auto pill = [&](std::string name, float from, float to, int resource) -> Text& {
    return kit::Pill(root, name + "Pill", "text" + name, {{from, 0}, {to, 1}, {}, {-12, 0}},
                     ResourceUtility::ResourceImageGetter(resource));
  };

  auto& bar = root.Add<ZOMAScorebar>();
  bar.textXP = pill("XP", 0, 0.2f, ResourceIndex::xpIndex);
  bar.textFoods = pill("Foods", 0.2f, 0.47f, ResourceIndex::foodsIndex);
  bar.textCoins = pill("Coins", 0.47f, 0.76f, ResourceIndex::coinsIndex);
  bar.textBucks = pill("Bucks", 0.76f, 1, ResourceIndex::bucksIndex);
  return bar;
}
