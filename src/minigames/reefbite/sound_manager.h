/*
 * Gathers the sounds of the mode in one component that the rest of the mode reaches through
 * `Instance`. Clips are fetched as the component is built, and callers either name one for PlaySFX
 * or use a method that draws one from a group. The two tunes follow the match by way of
 * OnGameStart.
 */
#pragma once

#include "minigames/mode_sound.h"

namespace Reefbite2 {

/// Reefbite's effects and its two tunes: a calm one from the start of the level, and the match's.
class SoundManager : public ModeSound {
 public:
  static inline Ref<SoundManager> Instance;

  // `bg` is inherited, so it is set in the constructor and not by an initializer like the clips
  // below.
  SoundManager() { bg = Clip("Reefbite/bg"); }

  SoundRef startBG = Clip("Reefbite/startBG");
  SoundRef victoryBreachSFX = Clip("Reefbite/victoryBreachSFX");
  SoundRef SplashSFX = Clip("Main/SharkJumpSFX");
  SoundRef ScreamSFX = Clip("Reefbite/ScreamSFX");
  SoundRef CoinFlyFX = Clip("Main/CoinFlyFX");
  SoundRef sharkHitSFX = Clip("Reefbite/sharkHitSFX");
  SoundRef criticalHealthSFX = Clip("Reefbite/criticalHealthSFX");
  SoundRef tapBtn = Clip("Main/TapButton");
  std::vector<SoundRef> ScreamMaleFXs = Clips("Main/PanicSFX", 4);
  std::vector<SoundRef> ScreamFemaleFXs = Clips("Main/femalePanicSFX", 4);
  std::vector<SoundRef> panicScubaSFXs = Clips("Reefbite/panicScubaSFXs", 3);
  std::vector<SoundRef> panicBirdSFXs = Clips("Reefbite/panicBirdSFXs", 3);

  void PlayPlayerSplashSFX() { PlaySFX(SplashSFX); }
  /// After 0.4 seconds.
  void PlayScream();
  // Draws anew at each call, so the same clip may come twice running.
  void PlayRandomSFX(const std::vector<SoundRef>& clips);
  void panicMaleSFX() { PlayRandomSFX(ScreamMaleFXs); }
  void panicFemaleSFX() { PlayRandomSFX(ScreamFemaleFXs); }
  void PanicScubaSFX() { PlayRandomSFX(panicScubaSFXs); }
  void PanicBirdSFX() { PlayRandomSFX(panicBirdSFXs); }

  void PlayStartBackGroundAudio() { PlayMusic(startBG); }
  // Acts on the source and not on a clip, so it silences whatever tune that source is playing.
  void StopStartBackGroundAudio() { backgroundAudioSource->Stop(); }
  void OnGameStart() { PlayBackGroundAudio(); }

 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace Reefbite2
