/*
 * Brings matches to their end and checks what the player then sees and is paid: the closing scene,
 * the result panel with its offers, the board that the keys open, the unlocking of maps and the
 * bonus match. Remote values and preferences given at the start choose the variant, so they have
 * to be set before the match begins. Pay is checked as a difference: the coins are read before the
 * step that pays and again once it has had time to finish, which also brings a second payment to
 * light.
 */
#include "arena/hud/gulpfin_rankings.h"
#include "arena/match/map_manager.h"
#include "arena/prey/boat.h"
#include "arena/prey/prey_templates.h"
#include "arena/result/panel_game_over.h"
#include "arena/result/spin_meter_level_complete.h"
#include "arena_test.h"
#include "engine/ui/canvas.h"

namespace {

class Endings : public Arena, public testing::WithParamInterface<std::tuple<GameMode, bool>> {};

TEST_P(Endings, PlayTheirSceneCountTheGameAndLeadBackToTheStartScreen) {
  const auto [mode, wins] = GetParam();
  StartEmptyMatch(mode);
  // A win is the clock at zero, a loss is the meeting with a bot; both set isTimeOver, on which
  // the rest of the test waits.
  if (wins) {
    GamePanel::sharedInstance->totalTime = 0;
  } else {
    MeetBot(0);
  }
  ASSERT_TRUE(game.WaitUntil([] { return GamePanel::sharedInstance->isTimeOver; }, 2));
  game.Wait(1);
  const bool isAbove = mode == GameMode::UpperWater;
  const char* stage = isAbove ? (wins ? "endBeachSequence" : "endBBQSequence") : (wins ? "endPodium" : "fishingHook");
  EXPECT_EQ(game.Find(stage).size(), 1u);

  game.TapWhenReady("btnNext");
  EXPECT_EQ(game.Text("txtTitle"), wins ? "Victory" : "Killed in Action");
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnPlayMultiple"); }, 2));
  // The same numbers are expected after a win and after a loss, so totalVictory is 1 after a lost
  // match too, and TotalGameCount stands at 2 after a single game.
  EXPECT_EQ(Prefs().GetInt("PlayCount0"), 1);
  EXPECT_EQ(Prefs().GetInt("TotalGameCount"), 2);
  EXPECT_EQ(Prefs().GetInt("totalVictory"), 1);

  game.Tap("btnPlayMultiple");
  // The start screen leads into the other mode: after a match above water comes one under it, and
  // the reverse.
  EXPECT_NE(Match().gameMode, mode);
}

INSTANTIATE_TEST_SUITE_P(Arena, Endings,
                         testing::Combine(testing::Values(GameMode::UpperWater, GameMode::UnderWater),
                                          testing::Bool()));

TEST_F(Arena, TheLowestMatchLengthEndsTheMatchAtOnceInsteadOfWrappingAround) {
  // This is the lowest 32-bit integer, from which not even 1 can be taken without overflow. The
  // test leaves the clock alone, so the match has to end by itself.
  LaunchToStartScreen({.remote = {{"GamePlayTime", "-2147483648"}}});
  game.Tap("btnPlayMultiple");
  EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("btnNext"); }, 15));
}

// Rams score but pay nothing, so a match with a boat rammed scores more than it paid; the total is what it paid.
TEST_F(Arena, TheTotalRewardIsWhatTheMatchPaidAndTheRammedBoatsAreLeftToTheScore) {
  StartEmptyMatch(GameMode::UpperWater);
  const int coins = game.Coins();
  const Ref<Boat> boat =
      Instantiate(SmallBoatTemplate(), Shark().object.Position() + Vec3(0, 0, 10), Euler(0, 90, 0)).Require<Boat>();
  // Standing still, the boat stays 10 units along z from where the shark was, and is no longer
  // active once it has been rammed.
  boat->speed = 0;
  ASSERT_TRUE(game.WaitUntil([&] { return !boat->object.IsActive(); }, 5));
  for (int human = 0; human < 4; ++human) {
    // The mouth is looked up again for each human, since the shark can move during the wait, which
    // gives it time to eat one before the next appears.
    Instantiate(HumanTemplates()[0], Shark().visuals->Find("mouth")->Position(), kNoRotation);
    game.Wait(0.6);
  }
  const int score = Shark().score;
  RunOutTheClock();
  const int paid = game.Coins() - coins;
  ASSERT_GE(paid, 4);
  // The ram is worth 3 in the score and nothing in coins: if the match paid 4, the score is 7.
  EXPECT_EQ(score, paid + 3);
  EXPECT_EQ(game.Text("txtTotalReward"), "TOTAL REWARD + " + std::to_string(paid));
}

