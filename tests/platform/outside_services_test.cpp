/*
 * Runs a Device on a temporary folder and a loopback server to check how it treats what comes from
 * outside: web answers, remote configuration, settings, notifications and damaged JSON. Launch
 * closes the device and opens a new one on the same folder, so a second Launch within a test is a
 * relaunch that finds what the first one left. Requests answer through callbacks, and the helpers
 * keep ticking the device until the answer is there.
 */
#include <thread>

#include "loopback/loopback_server.h"
#include "platform/analytics.h"
#include "platform/device_info.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/notifications.h"
#include "platform/remote_config.h"
#include "support/engine_test.h"

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OutsideServices : public testing::Test {
 protected:
  // The old device goes first, since a folder in use is refused to a second one and the settings
  // are to be found at opening. Each launch starts its clock at 1000 again.
  void Launch(const std::string& settings = "{}", bool isOnline = true) {
    device.reset();
    ReplaceFile(folder.path / "settings.json", settings);
    device.emplace(DeviceOptions{.dataFolder = folder.path, .now = 1000, .isOnline = isOnline});
  }

  // Watches the caller's own optional, which a callback fills while the device ticks. The real
  // sleep gives the server time to answer. There is no time limit, so whatever is awaited must end
  // in a callback, on failure too.
  template <class Answer>
  Answer Await(const std::optional<Answer>& answer) {
    while (!answer) {
      std::this_thread::sleep_for(1ms);
      device->Tick(0.01);
    }
    return *answer;
  }

  // The callback writes to a local variable, which is sound because Await does not return before
  // it has been called.
  HttpResponse Get(const std::string& url) {
    std::optional<HttpResponse> response;
    device->Http().Get(url, [&](const HttpResponse& given) { response = given; });
    return Await(response);
  }

  // Activates even after a failed fetch, so a test can see that the failure left the values in
  // force alone.
  bool FetchAndActivate() {
    std::optional<bool> succeeded;
    device->Config().Fetch([&](bool given) { succeeded = given; });
    Await(succeeded);
    device->Config().Activate();
    return *succeeded;
  }

  // Members are destroyed in reverse order, so the device closes while its server and folder still
  // exist.
  TemporaryFolder folder;
  LoopbackServer server;
  std::optional<Device> device;
};

TEST_F(OutsideServices, TheDataFoldersSettingsOverrideThePackagedOnesKeyByKey) {
  Launch(R"({"advertNetwork": "local"})");
  EXPECT_EQ(device->Setting("advertNetwork"), "local");
  // This key is absent from the folder's file and comes from the packaged settings.
  EXPECT_EQ(device->Setting("applovin_default_rewarded_key"), "0a9be31c6d58f2e7");

  // Broken off in the middle, the file counts for nothing: the packaged "none" applies and the
  // damaged bytes are kept aside.
  Launch(R"({"advertNetwork": )");
  EXPECT_EQ(device->Setting("advertNetwork"), "none");
  EXPECT_EQ(ReadFile(folder.path / "settings.json.damaged"), R"({"advertNetwork": )");
}

