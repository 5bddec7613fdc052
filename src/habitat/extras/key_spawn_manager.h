#pragma once

#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

/// Drops keys by the pens, and opens the key board when three are held.
class KeySpawnManager : public Component {
 public:
  static inline Ref<KeySpawnManager> Instance;

  Ref<Object> _canvas;
  Template keyPrefab;

  void SpawnKey(const Object& productLandTr);
  /// Nothing while a board is open.
  void LoadPgBoard();

 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace _Emberwood::Scripts
