/*
 * Drives the whole game through random play, damaged files, kills and a full disk, and checks what
 * is left of the save. The damage tests share one fixture: it makes known progress, quits and
 * spoils one file, and the next launch must bring the progress back. The kill test repeats that
 * launch from the same damaged folder, stopping it one file change later each time. The full-disk
 * tests limit the room inside a block and look at the folder once the block is over.
 */
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include "app/disk_full_level.h"
#include "data/player/resources_data.h"
#include "habitat/save/game_data_manager.h"
#include "platform/files.h"
#include "soak/random_player.h"
#include "soak/save_check.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/system_calls.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RandomPlay : public testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, MeetsNoFaultAndLeavesASoundSave) {
  const TemporaryFolder folder;
  RandomPlayer player(folder.path, GetParam());
  // All three visits use one folder, so the later ones start from whatever the earlier ones saved.
  for (int visit = 0; visit < 3; ++visit) {
    player.Launch();
    ASSERT_EQ(player.Play(80), "") << player.Story();
  }
  // Guards against a pass in which the player found almost nothing to press.
  EXPECT_GT(player.taps.size(), 10u);

  player.game.Quit();
  EXPECT_EQ(FindSaveFault(folder.path), "");
}

// `Range` leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1u, 5u));

/// How a failing card or a power cut leaves a file.
struct Damage {
  const char* file;
  // Either "cut short", "scribbled", or text applied to the file itself: SQL for the database, a
  // JSON merge patch for the others.
  const char* how;
};

// GoogleTest finds this by the type of its argument and prints it for a failing parameter, in
// place of the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file << " " << damage.how; }

/// A save with progress in each of its files and good copies of them all, then the damage.
class DamagedSave : public GameTest, public testing::WithParamInterface<Damage> {
 protected:
  static int Habitat() {
    using _Emberwood::Scripts::SaveSystem::GameDataManager;
    return GameDataManager::Instance().GetProductLandData("3")->landUnlockPrice;
  }

  void MakeProgressAndDamageIt() {
    using _Emberwood::Scripts::SaveSystem::GameDataManager;
    LaunchToStartScreen();
    // `AddResource` takes a difference: from a balance of 20 it adds 4301, so the total is 4321
    // whatever the start.
    ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 4321 - game.Coins(), true);
    Prefs().SetInt("levelUnderWater", 3);
    GameDataManager::Instance().SaveProductLand({.productLandId = "3", .landUnlockPrice = 42});
    game.TheGame().SetInBackground(true);
    game.Wait(1);
    game.TheGame().SetInBackground(false);
    // The damage comes only after the game has quit, so that nothing written on the way out can
    // cover it.
    game.Quit();

    const auto file = dataFolder.path / GetParam().file;
    const std::string sound = platform::ReadFile(file).value();
    const std::string how = GetParam().how;
    // Cuts at 4096 bytes or at half the file, whichever is less, so a small file loses bytes too:
    // one of 300 keeps 150.
    const size_t kept = std::min<size_t>(4096, sound.size() / 2);
    if (how == "cut short") {
      platform::ReplaceFile(file, sound.substr(0, kept));
    } else if (how == "scribbled") {
      // The length stays the same, so only the content can give the damage away.
      platform::ReplaceFile(file, std::string(sound.size(), 'Z'));
    } else {
      // Sound to SQLite and to JSON, and no save all the same.
      if (file.extension() == ".sqlite") {
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(how);
      } else {
        auto json = nlohmann::json::parse(sound);
        // A merge patch replaces only the keys it names, so the other preferences stay as saved.
        json.merge_patch(nlohmann::json::parse(how));
        platform::ReplaceFile(file, json.dump());
      }
    }
  }

  void ExpectProgress() {
    EXPECT_EQ(game.Coins(), 4321);
    EXPECT_EQ(Prefs().GetInt("levelUnderWater"), 3);
    EXPECT_EQ(Habitat(), 42);
  }
};

using ADamagedSave = DamagedSave;

