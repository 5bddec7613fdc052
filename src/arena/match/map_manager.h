#pragma once

#include "engine/scene/object.h"

/// The map being played and its count of games. Maps are numbered from 0, and ten games on the newest unlock the next.
class MapManager : public Component {
 public:
  static inline Ref<MapManager> Instance;

  int currentMapIndex = 0;
  /// The games counted on the current map, in both modes.
  int GameCountUnderWater = 0;
  sigc::signal<void()> OnNewMapLoaded;

  /// Starts the match and opens its HUD. The caller then shows the world with GameManager::ActivateEnvironment.
  void LoadMap(int mapIndex);
  /// Counts one game.
  void SetGameCount();
  void ResetGameCount();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};
