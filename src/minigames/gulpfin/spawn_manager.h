#pragma once

#include <vector>

#include "engine/scene/object.h"

class PlayerControllerGF;

namespace Gulpfin {

/// Stocks the sea with fish, tops it up as the player eats, and hides the key. The first of a level counts.
class SpawnManager : public Component {
 public:
  static inline Ref<SpawnManager> Instance;

  Ref<PlayerControllerGF> player;
  /// A school: it carries a Spawner.
  Template spawnerPrefab;
  Template keyPrefab;
  /// The size of the first school.
  int maxAmount = 0;
  /// The size of the latest.
  int spawnAmount = 0;
  /// Counted from the schools and the meals.
  int totalFish = 0;

 private:
  void OnCreate() override;
  void Start() override;
  void SpawnSchool(int amount);
  void PlaceKey();
};

}  // namespace Gulpfin

/// Scatters the latest school of the SpawnManager above it, when it starts.
class Spawner : public Component {
 public:
  std::vector<Template> templates;
  // Either side of the origin; in y it reaches 15 lower.
  float spawnXRange = 100;
  float spawnYRange = 100;
  float spawnZRange = 100;
  Ref<Gulpfin::SpawnManager> spawnManager;

 private:
  void Start() override;
};
