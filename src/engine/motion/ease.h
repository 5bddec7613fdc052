#pragma once

enum class Ease {
  Linear,
  InSine,
  InOutSine,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  InOutFlash,
};

/// Maps 0..1 to 0..1, passing beyond it for the back and elastic eases.
float Eased(Ease ease, float t);
