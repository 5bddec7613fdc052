/*
 * Puts the packaged catalogue and the player's save through relaunches, version changes, truncated
 * and overwritten files, a full disk and a killed process. Most tests take the same path: load the
 * player, change the wallet, the catalogue or a file, launch again, and read the result back
 * through the accessors of the data model. Tests that swap or cut a database file quit first, so
 * the new content is met by the next launch. Preferences outlive a restart as well, which lets a
 * test choose the domain or an old stored version for the launch that follows.
 */
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/application.h"
#include "data/database/transaction.h"
#include "data/lands/db_products_land.h"
#include "data_test.h"
#include "platform/file_writer.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/system_calls.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Handed to FullDisk; it has to stay below the size of the packaged catalogue, or the copy would
// succeed and the test would prove nothing.
constexpr rlim_t kLessThanACatalogue = 40'000;

class Databases : public DataTest {
 protected:
  std::filesystem::path File(const char* name) const { return dataFolder.path / name; }
  static std::string StarterName() { return DBProductInfo::GetProductInfo(kFinn).product_name; }
  // The name works as a marker: "Old" means the catalogue file is still the one changed here,
  // "Finn" that it has been copied anew.
  static void RenameCreatures() { Catalogue().exec("UPDATE product_info SET product_name = 'Old'"); }

  /// Plays in another process, which `play` must kill, and launches again.
  void PlayUntilKilled(void (*play)()) {
    // The child process works on the same files, so the parent lets go of them first. Nothing the
    // child changes in memory comes back; the Restart after it reads only what reached the disk. A
    // `play` that returns instead of dying by SIGKILL fails the expectation.
    Quit();
    EXPECT_EXIT((Restart(), play()), testing::KilledBySignal(SIGKILL), "");
    Restart();
  }
};

TEST_F(Databases, TheDomainChoosesTheCatalogue) {
  for (const auto& [domain, name] : {std::pair{0, "scores-A.sqlite"},
                                     {1, "scores-A.sqlite"},
                                     {2, "scores-B.sqlite"},
                                     {3, "scores-A.sqlite"},
                                     {4, "scores-B.sqlite"}}) {
    Prefs().SetInt("DomainId", domain);
    Restart();
    EXPECT_EQ(Catalogue().getFilename(), File(name));
  }
}

// Parts compare as numbers, so 1.10 is newer than 1.9 although it sorts earlier as text. A missing
// part counts as 0: "1.0" equals "1", while "1.0.1" is newer than "1.0".
TEST(Versions, CompareNumberByNumber) {
  for (const auto& [older, newer] : {std::pair{"1.9", "1.10"}, {"1.0", "1.0.1"}, {"0.9.9", "1"}, {"0", "0.1"}}) {
    EXPECT_LT(Application::CompareVersions(older, newer), 0) << older << " " << newer;
    EXPECT_GT(Application::CompareVersions(newer, older), 0) << newer << " " << older;
  }
  EXPECT_EQ(Application::CompareVersions("1.0", "1"), 0);
}

TEST_F(Databases, TheStoredVersionIsReadInEitherForm) {
  // Older saves hold the version as a float; newer ones as text, which may have more parts than two.
  const std::string version(Application::Version());
  // std::stof stops at the second dot, so it would read "1.2.3" as 1.2. That shortened float still
  // has to count as the running version and not as an older one. A stored version newer than the
  // running one does not ask for a replacement either.
  for (const auto& [stored, isOlder] :
       std::initializer_list<std::pair<platform::Preferences::Value, bool>>{{0.5f, true},
                                                                            {std::stof(version), false},
                                                                            {std::stof(version) + 1, false},
                                                                            {"0.9.9", true},
                                                                            {version, false},
                                                                            {version + ".1", false}}) {
    Prefs().Set("DBversion", stored);
    EXPECT_EQ(DatabaseManager::CanReplaceDBFile(), isOlder);
  }
}

TEST_F(Databases, ANewVersionReplacesTheCatalogueAndKeepsTheSave) {
  LoadPlayer();
  SetCoins(777);
  RenameCreatures();
  Restart();
  // A plain restart leaves the changed catalogue in place, so the replacement below is due to the
  // version alone.
  EXPECT_EQ(StarterName(), "Old");

  Prefs().SetFloat("DBversion", 0.5f);
  Restart();
  EXPECT_EQ(StarterName(), "Finn");
  EXPECT_EQ(Coins(), 777);
  EXPECT_EQ(Prefs().GetString("DBversion"), Application::Version());
}

