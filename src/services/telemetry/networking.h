#pragma once

#include <string>
#include <string_view>

namespace Marlo {

/// The steps of a network advert that a record reports, each 0 or 1.
struct AdStatus {
  int request_sent = 0;
  int adload_complete = 0;
  int adload_failed = 0;
  int ad_show = 0;
  int ad_cross = 0;
  int ad_click = 0;
  int adshow_complete = 0;
};

/// The same for a house advert.
struct CrossPromoStatus {
  int ad_start = 0;
  int ad_closed = 0;
  int adshow_complete = 0;
  int install_clicked = 0;
  int store_open = 0;
  int game_open = 0;
};

/// Reports sessions, matches and adverts to the statistics server, one request a record. No call waits or can fail.
class Networking {
 public:
  static constexpr std::string_view serverFolderName = "tidecrownapp";

  static Networking& getInstance();

  // Counted for this run of the game.
  int total_ad_show_counter = 0;
  int total_int_ad_show_counter = 0;
  int total_cross_promo_ad_show_counter = 0;

  // The advert code sets these before it reports a show.
  std::string cross_promo_ad_bundle_id;
  std::string cross_promo_ad_category;
  std::string cross_promo_ad_type;
  std::string cross_promo_ad_source = "0";
  std::string video_ad_source = "0";
  int videoAdImpression = 0;
  int selectedAd = 0;

  /// Opens the session: once for each launch.
  void SetGameStatus();
  /// Only in the first five sessions.
  void sendUserActivity(std::string_view activityName);
  void sendUnPaidUserCurrentStatus();
  /// (1, 0, 0) when a match starts; (0, won, lost) when it ends.
  void send_unpaid_user_battle_status(int p_attempt, int p_win, int p_loose);
  void sendUserAdStatus(const AdStatus& status, std::string_view source, bool isRewardedAd);
  void sendUserCrossPromoAdStatus(const CrossPromoStatus& status, std::string_view source);
};

}  // namespace Marlo
