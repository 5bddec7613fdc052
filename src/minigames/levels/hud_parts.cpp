/*
 * Makes the pieces of interface that the Gulpfin and Reefbite levels share: the joystick, the drag
 * lesson, the damage overlays, the rising texts and the result canvas. The functions build a piece
 * under the given parent and answer the part that the caller keeps; PopTextTemplate answers a
 * recipe to be run later.
 */
#include "minigames/levels/hud_parts.h"

#include "shell/canvas_order.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

Sprite Picture(const std::string& name) { return Resources::LoadSprite("Images/Minigames/" + name); }

FloatingJoystick& AddSwimJoystick(Object& parent) {
  FloatingJoystick& joystick = AddJoystick(parent, "fj", Picture("joystick"), Resources::LoadSprite("Images/Kit/disc"));
  for (Image* part : joystick.base->GetAllInChildren<Image>()) part->color = WithAlpha(kWhite, 0.4f);
  return joystick;
}

Object& AddDragLesson(Object& parent, std::string name, std::string advice) {
  Object& lesson = AddRect(parent, std::move(name), At(Anchor::Bottom, {0, 250}, {560, 220}));
  kit::Plate(lesson, "track", At({0, 66}, {300, 22}), WithAlpha(kWhite, 0.45f), 11);
  Object& hand = kit::Picture(lesson, "hand", At({-125, 24}, {110, 110}), kit::Icon("hand")).object;
  // One way takes 0.75 seconds, so the hand is back after 1.5 and repeats until the lesson is
  // hidden or destroyed.
  tween::MoveLocal(hand, tween::X, 150, 0.75f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  kit::Heading(lesson, "advice", At({0, -70}, {560, 50}), std::move(advice), 38);
  return lesson;
}

Image& AddHitImage(Object& parent) {
  // The danger colour at alpha 0: the hue is already right, so a flash needs to change the alpha
  // only.
  return AddImage(parent, "hitImage", Fill(), fx::Particle("vignette"), WithAlpha(theme::kDanger, 0));
}

Image& AddScratchImage(Object& parent) {
  return AddImage(parent, "scratchImage", At({0, 0}, {520, 520}), Picture("scratch"), kClear);
}

Template PopTextTemplate(std::string name, std::string text, Color color) {
  // The text and colour are captured by value, because the recipe runs after this function has
  // returned.
  return {std::move(name), [=](Object& root) {
            Canvas& canvas = AddWorldCanvas(root, "canvas", {320, 64}, 0.055f);
            canvas.facesCamera = true;
            Text& label = kit::Heading(canvas.object, "text", Fill(), text, 48, color);
            tween::MoveLocal(canvas.object, tween::Y, 7, 1.2f);
            // Starts at 0.6 seconds and ends at 1.0, so the text is gone before its rise of 1.2
            // seconds stops.
            tween::Fade(Ref<Graphic>(label), 0, 0.4f).SetDelay(0.6f);
          }};
}

Object& AddResultCanvas() {
  // Made as an object of its own and not under the canvas, once for each call.
  Instantiate(ResourceClaimAnimationTemplate());
  return AddCanvas(nullptr, "panelGameEndCanvas", CanvasOrder::Main).object;
}
