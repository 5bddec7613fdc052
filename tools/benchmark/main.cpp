// benchmark [NAME...]: measures every scene, or those whose names contain a NAME, and fails when a figure is missed.
// Each scene is measured twice: with Mesa drawing on all the machine's cores, and on eight, as on a smaller phone-sized
// machine. Both must hold every figure.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <span>
#include <string_view>
#include <thread>

#include "benchmark/scene.h"

// The list is a static inside the function, so it is built on first use. The scenes of other files
// add themselves during static initialisation, whose order between files the language leaves open.
std::vector<BenchmarkScene::Recipe>& BenchmarkScene::All() {
  static std::vector<Recipe> all;
  return all;
}

namespace {

constexpr int kWarmUpFrames = 20;
/// The cores of the smallest machine that must hold the figures.
constexpr int kFewestThreads = 8;

// Travels from the child through a pipe as raw bytes, so it must hold plain values only: a string
// or vector would arrive as a pointer into another process.
struct Figures {
  Driver::Stats play;
  double launchSeconds = 0;
  double loadSeconds = 0;
  size_t faults = 0;
};

// Times a drawn launch, then reaches the scene's moment undrawn, and only then draws and times the
// frames that are judged.
Figures Measure(const BenchmarkScene::Recipe& scene, const std::filesystem::path& folder, bool savesShot) {
  Figures figures;
  Driver driver;
  driver.options = {.device = {.dataFolder = folder, .now = 1'700'000'000, .language = "English", .isOnline = true},
                    .seed = 1,
                    .preferences = {{"gameOpenCounter", 5}}};
  std::ranges::copy(scene.preferences, std::back_inserter(driver.options.preferences));

  const auto start = std::chrono::steady_clock::now();
  driver.drawsEveryFrame = true;
  driver.Launch();
  figures.launchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  driver.drawsEveryFrame = false;
  driver.Wait(4.5);
  if (scene.reach) scene.reach(driver);
  figures.loadSeconds = driver.TakeStats().logic.max / 1000;

  driver.drawsEveryFrame = true;
  // The warm-up has negative numbers, but `play` counts from 0: a scene of 300 frames is handed 0
  // to 319, and what it does at 0 to 19 happens before the measuring starts at its 20.
  for (int frame = -kWarmUpFrames; frame < scene.frames; ++frame) {
    if (frame == 0) driver.TakeStats();
    if (scene.play) scene.play(driver, frame + kWarmUpFrames);
    driver.RunFrame();
  }
  figures.play = driver.TakeStats();
  figures.faults = Engine::Current().Errors().size() + Engine::Current().Missing().size();
  // Only the run on all cores saves a picture, so the second run does not write over it.
  if (const char* pictures = std::getenv("BENCHMARK_SHOTS"); pictures && savesShot)
    driver.Shot(fmt::format("{}/{}.png", pictures, scene.name));
  return figures;
}

/// In a process of its own, so that memory and launch time owe nothing to earlier scenes; with Mesa drawing on that
/// many threads, or on one a core.
std::optional<Figures> MeasureApart(const BenchmarkScene::Recipe& scene, std::optional<int> drawingThreads) {
  std::string folder = std::filesystem::temp_directory_path() / "tidecrown-benchmark-XXXXXX";
  int ends[2];
  if (!mkdtemp(folder.data()) || pipe(ends) != 0) return {};

  // Empties the buffer before the fork, so that the child holds no copy of rows it could print
  // again.
  std::fflush(stdout);
  Figures figures;
  if (fork() == 0) {
    drawingThreads ? setenv("LP_NUM_THREADS", std::to_string(*drawingThreads).c_str(), 1) : unsetenv("LP_NUM_THREADS");
    figures = Measure(scene, folder, !drawingThreads);
    _exit(write(ends[1], &figures, sizeof figures) < 0);
  }
  // With the parent's writing end closed, a child that dies early ends the read at once instead of
  // leaving it waiting. The read then falls short and the answer is empty.
  close(ends[1]);
  const bool isWhole = read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  wait(nullptr);
  std::filesystem::remove_all(folder);
  return isWhole ? std::optional(figures) : std::nullopt;
}

/// Each figure that is missed, with `suffix` after it.
std::vector<std::string> Misses(const Figures& figures, std::optional<double> tenthOfTheCrowdMs,
                                std::string_view suffix = "") {
  const Driver::Stats& play = figures.play;
  std::vector<std::string> misses;
  if (tenthOfTheCrowdMs) {
    // With the smaller crowd at a median of 0.4 ms, the tenfold one may take up to 6 ms. The
    // limits below are then not looked at.
    if (play.logic.median > 15 * *tenthOfTheCrowdMs) misses.push_back(fmt::format("scaling{}", suffix));
    return misses;
  }

  // Each limit itself still holds: a 95th percentile of exactly 16 ms a frame is no miss, and one
  // above it is.
  for (const auto& [isMissed, name] : {std::pair{play.logic.median > 1 || play.logic.p95 > 2, "logic"},
                                       {play.whole.p95 > 16, "frame"},
                                       {play.drawn.drawCalls > 80, "calls"},
                                       {play.residentMb > 300, "memory"},
                                       {figures.launchSeconds > 0.8, "launch"},
                                       {figures.loadSeconds > 0.2, "load"},
                                       {figures.faults > 0, "errors"}}) {
    if (isMissed) misses.push_back(fmt::format("{}{}", name, suffix));
  }
  return misses;
}

/// The worse of the two, as both must hold.
Figures Worse(const Figures& one, const Figures& other) {
  // What is not replaced below, such as draw calls and whole frame times, stays that of `one`; the
  // table prints the frame times of both runs separately.
  Figures worse = one;
  // Taken whole from the run with the higher median, so that the median and the 95th percentile
  // shown belong together.
  worse.play.logic = one.play.logic.median >= other.play.logic.median ? one.play.logic : other.play.logic;
  worse.play.residentMb = std::max(one.play.residentMb, other.play.residentMb);
  worse.launchSeconds = std::max(one.launchSeconds, other.launchSeconds);
  worse.loadSeconds = std::max(one.loadSeconds, other.loadSeconds);
  return worse;
}

}  // namespace

int main(int argc, char** argv) {
  auto& scenes = BenchmarkScene::All();
  // The order matters beyond the table: "crowd" comes before "crowd-x10", so its logic time is
  // known when the tenfold scene is judged against it.
  std::ranges::sort(scenes, {}, &BenchmarkScene::Recipe::name);
  for (const std::string_view wanted : std::span(argv + 1, argv + argc)) {
    const auto named = [&](const auto& scene) { return scene.name.find(wanted) != std::string::npos; };
    // Each argument must match some scene before anything is measured. A wrong one exits with 2,
    // apart from the 1 of a missed figure.
    if (!wanted.starts_with('-') && std::ranges::any_of(scenes, named)) continue;
    fmt::print(stderr, "usage: benchmark [NAME...], where a NAME is part of a scene's name:\n");
    for (const auto& scene : scenes) fmt::print(stderr, "  {}\n", scene.name);
    return wanted == "--help" ? 0 : 2;
  }
  fmt::print(
      "| scene | logic ms (median, p95) | frame ms (median, p95), {} threads | frame ms, {} threads | calls | "
      "triangles "
      "| MB | launch s | load s | missed |\n"
      "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n",
      std::thread::hardware_concurrency(), kFewestThreads);

  bool allHold = true;
  std::map<std::string, double> logicMs, fewerLogicMs;
  for (const auto& scene : scenes) {
    const auto names = [&](const char* wanted) { return scene.name.find(wanted) != std::string::npos; };
    if (argc > 1 && std::none_of(argv + 1, argv + argc, names)) continue;

    const auto all = MeasureApart(scene, std::nullopt);
    const auto fewer = MeasureApart(scene, kFewestThreads);
    if (!all || !fewer) {
      fmt::print("| {} | did not run |\n", scene.name);
      allHold = false;
      continue;
    }
    logicMs[scene.name] = all->play.logic.median;
    fewerLogicMs[scene.name] = fewer->play.logic.median;
    // Empty for a scene that scales no other, and also when the smaller scene was not measured in
    // this run; `Misses` then applies the ordinary limits.
    const auto crowd = [&](const std::map<std::string, double>& each) {
      return each.contains(scene.tenTimes) ? std::optional(each.at(scene.tenTimes)) : std::nullopt;
    };
    std::vector<std::string> misses = Misses(*all, crowd(logicMs));
    std::ranges::copy(Misses(*fewer, crowd(fewerLogicMs), fmt::format(" at {}", kFewestThreads)),
                      std::back_inserter(misses));
    allHold &= misses.empty();

    const Figures shown = Worse(*all, *fewer);
    const Driver::Stats& play = shown.play;
    fmt::print("| {} | {:.2f}, {:.2f} | {:.1f}, {:.1f} | {:.1f}, {:.1f} | {} | {} | {:.0f} | {:.2f} | {:.2f} | {} |\n",
               scene.name, play.logic.median, play.logic.p95, all->play.whole.median, all->play.whole.p95,
               fewer->play.whole.median, fewer->play.whole.p95, play.drawn.drawCalls, play.drawn.triangles,
               play.residentMb, shown.launchSeconds, shown.loadSeconds, fmt::join(misses, ", "));
  }
  return allHold ? 0 : 1;
}
