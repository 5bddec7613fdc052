#pragma once

#include "engine/scene/object.h"

/// Swells and dims the emission of a material, in whole multiples of a base colour.
class Glow : public Component {
 public:
  /// Seconds a step.
  float lightDelay = 0.15f;
  /// The object whose renderer glows.
  Ref<Object> lightMaterial;

 protected:
  Glow(int low, int high, Color base) : low(low), high(high), base(base) {}

 private:
  void OnCreate() override { StartRoutine(Shine()); }
  Routine Shine();

  int low;
  int high;
  Color base;
};

class LightAnimation : public Glow {
 public:
  LightAnimation() : Glow(-5, 2, {0, 0.1647059f, 0.1098039f, 0}) {}
};

class MaterialGlow : public Glow {
 public:
  MaterialGlow() : Glow(0, 8, {0, 0.1277957f, 0.1857496f, 0}) {}
};
