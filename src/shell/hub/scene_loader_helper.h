#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace _Emberwood::Scripts {

/// Loads a level asynchronously. The caller starts the routine on one of its own components.
class SceneLoaderHelper {
 public:
  static SceneLoaderHelper& sharedManager();

  Routine LoadAsyncScene(int buildIndex) const { return LoadAsyncScene(std::to_string(buildIndex)); }
  Routine LoadAsyncScene(std::string sceneName) const;
};

}  // namespace _Emberwood::Scripts
