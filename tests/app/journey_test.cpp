/*
 * Plays one save from an empty folder through every mode by touch, then relaunches to see that it
 * was kept. The steps hand over to one another at the start screen, and read coins, levels and
 * keys from the game's own objects to check what the touches did. They share that one save and
 * must run in order, since the coins, keys and match count that one leaves decide what the next
 * can do.
 */
#include "arena/match/game_manager.h"
#include "data/app_delegate.h"
#include "data/campaign/map_data.h"
#include "data/creatures/product_data.h"
#include "engine/scene/levels.h"
#include "habitat/save/game_data_manager.h"
#include "keys/pg_board.h"
#include "meta/start/start_panel.h"
#include "playtest/autopilot.h"
#include "support/game_test.h"

namespace {

using _Emberwood::Scripts::SaveSystem::GameDataManager;

/// A new player's way through every mode. It looks behind the screen, but changes the game by touch alone.
class Journey : public GameTest {
 protected:
  static auto& Creatures() { return AppDelegate::sharedManager().allProductData; }
  static int StarterLevel() { return Creatures().front()->myProduct.my_level; }
  static int CurrentBattle() { return MapData::GetCurrentMapData(true)->GetRunningBattleIndex(); }
  // The instance may be null outside an arena, so it is tested before it is asked.
  static bool IsInMatch() { return GameManager::Instance && GameManager::Instance->IsMatchRunning(); }
  bool Reaches(std::string_view level) {
    return game.WaitUntil([&] { return Levels::Current() == level; }, 10);
  }
  bool Shows(std::string_view name) {
    // Far longer than the wait in `Reaches`, as it has to outlast a whole battle.
    return game.WaitUntil([&] { return !game.Find(name).empty(); }, 90);
  }
  // `at(0)` throws when nothing has the name, so wait with `Shows` first for a thing that appears
  // late.
  Vec3 PlaceOf(std::string_view name) const { return game.Find(name).at(0)->Position(); }

  void PlayTheFirstMatchAndUpgrade() {
    Launch();
    ASSERT_TRUE(game.WaitUntil(IsInMatch, 6));
    const int startingCoins = game.Coins();
    PlayOnToStartScreen(game);
    const int coins = game.Coins(), level = StarterLevel();
    ASSERT_GT(coins, startingCoins);

    game.TapWhenReady("btnUpdateButton");
    EXPECT_EQ(StarterLevel(), level + 1);
    EXPECT_LT(game.Coins(), coins);
  }

  // Relies on one match having been played before: the second is under water, and the third opens
  // Gulpfin from the same button.
  void PlayUnderWaterAndGulpfin() {
    game.TapWhenReady("btnPlayMultiple");
    ASSERT_TRUE(game.WaitUntil(IsInMatch, 1));
    EXPECT_EQ(GameManager::Instance->gameMode, GameMode::UnderWater);
    PlayOnToStartScreen(game);

    game.TapWhenReady("btnPlayMultiple");
    ASSERT_TRUE(Reaches("GulpfinIO"));
    const int coins = game.Coins();
    PlayOnToStartScreen(game);
    EXPECT_GT(game.Coins(), coins);
  }

  void OpenAChestAndClaimAQuest() {
    // Needs a key left by the matches before; opening one chest spends one.
    const int keys = PGBoard::getUnlockedKeysAmount();
    game.TapWhenReady("btnPGBoard");
    game.Wait(1.2);
    game.Tap("PGBoard/4");
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), keys - 1);
    PlayOnToStartScreen(game);

