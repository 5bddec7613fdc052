/*
 * Shuffles a list in place.
 */
#pragma once

#include <utility>

#include "engine/scene/random.h"

namespace _Emberwood::Scripts::ExtensionMethods {

template <class List>
void ShuffleList(List& list) {
  // Each pass settles entry n - 1 with a random pick from the first n. Range must leave out its
  // upper bound, or list[n] would lie past the end.
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

}  // namespace _Emberwood::Scripts::ExtensionMethods
