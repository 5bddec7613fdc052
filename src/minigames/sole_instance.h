#pragma once

#include "engine/scene/object.h"

/// Registers the first component of its class. A later one removes its own object, and false is answered.
template <class T>
bool BecomeSoleInstance(T& component) {
  if (T::Instance) {
    component.object.Destroy();
    return false;
  }
  T::Instance = component;
  return true;
}
