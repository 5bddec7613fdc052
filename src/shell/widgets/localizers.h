#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

/// Translates the Text of its object when it is created.
class StaticLocalizer : public Component {
 public:
  explicit StaticLocalizer(std::string key) : key(std::move(key)) {}

  std::string key;
  Ref<Text> mytext;

 private:
  void OnCreate() override;
};

struct LocalizationImageSet {
  std::string Name;
  Sprite Image;
};

/// Chooses a picture by the device's language.
class LocalizationReplacer : public Component {
 public:
  Ref<Image> MyImage;
  /// The default picture, then those for Simplified and Traditional Chinese, which may be left out.
  std::vector<LocalizationImageSet> localizationDatas;

  void SetData();

 private:
  void OnCreate() override { SetData(); }
};

namespace kit {

/// Makes the label's present text the key of its translation.
Text& Localized(Text& label);

}  // namespace kit
