#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

/// A fresh folder that is removed with this.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::filesystem::path path;
};

/// An engine without levels or a window, on a fresh data folder. An error or a missing resource that is still on the
/// engine's lists at the end fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits, and starts again on the same data folder.
  void Relaunch();
  void Quit();
  void RunFrames(int count = 1);
  /// Real seconds at the target rate.
  void Wait(float seconds);
  /// The errors so far, which thereby count as expected.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeMissing();

  TemporaryFolder dataFolder;
  std::optional<platform::Device> device;
  std::optional<Engine> engine;
};
