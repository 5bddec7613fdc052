/*
 * Keeps the sea stocked by counting, without looking at the fish themselves: schools add to
 * totalFish and each score update takes one away. SpawnSchool creates a Spawner, which reads its
 * size from the manager above it and scatters the fish.
 */
#include "minigames/gulpfin/spawn_manager.h"

#include "core/tag_manager.h"
#include "engine/scene/random.h"
#include "keys/key_manager_ui.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "services/counters.h"

namespace Gulpfin {
namespace {

constexpr int kFewestFish = 70;
constexpr int kTopUp = 5;

}  // namespace

void SpawnManager::OnCreate() {
  if (!Instance) Instance = *this;
}

void SpawnManager::Start() {
  SpawnSchool(maxAmount);
  PlaceKey();
  Listen(player->onScoreUpdate, [this](int /*count*/) {
    // The meal that brings 70 down to 69 adds five, which makes 74.
    if (--totalFish < kFewestFish) SpawnSchool(kTopUp);
  });
}

void SpawnManager::SpawnSchool(int amount) {
  // Set before the Spawner exists, because its Start reads this value.
  spawnAmount = amount;
  Instantiate(spawnerPrefab, Vec3(0), kNoRotation, &object);
  totalFish += amount;
}

void SpawnManager::PlaceKey() {
  if (TagManager::GetCollectKeyStartLevel() >= Marlo::TotalGameCount()) {
    KeyManagerUI::Instance->KeyBarSetActive(false);
    return;
  }
  const int y = Random::Range(-10, 10);
  const int z = Random::Range(-30, 30);
  Instantiate(keyPrefab, Vec3(0, y, z), kNoRotation, &object);
}

}  // namespace Gulpfin

void Spawner::Start() {
  spawnManager = object.GetInParent<Gulpfin::SpawnManager>();
  for (int i = 0; i < spawnManager->spawnAmount; ++i) {
    const Template& fish = Random::Pick(templates);
    // With the default range of 100, y runs from -115 to 100.
    const Vec3 place{Random::Range(-spawnXRange, spawnXRange), Random::Range(-15 - spawnYRange, spawnYRange),
                     Random::Range(-spawnZRange, spawnZRange)};
    Instantiate(fish, place, kNoRotation, &object);
  }
}
