/*
 * Keeps posted calls sorted by due time and runs them in `Deliver`, outside the lock, so they may
 * post again.
 */
#include "platform/mailbox.h"

namespace platform {

void Mailbox::Post(std::function<void()> call, double afterSeconds) {
  const std::lock_guard lock(mutex);
  calls.emplace(now + afterSeconds, std::move(call));
}

void Mailbox::Deliver(double seconds) {
  {
    const std::lock_guard lock(mutex);
    now += seconds;
  }
  while (const auto call = TakeDue()) call();
}

std::function<void()> Mailbox::TakeDue() {
  const std::lock_guard lock(mutex);
  // A call posted during delivery without delay is due exactly at `now`, and so waits for the next
  // one.
  if (calls.empty() || calls.begin()->first >= now) return nullptr;
  return std::move(calls.extract(calls.begin()).mapped());
}

}  // namespace platform
