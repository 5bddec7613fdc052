/*
 * Launches the game against a loopback server and compares the addresses it requests with the
 * records expected. Tests that look at records launch through LaunchReporting, which points the
 * game at the server and gives the device made-up details, then let TakeRecords wait for the
 * traffic and drain it. An assertion therefore covers what was sent since the previous call, and a
 * call whose result is dropped clears away the launch's own traffic. The last two tests also read
 * the file in which sent milestones are kept.
 */
#include <thread>

#include "core/application.h"
#include "loopback/loopback_server.h"
#include "platform/device_info.h"
#include "platform/http_client.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ads_library.h"
#include "services/telemetry/networking.h"
#include "services/telemetry/user_stats.h"
#include "services_test.h"

using namespace Marlo;
using namespace testing;

namespace {

class Telemetry : public ServicesTest {
 protected:
  /// Ends 4.5 s after the launch, on a made-up device. The session opened at 1700000000.
  void LaunchReporting(Scenario scenario = {}) {
    // The defaults go in front, so a test's own entry for the same key comes later in the list.
    scenario.preferences.insert(scenario.preferences.begin(), {{"gameOpenCounter", 5}, {"DomainId", 4}});
    scenario.settings["statisticsServer"] = server.Address();
    Launch(scenario);
    // Values that a query cannot carry as they are: the records below expect Sea OS 2 as SeaOS2
    // and A&B=ü as A%26B%3D%C3%BC. The assignment replaces the whole description, so fields not
    // named here fall back to their defaults.
    TheDevice().Info() = {.uniqueId = "id", .operatingSystem = "Sea OS 2", .model = "A&B=ü", .processor = "Fin 64"};
    game.Wait(4.5);
  }

