#pragma once

#include "engine/ui/button.h"

namespace _Emberwood::Scripts {

/// The habitat level's controller.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  Ref<Button> btnHome;

  /// Completed feedings since launch, over all visits.
  static int& FoodServeCount();
  /// Until the next level is loaded.
  static void SetTargetFrameRate();

 private:
  void OnCreate() override;
  void Start() override;
};

class PrefabManager : public Component {
 public:
  static inline Ref<PrefabManager> Instance;

  Template playPopUpPrefab;

 private:
  void OnCreate() override;
};

}  // namespace _Emberwood::Scripts
