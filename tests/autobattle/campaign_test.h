/*
 * Launches the game for each campaign test and offers the steps through it: into a battle, on to
 * its result and back to the start screen. Battle() follows the shared fight manager, so it may be
 * used only while a fight is open, for which EnterBattle waits.
 */
#pragma once

#include "autobattle/fight/fight_dragon_auto.h"
#include "autobattle/fight/fight_manager.h"
#include "data/app_delegate.h"
#include "data/player/resources_data.h"
#include "engine/scene/levels.h"
#include "shell/hub/ui_manager.h"
#include "support/game_test.h"

/// A player on the start screen, who owns Finn at level 2.
class Campaign : public GameTest {
 protected:
  void SetUp() override { LaunchToStartScreen(); }

  static AppDelegate& App() { return AppDelegate::sharedManager(); }
  static int Balance(int resourceId) { return ResourcesData::sharedManager().AmountOfResources(resourceId); }
  static FightDragonAuto& Battle() { return *FightManager::sharedInstance->fightDragonAuto; }
  // A count of 4 leaves battle 5 as the current one.
  static void SkipBattles(int count) { MapData::SetCompleteMapDataToBattle(count, false); }

  static void Give(std::initializer_list<int> productIds, int level = 1) {
    for (const int id : productIds) ProductData::CreateProductInDatabase(id, false, level, "");
  }

  void Open(Panel panel) {
    UIManager::sharedInstance->LoadStorePanel(panel);
    game.Wait(0.1);
  }

  void OpenPicker() {
    UIManager::sharedInstance->OnClickChooseTeam();
    game.Wait(0.1);
  }

  void AwaitFight() {
    ASSERT_TRUE(game.WaitUntil([] { return bool(FightManager::sharedInstance); }, 1));
  }

  /// From the start screen into the current battle, before its first turn.
  void EnterBattle() {
    game.TapWhenReady("btnHome");
    game.Wait(0.4);
    game.Tap("buttonFightDragon");
    AwaitFight();
  }

  void AwaitResult() {
    // The long limit leaves time for a whole fight to play out by itself.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Find("FightWinLoose").empty(); }, 90));
  }

  void LeaveBy(std::string_view button) {
    game.TapWhenReady(button);
    // Level "0" is the start screen, so the next step can open panels there.
    ASSERT_TRUE(game.WaitUntil([] { return Levels::Current() == "0"; }, 2));
    game.Wait(0.1);
  }
};
