#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace platform {

/// Carries the answers of outside services to the game's thread, so that none comes inside the call that asked.
class Mailbox {
 public:
  /// From any thread. Calls that are due together run in the order of posting.
  void Post(std::function<void()> call, double afterSeconds = 0);
  /// Lets that much time pass and runs what is due; what those calls post waits for the next delivery.
  void Deliver(double seconds);

 private:
  std::function<void()> TakeDue();

  std::mutex mutex;
  std::multimap<double, std::function<void()>> calls;
  double now = 0;
};

}  // namespace platform
