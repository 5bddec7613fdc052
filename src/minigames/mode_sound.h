#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

/// What the two mini-games' sound players share. Each goes with its level, so its music plays there and nowhere else.
class ModeSound : public Component {
 public:
  Ref<AudioSource> sfxAuidoSource;
  Ref<AudioSource> backgroundAudioSource;

  SoundRef bg;
  std::vector<SoundRef> AttackSFX = Clips("Main/AttackSFX", 4);
  SoundRef DeathSFX = Clip("Main/DeathSFX");
  SoundRef PlayButton = Clip("Main/PlayButton");
  SoundRef VictorySFX = Clip("Main/VictorySFX");
  SoundRef DefeatSFX = Clip("Main/DefeatSFX");

  void PlaySFX(const SoundRef& clip) { sfxAuidoSource->PlayOneShot(clip); }
  void StopSFX() { sfxAuidoSource->Stop(); }
  SoundRef GetRandomAttackSFX() const;
  void PlayPlayerDeathSFX() { PlaySFX(DeathSFX); }
  void PlayVictorySFX() { PlaySFX(VictorySFX); }
  void PlayDefeatSFX() { PlaySFX(DefeatSFX); }
  void PlayBackGroundAudio() { PlayMusic(bg); }

 protected:
  /// Paths are under Sounds/.
  static SoundRef Clip(const std::string& path);
  static std::vector<SoundRef> Clips(const std::string& stem, int count);
  void PlayMusic(const SoundRef& music);
};

/// Gives the level a sound player of that class, with its two sources.
template <class Player>
Player& AddModeSound(std::string name) {
  Object& object = Object::Create(std::move(name));
  auto& player = object.Add<Player>();
  player.sfxAuidoSource = object.Add<AudioSource>();
  player.backgroundAudioSource = object.Add<AudioSource>();
  player.backgroundAudioSource->loops = true;
  return player;
}
