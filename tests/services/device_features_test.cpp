/*
 * Runs the real game on a device whose clock, system level, screen edges and notification file the
 * tests set, then reads back what the device recorded: planned reminders, vibrations, logged
 * events. State reaches the game in two ways: preferences, remote values and the start time go in
 * before a launch, while the clock and the device's properties can also change during it.
 * Preferences outlive a launch, so several tests launch more than once and rely on what the launch
 * before has stored. TakeEvents is called just ahead of the step under test to drop the events of
 * the launch.
 */
#include "engine/ui/canvas.h"
#include "platform/device_info.h"
#include "platform/notifications.h"
#include "platform/vibrator.h"
#include "services/haptics/haptic_controller.h"
#include "services/haptics/haptic_testers.h"
#include "services/prompts/notch_fix.h"
#include "services/prompts/panel_idfa_prompt.h"
#include "services/prompts/rate_game.h"
#include "services_test.h"
#include "shell/service_views/service_views.h"

using namespace Marlo;
using namespace testing;

namespace {

class Reminders : public ServicesTest {
 protected:
  /// Each id with the seconds that it has to go.
  static std::vector<std::pair<int, int64_t>> Plan() {
    std::vector<std::pair<int, int64_t>> plan;
    for (const auto& each : TheDevice().Notifications().Scheduled()) {
      // The clock is cut to whole seconds before it is subtracted, so that a plan made in the same
      // moment compares as exactly kDay and not as a fraction beside it.
      plan.emplace_back(each.id, each.fireTime - static_cast<int64_t>(TheDevice().Now()));
    }
    return plan;
  }

