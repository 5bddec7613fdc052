// benchmark [NAME...]: measures every scene, or those whose names contain a NAME, and fails when a figure is missed.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "benchmark/scene.h"

std::vector<BenchmarkScene::Recipe>& BenchmarkScene::All() {
  static std::vector<Recipe> all;
  return all;
}

namespace {

constexpr int kWarmUpFrames = 20;

struct Figures {
  Driver::Stats play;
  double launchSeconds = 0;
  double loadSeconds = 0;
  size_t faults = 0;
};

Figures Measure(const BenchmarkScene::Recipe& scene, const std::filesystem::path& folder) {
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
  for (int frame = -kWarmUpFrames; frame < scene.frames; ++frame) {
    if (frame == 0) driver.TakeStats();
    if (scene.play) scene.play(driver, frame + kWarmUpFrames);
    driver.RunFrame();
  }
  figures.play = driver.TakeStats();
  figures.faults = Engine::Current().Errors().size() + Engine::Current().Missing().size();
  if (const char* pictures = std::getenv("BENCHMARK_SHOTS"))
    driver.Shot(fmt::format("{}/{}.png", pictures, scene.name));
  return figures;
}

/// In a process of its own, so that memory and launch time owe nothing to earlier scenes.
std::optional<Figures> MeasureApart(const BenchmarkScene::Recipe& scene) {
  std::string folder = std::filesystem::temp_directory_path() / "tidecrown-benchmark-XXXXXX";
  int ends[2];
  if (!mkdtemp(folder.data()) || pipe(ends) != 0) return {};

  std::fflush(stdout);
  Figures figures;
  if (fork() == 0) {
    figures = Measure(scene, folder);
    _exit(write(ends[1], &figures, sizeof figures) < 0);
  }
  close(ends[1]);
  const bool isWhole = read(ends[0], &figures, sizeof figures) == sizeof figures;
  close(ends[0]);
  wait(nullptr);
  std::filesystem::remove_all(folder);
  return isWhole ? std::optional(figures) : std::nullopt;
}

std::string Misses(const Figures& figures, std::optional<double> tenthOfTheCrowdMs) {
  const Driver::Stats& play = figures.play;
  if (tenthOfTheCrowdMs) return play.logic.median > 15 * *tenthOfTheCrowdMs ? " scaling" : "";

  std::string misses;
  for (const auto& [isMissed, name] : {std::pair{play.logic.median > 1 || play.logic.p95 > 2, " logic"},
                                       {play.whole.p95 > 16, " frame"},
                                       {play.drawn.drawCalls > 80, " calls"},
                                       {play.residentMb > 300, " memory"},
                                       {figures.launchSeconds > 0.8, " launch"},
                                       {figures.loadSeconds > 0.2, " load"},
                                       {figures.faults > 0, " errors"}}) {
    if (isMissed) misses += name;
  }
  return misses;
}

}  // namespace

int main(int argc, char** argv) {
  auto& scenes = BenchmarkScene::All();
  std::ranges::sort(scenes, {}, &BenchmarkScene::Recipe::name);
  fmt::print(
      "| scene | logic ms (median, p95) | frame ms (median, p95) | calls | triangles | MB | launch s | load s | missed "
      "|\n"
      "| --- | --- | --- | --- | --- | --- | --- | --- | --- |\n");

  bool allHold = true;
  std::map<std::string, double> logicMs;
  for (const auto& scene : scenes) {
    const auto names = [&](const char* wanted) { return scene.name.find(wanted) != std::string::npos; };
    if (argc > 1 && std::none_of(argv + 1, argv + argc, names)) continue;

    const auto figures = MeasureApart(scene);
    if (!figures) {
      fmt::print("| {} | did not run |\n", scene.name);
      allHold = false;
      continue;
    }
    const Driver::Stats& play = figures->play;
    logicMs[scene.name] = play.logic.median;
    const std::string misses =
        Misses(*figures, logicMs.contains(scene.tenTimes) ? std::optional(logicMs[scene.tenTimes]) : std::nullopt);
    allHold &= misses.empty();
    fmt::print("| {} | {:.2f}, {:.2f} | {:.1f}, {:.1f} | {} | {} | {:.0f} | {:.2f} | {:.2f} |{} |\n", scene.name,
               play.logic.median, play.logic.p95, play.whole.median, play.whole.p95, play.drawn.drawCalls,
               play.drawn.triangles, play.residentMb, figures->launchSeconds, figures->loadSeconds, misses);
  }
  return allHold ? 0 : 1;
}