TEST_P(ADamagedSave, GivesWayToItsLastGoodCopyAndThePlayerIsToldOnce) {
  MakeProgressAndDamageIt();
  game.Relaunch().Wait(4.5);
  ExpectProgress();
  EXPECT_TRUE(game.Sees("Save Restored"));
  game.Tap("OK");
  EXPECT_FALSE(game.Sees("Save Restored"));

  EXPECT_TRUE(exists(dataFolder.path / (GetParam().file + std::string(".damaged"))));
  // A second launch shows that the restored progress was itself kept and that the notice does not
  // come back.
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(game.Coins(), 4321);
  EXPECT_FALSE(game.Sees("Save Restored"));
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique. `scores.sqlite` with `DROP TABLE my_battle` becomes `scoressqliteDROPTABLEmybattle`.
// Names are cut at 60 characters, so two long damages must differ before that point.
std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  std::string name = fmt::format("{}{}", info.param.file, info.param.how);
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name.substr(0, 60);
}

INSTANTIATE_TEST_SUITE_P(Files, ADamagedSave,
                         testing::Values(Damage{"scores.sqlite", "scribbled"}, Damage{"scores.sqlite", "cut short"},
                                         Damage{"scores.sqlite", "DELETE FROM resources"},
                                         Damage{"scores.sqlite", "DELETE FROM my_product"},
                                         Damage{"scores.sqlite", "DELETE FROM users"},
                                         Damage{"scores.sqlite", "ALTER TABLE resources RENAME COLUMN resid TO id"},
                                         Damage{"scores.sqlite", "DROP TABLE my_battle"},
                                         Damage{"GameData", "scribbled"}, Damage{"preferences.json", "cut short"},
                                         Damage{"preferences.json", R"({"gameOpenCounter": "many"})"},
                                         Damage{"preferences.json", R"({"sound": [0]})"},
                                         Damage{"preferences.json", R"({"gameOpenCounter": 1e30})"},
                                         Damage{"preferences.json", R"({"gameOpenCounter": 99999999999})"}),
                         NameOf);

/// A launch on the damaged save, killed as it makes each change to a file in turn, until it tells the player.
using AKilledRestoration = DamagedSave;

TEST_P(AKilledRestoration, LosesNothingAndThePlayerIsStillToldOnce) {
  MakeProgressAndDamageIt();
  // Taken once, before any launch touches the damage, so that each round can start from the same
  // files.
  const TemporaryFolder damaged;
  std::filesystem::copy(dataFolder.path, damaged.path, std::filesystem::copy_options::recursive);
  const auto aside = dataFolder.path / (GetParam().file + std::string(".damaged"));

  int kills = 0;
  // Round `call` kills the launch at that change to a file. The loop ends when a launch gets
  // through unkilled, or after the first kill that comes once the player has been told.
  for (int call = 1;; ++call) {
    std::filesystem::remove_all(dataFolder.path);
    std::filesystem::copy(damaged.path, dataFolder.path, std::filesystem::copy_options::recursive);
    if (!KilledAtCall([&] { game.Launch(), game.Wait(4.5); }, call)) break;
    ++kills;
    SCOPED_TRACE(fmt::format("killed at change {}", call));

    // Only a launch that has told the player takes the damaged file's record away.
    const bool isTold = exists(aside) && !exists(dataFolder.path / "restored.json");
    // This launch finishes what the killed one began: the progress must be whole, and the notice
    // must appear exactly when the killed launch had not yet given it.
    game.Relaunch().Wait(4.5);
    ExpectProgress();
    EXPECT_EQ(game.Sees("Save Restored"), !isTold);
    game.Relaunch().Wait(4.5);
    EXPECT_FALSE(game.Sees("Save Restored"));
    game.Quit();
    // Stops at the first bad round, whose trace gives the number of the change.
    if (HasFailure()) return;
    if (isTold) break;
  }
  // With few or no kills the rounds above would prove little, so at least six are required.
  EXPECT_GT(kills, 5);
}

INSTANTIATE_TEST_SUITE_P(Files, AKilledRestoration,
                         testing::Values(Damage{"scores.sqlite", "scribbled"}, Damage{"GameData", "scribbled"},
                                         Damage{"preferences.json", "cut short"}),
                         NameOf);

using WithoutAGoodCopy = GameTest;

