/*
 * Gives each test an engine on a device whose data lies in a temporary folder, and lets Quit,
 * which the destructor and Relaunch both go through, fail the test over errors or missing
 * resources that nobody took.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/scene/time.h"

namespace {

std::filesystem::path MakeFolder() {
  // A string of its own, because mkdtemp writes the chosen letters over the X's.
  std::string pattern = std::filesystem::temp_directory_path() / "tidecrown-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() { Quit(); }

void EngineTest::Quit() {
  if (engine) {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeMissing(), testing::IsEmpty());
  }
  // The engine goes first, as it was built on the device.
  engine.reset();
  device.reset();
}

void EngineTest::Relaunch() {
  Quit();
  device.emplace(platform::DeviceOptions{.dataFolder = dataFolder.path, .now = 1'700'000'000, .language = "English"});
  engine.emplace(*device, 1);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame();
}

void EngineTest::Wait(float seconds) { RunFrames(std::lround(seconds * Time::TargetRate())); }

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(engine->Errors(), {}); }

std::vector<std::string> EngineTest::TakeMissing() { return std::exchange(engine->Missing(), {}); }