  /// What has been sent since the last call, without the folder that every address starts with.
  Names TakeRecords() {
    while (TheDevice().Http().InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taken once nothing is in flight, or a late request would turn up in the next call's result.
    Names records = server.TakeRequests();
    for (std::string& record : records) {
      EXPECT_THAT(record, StartsWith("/tidecrownapp/"));
      // The search starts at 1 to pass the leading slash: in /tidecrownapp/x?y it finds 13, and 14
      // characters go. Without a second slash, npos + 1 is 0 and the record stays whole.
      record.erase(0, record.find('/', 1) + 1);
    }
    return records;
  }

  // Coins are read when this is called, so call it after the launch and while the balance is still
  // the one that the record was sent with.
  std::string Filled(std::string_view record) const {
    return fmt::format(fmt::runtime(record), fmt::arg("coins", game.Coins()),
                       fmt::arg("version", Application::Version()));
  }

  LoopbackServer server;
};

TEST_F(Telemetry, AFirstLaunchReportsItsSessionItsStatusAndItsFirstOpen) {
  LaunchReporting();
  EXPECT_THAT(
      TakeRecords(),
      IsSupersetOf({
          Filled(
              "send_unpaid_user_session_activity?udid=id&numberOfSessionPlayed=1&data=Session_Start_Time-wembrook-"
              "1700000000-zoma-Last_Played-wembrook-1700000000-zoma-WelcomeOkTap-wembrook-1-zoma-userLevel-wembrook-1"
              "-zoma-User_Coins-wembrook-{coins}-zoma-User_Foods-wembrook-0-zoma-User_Bucks-wembrook-0-zoma-"
              "User_DomainId-wembrook-2-zoma-currentAppVersion-wembrook-{version}-zoma-AdsImpression-wembrook-0"),
          Filled("send_unpaid_user_current_status?udid=id&Play_Start_Date=1700000000&Last_Played=1700000000"
                 "&Total_Sessions=1&Last_Purchase_Time=0&Last_Purchase_Item=0&Last_Purchase_Price=0&User_Level=1"
                 "&User_Coins={coins}&User_Foods=0&User_Bucks=0&User_Energy=0&Country=0&Language=English&Currency=0"
                 "&c1=0&c2=0&c3=0&c4=0&c5=A%26B%3D%C3%BC&c6=SeaOS2&c7={version}&c8=0&c9=Fin64&domain_id=2"),
          Filled(
              "send_unpaid_user_playerprogression_status?udid=id&Event_Id=1&Session_Id=1&Os_Version=SeaOS2&Country=01"
              "&Language=English&Current_App_Version={version}&Session_Time=0&Play_Time=0&Domain_Id=2"
              "&Event_Name=first_open&Play_Start_Date=1700000000"),
      }));

  Networking::getInstance().send_unpaid_user_battle_status(0, 1, 0);
  EXPECT_THAT(
      TakeRecords(),
      ElementsAre(Filled("send_unpaid_user_battle_status?udid=id&Battle_Id=1&Attempt=0&Loose=0&Win=1"
                         "&Total_Sessions=1&User_Bucks=0&User_Coins={coins}&User_Energy=0&User_Foods=0"
                         "&User_Level=1&c1={version}&c2=&c3=&c4=1700000000&c5=&c6=&c7=&c8=&c9=Fin64&Domain_Id=2")));
}

TEST_F(Telemetry, TheSixthLaunchReportsOnlyItsStatusAndANamelessDeviceNothing) {
  LaunchReporting({.preferences = {{"numberOfSessionPlayed", 5}, {"userstats_session_id", 5}}});
  // Leaves no trace in the sixth session: neither a record nor, as checked below, a stored event
  // number.
  UserStats::GetInstance().SendOnce("battle_complete_1");
  Names records = TakeRecords();
  // Advert records are dropped because the exact match that follows is about the session's own
  // records.
  std::erase_if(records, [](const std::string& record) { return record.starts_with("rewarded_ad_status"); });
  EXPECT_THAT(records, ElementsAre(StartsWith("send_unpaid_user_current_status")));
  EXPECT_FALSE(Prefs().HasKey("userstats_event_id"));

  TheDevice().Info().uniqueId = "0";
  Networking::getInstance().sendUnPaidUserCurrentStatus();
  EXPECT_THAT(TakeRecords(), IsEmpty());
}

TEST_F(Telemetry, EveryStepOfANetworkAdvertIsReported) {
  LaunchReporting({.settings = {{"advertNetwork", "local"}}});
  TakeRecords();
  // Changed after the launch, so that PT can only come from a value read when the advert is
  // reported.
  TheDevice().Info().country = "PT";
  WatchNetworkVideo(Ending::Reward);
  // Two of the four belong to the watched advert, 0. A third is the request for advert 1, which
  // already counts one advert shown. Their order of arrival is left open.
  EXPECT_THAT(
      TakeRecords(),
      UnorderedElementsAre(
          Filled(
              "rewarded_ad_status?udid=id&adid=0&total_session=1&total_ad_show=0&request_sent=0&adload_complete=0"
              "&adload_failed=0&ad_show=1&ad_cross=0&ad_click=0&adshow_complete=0&country=PT&adshow_source=TestAdView"
              "&os_version={version}&user_bucks=0&user_coins={coins}&user_foods=0&user_level=1&ad_show_timestamp=4"
              "&c1=0&c2=2&c3=rw&c5=2"),
          ContainsRegex("adid=0.*ad_cross=1&ad_click=0&adshow_complete=1.*&0=TestAdView.*ad_cross_timestamp"),
          ContainsRegex("adid=1.*total_ad_show=1&request_sent=1.*adrequest_source=TestAdView.*request_sent_timestamp"),
          ContainsRegex("adload_complete=1.*&0=0&.*adload_complete_timestamp")));

  MobileAdsManager::ReportInterstitial("SharkFeed");
  EXPECT_THAT(TakeRecords(),
              ElementsAre(ContainsRegex("adid=100000.*adshow_source=SharkFeed.*ad_show_timestamp.*c3=int")));
}

TEST_F(Telemetry, HouseAdvertsReportTheirStartTheirTapsAndTheirEnd) {
  LaunchReporting({.preferences = {{"TotalGameCount", 2}}});
  EXPECT_THAT(TakeRecords(), Contains(ContainsRegex("ad_start_source=HomePanel.*&c2=CrossPromoMini&c3=7")).Times(1));

  // Read before the advert is asked for; the record's c1 must name this one.
  const std::string bundleId = AdLoader::Instance->object.Require<AdsLibrary>().selectedAd->bundleId;
  AskForReward();
  EXPECT_THAT(TakeRecords(),
              ElementsAre(Filled("cross_promo_ad_status?udid=id&adid=2&total_session=1&total_ad_show=2&ad_start=1"
                                 "&ad_closed=0&adshow_complete=0&install_clicked=0&store_open=0&game_open=0&country=01"
                                 "&Language=English&ad_start_source=TestAdView&os_version=SeaOS2&appversion={version}"
                                 "&user_bucks=0&user_coins={coins}&user_foods=0&user_level=2&ad_start_timestamp=4&c1=" +
                                 bundleId + "&c2=CrossPromo&c3=3&c5=2")));

  game.TapWhenReady("adContainerPortrait/onClickAdButton");
  EXPECT_THAT(TakeRecords(), ElementsAre(ContainsRegex("install_clicked=1.*&0=TestAdView.*install_clicked_timestamp")));
  WatchAdvert();
  EXPECT_THAT(TakeRecords(), Contains(ContainsRegex("adshow_complete=1.*adshow_complete_source=TestAdView")).Times(1));
}

TEST_F(Telemetry, EachSecondIsPlayedOnceAndEachMilestoneReportedOnce) {
  LaunchReporting({.preferences = {{"userstats_play_time", 100}}});
  TakeRecords();
  UserStats::GetInstance().SendOnce("battle_complete_1");
  TheDevice().Tick(30);
  // The repeat sends nothing and uses up no number: Event_Id goes 2, 3. Session_Time counts from
  // the launch, 4 then 34, and Play_Time adds the stored 100, giving 104 and 134.
  UserStats::GetInstance().SendOnce("battle_complete_1");
  UserStats::GetInstance().SendOnce("product_buy_1");
  EXPECT_THAT(TakeRecords(), UnorderedElementsAre(ContainsRegex("Event_Id=2&.*Session_Time=4&Play_Time=104&"),
                                                  ContainsRegex("Event_Id=3&.*Session_Time=34&Play_Time=134&")));
  // The vault is read from disk below, so pending writes must land first.
  TheDevice().FlushFiles();
  EXPECT_EQ(platform::ReadFile(dataFolder.path / "eventsvault.json"), R"(["battle_complete_1","product_buy_1"])");

  game.Relaunch().Wait(0.5);
  EXPECT_TRUE(UserStats::GetInstance().IsKeyPresent("product_buy_1"));
  EXPECT_FALSE(UserStats::GetInstance().IsKeyPresent("Product_buy_1"));
}

TEST_F(Telemetry, ADamagedVaultStartsEmpty) {
  // Text cut short, an array with a number in it, and an object in place of an array. None may
  // leave old in the vault, even where it could be read.
  for (const char* damaged : {R"(["old")", R"(["old", 2])", R"({"old": "old"})"}) {
    platform::ReplaceFile(dataFolder.path / "eventsvault.json", damaged);
    Launch();
    game.Wait(0.5);
    UserStats::GetInstance().SendOnce("new");
    TheDevice().FlushFiles();
    EXPECT_EQ(platform::ReadFile(dataFolder.path / "eventsvault.json"), R"(["new"])") << damaged;
  }
}

}  // namespace
