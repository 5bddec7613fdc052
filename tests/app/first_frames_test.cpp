#include "arena/hud/game_leader_board.h"
#include "arena/sharks/camera_controller.h"
#include "arena/sharks/player_canvas.h"
#include "engine/scene/levels.h"
#include "support/game_test.h"

namespace {

/// A screen drawn before its layout shows a template, a picture at its first size or a camera far from its place,
/// and the frame after it, a sixtieth of a second later, is another picture.
class FirstFrames : public GameTest {
 protected:
  /// From the start screen, by that button, to the first frame of what it opens, and the frame after.
  double JumpAfter(std::string_view button, std::string_view level) {
    game.TapWhenReady(button);
    EXPECT_TRUE(game.WaitUntil([&] { return Levels::Current() == level; }, 5));
    const auto first = game.Picture();
    game.RunFrame();
    return ChangedShare(first, game.Picture());
  }
};

TEST_F(FirstFrames, EveryLevelIsDrawnAsItsNextFrameShowsIt) {
  struct Way {
    std::string name;
    std::string button;
    std::string level;
    decltype(Scenario::preferences) preferences;
  };
  const Way ways[]{
      {"Gulpfin", "btnPlayMultiple", "GulpfinIO", {{"totalVictory", 2}}},
      {"Reefbite", "btnReefbite", "Reefbite2", {}},
      {"the campaign", "btnBattle", "1", {}},
  };
  constexpr double kMostChanged = 0.012;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    game.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) remove_all(entry.path());
    LaunchToStartScreen({.preferences = way.preferences});
    EXPECT_LT(JumpAfter(way.button, way.level), kMostChanged);
    // And the start screen, on the way back.
    if (way.level == "1") {
      EXPECT_LT(JumpAfter("btnCross", "0"), kMostChanged);
    }
  }
}

TEST_F(FirstFrames, AMatchOpensFramedWithItsRankingAndPlate) {
  for (const int previousPlayed : {0, 1}) {
    game.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path)) remove_all(entry.path());
    LaunchToStartScreen({.preferences = {{"previousPlayed", previousPlayed}}});
    game.TapWhenReady("btnPlayMultiple");

    const CameraController& camera = *CameraController::Instance;
    EXPECT_LT(glm::distance(camera.object.Position(), camera.target->Position() + camera.offset), 0.5f);
    const PlayerCanvas& plate = *camera.playerCanvas;
    EXPECT_TRUE(plate.object.IsActive());
    EXPECT_NEAR(plate.object.WorldScale().x, 0.062f, 0.001f);
    for (const auto& row : GameLeaderBoard::Instance->arrLeaderBoardEntry) EXPECT_NE(row->txtPlayerName->text, "");
  }
}

}  // namespace
