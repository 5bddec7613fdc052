#include "arena/match/game_manager.h"
#include "data/app_delegate.h"
#include "data/campaign/map_data.h"
#include "data/creatures/product_data.h"
#include "engine/scene/levels.h"
#include "habitat/save/game_data_manager.h"
#include "keys/pg_board.h"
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
  static bool IsInMatch() { return GameManager::Instance && GameManager::Instance->IsMatchRunning(); }
  bool Reaches(std::string_view level) {
    return game.WaitUntil([&] { return Levels::Current() == level; }, 10);
  }
  bool Shows(std::string_view name) {
    return game.WaitUntil([&] { return !game.Find(name).empty(); }, 90);
  }
  Vec3 PlaceOf(std::string_view name) const { return game.Find(name).at(0)->Position(); }

  /// With the habitat's joystick, in a straight line.
  void WalkTo(Vec3 place) {
    constexpr Vec2 kThumb{540, 400};
    const Ref<Object> keeper = FindWithTag("Player");
    const auto gap = [&] { return Vec2(place.x - keeper->Position().x, place.z - keeper->Position().z); };
    game.Down(kThumb);
    for (int strides = 0; strides < 150 && glm::length(gap()) > 0.5f; ++strides) {
      game.Move(kThumb + Normalized(gap()) * 200.0f);
    }
    game.Up();
  }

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
    const int keys = PGBoard::getUnlockedKeysAmount();
    game.TapWhenReady("btnPGBoard");
    game.Wait(1.2);
    game.Tap("PGBoard/4");
    EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), keys - 1);
    PlayOnToStartScreen(game);

    game.TapWhenReady("btnLoadQuest");
    game.Wait(1);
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
    constexpr Vec3 kPlaza{0, 0, -7};
    // Every third match is Gulpfin's, whichever way it was asked for.
    if (Prefs().GetInt("totalVictory") % 3 == 2) {
      game.TapWhenReady("btnPlayMultiple");
      PlayOnToStartScreen(game);
    }

    game.TapWhenReady("btnSharkIsland");
    ASSERT_TRUE(Shows("tutorialArrow"));
    WalkTo(PlaceOf("tutorialArrow"));
    game.Wait(3);
    const Vec3 pen = PlaceOf("tutorialArrow"), lot = PlaceOf("Land3");
    for (const Vec3& place : {kPlaza, Vec3(0, 0, pen.z), pen}) WalkTo(place);
    ASSERT_TRUE(Shows("CoinPrefab"));

    for (const Vec3& place : {Vec3(0, 0, pen.z), Vec3(0, 0, lot.z), lot}) WalkTo(place);
    ASSERT_TRUE(game.WaitUntil([] { return GameDataManager::Instance().IsProductLandUnlocked("3"); }, 6));

    for (const Vec3& place : {Vec3(0, 0, lot.z), Vec3(0, 0, pen.z), pen}) WalkTo(place);
    game.TapWhenReady("btnPlay", 2);
    ASSERT_TRUE(Reaches("0"));
    EXPECT_TRUE(game.WaitUntil(IsInMatch, 2));
    PlayOnToStartScreen(game);
  }

  void FindItAllKept() {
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
