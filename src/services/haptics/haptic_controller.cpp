/*
 * Turns game events into vibrations of a fixed length in milliseconds. An event function passes
 * its label and length to Play, which checks HapticEnabled and drops a length of zero; Vibrate
 * then checks the player's preference and drives the device. The functions that take intensity and
 * sharpness end in the debug log instead and reach no motor.
 */
#include "services/haptics/haptic_controller.h"

#include "core/constants.h"
#include "engine/scene/engine.h"
#include "platform/vibrator.h"

namespace Marlo::HapticController {
namespace {

constexpr int kStandard = platform::Vibrator::kStandardMilliseconds;
constexpr int kNone = 0;

// A missing preference reads as 1, so vibration stays on until 0 is stored.
bool IsWanted() { return Prefs().GetInt(Constants::vibration, 1) != 0; }

bool IsAvailableFor(std::string_view label) {
  if (!HapticEnabled) DebugLog(fmt::format("QuelLog: {} Only Works on iOS/Android.", label));
  return HapticEnabled;
}

// The availability check runs first, so with HapticEnabled false even an event of length kNone
// leaves its line in the log.
void Play(std::string_view label, int milliseconds) {
  if (IsAvailableFor(label) && milliseconds != kNone) Vibrate(milliseconds);
}

void LogShaped(std::string_view label, float intensity, float sharpness, double duration, double startDelay) {
  DebugLog(
      fmt::format("QuelLog: {} Only Works on iOS. {}-{}-{}-{}", label, intensity, sharpness, duration, startDelay));
}

// Fail would land in the default and get 0; PlayHaptic doesn't ask for it, since that type is
// played as a pattern and has no single length.
int LengthOf(Type type) {
  switch (type) {
    case Type::Light:
      return 20;
    case Type::Medium:
      return 30;
    case Type::Heavy:
    case Type::Warning:
      return 40;
    case Type::Soft:
      return 17;
    case Type::Rigid:
      return 45;
    case Type::Success:
      return 50;
    default:
      return kNone;
  }
}

}  // namespace

// Tests the preference only, so a direct call still vibrates when HapticEnabled is false.
void Vibrate(int milliseconds) {
  if (IsWanted()) TheDevice().Vibrator().Vibrate(milliseconds);
}

void Vibrate() { Vibrate(kStandard); }

void PlayHaptic(Type type) {
  // A pattern can't go through Play, so the Fail branch repeats both gates itself: availability
  // first, then the preference.
  if (type != Type::Fail) {
    Play("PlayHaptic", LengthOf(type));
  } else if (IsAvailableFor("PlayHaptic") && IsWanted()) {
    TheDevice().Vibrator().VibratePattern({0, 50, 60, 80});
  }
}

void PlayTapHaptic(float) { Play("PlayTapHaptic", kStandard); }
void PlayFatLadyJumpStartHaptic() { Play("PlayFatLadyJumpStartHaptic", kNone); }
void PlayFatLadyLandHaptic() { Play("PlayFatLadyLandHaptic", kStandard); }
void PlaySharkJumpStartHaptic() { Play("PlaySharkJumpStartHaptic", kNone); }
void PlaySharkLandHaptic() { Play("PlaySharkLandHaptic", kStandard); }
void PlayHitJellyFishHaptic(float) { Play("PlayHitJellyFishHaptic", kStandard); }
void PlayHitSmallFishHaptic() { Play("PlayHitSmallFishHaptic", 2); }
void PlayHitSharkHaptic() { Play("PlayHitSharkHaptic", 75); }
void PlayHitBirdHaptic() { Play("PlayHitBirdHaptic", 50); }
void PlayJumpHaptic(float) { Play("PlayJumpHaptic", 60); }
void PlayEvolveHaptic() { Play("PlayEvolveHaptic", 100); }

void PlayCustomHaptic(float intensity, float sharpness, double duration, double startDelay) {
  LogShaped("PlayCustomHaptic", intensity, sharpness, duration, startDelay);
}

void PlayDiscreteHaptic(float intensity, float sharpness, double startDelay) {
  LogShaped("PlayDiscreteHaptic", intensity, sharpness, 0, startDelay);
  // Logs a second line with the same values under the other label.
  PlayCustomHaptic(intensity, sharpness, 0, startDelay);
}

void PlayContinuousHaptic(float intensity, float sharpness, double duration, double startDelay) {
  LogShaped("PlayContinuousHaptic", intensity, sharpness, duration, startDelay);
  PlayCustomHaptic(intensity, sharpness, duration, startDelay);
}

void GenerateHapticFromPattern(std::string_view) { DebugLog("QuelLog: Only Works on iOS."); }

void StartHapticEngine() { DebugLog("QuelLog: StartHapticEngine Only Works on iOS."); }

void Init() { StartHapticEngine(); }

}  // namespace Marlo::HapticController
