#include "app/game.h"

#include "app/assembly.h"
#include "data/database/database_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "services/game_loader.h"

Game::Game(const Options& options) : device(options.device), engine(device, options.seed) {
  for (const auto& [key, value] : options.preferences) Prefs().Set(key, value);
  Screen::SetWindowSize(options.window.width, options.window.height);
  ConnectFloors();
  DefineLevels();

  // Outside any handler, so that a save that cannot be used stops the launch.
  Marlo::GameLoader::DrawDomain();
  DatabaseManager::sharedManager();
  Levels::Load(0);
}

Game::~Game() { SetInBackground(true); }

void Game::SetInBackground(bool inBackground) {
  if (std::exchange(isInBackground, inBackground) == inBackground) return;
  engine.SetPaused(inBackground);
  Audio::SetPaused(inBackground);
}
