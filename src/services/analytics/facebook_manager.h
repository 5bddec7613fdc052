#pragma once

#include "engine/scene/engine.h"

namespace Marlo {

/// The moments that a social network's analytics would be told of. None is connected, so nothing happens.
class FacebookManager {
 public:
  static FacebookManager& GetInstance() { return ProcessState<FacebookManager>(); }

  void Init() {}
  void LogStartLevelEvent(int /*level*/) {}
  void LogFailedLevelEvent(int /*level*/) {}
  void LogCompleteLevelEvent(int /*level*/) {}
  void LogCompleteBonusLevelEvent(int /*level*/) {}
  void RewardedAdCompleteEvent() {}
};

}  // namespace Marlo
