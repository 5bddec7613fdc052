#pragma once

#include "engine/scene/object.h"

namespace Reefbite2 {

/// A Min is a bird.
enum class ScoreType { Fish = 1, Min = 2, Bot = 3 };

/// Adds up what the shark eats. The first of a level counts.
class RB_ScoreManager : public Component {
 public:
  static inline Ref<RB_ScoreManager> Instance;

  float fishPoint = 1;
  float minPoint = 2;
  /// Drawn anew for each bot.
  int botKillReward = 0;
  int fischCount = 0;
  int minCount = 0;
  float playerScore = 0;

  void UpdateScore(ScoreType type);
  float getPoint(ScoreType type) const;

 private:
  void OnCreate() override;
  void Start() override;
};

}  // namespace Reefbite2
