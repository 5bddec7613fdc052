#include "platform/files.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/system_calls.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
 protected:
  Device Open() const { return Device({.dataFolder = folder.path}); }

  TemporaryFolder folder;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossALaunch) {
  {
    Device device = Open();
    device.Prefs().SetInt("count", 3);
    device.Prefs().SetFloat("version", 1);
    device.Prefs().SetString("name", "Finn \"\n");
  }
  Device device = Open();
  EXPECT_EQ(device.Prefs().GetInt("count"), 3);
  EXPECT_EQ(device.Prefs().GetFloat("version"), 1);
  EXPECT_EQ(device.Prefs().GetString("name"), "Finn \"\n");
  EXPECT_EQ(device.Prefs().GetInt("name", 7), 7);
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideEachTime) {
  for (const auto& [bytes, aside] :
       {std::pair{"{\"count\": 3", "preferences.json.damaged"}, {"[]", "preferences.json.damaged2"}}) {
    ReplaceFile(folder.path / "preferences.json", bytes);
    EXPECT_FALSE(Open().Prefs().HasKey("count"));
    EXPECT_EQ(ReadFile(folder.path / aside), bytes);
  }
}

TEST_F(Storage, DamagedPreferencesGiveWayToTheirLastGoodCopy) {
  {
    Device device = Open();
    device.Prefs().SetInt("count", 3);
    device.FlushFiles();
    KeepGoodCopy(device.Prefs().File(), device.Prefs().Text(), 1'700'000'000);
    device.Prefs().SetInt("count", 4);
  }
  ReplaceFile(folder.path / "preferences.json", "{\"count\": 4");
  Device device = Open();
  EXPECT_EQ(device.Prefs().GetInt("count"), 3);
  EXPECT_EQ(device.Prefs().RestoredFrom(), 1'700'000'000);
  EXPECT_EQ(device.TakeRestorations().size(), 1);
}

TEST_F(Storage, AReplacedFileIsFlushedBeforeItsRenameAndItsFolderAfter) {
  const auto calls = FileSystemCallsOf([&] {
    ReplaceFile(folder.path / "save", "bytes");
    Device device = Open();
    device.Prefs().SetInt("count", 1);
  });
  EXPECT_EQ(std::ranges::count(calls, "rename"), 2);
  EXPECT_TRUE(FlushesAroundEveryRename(calls)) << fmt::format("{}", fmt::join(calls, " "));
}

TEST_F(Storage, PreferencesAreWrittenAtMostOnceAFrameAndTheNewestStateWins) {
  const auto calls = FileSystemCallsOf([&] {
    Device device = Open();
    for (int count = 1; count <= 100; ++count) device.Prefs().SetInt("count", count);
    device.Tick(0);
    device.Prefs().SetInt("count", 101);
  });
  // The second write may replace the first while it still waits.
  EXPECT_THAT(std::ranges::count(calls, "rename"), testing::AllOf(testing::Ge(1), testing::Le(2)));
  EXPECT_EQ(Open().Prefs().GetInt("count"), 101);
}

TEST_F(Storage, AFolderInUseOrUnusableIsRefusedByName) {
  const Device first = Open();
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));

  ReplaceFile(folder.path / "file", "");
  EXPECT_THAT([&] { Device({.dataFolder = folder.path / "file"}); }, ThrowsMessage<std::exception>(HasSubstr("/file")));
}

TEST_F(Storage, AFailedReplacementKeepsTheOldFile) {
  ReplaceFile(folder.path / "save", "old");
  {
    const FullDisk full(2);
    EXPECT_THAT([&] { ReplaceFile(folder.path / "save", "new"); },
                ThrowsMessage<std::exception>(HasSubstr("File too large")));
  }
  EXPECT_EQ(ReadFile(folder.path / "save"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "save.new"));
}

TEST_F(Storage, ANewCopyIsAFileOfItsOwnWhateverLiesInItsPlace) {
  const std::filesystem::path victim = folder.path / "victim", elsewhere = folder.path / "elsewhere";
  const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> planted{
      {"a link to a file", [&](const auto& beside) { std::filesystem::create_symlink(victim, beside); }},
      {"a link to nothing", [&](const auto& beside) { std::filesystem::create_symlink(elsewhere, beside); }},
      {"a second name of a file", [&](const auto& beside) { std::filesystem::create_hard_link(victim, beside); }},
      {"a half copy left by a kill", [&](const auto& beside) { ReplaceFile(beside, "{\"cou"); }},
  };
  int round = 0;
  for (const auto& [what, plant] : planted) {
    ++round;
    ReplaceFile(victim, "victim");
    std::filesystem::remove(elsewhere);
    plant(folder.path / "save.new");
    ReplaceFile(folder.path / "save", "new");
    EXPECT_EQ(ReadFile(folder.path / "save"), "new") << what;
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path / "save")) << what;
    EXPECT_EQ(ReadFile(victim), "victim") << what;
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << what;

    plant(folder.path / "preferences.json.new");
    Open().Prefs().SetInt("count", round);
    EXPECT_EQ(ReadFile(victim), "victim") << what;
    EXPECT_EQ(Open().Prefs().GetInt("count"), round) << what;
  }
}

TEST(WindowSizes, OnlyTwoSaneSidesParse) {
  EXPECT_EQ(WindowSize::Parse("960x540")->width, 960);
  for (const char* text : {"", "540", "540x", "540x960x1", "0x960", "-540x960", "99999999999x960"})
    EXPECT_FALSE(WindowSize::Parse(text)) << text;
}

}  // namespace
}  // namespace platform
