/*
 * Keeps a journal of restorations in `entries`, which Store mirrors to the record file and the
 * constructor reads back. Restore enters a file as unfinished before touching it; the caller then
 * checks the result and calls Finish or Abandon. Take hands out the finished entries and forgets
 * them. An entry still unfinished at the next launch shows through IsUnfinished that Restore has
 * to run again.
 */
#include "platform/restorations.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

/// Keeps the bytes of `file` under `aside` as well, without taking them from their place.
void KeepBeside(const fs::path& file, const fs::path& aside) {
  // A hard link gives the same bytes a second name while the first stays. With no file there
  // (ENOENT) there is nothing to keep.
  if (link(file.c_str(), aside.c_str()) == 0 || errno == ENOENT) return;
  // A folder that knows no second names gets a copy.
  if (const auto bytes = ReadFile(file)) ReplaceFile(aside, *bytes);
}

}  // namespace

Restorations::Restorations(fs::path folder) : folder(std::move(folder)), record(this->folder / "restored.json") {
  // It holds a line for each file of the save, and whatever is larger is no record of the game's.
  constexpr size_t kMostBytes = 4096;
  std::error_code error;
  const auto size = fs::file_size(record, error);
  // No record is the usual case and is passed over without a warning.
  if (error) return;
  const auto text = size <= kMostBytes ? ReadFile(record) : std::nullopt;
  const auto stored = text ? ParseJson(*text) : nlohmann::json();
  if (!stored.is_object()) {
    WriteLog(Severity::Warning, record.string() + " is damaged; the restorations it held are not told");
    return;
  }
  for (const auto& [name, entry] : stored.items()) {
    // On a value that is no object, `find` returns the end, so these lookups may come before the
    // check of the kind. One malformed entry is skipped and the others still load.
    const auto moment = entry.find("moment");
    const auto aside = entry.find("aside");
    const auto isFinished = entry.find("finished");
    if (!entry.is_object() || moment == entry.end() || !moment->is_number() || aside == entry.end() ||
        !aside->is_string() || isFinished == entry.end() || !isFinished->is_boolean()) {
      continue;
    }
    entries.insert_or_assign(name, Entry{moment->get<double>(), aside->get<std::string>(), isFinished->get<bool>()});
  }
}

bool Restorations::IsUnfinished(const fs::path& file) const {
  const auto found = entries.find(file.filename().string());
  return found != entries.end() && !found->second.isFinished;
}

void Restorations::Restore(const fs::path& file, const GoodCopy& copy, std::span<const char* const> companions) {
  // Begun again after a kill, it keeps the name it chose, under which the damaged file may already be kept.
  auto [entry, isNew] = entries.try_emplace(file.filename().string());
  // A finished entry belongs to earlier damage. Under its old name the aside file would already
  // exist, and the newly damaged file would not be kept.
  if (isNew || entry->second.isFinished) entry->second.aside = FreeAsideName(file).filename().string();
  entry->second.moment = copy.moment;
  entry->second.isFinished = false;
  // Stored before any file changes, so that a kill from here on leaves an unfinished entry with
  // the chosen name.
  Store();

  const fs::path aside = folder / entry->second.aside;
  std::error_code error;
  // When the aside file exists, an earlier run got at least this far and `file` may already hold
  // the good copy, so it is not kept again.
  const bool isKeptNow = !fs::exists(aside, error);
  if (isKeptNow) {
    KeepBeside(file, aside);
    WriteLog(Severity::Warning, fmt::format("{} is damaged; it is kept as {}", file.string(), aside.string()));
  }
  for (const char* ending : companions) {
    const fs::path companion = file.string() + ending;
    if (!fs::exists(companion, error)) continue;
    if (isKeptNow) KeepBeside(companion, aside.string() + ending);
    // A failure throws before the copy is placed, and the entry stays unfinished. A log left over
    // from the damaged file must not be taken for part of the copy.
    fs::remove(companion);
  }
  ReplaceFile(file, copy.bytes);
}

void Restorations::Finish(const fs::path& file) {
  const auto found = entries.find(file.filename().string());
  // A file without an entry, or one finished before, is neither stored nor logged again.
  if (found == entries.end() || found->second.isFinished) return;
  found->second.isFinished = true;
  Store();
  WriteLog(Severity::Warning,
           fmt::format("{} is restored from its last good copy, of {:%F %T} UTC", file.string(),
                       std::chrono::sys_seconds(std::chrono::seconds(std::llround(found->second.moment)))));
}

void Restorations::Abandon(const fs::path& file) {
  if (entries.erase(file.filename().string())) Store();
}

std::vector<Restorations::Restoration> Restorations::Take() {
  std::vector<Restoration> finished;
  for (auto entry = entries.begin(); entry != entries.end();) {
    if (!entry->second.isFinished) {
      ++entry;
      continue;
    }
    finished.push_back({folder / entry->first, entry->second.moment});
    // `erase` returns the next entry, which keeps the loop valid; the name and moment are copied
    // out first.
    entry = entries.erase(entry);
  }
  if (!finished.empty()) Store();
  return finished;
}

void Restorations::Store() const {
  // An absent record means no entries to the constructor, so an empty one is removed instead of
  // written.
  if (entries.empty()) {
    std::error_code error;
    fs::remove(record, error);
    return;
  }
  auto json = nlohmann::json::object();
  for (const auto& [name, entry] : entries) {
    // These names and kinds have to match what the constructor checks, or it skips the entry.
    json[name] = {{"moment", entry.moment}, {"aside", entry.aside}, {"finished", entry.isFinished}};
  }
  ReplaceFile(record, json.dump(1));
}

}  // namespace platform
