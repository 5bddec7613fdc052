/*
 * Plays pulses at once or by posting them ahead; each new request raises `request`, which silences
 * the pulses still waiting from an older pattern.
 */
#include "platform/vibrator.h"

#include "platform/desktop.h"

namespace platform {

void Vibrator::Vibrate(int milliseconds) {
  ++request;
  Pulse(milliseconds);
}

void Vibrator::VibratePattern(const std::vector<int>& timings) {
  ++request;
  int startsAt = 0;
  // {100, 35, 50, 35} posts two pulses of 35 ms, at 0.1 s and at 0.185 s.
  for (size_t i = 0; i < timings.size(); startsAt += timings[i++]) {
    if (i % 2 == 0) continue;
    const auto pulse = [this, own = request, length = timings[i]] {
      if (own == request) Pulse(length);
    };
    mailbox.Post(pulse, startsAt / 1000.0);
  }
}

void Vibrator::Pulse(int milliseconds) {
  constexpr size_t kMostRemembered = 64;
  if (milliseconds <= 0) return;

  if (history.size() == kMostRemembered) history.erase(history.begin());
  history.push_back(milliseconds);
  desktop::Rumble(milliseconds);
}

}  // namespace platform
