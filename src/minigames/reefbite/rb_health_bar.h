#pragma once

#include "arena/match/match_types.h"
#include "engine/motion/tween.h"
#include "engine/ui/graphic.h"

namespace Reefbite2 {

/// The hunger bar. It drains from the start of the match, and when it is empty the shark dies.
class RB_HealthBar : public Component {
 public:
  static inline Ref<RB_HealthBar> Instance;
  static inline sigc::signal<void()> OnDeath;

  int minimum = 0;
  int maximum = 1;
  float current = 0;
  /// A second.
  float healthLoseRate = 0.5f;
  bool isDead = false;
  bool activateHealth = false;

  Ref<Image> mask;
  /// Lies behind `mask`, and shows for a second what a hit has taken.
  Ref<Image> damageImage;
  Color damagedColor = kClear;
  float damageTimer = 0;
  Ref<Object> healthIcon;
  Ref<Object> starveImage;

  void Heal(float amount);
  void Damage(float amount);
  void Died();
  void OnGameStart() { activateHealth = true; }
  void OnGameEnd(ResultType result);
  float GetCurrentFill() const { return (current - minimum) / (maximum - minimum); }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void FadeDamage();
  void WarnOfStarving(bool isStarving);

  Vec3 baseScale{1};
  Tween pulse;
};

}  // namespace Reefbite2
