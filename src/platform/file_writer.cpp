#include "platform/file_writer.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

FileWriter::~FileWriter() {
  try {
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
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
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
  written.wait(lock, [this] { return waiting.empty(); });
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void FileWriter::ThrowFailure() {
  const std::scoped_lock lock(mutex);
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void FileWriter::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isEnding || !waiting.empty(); });
    if (waiting.empty()) return;

    // The bytes stay in the list until they are on disk, so that a reader never sees the older file meanwhile.
    // The one that has waited longest, so that a file changed every frame holds up no other.
    const auto next = std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.number; });
    const std::filesystem::path file = next->first;
    const Change change = next->second;
    lock.unlock();
    std::exception_ptr error;
    try {
      ReplaceFile(file, change.bytes);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();

    if (error && !failure) failure = error;
    if (const auto still = waiting.find(file); still != waiting.end() && still->second.number == change.number) {
      waiting.erase(still);
    }
    written.notify_all();
  }
}

}  // namespace platform
