#include "habitat/extras/key_spawn_manager.h"

#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"

namespace _Emberwood::Scripts {

void KeySpawnManager::OnCreate() { RegisterFirst(Instance, *this); }

void KeySpawnManager::Start() { Listen(PGBoard::onUpdateKey, &KeySpawnManager::LoadPgBoard); }

void KeySpawnManager::SpawnKey(const Object& productLandTr) {
  const Vec3 land = productLandTr.Position();
  const auto stray = [] { return static_cast<float>(Random::Range(-5, 5)); };
  Instantiate(keyPrefab, {land.x + stray(), 6.5f, land.z + stray()}, kNoRotation);
}

void KeySpawnManager::LoadPgBoard() {
  if (PGBoard::getUnlockedKeysAmount() > 2) PgBoardLoader::Instance().GetPgBoard(*_canvas);
}

}  // namespace _Emberwood::Scripts
