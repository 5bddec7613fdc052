#pragma once

#include "engine/scene/object.h"

/// For the OnCreate of a component of which there is one: the first becomes `instance`, and a later one removes its
/// object. Answers whether `self` is the first.
template <class T>
bool RegisterFirst(Ref<T>& instance, T& self) {
  if (instance) {
    self.object.SetActive(false);
    self.object.Destroy();
    return false;
  }
  instance = self;
  return true;
}
