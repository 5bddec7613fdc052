#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "minigames/sharks/swimming_shark.h"

class TimeCounter;

namespace Gulpfin {

class PlayerUI;

/// One model of the shark's evolution.
class Shark : public Component {
 public:
  Ref<Animator> animator;
  /// Where this model's bite shows, in the space of the shark's `visual`.
  Vec3 eatColliderPos{0};
  Ref<MeshRenderer> playerRenderer;
};

class PlayerEffects : public Component {
 public:
  Ref<ParticleSystem> eatFx;
  Ref<ParticleSystem> jumpFx;
  Ref<ParticleSystem> evolveFx01;
  Ref<ParticleSystem> evolveFx02;
  Ref<ParticleSystem> waterDropFx;
  Ref<Object> deathFx;
};

}  // namespace Gulpfin

/// The player's shark in Gulpfin: it eats, grows and evolves. It moves only while the finger is down.
class PlayerControllerGF : public SwimmingShark {
 public:
  PlayerControllerGF();

  /// The first model, and one for each evolution.
  std::vector<Ref<Gulpfin::Shark>> sharks;
  Ref<Gulpfin::Shark> currentSahrk;
  /// What growth scales.
  Ref<Object> visual;
  Ref<TimeCounter> timeCounter;

  int level = 1;
  int numberOfFishToEvolve = 30;
  /// Fish since the last evolution.
  int foodCount = 0;
  /// Fish in the match.
  int count = 0;
  float scale = 1;
  float scaleMultiplier = 0.2f;

  /// After each fish, with `count`, and before the evolution that it may bring.
  sigc::signal<void(int)> onScoreUpdate;

  void Attack();
  /// The match is lost a second and a half later.
  void Die();
  void CheckForEvolve();
  /// Grows by one fish.
  void RefreshScale();

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsMatchOver() const override;
  void OnFirstTouch() override;
  void OnNearingWater() override { effects->waterDropFx->Play(); }
  void OnJumpTop() override;
  void OnLanded() override;

  void EatFish(Object& fish);
  void EatJelly(Object& jelly);
  void EatTimer(Object& timer);
  void Wear(Gulpfin::Shark& shark);
  void GrowTo(float newScale, float seconds, float widerView);
  void Evolve();
  Routine EvolveFlicker();
  Routine FinalSequence();
  void Defeat();

  Ref<Gulpfin::PlayerEffects> effects;
  Ref<Gulpfin::PlayerUI> hud;
};
