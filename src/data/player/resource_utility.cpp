/*
 * Finds the pictures for resources, creatures and elements, mostly by building a path from a
 * folder constant and an id. Nothing is kept between calls. StringParser() supplies the id and
 * amount that a price display starts from.
 */
#include "data/player/resource_utility.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/store_panel.h"
#include "data/player/resource_list.h"

namespace ResourceUtility {

// For "2,20;1,5" the cut falls at the semicolon and gives {2, 20}. Without a semicolon the whole
// text is taken. Later pairs are never parsed, so a malformed one there goes unnoticed, while a
// malformed first pair throws.
FirstPair StringParser(std::string_view Utility) {
  const auto [id, amount] = ParseResourceList(Utility.substr(0, Utility.find(';'))).front();
  return {id, amount};
}

Sprite ResourceImageGetter(int id) {
  constexpr std::pair<int, std::string_view> kIcons[]{{ResourceIndex::coinsIndex, "coins"},
                                                      {ResourceIndex::foodsIndex, "foods"},
                                                      {ResourceIndex::bucksIndex, "bucks"},
                                                      {ResourceIndex::evoMatarialsIndex, "evo-materials"},
                                                      {ResourceIndex::xpIndex, "xpr"}};
  // The icon names follow no rule based on the id, so a new resource needs its own entry in the
  // table.
  for (const auto& [resource, name] : kIcons) {
    if (resource == id)
      return Resources::LoadSprite(fmt::format("{}{}", Constants::folderResourcesImagesResourceBar, name));
  }
  return nullptr;
}

Sprite GetIcon(int sharkId) {
  return Resources::LoadSprite(fmt::format("{}i{}", Constants::folderResourcesAnimalIcon, sharkId));
}

Sprite GetElementFlagImage(int id) {
  return Resources::LoadSprite(fmt::format("{}element-flag-{}", Constants::folderResourcesImagesElementFlag, id));
}

Sprite GetFrontFaceSprite(int productId) { return StorePanel::GetFrontFaceImage(productId); }

Sprite GetElementalBGSprite(int ElementId) {
  return Resources::LoadSprite(
      fmt::format("{}CardLevelBack{}", Constants::folderResourcesImagesStoreProductUpdateBackground, ElementId));
}

}  // namespace ResourceUtility
