#include "app/game.h"

#include "app/assembly.h"
#include "app/disk_full_level.h"
#include "core/constants.h"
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
  device.Prefs().KeepGoodCopy(device.Now());
  DatabaseManager::sharedManager().KeepGoodCopy();
  _Emberwood::Scripts::SaveSystem::GameDataManager::Instance().KeepGoodCopy();
}

platform::DeviceOptions WithKinds(platform::DeviceOptions options) {
  if (!options.fits) options.fits = Constants::IsOfItsKind;
  return options;
}

}  // namespace

Game::Game(const Options& options) try : device(WithKinds(options.device)), engine(device, options.seed) {
  Log::LOGGING_ENABLED = platform::ShowsDebugLines();
  for (const auto& [key, value] : options.preferences) Prefs().Set(key, value);
  Screen::SetWindowSize(options.window.width, options.window.height);
  ConnectFloors();
  DefineLevels();
  Levels::Define(kDiskFullLevel, [this] { BuildDiskFullLevel([this] { wantsToQuit = true; }); });

  // Outside any handler, so that a save that cannot be used stops the launch.
  try {
    Marlo::GameLoader::DrawDomain();
    DatabaseManager::sharedManager();
    KeepGoodCopies(device);
  } catch (const std::exception& error) {
    if (!platform::IsDiskFull(device.DataFolder())) throw;
    platform::WriteLog(platform::Severity::Error, fmt::format("{} ({})", kDiskFullMessage, error.what()));
    isDiskFull = true;
    Levels::Load(kDiskFullLevel);
    return;
  }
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
  // On a full disk the save stays as it last was.
  if (inBackground && !isDiskFull) RunHandler([this] { KeepGoodCopies(device); });
}
