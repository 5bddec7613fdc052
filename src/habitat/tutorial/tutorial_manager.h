#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "habitat/tutorial/direction_arrow.h"

namespace _Emberwood::Scripts {

/// Leads a new player to the fish counter and on to a hungry shark. The first feeding ends it for good.
class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> Instance;

  /// One for each step. The guide line ends at an arrow's child 1.
  std::vector<Ref<Object>> tutorialArrowList;
  /// The dummy's parts, which blink.
  std::vector<Ref<MeshRenderer>> foodCounterRenderList;
  Ref<Object> foodCounter;
  Ref<Object> _dummyFoodCounter;
  Ref<Object> _directionIndicator;
  /// Hidden during the first step.
  Ref<Object> secondFoodDeliveryPoint;
  Ref<DirectionArrow> _directionArrow;

  static bool IsComplete();
  void SecondTutorial();
  void EndTutorial();

 private:
  void OnCreate() override;
  void Update() override;
  void FirstTutorial();
  void PointAt(size_t arrow);
  void BlinkFodCounter();
  void StopBlinkFoodCounter();

  Ref<Object> _target;
};

}  // namespace _Emberwood::Scripts
