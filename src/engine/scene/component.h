#pragma once

#include <sigc++/sigc++.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Object;

/// A piece of behaviour or data on an object. Templates set its public fields before OnCreate runs.
class Component : public Entity {
 public:
  Component();
  virtual ~Component();

  /// The object that carries this component. Valid from the constructor on.
  Object& object;

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, created, and on an object that is active in the hierarchy.
  bool IsRunning() const { return isRunning; }
  bool HasTag(std::string_view tag) const;
  /// Removes this component alone, at the end of the frame. `object.Destroy()` removes the whole object.
  void DestroyComponent();

  /// Runs the first step at once. The routine stops when the object is deactivated or removed; on an inactive object
  /// it does not start.
  TaskId StartRoutine(Routine routine);
  /// Calls once after that much game time, even when the object has been deactivated meanwhile.
  TaskId CallAfter(float seconds, std::function<void()> call);
  TaskId CallRepeating(float firstSeconds, float everySeconds, std::function<void()> call);
  /// Stops a routine or a delayed call; nothing when it has ended.
  void Stop(TaskId task);
  void StopAllRoutines();

  /// Connects to a signal for as long as this component lives. `slot` is a callable or a member function of this class.
  template <class... Args, class Slot>
  sigc::connection Listen(sigc::signal<void(Args...)>& signal, Slot slot) {
    if constexpr (std::is_member_function_pointer_v<Slot>) {
      return Listen(signal, Bind(slot));
    } else {
      return Keep(signal.connect(std::function<void(Args...)>(std::move(slot))));
    }
  }

  /// Wraps a callback for a holder that may outlive this component: once it is gone, the call does nothing.
  template <class Call>
  auto Guarded(Call call) {
    return [self = Ref<Component>(*this), call = std::move(call)](auto&&... args) {
      if (self) call(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  /// Once the whole template is built and the object is active, even when the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before the first update, never inside the call that made the component.
  virtual void Start() {}
  // An override of these four must not call the base, which takes the component off that step's list.
  virtual void FixedUpdate();
  virtual void Update();
  /// After routines and tweens: the step of animators and particles.
  virtual void Animate();
  /// The layout step. A component that starts after the frame's late updates (made by them, or by a level load) gets
  /// a first Animate and LateUpdate at once, with no time passing, so that it is never drawn unlaid.
  virtual void LateUpdate();
  virtual void OnDisable() {}
  /// Only for a component that was created. Refs to what is removed along with it still hold.
  virtual void OnDestroy() {}
  /// Also before OnCreate.
  virtual void OnParentChanged() {}

  // Contacts reach disabled components too.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class PhysicsWorld;
  friend class Scene;

  template <class Self, class... Args>
  auto Bind(void (Self::*method)(Args...)) {
    return [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); };
  }
  sigc::connection Keep(sigc::connection connection);

  std::vector<sigc::connection> connections;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isEnded = false;
  unsigned char unusedSteps = 0;
};
