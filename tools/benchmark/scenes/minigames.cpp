/*
 * Registers one scene for each of two minigames, built by a shared function that differs only in
 * name and level.
 */
#include "benchmark/scene.h"
#include "engine/scene/levels.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/reefbite/game_manager.h"
#include "playtest/side_pilot.h"

namespace {

BenchmarkScene::Recipe MidMatch(std::string name, const char* level) {
  // Shared by both callbacks, so the pilot that played up to the moment goes on through the
  // measured frames.
  const auto pilot = std::make_shared<SidePilot>();
  return {.name = std::move(name),
          .preferences = {{"gameOpenCounter", 5}},
          .reach =
              [pilot, level](Driver& game) {
                Levels::Load(level);
                game.Wait(0.5);
                game.TryTap("btnTapToPlay");
                // Plays 900 frames first, so that the measuring starts well into the match.
                for (int frame = 0; frame < 15 * 60; ++frame) {
                  pilot->Play();
                  game.RunFrame();
                }
              },
          .play = [pilot](Driver&, int) { pilot->Play(); }};
}

const BenchmarkScene kGulpfin{MidMatch("gulpfin", Gulpfin::kLevel)};
const BenchmarkScene kReefbite{MidMatch("reefbite", Reefbite2::kLevel)};

}  // namespace
