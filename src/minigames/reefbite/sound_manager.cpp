/*
 * Starts the calm tune with the level and leaves it to GameManager's gameStart signal to bring in
 * the match's, so GameManager::Instance must be set before Start runs.
 */
#include "minigames/reefbite/sound_manager.h"

#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"
#include "minigames/reefbite/game_manager.h"

namespace Reefbite2 {

void SoundManager::OnCreate() { RegisterFirst(Instance, *this); }

void SoundManager::Start() {
  PlayStartBackGroundAudio();
  Listen(GameManager::Instance->gameStart, &SoundManager::OnGameStart);
}

void SoundManager::PlayScream() {
  CallAfter(0.4f, [this] { PlaySFX(ScreamSFX); });
}

void SoundManager::PlayRandomSFX(const std::vector<SoundRef>& clips) { PlaySFX(Random::Pick(clips)); }

}  // namespace Reefbite2
