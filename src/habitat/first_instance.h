#pragma once

#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

/// Makes `candidate` the instance, unless there is one: then its object is removed.
template <class T>
void KeepFirstInstance(Ref<T>& instance, T& candidate) {
  if (instance) {
    candidate.object.Destroy();
  } else {
    instance = candidate;
  }
}

}  // namespace _Emberwood::Scripts
