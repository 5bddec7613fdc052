#include <fmt/format.h>

#include <cstdlib>
#include <functional>

#include "data/player/resources_data.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "meta/book/book_product.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/result/result_panels.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "support/game_test.h"

namespace {

/// On a 960 x 540 window, the smallest capitals that a player can read at arm's length.
constexpr float kSmallestCapitals = 12;

class Landscape : public GameTest {
 protected:
  Landscape() { game.options.window = {960, 540}; }

  /// The texts in sight that are drawn lower than a player can read or cut by the edge of the screen, and the buttons
  /// that lie beyond it. A list that runs on out of sight cuts what it holds on purpose.
  std::vector<std::string> Faults() {
    const float toWindow = static_cast<float>(game.options.window.height) / Screen::Height();
    const Box screen{{-1, -1}, Screen::Size() + 1.0f};
    std::vector<std::string> faults;
    for (const ui::TextOnScreen& each : ui::VisibleTexts()) {
      if (each.capHeight == 0) continue;
      const float height = each.capHeight * toWindow;
      if (height < kSmallestCapitals - 0.05f)
        faults.push_back(fmt::format("{} \"{}\" is {:.1f} high", each.path, each.text, height));
      if (!screen.Contains(each.box) && !each.label->object.GetInParent<Mask>())
        faults.push_back(fmt::format("{} \"{}\" is cut by the edge", each.path, each.text));
    }
    for (Object* root : Scene::Current().Roots()) {
      for (const Button* button : root->GetAllInChildren<Button>()) {
        if (button->IsRunning() && !button->object.GetInParent<Mask>() && ui::WhyNotPressable(*button) == "off screen")
          faults.push_back(button->object.Path() + " is off screen");
      }
    }
    if (const char* folder = std::getenv("LANDSCAPE_SHOTS")) {
      game.Shot(fmt::format("{}/{}-{:02}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name(),
                            shots++));
    }
    return faults;
  }
  void ExpectReadable(std::string_view where) { EXPECT_THAT(Faults(), testing::IsEmpty()) << "on " << where; }

  void Open(Panel id) {
    Levels::Load(0);
    game.Wait(0.5);
    UIManager::sharedInstance->LoadStorePanel(id);
    game.Wait(1.5);
  }
  void Touch() {
    game.Down(Screen::Size() / 2.0f);
    game.Up();
  }

  int shots = 0;
};

TEST_F(Landscape, EveryPanelOfTheHubIsReadableAtArmsLength) {
  LaunchToStartScreen();
  ExpectReadable("the start screen");
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 5000, true);
  while (game.TryTap("btnUpdateButton")) game.Wait(0.1);
  game.Wait(1);
  ExpectReadable("the start screen at the level cap");

  for (const Panel id :
       {Panel::Home, Panel::BuyProduct, Panel::ProductUpdate, Panel::MyBook, Panel::ChooseTeam, Panel::MapDesign,
        Panel::BuyLand, Panel::BuyFarm, Panel::OVN, Panel::Quest, Panel::LandLayout, Panel::zavBuyProduct,
        Panel::Evolve, Panel::RewardRequest, Panel::PGBoard, Panel::ProductDetail}) {
    Open(id);
    ExpectReadable(fmt::format("panel {}", static_cast<int>(id)));
  }

  // A book of one page stands in the middle of its list, as its header does.
  Open(Panel::MyBook);
  const RecyclingList& list = *UIManager::sharedInstance->GetPanel(Panel::MyBook)->Require<BookProduct>().myScroller;
  ASSERT_EQ(list.VisibleCells().size(), 1);
  EXPECT_NEAR(list.VisibleCells().begin()->second->Require<Rect>().Center().x, list.object.Require<Rect>().Center().x,
              1);

  Open(Panel::RewardRequest);
  game.Wait(2);
  game.Tap("btnViewAdLargeButton");
  WatchAdvert();
  game.Wait(0.5);
  ExpectReadable("the claim of an advert's reward");

  Levels::Load(0);
  game.Wait(0.5);
  AlertViewManager::Instance->Raise(1, "Not enough coins", "Play a match to earn some.", {"OK"});
  game.Wait(1);
  ExpectReadable("an alert");
}

TEST_F(Landscape, EveryModeIsReadableAtArmsLength) {
  LaunchToStartScreen();
  game.Tap("btnPlayMultiple");
  game.Wait(5);
  ExpectReadable("an arena match");
  // Each mini-game's start, its play, and the result panels of a win and of a loss.
  struct MiniGame {
    std::string name;
    const char* level;
    std::function<void()> start;
    std::function<void(bool)> end;
  };
  const MiniGame kMiniGames[]{
      {"Gulpfin", Gulpfin::kLevel, [this] { Touch(); },
       [](bool won) { GameManagerGF::Instance->GameOver(won ? Gulpfin::ResultType::Win : Gulpfin::ResultType::Lose); }},
      {"Reefbite", Reefbite2::kLevel,
       [this] {
         game.Tap("btnTapToPlay");
         game.Wait(0.1);
         Touch();
       },
       [](bool won) {
         Reefbite2::GameManager::Instance->EndGame(won ? ResultType::TimeOver : ResultType::KilledInAction);
       }},
  };
  for (const MiniGame& each : kMiniGames) {
    for (const bool won : {true, false}) {
      Levels::Load(each.level);
      game.Wait(1.5);
      ExpectReadable(each.name + "'s start");
      each.start();
      game.Wait(3);
      ExpectReadable(each.name + "'s match");
      each.end(won);
      game.Wait(6);
      ExpectReadable(each.name + "'s result");
      // The coins that it pays fly to a balance in sight.
      for (const char* name : {"GF_PanelVictory", "GF_PanelLevelFailed"}) {
        for (const Object* panel : game.Find(name)) {
          const Vec2 target(panel->Require<Gulpfin::ResultPanel>().coinPosition->Position());
          EXPECT_TRUE((Box{Vec2(0), Screen::Size()}.Contains(target))) << name;
        }
      }
    }
  }

  for (const auto& [button, level] : {std::pair{"btnSharkIsland", "GameScene"}, {"btnBattle", "1"}}) {
    Levels::Load(0);
    game.Wait(0.5);
    game.Tap(button);
    ASSERT_TRUE(game.WaitUntil([level = level] { return Levels::Current() == level; }, 5));
    game.Wait(3);
    ExpectReadable(fmt::format("level {}", level));
  }
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("btnCollect") || game.CanTap("btnRetry"); }, 120));
  game.Wait(1);
  ExpectReadable("the battle's result");
}

TEST_F(Landscape, AScreenNotArrangedForAWideOneIsShrunkWholeIntoIt) {
  LaunchToStartScreen();
  const Template upright = kit::ScreenTemplate("Upright", [](Object& root) {
    Object& column = kit::Column(root);
    AddRect(column, "top", At(Anchor::Top, {0, -50}, {100, 100}));
    AddRect(column, "bottom", At(Anchor::Bottom, {0, 50}, {100, 100}));
  });
  Object& screen = Instantiate(upright, UIManager::sharedInstance->Canvas.Get());
  game.RunFrame();

  const float shrink = Canvas::ScaleFactor() * Canvas::Reference().y / Canvas::kReference.y;
  for (const char* corner : {"top", "bottom"}) {
    const Object& square = *screen.Find("column")->Find(corner);
    EXPECT_NEAR(square.WorldScale().y, shrink, 1e-3f) << corner;
    EXPECT_NEAR(std::abs(square.Require<Rect>().Center().y - Screen::Height() / 2), Screen::Height() / 2 - 50 * shrink,
                1)
        << corner;
  }
}

}  // namespace
