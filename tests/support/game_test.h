#pragma once

#include <functional>
#include <map>

#include "playtest/driver.h"
#include "support/engine_test.h"

/// The share of pixels that two pictures of one size show clearly differently: near 1 where a screen cuts to another.
double ChangedShare(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);

/// The smallest capitals that a player reads at arm's length, in window pixels: 12, and 11 on a window narrower than
/// 540, such as a tall phone's 486 x 1080, where the canvas keeps its width and so draws everything smaller.
float SmallestCapitals(const platform::WindowSize& window);

/// The texts in sight that are drawn lower than `SmallestCapitals` or cut by the edge of the screen. A list that runs
/// on out of sight cuts what it holds on purpose.
///
/// A text is judged by its height only where the player is meant to read it: once it is at rest, drawn as high as a
/// frame later (not while an entrance scales it or the camera swings), and in the world, among the nearest, no farther
/// than half again the nearest text in the world. That takes in the scene's furniture beside the player and the
/// fighters that the camera frames whole, and leaves out the plates of creatures seen far off, whose size is the
/// distance's. To tell, it runs a frame.
std::vector<std::string> UnreadableTexts(Driver& game);

/// The real game on a fresh data folder. An error or a missing resource that a test has not taken fails it.
class GameTest : public testing::Test {
 protected:
  struct Scenario {
    decltype(Game::Options::preferences) preferences;
    /// The remote configuration.
    std::map<std::string, std::string> remote;
    /// Further members of settings.json, such as {"advertNetwork", "local"}.
    std::map<std::string, std::string> settings;
  };

  GameTest();
  ~GameTest() override;

  /// Runs the first frame of a fresh install, unless the preferences say otherwise.
  void Launch(const Scenario& scenario = {});
  /// As a player who has been here before: ends on the start screen, with the services running.
  void LaunchToStartScreen(Scenario scenario = {});
  /// Watches the advert that is opening to its end, and closes it.
  void WatchAdvert();
  bool Heard(std::string_view soundName) const;
  /// Runs `frames` frames, or until `done` answers true, and answers the largest share of the screen that changed from
  /// one frame to the next: near 1 at a cut, small through a fade or an entrance.
  double SharpestChange(int frames, const std::function<bool()>& done = {});
  std::vector<std::string> TakeErrors();

  TemporaryFolder dataFolder;
  Driver game;
};
