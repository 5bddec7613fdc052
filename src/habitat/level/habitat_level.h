/*
 * Gives the habitat level's name and the function that builds its scene.
 */
#pragma once

namespace _Emberwood::Scripts {

inline constexpr char kHabitatLevel[] = "GameScene";

void BuildHabitatLevel();

}  // namespace _Emberwood::Scripts