    game.TapWhenReady("btnLoadQuest");
    game.Wait(1);
    // Read after the chest has paid out, so that its coins cannot account for the rise checked
    // below.
    const int coins = game.Coins();
    game.Tap("btnClaimActive");
    PlayOnToStartScreen(game);
    EXPECT_GT(game.Coins(), coins);
  }

  void PlayReefbite() {
    const int coins = game.Coins();
    game.TapWhenReady("btnReefbite");
    ASSERT_TRUE(Reaches("Reefbite2"));
    PlayOnToStartScreen(game);
    EXPECT_GT(game.Coins(), coins);
  }

  void WinABattle() {
    game.TapWhenReady("btnBattle");
    ASSERT_TRUE(Reaches("1"));
    ASSERT_TRUE(Shows("FightWinLoose"));
    game.TapWhenReady("btnCollect");
    ASSERT_TRUE(Reaches("0"));
    PlayOnToStartScreen(game);
    EXPECT_EQ(CurrentBattle(), 1);
  }

  void BuyACreature() {
    const size_t owned = Creatures().size();
    const int coins = game.Coins();
    game.TapWhenReady("btnBuyProduct");
    game.TapWhenReady("ProductItem/btnBuyProduct");
    game.TapWhenReady("btnBuy");
    PlayOnToStartScreen(game);
    EXPECT_EQ(Creatures().size(), owned + 1);
    EXPECT_LT(game.Coins(), coins);
  }

  void FeedUnlockAndHandOver() {
    // Every third match is Gulpfin's, whichever way it was asked for.
    if (StartPanel::IsGulpfinDue()) {
      // Playing it now leaves an arena match for the habitat's play button, which the wait for
      // `IsInMatch` at the end needs.
      game.TapWhenReady("btnPlayMultiple");
      PlayOnToStartScreen(game);
    }

    game.TapWhenReady("btnSharkIsland");
    ASSERT_TRUE(Shows("tutorialArrow"));
    // The arrow moves on to the next goal, so its place is read anew for each walk.
    WalkInHabitat(game, PlaceOf("tutorialArrow"));
    game.Wait(3);
    // Then to the other counter, and to the shark's pool with the fish.
    WalkInHabitat(game, PlaceOf("tutorialArrow"));
    game.Wait(1);
    const Vec3 pen = PlaceOf("Land1"), lot = PlaceOf("Land3");
    WalkInHabitat(game, pen);
    ASSERT_TRUE(Shows("CoinPrefab"));

    WalkInHabitat(game, lot);
    ASSERT_TRUE(game.WaitUntil([] { return GameDataManager::Instance().IsProductLandUnlocked("3"); }, 6));

    WalkInHabitat(game, pen);
    game.TapWhenReady("btnPlay", 2);
    ASSERT_TRUE(Reaches("0"));
    EXPECT_TRUE(game.WaitUntil(IsInMatch, 2));
    PlayOnToStartScreen(game);
  }

  void FindItAllKept() {
    // The tuple holds copies, so `before` keeps its values while the game quits and launches
    // again.
    const auto progress = [&] {
      return std::tuple(game.Coins(), Creatures().size(), StarterLevel(), CurrentBattle(),
                        PGBoard::getUnlockedKeysAmount(), Prefs().GetInt("TotalGameCount"));
    };
    const auto before = progress();
    game.Relaunch().Wait(4.5);
    EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
    EXPECT_EQ(progress(), before);
    EXPECT_TRUE(GameDataManager::Instance().IsProductLandUnlocked("3"));
  }
};

TEST_F(Journey, FromAnEmptyFolderThroughEveryModeToARelaunch) {
  // An `ASSERT_` leaves only the helper it stands in. This wrapper ends the test as well, so no
  // later step runs on a save that an earlier one did not finish.
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstMatchAndUpgrade());
  ASSERT_NO_FATAL_FAILURE(PlayUnderWaterAndGulpfin());
  ASSERT_NO_FATAL_FAILURE(OpenAChestAndClaimAQuest());
  ASSERT_NO_FATAL_FAILURE(PlayReefbite());
  ASSERT_NO_FATAL_FAILURE(WinABattle());
  ASSERT_NO_FATAL_FAILURE(BuyACreature());
  ASSERT_NO_FATAL_FAILURE(FeedUnlockAndHandOver());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(Engine::Current().Missing(), testing::IsEmpty());
  FindItAllKept();
}

}  // namespace
