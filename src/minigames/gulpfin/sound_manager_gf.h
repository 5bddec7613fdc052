/*
 * Holds Gulpfin's clips and plays them through PlaySFX, either by the named methods or by passing
 * a public clip, as the player's controller does with powerClock.
 */
#pragma once

#include "engine/scene/first_instance.h"
#include "minigames/mode_sound.h"

/// Gulpfin's music, which starts with the level, and its effects.
class SoundManagerGF : public ModeSound {
 public:
  static inline Ref<SoundManagerGF> Instance;

  // Chosen in the constructor, so that it is set before OnCreate starts the music.
  SoundManagerGF() { bg = Clip("Gulpfin/bg"); }

  SoundRef SharkDeathSFX = Clip("Gulpfin/SharkDeathSFX");
  SoundRef healthPickUpSFX = Clip("Gulpfin/healthPickUpSFX");
  SoundRef evolveSFX = Clip("Gulpfin/evolveSFX");
  SoundRef splash = Clip("Main/SharkJumpSFX");
  SoundRef powerClock = Clip("Gulpfin/powerClock");
  SoundRef timeWarningSFX = Clip("Gulpfin/timeWarningSFX");
  SoundRef timeFinishedSFX = Clip("Gulpfin/timeFinishedSFX");

  void PlaySharkDeathSFX() { PlaySFX(SharkDeathSFX); }
  void PlayEvolveSFX() { PlaySFX(evolveSFX); }
  void PlayPlayerSplashSFX() { PlaySFX(splash); }
  void PlayHealthPickUpSFX() { PlaySFX(healthPickUpSFX); }
  void PlayWarningSFX() { PlaySFX(timeWarningSFX); }
  void PlayFinishedSFX() { PlaySFX(timeFinishedSFX); }

 private:
  void OnCreate() override {
    // Only the manager that registers as the first starts the music, so a second one does not play
    // over it.
    if (RegisterFirst(Instance, *this)) PlayBackGroundAudio();
  }
};
