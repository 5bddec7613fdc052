/*
 * Opens the tracking prompt, fills in its message and, on either button, closes it and logs the
 * choice.
 */
#include "services/prompts/panel_idfa_prompt.h"

#include "core/tag_manager.h"
#include "services/prompts/idfa_access_controller.h"
#include "services/service_hooks.h"

namespace Marlo {

void PanelIDFAPrompt::ShowIDFAPrompt() {
  // Keeps a second call from stacking two prompts.
  if (promptObject) promptObject->Destroy();
  promptObject = Instantiate(ServiceHooks::Instance().idfaPrompt);
}

void PanelIDFAPrompt::OnEnable() {
  if (txtMsg) txtMsg->text = TagManager::GetIDFAPromptMessage();
}

void PanelIDFAPrompt::Start() {
  btnAllow->OnClick(*this, [this] {
    Close();
    IDFAAccessController::UserAllowedIDFAPopUp();
  });
  btnNotNow->OnClick(*this, [this] {
    Close();
    IDFAAccessController::UserPostponedIDFAPopUp();
  });
}

// With destroyParent set, the object must have a parent.
void PanelIDFAPrompt::Close() { (destroyParent ? *object.Parent() : object).Destroy(); }

}  // namespace Marlo
