/*
 * Checks how the habitat's save record is read, changed, written and recovered, through the one
 * shared GameDataManager. A test either changes the record or puts a file of its own in the data
 * folder, then compares the manager's answers with the text on disk. Writes can still be pending
 * after a save, so the text is read only after a flush.
 */
#include "habitat/save/game_data_manager.h"
#include "platform/files.h"
#include "support/engine_test.h"

using namespace _Emberwood::Scripts::SaveSystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HabitatSave : public EngineTest {
 protected:
  static std::filesystem::path File() { return TheDevice().DataFolder() / "GameData"; }
  // Flushes first, so the text includes changes that are still on their way to disk. A missing
  // file reads as "".
  static std::string Contents() {
    TheDevice().FlushFiles();
    return platform::ReadFile(File()).value_or("");
  }

  const GameDataManager& saves = GameDataManager::Instance();
};

TEST_F(HabitatSave, AFreshInstallAnswersFromTheDefaultsAndWritesNothing) {
  EXPECT_TRUE(saves.IsProductLandUnlocked("1"));
  EXPECT_FALSE(saves.IsProductLandUnlocked("3"));
  // An id that no row carries answers locked.
  EXPECT_FALSE(saves.IsProductLandUnlocked("99"));
  EXPECT_TRUE(saves.IsIsLandUnlocked("7001"));
  EXPECT_EQ(saves.GetProductLandData("20")->landUnlockPrice, 550);
  EXPECT_EQ(saves.GetIsLandPortionData("8002")->unlockPrice, 300);
  EXPECT_FALSE(saves.GetIsLandData("7004"));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(HabitatSave, TheFirstChangeWritesTheWholeRecordInItsFormat) {
  saves.SaveProductLand({.productLandId = "3", .landUnlockPrice = 99});
  // No row has the id 99 and the save adds none: the list read back below still holds 30.
  saves.SaveProductLand({.productLandId = "99"});

  EXPECT_THAT(Contents(), StartsWith(R"({"level":0,"coinAmount":10,"holdCoinLevel":0,"speedData":{"speedVal":0.0,)"
                                     R"("speedLevel":0,"adBoostedSpeed":false},"productLandDataList":[{)"));
  EXPECT_THAT(Contents(), HasSubstr(R"({"productLandId":"3","ProductLandType":0,"landUnlockPrice":99})"));
  EXPECT_THAT(Contents(),
              HasSubstr(R"(],"IsLandDataList":[{"isLandId":"7001","isLandType":0,"islandUnlockPrice":0},)"));
  EXPECT_THAT(Contents(), EndsWith(R"({"id":"8003","unlockPrice":300}]})"));
  EXPECT_EQ(saves.LoadGameData("GameData").productLandDataList.size(), 30);
}

TEST_F(HabitatSave, TheFirstOfTwoRowsCountsAndBothAreReplaced) {
  platform::ReplaceFile(File(),
                        R"({"IsLandPortionDataList":[{"id":"8001","unlockPrice":7},{"id":"8001","unlockPrice":0}]})");
  // The first row, with price 7, decides. Had the second been read, its price 0 would make the
  // portion unlocked.
  EXPECT_FALSE(saves.IsIsLandPortionUnlocked("8001"));

  saves.SaveIsLandPortion({"8001", 6});
  EXPECT_THAT(Contents(), EndsWith(R"([{"id":"8001","unlockPrice":6},{"id":"8001","unlockPrice":6}]})"));
}

TEST_F(HabitatSave, WhatAnOlderFileLacksTakesItsDefault) {
  platform::ReplaceFile(File(), R"({"level":4,"productLandDataList":[{"productLandId":"4"}]})");
  EXPECT_EQ(saves.GetProductLandData("4")->landUnlockPrice, 150);
  EXPECT_TRUE(saves.IsIsLandUnlocked("7001"));

  // The order of these three lines matters. This file has no row for land 1, so it counts as
  // locked until GetProductLandData asks for it and gets the default price 0. After that the same
  // question answers true.
  EXPECT_FALSE(saves.IsProductLandUnlocked("1"));
  EXPECT_EQ(saves.GetProductLandData("1")->landUnlockPrice, 0);
  EXPECT_TRUE(saves.IsProductLandUnlocked("1"));
  EXPECT_THAT(Contents(), StartsWith(R"({"level":4,"coinAmount":10,)"));
}

TEST_F(HabitatSave, ADamagedFileGivesWayToItsLastGoodCopy) {
  saves.SaveProductLand({.productLandId = "3", .landUnlockPrice = 42});
  saves.KeepGoodCopy();
  saves.SaveProductLand({.productLandId = "3", .landUnlockPrice = 41});
  // Called for its flush: a write of 41 still pending could otherwise land on top of the damaged
  // text below.
  Contents();

  platform::ReplaceFile(File(), R"({"level":0,"productLa)");
  // 42 is the price when the copy was kept. The later 41 is lost with the damaged file.
  EXPECT_EQ(saves.GetProductLandData("3")->landUnlockPrice, 42);
  EXPECT_EQ(TheDevice().TakeRestorations().size(), 1);
  EXPECT_THAT(Contents(), HasSubstr(R"({"productLandId":"3","ProductLandType":0,"landUnlockPrice":42})"));
}

TEST_F(HabitatSave, ADamagedFileIsKeptAsideAndTheDefaultsApply) {
  // Three kinds of damage: text cut short, valid JSON that is no object, and a number where the id
  // must be a string.
  for (const std::string damaged : {R"({"level":0,"productLa)", "[1]", R"({"IsLandDataList":[{"isLandId":7002}]})"}) {
    platform::ReplaceFile(File(), damaged);
    EXPECT_EQ(saves.GetIsLandData("7002")->islandUnlockPrice, 500) << damaged;

    // Answering from the defaults writes no new file, so nothing stands at the old path, while the
    // damaged text survives under another name in the folder.
    EXPECT_FALSE(std::filesystem::exists(File()));
    const std::filesystem::directory_iterator files(TheDevice().DataFolder());
    EXPECT_TRUE(
        std::any_of(begin(files), end(files), [&](const auto& file) { return platform::ReadFile(file) == damaged; }));
  }
}
