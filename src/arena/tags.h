/*
 * Gives each tag one shared spelling, equal to its constant's name; being inline, the arrays are
 * single objects across all the sources that include them.
 */
#pragma once

namespace Tag {

inline constexpr char NPC[] = "NPC";
inline constexpr char Player[] = "Player";
inline constexpr char PlayerShark[] = "PlayerShark";
inline constexpr char Bot[] = "Bot";
inline constexpr char BotEatCollider[] = "BotEatCollider";
inline constexpr char Missile[] = "Missile";
inline constexpr char Wall[] = "Wall";
inline constexpr char JumpWall[] = "JumpWall";
inline constexpr char FirstTarget[] = "FirstTarget";
inline constexpr char Boat[] = "Boat";
inline constexpr char Fish[] = "Fish";

}  // namespace Tag
