/*
 * Answers consent questions with fixed values and turns the steps of a consent dialog into
 * analytics events; it keeps no state of its own.
 */
#include "services/prompts/idfa_access_controller.h"

#include "engine/scene/engine.h"
#include "services/analytics/firebase_manager.h"

namespace Marlo::IDFAAccessController {

bool AskIDFAAccessAtTheBeginning() {
  DebugLog("IDFA: this platform asks for no tracking consent.");
  return false;
}

// The callback runs before this returns, and an empty one is skipped.
void RequestAccess(const std::function<void(bool)>& callback) {
  if (callback) callback(true);
}

void UserAllowedIDFAPopUp() { LogEvent("IDFA_BtnAllowPressed"); }

void UserPostponedIDFAPopUp() { LogEvent("IDFA_BtnNotNowPressed"); }

void RequestAccessDirectly() { LogEvent("IDFA_AccessRequested"); }

void ProcessPermission(bool granted) { LogEvent(granted ? "IDFA_AccessGranted" : "IDFA_AccessDenied"); }

}  // namespace Marlo::IDFAAccessController
