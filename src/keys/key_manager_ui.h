#pragma once

#include <vector>

#include "engine/ui/graphic.h"

/// The bar that shows the keys held during play and collects new ones. The first of a level counts.
class KeyManagerUI : public Component {
 public:
  static inline Ref<KeyManagerUI> Instance;

  std::vector<Ref<Image>> keyIconList;
  Sprite activeKeyIcon;
  Sprite deActiveKeyIcon;
  Ref<Text> txtKeyCount;
  Ref<Object> keyFlyDesTr;
  SoundRef collectKeySFx;

  /// A hidden bar collects nothing.
  void KeyBarSetActive(bool action);
  /// The key counts once its icon has flown to the bar.
  void CollectKey();
  void UpdateKeyCount();

 private:
  void OnCreate() override;

  bool _isKeyCollectionEnabled = true;
};

/// A key that the player takes by touching it.
class CollectableKey : public Component {
  void OnTriggerEnter(Collider& other) override;

  bool isCollide = false;
};

inline constexpr Vec2 kKeyBarSize{164, 42};
/// `parent` lies in a canvas and fills the screen; `place` should be of kKeyBarSize.
KeyManagerUI& AddKeyBar(Object& parent, const Place& place);
/// A spinning, sparkling key about 3.5 units tall at a scale of 1.
Template CollectableKeyTemplate(float scale = 1);
