#pragma once

#include "arena/hud/game_panel.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/bot_manager.h"
#include "support/game_test.h"

class Arena : public GameTest {
 protected:
  /// Presses play. The bots are parked out of the way and the prey removed, for a test to place its own.
  void StartEmptyMatch(GameMode mode, Scenario scenario = {}) {
    scenario.preferences.emplace_back("previousPlayed", mode == GameMode::UnderWater);
    LaunchToStartScreen(scenario);
    PressPlay();
  }
  void PressPlay() {
    game.Tap("btnPlayMultiple");
    game.RunFrame();
    Match().NPCContainer->DestroyChildren();
    for (const auto& bot : Bots()) {
      bot->speed = 0;
      bot->object.SetPosition({-90, 0, -90});
    }
    for (const char* name : {"SmallBoat", "PoliceBoat", "Shooter"}) {
      for (Object* each : game.Find(name)) each->Destroy();
    }
    game.RunFrame();
  }
  /// Runs the clock out, and waits for the result.
  void RunOutTheClock() {
    GamePanel::sharedInstance->totalTime = 0;
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(GamePanel::sharedInstance->goGameOver); }));
    game.Wait(1);
  }
  void MeetBot(int index) {
    Bots().at(index)->object.SetPosition(Shark().object.Position() + Vec3(0, 0, 3));
    game.Wait(0.1);
  }

  static GameManager& Match() { return *GameManager::Instance; }
  static PlayerController& Shark() { return Match().PlayerShark(); }
  static std::vector<Ref<PlayerController>>& Bots() { return Match().botManager->Require<BotManager>().botsList; }
};
