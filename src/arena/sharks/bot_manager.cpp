/*
 * Fills a regular match with bots and supplies random points around the origin. SpawnBots builds
 * the bots once, either from Start or later from ActivateBots, which also shows them. BotShark
 * separately runs the eating animation of a creature that touches a fish.
 */
#include "arena/sharks/bot_manager.h"

#include "arena/match/game_manager.h"
#include "arena/tags.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "shell/creatures/anim_pre_fabs_list.h"

void BotManager::Start() {
  if (GameManager::Instance->gameType == GameType::Regular) SpawnBots();
}

void BotManager::SpawnBots() {
  if (!botsList.empty()) return;

  const auto names = Constants::GetBotNameList(botsPosition.size());
  const auto creatures = GetUniqueNumberList(botsPosition.size());
  // The shorter list decides: ten positions with seven creature templates give at most seven bots.
  for (size_t i = 0; i < std::min(names.size(), creatures.size()); ++i) {
    auto& bot = AnimPreFabsList::Instance->GetBotObject(1, &object, creatures[i]).Require<PlayerController>();
    botsList.emplace_back(bot);
    bot.object.SetPosition(botsPosition[i]);
    bot.playerName->text = names[i];
    SetBotLevel(bot, 1);
  }
}

void BotManager::ActivateBots() {
  // The start screen can turn a level that was loaded for a bonus match into a regular one.
  SpawnBots();
  object.SetActive(true);
  for (const auto& bot : botsList) bot->object.SetActive(true);
}

std::vector<int> BotManager::GetUniqueNumberList(int length) {
  const int count = static_cast<int>(AnimPreFabsList::Instance->animPrefabs.size());
  std::vector<int> numbers;
  // Repeats are drawn again, so the limit of count is what lets the loop end: asking for 5 of 3
  // gives 3.
  while (std::ssize(numbers) < std::min(length, count)) {
    const int drawn = Random::Range(0, count);
    if (std::ranges::find(numbers, drawn) == numbers.end()) numbers.push_back(drawn);
  }
  return numbers;
}

Vec2 PointGenerator::GetRandomPoint() const {
  // The vector is at most 1 long, so with the default radii the point stays within 150 of the
  // origin; a negative factor merely flips it.
  const Vec2 direction = Random::InsideUnitCircle();
  return direction * Random::Range(MinRadius, MaxRadius);
}

void BotShark::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(Tag::Fish)) return;

  botSharkAnim->SetBool("isEating", true);
  CallAfter(0.5f, [this] { botSharkAnim->SetBool("isEating", false); });
}
