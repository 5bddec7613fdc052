#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/object.h"

class PlayerControllerGF;

namespace Gulpfin {

class PlayerProgressUI;
class PlayerUI;

/// The Gulpfin shark's clashes with bots, which hurt both, and the hearts that it finds.
class PlayerCollision : public Component {
 public:
  /// The last bot to hit the shark.
  std::string botName;

 private:
  void OnTriggerEnter(Collider& other) override;
  void Clash(Collider& botBody);
};

}  // namespace Gulpfin

/// The Gulpfin shark's hearts.
class Player : public Component {
 public:
  int currentHealth = 0;
  int maxHealth = 4;
  /// Bots killed.
  int killCount = 0;
  /// While the shark flashes it takes no further damage.
  bool isTakingDamage = false;
  Material defMaterial;
  Template healthPickUpFX;
  Ref<PlayerControllerGF> controller;
  Ref<Gulpfin::PlayerUI> hud;
  Ref<Gulpfin::PlayerProgressUI> progressUI;

  void TakeDamage();
  void DecreaseHealth(int hearts);
  void IncreaseHealth(int hearts);
  /// Adds a heart slot, up to the cap.
  void UpdateHealth();
  void HealthPickUp(Object& pickUp);
  /// Ends the flashing and hides the hearts, whatever the shark died of.
  void OnDeath();

 private:
  void Start() override { currentHealth = maxHealth; }
  Routine Flash();
};
