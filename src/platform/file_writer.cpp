/*
 * Replaces files on one worker thread, fed from a list that a mutex guards. Callers put a file's
 * new bytes into `waiting` and signal `changed`; the worker copies one entry out, runs the barrier
 * and `ReplaceFile` with the mutex released, then drops the entry and signals `written`, for which
 * `Finish` waits. A failure stays in `failure` until `Finish` or `ThrowFailure` hands it to a
 * caller.
 */
#include "platform/file_writer.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

FileWriter::~FileWriter() {
  try {
    // `Finish` has to come before `isEnding`: it overrides a hold, while the worker, once ending,
    // would leave held changes unwritten. A destructor must not throw, so the failure goes to the
    // log.
    Finish();
  } catch (const std::exception& error) {
    WriteLog(Severity::Error, error.what());
  }
  {
    const std::scoped_lock lock(mutex);
    isEnding = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void FileWriter::Replace(const std::filesystem::path& file, std::string bytes) {
  {
    const std::scoped_lock lock(mutex);
    waiting.insert_or_assign(file, Change{std::move(bytes), ++changes});
    StartWorker();
  }
  changed.notify_one();
}

void FileWriter::SetBarrier(std::function<void()> makeLasting) {
  const std::scoped_lock lock(mutex);
  barrier = std::move(makeLasting);
}

void FileWriter::Hold() {
  const std::scoped_lock lock(mutex);
  ++holds;
}

void FileWriter::Release() {
  {
    const std::scoped_lock lock(mutex);
    --holds;
  }
  changed.notify_one();
}

std::optional<std::string> FileWriter::Waiting(const std::filesystem::path& file) const {
  const std::scoped_lock lock(mutex);
  const auto found = waiting.find(file);
  if (found == waiting.end()) return {};
  return found->second.bytes;
}

void FileWriter::Finish() {
  std::unique_lock lock(mutex);
  ++finishing;
  if (barrier) {
    // Makes the barrier run even when no file waits. The worker clears this only in a round
    // without a file, so the barrier also follows the last write.
    wantsBarrier = true;
    StartWorker();
  }
  changed.notify_one();
  written.wait(lock, [this] { return waiting.empty() && !wantsBarrier; });
  --finishing;
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void FileWriter::ThrowFailure() {
  const std::scoped_lock lock(mutex);
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

// Called with the mutex held, so that two callers cannot both start the thread.
void FileWriter::StartWorker() {
  if (!worker.joinable()) worker = std::thread([this] { Work(); });
}

bool FileWriter::CanWrite() const { return !waiting.empty() && (holds == 0 || finishing > 0); }

void FileWriter::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isEnding || wantsBarrier || CanWrite(); });
    if (!CanWrite() && !wantsBarrier) return;

    // The bytes stay in the list until they are on disk, so that a reader never sees the older file meanwhile.
    // The one that has waited longest, so that a file changed every frame holds up no other.
    std::optional<std::pair<std::filesystem::path, Change>> next;
    if (CanWrite()) {
      // With A stored as 1, B as 2 and A again as 3, B is written first.
      const auto oldest = std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.number; });
      next.emplace(oldest->first, oldest->second);
    }
    // Copied under the lock, as `SetBarrier` may exchange it while the worker runs unlocked.
    const std::function<void()> makeLasting = barrier;
    lock.unlock();
    std::exception_ptr error;
    try {
      if (makeLasting) makeLasting();
      if (next) ReplaceFile(next->first, next->second.bytes);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();

    if (error && !failure) failure = error;
    if (!next) {
      // If change 5 was being written when `Replace` stored 6, the numbers differ and the entry
      // stays for another round. A failed write is dropped like a finished one, so `Finish` does
      // not wait forever.
      wantsBarrier = false;
    } else if (const auto still = waiting.find(next->first);
               still != waiting.end() && still->second.number == next->second.number) {
      waiting.erase(still);
    }
    written.notify_all();
  }
}

}  // namespace platform
