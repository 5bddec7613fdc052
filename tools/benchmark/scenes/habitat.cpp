/*
 * Registers two habitat scenes, both of which write a save with chosen prices and then load the
 * level. One walks the keeper across land that is all open, the other leaves him standing on land
 * that he is still paying for.
 */
#include "benchmark/scene.h"
#include "engine/scene/levels.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/extras/egg_reward.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/save/game_data_manager.h"

namespace {

namespace habitat = _Emberwood::Scripts;

void PutKeeper(Vec3 place) { habitat::PlayerController::Instance->object.SetPosition(place); }

/// With everything open but land 4, unless that is free.
void Enter(Driver& game, int priceOfLand4) {
  habitat::SaveSystem::GameData data;
  for (auto& row : data.productLandDataList) row.landUnlockPrice = row.productLandId == "4" ? priceOfLand4 : 0;
  for (auto& row : data.IsLandDataList) row.islandUnlockPrice = 0;
  for (auto& row : data.IsLandPortionDataList) row.unlockPrice = 0;
  // Saved before the level is loaded, so that the prices are in place when it starts.
  const auto& saves = habitat::SaveSystem::GameDataManager::Instance();
  saves.SaveGameData(data, saves.dataPth);

  Levels::Load("GameScene");
  game.Wait(7);
}

const BenchmarkScene kAllOpen{{
    .name = "habitat-all-open",
    .preferences = {{"gameOpenCounter", 5}, {"TutorialComplete", 1}},
    .reach = [](Driver& game) { Enter(game, 0); },
    .play =
        [](Driver&, int frame) {
          // Moves a quarter unit a frame along z, from -7 at frame 0 to 72.75 at frame 319, the
          // last one.
          PutKeeper({0, habitat::kGroundHeight, 0.25f * static_cast<float>(frame) - 7});
        },
}};

const BenchmarkScene kPaying{{
    .name = "habitat-paying",
    .preferences = {{"gameOpenCounter", 5}, {"TutorialComplete", 1}},
    .reach =
        [](Driver& game) {
          Enter(game, 1000);
          // As many coins as land 4 is priced at.
          habitat::ResourceManager::AddCoin(1000);
          const Vec3 land = game.Find("Land4").at(0)->Position();
          auto* egg = game.Find("EggRewardAdManager").at(0)->GetInChildren<habitat::EggReward>();
          egg->object.SetPosition(land + Vec3(-6, 0, 4));
          egg->RewAdCompleteCallBack();
          PutKeeper(land);
          game.Wait(2);
        },
}};

}  // namespace
