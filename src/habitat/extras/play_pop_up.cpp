/*
 * Fills the card with a creature's icon and name, and opens scene 0 with that creature selected
 * when the button is pressed. Init must come before Play, which reads the products stored there.
 * Start binds the button and leaves the whole card hidden.
 */
#include "habitat/extras/play_pop_up.h"

#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/db_product_info.h"
#include "data/player/resource_utility.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/hub/scene_loader_helper.h"
#include "shell/sound/sound_manager.h"

namespace _Emberwood::Scripts {

void PlayPopUp::Init(Products& products) {
  _products = products;
  const int creature = ParseInt(products._productId);
  imgCreature->sprite = ResourceUtility::GetIcon(creature);
  txtName->text = DBProductInfo::GetProductInfo(creature).product_name;
}

void PlayPopUp::Start() {
  object.GetInChildren<Canvas>()->camera = Camera::Main();
  btnPlay->OnClick(*this, &PlayPopUp::Play);
  btnPlay->object.SetActive(TagManager::IsIdleArcadePlayBtnEnabled());
  object.SetActive(false);
}

void PlayPopUp::Play() {
  PlaySound(::SoundManager::Clip("PlayButton"));
  AppDelegate& app = AppDelegate::sharedManager();
  app.IsFromIdleArcade = true;
  // Both values are set before the load begins, so that they are in place by the time the scene
  // comes up.
  app.idleArcadeSelectedProductId = ParseInt(_products->_productId);
  StartRoutine(SceneLoaderHelper::sharedManager().LoadAsyncScene(0));
}

}  // namespace _Emberwood::Scripts
