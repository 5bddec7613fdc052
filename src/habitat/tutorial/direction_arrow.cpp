/*
 * Draws a two-point line from the start object to the target anew each frame, so both ends may
 * move.
 */
#include "habitat/tutorial/direction_arrow.h"

#include "engine/scene/time.h"

namespace _Emberwood::Scripts {

void DirectionArrow::SetTarget(Object& target) {
  _target = target;
  _shouldShowTarget = true;
  _lineRenderer->SetEnabled(true);
}

void DirectionArrow::StopDirection() {
  _shouldShowTarget = false;
  _lineRenderer->SetEnabled(false);
}

void DirectionArrow::LateUpdate() {
  if (!_shouldShowTarget) return;

  _lineRenderer->points = {_startTr->Position(), _target->Position()};
  // The fraction alone is kept, so the offset stays below 1: 0.01 less 0.04 gives 0.97.
  _lineRenderer->textureOffset = glm::fract(_lineRenderer->textureOffset - 2 * Time::Delta());
}

}  // namespace _Emberwood::Scripts
