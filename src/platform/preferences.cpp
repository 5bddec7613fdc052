/*
 * Holds typed settings in memory and stores them as one JSON object. The constructor takes the
 * values from the file, else from its last good copy, else starts empty. `Set` and `DeleteKey`
 * change only the memory and mark it as changed; `Flush` then hands the whole text to the file
 * writer.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/restorations.h"

namespace platform {
namespace {

template <class T>
T ValueOr(const Preferences::Value* value, T fallback) {
  // Nothing is converted: `GetFloat` on a stored int answers the fallback.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

/// None for what the store never writes.
std::optional<Preferences::Value> FromJson(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Checked before the cast, as 1e39 does not fit a float.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(number);
  }
  // Must come before the signed case, as the library counts unsigned numbers as integers too.
  // 3000000000 is refused here instead of wrapping to a negative int.
  if (value.is_number_unsigned()) {
    if (!std::in_range<int>(value.get<uint64_t>())) return {};
    return value.get<int>();
  }
  if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) return value.get<int>();
  return {};
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, FileWriter& writer, Restorations& restorations, Fits fits)
    : file(std::move(file)), writer(writer), fits(std::move(fits)) {
  // The parameter of the same name has been moved from, hence `this->file`. A file that exists but
  // cannot be read throws here, so it is not mistaken for a first start.
  const std::optional<std::string> text = ReadExistingFile(this->file);
  if (!text) {
    restorations.Abandon(this->file);
    return;
  }
  if (auto stored = Read(*text)) {
    values = std::move(*stored);
    // Only when a kill came between the restoration and its record.
    restorations.Finish(this->file);
    return;
  }

  const std::optional<GoodCopy> copy = ReadGoodCopy(this->file);
  // The copy has to pass the same checks as the file. If it fails too, the damaged file is moved
  // away and the values stay empty.
  std::optional<Values> restored = copy ? Read(copy->bytes) : std::nullopt;
  if (!restored) {
    SetAside(this->file);
    restorations.Abandon(this->file);
    return;
  }
  restorations.Restore(this->file, *copy);
  values = std::move(*restored);
  restorations.Finish(this->file);
}

std::optional<Preferences::Values> Preferences::Read(std::string_view text) const {
  const auto stored = ParseJson(text);
  if (!stored.is_object()) return {};

  Values read;
  for (const auto& [key, json] : stored.items()) {
    std::optional<Value> value = FromJson(json);
    if (!value || (fits && !fits(key, *value))) {
      WriteLog(Severity::Warning, fmt::format("{} holds a value of the wrong kind under {}", file.string(), key));
      // One bad value rejects the whole text, so that the caller turns to the good copy rather
      // than going on with a part.
      return {};
    }
    read.emplace(key, std::move(*value));
  }
  return read;
}

void Preferences::KeepGoodCopy(double moment) const {
  const std::string text = Text();
  // Reads its own text back, so that no copy is kept that the constructor would refuse. An
  // infinite float, for one, is written as null and fails here.
  if (!Read(text)) {
    WriteLog(Severity::Error, file.string() + " is not copied, for it holds a value of the wrong kind");
    return;
  }
  platform::KeepGoodCopy(file, text, moment);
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
  // The type counts as well: int 1 and float 1 differ, so the new one is stored. An equal value
  // leaves `isChanged` alone and costs no write.
  if (const Value* stored = Find(key); stored && *stored == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  isChanged = true;
}

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key))) isChanged = true;
}

void Preferences::Flush() {
  // Clears the mark as it reads it, so a second flush without a change writes nothing.
  if (std::exchange(isChanged, false)) writer.Replace(file, Text());
}

std::string Preferences::Text() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& held) { json[key] = held; }, value);
  // Bytes that are not valid UTF-8 are replaced, where the default would throw. A float 2 is
  // written as 2.0 and so comes back as a float.
  return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
