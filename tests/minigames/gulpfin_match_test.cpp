/*
 * Plays whole Gulpfin matches and checks how they start, end and are counted. Most tests reach a
 * running match through StartGulpfin, which removes the prey and halts the bots so that only what
 * the test feeds in has an effect. The clock is shortened by writing totalTime, and outcomes are
 * read from the match object, the screen, the preferences and the recorded events.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "loopback/loopback_server.h"
#include "minigame_test.h"
#include "minigames/gulpfin/game_constants.h"
#include "minigames/gulpfin/leader_board_in_game.h"
#include "minigames/gulpfin/spawn_manager.h"
#include "minigames/gulpfin/time_counter.h"
#include "services/telemetry/user_stats.h"

using testing::HasSubstr;

class GulpfinMatchTest : public MiniGameTest {
 protected:
  static TimeCounter& Clock() { return *GulpfinMatch().timeCounter; }
  static bool InVault(std::string_view event) { return Marlo::UserStats::GetInstance().IsKeyPresent(event); }
};

TEST_F(GulpfinMatchTest, WaitsForTheFirstTouchAndIsWonWhenTheClockShowsZero) {
  Enter(Gulpfin::kLevel);
  EXPECT_TRUE(game.Sees("MatchMaking..."));
  game.Wait(2.2);
  EXPECT_TRUE(game.Sees("MatchFound"));
  EXPECT_EQ(game.Text("txtTimeCounter"), "");

  Touch();
  EmptyTheSea();
  // The touch starts the clock and EmptyTheSea runs two frames, which is enough for a full minute
  // to read 00:59.
  EXPECT_EQ(game.Text("txtTimeCounter"), "00:59");
  EXPECT_TRUE(InVault("first_breach_start"));

  // Two seconds are left, so the match still runs after 1.5 and is over after 2.3.
  Clock().totalTime = 2;
  game.Wait(1.5);
  EXPECT_FALSE(GulpfinMatch().isGameOver);
  game.Wait(0.8);
  EXPECT_TRUE(game.Sees("TIME OVER"));
  EXPECT_EQ(GulpfinMatch().resultType, Gulpfin::ResultType::Win);
  EXPECT_EQ(Prefs().GetInt("CompleteGameCountBreach"), 1);
  EXPECT_TRUE(InVault("Breach_Complete_1"));

  // The victory panel follows the result after a delay, so it must be missing at first and there
  // once afterwards.
  EXPECT_TRUE(game.Find("GF_PanelVictory").empty());
  game.Wait(2);
  EXPECT_EQ(game.Find("GF_PanelVictory").size(), 1);
}

TEST_F(GulpfinMatchTest, ATimerLiftsTheClockOutOfItsWarning) {
  StartGulpfin();
  Clock().totalTime = 9;
  game.Wait(1);
  EXPECT_EQ(game.Text("txtWarningTimeCounter"), "8");
  EXPECT_NE(Clock().txtTimeCounter->color, kWhite);

  Feed(Tag::Timer);
  // 9 less the second that passed is 8, and the timer adds 5.
  EXPECT_EQ(Clock().totalTime, 13);
  game.Wait(1);
  EXPECT_EQ(game.Text("txtWarningTimeCounter"), "");
  EXPECT_EQ(Clock().txtTimeCounter->color, kWhite);
  // The warning is off at 12 and back at 10, three seconds after the clock stood at 13.
  game.Wait(2);
  EXPECT_EQ(game.Text("txtWarningTimeCounter"), "10");
}

TEST_F(GulpfinMatchTest, ALossIsCountedAndReportedOnce) {
  // Created before the match, because its address goes into the launch settings.
  LoopbackServer server;
  StartGulpfin({.preferences = {{"TotalGameCount", 3}, {"gameOpenCounter", 2}},
                .settings = {{"statisticsServer", server.Address()}}});
  GulpfinShark().Die();
  game.Wait(1.6);
  // The loss is already settled, so this late win must change nothing: the result stays Lose and
  // the game count goes from 3 to 4 only.
  GulpfinMatch().GameOver(Gulpfin::ResultType::Win);

  EXPECT_EQ(GulpfinMatch().resultType, Gulpfin::ResultType::Lose);
  EXPECT_EQ(Prefs().GetInt("TotalGameCount"), 4);
  // This counter rises on a loss as well; CompleteGameCountBreach is the one kept for wins.
  EXPECT_EQ(Prefs().GetInt("totalVictory"), 1);
  EXPECT_EQ(Prefs().GetInt("CompleteGameCountBreach"), 0);

  std::string heard;
  game.WaitUntil(
      [&] {
        // The requests are joined into one text, because the two events may come in separate ones
        // and in either order.
        for (const std::string& request : server.TakeRequests()) heard += request;
        return heard.find("BattleStart_3") != heard.npos && heard.find("Battleloose_3") != heard.npos;
      },
      600);
  // Repeats the condition of the wait, so that a timeout fails here and prints what did arrive.
  EXPECT_THAT(heard, testing::AllOf(HasSubstr("BattleStart_3"), HasSubstr("Battleloose_3")));
}

TEST_F(GulpfinMatchTest, ASharkThatDiesJustBeforeTheClockEndsStillWins) {
  StartGulpfin({.preferences = {{"CompleteGameCountBreach", 10}}});
  Clock().totalTime = 1;
  // A death is turned into a loss only after a pause. With one second left the clock runs out
  // first and decides the match.
  GulpfinShark().Die();
  game.Wait(2);
  EXPECT_EQ(GulpfinMatch().resultType, Gulpfin::ResultType::Win);
  EXPECT_EQ(Prefs().GetInt("CompleteGameCountBreach"), 11);
  // The eleventh win is still counted but records no event of its own, unlike the first.
  EXPECT_FALSE(InVault("Breach_Complete_11"));
}

TEST_F(GulpfinMatchTest, EveryFishIsWithinReachAndTheSeaIsToppedUpBelowSeventy) {
  Enter(Gulpfin::kLevel);
  game.Wait(6);
  auto& supply = *Gulpfin::SpawnManager::Instance;
  ASSERT_EQ(game.Find(Tag::SmallFish).size(), supply.maxAmount);
  // x is held near 0 because play takes place in the plane of y and z.
  for (const Object* fish : game.Find(Tag::SmallFish)) {
    const Vec3 place = fish->Position();
    EXPECT_TRUE(std::abs(place.x) < 0.01f && place.y > -45 && place.y < 26 && std::abs(place.z) < 149);
  }

  for (Object* fish : game.Find(Tag::SmallFish)) fish->Destroy();
  // EmptyTheSea can't be used here, as it would switch off the SpawnManager that this test is
  // about.
  Touch();
  // Set by hand to stand just above the limit. The first bite leaves 70, which is not below
  // seventy; the second leaves 69, and five new fish make it 74.
  supply.totalFish = 71;
  Feed(Tag::SmallFish);
  EXPECT_EQ(supply.totalFish, 70);
  Feed(Tag::SmallFish);
  EXPECT_EQ(supply.totalFish, 74);
  EXPECT_EQ(game.Find(Tag::SmallFish).size(), 5);
}

TEST_F(GulpfinMatchTest, AKeyIsHiddenFromTheThirdGameOn) {
  Enter(Gulpfin::kLevel, {.preferences = {{"TotalGameCount", 2}, {"puzzleGameUnlockedKeysAmount", 0}}});
  EXPECT_TRUE(game.Find("CollectableKey").empty());

  // Enter ignores its scenario once the game is running, so the count is written straight into the
  // preferences.
  Prefs().SetInt("TotalGameCount", 3);
  Enter(Gulpfin::kLevel);
  Shark().SetPosition(game.Find("CollectableKey").at(0)->Position());
  game.Wait(3);
  EXPECT_EQ(Prefs().GetInt("puzzleGameUnlockedKeysAmount"), 1);
}

TEST_F(GulpfinMatchTest, ABotThatEatsGrowsAndOvertakesThePlayer) {
  StartGulpfin();
  Feed(Tag::SmallFish, 3);
  SharkMove& bot = *Bots().at(0);
  // Nine fish are put at the bot's mouth as triggers in the prey layer, the same form that Feed
  // gives to the shark's food.
  for (int i = 0; i < 9; ++i) {
    Object& fish = Object::Create("fish").SetPosition(bot.object.Find("mouth")->Position());
    fish.tag = Tag::SmallFish;
    fish.layer = SeaLayer::Prey;
    AddSphereCollider(fish, 1).AsTrigger();
  }
  game.Wait(0.6);

  const auto& rows = Gulpfin::LeaderBoardInGame::Instance->leaderboardEntries;
  EXPECT_EQ(rows[0]->txtPlayerName->text, bot.object.name);
  EXPECT_EQ(rows[1]->txtPlayerName->text, "Player");
  EXPECT_EQ(rows[1]->txtPlayerScore->text, "x3");
  // A range, since one fish may count for one or two: nine fish give 9 to 18. Either way the bot
  // passes the player's 3.
  EXPECT_THAT(bot.object.Require<Gulpfin::PlayerInfo>().fishCount, testing::AllOf(testing::Ge(9), testing::Le(18)));
  EXPECT_FLOAT_EQ(bot.object.LocalScale().x, 2.25f);
}

TEST_F(GulpfinMatchTest, BotNamesDoNotRunOut) {
  Launch();
  std::multiset<std::string> rounds[2];
  for (auto& round : rounds) {
    // 46 draws give 45 different names, so one name comes twice. The multiset keeps that repeat,
    // and the second round must match the first name for name.
    for (int i = 0; i < 46; ++i) round.insert(GameConstants::DrawBotName());
  }
  EXPECT_EQ(std::set(rounds[0].begin(), rounds[0].end()).size(), 45);
  EXPECT_EQ(rounds[0], rounds[1]);
}

TEST_F(GulpfinMatchTest, EachModesMusicPlaysInThatModeOnlyOnEveryVisit) {
  // The second round shows that each track starts again after its level has been left, and that
  // none is carried over into the next.
  for (int visit = 0; visit < 2; ++visit) {
    Enter(Gulpfin::kLevel);
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Gulpfin/bg");
    Enter(Reefbite2::kLevel);
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Reefbite/startBG");
    StartReefbite();
    EXPECT_EQ(Audio::CurrentMusic(), "Sounds/Reefbite/bg");
    Enter("0");
    EXPECT_THAT(Audio::CurrentMusic(), testing::Not(HasSubstr("Reefbite")));
  }
}
