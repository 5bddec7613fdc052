#pragma once

#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/player/resources_data.h"
#include "platform/ad_mediation.h"
#include "shell/hub/ui_manager.h"
#include "support/game_test.h"

/// The start screen of a returning player, with adverts that end at once.
class PanelTest : public GameTest {
 protected:
  using Ending = platform::AdMediation::Ending;

  void Arrive(Scenario scenario = {}) {
    scenario.settings.emplace("advertNetwork", "local");
    LaunchToStartScreen(std::move(scenario));
  }
  void Open(Panel id) {
    UIManager::sharedInstance->LoadStorePanel(id);
    game.Wait(0.8);
  }
  /// Taps a button that plays an advert, and waits for the answer.
  void TapAdvert(std::string_view button, Ending ending = Ending::Reward) {
    game.Wait(2);
    TheDevice().Adverts().Script(ending);
    game.TapWhenReady(button, 5);
    game.Wait(0.2);
  }

  static int Balance(int resource) { return ResourcesData::sharedManager().AmountOfResources(resource); }
  static void SetBalance(int resource, int amount) {
    ResourcesData::sharedManager().AddResource(resource, amount - Balance(resource), true);
  }
  static void SetCoins(int amount) { SetBalance(ResourceIndex::coinsIndex, amount); }
  static void SetLevel(int level) { AppDelegate::sharedManager().userInfo.level = level; }
  static void Give(int productId) { ProductData::CreateProductInDatabase(productId, false, 1, ""); }
  static int Owned(int productId) { return ProductData::TotalActiveProductCount(productId); }

  /// The cells of that class in sight, from the top down and from left to right.
  template <class Cell>
  static std::vector<Cell*> Cells() {
    std::vector<Cell*> cells = UIManager::sharedInstance->Canvas->GetAllInChildren<Cell>();
    for (const auto& canvas : {UIManager::sharedInstance->GameCanvas, UIManager::sharedInstance->AnimationCanvas})
      std::ranges::copy(canvas->template GetAllInChildren<Cell>(), std::back_inserter(cells));
    std::erase_if(cells, [](const Cell* cell) { return !cell->object.IsActive(); });
    std::ranges::sort(
        cells, {}, [](const Cell* cell) { return std::pair(-cell->object.Position().y, cell->object.Position().x); });
    return cells;
  }
  /// For one of several buttons of the same name.
  void Press(const Ref<Component>& button) {
    game.Down(Vec2(button->object.Position()));
    game.Up();
  }
};
