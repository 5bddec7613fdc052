#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

/// A component that drawing finds without walking the scene.
template <class Self>
class Listed : public Component {
 public:
  /// In the order in which they were enabled.
  static const std::vector<Self*>& Running() { return ProcessState<List>().running; }

 protected:
  void OnEnable() override { ProcessState<List>().running.push_back(static_cast<Self*>(this)); }
  void OnDisable() override { std::erase(ProcessState<List>().running, static_cast<Self*>(this)); }

 private:
  struct List {
    std::vector<Self*> running;
  };
};
