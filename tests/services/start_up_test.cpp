/*
 * Follows the game from launch to start screen and checks what is counted and reported on the way:
 * loading steps, entries and sessions, days of retention, remote switches and attribution. Most
 * tests set the clock or the remote values, launch, let a short time pass and compare the new
 * lines of the analytics file. That time is needed because the remote values and the events of the
 * launch are not there until the game has run a little. Preferences stay between launches, and the
 * retention tests depend on it: the first open and the days already logged must be remembered.
 */
#include "core/tag_manager.h"
#include "engine/scene/levels.h"
#include "platform/analytics.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tenjin_manager.h"
#include "services/game_loader.h"
#include "services/service_hooks.h"
#include "services_test.h"

using namespace Marlo;
using namespace testing;

namespace {

using StartUp = ServicesTest;

constexpr double kDay = 24 * 3600;

TEST_F(StartUp, AFreshInstallLoadsAndThenAsksForItsFirstMatch) {
  Launch();
  int matches = 0;
  ServiceHooks::Instance().firstMatchRequested.connect([&] { ++matches; });
  const int domain = Prefs().GetInt("DomainId");
  EXPECT_THAT(domain, AllOf(Ge(1), Le(4)));

  Names shown;
  game.WaitUntil([&] {
    // Notes a text when it differs from the last one, so the list holds each step once, however
    // many frames it stayed.
    if (shown.empty() || shown.back() != game.Text("loadingText")) shown.push_back(game.Text("loadingText"));
    return GameLoader::loadCompleted();
  });
  EXPECT_THAT(shown, ElementsAre("Loading", "Loading 10%", "Loading. 20%", "Loading.. 30%", "Loading... 40%",
                                 "Loading 50%", "Loading. 60%", "Loading.. 100%"));
  EXPECT_EQ(matches, 0);
  // The match is asked for a moment after loading is complete, not in the same step, hence the 0
  // just above.
  game.Wait(0.25);
  EXPECT_EQ(matches, 1);
  // The overlay fades away over the match.
  game.Wait(0.4);
  EXPECT_FALSE(GameLoader::Instance);

  game.Relaunch();
  // Connected again for the new launch, so that a request in it would be heard. The count stays at
  // 1: a later launch asks for no first match.
  ServiceHooks::Instance().firstMatchRequested.connect([&] { ++matches; });
  game.Wait(4);
  EXPECT_EQ(matches, 1);
  EXPECT_EQ(Prefs().GetInt("DomainId"), domain);
}

TEST_F(StartUp, ALaterEntryToTheLevelIsCountedButOpensNoSession) {
  LaunchToStartScreen();
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"app_open", "retentionDay00", "attribution_connect"}));

  Levels::Load(0);
  game.RunFrame();
  EXPECT_FALSE(game.Sees("Loading"));
  game.Wait(1);
  EXPECT_FALSE(GameLoader::Instance);
  EXPECT_THAT(TakeEvents(), AllOf(Contains("app_open"), Not(Contains(StartsWith("retentionDay")))));
  // This counts entries to the level, so the second entry raises it. The two below count sessions
  // and stay at 1.
  EXPECT_EQ(Prefs().GetInt("gameOpenCounter"), 7);
  EXPECT_EQ(Prefs().GetInt("numberOfSessionPlayed"), 1);
  EXPECT_EQ(Prefs().GetInt("userstats_session_id"), 1);
}

TEST_F(StartUp, RetentionCountsTheDaysSinceTheFirstOpen) {
  game.options.device.now = 19'675.5 * kDay;
  // Each number is added to the clock that the round before has left: 0, then 9, then 9 + 1 = 10.
  for (const auto& [days, event] : {std::pair{0, "retentionDay00"}, {9, "retentionDay09"}, {1, "retentionDay10"}}) {
    *game.options.device.now += days * kDay;
    Launch();
    game.Wait(0.1);
    EXPECT_THAT(TakeEvents(), Contains(event));
    game.Quit();
  }
}

