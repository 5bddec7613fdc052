/*
 * Sets the level's frame rate, wires the home button to level 0 and registers the two managers
 * under their static Instance.
 */
#include "habitat/game_manager.h"

#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/levels.h"
#include "engine/scene/time.h"
#include "shell/sound/sound_manager.h"

namespace _Emberwood::Scripts {

// Returns a reference, so that callers can raise the count in place.
int& GameManager::FoodServeCount() {
  struct Feedings {
    int count = 0;
  };
  return ProcessState<Feedings>().count;
}

// CameraController closes a fixed share of its gap in each frame, so another rate here also
// changes how fast the camera follows.
void GameManager::SetTargetFrameRate() { Time::SetTargetRate(30); }

void GameManager::OnCreate() {
  RegisterFirst(Instance, *this);
  SetTargetFrameRate();
}

void GameManager::Start() {
  btnHome->OnClick(*this, [] {
    PlayTapSound();
    Levels::Load(0);
  });
}

void PrefabManager::OnCreate() { RegisterFirst(Instance, *this); }

}  // namespace _Emberwood::Scripts
