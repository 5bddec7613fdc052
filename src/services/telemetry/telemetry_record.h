#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Marlo {

/// A text without its blanks, and percent-encoded.
std::string EscapeValue(std::string_view text);

/// One key of a telemetry record with its value, a text or a number.
struct TelemetryField {
  template <class Value>
  TelemetryField(std::string_view key, const Value& value)
      : key(EscapeValue(key)), value(EscapeValue(fmt::to_string(value))) {}

  std::string key;
  std::string value;
};

/// The fields in their order, as a query unless other separators are given.
std::string JoinFields(std::initializer_list<TelemetryField> fields, std::string_view equals = "=",
                       std::string_view between = "&");

/// Starts one GET to the statistics server, which nothing waits for or repeats. `allDataString` is a JoinFields query.
/// Nothing is sent without a server in the settings, or for the device id "0".
void sendDataToServer(std::string_view tableName, std::string_view udid, std::string_view allDataString);

/// What the records say about the device and the install.
struct DeviceFacts {
  static DeviceFacts Read();

  std::string udid;
  std::string os;
  std::string model;
  std::string processor;
  std::string country;
  std::string language;
  std::string appVersion;
  /// 1 or 2.
  int domain = 0;
};

}  // namespace Marlo
