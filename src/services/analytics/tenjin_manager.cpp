/*
 * Connects attribution and keeps a conversion value that grows with advert impressions. Each
 * impression adds an amount that shrinks as the value climbs; the sum is capped and stored with
 * its fraction, so small steps add up across runs. A new whole number is sent to analytics while
 * the install is within its configured lifetime.
 */
#include "services/analytics/tenjin_manager.h"

#include "core/tag_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "platform/analytics.h"
#include "services/analytics/firebase_manager.h"
#include "services/local_clock.h"

namespace Marlo {
namespace {

constexpr std::string_view kValueKey = "ConversionValue";
constexpr std::string_view kLastSentKey = "LastSentConversionValue";
constexpr std::string_view kIsTrackedKey = "IsInstallTracked";
constexpr std::string_view kInstallTimeKey = "InstallDateTime";
constexpr float kHighestValue = 63;
constexpr int kMostHalvings = 9;

void Connect() { TheDevice().Analytics().ConnectAttribution(TheDevice().Setting("tenjinApiKey")); }

/// 1 below the threshold, then half as much for each band of `step` above it.
float IncrementAt(float value, double threshold, double step) {
  // With a threshold of 10 and a step of 5, a value of 9 gains 1, 12 gains 0.5 and 17 gains 0.25.
  // From 55 on, past the ninth halving, nothing is added.
  for (int halvings = 0; halvings <= kMostHalvings; ++halvings) {
    if (value < threshold + halvings * step) return std::ldexp(1.0f, -halvings);
  }
  return 0;
}

}  // namespace

void TenjinManager::OnCreate() {
  if (RegisterFirst(Instance, *this)) object.KeepAcrossLevels();
  conversionValue = Prefs().GetFloat(kValueKey);
}

void TenjinManager::Init() {
  if (!TagManager::IsTenjinEnabled()) return;

  initialized = true;
  Connect();
}

void TenjinManager::OnApplicationPause(bool paused) {
  // Each return to the foreground connects again, but not before Init has found the switch on.
  if (!paused && initialized) Connect();
}

void TenjinManager::IncrementConversionValueForImpression() {
  conversionValue += IncrementAt(conversionValue, TagManager::GetInitialCVThresholdForImpression(),
                                 TagManager::GetCVStepForImpression());
  StoreAndUpdateConversionValue();
}

void TenjinManager::StoreAndUpdateConversionValue() {
  conversionValue = std::min(conversionValue, kHighestValue);
  Prefs().SetFloat(kValueKey, conversionValue);
  // With 4 sent last, 4.5 is only stored, while 5.0 goes on.
  if (std::floor(conversionValue) > Prefs().GetInt(kLastSentKey)) CheckAndUpdateConversionTracking();
}

void TenjinManager::CheckAndUpdateConversionTracking() {
  // The first pass only starts the clock. The last sent value stays unchanged, so the next
  // impression comes back here and can send.
  if (Prefs().GetInt(kIsTrackedKey) == 0) {
    Prefs().SetInt(kIsTrackedKey, 1);
    LocalClock::Stamp(kInstallTimeKey);
    return;
  }

  const auto age = LocalClock::TicksSince(kInstallTimeKey);
  // The lifetime is in hours: 24 allows 86400 seconds' worth of ticks. A missing age also ends
  // here, with nothing marked as sent.
  if (!age || *age > TagManager::GetConversionValueLifetime() * 3600.0 * LocalClock::kTicksPerSecond) return;

  const int wholeValue = static_cast<int>(conversionValue);
  Prefs().SetInt(kLastSentKey, wholeValue);
  FirebaseManager::GetInstance().Analytics_ConversionValueUpdated(wholeValue);
}

}  // namespace Marlo