TEST_F(WithoutAGoodCopy, ADamagedDatabaseStartsAfresh) {
  LaunchToStartScreen();
  game.Quit();
  // The good copy is spoilt along with the database, so nothing is left to restore from: the
  // balance is a new player's 20 and no notice claims a restoration.
  for (const char* file : {"scores.sqlite", "scores.sqlite.good"}) platform::ReplaceFile(dataFolder.path / file, "x");
  game.Relaunch().Wait(4.5);
  EXPECT_EQ(game.Coins(), 20);
  EXPECT_FALSE(game.Sees("Save Restored"));
}

class AnUnreadableFile : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnUnreadableFile, StopsTheLaunchByNameInsteadOfStartingAfresh) {
  LaunchToStartScreen();
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, 4321 - game.Coins(), true);
  game.Quit();

  // What a file without the right to read it answers, even to root.
  const auto file = dataFolder.path / GetParam();
  const auto bytes = platform::ReadFile(file);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_THAT([&] { game.Relaunch(); }, ThrowsMessage<std::exception>(HasSubstr(file.string())));
  // A file that cannot be read is not taken for a damaged one, so it must not be set aside.
  EXPECT_FALSE(exists(dataFolder.path / (GetParam() + std::string(".damaged"))));

  std::filesystem::remove(file);
  // Put back only if there was something to read; the launch must then find the progress
  // untouched.
  if (bytes) platform::ReplaceFile(file, *bytes);
  EXPECT_EQ(game.Relaunch().Coins(), 4321);
}

// Eight characters stop short of the dot in `preferences.json`, which a test name may not hold.
INSTANTIATE_TEST_SUITE_P(Files, AnUnreadableFile, testing::Values("preferences.json", "GameData"),
                         [](const auto& info) { return std::string(info.param).substr(0, 8); });

class OnAFullDisk : public GameTest {
 protected:
  /// The files that a write left unfinished.
  std::vector<std::string> PartialCopies() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.path)) {
      // Only the last dot counts: `scores.sqlite.new` has the extension `.new`.
      if (file.path().extension() == ".new") names.push_back(file.path().filename());
    }
    return names;
  }
};

TEST_F(OnAFullDisk, TheGameSaysSoStopsAndLaterGoesOnFromTheLastSave) {
  LaunchToStartScreen();
  const int coins = game.Coins();
  {
    // The limit is tied to this block, so the relaunch after it has room again.
    const FullDisk disk(0);
    game.Tap("btnUpdateButton");
    game.TapWhenReady("btnQuit", 1);
    EXPECT_TRUE(game.Sees(kDiskFullMessage));
    EXPECT_TRUE(game.TheGame().WantsToQuit());
    game.Quit();
  }
  EXPECT_EQ(FindSaveFault(dataFolder.path), "");
  // The upgrade tapped on the full disk must not have been saved, so the balance is the one from
  // before it.
  EXPECT_EQ(game.Relaunch().Coins(), coins);
}

/// Room for so many bytes in each file.
class AtLaunch : public OnAFullDisk, public testing::WithParamInterface<int> {};

TEST_P(AtLaunch, TheGameSaysSoInItsWindowAndLeavesNoPartOfACopy) {
  LaunchToStartScreen();
  const int coins = game.Coins();
  game.Quit();
  {
    const FullDisk disk(GetParam());
    game.Relaunch().Wait(1);
    EXPECT_TRUE(game.Sees(kDiskFullMessage));
    game.Tap("btnQuit");
    EXPECT_TRUE(game.TheGame().WantsToQuit());
    game.Quit();
  }
  EXPECT_THAT(PartialCopies(), testing::IsEmpty());
  EXPECT_EQ(FindSaveFault(dataFolder.path), "");
  EXPECT_EQ(game.Relaunch().Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(Room, AtLaunch, testing::Values(0, 4'096, 40'000));

TEST_F(OnAFullDisk, AFirstLaunchSaysSoAndLeavesNothingThatSpoilsTheNext) {
  {
    const FullDisk disk(10'000);
    game.Launch();
    // It comes in from under the curtain of the level it replaces.
    EXPECT_TRUE(game.WaitUntil([&] { return game.Sees(kDiskFullMessage); }, 0.5));
    game.Quit();
  }
  EXPECT_THAT(PartialCopies(), testing::IsEmpty());
  EXPECT_EQ(FindSaveFault(dataFolder.path), "");
}

}  // namespace