TEST_F(Databases, AFailedCopyKeepsTheOldCatalogueAndIsTriedAgain) {
  LoadPlayer();
  RenameCreatures();
  Prefs().SetFloat("DBversion", 0.5f);
  // Relaunch without loading, so that the first access to the catalogue, and with it the copy,
  // falls under the limit in the block below.
  Relaunch();
  {
    const FullDisk fullDisk(kLessThanACatalogue);
    EXPECT_EQ(StarterName(), "Old");
  }
  // The stored version moves on only after a successful copy. Still being 0.5, it makes the next
  // launch try again, now that the limit has ended with its block.
  EXPECT_EQ(Prefs().GetFloat("DBversion"), 0.5f);

  Restart();
  EXPECT_EQ(StarterName(), "Finn");
}

TEST_F(Databases, ADamagedCatalogueIsCopiedAgain) {
  LoadPlayer();
  // An empty file, one shorter than SQLite's 100-byte header, and one with a whole header but
  // missing pages. SQLite takes an empty file for a valid database without tables, so opening it
  // without an error is not proof enough.
  for (int size : {0, 50, 9000}) {
    Quit();
    resize_file(File("scores-A.sqlite"), size);
    Restart();
    EXPECT_EQ(StarterName(), "Finn");
  }
}

TEST_F(Databases, ADamagedSaveGivesWayToItsLastGoodCopyOrElseToAFreshOne) {
  LoadPlayer();
  SetCoins(777);
  DatabaseManager::sharedManager().KeepGoodCopy();
  // The good copy holds 777 and the save itself 778, so the balance read later tells which of the
  // two was used.
  SetCoins(778);
  Quit();
  const std::string sound = platform::ReadFile(File("scores.sqlite")).value();
  // Overwrites bytes 4096 to 8191 only. The header stays intact, so this file still looks like a
  // database from its start.
  const std::string scribbled = std::string(sound).replace(4096, 4096, 4096, 'x');

  for (const std::string& damaged : {std::string(), std::string("not a database"), sound.substr(0, 4096), scribbled}) {
    platform::ReplaceFile(File("scores.sqlite"), damaged);
    Restart();
    EXPECT_EQ(Coins(), 777);
    EXPECT_EQ(TheDevice().TakeRestorations().size(), 1);
    Quit();
    const std::filesystem::directory_iterator files(dataFolder.path);
    // The damaged file is set aside rather than deleted, and its content must be kept byte for
    // byte.
    EXPECT_TRUE(std::any_of(begin(files), end(files), [&](const auto& file) {
      return file.path().filename().string().starts_with("scores.sqlite.damaged") &&
             platform::ReadFile(file) == damaged;
    }));
  }

  // With no good copy left, the launch starts a new save with its 20 coins and reports no
  // restoration.
  std::filesystem::remove(File("scores.sqlite.good"));
  platform::ReplaceFile(File("scores.sqlite"), scribbled);
  Restart();
  EXPECT_EQ(Coins(), 20);
  EXPECT_TRUE(TheDevice().TakeRestorations().empty());
}

