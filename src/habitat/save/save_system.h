#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/scene/engine.h"
#include "platform/files.h"

namespace _Emberwood::Scripts::SaveSystem {

/// Replaces the file of that name in the data folder, so that a kill leaves it whole.
template <class Record>
void SaveData(const Record& data, std::string_view fileName) {
  platform::ReplaceFile(TheDevice().DataFolder() / fileName, nlohmann::ordered_json(data).dump());
}

/// None without a file. One that is no such record is kept aside under another name.
template <class Record>
std::optional<Record> LoadData(std::string_view fileName) {
  const std::filesystem::path file = TheDevice().DataFolder() / fileName;
  const std::optional<std::string> text = platform::ReadFile(file);
  if (!text) return {};

  try {
    return nlohmann::ordered_json::parse(*text).get<Record>();
  } catch (const nlohmann::json::exception&) {
    platform::SetAside(file);
    return {};
  }
}

}  // namespace _Emberwood::Scripts::SaveSystem
