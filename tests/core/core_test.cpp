/*
 * Checks the small core helpers that turn text into numbers and numbers into text, the bot names,
 * and the switches read from a remote service. RemoteSwitches replaces the service with a map
 * filled from TagManager::Defaults, so each test changes only the keys it is about. The getters
 * are then expected to fall back to the defaults while the service is not ready or a value does
 * not parse.
 */
#include <map>
#include <set>

#include "core/constants.h"
#include "core/core_hooks.h"
#include "core/delimited_text.h"
#include "core/store_panel.h"
#include "core/tag_manager.h"
#include "support/engine_test.h"

using testing::ElementsAre;

TEST(DelimitedText, OnlyAWholeDecimalIntegerParses) {
  // Blanks around the number and one sign are accepted, and a leading zero does not make it octal.
  const std::pair<const char*, int> good[]{{" 1 ", 1}, {"+7", 7}, {"-2147483648", INT32_MIN}, {"\t08\n", 8}};
  for (const auto& [text, number] : good) EXPECT_EQ(TryParseInt(text), number) << text;
  // The last text is one more than the largest int, so it is refused and not wrapped around.
  for (const char* text : {"", " ", "x", "1x", "1 2", "1.0", "+-1", "+", "2147483648"}) {
    EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
  }
  EXPECT_THAT(Split(",1,,2", ","), ElementsAre("", "1", "", "2"));
  EXPECT_THAT(SplitNonEmpty(",1,,2,", ","), ElementsAre("1", "2"));
}

TEST(StorePanel, CountsAndClocksChangeFormAtTheirThresholds) {
  // Values are cut and not rounded, so 9,999,999 is still "9999 K". A negative number is written
  // out in full.
  const std::pair<int64_t, const char*> counts[]{
      {-50'000, "-50000"},  {9'999, "9999"},           {10'000, "10 K"},        {9'999'999, "9999 K"},
      {10'000'000, "10 M"}, {9'999'999'999, "9999 M"}, {10'000'000'000, "10 B"}};
  for (const auto& [value, text] : counts) EXPECT_EQ(StorePanel::GetStringFromValue(value), text);

  // Hours run on past a day: 360,000 / 3600 gives 100.
  const std::pair<int, const char*> clocks[]{
      {59, "00:00:59"}, {600, "00:10:00"}, {3725, "01:02:05"}, {360'000, "100:00:00"}};
  for (const auto& [seconds, text] : clocks) EXPECT_EQ(StorePanel::GetClockTimeString(seconds), text);
}

using BotNames = EngineTest;

TEST_F(BotNames, AreDistinctAndNoMoreThanThereAre) {
  for (const auto& [asked, given] : {std::pair{-1, 0u}, {5, 5u}, {21, 21u}, {99, 21u}}) {
    const auto names = Constants::GetBotNameList(asked);
    EXPECT_EQ(names.size(), given);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), given);
  }
}

class RemoteSwitches : public EngineTest {
 protected:
  RemoteSwitches() {
    // emplace keeps the first of two equal keys, so a key listed twice leaves this map smaller
    // than the defaults.
    for (const auto& entry : TagManager::Defaults()) remote.emplace(entry.key, entry.AsText());
    // Both functions read the fields below at each call, so a test can change them between two
    // getters. A key missing from the map throws.
    CoreHooks::Instance() = {.isRemoteConfigReady = [this] { return isReady; },
                             .remoteValue = [this](std::string_view key) { return remote.at(std::string(key)); }};
  }

  bool isReady = true;
  std::map<std::string, std::string> remote;
};

TEST_F(RemoteSwitches, EachKeyIsListedOnce) { EXPECT_EQ(remote.size(), TagManager::Defaults().size()); }

TEST_F(RemoteSwitches, FollowTheServiceOnceItIsReady) {
  remote["GamePlayTime"] = "45";
  remote["ForcedCrossPromoIndices"] = "5";
  remote["NotificationDays"] = "";
  isReady = false;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 30);
  EXPECT_THAT(TagManager::ForcedCrossPromoIndices(), ElementsAre(3, 6, 10, 15, 20, 25));
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "1,2,5,7");

  isReady = true;
  EXPECT_EQ(TagManager::GetGamePlayTime(), 45);
  EXPECT_THAT(TagManager::ForcedCrossPromoIndices(), ElementsAre(5));
  // For a text switch an empty value is an answer of its own and does not bring the default back.
  EXPECT_EQ(TagManager::LocalNotificationOrdinalDays(), "");

  remote["VictoryIapEnabled"] = " 1 ";
  EXPECT_TRUE(TagManager::isVictoryIapEnabled());
  remote["VictoryIapEnabled"] = "2";
  EXPECT_FALSE(TagManager::isVictoryIapEnabled());
}

TEST_F(RemoteSwitches, AValueThatDoesNotParseAnswersTheDefault) {
  // One bad entry spoils a whole list: "4," gives the default 701 and not 4.
  for (const char* text : {"", "soon", "4,", "99999999999"}) {
    remote["GamePlayTime"] = remote["SpinMeterEnabled"] = remote["adSearchOrder2"] = text;
    EXPECT_EQ(TagManager::GetGamePlayTime(), 30) << text;
    EXPECT_TRUE(TagManager::IsSpinMeterEnabled()) << text;
    EXPECT_THAT(TagManager::GetAdSequence(), ElementsAre(701)) << text;
  }
}
