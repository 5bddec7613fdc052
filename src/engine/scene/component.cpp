/*
 * Ties a component to its object and passes its requests on to the current scene: routines and
 * calls go to the scheduler, removals to a queue, and enabling to Reconcile. Signal connections
 * are the one thing kept here, and they end with the component.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/scene.h"

void ThrowEmptyRef() { throw std::runtime_error("an object or component that is absent or gone was used"); }

namespace {

Object& Claim(Object*& underConstruction) {
  if (!underConstruction) throw std::logic_error("components are made by Object::Add");
  // Emptying the pointer lets one claim succeed for each object offered, so a component
  // constructed by other means throws.
  return *std::exchange(underConstruction, nullptr);
}

}  // namespace

Component::Component() : object(Claim(Scene::Current().objectUnderConstruction)) {}

Component::~Component() {
  // Bound slots hold a raw pointer to this component, so none may stay connected after it.
  for (auto& connection : connections) connection.disconnect();
}

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // Before creation only the flag is stored.
  if (isCreated) Scene::Current().Reconcile(*this);
}

bool Component::HasTag(std::string_view tag) const { return object.HasTag(tag); }

void Component::DestroyComponent() { Scene::Current().componentRemovals.emplace_back(this); }

TaskId Component::StartRoutine(Routine routine) { return Scene::Current().scheduler.Start(*this, std::move(routine)); }

TaskId Component::CallAfter(float seconds, std::function<void()> call) {
  // An interval of 0 means a single call.
  return CallRepeating(seconds, 0, std::move(call));
}

TaskId Component::CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call) {
  return Scene::Current().scheduler.Call(*this, firstSeconds, everySeconds, std::move(call));
}

void Component::Stop(TaskId task) { Scene::Current().scheduler.Stop(task); }

void Component::StopAllRoutines() { Scene::Current().scheduler.StopRoutinesOf(*this); }

sigc::connection Component::Keep(sigc::connection connection) {
  // Drops ended connections first, so that listening again and again to short-lived signals does
  // not grow the list.
  std::erase_if(connections, [](const sigc::connection& each) { return !each.connected(); });
  return connections.emplace_back(connection);
}

// Running one of these base versions shows that the class has no override for the step, and the
// bit records it.
void Component::FixedUpdate() { unusedSteps |= Scene::kFixedUpdate; }
void Component::Update() { unusedSteps |= Scene::kUpdate; }
void Component::Animate() { unusedSteps |= Scene::kAnimate; }
void Component::LateUpdate() { unusedSteps |= Scene::kLateUpdate; }
