#pragma once

#include "engine/ui/graphic.h"

namespace Marlo {

/// The loading screen of level 0, which is this component's parent object. It starts the services in three steps, waits
/// for none of them, and closes after 3.7 s; on every later entry to the level it closes at once.
class GameLoader : public Component {
 public:
  static inline Ref<GameLoader> Instance;
  /// True from the first completion to the end of the run.
  static bool loadCompleted();
  /// Draws the install's A/B domain unless it has one. It chooses the catalogue, so it comes before the databases open.
  static void DrawDomain();

  // Either may be absent.
  Ref<Text> loadingText;
  Ref<Image> progressBarImg;

  void OpenLoadingPanel() { object.Parent()->SetActive(true); }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  Routine InitializeStuff();
  void UpdateLoadingUI(float progress);
  void OnLoadingCompleted();
  void SetGameProperties();
  void CloseLoadingPanel();

  size_t currentTextIndex = 0;
  float totalTimeElapsed = 0;
  /// Since the last step of the bar, and until the next.
  float elapsed = 0;
  float elapsedLimit = 0.25f;
};

}  // namespace Marlo
