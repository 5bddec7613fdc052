#pragma once

#include "arena/tags.h"
#include "engine/physics/collider.h"

namespace Tag {

inline constexpr char SmallFish[] = "SmallFish";
/// A bird.
inline constexpr char Min[] = "Min";
inline constexpr char Jelly[] = "Jelly";
inline constexpr char Timer[] = "Timer";
inline constexpr char HealthPickUp[] = "HealthPickUp";
inline constexpr char Jump[] = "Jump";
inline constexpr char Water[] = "Water";
inline constexpr char Beach[] = "Beach";
inline constexpr char DisableBubble[] = "DisableBubble";
inline constexpr char WallReefbiteS[] = "WallReefbiteS";
inline constexpr char PlayerBusSensor[] = "PlayerBusSensor";
/// A hunter.
inline constexpr char BotShark[] = "BotShark";
inline constexpr char NPCBall[] = "NPCBall";
/// What the direction arrow points to.
inline constexpr char GillForge[] = "GillForge";

}  // namespace Tag

/// The layers of the mini-games' colliders. Only the pairs that SeparateLayers lists meet.
namespace SeaLayer {

enum : int {
  /// Bots, hunters and the key.
  Default = 0,
  Prey = 10,
  /// People on the surface.
  Folk,
  // The parts of the player's shark.
  Body,
  Mouth,
  Middle,
  Menace,
  /// Volumes that the shark's middle and the people enter.
  Zone,
  /// What turns bots and fish back.
  Fence,
  Dead,
};

void SeparateLayers();

}  // namespace SeaLayer

/// Whether the collider has the tag and has not been eaten already in this frame.
inline bool IsFresh(const Collider& other, std::string_view tag) {
  return other.HasTag(tag) && !other.object.IsBeingDestroyed();
}
