/*
 * Plays Gulpfin and Reefbite matches to their results and checks what follows: the figures on the
 * panel, when its buttons can be tapped, the coins paid and the way back to level "0". The helpers
 * start a match, note the wallet, set the catch or score and end the match, so a test measures
 * payment as a difference and not as an absolute balance. Adverts are scripted before the tap that
 * starts them. Several tests repeat the whole course for different cases and quit the game between
 * rounds.
 */
#include "core/delimited_text.h"
#include "data/app_delegate.h"
#include "data/quests/quest_data.h"
#include "engine/audio/audio_source.h"
#include "keys/pg_board.h"
#include "minigame_test.h"
#include "platform/ad_mediation.h"

using Ending = platform::AdMediation::Ending;

class ResultPanelTest : public MiniGameTest {
 protected:
  // The catch is written straight into the shark, so no fish need be eaten. The wallet is read
  // after the start and before the result, which makes Paid() count just what the result brings.
  // On return 2.6 seconds have passed: the panel's texts can be read, but declining is not yet
  // possible.
  void EndGulpfin(Gulpfin::ResultType result, int fish, const Scenario& scenario = {}) {
    StartGulpfin(scenario);
    coinsBefore = game.Coins();
    GulpfinShark().count = fish;
    GulpfinMatch().GameOver(result);
    game.Wait(2.6);
  }
  // The score is set before EndGame, so that the result is worked out from it. Fractions are
  // allowed here, unlike Gulpfin's whole fish.
  void EndReefbite(ResultType result, float score, const Scenario& scenario = {}) {
    StartReefbite(scenario);
    coinsBefore = game.Coins();
    Reefbite2::RB_ScoreManager::Instance->playerScore = score;
    ReefbiteMatch().EndGame(result);
    game.Wait(3.1);
  }
  // Holds only after coinsBefore has been set, by one of the two helpers above or by the test
  // itself.
  int Paid() const { return game.Coins() - coinsBefore; }
  // Gives the level up to three seconds to load and returns false if it does not.
  bool Leaves(std::string_view level) {
    return game.WaitUntil([&] { return Levels::Current() == level; }, 3);
  }
  // Reads the first score quest in the list. Without one it returns -1 both before and after a
  // match, a difference of 0, so only a case that expects a step proves that the quest exists.
  static int ScoreQuestProgress() {
    for (const auto& quest : AppDelegate::sharedManager().allQuestData) {
      if (quest->questInfo->quest_type == QuestType::Score) return quest->myQuest.quest_current_step;
    }
    return -1;
  }

  const Scenario kWithAdverts{.settings = {{"advertNetwork", "local"}}};
  int coinsBefore = 0;
};

TEST_F(ResultPanelTest, DecliningIsOfferedAfterThreeSecondsAndPaysTheCatch) {
  EndGulpfin(Gulpfin::ResultType::Lose, 17);
  // The offer is twice the catch: 2 * 17 = 34.
  EXPECT_EQ(game.Text("txtRewardValueX2"), "34");
  EXPECT_FALSE(game.CanTap("btnNoThanks"));
  // This makes 5.1 seconds since the result, by which time the button must take a tap.
  game.Wait(2.5);
  game.Tap("btnNoThanks");
  EXPECT_TRUE(Leaves("0"));
  // Read after the level has changed, so a second payment on the way out would be noticed too.
  EXPECT_EQ(Paid(), 17);
}

// The button says what the match pays in all with the advert; a failed advert pays what declining pays.
TEST_F(ResultPanelTest, AWatchedAdvertPaysTheFigureOnTheButtonAndAFailedOneNoMoreThanDeclining) {
  struct Case {
    bool isReefbite;
    Ending ending;
    // The whole payment for the match: 10 for the catch, and 10 more if the advert is rewarded.
    int paid;
  };
  for (const Case& each : {Case{false, Ending::Reward, 20},
                           {false, Ending::Skip, 10},
                           {true, Ending::Reward, 20},
                           {true, Ending::Skip, 10}}) {
    // The network's own adverts, and never the house's in their place.
    const Scenario scenario{.remote = {{"ForcedCrossPromoIndices", "99"}}, .settings = {{"advertNetwork", "local"}}};
    each.isReefbite ? EndReefbite(ResultType::KilledInAction, 10, scenario)
                    : EndGulpfin(Gulpfin::ResultType::Win, 10, scenario);
    EXPECT_EQ(game.Text("txtRewardValueX2"), "20");
    game.Wait(1.5);
    // The ending has to be set before the tap, because the tap starts the advert.
    TheDevice().Adverts().Script(each.ending);
    game.Tap("btnNext");
    // The first tap closes the button at once, so one panel cannot start two adverts.
    EXPECT_FALSE(game.CanTap("btnNext"));
    game.Wait(0.5);
    // Coins fly only for what is paid.
    EXPECT_EQ(game.Find("resourceSprite").empty(), each.ending != Ending::Reward);
    EXPECT_TRUE(Leaves("0"));
    EXPECT_EQ(Paid(), each.paid) << each.isReefbite << static_cast<int>(each.ending);
    game.Quit();
  }
}

