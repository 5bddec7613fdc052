/*
 * Registers the arena's scenes: constructing each constant adds its recipe to the list that the
 * benchmark walks. Three start a match and let the pilot steer on every frame, one ends the match
 * early to measure what follows, and one opens a board from the menu and leaves it standing.
 */
#include "arena/hud/game_panel.h"
#include "arena/prey/human_spawner.h"
#include "arena/scenery/sea_beach_manager.h"
#include "benchmark/scene.h"
#include "playtest/arena_pilot.h"

namespace {

void StartMatch(Driver& driver) {
  driver.Tap("btnPlayMultiple");
  driver.Wait(0.5);
}

void Steer(Driver&, int) { SteerArenaShark(); }

const BenchmarkScene kBeach{{.name = "arena-beach", .reach = StartMatch, .play = Steer, .frames = 600}};

// The same as the plain beach but for the spawner, which is set up again once the match has been
// started.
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

// Has no `play`, so the board is measured as it stands, for the default 300 frames.
const BenchmarkScene kKeyBoard{{.name = "key-board", .reach = [](Driver& driver) {
                                  driver.Tap("btnPGBoard");
                                  driver.TapWhenReady("PGBoard/4");
                                }}};

}  // namespace

namespace {

/// The beach's closing flight, from the end of the match over the village's shore, the costliest to fly over, to the
/// party on the islet.
const BenchmarkScene kEndings{{.name = "arena-endings",
                               .reach =
                                   [](Driver& driver) {
                                     constexpr int kVillage = 2;
                                     StartMatch(driver);
                                     // Leaves just the shore at index 2 active, so that each run
                                     // flies over the same one.
                                     auto& shores = SeaBeachManager::Instance->SeaBeachList;
                                     for (size_t each = 0; each < shores.size(); ++each)
                                       shores[each].seaBeah->SetActive(static_cast<int>(each) == kVillage);
                                   },
                               .play =
                                   [](Driver&, int frame) {
                                     // Frame 0 is the first of the warm-up, so the match's time
                                     // has been at zero for 20 frames when the 420 measured ones
                                     // begin.
                                     if (frame == 0) GamePanel::sharedInstance->totalTime = 0;
                                   },
                               .frames = 420}};

}  // namespace
