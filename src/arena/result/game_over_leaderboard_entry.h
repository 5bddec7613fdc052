#pragma once

#include "engine/ui/graphic.h"

class PlayerController;

/// A row of the result screen's ranking. Its origin is the left end of its bar, which is longer for a better rank.
class GameOverLeaderboardEntry : public Component {
 public:
  Ref<Image> imgBackground;
  Ref<Text> txtRankTitle;
  Ref<Text> txtName;
  /// Holds the text of the coins.
  Ref<Object> goScoreBar;
  /// From 1.
  int rank = 0;

  /// `_rank` counts from 0.
  void AssignMyValues(int _rank, const PlayerController& player);
};
