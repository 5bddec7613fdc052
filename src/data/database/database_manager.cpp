/*
 * Keeps one manager for the process, built on first use: it opens the catalogue, then the player's
 * file. Whether the packaged catalogue replaces the installed one depends on the version kept in
 * the preferences. That version is written after both files have opened, and only if a copy was
 * taken, so a failed copy is tried again at the next launch.
 */
#include "data/database/database_manager.h"

#include <charconv>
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
  // When the constructor throws, the optional stays empty, so the next call opens both files
  // again.
  return Instance() ? *Instance() : Instance().emplace(CanReplaceDBFile());
}

DatabaseManager& DatabaseManager::sharedManager(bool replaceDBFile) {
  return Instance() ? *Instance() : Instance().emplace(replaceDBFile);
}

std::string DatabaseManager::InstalledVersion() {
  const platform::Preferences::Value* stored = Prefs().Find(Constants::dbVersionString);
  if (!stored) return "0";
  if (const auto* text = std::get_if<std::string>(stored)) return *text;
  // Saves of earlier versions hold it as a number: 1.1 stands for "1.1".
  char digits[32];
  // The float is kept as a float because to_chars writes the shortest text that reads back the
  // same: 1.1f gives "1.1", while a double made from it would give 1.10000002384….
  const float number = std::holds_alternative<float>(*stored) ? std::get<float>(*stored) : std::get<int>(*stored);
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

bool DatabaseManager::CanReplaceDBFile() {
  return Application::CompareVersions(Application::Version(), InstalledVersion()) > 0;
}

DatabaseManager::DatabaseManager(bool replaceDBFile)
    : dataServiceLocal(CatalogueName(), DataService::Role::Catalogue, replaceDBFile),
      dataService("scores.sqlite", DataService::Role::Player, false) {
  // A copy taken because the file was missing or damaged leaves an equal or higher stored version
  // alone.
  if (dataServiceLocal.IsFreshCopy() && CanReplaceDBFile()) {
    Prefs().SetString(Constants::dbVersionString, Application::Version());
  }
}

void DatabaseManager::KeepGoodCopy() { dataService.KeepGoodCopy(TheDevice().Now()); }

void DatabaseManager::ToConsole(std::string_view msg) {
  DebugText.append("\n").append(msg);
  Log::L(msg);
}
