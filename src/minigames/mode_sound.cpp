/*
 * Loads the clips and plays the music for the sound players of both mini-games.
 */
#include "minigames/mode_sound.h"

#include "engine/scene/random.h"

SoundRef ModeSound::GetRandomAttackSFX() const { return Random::Pick(AttackSFX); }

SoundRef ModeSound::Clip(const std::string& path) { return Resources::LoadSound("Sounds/" + path); }

std::vector<SoundRef> ModeSound::Clips(const std::string& stem, int count) {
  std::vector<SoundRef> clips;
  // Numbering starts at 0: a count of 4 loads AttackSFX0 to AttackSFX3.
  for (int i = 0; i < count; ++i) clips.push_back(Clip(stem + std::to_string(i)));
  return clips;
}

void ModeSound::PlayMusic(const SoundRef& music) {
  backgroundAudioSource->clip = music;
  backgroundAudioSource->Play();
}
