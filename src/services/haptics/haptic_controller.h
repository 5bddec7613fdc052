#pragma once

#include <string_view>

/// The game's vibrations, by event. All are silent while the player's vibration setting is off.
namespace Marlo::HapticController {

enum class Type { Light, Medium, Heavy, Soft, Rigid, Fail, Success, Warning };

inline bool HapticEnabled = true;

/// Replaces a vibration that is still running.
void Vibrate(int milliseconds);
/// The device's standard short vibration.
void Vibrate();

void PlayHaptic(Type type);
void PlayTapHaptic(float alpha = 0);
void PlayFatLadyJumpStartHaptic();
void PlayFatLadyLandHaptic();
void PlaySharkJumpStartHaptic();
void PlaySharkLandHaptic();
void PlayHitJellyFishHaptic(float duration = 0);
void PlayHitSmallFishHaptic();
void PlayHitSharkHaptic();
void PlayHitBirdHaptic();
void PlayJumpHaptic(float duration = 0);
void PlayEvolveHaptic();

// This device has no motor with intensity and sharpness, so these only write to the debug log. Times are seconds.
void PlayCustomHaptic(float intensity, float sharpness, double duration, double startDelay);
void PlayDiscreteHaptic(float intensity, float sharpness, double startDelay);
void PlayContinuousHaptic(float intensity, float sharpness, double duration, double startDelay);
void GenerateHapticFromPattern(std::string_view pattern);
void StartHapticEngine();
void Init();

}  // namespace Marlo::HapticController
