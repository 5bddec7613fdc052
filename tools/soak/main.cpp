/*
 * Runs one of three endurance checks on the game, chosen by subcommand, and ends with status 1 on
 * a fault. Random play gives each seed its own folder and goes on to the next player until enough
 * game time has passed. The kill check forks a child that plays, kills it, then forks a second
 * child to look over the save left on disk, so that a crash in either shows up as a wait status.
 * The memory check plays its matches in one process and compares resident memory with that of an
 * early match.
 */
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "engine/scene/time.h"
#include "platform/log.h"
#include "playtest/autopilot.h"
#include "soak/random_player.h"
#include "soak/save_check.h"

namespace {

namespace fs = std::filesystem;

constexpr int kVisitsOfAPlayer = 6;
// The visits add up to 1800 s. Only the third, of 1000 s, outlasts the 900 s that RandomPlayer
// allows away from the start screen, so shortening it would take that check out of random play.
constexpr double kVisitSeconds[kVisitsOfAPlayer]{100, 200, 1000, 100, 200, 200};
constexpr int kKillsOfAPlayer = 20;

/// Answers the exit status of a failure.
int Complain(std::string_view fault) {
  platform::WriteLog(platform::Severity::Error, fault);
  return 1;
}

/// Each seed is one player, from a fresh install through half an hour. A fault ends the visit that met it.
bool PlayRandomly(const fs::path& folder, unsigned seed, double hours, bool listsButtons) {
  int faults = 0;
  std::map<std::string, int> taps;
  for (double played = 0; played < hours * 3600; ++seed) {
    RandomPlayer player(folder / fmt::format("player-{}", seed), seed);
    fs::remove_all(player.game.options.device.dataFolder);
    for (const double seconds : kVisitSeconds) {
      player.Launch();
      const std::string fault = player.Play(seconds);
      if (!fault.empty()) {
        // The picture and the story have to be taken before the next Launch, which quits this game
        // and draws new switches.
        const fs::path picture = folder / fmt::format("fault-{}-{}.png", seed, ++faults);
        player.game.Shot(picture);
        fmt::print("FAULT, seed {}: {}\n{}\n  {}\n", seed, fault, player.Story(), picture.string());
      }
      fmt::print("seed {}: a visit of {:.0f} s\n", seed, Time::RealNow());
      played += Time::RealNow();
    }

    for (const auto& [level, seconds] : player.secondsPlayed) fmt::print("  level {}: {:.0f} s\n", level, seconds);
    for (const auto& [path, count] : player.taps) taps[path] += count;
    fmt::print("{:.2f} hours played, {} buttons met, {} faults\n", played / 3600, taps.size(), faults);
  }

  if (listsButtons) {
    for (const auto& [path, count] : taps) fmt::print("{:6} {}\n", count, path);
  }
  return faults == 0;
}

/// The child's exit status is what `work` answers.
pid_t StartChild(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  // _Exit leaves out the exit handlers and the flushing of stdio buffers, both of which the child
  // has copied from its parent.
  if (child == 0) std::_Exit(work());
  return child;
}

// Answers the raw wait status, not the exit code: on Linux, exit code 1 comes back as 256 and
// death by SIGKILL as 9.
int AwaitChild(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

/// The kill comes up to 30 ms after that much game time, however busy the machine is. Answers the game's status.
int KillDuringPlay(const fs::path& save, unsigned seed, double seconds) {
  // No byte goes through the pipe; its end of file is the cue. That comes when the last write end
  // closes, be it by the child's own close or by its early end, so a child that meets a fault does
  // not leave the parent waiting.
  int cue[2];
  if (pipe(cue) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t victim = StartChild([&] {
    RandomPlayer player(save, seed);
    player.drawnShare = 0;
    // With zero seconds the cue goes out before Launch, so that the kill can land in the middle of
    // it.
    if (seconds == 0) close(cue[1]);
    player.Launch();
    const std::string fault = player.Play(seconds);
    if (!fault.empty()) return Complain(fault);
    if (seconds > 0) close(cue[1]);
    while (true) player.Play(60);
  });

  // The parent has to give up its own write end first, or read would never meet the end of file.
  close(cue[1]);
  for (char nothing; read(cue[0], &nothing, 1) > 0;) continue;
  close(cue[0]);
  std::this_thread::sleep_for(std::chrono::microseconds(seed % 30'000));
  kill(victim, SIGKILL);
  return AwaitChild(victim);
}

bool KillRepeatedly(const fs::path& folder, unsigned seed, int kills) {
  std::mt19937 dice(seed);
  int faults = 0;
  for (int round = 0; round < kills; ++round) {
    // Twenty rounds share a save, which so has to bear one kill upon another: rounds 0 to 19 use
    // killed-0, and round 20 starts killed-1.
    const fs::path save = folder / fmt::format("killed-{}", round / kKillsOfAPlayer);
    const bool isFirstLaunch = round % kKillsOfAPlayer == 0;
    if (isFirstLaunch) fs::remove_all(save);

    // A first launch is cut short while it is still laying out the save.
    const int ending = KillDuringPlay(save, dice(), isFirstLaunch ? 0 : 1 + dice() % 50);
    const int verdict = AwaitChild(StartChild([&] {
      const std::string fault = FindSaveFault(save);
      return fault.empty() ? 0 : Complain(fault);
    }));
    // A game that ended in any way but by SIGKILL fell over by itself, and counts as a fault even
    // if its save is sound.
    if (WIFSIGNALED(ending) && WTERMSIG(ending) == SIGKILL && verdict == 0) continue;
    fmt::print("FAULT after kill {}, in {}\n", round + 1, save.string());
    ++faults;
  }
  fmt::print("{} kills, {} faults\n", kills, faults);
  return faults == 0;
}

bool WatchMemory(const fs::path& folder, unsigned seed, int matches) {
  constexpr int kSettledAfter = 10;
  constexpr double kMostGrowth = 0.05;
  constexpr double kMb = 1 << 20;
  Driver game;
  game.options = {.device = {.dataFolder = folder / "matches", .now = 1'700'000'000, .isOnline = true},
                  .seed = seed,
                  .preferences = {{"gameOpenCounter", 5}}};
  fs::remove_all(game.options.device.dataFolder);
  game.Launch();

  double settledMb = 0, growth = 0;
  for (int match = 1; match <= matches; ++match) {
    game.TapWhenReady("btnPlayMultiple");
    PlayOnToStartScreen(game, true);
    const Driver::Stats stats = game.TakeStats();
    // The baseline has to be set before the next line divides by it. Only the last match's growth
    // is judged: from 200 MB, 209 MB is 4.5 % and passes, while 212 MB is 6 % and fails. With
    // fewer than ten matches growth stays 0, which passes.
    if (match == kSettledAfter) settledMb = stats.residentMb;
    if (match >= kSettledAfter) growth = stats.residentMb / settledMb - 1;
    if (match % 10 != 0) continue;
    // What the heap holds tells growth from memory that the allocator keeps free, and the rest is mapped apart.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print(
        "match {}: {:.1f} MB ({:+.1f} %), {} objects; heap {:.1f} MB in use and {:.1f} MB free, {:.1f} MB mapped\n",
        match, stats.residentMb, growth * 100, stats.objects, heap.uordblks / kMb, heap.fordblks / kMb,
        heap.hblkhd / kMb);
  }
  return growth <= kMostGrowth;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder;
  unsigned seed = 1;
  double hours = 1;
  int kills = 500, matches = 100;
  bool listsButtons = false;

  CLI::App command("Wears Tidecrown out, without a window. Ends with status 1 when something gave way.", "soak");
  // Subcommands inherit fallthrough when they are added, so it is set before them. It lets
  // --folder and --seed stand after the subcommand's name.
  command.require_subcommand(1)->fallthrough();
  command.add_option("--folder", folder, "Where the saves and the pictures of faults go")->type_name("DIR")->required();
  command.add_option("--seed", seed, "Of the first player")->type_name("N")->capture_default_str();
  auto* play = command.add_subcommand("play", "Plays at random, with random remote switches and advert endings");
  play->add_option("--hours", hours, "Of game time")->type_name("N")->capture_default_str();
  play->add_flag("--buttons", listsButtons, "List how often each button was tapped");
  auto* killing = command.add_subcommand("kills", "Kills the game during random play, and checks the save each time");
  killing->add_option("--count", kills, "How many kills")->type_name("N")->capture_default_str();
  auto* memory = command.add_subcommand("memory", "Checks that memory stays flat from the tenth match on");
  memory->add_option("--matches", matches, "How many matches")->type_name("N")->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    if (*play) return !PlayRandomly(folder, seed, hours, listsButtons);
    if (*killing) return !KillRepeatedly(folder, seed, kills);
    return !WatchMemory(folder, seed, matches);
  } catch (const std::exception& error) {
    return Complain(error.what());
  }
}