  static constexpr int kDay = 24 * 3600;
};

TEST_F(Reminders, EachMoveToTheBackgroundPlansThemAnew) {
  LaunchToStartScreen();
  EXPECT_THAT(Plan(), SizeIs(4));
  // The hour makes the plan from the launch stale: left alone, its first entry would now have at
  // most 86,400 - 3,600 = 82,800 seconds to go. The full kDay below shows that the move to the
  // background planned it again.
  TheDevice().Tick(3600);
  game.TheGame().SetInBackground(true);
  EXPECT_THAT(Plan(),
              ElementsAre(Pair(30004, kDay), Pair(30005, 2 * kDay), Pair(30006, 5 * kDay), Pair(30007, 7 * kDay)));
  EXPECT_THAT(TheDevice().Notifications().Scheduled()[0],
              FieldsAre(30004, "default_channel", "Come Back to Sea!🦈", "Humans are destroying the earth", _,
                        "30004", "icon_large_0", ""));
}

TEST_F(Reminders, AClockTurnedForwardAndBackLeavesOneOfEachPlannedFromTheLastStart) {
  LaunchToStartScreen();
  const double start = *game.options.device.now;
  game.Quit();
  // Two days on, the first day's is due as the game opens; once it has loaded, the game takes it back and plans anew.
  game.options.device.now = start + 2 * kDay;
  Launch();
  EXPECT_THAT(TheDevice().Notifications().Displayed(), ElementsAre(Field(&platform::Notification::id, 30004)));
  game.Wait(4.5);
  EXPECT_THAT(TheDevice().Notifications().Displayed(), IsEmpty());

  game.Quit();
  // The clock now stands before the launch that planned last. If that plan survived, the first
  // reminder would be about 3 days less an hour away, 255,600 seconds. Up to 5 seconds less than a
  // day are allowed, for the time between the planning and the look at it.
  game.options.device.now = start + 3600;
  LaunchToStartScreen();
  EXPECT_THAT(TheDevice().Notifications().Displayed(), IsEmpty());
  EXPECT_THAT(Plan(), ElementsAre(Pair(30004, AllOf(Gt(kDay - 5), Le(kDay))), Key(30005), Key(30006), Key(30007)));
}

TEST_F(Reminders, TheRemoteSwitchesChooseThemAndAWordInTheListIsSkipped) {
  LaunchToStartScreen({.remote = {{"LocalNotificationEnabled", "0"}}});
  game.TheGame().SetInBackground(true);
  EXPECT_THAT(Plan(), IsEmpty());

  // The order follows the list and not the days. The word and the empty entry are passed over, 3
  // and 4 have no reminder of their own, and " 1" counts despite its space, which leaves 7 and 1.
  LaunchToStartScreen({.remote = {{"NotificationDays", "7,soon,,3,4, 1"}}});
  EXPECT_THAT(Plan(), ElementsAre(Key(30007), Key(30004)));
}

TEST_F(Reminders, TheOneThatOpenedTheGameIsLoggedOnce) {
  // A known id gives its own suffix, a number without one gives the bare prefix, and text that is
  // neither logs nothing. In each case the entry must be gone from the file afterwards, or the
  // next launch would find it again.
  const std::vector<std::pair<std::string, Names>> cases{
      {"30005", {"NotificationClk_2d"}},
      {"kFridayNotificationId", {"NotificationClk_Friday"}},
      {"12", {"NotificationClk_"}},
      {"junk", {}},
  };
  for (const auto& [intent, events] : cases) {
    game.Quit();
    platform::ReplaceFile(dataFolder.path / "notifications.json", nlohmann::json{{"opened", intent}}.dump());
    LaunchToStartScreen();
    TakeEvents();
    game.Wait(2.2);
    EXPECT_EQ(TakeEvents(), events);
    EXPECT_THAT(*platform::ReadFile(dataFolder.path / "notifications.json"), Not(HasSubstr("opened")));
  }
}

using Haptics = ServicesTest;

TEST_F(Haptics, TheSettingSilencesEveryVibration) {
  Launch();
  const auto felt = [this] {
    HapticController::Vibrate(150);
    HapticController::PlayHitSmallFishHaptic();
    HapticController::PlaySharkJumpStartHaptic();
    HapticController::PlayHaptic(HapticController::Type::Warning);
    HapticController::PlayHaptic(HapticController::Type::Fail);
    game.Wait(0.3);
    // Hands over the history and empties it in one step, so the second run is not mixed with the
    // first.
    return std::exchange(TheDevice().Vibrator().History(), {});
  };
  EXPECT_THAT(felt(), ElementsAre(150, 2, 40, 50, 80));
  Prefs().SetInt("virbration", 0);
  EXPECT_THAT(felt(), IsEmpty());
}

TEST_F(Haptics, TheDevelopersPanelsRunOneTrialAtATime) {
  LaunchToStartScreen();
  Object& canvas = AddCanvas(nullptr, "developer", 200).object;
  Instantiate(HapticTesterTemplate(), &canvas);
  game.TapWhenReady("keys/O");
  EXPECT_EQ(game.Text("inputPattern"), "O");
  game.Tap("DeathSFX");
  EXPECT_TRUE(Heard("DeathSFX"));
  EXPECT_FALSE(game.CanTap("TapButton"));
  game.TapWhenReady("TapButton", 3);

  auto& tester = Instantiate(HapticMagTesterTemplate(), &canvas).Require<PanelHapticMagTester>();
  game.TapWhenReady("isContinuous");
  EXPECT_FALSE(game.Sees("Delay In Between"));
  EXPECT_EQ(game.Text("duration/txtValue"), "2.00");
  game.Tap("PanelHapticMagTester/room/panel/btnPlay");
  game.Wait(1.5);
  // This second call comes 1.5 seconds into a trial of 2. Had it started the trial afresh, it
  // would last until 3.5; instead it is over at 2.1, so a call during a trial changes nothing.
  tester.PlayHaptic();
  EXPECT_TRUE(tester.IsPlaying());
  game.Wait(0.6);
  EXPECT_FALSE(tester.IsPlaying());
}

class Prompts : public ServicesTest {
 protected:
  /// Whether a review is asked for in a launch whose entry counter reaches that value.
  bool IsAskedAtEntry(int entry, int apiLevel = 33) {
    // The launch counts itself as an entry, hence one less here: for entry 2 the stored counter is
    // 1.
    Launch({.preferences = {{"gameOpenCounter", entry - 1}}});
    TheDevice().Info().apiLevel = apiLevel;
    EXPECT_FALSE(RateGame::Instance().RateGameIfEligible()) << "it has not started yet";
    game.Wait(0.1);
    const bool isAsked = RateGame::Instance().RateGameIfEligible();
    EXPECT_FALSE(RateGame::Instance().RateGameIfEligible());
    game.Wait(0.1);
    return isAsked;
  }
};

TEST_F(Prompts, AReviewIsAskedForAtTheSecondOrFourthEntryUntilOneWentThrough) {
  EXPECT_FALSE(IsAskedAtEntry(3));
  EXPECT_TRUE(IsAskedAtEntry(2));
  EXPECT_EQ(Prefs().GetInt("remindRating"), 4);
  EXPECT_THAT(TakeEvents(), Contains("store_review"));
  EXPECT_FALSE(IsAskedAtEntry(4));

  // The review at entry 2 set this mark, which is why entry 4 was refused above. Without it entry
  // 4 asks again, and the mark is set even where the system is too old to show a review.
  Prefs().DeleteKey("isAppRated");
  EXPECT_TRUE(IsAskedAtEntry(4, 20));
  EXPECT_EQ(Prefs().GetInt("isAppRated"), 1);
  EXPECT_THAT(TakeEvents(), Not(Contains("store_review"))) << "an old system has no review flow";
}

TEST_F(Prompts, TheConsentPanelShowsTheRemoteTextAndLogsTheAnswer) {
  LaunchToStartScreen({.remote = {{"IDFAMsg", "May we?"}}});
  TakeEvents();
  PanelIDFAPrompt::ShowIDFAPrompt();
  // The second call must not stack another panel: one tap on the button has to leave no canvas
  // behind and log one answer.
  PanelIDFAPrompt::ShowIDFAPrompt();
  game.Wait(0.5);
  EXPECT_EQ(game.Text("txtMsg"), "May we?");
  game.Tap("btnNotNow");
  EXPECT_THAT(game.Find("CanvasIDFAPrompt"), IsEmpty());
  EXPECT_THAT(TakeEvents(), ElementsAre("IDFA_BtnNotNowPressed"));
}

TEST_F(Prompts, APanelFollowsTheSafeArea) {
  Launch();
  Object& panel = AddRect(AddCanvas(nullptr, "canvas").object, "panel", Fill(10));
  panel.Add<NotchFix>();
  // The anchors shrink to the safe part, from 0.125 at the bottom to 1 - 0.25 = 0.75 at the top.
  // The margin of 10 on each side stays, which is the size of -20.
  TheDevice().Info().unsafeEdges = {.bottom = 0.125f, .top = 0.25f};
  game.RunFrame();
  const Place place = panel.Require<Rect>().GetPlace();
  EXPECT_EQ(place.anchorMin, Vec2(0, 0.125f));
  EXPECT_EQ(place.anchorMax, Vec2(1, 0.75f));
  EXPECT_EQ(place.size, Vec2(-20));
}

}  // namespace
