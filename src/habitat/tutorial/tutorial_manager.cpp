/*
 * Runs a two-step guide whose end is stored in the preferences. Each step picks one arrow as the
 * target, and the guide line and the turning indicator both follow it. A level that starts with
 * the guide already complete goes straight to the end state.
 */
#include "habitat/tutorial/tutorial_manager.h"

#include "engine/scene/engine.h"

namespace _Emberwood::Scripts {

namespace {

constexpr char tutorialCompleteKey[] = "TutorialComplete";
constexpr Color kGrey = Rgb(0x808080);

}  // namespace

bool TutorialManager::IsComplete() { return Prefs().GetInt(tutorialCompleteKey) == 1; }

void TutorialManager::OnCreate() {
  Instance = this;
  IsComplete() ? EndTutorial() : FirstTutorial();
}

void TutorialManager::FirstTutorial() {
  BlinkFodCounter();
  PointAt(0);
  secondFoodDeliveryPoint->SetActive(false);
}

void TutorialManager::SecondTutorial() {
  StopBlinkFoodCounter();
  PointAt(1);
  secondFoodDeliveryPoint->SetActive(true);
}

// Also runs at creation when the guide is long complete, so it may not count on either step having
// run.
void TutorialManager::EndTutorial() {
  _target = nullptr;
  _directionArrow->StopDirection();
  StopBlinkFoodCounter();
  for (const Ref<Object>& arrow : tutorialArrowList) arrow->SetActive(false);
  _directionIndicator->SetActive(false);
  // A creature can be fed in two trips, without the second step ever coming.
  secondFoodDeliveryPoint->SetActive(true);
  Prefs().SetInt(tutorialCompleteKey, 1);
}

// Throws on an index without an arrow. Otherwise that arrow alone is left showing.
void TutorialManager::PointAt(size_t arrow) {
  _target = tutorialArrowList.at(arrow);
  _directionArrow->SetTarget(_target->Child(1));
  for (const Ref<Object>& each : tutorialArrowList) each->SetActive(each == _target);
}

void TutorialManager::BlinkFodCounter() {
  _dummyFoodCounter->SetActive(true);
  foodCounter->SetActive(false);
  for (const Ref<MeshRenderer>& part : foodCounterRenderList) {
    // The colour at the start is captured by value, so each part swings between its own colour and
    // grey.
    const auto tint = [part, from = part->material.color](float t) { part->material.color = Lerp(from, kGrey, t); };
    tween::Value(*part, 0, 1, 1, tint).SetLoops(kForever, Loop::Yoyo);
  }
}

void TutorialManager::StopBlinkFoodCounter() {
  _dummyFoodCounter->SetActive(false);
  foodCounter->SetActive(true);
}

void TutorialManager::Update() {
  if (!_target) return;

  const Vec3 target = _target->Position();
  // The indicator's own height replaces the target's, so it turns without tilting up or down.
  tween::LookAt(_directionIndicator, {target.x, _directionIndicator->Position().y, target.z}, 0.1f);
}

}  // namespace _Emberwood::Scripts
