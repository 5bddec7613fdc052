/*
 * Runs the game in wide and tall windows and checks that its texts can be read and its buttons lie
 * on the screen. `Wide` adds the judging to a game fixture: it sets the window before the launch,
 * and `Faults` gathers what is wrong at that moment, once or repeatedly over a time. The
 * parameterised tests walk through the hub's panels, the modes and the arena's endings in two
 * windows. They often set state directly, such as the clock or a result, to reach a screen without
 * playing for it. Two further tests measure positions instead of texts.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <ranges>

#include "arena/arena_test.h"
#include "arena/slide/fat_lady_fly.h"
#include "arena/slide/timer_slider.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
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

namespace platform {
// Stands in the type's own namespace because GoogleTest finds it by argument-dependent lookup.
void PrintTo(const WindowSize& window, std::ostream* out) { *out << window.width << "x" << window.height; }
}  // namespace platform

namespace {

/// A game in a window of its own shape, 960 x 540 unless it is given another, judged for what a player can read.
template <typename Base>
class Wide : public Base {
 protected:
  using Base::game;

  // The shape must be in the options before a test launches the game, and the fixture's
  // constructor runs ahead of any test body.
  explicit Wide(platform::WindowSize window = {960, 540}) { game.options.window = window; }

  /// The texts in sight that a player cannot read or that the edge of the screen cuts, and the buttons that lie beyond
  /// it.
  std::vector<std::string> Faults() {
    std::vector<std::string> faults = UnreadableTexts(game);
    for (Object* root : Scene::Current().Roots()) {
      for (const Button* button : root->GetAllInChildren<Button>()) {
        // Content under a `Mask`, such as the rows of a scrolling list, may rightly lie outside
        // the screen, so its buttons are left out, as are those that are not running.
        if (button->IsRunning() && !button->object.GetInParent<Mask>() && ui::WhyNotPressable(*button) == "off screen")
          faults.push_back(button->object.Path() + " is off screen");
      }
    }
    // With `LANDSCAPE_SHOTS` set to a folder, each look also saves a numbered picture. The names
    // of parameterised tests hold slashes, which would read as folders in the path, so they become
    // dashes.
    if (const char* folder = std::getenv("LANDSCAPE_SHOTS")) {
      std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
      std::ranges::replace(name, '/', '-');
      game.Shot(fmt::format("{}/{}-{:02}.png", folder, name, shots++));
    }
    return faults;
  }
  void ExpectReadable(std::string_view where) { EXPECT_THAT(Faults(), testing::IsEmpty()) << "on " << where; }

  // Needs a launched game. It reloads the start level first, so that no panel opened before is
  // left with the new one.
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

  /// Looks at every frame for `seconds`, and names each fault once, with where it was first seen.
  void ExpectReadableFor(double seconds, std::string_view where) {
    std::vector<std::string> seen;
    // The looks are a tenth of a second apart: 1.5 seconds comes to about 15.
    for (double left = seconds; left > 0; left -= 0.1) {
      for (std::string& fault : Faults()) {
        if (std::ranges::find(seen, fault) == seen.end()) seen.push_back(std::move(fault));
      }
      game.Wait(0.1);
    }
    EXPECT_THAT(seen, testing::IsEmpty()) << "on " << where;
  }

  int shots = 0;
};

using Landscape = Wide<GameTest>;

/// The shapes of window whose texts are judged: a wide one, and a tall phone's, which draws the canvas narrowest.
const platform::WindowSize kJudgedWindows[]{{960, 540}, {486, 1080}};

// Goes into test names, so it holds only letters and digits, as in `486x1080`.
std::string WindowName(const platform::WindowSize& window) { return fmt::format("{}x{}", window.width, window.height); }

class AtArmsLength : public Wide<GameTest>, public testing::WithParamInterface<platform::WindowSize> {
 protected:
  // `GetParam` can be used this early because GoogleTest sets the parameter before it constructs
  // the fixture.
  AtArmsLength() : Wide(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Windows, AtArmsLength, testing::ValuesIn(kJudgedWindows),
                         [](const testing::TestParamInfo<platform::WindowSize>& info) {
                           return WindowName(info.param);
                         });

TEST_P(AtArmsLength, EveryPanelOfTheHubIsReadable) {
  // Online and with two games played, the start screen shows the house advert's tile.
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 3}}});
  // The tile may show any one of three adverts, so one of their names is enough.
  ASSERT_TRUE(game.WaitUntil(
      [&] { return game.Sees("Puddle Pip") || game.Sees("Scoop Troop") || game.Sees("Comet Mittens"); }, 2));
  ExpectReadable("the start screen");
  // Coins to spend on upgrades; the loop below buys until the button can no longer be tapped.
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 5000, true);
  while (game.TryTap("btnUpdateButton")) game.Wait(0.1);
  game.Wait(1);
  ExpectReadable("the start screen at the level cap");

  for (const Panel id :
       {Panel::Home, Panel::BuyProduct, Panel::ProductUpdate, Panel::MyBook, Panel::ChooseTeam, Panel::MapDesign,
        Panel::BuyLand, Panel::BuyFarm, Panel::OVN, Panel::Quest, Panel::LandLayout, Panel::zavBuyProduct,
        Panel::Evolve, Panel::RewardRequest, Panel::PGBoard, Panel::ProductDetail, Panel::CrossPromoMini}) {
    Open(id);
    ExpectReadable(fmt::format("panel {}", static_cast<int>(id)));
  }

  Levels::Load(0);
  game.Wait(0.5);
  UIManager::sharedInstance->OnClickChooseTeam();
  game.Wait(1.5);
  ExpectReadable("the team picker with its fighter");

  // A book of one page stands in the middle of its list, as its header does.
  Open(Panel::MyBook);
  const RecyclingList& list = *UIManager::sharedInstance->GetPanel(Panel::MyBook)->Require<BookProduct>().myScroller;
  // With exactly one cell, `begin()` below is that page. Its middle and the list's may differ by 1
  // at most.
  ASSERT_EQ(list.VisibleCells().size(), 1);
  EXPECT_NEAR(list.VisibleCells().begin()->second->Require<Rect>().Center().x, list.object.Require<Rect>().Center().x,
              1);

  Open(Panel::RewardRequest);
  game.Wait(2);
  game.Tap("btnViewAdLargeButton");
  game.Wait(1);
  ExpectReadable("a house advert");
  WatchAdvert();
  game.Wait(0.5);
  ExpectReadable("the claim of an advert's reward");

  Levels::Load(0);
  game.Wait(0.5);
  AlertViewManager::Instance->Raise(1, "Not enough coins", "Play a match to earn some.", {"OK"});
  game.Wait(1);
  ExpectReadable("an alert");
}

TEST_P(AtArmsLength, EveryModeIsReadable) {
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
  // `start` does what a player must do before play begins. `end` calls the game's own ending with
  // the outcome, so neither a win nor a loss has to be played for.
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
      // Each outcome gets a fresh level, since the pass before left its match ended: four passes
      // in all.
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
        // A panel that is not up gives no objects and is passed over, so both names can be tried
        // after either outcome.
        for (const Object* panel : game.Find(name)) {
          // The position is compared as a point on the screen, in the same units as the box from
          // zero to the screen's size.
          const Vec2 target(panel->Require<Gulpfin::ResultPanel>().coinPosition->Position());
          EXPECT_TRUE((Box{Vec2(0), Screen::Size()}.Contains(target))) << name;
        }
      }
    }
  }

  // The battle stands last because the wait after the loop needs it still running.
  for (const auto& [button, level] : {std::pair{"btnSharkIsland", "GameScene"}, {"btnBattle", "1"}}) {
    Levels::Load(0);
    game.Wait(0.5);
    game.Tap(button);
    // `level` is a structured binding, which not every compiler lets a lambda capture by name, so
    // the capture makes a variable of it.
    ASSERT_TRUE(game.WaitUntil([level = level] { return Levels::Current() == level; }, 5));
    game.Wait(3);
    ExpectReadable(fmt::format("level {}", level));
  }
  // Either button ends the wait, so it does not matter whether the battle is won or lost.
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("btnCollect") || game.CanTap("btnRetry"); }, 120));
  game.Wait(1);
  ExpectReadable("the battle's result");

  // A team without fighters loses at once.
  Levels::Load(0);
  game.Wait(0.5);
  AppDelegate::sharedManager().allProductData.at(0)->myFighter.RemoveFighterFromTeam(1);
  UIManager::sharedInstance->LoadStorePanel(Panel::FightDragonAuto);
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("btnRetry"); }, 5));
  game.Wait(1);
  ExpectReadable("a lost battle's result");
}

// A chest's coins burst out as far, in the board's own units, as on an upright screen, before they fly to the balance.
TEST_F(Landscape, AChestsCoinsBurstAsFarAsUpright) {
  LaunchToStartScreen();
  game.Tap("btnPGBoard");
  game.Wait(1.2);
  // Taken before the tap, so that the spread is measured from where the chest stood at rest.
  const Vec3 chest = game.Find("PGBoard").at(0)->Find("4")->Position();
  game.Tap("PGBoard/4");

  // Turns the board's units into those of the screen. At a scale factor of 0.5, (100, 200) becomes
  // (50, 100): the farthest icon must then get more than 50 away in height, and no more than 101.
  const Vec2 reach = Vec2(100, 200) * Canvas::ScaleFactor();
  // Each icon bursts out for its first half second, then flies.
  std::map<const Object*, int> framesSeen;
  Vec2 farthest{0};
  for (int frame = 0; frame < 4 * 60; ++frame) {
    game.RunFrame();
    for (const Object* icon : game.Find("resourceSprite")) {
      // Frames are counted for each icon by itself, since they need not appear together. Its first
      // 29 are measured, which at 60 a second ends just before it flies off; the flight would
      // otherwise count as part of the burst.
      if (++framesSeen[icon] < 30) farthest = glm::max(farthest, glm::abs(Vec2(icon->Position() - chest)));
    }
  }
  // Without any icon there would be nothing to measure, and the upper limits below would hold all
  // the same.
  ASSERT_FALSE(framesSeen.empty());
  EXPECT_GT(farthest.y, reach.y / 2);
  EXPECT_LE(farthest.x, reach.x + 1);
  EXPECT_LE(farthest.y, reach.y + 1);
}

TEST_F(Landscape, AScreenNotArrangedForAWideOneIsShrunkWholeIntoIt) {
  LaunchToStartScreen();
  // Two squares mark the far ends of an upright column. If the column is shrunk whole, both stay
  // in sight, with their distance of 50 to the edge shrunk alike.
  const Template upright = kit::ScreenTemplate("Upright", [](Object& root) {
    Object& column = kit::Column(root);
    AddRect(column, "top", At(Anchor::Top, {0, -50}, {100, 100}));
    AddRect(column, "bottom", At(Anchor::Bottom, {0, 50}, {100, 100}));
  });
  Object& screen = Instantiate(upright, UIManager::sharedInstance->Canvas.Get());
  game.RunFrame();

  // The scale factor turns canvas units into those of the screen; the ratio of the heights is how
  // much an upright column must shrink to fit the canvas in use.
  const float shrink = Canvas::ScaleFactor() * Canvas::Reference().y / Canvas::kReference.y;
  for (const char* corner : {"top", "bottom"}) {
    const Object& square = *screen.Find("column")->Find(corner);
    EXPECT_NEAR(square.WorldScale().y, shrink, 1e-3f) << corner;
    // With a shrink of 0.5 in a window 540 high, each centre must lie 270 - 25 = 245 from the
    // middle. The absolute value lets one check serve both ends.
    EXPECT_NEAR(std::abs(square.Require<Rect>().Center().y - Screen::Height() / 2), Screen::Height() / 2 - 50 * shrink,
                1)
        << corner;
  }
}

/// An arena match to its end, and the screens that follow it.
struct ArenaEnding {
  // Also picks the course of the test: "extra time" and "slide" are compared as text there, so
  // renaming either changes what is played.
  std::string name;
  GameMode mode = GameMode::UpperWater;
  // Read only for endings whose name does not pick a course of its own.
  bool wins = true;
  decltype(Game::Options::preferences) preferences;
  std::map<std::string, std::string> remote;
  /// What the player does on the screens after the result's; `Wide::ExpectReadable...` looks at them.
  std::function<void(Wide<Arena>&)> then;
};

void PrintTo(const ArenaEnding& ending, std::ostream* out) { *out << ending.name; }

class ArenaAtArmsLength : public Wide<Arena>,
                          public testing::WithParamInterface<std::tuple<ArenaEnding, platform::WindowSize>> {
 public:
  ArenaAtArmsLength() : Wide(std::get<1>(GetParam())) {}

  // Public because an ending's `then` calls it from outside the class. It starts from a match's
  // result, takes the trial, watches its advert and plays one more match, whose result leads to
  // the offer to own the creature.
  void ThenTheTrialOffer() {
    game.TapWhenReady("btnNext");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnCross"); }, 3));
    ExpectReadableFor(1.5, "the trial offer");
    game.Tap("btnTrythisShark");
    WatchAdvert();
    ExpectReadableFor(1, "the trial's congratulations");
    game.Tap("btnCross");
    game.Wait(0.5);
    PressPlay();
    RunOutTheClock();
    game.TapWhenReady("btnNext");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnCross"); }, 3));
    ExpectReadableFor(1.5, "the offer to own the lent creature");
  }
};

TEST_P(ArenaAtArmsLength, EveryEndingAndItsResultAreReadable) {
  const ArenaEnding& ending = std::get<0>(GetParam());
  StartEmptyMatch(ending.mode, {.preferences = ending.preferences, .remote = ending.remote});
  Shark().score = 4;
  ExpectReadableFor(1, "the match");
  if (ending.name == "extra time") {
    GamePanel::sharedInstance->totalTime = 1;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("TIME'S UP!"); }, 2));
    ExpectReadableFor(6.5, "the extra-time offer and its lapse");
  } else if (ending.name == "slide") {
    GamePanel::sharedInstance->totalTime = 0;
    ASSERT_TRUE(game.WaitUntil([] { return Match().canJump; }, 2));
    Shark().object.SetPosition({0, 0, 30});
    Shark().humanKillCount = 10;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("TAP FAST!"); }, 3));
    const auto& flyer = Match().fatlady->Require<FatLadyFly>();
    // Keeps the meter near half: while the fill is under 0.5 it taps, with a drag that stays in
    // place, and otherwise lets a frame pass. Each sixth step looks for faults and stops on one,
    // so that the check below can report it while it still shows. The limit of 800 steps ends the
    // loop if the flyer never lands.
    for (int step = 0; !flyer.landing && step < 800; ++step) {
      if (step % 6 == 0 && Faults().size()) break;
      flyer.ts->img->fillAmount < 0.5f ? game.Drag({500, 500}, {500, 500}, 1) : game.RunFrame();
    }
    ExpectReadable("the tap meter");
  } else if (ending.wins) {
    GamePanel::sharedInstance->totalTime = 0;
  } else {
    // A loss comes from meeting a bot, while a win comes from letting the clock run out.
    MeetBot(0);
  }
  ExpectReadableFor(10, "the ending and the result");
  // Only the trial offer sets `then`, and calling an empty `std::function` would throw.
  if (ending.then) ending.then(*this);
}

// Pairs each of the twelve endings with both windows, which makes 24 tests.
INSTANTIATE_TEST_SUITE_P(
    Windows, ArenaAtArmsLength,
    testing::Combine(
        testing::Values(
            ArenaEnding{.name = "won on the beach"}, ArenaEnding{.name = "lost on the beach", .wins = false},
            ArenaEnding{.name = "won under water", .mode = GameMode::UnderWater},
            ArenaEnding{.name = "lost under water", .mode = GameMode::UnderWater, .wins = false},
            ArenaEnding{.name = "bonus",
                        .mode = GameMode::UnderWater,
                        .preferences = {{"PlayCount0", 10}},
                        .remote = {{"BonusLevelEnabled", "1"}}},
            ArenaEnding{.name = "slide", .remote = {{"SlideCutsceneEnabled", "1"}}},
            ArenaEnding{.name = "offer without the spin meter", .remote = {{"SpinMeterEnabled", "0"}}},
            ArenaEnding{.name = "layout B", .remote = {{"endPanelUItype", "1"}, {"SpinMeterEnabled", "0"}}},
            ArenaEnding{.name = "victory panel", .remote = {{"GameEndPanelType", "1"}}},
            ArenaEnding{.name = "victory panel lost", .wins = false, .remote = {{"GameEndPanelType", "1"}}},
            ArenaEnding{.name = "extra time", .preferences = {{"TotalGameCount", 5}}},
            ArenaEnding{.name = "trial offer",
                        .remote = {{"VictoryIapEnabled", "1"}, {"BreachLevelMultiplier", "0"}, {"adcountbystar", "1"}},
                        .then = [](Wide<Arena>& test) { static_cast<ArenaAtArmsLength&>(test).ThenTheTrialOffer(); }}),
        testing::ValuesIn(kJudgedWindows)),
    [](const testing::TestParamInfo<std::tuple<ArenaEnding, platform::WindowSize>>& info) {
      std::string name = std::get<0>(info.param).name + "_" + WindowName(std::get<1>(info.param));
      // A test name may not hold spaces, so "won on the beach" at 960 x 540 becomes
      // `won_on_the_beach_960x540`.
      for (char& letter : name) letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
      return name;
    });

}  // namespace
