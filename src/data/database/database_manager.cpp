#include "data/database/database_manager.h"

#include <optional>

#include "core/application.h"
#include "core/constants.h"
#include "core/log.h"
#include "data/app_delegate.h"
#include "engine/scene/engine.h"

namespace {

std::optional<DatabaseManager>& Instance() { return ProcessState<std::optional<DatabaseManager>>(); }

std::string_view CatalogueName() {
  Log::F("Domin id -> {}", Prefs().GetInt(Constants::domainId));
  return AppDelegate::GetDomainType() == DomainType::A ? "scores-A.sqlite" : "scores-B.sqlite";
}

}  // namespace

DatabaseManager& DatabaseManager::sharedManager() {
  return Instance() ? *Instance() : Instance().emplace(CanReplaceDBFile());
}

DatabaseManager& DatabaseManager::sharedManager(bool replaceDBFile) {
  return Instance() ? *Instance() : Instance().emplace(replaceDBFile);
}

bool DatabaseManager::CanReplaceDBFile() {
  return Application::VersionNumber() > Prefs().GetFloat(Constants::dbVersionString);
}

DatabaseManager::DatabaseManager(bool replaceDBFile)
    : dataServiceLocal(CatalogueName(), DataService::Role::Catalogue, replaceDBFile),
      dataService("scores.sqlite", DataService::Role::Player, false) {
  if (dataServiceLocal.IsFreshCopy() && CanReplaceDBFile()) {
    Prefs().SetFloat(Constants::dbVersionString, Application::VersionNumber());
  }
}

void DatabaseManager::ToConsole(std::string_view msg) {
  DebugText.append("\n").append(msg);
  Log::L(msg);
}
