#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

/// The scene's routines and delayed calls, run in the order in which they were started.
class Scheduler {
 public:
  TaskId Start(Component& owner, Routine routine);
  /// Repeats when `everySeconds` is above 0.
  TaskId Call(Component& owner, float seconds, float everySeconds, std::function<void()> call);
  void Stop(TaskId id);
  void StopRoutinesOf(const Component& owner);
  /// Ends the routines of inactive objects.
  void StopInactiveRoutines();
  /// Frees the tasks that have ended or whose owner is being removed. Never while one runs.
  void Sweep(const std::function<bool(const Component&)>& isRemoved);

  void RunDue();

 private:
  struct Task {
    TaskId id{};
    Component* owner = nullptr;
    std::optional<Routine> routine;
    std::function<void()> call;
    double due = 0;
    long waitingSinceFrame = 0;
    float everySeconds = 0;
    bool isRealTime = false;
    bool hasEnded = false;
  };

  Task& Add(Component& owner);
  static void WaitFor(Task& task, const Routine::Wait& wait);
  static bool IsDue(const Task& task);
  static void Run(Task& task);

  std::vector<std::unique_ptr<Task>> tasks;
  unsigned long long lastId = 0;
};
