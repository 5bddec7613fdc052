#pragma once

#include "engine/scene/object.h"

namespace Marlo {

/// Install attribution: reports each session, and can grade an install by the adverts seen in its first hours.
class TenjinManager : public Component {
 public:
  static inline Ref<TenjinManager> Instance;
  static Ref<TenjinManager> GetInstance() { return Instance; }

  /// 0 to 63.
  float conversionValue = 0;

  /// Connects if the remote switch allows it; from then on every return from the background connects again.
  void Init();
  /// Raises the conversion value by ever smaller steps, and reports each whole value reached while the install is
  /// young.
  void IncrementConversionValueForImpression();

 private:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

  void StoreAndUpdateConversionValue();
  void CheckAndUpdateConversionTracking();

  bool initialized = false;
};

}  // namespace Marlo