TEST_F(OutsideServices, ARequestThatCannotSucceedEndsInAnError) {
  Launch();
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string refusing = LoopbackServer().Address();
  // One byte more than a body may have.
  server.AnswerWith(200, std::string(HttpClient::kMostBytes + 1, 'x'));
  for (const std::string& url : {refusing, server.Address(), std::string("file:///etc/passwd"), std::string("a b")}) {
    EXPECT_NE(Get(url).error, "") << url;
  }
  // Forgets the requests made so far, so that the offline attempt below can be shown to send none.
  server.TakeRequests();

  Launch("{}", false);
  EXPECT_NE(Get(server.Address()).error, "");
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(OutsideServices, AHangingServerHoldsUpNeitherAFrameNorTheExit) {
  Launch();
  server.Hang();
  const auto start = std::chrono::steady_clock::now();
  int refused = 0;
  for (int i = 0; i < 100; ++i) {
    device->Http().Get(server.Address(), [&](const HttpResponse&) { ++refused; });
    device->Tick(0.01);
  }
  // The first requests fill the places and hang there. Each one beyond them gets its callback
  // during the loop, so open and refused add up to 100.
  EXPECT_EQ(device->Http().InFlight(), HttpClient::kMostInFlight);
  EXPECT_EQ(refused, 100 - HttpClient::kMostInFlight);

  device.reset();
  // Covers the hundred ticks and the closing of the device, which must not wait for the hanging
  // requests.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(OutsideServices, AFetchedConfigurationOutlastsRubbishAndARelaunch) {
  const std::string settings = fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Address());
  Launch(settings);
  device->Config().SetDefaults({{"time", "30"}, {"other", "1"}});
  server.AnswerWith(200, R"({"time": "45"})");
  EXPECT_TRUE(FetchAndActivate());
  // The answer does not name "other", so its default still holds after activation.
  EXPECT_EQ(device->Config().GetString("other"), "1");

  // In turn: no JSON, JSON that is no object, very deep nesting, a good body with a failing
  // status, and nothing. The fourth would turn "time" into 60 if the status were ignored.
  const std::vector<std::pair<int, std::string>> badAnswers{
      {200, "<html>"}, {200, R"(["time"])"}, {200, std::string(100'000, '[')}, {500, R"({"time": "60"})"}, {200, ""},
  };
  for (const auto& [status, body] : badAnswers) {
    server.AnswerWith(status, body);
    EXPECT_FALSE(FetchAndActivate()) << body.substr(0, 20);
    EXPECT_EQ(device->Config().GetString("time"), "45");
  }

  // Neither defaults nor a fetch follow this launch, so the 45 can only come from the folder.
  Launch(settings);
  EXPECT_EQ(device->Config().GetString("time"), "45");
}

TEST_F(OutsideServices, ARemoteNumberOrBooleanCountsAsItsTextAndOtherKindsArePassedOverByKey) {
  Launch(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Address()));
  device->Config().SetDefaults({{"list", "1,2"}});
  server.AnswerWith(200, R"({"time": 45, "rate": 1.5, "on": true, "off": false, "list": [3], "name": "Finn",
                             "none": null})");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(FetchAndActivate());
  const std::string warnings = testing::internal::GetCapturedStderr();

  // Numbers keep their text and booleans become 1 or 0. The array under "list" is passed over,
  // leaving the default "1,2"; the null under "none" has no default to fall back on and reads as
  // empty.
  for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{{"time", "45"},
                                                                                             {"rate", "1.5"},
                                                                                             {"on", "1"},
                                                                                             {"off", "0"},
                                                                                             {"name", "Finn"},
                                                                                             {"list", "1,2"},
                                                                                             {"none", ""}}) {
    EXPECT_EQ(device->Config().GetString(key), value) << key;
  }
  // The warning names the keys passed over and not one that was taken.
  EXPECT_THAT(warnings, testing::AllOf(testing::HasSubstr(R"("list")"), testing::HasSubstr(R"("none")"),
                                       testing::Not(testing::HasSubstr(R"("time")"))));
}

TEST_F(OutsideServices, TheAnalyticsFileStaysBoundedAndKeepsTheLatestEvents) {
  Launch();
  // The names alone make 1.5 million bytes. The current file and the old one must each stay within
  // the bound.
  for (int i = 0; i < 150; ++i) device->Analytics().LogEvent(std::string(10'000, 'e'));
  device->Analytics().LogEvent("last", {{"count", 3}});

  for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(folder.path / file), Analytics::kMostBytes);
  }
  EXPECT_THAT(*ReadFile(folder.path / "analytics.jsonl"),
              testing::EndsWith("{\"event\":\"last\",\"params\":{\"count\":3}}\n"));
}

TEST_F(OutsideServices, APlannedNotificationSurvivesARelaunchAndArrivesOnce) {
  Launch();
  device->Notifications().Send({.id = 7, .fireTime = 1010, .intentData = "early"});
  // The same id again replaces the plan for 1010 with one for 1020.
  device->Notifications().Send({.id = 7, .fireTime = 1020, .intentData = "late"});

  Launch();
  std::vector<std::string> arrived;
  device->Notifications().received.connect([&](const Notification& each) { arrived.push_back(each.intentData); });
  // The clock stands at 1015, when the replaced plan would have arrived.
  device->Tick(15);
  EXPECT_THAT(arrived, IsEmpty());
  // At 1025 the notification is due; the tick to 1035 shows that it does not come twice.
  device->Tick(10);
  device->Tick(10);
  EXPECT_THAT(arrived, ElementsAre("late"));
  EXPECT_EQ(device->Notifications().Displayed().size(), 1u);
}

TEST_F(OutsideServices, AnInstallKeepsItsIdAndOpensOnlyWebAddresses) {
  Launch();
  const std::string id = device->Info().uniqueId;
  Launch();
  EXPECT_EQ(device->Info().uniqueId, id);
  EXPECT_EQ(id.size(), 32u);

  // Only the last is a web address. The others are a local file and a text that a command could
  // take for an option.
  for (const char* url : {"file:///bin/sh", "--help", "https://example.com/"}) device->OpenUrl(url);
  EXPECT_THAT(device->OpenedLinks(), ElementsAre("https://example.com/"));
}

}  // namespace

