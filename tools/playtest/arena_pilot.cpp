/*
 * Turns the state of a match into one finger movement: the direction to the nearest prey, bent by
 * a push away from each threatening bot, becomes an offset from a resting point on the screen.
 */
#include "playtest/arena_pilot.h"

#include "arena/match/game_manager.h"
#include "arena/sharks/bot_manager.h"
#include "arena/tags.h"
#include "engine/scene/input.h"

namespace {

constexpr float kFearDistance = 26;

Vec3 WayToNearestPrey(Vec3 from) {
  Vec3 nearest = -from * 1000.0f;
  GameManager::Instance->NPCContainer->Visit([&](Object& each) {
    if (!each.HasTag(Tag::NPC)) return;
    // What is already between the jaws needs no more steering.
    const Vec3 way = each.Position() - from;
    if (glm::length(way) > 5 && glm::length(way) < glm::length(nearest)) nearest = way;
  });
  return Normalized(nearest);
}

}  // namespace

bool SteerArenaShark() {
  const Ref<GameManager> game = GameManager::Instance;
  if (!game || !game->IsMatchRunning()) {
    Input::Release();
    return false;
  }

  const PlayerController& shark = game->PlayerShark();
  Vec3 way = WayToNearestPrey(shark.object.Position());
  for (const auto& bot : game->botManager->Require<BotManager>().botsList) {
    const Vec3 away = shark.object.Position() - bot->object.Position();
    if (bot->_isKilled || bot->level < shark.level) continue;
    // The prey's pull is 1. A bot's push is 2.5 at distance 13, falls below 1 beyond 20.8 and ends
    // at 26.
    way += Normalized(away) * 5.0f * Clamp01(1 - glm::length(away) / kFearDistance);
  }

  const Vec2 anchor = Screen::Size() * Vec2(0.5f, 0.3f);
  Input::IsHeld() ? Input::MoveTo(anchor + Normalized(Vec2(way.x, way.z)) * 200.0f) : Input::Press(anchor);
  return true;
}
