/*
 * Builds the level's sound object: one source for the effects, and a child with a source of its
 * own for the looping music.
 */
#include "habitat/sound_manager.h"

#include "engine/scene/first_instance.h"

namespace _Emberwood::Scripts {

void SoundManager::OnCreate() { RegisterFirst(Instance, *this); }

void AddSound() {
  constexpr int kFeedSounds = 6;
  Object& object = Object::Create("SoundManager");
  auto& sounds = object.Add<SoundManager>();
  sounds._audioSource = object.Add<AudioSource>();
  // The index is the place in the list, so feedSoundList0 to feedSoundList5 keep their rising
  // order.
  for (int i = 0; i < kFeedSounds; ++i) {
    sounds.feedSoundList.push_back(SoundManager::Clip(fmt::format("feedSoundList{}", i)));
  }

  auto& music = object.AddChild("music").Add<AudioSource>();
  music.clip = SoundManager::Clip("bg");
  music.loops = music.playsOnEnable = true;
}

}  // namespace _Emberwood::Scripts
