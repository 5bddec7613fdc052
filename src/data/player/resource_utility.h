#pragma once

#include <string_view>

#include "engine/resources/resources.h"

/// The pictures of resources and creatures.
namespace ResourceUtility {

/// The resource and the amount that a price starts with.
struct FirstPair {
  int Id1 = 0;
  int Currency1 = 0;
};
FirstPair StringParser(std::string_view Utility);

/// Null for an id without an icon.
Sprite ResourceImageGetter(int id);
Sprite GetIcon(int sharkId);
Sprite GetElementFlagImage(int id);
Sprite GetFrontFaceSprite(int productId);
Sprite GetElementalBGSprite(int ElementId);

}  // namespace ResourceUtility