TEST_F(ResultPanelTest, ChoosingTheAdvertHidesTheDeclineButtonForGood) {
  EndGulpfin(Gulpfin::ResultType::Win, 10);
  game.Tap("btnNext");
  // Now 6.6 seconds have passed since the result, more than the 5.1 at which declining works in
  // the first test. The choice of the advert, not the time, keeps the button away.
  game.Wait(4);
  EXPECT_TRUE(game.Find("btnNoThanks").empty());
}

TEST_F(ResultPanelTest, AVictoryOpensTheKeyBoardWithThreeKeys) {
  for (const int keys : {2, 3}) {
    // The keys are set in a running game, so the first round launches one and the next goes on in
    // it.
    if (!game.IsRunning()) LaunchToStartScreen();
    PGBoard::setUnlockedKeysAmount(keys);
    EndGulpfin(Gulpfin::ResultType::Win, 0);
    game.Wait(2);
    EXPECT_EQ(static_cast<bool>(PGBoard::Instance), keys == 3);
    // With an empty catch, neither the victory nor the opening of the board may touch the wallet.
    EXPECT_EQ(Paid(), 0);
  }
}

TEST_F(ResultPanelTest, TheKeyBoardComesOverAVictoryThatGivesWayToItAndComesBackAfter) {
  LaunchToStartScreen();
  PGBoard::setUnlockedKeysAmount(3);
  EndGulpfin(Gulpfin::ResultType::Win, 5);
  ASSERT_TRUE(game.Sees("VICTORY!"));
  ASSERT_FALSE(PGBoard::Instance);

  // Frame by frame, from the victory at rest until the board's chests stand on its card.
  std::vector<uint8_t> before = game.Picture();
  // The largest share of the picture that changes between two neighbouring frames. A blend spreads
  // its change over many frames, a cut puts it all into one.
  double sharpestChange = 0;
  int framesWithBoth = 0;
  int boardFrames = 0;
  // Watches 60 frames with the board present, but gives up after 360 frames in all.
  for (int frame = 0; boardFrames < 60 && frame < 6 * 60; ++frame) {
    game.RunFrame();
    const auto now = game.Picture();
    sharpestChange = std::max(sharpestChange, ChangedShare(before, now));
    before = now;
    framesWithBoth += game.Sees("VICTORY!") && game.Sees("Tap a chest");
    if (PGBoard::Instance) ++boardFrames;
  }
  // Without this, a board that never came would leave nothing to measure and the checks below
  // would pass.
  ASSERT_EQ(boardFrames, 60) << "the board never opened";
  EXPECT_LT(sharpestChange, 0.3) << "the board cuts in";
  EXPECT_EQ(framesWithBoth, 0);
  EXPECT_TRUE(game.Sees("Tap a chest"));
  EXPECT_FALSE(game.Sees("VICTORY!"));

  game.Tap("crossBtn");
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees("VICTORY!"));
  EXPECT_TRUE(game.CanTap("btnNext"));
}

// The chests pay into the wallet behind the victory; when the board closes, the balance shows them, and the advert's
// coins count on from there.
TEST_F(ResultPanelTest, AfterTheKeyBoardTheBalanceShowsWhatTheChestsPaidAndCountsOnFromIt) {
  // The advert setting goes in here because the keys must be set before the match, when the game
  // is already running.
  LaunchToStartScreen(kWithAdverts);
  PGBoard::setUnlockedKeysAmount(3);
  EndGulpfin(Gulpfin::ResultType::Win, 5);
  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(PGBoard::Instance); }, 5));
  // Taken with the board open and no chest tapped yet, as the mark that the chests must raise.
  const int afterCatch = game.Coins();
  for (int chest = 0; chest < 3; ++chest) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.TryTap("PGBoard/" + std::to_string(chest)); }, 5)) << chest;
  }
  game.TapWhenReady("crossBtn", 10);
  ASSERT_GT(game.Coins(), afterCatch);
  game.Wait(0.1);
  EXPECT_EQ(ParseInt(game.Text("txtResource")), game.Coins());

  const int beforeAdvert = game.Coins();
  TheDevice().Adverts().Script(Ending::Reward);
  game.Tap("btnNext");
  // Holds each change of the number once. A number that fell back, as in 7, 8, 7, would be added
  // again and fail the check for order.
  std::vector<int> shown;
  for (int frame = 0; frame < 120 && Levels::Current() != "0"; ++frame) {
    const int now = ParseInt(game.Text("txtResource"));
    if (shown.empty() || now != shown.back()) shown.push_back(now);
    game.RunFrame();
  }
  EXPECT_EQ(shown.front(), beforeAdvert);
  // The catch of 5 is already in the wallet, so the advert adds the second 5 only.
  EXPECT_EQ(shown.back(), beforeAdvert + 5);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(game.Coins(), beforeAdvert + 5);
}

