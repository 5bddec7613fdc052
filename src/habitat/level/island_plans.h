#pragma once

#include <array>

#include "habitat/food/food.h"

namespace _Emberwood::Scripts {

enum class Species { Shark, Saurel, Dragon };

struct PenPlan {
  /// Its row in the save file.
  int landId;
  /// Its creature in the catalogue.
  int productId;
  Species species;
  FoodType food;
};

struct IslandPlan {
  const char* model;
  int islandId;
  int portionId;
  /// Right and left of the plaza. The island's creatures eat nothing else.
  std::array<FoodType, 2> counters;
  /// Left and right of the path, from the plaza on. The last four lie behind the thicket.
  std::array<PenPlan, 10> pens;
};

namespace IslandPlans {

using enum FoodType;
using enum Species;

// clang-format off
inline constexpr IslandPlan kHome{"PalmIsland", 7001, 8001, {SmallFish_1, DragonFruit}, {{
    {1, 2808, Shark, SmallFish_1},    {2, 2338, Dragon, DragonFruit},
    {3, 2314, Saurel, DragonFruit},   {4, 2305, Shark, SmallFish_1},
    {5, 2301, Shark, SmallFish_1},    {6, 2311, Shark, DragonFruit},
    {13, 2375, Shark, SmallFish_1},   {14, 2386, Saurel, DragonFruit},
    {15, 2370, Dragon, DragonFruit},  {16, 2317, Shark, SmallFish_1}}}};

inline constexpr IslandPlan kEast{"BlossomIsland", 7002, 8002, {Chicken, SmallFish_1}, {{
    {7, 2326, Shark, SmallFish_1},    {8, 2356, Saurel, Chicken},
    {9, 2322, Shark, Chicken},        {10, 2864, Shark, SmallFish_1},
    {11, 2314, Saurel, SmallFish_1},  {12, 2338, Dragon, Chicken},
    {17, 2343, Shark, SmallFish_1},   {18, 2352, Shark, Chicken},
    {19, 2386, Saurel, Chicken},      {20, 2366, Shark, SmallFish_1}}}};

inline constexpr IslandPlan kWest{"EmberIsland", 7003, 8003, {RawStake, Chicken}, {{
    {21, 2331, Shark, Chicken},       {22, 2370, Dragon, RawStake},
    {23, 2347, Shark, RawStake},      {24, 2361, Shark, Chicken},
    {25, 2356, Saurel, RawStake},     {26, 2381, Shark, Chicken},
    {27, 2390, Shark, RawStake},      {28, 2399, Dragon, Chicken},
    {29, 2395, Shark, RawStake},      {30, 2399, Dragon, RawStake}}}};
// clang-format on

}  // namespace IslandPlans

}  // namespace _Emberwood::Scripts
