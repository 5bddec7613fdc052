#pragma once

#include "habitat/keeper/player_controller.h"
#include "habitat/save/game_data_manager.h"
#include "support/game_test.h"

namespace habitat = _Emberwood::Scripts;

/// A visit to the habitat.
class HabitatTest : public GameTest {
 protected:
  static constexpr Vec3 kPlaza{0, habitat::kGroundHeight, -7};

  /// Launches, lets `prepare` change the save, enters with that many coins and touches the screen once.
  void Enter(int coins = 0, Scenario scenario = {},
             const std::function<void(habitat::SaveSystem::GameData&)>& prepare = {});
  void EnterWithEverythingOpen();
  void LoadLevel();

  static Object& Keeper() { return habitat::PlayerController::Instance->object; }
  static habitat::FoodCollectionManager& Stack() {
    return *habitat::PlayerController::Instance->_foodCollectionManager;
  }
  static habitat::SaveSystem::GameDataManager& Saves() { return habitat::SaveSystem::GameDataManager::Instance(); }

  /// The one active object of that name. Throws when there is none.
  Object& The(std::string_view name) const { return *game.Find(name).at(0); }
  int Count(std::string_view name) const { return static_cast<int>(game.Find(name).size()); }
  /// The text of that name below the object, shown or not.
  std::string TextOf(std::string_view owner, std::string_view name) const;
  /// How often the analytics event has been logged.
  int Logged(std::string_view event) const;

  /// Puts the keeper there and lets the triggers notice.
  void StandAt(Vec3 place);
  void StandAt(std::string_view name) { StandAt(The(name).Position()); }
  /// With the joystick, in a straight line. Answers whether he arrived.
  bool WalkTo(Vec3 place);
  void Carry(std::initializer_list<habitat::FoodType> foods);
  void Carry(habitat::FoodType food, int count);
  /// Waits beside the first pen with five fish until its shark has eaten them.
  void FeedTheFirstShark();
  void PickUpAllCoins();
  /// Walks to every coin that lies, one after another, as a player would.
  void WalkToAllCoins();
};
