#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

/// Owns every object and leads the components through their lives. Game code meets it through Object and Component.
class Scene {
 public:
  static Scene& Current();

  /// The top-level objects, in order.
  const std::vector<Object*>& Roots() const { return roots; }
  size_t ObjectCount() const { return objects.size(); }

 private:
  friend class BuildScope;
  friend class Component;
  friend class Engine;
  friend class Object;
  friend class LevelTable;

  enum Step : unsigned char { kFixedUpdate = 1, kUpdate = 2, kAnimate = 4, kLateUpdate = 8 };

  struct Removal {
    Ref<Object> object;
    double due = 0;
  };

  Object& Adopt(std::unique_ptr<Object> object);
  /// Creates, enables or disables the component, as its switches now ask.
  void Reconcile(Component& component);
  void CreatePending();
  /// `isLate`: what starts now is drawn before it has had a frame, so LayOutStarted gives it a first layout.
  void StartPending(bool isLate = false);
  /// The first animation and late update, with no time passing, of what the late starts brought, of what was shown
  /// again after its late update, and of what those made in turn. So a level or a panel made or shown in a frame is
  /// drawn laid out, never as its bare template.
  void LayOutStarted();
  void Run(Step step);
  void SendPause(bool paused);
  void SendQuit();

  void RemoveDue();
  /// Everything, or all but what is kept across levels.
  void RemoveAll(bool keepsSurvivors);
  void End(Component& component);
  void Free(const std::vector<Object*>& trees, const std::vector<Ref<Component>>& singles);
  std::vector<Ref<Component>> CreatedComponents() const;

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  /// In the order of their starts.
  std::vector<Component*> started;
  std::vector<Ref<Component>> toCreate;
  std::vector<Ref<Component>> toStart;
  std::vector<Ref<Component>> toLayOut;
  /// From the late updates to the end of the frame: what is shown again now missed its late update.
  bool isPastUpdates = false;
  std::vector<Ref<Component>> componentRemovals;
  std::vector<Removal> removals;
  Scheduler scheduler;
  Object* objectUnderConstruction = nullptr;
  int buildDepth = 0;
};