TEST(Json, ATextNestedDeeperThanTheBoundIsRefusedAsBroken) {
  // Builds arrays within arrays to the given depth, with the optional text in the innermost.
  const auto nested = [](int depth, std::string_view inside = "") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
  };
  // The bound itself is still allowed, one more is not. An object counts as a level like an array:
  // with kMostJsonDepth - 1 arrays inside it reaches the bound, with kMostJsonDepth it exceeds it.
  for (const auto& [text, isParsed] : std::initializer_list<std::pair<std::string, bool>>{
           {nested(kMostJsonDepth), true},
           {nested(kMostJsonDepth + 1), false},
           {nested(1'000'000), false},
           {"{\"a\": " + nested(kMostJsonDepth - 1) + "}", true},
           {"{\"a\": " + nested(kMostJsonDepth) + "}", false},
           // Brackets in texts are no nesting, nor is an escaped quote the end of a text.
           {nested(kMostJsonDepth, R"("[[[{{{\"[[[[")"), true},
           {nested(kMostJsonDepth - 1, "{}"), true},
       }) {
    EXPECT_EQ(!ParseJson(text).is_discarded(), isParsed) << text.substr(0, 40) << " " << text.size();
    EXPECT_EQ(!ParseJson<nlohmann::ordered_json>(text).is_discarded(), isParsed) << text.substr(0, 40);
  }
  // A caller who reads the refused value without asking whether it was discarded gets an
  // exception, not an empty list.
  EXPECT_THROW(ParseJson(nested(kMostJsonDepth + 1)).get<std::vector<int>>(), nlohmann::json::exception);
}

TEST_F(OutsideServices, EveryFileOfTheFolderNestedTooDeeplyIsTakenForDamage) {
  // One level too deep by itself, before the object around it in each file adds another.
  const std::string deep = std::string(kMostJsonDepth + 1, '[') + std::string(kMostJsonDepth + 1, ']');
  ReplaceFile(folder.path / "preferences.json", R"({"count": 3, "deep": )" + deep + "}");
  ReplaceFile(folder.path / "notifications.json", R"({"scheduled": [], "deep": )" + deep + "}");
  Launch(R"({"advertNetwork": "local", "deep": )" + deep + "}");
  // The "count" of 3 before the deep part is not rescued: the file is dropped as a whole, and 0 is
  // the fallback given here.
  EXPECT_EQ(device->Prefs().GetInt("count", 0), 0);
  EXPECT_EQ(device->Setting("advertNetwork"), "none");
  for (const char* name : {"preferences.json", "notifications.json", "settings.json"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path / (std::string(name) + ".damaged"))) << name;
  }
}

TEST_F(OutsideServices, ARemoteConfigurationLargerThanABodyOrNestedTooDeeplyIsRefusedAndNothingLargerIsKept) {
  const std::filesystem::path remote = folder.path / "remote.json", kept = folder.path / "remote_config.json";
  const std::string settings = R"({"remoteConfigUrl": "file://)" + remote.string() + R"("})";
  // Makes valid JSON of exactly the given size: the padding fills what the opening text and the
  // two closing characters leave. The size must be at least 25, or the subtraction would wrap
  // around.
  const auto configuration = [](size_t bytes) {
    std::string text = R"({"time": "60", "pad": ")";
    text += std::string(bytes - text.size() - 2, 'x') + "\"}";
    return text;
  };
  ReplaceFile(remote, R"({"time": "45"})");
  Launch(settings);
  EXPECT_TRUE(FetchAndActivate());
  device->FlushFiles();

  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // One is a single byte too long, the other far too deep. Both carry "60", so a "time" of 45
  // shows that nothing was taken from them.
  for (const std::string& refused :
       {configuration(HttpClient::kMostBytes + 1), "{\"time\": \"60\", \"deep\": " + deep + "}"}) {
    ReplaceFile(remote, refused);
    EXPECT_FALSE(FetchAndActivate()) << refused.size();
    EXPECT_EQ(device->Config().GetString("time"), "45");
  }
  // Exactly the largest size allowed, which must be accepted and also fit when kept.
  ReplaceFile(remote, configuration(HttpClient::kMostBytes));
  EXPECT_TRUE(FetchAndActivate());
  EXPECT_EQ(device->Config().GetString("time"), "60");
  device->FlushFiles();
  EXPECT_LE(std::filesystem::file_size(kept), HttpClient::kMostBytes);

  // Kept by an earlier version, which took any size.
  device.reset();
  ReplaceFile(kept, configuration(HttpClient::kMostBytes + 1));
  Launch(settings);
  // No defaults are set after this launch, so an empty text means that the oversized copy was
  // ignored; it is deleted as well.
  EXPECT_EQ(device->Config().GetString("time"), "");
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(OutsideServices, ValuesPassedOverAreCountedInOneLine) {
  Launch(fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Address()));
  nlohmann::json answer{{"time", 45}};
  for (int key = 0; key < 10'000; ++key) answer[fmt::format("list{}", key)] = nlohmann::json::array();
  server.AnswerWith(200, answer.dump());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(FetchAndActivate());
  const std::string warnings = testing::internal::GetCapturedStderr();
  // Ten thousand lists are reported together, with their number, instead of in a line each.
  EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings.substr(0, 400);
  EXPECT_THAT(warnings, testing::HasSubstr("10000 remote values"));
  EXPECT_EQ(device->Config().GetString("time"), "45");
}
