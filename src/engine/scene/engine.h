#pragma once

#include <sigc++/sigc++.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "platform/device.h"

class Scene;

/// The points of a frame at which the engine's own systems run, in this order.
enum class Phase {
  Input,      ///< before pending starts
  Physics,    ///< every physics step, after the FixedUpdates
  Tweens,     ///< after routines and delayed calls
  EndOfFrame  ///< after late updates, before removals
};

/// The running game: its scene, its clock and all process-wide state. One exists at a time; destroying it is a quit.
class Engine {
 public:
  Engine(platform::Device& device, unsigned seed);
  ~Engine();
  static Engine& Current();

  platform::Device& device;
  Scene& GetScene() { return *scene; }

  /// Runs one fixed frame of 1 / Time::TargetRate() seconds.
  void RunFrame();
  void Hook(Phase phase, std::function<void()> step);
  /// The application went to the background or came back.
  void SetPaused(bool paused);

  /// Logs an error that ended a handler and keeps it in Errors.
  void ReportError(std::string_view what);
  /// Logs a missing or broken resource, once for each name, and keeps it in Missing.
  void ReportMissing(std::string_view name);
  std::vector<std::string>& Errors() { return errors; }
  std::vector<std::string>& Missing() { return missing; }

  /// See ProcessState.
  void* State(size_t index, std::shared_ptr<void> (*make)());
  static size_t NextStateIndex();

 private:
  void RunHooks(Phase phase);

  std::vector<void*> statesByIndex;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> statesInOrder;
  /// A deque, since a running hook may add another.
  std::deque<std::pair<Phase, std::function<void()>>> hooks;
  std::vector<std::string> errors;
  std::vector<std::string> missing;
  std::unique_ptr<Scene> scene;
};

/// The one T of this run of the game, made on first use: the home of every plain singleton and cache, so that a
/// relaunch starts afresh. States are destroyed after the scene, latest first.
template <class T>
T& ProcessState() {
  static const size_t index = Engine::NextStateIndex();
  return *static_cast<T*>(
      Engine::Current().State(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

inline platform::Device& TheDevice() { return Engine::Current().device; }
inline platform::Preferences& Prefs() { return TheDevice().Prefs(); }

/// Runs a handler; an exception ends it and is reported. Answers whether it ran to its end.
template <class Handler>
bool RunHandler(Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    Engine::Current().ReportError(error.what());
    return false;
  }
}

/// A line of the debug log.
void DebugLog(std::string_view line);
