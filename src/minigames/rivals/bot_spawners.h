#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Makes bot sharks out of the factory's creatures, one at each position.
class RivalSpawner : public Component {
 public:
  int botAmount = 2;
  std::vector<Ref<Object>> positions;
  Ref<Object> parentHolder;
  Template eatFxPrefab;
  /// Carries an RB_BotHealthBar.
  Template healthBarPrefab;

 protected:
  Object& MakeBot(int index) const;
};

namespace Gulpfin {

/// Makes named bots when it starts, and enters them in the ranking.
class BotSpawner : public RivalSpawner {
  void Start() override;
};

}  // namespace Gulpfin

namespace Reefbite2 {

/// Makes nameless bots when the match starts.
class RB_BotSpawner : public RivalSpawner {
 public:
  void Init() { SpawnSharkBot(); }

 private:
  void Start() override;
  void SpawnSharkBot();
};

}  // namespace Reefbite2
