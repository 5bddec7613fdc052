/*
 * Scatters random prey around the spawner's own position, and a key as well once enough games have
 * been played. InitSpawner adds to what is there, so it can be called again during a match for
 * more.
 */
#include "arena/prey/human_spawner.h"

#include "arena/match/game_manager.h"
#include "core/tag_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"
#include "keys/key_manager_ui.h"
#include "services/counters.h"

void HumanSpawner::OnCreate() { RegisterFirst(Instance, *this); }

void HumanSpawner::Start() {
  InitSpawner(DesiredFishAmount);
  if (Marlo::TotalGameCount() < TagManager::GetCollectKeyStartLevel()) {
    KeyManagerUI::Instance->KeyBarSetActive(false);
  } else {
    SpawnKey();
  }
}

void HumanSpawner::InitSpawner(float desiredAmount) {
  const auto& templates = GameManager::Instance->IsAboveWater() ? humanPrefabs : fishPrefabs;
  for (int i = 0; i < desiredAmount; ++i)
    SpawnNPC(templates.at(Random::Range(minRange, static_cast<int>(templates.size()))));
}

Object& HumanSpawner::SpawnNPC(const Template& prey) {
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const float x = Random::Range(minValue, maxValue);
  return Spawn(prey, x, Random::Range(minValue, maxValue));
}

void HumanSpawner::SpawnKey() {
  const int x = Random::Range(-5, 5);
  // Keeps the key in a narrow strip: within 5 of the spawner in x and, by default, 50 to 70 away
  // in z.
  _key = Spawn(keyPrefab, x, Random::Range(50.0f, maxValue));
}

Object& HumanSpawner::Spawn(const Template& recipe, float x, float z) {
  return Instantiate(recipe, object.Position() + Vec3(x, 0, z), Euler(0, Random::Range(0, 360), 0), NPCContainer.Get());
}
