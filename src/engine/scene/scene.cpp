/*
 * Owns the objects and takes each component through creation, enabling, start, steps and end.
 * Reconcile compares a component's switches with its recorded state and runs the handlers that are
 * due, while first starts wait in a queue for StartPending. Removal is delayed too: RemoveDue
 * collects the requests and Free runs the last handlers before it releases memory. The lists that
 * outlast a handler hold Refs, except `started`, `roots` and `objects`, which Free cleans up
 * itself.
 */
#include "engine/scene/scene.h"

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

Scene& Scene::Current() { return Engine::Current().GetScene(); }

Object& Scene::Adopt(std::unique_ptr<Object> object) {
  object->slot = objects.size();
  return *objects.emplace_back(std::move(object));
}

void Scene::Reconcile(Component& component) {
  if (component.isEnded) return;

  if (!component.isCreated) {
    if (buildDepth > 0) {
      toCreate.emplace_back(component);
      return;
    }
    // Creation waits for the object to become active, when RefreshActive brings the component back
    // here.
    if (!component.object.IsActive()) return;
    component.isCreated = true;
    RunHandler([&] { component.OnCreate(); });
  }

  // Read only after OnCreate, which may have changed the switches.
  const bool runs = component.isEnabled && component.object.IsActive();
  if (runs == component.isRunning) return;
  // Set before the handler runs, so that a nested call sees the new state and does not repeat it.
  component.isRunning = runs;
  if (runs && !component.isStarted) toStart.emplace_back(component);
  if (runs && component.isStarted && isPastUpdates) toLayOut.emplace_back(component);
  RunHandler([&] { runs ? component.OnEnable() : component.OnDisable(); });
}

void Scene::CreatePending() {
  for (const auto& component : std::exchange(toCreate, {})) {
    if (component) Reconcile(*component);
  }
}

void Scene::StartPending(bool isLate) {
  // Goes by index because a Start may queue more components, which then start in this same pass.
  // One that is switched off by now is dropped, and its next enabling queues it again.
  for (size_t i = 0; i < toStart.size(); ++i) {
    Component* component = toStart[i].Get();
    if (!component || component->isStarted || !component->isRunning || component->object.IsBeingDestroyed()) continue;

    component->isStarted = true;
    started.push_back(component);
    if (isLate) toLayOut.emplace_back(*component);
    RunHandler([&] { component->Start(); });
  }
  toStart.clear();
}

void Scene::LayOutStarted() {
  GameClock& clock = ProcessState<GameClock>();
  const float delta = std::exchange(clock.delta, 0.0f);
  // What a layout shows may start more; a few rounds settle any screen.
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds && !toLayOut.empty(); ++round) {
    // The list is emptied before the handlers run, so whatever they start or show again lands in
    // the next round. What is still waiting after the fourth round is dropped.
    for (const auto& each : std::exchange(toLayOut, {})) {
      Component* component = each.Get();
      if (!component || !component->isRunning || component->object.IsBeingDestroyed()) continue;
      if (!(component->unusedSteps & kAnimate)) RunHandler([&] { component->Animate(); });
      // Animate may have switched the component off, so this is checked again.
      if (component->isRunning && !(component->unusedSteps & kLateUpdate)) {
        RunHandler([&] { component->LateUpdate(); });
      }
    }
    StartPending(true);
  }
  toLayOut.clear();
  clock.delta = delta;
}

void Scene::Run(Step step) {
  const auto method = step == kFixedUpdate ? &Component::FixedUpdate
                      : step == kUpdate    ? &Component::Update
                      : step == kAnimate   ? &Component::Animate
                                           : &Component::LateUpdate;
  for (Component* component : started) {
    if (component->isRunning && !(component->unusedSteps & step)) RunHandler([&] { (component->*method)(); });
  }
}

std::vector<Ref<Component>> Scene::CreatedComponents() const {
  std::vector<Ref<Component>> all;
  for (Object* root : roots) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      if (component->isCreated) all.emplace_back(component);
    }
  }
  return all;
}

