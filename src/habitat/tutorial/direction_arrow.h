#pragma once

#include "engine/render/decals.h"
#include "engine/scene/object.h"

namespace _Emberwood::Scripts {

/// A line of chevrons that runs from the keeper to a target.
class DirectionArrow : public Component {
 public:
  Ref<LineRenderer> _lineRenderer;
  Ref<Object> _startTr;

  void SetTarget(Object& target);
  void StopDirection();

 private:
  void LateUpdate() override;

  Ref<Object> _target;
  bool _shouldShowTarget = false;
};

}  // namespace _Emberwood::Scripts
