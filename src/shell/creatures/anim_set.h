#pragma once

#include <string>

#include "engine/render/animator.h"

/// Gives the animator of its object the creature's own walk clip.
class AnimSet : public Component {
 public:
  Ref<Animator> animator;
  std::string productID = "2824b";
  std::string loadPath;

 private:
  void OnCreate() override;
};
