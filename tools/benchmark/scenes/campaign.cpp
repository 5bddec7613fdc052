/*
 * Registers one scene, a campaign fight between grown teams, which `reach` sets up wholly in data
 * before it opens the fight's panel.
 */
#include "autobattle/campaign.h"
#include "benchmark/scene.h"
#include "core/tag_manager.h"
#include "data/creatures/product_data.h"
#include "shell/hub/ui_manager.h"

namespace {

const BenchmarkScene kSixAgainstSix{{
    .name = "campaign-six-against-six",
    .reach =
        [](Driver& game) {
          for (const int id : {2375, 2317, 2864, 2338, 2347}) ProductData::CreateProductInDatabase(id, false, 1, "");
          // Each member is raised to level 40, evolving whenever it can and gaining a level
          // otherwise, so the fight does not depend on a new player's weak team.
          for (const ProductRef& member : ProductData::GetFighterList(BattleType::Campaign)) {
            while (member->myProduct.my_level < 40) member->CanEvolve() ? member->Evolve() : member->AddLevel();
          }
          MapData::SetCompleteMapDataToBattle(21, false);
          campaign::CurrentBattle()->PrepareFight();
          UIManager::sharedInstance->LoadStorePanel(Panel::FightDragonAuto);
          game.Wait(0.4);
        },
}};

}  // namespace
