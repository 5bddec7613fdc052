/*
 * Waits for a level load by checking it once a frame, and ends when the load is done.
 */
#include "shell/hub/scene_loader_helper.h"

#include "engine/scene/engine.h"
#include "engine/scene/levels.h"

namespace _Emberwood::Scripts {

SceneLoaderHelper& SceneLoaderHelper::sharedManager() { return ProcessState<SceneLoaderHelper>(); }

// Takes the name by value, so that the coroutine keeps its own copy while it is suspended.
Routine SceneLoaderHelper::LoadAsyncScene(std::string sceneName) const {
  const auto load = Levels::LoadAsync(sceneName);
  while (!load->isDone) co_await NextFrame();
}

}  // namespace _Emberwood::Scripts
