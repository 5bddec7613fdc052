#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/json.h"

namespace platform {
namespace {

template <class T>
T ValueOr(const Preferences::Value* value, T fallback) {
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

std::optional<Preferences::Value> FromJson(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<float>();
  if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) return value.get<int>();
  return {};
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, FileWriter& writer) : file(std::move(file)), writer(writer) {
  const std::optional<std::string> text = ReadFile(this->file);
  if (!text || Read(*text)) return;

  SetAside(this->file);
  const std::optional<GoodCopy> copy = ReadGoodCopy(this->file);
  if (!copy || !Read(copy->bytes)) return;
  restoredFrom = copy->moment;
  isChanged = true;
  Flush();
}

bool Preferences::Read(std::string_view text) {
  const auto stored = ParseJson(text);
  if (!stored.is_object()) return false;

  values.clear();
  for (const auto& [key, json] : stored.items()) {
    if (auto value = FromJson(json)) values.emplace(key, std::move(*value));
  }
  return true;
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(Find(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr(Find(key), fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Find(key), std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  if (const Value* stored = Find(key); stored && *stored == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  isChanged = true;
}

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key))) isChanged = true;
}

void Preferences::Flush() {
  if (std::exchange(isChanged, false)) writer.Replace(file, Text());
}

std::string Preferences::Text() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& held) { json[key] = held; }, value);
  return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