/// The device's time zone while this lives, in the form of the TZ variable.
class TimeZone {
 public:
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // no longer hold afterwards. The variable belongs to the whole process, so the destructor puts
  // it back, or removes it if there was none. tzset makes the C library take up the change.
  explicit TimeZone(const char* zone)
      : before(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before;
};

TEST_F(StartUp, AClockTurnedBackOrForwardLogsEachDayOnce) {
  // With a fixed zone the first open is at noon, so 2.1 days later is 14:24 on the second day and
  // no new day.
  const TimeZone utc("UTC0");
  const double firstOpen = 19'675.5 * kDay;
  // Days after the first open at each launch, and the day event that it logs.
  const std::initializer_list<std::pair<double, const char*>> launches{
      {0, "retentionDay00"}, {2, "retentionDay02"}, {1, nullptr},   {2.1, nullptr},        {3, "retentionDay03"},
      {6, "retentionDay06"}, {4, nullptr},          {6.1, nullptr}, {7, "retentionDay07"}, {-1, nullptr}};
  for (const auto& [days, event] : launches) {
    game.options.device.now = firstOpen + days * kDay;
    Launch();
    game.Wait(0.1);
    const Names logged = TakeEvents();
    const auto logs =
        std::ranges::count_if(logged, [](const std::string& name) { return name.starts_with("retention"); });
    EXPECT_EQ(logs, event ? 1 : 0) << days;
    if (event) {
      EXPECT_THAT(logged, Contains(event)) << days;
    }
    game.Quit();
  }
}

TEST_F(StartUp, RetentionCountsTheDaysOfTheDevicesCalendarInEveryTimeZone) {
  // Local times on 14 and 15 November 2023, and the day events that their launches log.
  constexpr double kTokyoFive = 1'699'992'000, kLosAngelesSix = 1'700'013'600;
  // Five in the morning in Tokyo; 19 hours later it is midnight, so a new day begins though less
  // than 24 hours have passed.
  const std::initializer_list<std::pair<double, const char*>> tokyo{
      {kTokyoFive, "retentionDay00"}, {kTokyoFive + 600, nullptr}, {kTokyoFive + 19 * 3600, "retentionDay01"}};
  // Six in the evening in Los Angeles, already the next date in UTC. Two hours later it is still
  // the same day there.
  const std::initializer_list<std::pair<double, const char*>> losAngeles{{kLosAngelesSix, "retentionDay00"},
                                                                         {kLosAngelesSix + 3600, nullptr},
                                                                         {kLosAngelesSix + 2 * 3600, nullptr},
                                                                         {kLosAngelesSix + kDay, "retentionDay01"}};
  // In this notation the sign is turned round: "JST-9" is nine hours ahead of UTC and "PST8" eight
  // behind.
  for (const auto& [zone, launches] : {std::pair{"JST-9", tokyo}, {"PST8", losAngeles}}) {
    const TimeZone local(zone);
    std::filesystem::remove_all(dataFolder.path);
    std::filesystem::create_directory(dataFolder.path);
    // The analytics file begins anew with the folder. With the old count TakeEvents would skip as
    // many lines of the new file as it had read from the last one.
    eventsTaken = 0;
    for (const auto& [now, event] : launches) {
      game.options.device.now = now;
      Launch();
      game.Wait(0.1);
      const Names logged = TakeEvents();
      const auto days =
          std::ranges::count_if(logged, [](const std::string& name) { return name.starts_with("retentionDay"); });
      EXPECT_EQ(days, event ? 1 : 0) << zone << " at " << now;
      if (event) {
        EXPECT_THAT(logged, Contains(event)) << zone << " at " << now;
      }
      game.Quit();
    }
  }
}

TEST_F(StartUp, TheRemoteConfigurationChangesTheSwitches) {
  Launch({.remote = {{"GamePlayTime", "45"}, {"EnableTenjin", "0"}}});
  // Sent before the first frame, this event does not reach the file, and the play time is still
  // the default of 30.
  LogEvent("too.early");
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  game.Wait(0.1);
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "1,2,5,7");

  game.TheGame().SetInBackground(true);
  // With Tenjin switched off, the return from the background logs no "attribution_connect". The
  // dots in the next event's name come out as underscores.
  game.TheGame().SetInBackground(false);
  LogEvent("level.1.done");
  EXPECT_THAT(TakeEvents(), ElementsAre("app_open", "retentionDay00", "level_1_done"));
}

TEST_F(StartUp, WithoutAnalyticsTheGameLoadsOnItsDefaults) {
  // A folder under the name of the analytics file keeps it from being opened for writing, so
  // analytics can't start. Loading has to finish all the same, and the remote 45 is not taken
  // over.
  std::filesystem::create_directory(dataFolder.path / "analytics.jsonl");
  LaunchToStartScreen({.remote = {{"GamePlayTime", "45"}}});
  EXPECT_TRUE(GameLoader::loadCompleted());
  EXPECT_FALSE(FirebaseManager::GetInstance().firebaseInitialized);
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
}

TEST_F(StartUp, AttributionConnectsOnEveryReturnAndNeverWritesItsKey) {
  LaunchToStartScreen();
  TakeEvents();
  game.TheGame().SetInBackground(true);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  game.TheGame().SetInBackground(false);
  EXPECT_THAT(TakeEvents(), ElementsAre("attribution_connect"));
  EXPECT_THAT(*platform::ReadFile(dataFolder.path / "analytics.jsonl"),
              Not(HasSubstr(TheDevice().Setting("tenjinApiKey"))));
}

TEST_F(StartUp, TheConversionValueGrowsEverMoreSlowlyAndIsReportedWhileTheInstallIsYoung) {
  LaunchToStartScreen();
  TakeEvents();
  const auto after = [](float value) {
    TenjinManager::Instance->conversionValue = value;
    TenjinManager::Instance->IncrementConversionValueForImpression();
    return Prefs().GetFloat("ConversionValue");
  };

  // The step is 1 up to 20 and then shrinks by half for every five: 1/2 at 20, 1/4 at 25, 1/512 at
  // 60. At 63 the value stops. The steps are powers of two, which a float holds exactly, so the
  // results can be compared for equality.
  EXPECT_EQ(after(0), 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(after(19), 20);
  EXPECT_EQ(after(20), 20.5);
  EXPECT_THAT(TakeEvents(), ElementsAre("conversion_value_updated"));

  // More than a day after the install the value still grows but is no longer reported, so the last
  // one sent stays at 20.
  TheDevice().Tick(1.1 * kDay);
  EXPECT_EQ(after(25), 25.25);
  EXPECT_EQ(after(60), 60 + 1.0 / 512);
  EXPECT_EQ(after(63), 63);
  EXPECT_EQ(Prefs().GetInt("LastSentConversionValue"), 20);
}

}  // namespace
