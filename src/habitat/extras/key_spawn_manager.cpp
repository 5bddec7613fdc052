#include "habitat/extras/key_spawn_manager.h"

#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"
#include "habitat/keeper/player_controller.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"

namespace _Emberwood::Scripts {

void KeySpawnManager::OnCreate() { RegisterFirst(Instance, *this); }

void KeySpawnManager::Start() { Listen(PGBoard::onUpdateKey, &KeySpawnManager::LoadPgBoard); }

void KeySpawnManager::SpawnKey(const Object& productLandTr) {
  const Vec3 land = productLandTr.Position();
  const auto stray = [] { return static_cast<float>(Random::Range(-5, 5)); };
  Vec3 spot{land.x + stray(), 6.5f, land.z + stray()};
  // Mostly that is in the land's water, which the keeper keeps out of: the key falls where he is stopped on his way.
  if (const Ref<PlayerController> keeper = PlayerController::Instance) {
    const Vec3 reached = keeper->WayTowards(spot);
    spot = {reached.x, spot.y, reached.z};
  }
  Instantiate(keyPrefab, spot, kNoRotation);
}

void KeySpawnManager::LoadPgBoard() {
  if (PGBoard::getUnlockedKeysAmount() > 2) PgBoardLoader::Instance().GetPgBoard(*_canvas);
}

}  // namespace _Emberwood::Scripts
