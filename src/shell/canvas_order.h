#pragma once

/// Which canvas lies over which.
namespace CanvasOrder {

enum : int {
  LeaderBoard = 5,
  Animation = 10,
  /// The house advert on the start screen, which every panel of a later canvas covers.
  AdvertTile = 15,
  Game = 20,
  Main = 30,
  /// The creature shops, which are made under a lower canvas than the panels that open them.
  Shop = 40,
  ShopDetail = 41,
  /// A modal panel that must cover the others whichever canvas it was made under.
  Modal = 50,
  FlyingIcons = 60,
  Alerts = 70,
  LevelLoading = 80,
  AdvertBanner = 100,
  Advert = 110,
  StartUp = 120,
  DiskFull = 130,
};

}  // namespace CanvasOrder
