#pragma once

#include "engine/scene/component.h"

/// Tells the player, once the loading screen has gone, that a damaged save was put back as it was at its last good
/// copy.
class RestoredSaveNotice : public Component {
 public:
  static constexpr int kAlertTag = 103;

  /// The text of the alert for a copy of that moment, in Unix seconds, in the device's time zone.
  static std::string Message(double moment);

 private:
  void Start() override { StartRoutine(Tell()); }
  Routine Tell();
};
