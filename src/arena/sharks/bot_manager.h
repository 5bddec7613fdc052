#pragma once

#include <vector>

#include "arena/sharks/player_controller.h"

/// Builds the bots of a regular match as its children, hidden until the match starts.
class BotManager : public Component {
 public:
  /// One bot starts at each.
  std::vector<Vec3> botsPosition;
  /// Empty until they are spawned.
  std::vector<Ref<PlayerController>> botsList;

  void SpawnBots();
  void ActivateBots();
  /// Distinct indices of creature templates, as many as there are at most.
  static std::vector<int> GetUniqueNumberList(int length);
  static void SetBotLevel(PlayerController& selectedBot, int ageLevel) { selectedBot.SetLevel(ageLevel); }

 private:
  void Start() override;
};

/// Draws the points that bots wander towards.
class PointGenerator : public Component {
 public:
  static inline Ref<PointGenerator> Instance;

  float MinRadius = -150;
  float MaxRadius = 150;

  /// World x and z.
  Vec2 GetRandomPoint() const;

 private:
  void OnCreate() override { Instance = this; }
};

/// Makes a creature chew whenever it touches a fish.
class BotShark : public Component {
 public:
  Ref<Animator> botSharkAnim;

 private:
  void OnTriggerEnter(Collider& other) override;
};
