#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

class Object;

/// The number formats and pictures that all shops and counters share.
namespace StorePanel {

/// Plain below 10000, then whole thousands, millions or billions: "9999", "10 K", "10 M".
std::string GetStringFromValue(int64_t value);
/// HH:MM:SS.
std::string GetClockTimeString(int timeleftseconds);

Sprite GetFrontFaceImage(int productid);
Sprite GetFarmImage(int farm_id);
Sprite GetLandImage(int products_landid);

/// The object must carry an Image and a Button.
void SetButtonSprite(Object& gameObject, Sprite spriteNormal, Sprite spriteSelected);
/// An empty `pathSelected` stands for `pathNormal`.
void SetButtonSprite(Object& gameObject, std::string_view pathNormal, std::string_view pathSelected);

}  // namespace StorePanel
