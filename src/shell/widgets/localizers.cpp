/*
 * Fits texts and pictures to the current language as their components are created.
 */
#include "shell/widgets/localizers.h"

#include "core/localization/localization_manager.h"

void StaticLocalizer::OnCreate() {
  mytext = object.Get<Text>();
  if (mytext) mytext->text = Localize(key);
}

void LocalizationReplacer::SetData() {
  const std::string& language = LocalizationManager::getInstance().currentLanguageCode;
  const size_t index = language == "ChineseSimplified" ? 1 : language == "ChineseTraditional" ? 2 : 0;
  // Without a picture for the language the first is used: with two entries, Traditional Chinese
  // asks for index 2 and gets 0. The list needs at least one entry, or at() throws.
  MyImage->sprite = localizationDatas.at(index < localizationDatas.size() ? index : 0).Image;
}

Text& kit::Localized(Text& label) {
  label.object.Add<StaticLocalizer>(label.text);
  return label;
}
