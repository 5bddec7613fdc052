#pragma once

#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

/// A component that the keeper picks up by coming near.
class ICollectable {
 public:
  /// `_transform` is where it should fly.
  virtual void Collect(Ref<Object> _transform) = 0;

 protected:
  ~ICollectable() = default;
};

}  // namespace _Emberwood::Scripts
