/*
 * Switches off contact between layers from Default to Dead, except for the listed pairs.
 */
#include "minigames/contacts.h"

#include <set>

#include "engine/physics/physics.h"

void SeaLayer::SeparateLayers() {
  const std::set<std::pair<int, int>> meeting{
      {Default, Prey}, {Default, Folk}, {Default, Body}, {Default, Mouth}, {Default, Fence}, {Prey, Body},
      {Prey, Mouth},   {Prey, Fence},   {Folk, Mouth},   {Folk, Menace},   {Folk, Zone},     {Middle, Zone},
  };
  for (int first = Default; first <= Dead; ++first) {
    // The second layer never lies below the first, so a listed pair must name its lower layer
    // first or it is never matched.
    for (int second = first; second <= Dead; ++second) {
      if (!meeting.contains({first, second})) Physics::IgnoreLayers(first, second);
    }
  }
}
