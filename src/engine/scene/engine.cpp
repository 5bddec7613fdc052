/*
 * Owns the running game and drives it frame by frame. RunFrame advances the clock, takes input,
 * steps physics, runs updates and layout, and finally removes objects and switches levels, with
 * the hooks of each phase in between. Handlers run through RunHandler, so an exception ends up in
 * ReportError and the frame goes on. Process-wide singletons live in the engine's state table,
 * reached through the one current engine, and die with it.
 */
#include "engine/scene/engine.h"

#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace {

// A handler that fails in every frame must not fill the memory or the log.
constexpr size_t kMostErrors = 1000;

Engine* current = nullptr;

}  // namespace

// The scene is constructed before `current` is set, so its constructor cannot use Engine::Current
// or ProcessState.
Engine::Engine(platform::Device& device, unsigned seed) : device(device), scene(std::make_unique<Scene>()) {
  if (current) throw std::logic_error("the game is already running");
  current = this;
  Random::Seed(seed);
}

Engine::~Engine() {
  // Quit handlers run while all objects and states still exist, and objects go before the states
  // that their destructors may use.
  scene->SendQuit();
  scene->RemoveAll(false);
  hooks.clear();
  while (!statesInOrder.empty()) {
    auto [index, state] = std::move(statesInOrder.back());
    statesInOrder.pop_back();
    // The state has left the list but is still found by its index while its destructor runs. A
    // state that a destructor newly creates is appended, and the loop destroys it too.
    state.reset();
    statesByIndex[index] = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("the game is not running");
  return *current;
}

void Engine::RunFrame() {
  GameClock& clock = ProcessState<GameClock>();
  const double realSeconds = 1.0 / clock.rate;
  // At rate 60 and scale 0.5, a frame takes 1/60 s of real time and 1/120 s of game time.
  const double seconds = realSeconds * clock.scale;
  ++clock.frame;
  clock.realNow += realSeconds;
  clock.now += seconds;
  clock.delta = seconds;

  RunHandler([&] { device.Tick(realSeconds); });
  Input::BeginFrame();
  RunHooks(Phase::Input);
  scene->StartPending();

  clock.delta = Time::kPhysicsStep;
  // Whole steps are run and the rest is carried over: a debt of 2.5 steps runs two and leaves half
  // a step for later frames. At scale 0 the debt does not grow, so physics stands still. Meanwhile
  // `delta` holds the physics step.
  for (clock.physicsDebt += seconds; clock.physicsDebt >= Time::kPhysicsStep; clock.physicsDebt -= Time::kPhysicsStep) {
    scene->Run(Scene::kFixedUpdate);
    RunHooks(Phase::Physics);
  }
  clock.delta = seconds;

  scene->Run(Scene::kUpdate);
  scene->scheduler.RunDue();
  RunHooks(Phase::Tweens);
  scene->Run(Scene::kAnimate);
  scene->isPastUpdates = true;
  scene->Run(Scene::kLateUpdate);
  // What this frame made, and a level that it loaded, are started and laid out before they are drawn.
  scene->StartPending(true);
  RunHooks(Phase::EndOfFrame);
  scene->RemoveDue();
  Levels::ApplyPending();
  scene->StartPending(true);
  scene->LayOutStarted();
  scene->isPastUpdates = false;
}

void Engine::Hook(Phase phase, std::function<void()> step) { hooks.emplace_back(phase, std::move(step)); }

void Engine::RunHooks(Phase phase) {
  // The size is read anew each time, so a hook added by a running one for the same phase still
  // runs in this pass.
  for (size_t i = 0; i < hooks.size(); ++i) {
    if (hooks[i].first == phase) RunHandler(hooks[i].second);
  }
}

void Engine::SetPaused(bool paused) { scene->SendPause(paused); }

void Engine::ReportError(std::string_view what) {
  if (errors.size() >= kMostErrors) return;
  errors.emplace_back(what);
  platform::WriteLog(platform::Severity::Error, what);
}

void Engine::ReportMissing(std::string_view name) {
  if (std::ranges::find(missing, name) != missing.end()) return;
  missing.emplace_back(name);
  platform::WriteLog(platform::Severity::Warning, "missing or broken resource " + missing.back());
}

size_t Engine::NextStateIndex() {
  // The count outlives the engine: a type keeps its index over a relaunch, while the table it
  // points into starts empty.
  static size_t count = 0;
  return count++;
}

void* Engine::State(size_t index, std::shared_ptr<void> (*make)()) {
  if (index < statesByIndex.size() && statesByIndex[index]) return statesByIndex[index];

  // `make` may ask for other states and resize the table, so the slot is written only afterwards.
  // A state needed by this constructor thus comes earlier in the list and is destroyed later.
  std::shared_ptr<void> state = make();
  if (index >= statesByIndex.size()) statesByIndex.resize(index + 1);
  statesByIndex[index] = state.get();
  return statesInOrder.emplace_back(index, std::move(state)).second.get();
}

void DebugLog(std::string_view line) { platform::WriteLog(platform::Severity::Debug, line); }
