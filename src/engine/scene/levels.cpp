/*
 * Keeps the level builders by name and swaps levels at the end of a frame. A request only records
 * the wanted name and a shared LevelLoad; ApplyPending, called once a frame, advances its progress
 * and replaces the level when it is ready and allowed. Load is an asynchronous load that starts
 * out ready.
 */
#include "engine/scene/levels.h"

#include <map>
#include <stdexcept>

#include "engine/resources/resources.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "platform/system_state.h"

class LevelTable {
 public:
  void Request(std::string_view name, std::shared_ptr<LevelLoad> load) {
    // Checked before anything changes, so a wrong name leaves an earlier request standing.
    if (!builders.contains(name)) throw std::runtime_error("there is no level named " + std::string(name));
    wanted = name;
    // A superseded load is no longer advanced, and its isDone stays false.
    pending = std::move(load);
  }

  void ApplyPending() {
    if (!pending) return;
    // From 0 this takes about 0.9 / 0.06 = 15 frames. The cap makes progress equal kReady exactly,
    // where it waits for allowActivation.
    pending->progress = std::min(pending->progress + kProgressPerFrame, kReady);
    if (pending->progress < kReady || !pending->allowActivation) return;

    // Cleared before the replacement, so that a load requested by an Unloaded handler or a builder
    // stays pending for a later frame.
    const auto load = std::exchange(pending, nullptr);
    Replace(wanted);
    load->progress = 1;
    load->isDone = true;
  }

  static constexpr float kReady = 0.9f;
  static constexpr float kProgressPerFrame = 0.06f;

  std::map<std::string, std::function<void()>, std::less<>> builders;
  std::string current;
  sigc::signal<void()> unloaded;

 private:
  // The name is taken by value, since such a request overwrites `wanted` meanwhile.
  void Replace(std::string name) {
    Scene& scene = Scene::Current();
    scene.RemoveAll(true);

    GameClock& clock = ProcessState<GameClock>();
    clock.scale = 1;
    clock.rate = GameClock::kDefaultRate;
    clock.levelLoadedAt = clock.now;
    // Set before the signal, so Unloaded handlers already read the new level's name.
    current = std::move(name);
    RunHandler(unloaded);

    RunHandler([&] {
      BuildScope scope;
      builders[current]();
    });
    // Objects that the build itself destroyed go first, so that they do not keep resources in use
    // below.
    scene.RemoveDue();
    // After the build, so that what the new level shares with the old one is not read again.
    Resources::ReleaseUnused();
    platform::ReturnFreeMemory();
  }

  std::string wanted;
  std::shared_ptr<LevelLoad> pending;
};

namespace Levels {

void Define(std::string name, std::function<void()> build) {
  ProcessState<LevelTable>().builders[std::move(name)] = std::move(build);
}

void Load(std::string_view name) { LoadAsync(name)->progress = LevelTable::kReady; }
void Load(int index) { Load(std::to_string(index)); }

std::shared_ptr<LevelLoad> LoadAsync(std::string_view name) {
  auto load = std::make_shared<LevelLoad>();
  ProcessState<LevelTable>().Request(name, load);
  return load;
}

std::shared_ptr<LevelLoad> LoadAsync(int index) { return LoadAsync(std::to_string(index)); }
const std::string& Current() { return ProcessState<LevelTable>().current; }
sigc::signal<void()>& Unloaded() { return ProcessState<LevelTable>().unloaded; }
void ApplyPending() { ProcessState<LevelTable>().ApplyPending(); }

}  // namespace Levels
