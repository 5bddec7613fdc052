#pragma once

/// Which canvas lies over which. Adverts and the loading screen lie above all of these.
namespace CanvasOrder {

enum : int {
  LeaderBoard = 5,
  Animation = 10,
  Game = 20,
  Main = 30,
  /// A modal panel that must cover the others whichever canvas it was made under.
  Modal = 50,
  FlyingIcons = 60,
  Alerts = 70,
  LevelLoading = 80,
};

}  // namespace CanvasOrder
