#pragma once

#include "engine/motion/timeline.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "minigames/contacts.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player_controller_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "minigames/reefbite/player_controller.h"
#include "minigames/rivals/shark_move.h"
#include "minigames/side_view.h"
#include "playtest/side_pilot.h"
#include "support/game_test.h"

/// The real game in one of the mini-games' levels.
class MiniGameTest : public GameTest {
 protected:
  static constexpr Vec2 kFinger{540, 600};

  void Enter(const char* level, const Scenario& scenario = {}) {
    if (!game.IsRunning()) LaunchToStartScreen(scenario);
    Levels::Load(level);
    game.Wait(0.1);
  }
  void Touch() {
    game.Down(kFinger);
    game.Up();
  }
  void StartGulpfin(const Scenario& scenario = {}) {
    Enter(Gulpfin::kLevel, scenario);
    Touch();
    EmptyTheSea();
  }
  void StartReefbite(const Scenario& scenario = {}) {
    Enter(Reefbite2::kLevel, scenario);
    game.Tap("btnTapToPlay");
    game.Wait(0.1);
    Touch();
    EmptyTheSea();
  }

  /// Leaves the shark alone with what the test brings it: no prey, and the bots at rest far away.
  void EmptyTheSea() {
    game.RunFrame();
    for (const char* holder : {"smallFish", "SpawnManager"}) {
      for (Object* each : game.Find(holder)) each->SetActive(false);
    }
    for (const char* tag : {Tag::SmallFish, Tag::Jelly, Tag::Min}) {
      for (Object* prey : game.Find(tag)) prey->Destroy();
    }
    for (SharkMove* bot : Bots()) bot->StopMovement();
    game.RunFrame();
  }
  /// Puts something of that tag into the shark's jaws.
  void Feed(const char* tag, int count = 1) {
    for (int i = 0; i < count; ++i) {
      Object& food = Object::Create("food").SetPosition(Shark().Position());
      food.tag = tag;
      food.layer = SeaLayer::Prey;
      AddBoxCollider(food, Vec3(1)).AsTrigger();
    }
    game.Wait(0.05);
  }
  /// Brings a bot to the shark and takes it away again.
  void Bump(SharkMove& bot) {
    const Vec3 home = bot.object.Position();
    bot.object.SetPosition(Shark().Position());
    game.Wait(0.05);
    bot.object.SetPosition(home);
    game.Wait(0.05);
  }
  void Swim(Vec2 direction, float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      SidePilot::Steer(direction);
      game.RunFrame();
    }
  }

  /// The most tweens that play at once while the shark zigzags and then leaps, beyond those of the level at rest.
  int MostTweensAddedBySwimming() {
    const auto playing = [] { return static_cast<int>(Timeline::Playing().size()); };
    // Until the tweens of the match's opening are over.
    game.Wait(2.5);
    const int atRest = playing();
    int most = 0;
    Shark().SetPosition({0, 8, 0});
    for (const Vec2& direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0.4f, 1), Vec2(0.4f, 1)}) {
      for (int frame = 0; frame < 40; ++frame) {
        SidePilot::Steer(direction);
        game.RunFrame();
        most = std::max(most, playing() - atRest);
      }
    }
    return most;
  }

  static Object& Shark() { return *Ref<Object>(FindByName("Player")); }
  static std::vector<SharkMove*> Bots() {
    return Ref<Object>(FindByName("parentHolder"))->GetAllInChildren<SharkMove>();
  }
  static GameManagerGF& GulpfinMatch() { return *GameManagerGF::Instance; }
  static PlayerControllerGF& GulpfinShark() { return *GulpfinMatch().player; }
  static Reefbite2::GameManager& ReefbiteMatch() { return *Reefbite2::GameManager::Instance; }
  static Reefbite2::PlayerController& ReefbiteShark() { return *ReefbiteMatch().player; }
};
