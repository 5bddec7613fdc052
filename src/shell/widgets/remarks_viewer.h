#pragma once

#include "engine/ui/rect.h"

/// A row of stars of which the first few are lit.
class RemarksViewer : public Component {
 public:
  /// Its children are the lit stars; this component's object when not set.
  Ref<Object> StarHolder;
  int RemarkValue = 0;

  void SetRemarkValue(int value) { RemarkValue = value; }
  void ShowRemarkValue();
};

namespace kit {

/// `count` empty stars side by side, the first `lit` of them lit.
RemarksViewer& Stars(Object& parent, std::string name, const Place& place, int count, int lit = 0);

}  // namespace kit
