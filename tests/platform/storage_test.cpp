#include "platform/files.h"
#include "platform/window.h"
#include "support/engine_test.h"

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

TEST_F(Storage, AFolderInUseOrUnusableIsRefusedByName) {
  const Device first = Open();
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));

  ReplaceFile(folder.path / "file", "");
  EXPECT_THAT([&] { Device({.dataFolder = folder.path / "file"}); }, ThrowsMessage<std::exception>(HasSubstr("/file")));
}

TEST_F(Storage, AFailedReplacementKeepsTheOldFile) {
  ReplaceFile(folder.path / "save", "old");
  std::filesystem::create_symlink("/dev/full", folder.path / "save.new");
  EXPECT_THAT([&] { ReplaceFile(folder.path / "save", "new"); }, ThrowsMessage<std::exception>(HasSubstr("No space")));
  EXPECT_EQ(ReadFile(folder.path / "save"), "old");
}

TEST(WindowSizes, OnlyTwoSaneSidesParse) {
  EXPECT_EQ(WindowSize::Parse("960x540")->width, 960);
  for (const char* text : {"", "540", "540x", "540x960x1", "0x960", "-540x960", "99999999999x960"})
    EXPECT_FALSE(WindowSize::Parse(text)) << text;
}

}  // namespace
}  // namespace platform
