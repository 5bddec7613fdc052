#pragma once

#include "engine/ui/graphic.h"

/// A picture on a panel in which a creature's model swims, wherever in the world that model stands.
class ModelWindow : public Component {
 public:
  /// Takes the model out of the other cameras' sight and owns it: it goes with the window, or when another is shown.
  void Show(Object& newModel);

 private:
  void OnDestroy() override { RemoveModel(); }
  void RemoveModel();

  Ref<Object> model;
};

/// The place should be half as wide again as it is high.
ModelWindow& AddModelWindow(Object& parent, const Place& place);
