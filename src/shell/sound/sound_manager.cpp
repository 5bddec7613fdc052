/*
 * Plays level 0's music and effects through two sources that AddSoundManager makes: a looping one
 * for music and one for effects. Interface sounds take another path, through a source that
 * PlaySound makes on first use, so they need no SoundManager in the level.
 */
#include "shell/sound/sound_manager.h"

#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"

SoundRef SoundManager::Clip(const std::string& name) { return Resources::LoadSound("Sounds/Main/" + name); }

// Files are numbered from 0: "AttackSFX" with a count of 4 loads AttackSFX0 to AttackSFX3.
std::vector<SoundRef> SoundManager::Clips(const std::string& stem, int count) {
  std::vector<SoundRef> clips;
  for (int i = 0; i < count; ++i) clips.push_back(Clip(stem + std::to_string(i)));
  return clips;
}

void SoundManager::OnCreate() { RegisterFirst(sharedInstance, *this); }

void SoundManager::PlayMusic(const SoundRef& music) {
  // There is one music source, so a new track replaces the current one.
  backgroundAudioSource->clip = music;
  backgroundAudioSource->Play();
}

void SoundManager::PlaySFX(const SoundRef& audioClip) { sfxAuidoSource->PlayOneShot(audioClip); }

void SoundManager::PlayBiteSound(const SoundRef& audioClip) {
  // A bite that comes while the source is busy is dropped, not queued, so a burst of bites does
  // not pile up.
  if (sfxAuidoSource->IsPlaying()) return;

  sfxAuidoSource->clip = audioClip;
  sfxAuidoSource->Play();
}

SoundRef SoundManager::GetRandomAttackSFX() const { return Random::Pick(AttackSFX); }
SoundRef SoundManager::GetRandomSharkBiteSFX() const { return Random::Pick(SharkBiteSFX); }
SoundRef SoundManager::GetRandomPanicSFX() const { return Random::Pick(PanicSFX); }
SoundRef SoundManager::GetRandomFemalePanicSFX() const { return Random::Pick(femalePanicSFX); }

SoundManager& AddSoundManager() {
  Object& object = Object::Create("SoundManager");
  auto& manager = object.Add<SoundManager>();
  // Both sources must be set before the first sound, as the play methods use them unchecked.
  manager.sfxAuidoSource = object.AddChild("sfxAuidoSource").Add<AudioSource>();
  manager.backgroundAudioSource = object.AddChild("backgroundAudioSource").Add<AudioSource>();
  manager.backgroundAudioSource->loops = true;
  return manager;
}

void PlayTapSound() { PlaySound(SoundManager::Clip("TapButton")); }

void PlaySound(const SoundRef& clip) {
  static Ref<AudioSource> source;
  // Made once and then kept across levels, so later calls reuse it.
  if (!source) {
    source = Object::Create("InterfaceSounds").Add<AudioSource>();
    source->object.KeepAcrossLevels();
  }
  source->PlayOneShot(clip);
}
