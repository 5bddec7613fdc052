#pragma once

#include <vector>

#include "platform/mailbox.h"

namespace platform {

/// Rumbles a game controller, when there is one. A new vibration replaces one that is still running.
class Vibrator {
 public:
  static constexpr int kStandardMilliseconds = 35;

  explicit Vibrator(Mailbox& mailbox) : mailbox(mailbox) {}

  void Vibrate(int milliseconds = kStandardMilliseconds);
  /// Milliseconds of rest and of vibration in turn, beginning with a rest.
  void VibratePattern(const std::vector<int>& timings);

  /// The lengths of the latest pulses, oldest first, whether or not anything felt them.
  std::vector<int>& History() { return history; }

 private:
  void Pulse(int milliseconds);

  Mailbox& mailbox;
  std::vector<int> history;
  /// Counts the requests, so that the pulses of a replaced pattern can tell.
  unsigned request = 0;
};

}  // namespace platform
