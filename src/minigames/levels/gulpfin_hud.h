#pragma once

#include <array>

class GameManagerGF;

/// One model of the Gulpfin shark's evolution.
struct GulpfinStage {
  int productId;
  char skin;
  float scale;
};

inline constexpr std::array<GulpfinStage, 6> kGulpfinStages{{
    {2301, 'a', 0.86f},
    {2317, 'a', 0.9f},
    {2343, 'a', 0.94f},
    {2375, 'b', 1.0f},
    {2390, 'b', 1.06f},
    {2395, 'c', 1.14f},
}};

/// Everything that Gulpfin shows over the sea, for a match whose `player` is built.
void AddGulpfinHud(GameManagerGF& match);
