/*
 * Builds the records of sessions, matches and adverts and hands each to sendDataToServer with the
 * name of its table. SetGameStatus opens the session: it stores the start time and raises the
 * session counter, which the records read back from the preferences, so it has to run before them.
 * Every record reads the device facts anew and passes its fields through JoinFields in a fixed
 * order. The advert records also choose two of their keys, for the source and the time, by the
 * step they report.
 */
#include "services/telemetry/networking.h"

#include "core/constants.h"
#include "core/delimited_text.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/adverts/video_ads_manager.h"
#include "services/counters.h"
#include "services/cross_promo/cross_promo_report.h"
#include "services/telemetry/telemetry_record.h"

namespace Marlo {
namespace {

constexpr std::string_view kSessionsKey = "numberOfSessionPlayed";
constexpr std::string_view kFirstPlayedKey = "fristTimePlayedDateStr";
constexpr std::string_view kSessionStartKey = "sessionStartTimeStamp";
constexpr int kLastSessionWithActivity = 5;

int Sessions() { return Prefs().GetInt(kSessionsKey); }
std::string FirstPlayed() { return Prefs().GetString(kFirstPlayedKey, "0"); }
std::string SessionStart() { return Prefs().GetString(kSessionStartKey, "0"); }
// Without a stored start the result is the whole of GetTime(), since "0" and a text that is no
// number both count as 0. A clock that is set back gives a negative number.
int64_t SessionSeconds() { return int64_t{AppDelegate::GetTime()} - TryParseInt(SessionStart()).value_or(0); }

/// The keys under which an advert record carries its source and its time; the server knows "0" as no column.
struct StepKeys {
  std::string_view source;
  std::string_view time;
};

// The first matching test decides, so their order matters. With request_sent and ad_show both 1, a
// rewarded advert gets the request keys and any other advert the show keys. A record with no step
// set falls back to the request time.
StepKeys KeysOf(const AdStatus& status, bool isRewardedAd) {
  constexpr StepKeys kShow{"adshow_source", "ad_show_timestamp"};
  if (status.ad_show && !isRewardedAd) return kShow;
  if (status.request_sent) return {"adrequest_source", "request_sent_timestamp"};
  if (status.adload_complete || status.adload_failed) return {"0", "adload_complete_timestamp"};
  if (status.ad_show) return kShow;
  if (status.ad_cross) return {"0", "ad_cross_timestamp"};
  if (status.ad_click) return {"0", "ad_click_timestamp"};
  if (status.adshow_complete) return {"0", "adshow_complete_timestamp"};
  return {"0", "request_sent_timestamp"};
}

// store_open and game_open have no keys of their own: a record with only these set puts its time
// under ad_start_timestamp and its source under "0".
StepKeys KeysOf(const CrossPromoStatus& status) {
  if (status.ad_start) return {"ad_start_source", "ad_start_timestamp"};
  if (status.ad_closed) return {"0", "ad_closed_timestamp"};
  if (status.adshow_complete) return {"adshow_complete_source", "adshow_complete_timestamp"};
  if (status.install_clicked) return {"0", "install_clicked_timestamp"};
  return {"0", "ad_start_timestamp"};
}

}  // namespace

Networking& Networking::getInstance() { return ProcessState<Networking>(); }

void Networking::SetGameStatus() {
  const std::string now = std::to_string(AppDelegate::GetTime());
  // Read before the counter is raised, as the first session could not be told from the others
  // afterwards.
  const bool isFirstSession = Sessions() == 0;
  if (isFirstSession) Prefs().SetString(kFirstPlayedKey, now);
  RaiseCounter(kSessionsKey);
  // The activity record below reads this stamp back through SessionStart(), so it must be stored
  // first.
  Prefs().SetString(kSessionStartKey, now);

  sendUserActivity(isFirstSession ? "WelcomeOkTap" : "GameStart");
  sendUnPaidUserCurrentStatus();
}

void Networking::sendUserActivity(std::string_view activityName) {
  // SetGameStatus has already counted the running session, so the first one is 1 and the fifth
  // still reports.
  if (Sessions() > kLastSessionWithActivity) return;

  const DeviceFacts device = DeviceFacts::Read();
  // These fields travel inside the single query parameter `data`, so they are joined with words: =
  // and & would split them into parameters of their own. Two fields would read
  // Last_Played-wembrook-100-zoma-userLevel-wembrook-7. The activity name is itself a key, and its
  // value counts from 1: an activity in the very second the session opens reports 1, not 0.
  const std::string data = JoinFields(
      {
          {"Session_Start_Time", SessionStart()},
          {"Last_Played", AppDelegate::GetTime()},
          {activityName, SessionSeconds() + 1},
          {"userLevel", TotalGameCount()},
          {"User_Coins", ResourcesData::Coins()},
          {"User_Foods", 0},
          {"User_Bucks", 0},
          {"User_DomainId", device.domain},
          {"currentAppVersion", device.appVersion},
          {"AdsImpression", videoAdImpression},
      },
      "-wembrook-", "-zoma-");
  sendDataToServer("send_unpaid_user_session_activity", device.udid,
                   fmt::format("numberOfSessionPlayed={}&data={}", Sessions(), data));
}

// The fields given as 0 are constants that hold their place in the record. Play_Start_Date is "0"
// until SetGameStatus has stored the time of the first session.
void Networking::sendUnPaidUserCurrentStatus() {
  const DeviceFacts device = DeviceFacts::Read();
  const std::string data = JoinFields({
      {"Play_Start_Date", FirstPlayed()},
      {"Last_Played", AppDelegate::GetTime()},
      {"Total_Sessions", Sessions()},
      {"Last_Purchase_Time", 0},
      {"Last_Purchase_Item", 0},
      {"Last_Purchase_Price", 0},
      {"User_Level", TotalGameCount()},
      {"User_Coins", ResourcesData::Coins()},
      {"User_Foods", 0},
      {"User_Bucks", 0},
      {"User_Energy", 0},
      {"Country", 0},
      {"Language", device.language},
      {"Currency", 0},
      {"c1", 0},
      {"c2", 0},
      {"c3", 0},
      {"c4", 0},
      {"c5", device.model},
      {"c6", device.os},
      {"c7", device.appVersion},
      {"c8", 0},
      {"c9", device.processor},
      {"domain_id", device.domain},
  });
  sendDataToServer("send_unpaid_user_current_status", device.udid, data);
}

// Battle_Id is the game count at the moment of the call, so the start and end records of a match
// share it only while that count stays the same between them.
void Networking::send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose) {
  const DeviceFacts device = DeviceFacts::Read();
  const std::string data = JoinFields({
      {"Battle_Id", TotalGameCount()},
      {"Attempt", p_attempt},
      {"Loose", p_loose},
      {"Win", p_win},
      {"Total_Sessions", Sessions()},
      {"User_Bucks", 0},
      {"User_Coins", ResourcesData::Coins()},
      {"User_Energy", 0},
      {"User_Foods", 0},
      {"User_Level", TotalGameCount()},
      {"c1", device.appVersion},
      {"c2", ""},
      {"c3", ""},
      {"c4", FirstPlayed()},
      {"c5", ""},
      {"c6", ""},
      {"c7", ""},
      {"c8", ""},
      {"c9", device.processor},
      {"Domain_Id", device.domain},
  });
  sendDataToServer("send_unpaid_user_battle_status", device.udid, data);
}

