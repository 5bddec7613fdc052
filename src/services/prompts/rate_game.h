#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace Marlo {

/// Asks for a store review when it was started at the second or the fourth entry to level 0, until one went through.
class RateGame : public Component {
 public:
  static constexpr std::string_view IS_APP_RATED = "isAppRated";
  static constexpr std::string_view REMIND_RATING = "remindRating";

  /// Made on first use, and kept across levels. It reads the entry counter once, when it starts, so the call that made
  /// it is never eligible.
  static RateGame& Instance();

  /// Answers whether a review was asked for.
  bool RateGameIfEligible();
  void RateGameIfEligibleAtDelay(float delay);

 private:
  void OnCreate() override;
  void Start() override;

  bool Rate();
  void RateAndroid();
  void IncrementRemindRating();
  void InitiateInAppRatingFlow();
  void AppRated();

  static inline Ref<RateGame> instance;
  int remindRating = 0;
  int GameOpenCounter = 0;
};

}  // namespace Marlo
