/*
 * Runs the tap meter while the panel's turn lasts and the lady has not taken off; FatLadyFly::Fly
 * then reads the fill.
 */
#include "arena/slide/timer_slider.h"

#include "arena/hud/game_panel.h"
#include "arena/slide/fat_lady_fly.h"
#include "engine/scene/input.h"
#include "services/haptics/haptic_controller.h"
#include "shell/sound/sound_manager.h"

void TimerSlider::Update() {
  if (!GamePanel::sharedInstance || !GamePanel::sharedInstance->turn || fy->pause) return;

  float& fill = img->fillAmount;
  if (Input::WasReleased()) {
    fill = Clamp01(fill + 0.1f);
    SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->tapBoostSFX);
    Marlo::HapticController::PlayTapHaptic(fill);
  }
  // Per frame, not per second: one release makes up for about 33 frames of draining.
  fill = Clamp01(fill - 0.003f);
  imgSlide->SetLocalPosition({imgSlide->LocalPosition().x, Lerp<float>(minValue, maxValue, fill), 0});
}
