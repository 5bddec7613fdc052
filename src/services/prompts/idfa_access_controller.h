#pragma once

#include <functional>

/// Tracking consent. This platform asks for none, so the game's two entry points answer that nothing was asked.
namespace Marlo::IDFAAccessController {

bool AskIDFAAccessAtTheBeginning();
inline bool AskIDFAAccessAtLevel(int /*gameLevel*/) { return false; }
inline bool IsGenerallyEligible() { return false; }
inline bool IOS14OrGreater() { return true; }
/// Granted at once.
void RequestAccess(const std::function<void(bool granted)>& callback);

// Each logs an analytics event.
void UserAllowedIDFAPopUp();
void UserPostponedIDFAPopUp();
void RequestAccessDirectly();
void ProcessPermission(bool granted);

}  // namespace Marlo::IDFAAccessController
