#include <fmt/format.h>

#include <cstdlib>

#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "shell/hub/ui_manager.h"
#include "support/game_test.h"

namespace {

/// On a 960 x 540 window, the smallest capitals that a player can read at arm's length.
constexpr float kSmallestCapitals = 12;

class Landscape : public GameTest {
 protected:
  Landscape() { game.options.window = {960, 540}; }

  /// The texts in sight that are drawn lower than a player can read, or cut by the edge of the screen.
  std::vector<std::string> Unreadable() {
    const float toWindow = static_cast<float>(game.options.window.height) / Screen::Height();
    const Box screen{{-1, -1}, Screen::Size() + 1.0f};
    std::vector<std::string> faults;
    for (const ui::TextOnScreen& each : ui::VisibleTexts()) {
      if (each.capHeight == 0) continue;
      const float height = each.capHeight * toWindow;
      if (height < kSmallestCapitals - 0.05f)
        faults.push_back(fmt::format("{} \"{}\" is {:.1f} high", each.path, each.text, height));
      // A list runs on out of sight.
      if (!screen.Contains(each.box) && !each.label->object.GetInParent<Mask>())
        faults.push_back(fmt::format("{} \"{}\" is cut by the edge", each.path, each.text));
    }
    if (const char* folder = std::getenv("LANDSCAPE_SHOTS")) game.Shot(fmt::format("{}/{}.png", folder, shots++));
    return faults;
  }
  int shots = 0;
};

TEST_F(Landscape, EveryPanelOfTheHubIsReadableAtArmsLength) {
  LaunchToStartScreen();
  EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "on the start screen";

  for (const Panel id :
       {Panel::BuyProduct, Panel::ProductUpdate, Panel::MyBook, Panel::ChooseTeam, Panel::MapDesign, Panel::BuyLand,
        Panel::BuyFarm, Panel::OVN, Panel::Quest, Panel::LandLayout, Panel::zavBuyProduct, Panel::Evolve,
        Panel::RewardRequest, Panel::PGBoard, Panel::ProductDetail}) {
    Levels::Load(0);
    game.Wait(0.5);
    UIManager::sharedInstance->LoadStorePanel(id);
    game.Wait(1.5);
    EXPECT_THAT(Unreadable(), testing::IsEmpty()) << "on panel " << static_cast<int>(id);
  }
}

}  // namespace
