#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Fills the arena with the prey of the current mode, and places the key, when its object is first shown.
class HumanSpawner : public Component {
 public:
  static inline Ref<HumanSpawner> Instance;

  std::vector<Template> fishPrefabs;
  std::vector<Template> humanPrefabs;
  Template keyPrefab;
  Ref<Object> NPCContainer;
  /// The lowest template index drawn.
  int minRange = 0;
  /// The range of offsets in x and z.
  float minValue = -70;
  float maxValue = 70;
  int DesiredFishAmount = 150;
  Ref<Object> _key;

  void InitSpawner(float desiredAmount);
  Object& SpawnNPC(const Template& prey);
  void SpawnKey();

 private:
  void OnCreate() override;
  void Start() override;
  Object& Spawn(const Template& recipe, float x, float z);
};
