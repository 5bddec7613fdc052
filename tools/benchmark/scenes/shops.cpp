/*
 * Registers the start screen and the store's panels as scenes. The panels are opened through
 * `Open`, which first fills the collection, and those with a list are scrolled on each frame, so
 * that moving rows are measured too.
 */
#include "benchmark/scene.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "engine/ui/scroll_view.h"
#include "shell/hub/ui_manager.h"

namespace {

/// With every creature owned and within reach.
void Open(Driver& game, Panel panel) {
  AppDelegate::sharedManager().userInfo.level = 40;
  for (const DBProductInfo* creature : DBProductInfo::GetAllProductInfo()) {
    // Creates only what is missing, so that no creature is owned twice.
    if (!ProductData::IsMyProductById(creature->productid)) {
      ProductData::CreateProductInDatabase(creature->productid, false, 1, "");
    }
  }
  UIManager::sharedInstance->LoadStorePanel(panel);
  game.Wait(1);
}

void Scroll(Driver& game, int frame) {
  // Sweeps smoothly between the two ends: the position is 1 at frame 0, about 0 at frame 157 and
  // back near 1 at frame 314, so a run of 320 frames covers the list once each way.
  game.Find("myScroller").at(0)->Require<ScrollView>().SetNormalizedPosition(0.5f + 0.5f * std::cos(frame * 0.02f));
}

const BenchmarkScene kStartScreen{{
    .name = "start-screen",
    .preferences = {{"gameOpenCounter", 5}},
    .reach = [](Driver& game) { game.Wait(2); },
}};

const BenchmarkScene kCatalogue{{
    .name = "catalogue-scrolling",
    .preferences = {{"gameOpenCounter", 5}},
    .reach = [](Driver& game) { Open(game, Panel::BuyProduct); },
    .play = Scroll,
}};

const BenchmarkScene kLands{{
    .name = "lands-scrolling",
    .preferences = {{"gameOpenCounter", 5}},
    .reach = [](Driver& game) { Open(game, Panel::BuyLand); },
    .play = Scroll,
}};

const BenchmarkScene kQuests{{
    .name = "quests",
    .preferences = {{"gameOpenCounter", 5}},
    .reach = [](Driver& game) { Open(game, Panel::Quest); },
}};

const BenchmarkScene kRoulette{{
    .name = "roulette-scrolling",
    .preferences = {{"gameOpenCounter", 5}},
    .reach = [](Driver& game) { Open(game, Panel::zavBuyProduct); },
    .play = Scroll,
}};

}  // namespace
