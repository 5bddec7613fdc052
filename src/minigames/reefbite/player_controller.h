#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"
#include "minigames/reefbite/rb_score_manager.h"
#include "minigames/sharks/swimming_shark.h"

namespace Reefbite2 {

/// The player's shark in Reefbite. It never stops swimming, and tells the hunger bar and the score what it meets.
class PlayerController : public SwimmingShark {
 public:
  static inline sigc::signal<void(float)> OnEat;
  static inline sigc::signal<void(float)> OnDamage;
  static inline sigc::signal<void(ScoreType)> OnScore;

  PlayerController();

  /// How far `jumpCollider` is raised at the start.
  float eatLength = 0;
  /// The first leap has been screamed at.
  bool playedAgain = false;
  /// Cleared by a clash until the shark leaves a bot, so that a contact bites once.
  bool botCanEat = true;
  /// The score shown.
  float count = 0;

  Ref<Object> tutorial;
  Ref<Object> coinBar;
  Ref<Text> coinText;
  Template popScore;
  // The first is shown in the depths, the second in a "Water" volume.
  Ref<Object> waterBubble;
  Ref<Object> island;
  Ref<Object> jumpCollider;
  Ref<ParticleSystem> jumpParticle;
  Ref<ParticleSystem> dropParticle;
  Ref<ParticleSystem> eatFx;
  Ref<Object> deathFx;
  Ref<Image> hitImage;
  Ref<Image> scratchImage;

  /// Shows a bite, once the match has started.
  void Attack();
  void Die();

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsMatchOver() const override;
  void OnFirstTouch() override;
  void OnNearingWater() override { dropParticle->Play(); }

  void CheckForJump();
  void CheckForBot(Collider& botBody);
  void ChackForJellyFish(Object& jelly);
  void CheckForSmallFish(Object& fish);
  void CheckForBird(Collider& bird);
  void Swallow(Object& prey, float food, ScoreType type);
  void OnBotDieCallBack(Object& bot);
  void CalculateScore(const Object& at, ScoreType type);
  void PlayDefeatFX();

  Material defMaterial;
  TaskId flash{};
};

/// Builds the player's selected creature as the shark's model.
class PlayerInitialization : public Component {
 public:
  Ref<Object> playerContainer;
  Ref<Object> playerObj;
  Ref<Object> weaponObj;

  /// At twice its size, at the world's origin.
  void SetPlayer();
  /// Shows or hides the first active part named "weapon", in any case.
  void WeaponSetActive(bool on);
};

}  // namespace Reefbite2
