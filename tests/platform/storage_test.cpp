/*
 * Opens devices on a temporary folder, damages, blocks or replaces files there, and opens them
 * again to see what survives. An open device keeps its folder to itself and has its preferences on
 * disk once it closes, so the tests end one device, by a block or as a temporary, before they open
 * the next. The order of writes is checked on recorded system calls, and failures are brought
 * about through file rights and a full disk.
 */
#include <sys/fsuid.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/restorations.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/system_calls.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
 protected:
  // Used as a temporary, as in Open().Prefs(), the device closes again at the end of that
  // statement.
  Device Open() const { return Device({.dataFolder = folder.path}); }

  TemporaryFolder folder;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossALaunch) {
  {
    Device device = Open();
    device.Prefs().SetInt("count", 3);
    // A whole number stored as a float must still be read as a float after the launch.
    device.Prefs().SetFloat("version", 1);
    device.Prefs().SetString("name", "Finn \"\n");
  }
  Device device = Open();
  EXPECT_EQ(device.Prefs().GetInt("count"), 3);
  EXPECT_EQ(device.Prefs().GetFloat("version"), 1);
  EXPECT_EQ(device.Prefs().GetString("name"), "Finn \"\n");
  // A text read as an integer gives the caller's fallback and is not converted.
  EXPECT_EQ(device.Prefs().GetInt("name", 7), 7);
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideEachTime) {
  // The first is cut off, the second is good JSON but no object. The file set aside in the first
  // round is still there in the second, which therefore gets a name with a 2.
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
    device.Prefs().KeepGoodCopy(1'700'000'000);
    // Changed after the copy was made, so a return to the copy shows as 3 and not 4.
    device.Prefs().SetInt("count", 4);
  }
  ReplaceFile(folder.path / "preferences.json", "{\"count\": 4");
  Device device = Open();
  EXPECT_EQ(device.Prefs().GetInt("count"), 3);
  const auto restorations = device.TakeRestorations();
  ASSERT_EQ(restorations.size(), 1);
  EXPECT_EQ(restorations[0].moment, 1'700'000'000);
  EXPECT_EQ(ReadFile(folder.path / "preferences.json.damaged"), "{\"count\": 4");
  // Restorations are handed over once; a second call finds none.
  EXPECT_TRUE(device.TakeRestorations().empty());
}

TEST_F(Storage, PreferencesOfAKindThatTheirKeyIsNotReadAsGiveWayToTheirLastGoodCopy) {
  // "count" is read as an integer, any other key as it comes.
  const auto open = [&] {
    // Says whether a stored value has the kind that its key is read as. One value that does not
    // fit condemns the whole store.
    return Device({.dataFolder = folder.path, .fits = [](std::string_view key, const Preferences::Value& value) {
                     return key != "count" || std::holds_alternative<int>(value);
                   }});
  };
  {
    Device device = open();
    device.Prefs().SetInt("count", 3);
    device.Prefs().KeepGoodCopy(1'700'000'000);
    // Nor is a good copy made of such a store.
    device.Prefs().SetString("count", "many");
    device.Prefs().KeepGoodCopy(1'800'000'000);
  }
  // Besides wrong kinds, some numbers are out of range: 99999999999 does not fit an int of 32
  // bits, nor 1e39 a float, which ends near 3.4e38. Null and objects are refused under any key.
  for (const char* text : {R"({"count": "many"})", R"({"count": 1e30})", R"({"count": 99999999999})",
                           R"({"count": -99999999999})", R"({"count": [3]})", R"({"count": true})",
                           R"({"other": null})", R"({"other": {"count": 3}})", R"({"other": 1e39})"}) {
    ReplaceFile(folder.path / "preferences.json", text);
    Device device = open();
    EXPECT_EQ(device.Prefs().GetInt("count"), 3) << text;
    // The earlier moment proves that the second KeepGoodCopy, made while "count" was a text, did
    // not replace the first copy.
    EXPECT_EQ(device.TakeRestorations().at(0).moment, 1'700'000'000) << text;
  }
}

/// While this lives, files are opened with the rights of a user who owns none of them, even for root.
class WithoutRights {
 public:
  // setfsuid returns the id used until now, which the destructor puts back. For a user other than
  // root nothing changes, and -1 notes that there is nothing to restore.
  WithoutRights() : before(geteuid() == 0 ? setfsuid(65534) : -1) {}
  ~WithoutRights() {
    if (before >= 0) setfsuid(before);
  }

 private:
  int before;
};

TEST_F(Storage, PreferencesThatCannotBeReadStopTheLaunchAndStayAsTheyWere) {
  namespace fs = std::filesystem;
  const fs::path file = folder.path / "preferences.json";
  ReplaceFile(file, R"({"count": 3})");
  // Others may enter and list the folder, so the refusal comes from the file itself and the
  // message must name it.
  fs::permissions(folder.path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file, fs::perms::none);
  {
    const WithoutRights rights;
    FileWriter writer;
    Restorations restorations(folder.path);
    EXPECT_THAT([&] { Preferences(file, writer, restorations); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(file.string()), HasSubstr("Permission denied"))));
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // Unreadable is not damaged: once the rights are back, the old value is there and nothing has
  // been set aside.
  EXPECT_EQ(Open().Prefs().GetInt("count"), 3);
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));

  fs::remove(file);
  // A folder in the file's place cannot be read either, and must stop the launch in the same way.
  fs::create_directory(file);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::exception>(HasSubstr(file.string())));
}

TEST_F(Storage, AReplacedFileIsFlushedBeforeItsRenameAndItsFolderAfter) {
  const auto calls = FileSystemCallsOf([&] {
    ReplaceFile(folder.path / "save", "bytes");
    // The device closes within the recorded stretch, so its write is among the calls: one rename
    // for "save" and one for the preferences.
    Device device = Open();
    device.Prefs().SetInt("count", 1);
  });
  EXPECT_EQ(std::ranges::count(calls, "rename"), 2);
  EXPECT_TRUE(FlushesAroundEveryRename(calls)) << fmt::format("{}", fmt::join(calls, " "));
}

TEST_F(Storage, PreferencesAreWrittenAtMostOnceAFrameAndTheNewestStateWins) {
  const auto calls = FileSystemCallsOf([&] {
    Device device = Open();
    // A hundred changes before the tick make one write. The change to 101 comes after it and is
    // written by the time the device closes.
    for (int count = 1; count <= 100; ++count) device.Prefs().SetInt("count", count);
    device.Tick(0);
    device.Prefs().SetInt("count", 101);
  });
  // The second write may replace the first while it still waits.
  EXPECT_THAT(std::ranges::count(calls, "rename"), testing::AllOf(testing::Ge(1), testing::Le(2)));
  EXPECT_EQ(Open().Prefs().GetInt("count"), 101);
}

TEST_F(Storage, AFolderInUseOrUnusableIsRefusedByName) {
  // Stays open to the end of the test, so the folder is in use when the next one asks for it.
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
  // The new bytes go to "save.new" first. A failure removes that half copy and leaves "save"
  // untouched.
  EXPECT_FALSE(std::filesystem::exists(folder.path / "save.new"));
}

TEST_F(Storage, ANewCopyIsAFileOfItsOwnWhateverLiesInItsPlace) {
  const std::filesystem::path victim = folder.path / "victim", elsewhere = folder.path / "elsewhere";
  // Each plants something where the new copy is to be written. Writing through the first or third
  // would change the victim, and through the second would create a file elsewhere.
  const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> planted{
      {"a link to a file", [&](const auto& beside) { std::filesystem::create_symlink(victim, beside); }},
      {"a link to nothing", [&](const auto& beside) { std::filesystem::create_symlink(elsewhere, beside); }},
      {"a second name of a file", [&](const auto& beside) { std::filesystem::create_hard_link(victim, beside); }},
      {"a half copy left by a kill", [&](const auto& beside) { ReplaceFile(beside, "{\"cou"); }},
  };
  int round = 0;
  for (const auto& [what, plant] : planted) {
    ++round;
    // Both are put back in each round, so one case cannot hide or cause the failure of another.
    ReplaceFile(victim, "victim");
    std::filesystem::remove(elsewhere);
    plant(folder.path / "save.new");
    ReplaceFile(folder.path / "save", "new");
    EXPECT_EQ(ReadFile(folder.path / "save"), "new") << what;
    // Renaming a planted link into place would leave "save" as a link, even with the right bytes
    // behind it.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path / "save")) << what;
    EXPECT_EQ(ReadFile(victim), "victim") << what;
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << what;

    plant(folder.path / "preferences.json.new");
    // The number differs in each round, so a value left from the round before cannot pass for this
    // one.
    Open().Prefs().SetInt("count", round);
    EXPECT_EQ(ReadFile(victim), "victim") << what;
    EXPECT_EQ(Open().Prefs().GetInt("count"), round) << what;
  }
}

TEST(WindowSizes, OnlyTwoSaneSidesParse) {
  EXPECT_EQ(WindowSize::Parse("960x540")->width, 960);
  // Refused are a missing side, a third side, zero, a negative number and one too large for an
  // int.
  for (const char* text : {"", "540", "540x", "540x960x1", "0x960", "-540x960", "99999999999x960"})
    EXPECT_FALSE(WindowSize::Parse(text)) << text;
}

}  // namespace
}  // namespace platform
