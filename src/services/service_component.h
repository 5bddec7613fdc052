#pragma once

#include "engine/scene/object.h"

namespace Marlo {

/// For the OnCreate of a service of which there is one: the first becomes `instance`, and a later one removes its
/// object. Answers whether `self` is the first.
template <class Service>
bool RegisterFirst(Ref<Service>& instance, Service& self) {
  if (instance) {
    self.object.SetActive(false);
    self.object.Destroy();
    return false;
  }
  instance = self;
  return true;
}

}  // namespace Marlo