TEST_F(Arena, TheSpinMeterPaysWhatItShowedAtTheTap) {
  StartEmptyMatch(GameMode::UpperWater);
  RunOutTheClock();
  auto& meter = game.Find("spinMeter").at(0)->Require<SpinMeterLevelComplete>();
  // Without its tween the indicator stays at the angles that the test gives it.
  tween::KillAll(meter.indicator);
  // A band includes its lower end and not its upper one: from -25 to just under 25 the multiplier
  // is 5, from there to just under 60 it is 3, and at 60 it is 2. On the other side -25.1 and -60
  // still give 3. The order matters at its end, as the tap below is made at the last angle, 25.
  for (const auto& [angle, multiplier] :
       {std::pair{90.0f, 2}, {60, 2}, {24.9f, 5}, {-25, 5}, {-25.1f, 3}, {-60, 3}, {-90, 2}, {25, 3}}) {
    meter.indicator->SetLocalRotation(Euler(0, 0, angle));
    EXPECT_EQ(meter.GetCurrentMultiplier(), multiplier) << angle;
  }

  const int coins = game.Coins();
  game.Tap("btnWatchAd");
  // The tap caught a multiplier of 3. Turned to 0 the indicator would be worth 5, and this must
  // not change the pay of 18 while the advert runs.
  meter.indicator->SetLocalRotation(kNoRotation);
  WatchAdvert();
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("btnPlayMultiple"); }, 3));
  EXPECT_EQ(game.Coins(), coins + 18);
}

TEST_F(Arena, LayoutBShowsWhatItPaysAndPaysOnce) {
  StartEmptyMatch(GameMode::UpperWater, {.remote = {{"endPanelUItype", "1"}, {"SpinMeterEnabled", "0"}}});
  RunOutTheClock();
  EXPECT_TRUE(game.Sees("+30"));
  const int coins = game.Coins();
  game.Tap("btnRewardMultiplierB");
  WatchAdvert();
  game.Wait(0.2);
  // Both taps must be refused, the advert's button and the plain one, since either could pay a
  // second time.
  EXPECT_FALSE(game.TryTap("btnRewardMultiplierB") || game.TryTap("btnNextB"));
  game.Wait(3);
  EXPECT_EQ(game.Coins(), coins + 30);
}

TEST_F(Arena, ThreeKeysOpenTheBoardBeforeTheOffer) {
  StartEmptyMatch(GameMode::UpperWater, {.preferences = {{"puzzleGameUnlockedKeysAmount", 3}}});
  RunOutTheClock();
  // The meter is held back while the board is open; its advert button can be tapped only after the
  // cross has closed the board.
  EXPECT_THAT(game.Find("spinMeter"), testing::IsEmpty());
  game.TapWhenReady("crossBtn");
  EXPECT_TRUE(game.CanTap("btnWatchAd"));
}

TEST_F(Arena, TheBoardComesInAfterTheResultAndTheMapStripFillsOnceItIsGone) {
  StartEmptyMatch(GameMode::UpperWater, {.preferences = {{"puzzleGameUnlockedKeysAmount", 3}}});
  GamePanel::sharedInstance->totalTime = 0;
  // Stops as soon as the result exists, to see it by itself before the board comes in.
  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(GamePanel::sharedInstance->goGameOver); }));
  game.RunFrame();
  EXPECT_TRUE(game.Sees("Victory"));
  EXPECT_THAT(game.Find("PGBoard"), testing::IsEmpty());
  EXPECT_FALSE(game.CanTap("btnCrossCallBack") || game.CanTap("btnRewardMultiplier"))
      << "the offer waits for the board";

  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("crossBtn"); }, 3));
  EXPECT_EQ(Prefs().GetInt("PlayCount0"), 1) << "the win is counted at once";
  const Image& bar = *game.Find("progressImage").at(0)->Get<Image>();
  game.Wait(2);
  EXPECT_EQ(bar.fillAmount, 0) << "nothing fills under the board";
  game.Tap("crossBtn");
  // The same 2 seconds as under the board, so the board alone explains why the bar was empty
  // before and is full now.
  game.Wait(2);
  EXPECT_EQ(bar.fillAmount, 1);
}

TEST_F(Arena, WithoutTheSpinMeterThePlainOfferComesBackWhenTheBoardCloses) {
  Scenario scenario{.remote = {{"SpinMeterEnabled", "0"}}};
  scenario.preferences.emplace_back("puzzleGameUnlockedKeysAmount", 3);
  StartEmptyMatch(GameMode::UpperWater, scenario);
  RunOutTheClock();
  game.TapWhenReady("crossBtn");
  // The offer has a single frame to come back after the tap.
  game.RunFrame();
  EXPECT_TRUE(game.CanTap("btnRewardMultiplier") && game.CanTap("btnCrossCallBack"));
}

TEST_F(Arena, OnlyTheNewestMapUnlocksTheNext) {
  // Level 3 means that the newest map has index 2, and nine games have been played on it.
  StartEmptyMatch(GameMode::UpperWater, {.preferences = {{"levelUnderWater", 3}, {"PlayCount2", 9}}});
  MapManager& maps = *MapManager::Instance;
  maps.currentMapIndex = 0;
  // Counting a game on map 0, an older one, must leave the level at 3.
  maps.SetGameCount();
  EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 3);

  maps.currentMapIndex = 2;
  // The map is changed by hand in the middle of the match, so its count of games is set along with
  // it. The game that now ends is the tenth, 9 + 1, and raises the level from 3 to 4.
  maps.GameCountUnderWater = 9;
  RunOutTheClock();
  EXPECT_EQ(Prefs().GetInt("PlayCount2"), 10);
  EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 4);
}

