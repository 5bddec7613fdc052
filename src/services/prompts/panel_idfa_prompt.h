#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Marlo {

/// Explains why the game would like to track, and logs the player's answer.
class PanelIDFAPrompt : public Component {
 public:
  static inline Ref<Object> promptObject;
  /// Replaces a prompt that is open.
  static void ShowIDFAPrompt();

  Ref<Text> txtTitle;
  /// May be absent.
  Ref<Text> txtMsg;
  Ref<Button> btnAllow;
  Ref<Button> btnNotNow;
  /// Closing removes the parent object rather than the panel's own.
  bool destroyParent = false;

 private:
  void OnEnable() override;
  void Start() override;
  void Close();
};

}  // namespace Marlo
