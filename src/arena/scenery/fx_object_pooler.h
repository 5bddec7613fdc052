#pragma once

#include <vector>

#include "engine/scene/object.h"

class PlayerController;

struct BotFX {
  Template FxPrefab;
  int amountToPool = 0;
  std::vector<Ref<Object>> pooledObjects;
};

/// The effects of eaten sharks, made once for the whole run, and the leader's crown.
class FXObjectPooler : public Component {
 public:
  enum { kDeathBurst, kMagicCircle };

  static inline Ref<FXObjectPooler> Instance;

  std::vector<BotFX> BotFxList;
  Template crownPrefab;
  /// It goes with the shark that wears it, and is made anew in the next match.
  Ref<Object> crown;

  /// The first hidden copy of that entry; none when all are in use.
  Object* GetPooledObject(int type) const;
  /// Shows a free copy for a while, and answers it.
  Object* Show(int type, Vec3 position, float seconds);
  void SetCrownPosition(PlayerController& player);

 private:
  void Start() override;
};
