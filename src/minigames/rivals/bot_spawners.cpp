/*
 * Puts together the rival sharks for both mini-games. MakeBot turns a random creature into a bot
 * with a health bar, a mouth that eats and the tags that contacts go by. Gulpfin's spawner calls
 * it at once and adds a name, an indicator and a place in the ranking, while Reefbite's waits for
 * gameStart.
 */
#include "minigames/rivals/bot_spawners.h"

#include "engine/scene/random.h"
#include "engine/ui/off_screen_indicator.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_constants.h"
#include "minigames/gulpfin/leader_board_in_game.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/rivals/rb_bot_health_bar.h"
#include "minigames/rivals/shark_move.h"
#include "shell/creatures/anim_pre_fabs_list.h"

Object& RivalSpawner::MakeBot(int index) const {
  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  Object& bot = factory.GetAnimObject(Random::Pick(factory.animPrefabs), 1);
  // `at` throws for an index past the end, so `botAmount` must not exceed the number of positions.
  bot.SetPosition(positions.at(index)->Position()).SetParent(parentHolder.Get());
  bot.SetLocalScale(1.5f);
  bot.tag = Tag::Bot;

  Object& visuals = bot.Child(0).SetLocalScale(1);
  Instantiate(healthBarPrefab, &visuals).SetLocalPosition({0, 3, 0}).Require<RB_BotHealthBar>().playerObj = bot;

  // The mouth is the child tagged PlayerShark. A creature without one gets neither SharkMove nor
  // Eat, and one that has it is retagged so that it counts as a bot's.
  const auto mouth = std::ranges::find(visuals.Children(), Tag::PlayerShark, &Object::tag);
  if (mouth != visuals.Children().end()) {
    Instantiate(eatFxPrefab, *mouth);
    bot.Add<SharkMove>();
    (*mouth)->Add<Gulpfin::Eat>();
    (*mouth)->tag = Tag::BotEatCollider;
  }
  if (auto* body = bot.GetInChildren<Collider>()) body->object.tag = Tag::Bot;
  return bot;
}

void Gulpfin::BotSpawner::Start() {
  for (int i = 0; i < botAmount; ++i) {
    Object& bot = MakeBot(i);
    bot.name = GameConstants::DrawBotName();
    bot.Add<IndicatorTarget>().Color = AnimPreFabsList::Instance->indicatorColors.at(i);
    LeaderBoardInGame::Instance->playersList.push_back(bot.Add<PlayerInfo>());
  }
}

void Reefbite2::RB_BotSpawner::Start() { Listen(GameManager::Instance->gameStart, &RB_BotSpawner::Init); }

void Reefbite2::RB_BotSpawner::SpawnSharkBot() {
  for (int i = 0; i < botAmount; ++i) MakeBot(i);
}
