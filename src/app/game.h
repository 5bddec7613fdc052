#pragma once

#include "engine/scene/engine.h"
#include "platform/window.h"

/// The whole application but its window. Destroying it is a quit; making another on the same data folder is a relaunch.
class Game {
 public:
  struct Options {
    platform::DeviceOptions device;
    platform::WindowSize window;
    unsigned seed = 0;
    /// Stored before anything starts.
    std::vector<std::pair<std::string, platform::Preferences::Value>> preferences;
  };

  /// Level 0 loads in the first frame. Throws, with a line fit for the player, when the game cannot start.
  explicit Game(const Options& options);
  ~Game();

  void RunFrame();
  /// The player asked to quit from inside the game.
  bool WantsToQuit() const { return wantsToQuit; }
  void SetInBackground(bool inBackground);
  bool IsInBackground() const { return isInBackground; }

  platform::Device device;
  Engine engine;

 private:
  bool isInBackground = false;
  bool wantsToQuit = false;
  bool isDiskFull = false;
  size_t errorsSeen = 0;
};