void Networking::sendUserAdStatus(const AdStatus& status, std::string_view source, bool isRewardedAd) {
  const DeviceFacts device = DeviceFacts::Read();
  const StepKeys keys = KeysOf(status, isRewardedAd);
  // The two kinds of advert are numbered by separate stored counters, and the one for adverts
  // without a reward begins at IntAdCountStart while nothing is stored.
  const int adId = isRewardedAd ? Prefs().GetInt(VideoAdsManager::AdCounterKey)
                                : Prefs().GetInt(MobileAdsManager::IntAdCounterKey, Constants::IntAdCountStart);
  // The source and the time land under different keys from one step to the next. Where the source
  // key is "0", the value is still sent under it.
  const std::string data = JoinFields({
      {"adid", adId},
      {"total_session", Sessions()},
      {"total_ad_show", isRewardedAd ? total_ad_show_counter : total_int_ad_show_counter},
      {"request_sent", status.request_sent},
      {"adload_complete", status.adload_complete},
      {"adload_failed", status.adload_failed},
      {"ad_show", status.ad_show},
      {"ad_cross", status.ad_cross},
      {"ad_click", status.ad_click},
      {"adshow_complete", status.adshow_complete},
      {"country", device.country},
      {keys.source, source},
      {"os_version", device.appVersion},
      {"user_bucks", 0},
      {"user_coins", ResourcesData::Coins()},
      {"user_foods", 0},
      {"user_level", TotalGameCount()},
      {keys.time, SessionSeconds()},
      {"c1", selectedAd},
      {"c2", device.domain},
      {"c3", isRewardedAd ? "rw" : "int"},
      {"c5", device.domain},
  });
  // Both kinds of advert go to this table; c3 tells them apart, as rw or int.
  sendDataToServer("rewarded_ad_status", device.udid, data);
}

// The bundle id, category and type come from the public members and not from the arguments, so
// these must describe the right advert before the call.
void Networking::sendUserCrossPromoAdStatus(const CrossPromoStatus& status, std::string_view source) {
  const DeviceFacts device = DeviceFacts::Read();
  const StepKeys keys = KeysOf(status);
  const std::string data = JoinFields({
      {"adid", Prefs().GetInt(kCrossPromoAdCounterKey, 1)},
      {"total_session", Sessions()},
      {"total_ad_show", total_cross_promo_ad_show_counter},
      {"ad_start", status.ad_start},
      {"ad_closed", status.ad_closed},
      {"adshow_complete", status.adshow_complete},
      {"install_clicked", status.install_clicked},
      {"store_open", status.store_open},
      {"game_open", status.game_open},
      {"country", device.country},
      {"Language", device.language},
      {keys.source, source},
      {"os_version", device.os},
      {"appversion", device.appVersion},
      {"user_bucks", 0},
      {"user_coins", ResourcesData::Coins()},
      {"user_foods", 0},
      {"user_level", TotalGameCount()},
      {keys.time, SessionSeconds()},
      {"c1", cross_promo_ad_bundle_id},
      {"c2", cross_promo_ad_category},
      {"c3", cross_promo_ad_type},
      {"c5", device.domain},
  });
  sendDataToServer("cross_promo_ad_status", device.udid, data);
}

}  // namespace Marlo