TEST_F(ResultPanelTest, OnlyReefbitesPanelsTickAndItsCoinsLandOnTheBalance) {
  for (const bool isReefbite : {false, true}) {
    isReefbite ? EndReefbite(ResultType::KilledInAction, 9) : EndGulpfin(Gulpfin::ResultType::Lose, 9);
    const Vec3 balance = Ref(FindByName("txtResource"))->Position();
    const Vec3 coinIcon = Ref(FindByName("balance"))->Find("icon")->Position();
    Vec3 landing{0};
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          // Overwritten on each poll, so once the icons are gone it holds the last place where one
          // was seen. Zero stands for none seen yet and keeps the wait from ending before the
          // coins appear.
          for (Object* icon : game.Find("resourceSprite")) landing = icon->Position();
          return game.Find("resourceSprite").empty() && landing != Vec3(0);
        },
        3));
    const Vec3& target = isReefbite ? balance : coinIcon;
    // The tolerance is 30% of the distance between the two possible targets, so a coin that passes
    // for one is at least 70% away from the other.
    EXPECT_LT(glm::distance(Vec2(landing), Vec2(target)), 0.3f * glm::distance(Vec2(balance), Vec2(coinIcon)))
        << isReefbite;

    // Cleared once the coins have landed, so the count covers the wait and the tap on the button.
    Audio::History().clear();
    game.Wait(3);
    game.Tap("btnNoThanks");
    EXPECT_EQ(std::ranges::count(Audio::History(), "Sounds/Main/TapButton"), isReefbite ? 1 : 0) << isReefbite;
    game.Quit();
  }
}

// Declining on Reefbite's panels, STARVED! among them, leads home to the start screen, and the quest step is kept.
TEST_F(ResultPanelTest, ReefbiteRoundsHalvesToEvenAndLeadsHomeAfterTheInterstitial) {
  struct Case {
    ResultType result;
    float score;
    const char* shown;
    int paid;
    int questSteps;
  };
  // Both halves are needed: rounding up would pay 13 for 12.5, and cutting off would pay 13 for
  // 13.5. To even gives 12 and 14, while the panel shows the score unrounded.
  for (const Case& each :
       {Case{ResultType::TimeOver, 12.5f, "12.5", 12, 0}, Case{ResultType::KilledInAction, 13.5f, "13.5", 14, 1}}) {
    EndReefbite(each.result, each.score, kWithAdverts);
    // Read with the panel open, so the difference below is the step gained from there until home.
    const int progress = ScoreQuestProgress();
    EXPECT_EQ(game.Text("txtRewardValue"), each.shown);
    EXPECT_EQ(game.Sees("STARVED!"), each.result == ResultType::KilledInAction);

    game.TapWhenReady("btnNoThanks");
    game.Wait(0.5);
    // The advert comes before the change of level: half a second after declining, Reefbite is
    // still loaded.
    EXPECT_EQ(Levels::Current(), Reefbite2::kLevel);
    WatchAdvert();
    EXPECT_TRUE(Leaves("0"));
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("btnPlayMultiple"); }, 5));
    EXPECT_EQ(Paid(), each.paid);
    EXPECT_EQ(ScoreQuestProgress() - progress, each.questSteps);
    game.Quit();
  }
}

// The balance counter starts from the old balance and counts up, before and after the advert, never past the wallet.
TEST_F(ResultPanelTest, TheBalanceCounterOnlyEverCountsUpToTheWallet) {
  // Does without EndGulpfin, whose wait of 2.6 seconds would miss the start of the count.
  StartGulpfin(kWithAdverts);
  coinsBefore = game.Coins();
  GulpfinShark().count = 2;
  GulpfinMatch().GameOver(Gulpfin::ResultType::Win);
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Find("txtResource").empty(); }, 5));

  std::vector<int> shown;
  // Notes each new number and compares it with the wallet frame by frame, until the time is up or
  // the start level replaces the panel.
  const auto watch = [&](double seconds) {
    for (int frame = 0; frame < seconds * 60 && Levels::Current() != "0"; ++frame) {
      const std::string text = game.Text("txtResource");
      if (!text.empty() && (shown.empty() || ParseInt(text) != shown.back())) shown.push_back(ParseInt(text));
      EXPECT_LE(shown.back(), game.Coins());
      game.RunFrame();
    }
  };
  watch(2);
  TheDevice().Adverts().Script(Ending::Reward);
  game.Tap("btnNext");
  watch(3);

  // The count must begin at the balance from before the result, even if the wallet has already
  // been paid.
  EXPECT_EQ(shown.front(), coinsBefore);
  EXPECT_EQ(shown.back(), coinsBefore + 2 * 2);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
}
