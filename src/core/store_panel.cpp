/*
 * Formats amounts and durations, builds picture paths from ids, and gives a button its two
 * pictures. The SetButtonSprite that takes paths loads both sprites and hands them to the one that
 * takes sprites.
 */
#include "core/store_panel.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace StorePanel {

std::string GetStringFromValue(int64_t value) {
  // Runs from the largest unit down, and each unit starts at ten of itself: 9999999 still reads
  // "9999 K", and 10000000 is "10 M". The division drops the rest, so 19999 gives "19 K".
  if (value > 9'999'999'999) return fmt::format("{} B", value / 1'000'000'000);
  if (value > 9'999'999) return fmt::format("{} M", value / 1'000'000);
  if (value > 9'999) return fmt::format("{} K", value / 1'000);
  return std::to_string(value);
}

std::string GetClockTimeString(int timeleftseconds) {
  // Time that has run out below zero shows as "00:00:00".
  const int seconds = std::max(timeleftseconds, 0);
  // 3725 seconds give "01:02:05". Hours do not wrap into days, so 100 hours take three digits.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Sprite GetFrontFaceImage(int productid) {
  return Resources::LoadSprite(fmt::format("{}pi{}b", Constants::folderResourcesAnimalFrontFace, productid));
}

Sprite GetFarmImage(int farm_id) {
  return Resources::LoadSprite(fmt::format("{}{}a-static", Constants::folderResourcesFarmLand, farm_id));
}

Sprite GetLandImage(int products_landid) {
  return Resources::LoadSprite(fmt::format("{}l{}", Constants::folderResourcesProductLand, products_landid));
}

void SetButtonSprite(Object& gameObject, Sprite spriteNormal, Sprite spriteSelected) {
  gameObject.Require<Image>().sprite = std::move(spriteNormal);
  gameObject.Require<Button>().pressedSprite = std::move(spriteSelected);
}

void SetButtonSprite(Object& gameObject, std::string_view pathNormal, std::string_view pathSelected) {
  SetButtonSprite(gameObject, Resources::LoadSprite(pathNormal),
                  Resources::LoadSprite(pathSelected.empty() ? pathNormal : pathSelected));
}

}  // namespace StorePanel
