/*
 * Asks for a store review at set entries and remembers the outcome in the preferences. Start()
 * copies the entry counter, Rate() weighs it against the stored reminder and the rated flag, and a
 * request that passes moves the reminder on. The flag is set once the review flow has been
 * launched with success, or at once on devices up to API level 20, and it ends all later requests.
 */
#include "services/prompts/rate_game.h"

#include "core/constants.h"
#include "core/log.h"
#include "engine/scene/engine.h"
#include "platform/analytics.h"
#include "platform/device_info.h"

namespace Marlo {
namespace {

constexpr int kLastLevelWithoutReviews = 20;

int GetSDKInt() { return TheDevice().Info().apiLevel; }

const char* Spelled(bool value) { return value ? "True" : "False"; }

}  // namespace

RateGame& RateGame::Instance() {
  if (!instance) instance = Object::Create("RateGame").Add<RateGame>();
  return *instance;
}

void RateGame::OnCreate() {
  if (instance) return;

  instance = this;
  object.KeepAcrossLevels();
}

void RateGame::Start() {
  GameOpenCounter = Prefs().GetInt(Constants::SessionCounter);
  remindRating = 2;
}

bool RateGame::RateGameIfEligible() {
  const bool eligible = Rate();
  Log::F("RateGame: RateGameIfEligible. eligible: {}", Spelled(eligible));
  return eligible;
}

void RateGame::RateGameIfEligibleAtDelay(float delay) {
  Log::F("RateGame: RateGameIfEligibleAtDelay. delay: {}", delay);
  CallAfter(delay, [this] { RateGameIfEligible(); });
}

bool RateGame::Rate() {
  const int reminder = Prefs().GetInt(REMIND_RATING, remindRating);
  const bool rated = Prefs().GetInt(IS_APP_RATED) == 1;
  Log::F("RateGame: Game open: {}, remind rating: {}, is app rated: {}", GameOpenCounter, reminder, Spelled(rated));
  // With nothing stored, entry 2 passes (2 > 2 is false) and moves the reminder to 4. Unless rated
  // by then, entry 4 passes as well and moves it to 6.
  if (reminder > GameOpenCounter || (GameOpenCounter != 2 && GameOpenCounter != 4) || rated) return false;

  RateAndroid();
  IncrementRemindRating();
  return true;
}

void RateGame::IncrementRemindRating() {
  Prefs().SetInt(REMIND_RATING, Prefs().GetInt(REMIND_RATING, remindRating) + remindRating);
}

void RateGame::RateAndroid() {
  Log::L("RateGame: RateAndroid");
  GetSDKInt() <= kLastLevelWithoutReviews ? AppRated() : InitiateInAppRatingFlow();
}

void RateGame::InitiateInAppRatingFlow() {
  const auto onLaunched = Guarded([this](bool succeeded) {
    if (succeeded) AppRated();
  });
  // A failed request or launch leaves the flag unset, so a later eligible entry can ask again.
  TheDevice().Analytics().RequestReviewFlow([onLaunched](bool succeeded) {
    if (succeeded) TheDevice().Analytics().LaunchReviewFlow(onLaunched);
  });
}

void RateGame::AppRated() { Prefs().SetInt(IS_APP_RATED, 1); }

}  // namespace Marlo
