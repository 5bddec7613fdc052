/*
 * Runs routines and delayed calls for components. Each task stores when it is due and by which
 * clock; RunDue checks the tasks once per pass, and Run either steps the routine to its next wait
 * or makes the call. Stopping only marks a task as ended, and Sweep erases it later.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

// Waits are given in single precision, so 0.1 s must still end on the sixth frame.
constexpr double kTolerance = 1e-4;

}  // namespace

Scheduler::Task& Scheduler::Add(Component& owner) {
  // Tasks live on the heap so that references to them hold when a running task adds others and the
  // list grows.
  Task& task = *tasks.emplace_back(std::make_unique<Task>());
  task.id = TaskId{++lastId};
  task.owner = &owner;
  return task;
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.object.IsActive()) return {};

  Task& task = Add(owner);
  task.routine = std::move(routine);
  Run(task);
  return task.id;
}

TaskId Scheduler::Call(Component& owner, float seconds, float everySeconds, std::function<void()> call) {
  Task& task = Add(owner);
  task.call = std::move(call);
  task.everySeconds = everySeconds;
  WaitFor(task, Seconds(seconds));
  return task.id;
}

void Scheduler::Stop(TaskId id) {
  for (auto& task : tasks) task->hasEnded |= task->id == id;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (auto& task : tasks) task->hasEnded |= task->routine && task->owner == &owner;
}

// Delayed calls are left alone and still come due while their object is inactive.
void Scheduler::StopInactiveRoutines() {
  for (auto& task : tasks) task->hasEnded |= task->routine && !task->owner->object.IsActive();
}

void Scheduler::Sweep(const std::function<bool(const Component&)>& isRemoved) {
  std::erase_if(tasks, [&](const auto& task) { return task->hasEnded || isRemoved(*task->owner); });
}

void Scheduler::RunDue() {
  for (size_t i = 0; i < tasks.size(); ++i) {
    Task& task = *tasks[i];
    bool isDue = false;
    if (!RunHandler([&] { isDue = IsDue(task); })) task.hasEnded = true;
    if (isDue) Run(task);
  }
}

void Scheduler::WaitFor(Task& task, const Routine::Wait& wait) {
  task.due = (wait.isRealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
  task.isRealTime = wait.isRealTime;
  task.waitingSinceFrame = Time::Frame();
}

bool Scheduler::IsDue(const Task& task) {
  // The frame check makes even a wait of zero seconds last until the next frame.
  if (task.hasEnded || task.waitingSinceFrame == Time::Frame()) return false;
  return (task.isRealTime ? Time::RealNow() : Time::Now()) + kTolerance >= task.due;
}

void Scheduler::Run(Task& task) {
  if (!task.routine) {
    // Counts on from the due time, not from now, so delays do not add up: due at 1.0, every 0.5
    // and run at 1.02, the next is due at 1.5. Both fields are set before the call, so a Stop from
    // inside it is not overwritten.
    task.due += task.everySeconds;
    task.hasEnded = task.everySeconds <= 0;
    RunHandler(task.call);
    return;
  }

  const Routine::Wait* wait = nullptr;
  RunHandler([&] { wait = task.routine->Step(); });
  // No wait means that the routine has ended or that its step failed.
  if (wait) {
    WaitFor(task, *wait);
  } else {
    task.hasEnded = true;
  }
}