TEST_F(Databases, AFileThatFollowsTheWalletReplacesItsOldCopyOnlyOnceTheWalletIsOnDisk) {
  Quit();
  const std::vector<FileCall> calls = FileCallsOf([&] {
    Restart();
    for (int coins : {5, 6}) {
      SetCoins(coins);
      TheDevice().Writer().Replace(File("follower"), std::to_string(coins));
      Prefs().SetInt("coins", coins);
      TheDevice().FlushFiles();
      platform::KeepGoodCopy(Prefs().File(), Prefs().Text(), 1'700'000'000);
    }
  });
  bool isLogFlushed = true;
  int followers = 0;
  for (const auto& [name, file] : calls) {
    // Any other call on the log, such as a write, makes it unflushed again until the next fsync.
    if (file == "scores.sqlite-wal") isLogFlushed = name == "fsync";
    if (name == "rename" && (file == "follower" || file.starts_with("preferences.json"))) {
      ++followers;
      EXPECT_TRUE(isLogFlushed) << file << " replaced before the wallet's change was on disk";
    }
  }
  // Two rounds with three renames each: the follower, the preferences and the good copy of the
  // preferences. The exact count keeps the loop from passing because it saw no rename.
  EXPECT_EQ(followers, 6);
}

TEST_F(Databases, WhatIsWrittenDuringAChangeWaitsUntilTheChangeIsStored) {
  LoadPlayer();
  TheDevice().Writer().Replace(File("follower"), "old");
  TheDevice().FlushFiles();
  {
    const Transaction transaction;
    SetCoins(7);
    TheDevice().Writer().Replace(File("follower"), "7");
    // Gives the writer ample time to replace the file, if it did not wait for the transaction.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(platform::ReadFile(File("follower")), "old");
  }
  TheDevice().FlushFiles();
  EXPECT_EQ(platform::ReadFile(File("follower")), "7");
}

TEST_F(Databases, BalancesAndPricesEditedBelowZeroAreReadAsZero) {
  LoadPlayer();
  // One entry below zero must not spoil its neighbour: land:3 reads as 0, while island:7002 keeps
  // its 60.
  Save().exec("UPDATE resources SET amount = -500, c3 = 'land:3,-40;island:7002,60'");
  Save().exec("UPDATE products_land SET buy_coins = -100, buy_bucks = -5, sell_coins = -1, sell_bucks = -1");
  Restart();
  for (const int resource : {ResourceIndex::coinsIndex, ResourceIndex::foodsIndex, ResourceIndex::bucksIndex}) {
    EXPECT_EQ(Wallet().AmountOfResources(resource), 0) << resource;
  }
  EXPECT_EQ(Wallet().LedgerEntry("land:3"), 0);
  EXPECT_EQ(Wallet().LedgerEntry("island:7002"), 60);
  // On an empty list the loop below would check nothing and pass.
  ASSERT_FALSE(DBProductsLandInfo::AllProductsLand().empty());
  for (const DBProductsLandInfo* land : DBProductsLandInfo::AllProductsLand()) {
    EXPECT_EQ(land->buy_coins, 0);
    EXPECT_EQ(land->buy_bucks, 0);
  }
}

TEST_F(Databases, AnUnwritableSaveStopsTheLaunch) {
  using std::filesystem::perms;
  LoadPlayer();
  Relaunch();
  // The test may go on as another user, who must still be able to reach and write the folder; only
  // the save itself is to be unwritable.
  permissions(dataFolder.path, perms::all);
  permissions(File("scores.sqlite"), perms::owner_read | perms::group_read | perms::others_read);

  // Permissions do not bind the superuser.
  const bool isSuperuser = geteuid() == 0;
  ASSERT_TRUE(!isSuperuser || seteuid(65534) == 0) << "the superuser cannot act as another user";
  EXPECT_THAT(LoadPlayer, ThrowsMessage<std::runtime_error>(HasSubstr("scores.sqlite: it cannot be written")));
  // The user id holds for the whole process, so it is put back before the clean-up and the tests
  // that follow.
  ASSERT_TRUE(!isSuperuser || seteuid(0) == 0);
}

TEST_F(Databases, AKillKeepsWhatWasStoredAndNoHalfOfAChange) {
  PlayUntilKilled([] {
    SetCoins(500);
    // SIGKILL runs no destructors, so this transaction is neither stored nor rolled back by the
    // child. The next launch must find 500 coins rather than 300, and only the start creature's
    // fighter.
    const Transaction transaction;
    Wallet().AddResourceToBuy("1,200");
    ProductData::CreateProductInDatabase(kEmber, false, 1, "");
    raise(SIGKILL);
  });
  EXPECT_EQ(Coins(), 500);
  EXPECT_FALSE(ProductData::IsMyProductById(kEmber));
  EXPECT_EQ(CountRows("my_fighter"), 1);
}

TEST_F(Databases, AnInnerChangeThatFailsLeavesTheOuterOneStanding) {
  LoadPlayer();
  SetCoins(0);
  Refuse("UPDATE ON resources WHEN new.resid = 2");
  {
    const Transaction transaction;
    Wallet().AddResource("1,5");
    // The coins come before the refused foods in this list, so the call has to take its 100 coins
    // back: 5 remain, not 105, both in memory and after the restart.
    EXPECT_ANY_THROW(Wallet().AddResource("1,100;2,1"));
  }
  EXPECT_EQ(Coins(), 5);
  Restart();
  EXPECT_EQ(Coins(), 5);
}

TEST_F(Databases, TextIsStoredAsItIs) {
  LoadPlayer();
  // The quote would end a string literal in SQL, so the name survives only if it is not pasted
  // into the statement as it is.
  App().userInfo.UDID = "O'Shark'); DROP TABLE users; --";
  App().userInfo.UpdateDatabase(false);
  Restart();
  EXPECT_EQ(App().userInfo.UDID, "O'Shark'); DROP TABLE users; --");
}

TEST_F(Databases, StoringACoinTakesUnderAFifthOfAMillisecond) {
  LoadPlayer();
  std::vector<double> milliseconds;
  for (int coin = 0; coin < 2000; ++coin) {
    const auto start = std::chrono::steady_clock::now();
    Wallet().AddResource(ResourceIndex::coinsIndex, 1, true);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  // The median, here the value at index 1000 of 2000, is not moved by a few slow writes, as a mean
  // would be.
  const double median = milliseconds[milliseconds.size() / 2];
  fmt::print("one coin: median {:.3f} ms, slowest {:.3f} ms\n", median, milliseconds.back());
  EXPECT_LT(median, 0.2);
}

}  // namespace
