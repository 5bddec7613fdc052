#pragma once

#include <sigc++/sigc++.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// An asynchronous load. Its progress climbs to 0.9 over a few frames, and the level replaces the current one at the
/// end of the first frame in which that is reached and activation is allowed.
struct LevelLoad {
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The levels of the game. A numbered level is named by its number ("0").
namespace Levels {

/// `build` makes the level's objects; their components are created when it returns.
void Define(std::string name, std::function<void()> build);
/// Takes effect at the end of the frame; the last request wins. Throws for an unknown level.
void Load(std::string_view name);
void Load(int index);
std::shared_ptr<LevelLoad> LoadAsync(std::string_view name);
std::shared_ptr<LevelLoad> LoadAsync(int index);
/// Empty before the first load.
const std::string& Current();
/// Raised after the old level's objects are gone and before the new ones are built.
sigc::signal<void()>& Unloaded();

/// For the engine: performs the load that is due.
void ApplyPending();

}  // namespace Levels
