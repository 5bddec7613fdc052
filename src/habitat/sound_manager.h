#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace _Emberwood::Scripts {

/// The habitat's own sound effects.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  Ref<AudioSource> _audioSource;
  SoundRef collectCrab = Clip("collectCrab");
  SoundRef unlockHabitat = Clip("unlockHabitat");
  SoundRef habitatBuyProgression = Clip("habitatBuyProgression");
  SoundRef coinFlipping = Clip("coinFlipping");
  SoundRef coinFlyToStorage = Clip("coinFlyToStorage");
  SoundRef eggHatch = Clip("eggHatch");
  /// Each a note higher than the one before.
  std::vector<SoundRef> feedSoundList;

  /// A clip of Sounds/Habitat.
  static SoundRef Clip(const std::string& name) { return Resources::LoadSound("Sounds/Habitat/" + name); }
  /// Plays one of the level's clips: `Play(&SoundManager::collectCrab)`. Silent once the level is closing.
  static void Play(SoundRef SoundManager::*clip) {
    if (Instance && Instance->IsRunning()) Instance->PlaySFX((*Instance).*clip);
  }
  /// Over whatever is playing.
  void PlaySFX(const SoundRef& clip) { _audioSource->PlayOneShot(clip); }

 private:
  void OnCreate() override;
};

/// Gives the level its effects and its music.
void AddSound();

}  // namespace _Emberwood::Scripts