TEST_F(Arena, ARankingWithGulpfinsRowsShowsTheLeaderByItsObjectsName) {
  StartEmptyMatch(GameMode::UnderWater);
  // Any lead will do: this bot becomes the first of the ranking, and the board has one row, so it
  // is the one shown.
  Bots()[2]->score = 7;
  Object& panel = AddCanvas(nullptr, "ranking").object;
  {
    const BuildScope scope;
    auto& row = panel.Add<Gulpfin::LeaderboardEntry>();
    row.shiny = AddImage(panel, "plate", Fill(), nullptr);
    row.txtPlayerName = AddText(row.shiny->object, "leader", Fill(), "", 20);
    row.txtPlayerScore = AddText(row.shiny->object, "leaderScore", Fill(), "", 20);
    // The row is complete, with its plate and both texts, before the board receives it.
    panel.Add<Gulpfin::GameLeaderBoard>().arrLeaderBoardEntry.emplace_back(row);
  }
  game.Wait(0.3);
  EXPECT_EQ(game.Text("leader"), Bots()[2]->object.name);
  EXPECT_EQ(game.Text("leaderScore"), "x7");
}

TEST_F(Arena, TheResultComesInOverThePartyAndGivesWayToTheStartScreenWithoutACut) {
  StartEmptyMatch(GameMode::UpperWater);
  GamePanel::sharedInstance->totalTime = 0;
  ASSERT_TRUE(game.WaitUntil([] { return GamePanel::sharedInstance->isTimeOver; }, 3));
  // The party has settled by now; then the result comes, until it stands whole.
  game.Wait(4.5);
  int framesShown = 0;
  // The condition counts too: the number stays at 0 until the result exists, and then more than 40
  // frames have to pass, so the whole of its coming in is measured.
  const double comingIn = SharpestChange(5 * 60, [&] { return PanelGameOver::Instance && ++framesShown > 40; });
  // Without this check a result that never appears would pass, as a still picture has no sharp
  // change.
  ASSERT_GT(framesShown, 40) << "the result never came";
  EXPECT_LT(comingIn, 0.15) << "the result cuts in";

  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("spinMeter/content/btnNext"); }, 3));
  game.Tap("spinMeter/content/btnNext");
  int framesHome = 0;
  const double goingOut = SharpestChange(4 * 60, [&] {
    // The screen's background stays whole to the edges until the curtain is over it.
    if (PanelGameOver::Instance) {
      EXPECT_FLOAT_EQ(PanelGameOver::Instance->object.LocalScale().x, 1);
    }
    // Counts in the same way, so that the frames after the start screen appears are measured as
    // well.
    return !game.Find("StartPanel").empty() && ++framesHome > 30;
  });
  ASSERT_GT(framesHome, 30) << "the start screen never came";
  EXPECT_LT(goingOut, 0.15) << "the start screen cuts in";
}

TEST_F(Arena, TheTenthGameCallsForTheBonusMatchAndUnlocksNothing) {
  // With nine games stored, this one is the tenth. It would open the next map, but with bonus
  // levels enabled the level stays at 1 until the bonus match has been played.
  StartEmptyMatch(GameMode::UnderWater, {.preferences = {{"PlayCount0", 9}}, .remote = {{"BonusLevelEnabled", "1"}}});
  RunOutTheClock();
  EXPECT_EQ(Prefs().GetString("GameType"), "Bonus");
  EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 1);
}

TEST_F(Arena, ABonusMatchHasOneSharkUnlocksTheMapAndIsFollowedByARegularOne) {
  // Ten games stored and bonus levels enabled make this match the bonus one, which has no bots.
  StartEmptyMatch(GameMode::UnderWater, {.preferences = {{"PlayCount0", 10}}, .remote = {{"BonusLevelEnabled", "1"}}});
  EXPECT_THAT(game.Find("Bot"), testing::IsEmpty());
  // 150 fish earn 15 coins.
  for (int fish = 0; fish < 150; ++fish) Shark().AddScore(1);
  RunOutTheClock();
  // The block shows what the bonus level earned, the number that the total below it counts.
  EXPECT_EQ(game.Text("bonusLevel/card/txtRewardValue"), "15");
  EXPECT_EQ(game.Text("txtTotalReward"), "TOTAL REWARD + 15");
  // The map that the tenth game left closed opens here.
  EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 2);
  EXPECT_EQ(Prefs().GetInt("TotalBonusGameCount"), 10991001);

  game.Tap("btnNext");
  game.TapWhenReady("btnPlayMultiple");
  // The bonus does not repeat: the next match is a regular one, with its five bots back.
  EXPECT_EQ(Match().gameType, GameType::Regular);
  EXPECT_EQ(Bots().size(), 5u);
}

}  // namespace
