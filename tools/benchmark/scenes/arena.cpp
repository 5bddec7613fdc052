#include "arena/prey/human_spawner.h"
#include "benchmark/scene.h"
#include "playtest/arena_pilot.h"

namespace {

void StartMatch(Driver& driver) {
  driver.Tap("btnPlayMultiple");
  driver.Wait(0.5);
}

void Steer(Driver&, int) { SteerArenaShark(); }

const BenchmarkScene kBeach{{.name = "arena-beach", .reach = StartMatch, .play = Steer, .frames = 600}};

const BenchmarkScene kCrowdedBeach{{.name = "arena-beach-200",
                                    .reach =
                                        [](Driver& driver) {
                                          StartMatch(driver);
                                          HumanSpawner::Instance->InitSpawner(50);
                                        },
                                    .play = Steer,
                                    .frames = 600}};

const BenchmarkScene kUnderWater{{.name = "arena-under-water",
                                  .preferences = {{"previousPlayed", 1}},
                                  .reach = StartMatch,
                                  .play = Steer,
                                  .frames = 600}};

const BenchmarkScene kKeyBoard{{.name = "key-board", .reach = [](Driver& driver) {
                                  driver.Tap("btnPGBoard");
                                  driver.TapWhenReady("PGBoard/4");
                                }}};

}  // namespace
