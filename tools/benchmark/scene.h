#pragma once

#include "playtest/driver.h"

/// A moment of the game to measure. A file of scenes/ adds its own by defining `const BenchmarkScene kName{{...}}`.
struct BenchmarkScene {
  struct Recipe {
    std::string name;
    /// Stored before the launch.
    decltype(Game::Options::preferences) preferences;
    /// From the loading screen's end to the moment, undrawn. Its slowest frame counts as the level load.
    std::function<void(Driver&)> reach;
    /// Before each measured frame; it must not run frames itself.
    std::function<void(Driver&, int frame)> play;
    int frames = 300;
    /// For a scene that scales another's crowd tenfold: its logic may cost fifteen times that one's, and nothing else
    /// of it is judged.
    std::string tenTimes;
  };

  explicit BenchmarkScene(Recipe recipe) { All().push_back(std::move(recipe)); }
  static std::vector<Recipe>& All();
};
