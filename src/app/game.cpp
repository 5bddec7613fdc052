#include "app/game.h"

#include "app/assembly.h"
#include "app/disk_full_level.h"
#include "core/log.h"
#include "data/database/database_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "habitat/save/game_data_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/game_loader.h"

namespace {

/// At quiet moments, when nothing is half done: a launch once the save has been checked, and each trip to the
/// background. A damaged file is then replaced by the newest of these.
void KeepGoodCopies(platform::Device& device) {
  device.FlushFiles();
  platform::KeepGoodCopy(device.Prefs().File(), device.Prefs().Text(), device.Now());
  DatabaseManager::sharedManager().KeepGoodCopy();
  _Emberwood::Scripts::SaveSystem::GameDataManager::Instance().KeepGoodCopy();
}

}  // namespace

Game::Game(const Options& options) try : device(options.device), engine(device, options.seed) {
  Log::LOGGING_ENABLED = platform::ShowsDebugLines();
  for (const auto& [key, value] : options.preferences) Prefs().Set(key, value);
  Screen::SetWindowSize(options.window.width, options.window.height);
  ConnectFloors();
  DefineLevels();
  Levels::Define(kDiskFullLevel, [this] { BuildDiskFullLevel([this] { wantsToQuit = true; }); });

  // Outside any handler, so that a save that cannot be used stops the launch.
  Marlo::GameLoader::DrawDomain();
  DatabaseManager::sharedManager();
  KeepGoodCopies(device);
  Levels::Load(0);
} catch (const std::exception& error) {
  if (!platform::IsDiskFull(options.device.dataFolder)) throw;
  throw std::runtime_error(fmt::format("{} ({})", kDiskFullMessage, error.what()));
}

Game::~Game() { SetInBackground(true); }

void Game::RunFrame() {
  engine.RunFrame();

  // Also those of a trip to the background, which lies between two frames.
  const bool hasNewErrors = std::exchange(errorsSeen, engine.Errors().size()) < engine.Errors().size();
  if (hasNewErrors && !isDiskFull) isDiskFull = platform::IsDiskFull(device.DataFolder());
  if (isDiskFull && Levels::Current() != kDiskFullLevel) Levels::Load(kDiskFullLevel);
}

void Game::SetInBackground(bool inBackground) {
  if (std::exchange(isInBackground, inBackground) == inBackground) return;
  engine.SetPaused(inBackground);
  Audio::SetPaused(inBackground);
  if (inBackground) RunHandler([this] { KeepGoodCopies(device); });
}
