/*
 * Replaces the animator's "wlk" clip with the one for productID, such as
 * "Animal/Animations/2808/2808@wlk", and changes nothing if the animator or the clip is missing.
 */
#include "shell/creatures/anim_set.h"

#include "core/log.h"
#include "engine/scene/object.h"

void AnimSet::OnCreate() {
  animator = object.Get<Animator>();
  loadPath = "Animal/Animations/" + productID + "/" + productID + "@wlk";
  Log::L("loadPath " + loadPath);
  const auto wlkClip = Resources::LoadClip(loadPath);
  if (!animator || !wlkClip) return;

  Log::L("wlkClip " + productID + "@wlk");
  animator->OverrideClip("wlk", wlkClip);
}
