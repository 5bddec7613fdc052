/*
 * Turns keys and values into a query and sends it to the statistics server. TelemetryField escapes
 * each pair as it is made, JoinFields strings the pairs together, and sendDataToServer puts table,
 * device id and query into one request. The answer ends in the log, so no caller learns whether a
 * record arrived.
 */
#include "services/telemetry/telemetry_record.h"

#include "core/application.h"
#include "core/log.h"
#include "data/app_delegate.h"
#include "engine/scene/engine.h"
#include "platform/device_info.h"
#include "platform/http_client.h"
#include "services/prompts/native_wrapper.h"
#include "services/telemetry/networking.h"

namespace Marlo {
namespace {

void GetLoginResponseCallback(const platform::HttpResponse& response) {
  if (!response.error.empty()) {
    DebugLog(fmt::format("\n Exception raised!\nMessage:{}\nStatus:{}", response.error, response.status));
  } else if (response.status == 200) {
    Log::L("Link hit is successfull");
  } else {
    Log::L(response.status == 404 ? "NotFound" : "404");
  }
}

}  // namespace

std::string EscapeValue(std::string_view text) {
  std::string compact(text);
  // Blanks are dropped before the encoding, so "en US" becomes "enUS" and not "en%20US".
  std::erase(compact, ' ');
  return platform::PercentEncode(compact);
}

std::string JoinFields(std::initializer_list<TelemetryField> fields, std::string_view equals,
                       std::string_view between) {
  std::string joined;
  for (const auto& [key, value] : fields) {
    // The separator goes before each field but the first: a=1, then a=1&b=2.
    joined += fmt::format("{}{}{}{}", joined.empty() ? "" : between, key, equals, value);
  }
  return joined;
}

void sendDataToServer(std::string_view tableName, std::string_view udid, std::string_view allDataString) {
  const std::string server = TheDevice().Setting("statisticsServer");
  if (server.empty() || udid == "0") return;

  const std::string serverLink =
      fmt::format("{}{}{}/", server, server.ends_with('/') ? "" : "/", Networking::serverFolderName);
  // Only the device id is escaped here. The table name and the data go in as they are, so the data
  // must come already escaped.
  TheDevice().Http().Get(fmt::format("{}{}?udid={}&{}", serverLink, tableName, EscapeValue(udid), allDataString),
                         GetLoginResponseCallback);
}

DeviceFacts DeviceFacts::Read() {
  const platform::DeviceInfo& info = TheDevice().Info();
  return {
      .udid = info.uniqueId,
      .os = info.operatingSystem,
      .model = info.model,
      .processor = info.processor,
      .country = NativeWrapper::GetCountryCode(),
      .language = TheDevice().Language(),
      .appVersion = std::string(Application::Version()),
      .domain = static_cast<int>(AppDelegate::GetDomainType()),
  };
}

}  // namespace Marlo