void Scene::SendPause(bool paused) {
  for (const auto& component : CreatedComponents()) RunHandler([&] { component->OnApplicationPause(paused); });
}

void Scene::SendQuit() {
  for (const auto& component : CreatedComponents()) RunHandler([&] { component->OnApplicationQuit(); });
}

// The flags change before the handlers run, so a second call does nothing; Free relies on this
// when it goes over the trees twice. A component that was never created gets no OnDestroy.
void Scene::End(Component& component) {
  if (std::exchange(component.isEnded, true)) return;

  if (std::exchange(component.isRunning, false)) RunHandler([&] { component.OnDisable(); });
  if (component.isCreated) RunHandler([&] { component.OnDestroy(); });
}

void Scene::RemoveDue() {
  // An OnDestroy may ask for further removals.
  while (true) {
    std::vector<Object*> trees;
    // Requests whose object is already gone are dropped here as well.
    std::erase_if(removals, [&](const Removal& removal) {
      if (removal.object && removal.due > Time::Now() + 1e-4) return false;
      if (removal.object) trees.push_back(removal.object.Get());
      return true;
    });
    const auto singles = std::exchange(componentRemovals, {});
    Free(trees, singles);
    if (trees.empty() && singles.empty()) return;
  }
}

void Scene::RemoveAll(bool keepsSurvivors) {
  const auto goes = [&](Object* root) { return !(keepsSurvivors && root->survivesLoads); };
  // Repeats because an OnDestroy may create new top-level objects. Destroy only queues, so `roots`
  // stays unchanged during the inner loop.
  while (std::ranges::any_of(roots, goes)) {
    for (Object* root : roots) {
      if (goes(root)) root->Destroy();
    }
    RemoveDue();
  }
}

void Scene::Free(const std::vector<Object*>& trees, const std::vector<Ref<Component>>& singles) {
  for (Object* tree : trees) tree->isDoomed = true;
  const auto collect = [&] {
    std::vector<Object*> all;
    for (Object* tree : trees) tree->Visit([&](Object& each) { all.push_back(&each); });
    return all;
  };

  for (const auto& component : singles) {
    if (component) End(*component);
  }
  for (Object* object : collect()) {
    for (size_t i = 0; i < object->components.size(); ++i) End(*object->components[i]);
  }

  // Those handlers may have added or moved objects.
  std::vector<Object*> doomed = collect();
  // An object turns up twice when its tree was requested twice or lies inside another requested
  // tree. Sorting by slot, which is unique, puts the duplicates side by side.
  std::ranges::sort(doomed, {}, &Object::slot);
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  for (Object* object : doomed) {
    for (size_t i = 0; i < object->components.size(); ++i) End(*object->components[i]);
  }

  // Tasks and `started` hold plain pointers to components, so both must be cleared before any
  // component is freed. The sweep stands before the early return so that ended tasks go even when
  // nothing is removed.
  scheduler.Sweep([](const Component& owner) { return owner.isEnded; });
  if (doomed.empty() && singles.empty()) return;
  std::erase_if(started, [](Component* component) { return component->isEnded; });

  for (const auto& component : singles) {
    if (Component* gone = component.Get()) {
      gone->Expire();
      std::erase_if(gone->object.components, [gone](const auto& each) { return each.get() == gone; });
    }
  }
  for (Object* tree : trees) std::erase(tree->Siblings(), tree);
  // Every Ref into the doomed trees is emptied before the first destructor runs, so none of them
  // can reach a half-freed neighbour.
  for (Object* object : doomed) {
    object->Expire();
    for (auto& component : object->components) component->Expire();
  }
  for (Object* object : doomed) object->components.clear();
  for (Object* object : doomed) {
    const size_t slot = object->slot;
    // The last object takes over the freed slot. With A, B, C, D and B and D doomed, D moves to
    // slot 1 as B goes, then C moves there as D goes, leaving A, C. The slot is therefore read
    // afresh for each object.
    objects.back()->slot = slot;
    std::swap(objects[slot], objects.back());
    objects.pop_back();
  }
}
