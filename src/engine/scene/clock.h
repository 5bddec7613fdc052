#pragma once

/// The state behind Time, which the engine advances.
struct GameClock {
  static constexpr int kDefaultRate = 60;

  double now = 0;
  double realNow = 0;
  double levelLoadedAt = 0;
  /// Game time that physics has not stepped through yet.
  double physicsDebt = 0;
  float delta = 1.0f / kDefaultRate;
  float scale = 1;
  int rate = kDefaultRate;
  long frame = 0;
};
