#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Raises alerts on its own canvas and tells every listener how they were answered. The first of a level counts.
class AlertViewManager : public Component {
 public:
  static inline Ref<AlertViewManager> Instance;
  static Ref<AlertViewManager> sharedManager() { return Instance; }

  Template panelAlertView;
  /// Of the alert made last.
  int tag = 0;
  int buttonClickIndex = 0;
  /// The tag, and the pressed button's number counted from 1.
  sigc::signal<void(int, int)> callBack;

  bool init();
  Object& CreatePanelAlertView(int alertTag);
  /// Creates an alert and fills it.
  void Raise(int alertTag, std::string title, std::string message, const std::vector<std::string>& buttons);
  void AlertViewCallBack(int index);

 private:
  void OnCreate() override;
};

/// Gives the level its alert manager.
AlertViewManager& AddAlertViewManager();
