#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/scene/engine.h"
#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/json.h"

namespace _Emberwood::Scripts::SaveSystem {

inline std::filesystem::path FileOf(std::string_view fileName) { return TheDevice().DataFolder() / fileName; }

/// Replaces the file of that name in the data folder, off the frame and whole; until then the loads read the new
/// record. Answers its text.
template <class Record>
std::string SaveData(const Record& data, std::string_view fileName) {
  std::string text = nlohmann::ordered_json(data).dump();
  TheDevice().Writer().Replace(FileOf(fileName), text);
  return text;
}

/// The newest text of the file: the one that waits to be written, or else the file's. Throws when there is a file
/// that cannot be read.
inline std::optional<std::string> NewestText(std::string_view fileName) {
  const std::filesystem::path file = FileOf(fileName);
  if (auto waiting = TheDevice().Writer().Waiting(file)) return waiting;
  return platform::ReadExistingFile(file);
}

template <class Record>
std::optional<Record> Parse(const std::string& text) {
  try {
    return platform::ParseJson<nlohmann::ordered_json>(text).get<Record>();
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

/// None without a file. One that is no such record is kept aside under another name, and its last good copy takes
/// its place; without a good copy it is set aside and the answer is none.
template <class Record>
std::optional<Record> LoadData(std::string_view fileName) {
  const std::optional<std::string> text = NewestText(fileName);
  if (!text) return {};
  platform::Restorations& restorations = TheDevice().SaveRestorations();
  const std::filesystem::path file = FileOf(fileName);
  if (auto record = Parse<Record>(*text)) {
    // Only when a kill came between the restoration and its record.
    restorations.Finish(file);
    return record;
  }

  const auto copy = platform::ReadGoodCopy(file);
  auto record = copy ? Parse<Record>(copy->bytes) : std::nullopt;
  if (!record) {
    platform::SetAside(file);
    restorations.Abandon(file);
    return {};
  }
  restorations.Restore(file, *copy);
  restorations.Finish(file);
  return record;
}

/// Replaces the last good copy of the file with it, when it holds such a record.
template <class Record>
void KeepGoodCopy(std::string_view fileName) {
  const std::optional<std::string> text = NewestText(fileName);
  if (text && Parse<Record>(*text)) platform::KeepGoodCopy(FileOf(fileName), *text, TheDevice().Now());
}

}  // namespace _Emberwood::Scripts::SaveSystem
