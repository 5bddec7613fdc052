#include "meta/start/home.h"

#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/campaign/map_data.h"
#include "meta/start/start_panel.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void Home::Start() {
  for (const auto& [button, id] : {std::pair{buttonBookPanel, Panel::MyBook},
                                   {buttonMapDesign, Panel::MapDesign},
                                   {buttonBuyLand, Panel::BuyLand},
                                   {buttonBuyFarm, Panel::BuyFarm},
                                   {buttonIDHMap, Panel::OVN}}) {
    button->OnClick(*this, [id = id] {
      PlayTapSound();
      UIManager::sharedInstance->LoadStorePanel(id);
    });
  }
  buttonChooseTeam->OnClick(*this, [] {
    PlayTapSound();
    UIManager::sharedInstance->OnClickChooseTeam();
  });
  buttonFightDragon->isInteractable = buttonChooseTeam->isInteractable = MapData::GetCurrentMapData(true) != nullptr;
  buttonFightDragon->OnClick(*this, battleCalBack);

  // The catalogue takes the start screen's place, so this menu gives way to it.
  buttonBuyPanel->OnClick(*this, [this] {
    object.Destroy();
    StartPanel::sharedInstance->ProductUnlockCallback();
  });
  btnClose->OnClick(*this, [this] {
    PlayTapSound();
    object.Destroy();
    Marlo::AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  });
}

void Home::battleCalBack() {
  const MapRef battle = MapData::GetCurrentMapData(true);
  if (!battle) return;

  PlaySound(SoundManager::Clip("PlayButton"));
  battle->PrepareFight();
  UIManager::sharedInstance->LoadStorePanel(Panel::FightDragonAuto);
}

Template HomeTemplate() {
  return kit::ScreenTemplate("Home", [](Object& root) {
    Object& panel = kit::Dialog(root, "HARBOUR", {580, 716});
    const auto tile = [&](std::string name, Vec2 at, std::string icon, std::string caption, Color color) -> Button& {
      return kit::PushButton(panel, std::move(name), At(at, {110, 114}),
                             {.icon = icon, .color = color, .caption = caption});
    };
    kit::Plate(panel, "campaign", At({0, 118}, {524, 356}), theme::kInset, 30);
    kit::Plate(panel, "shops", At({0, -198}, {524, 240}), theme::kInset, 30);
    kit::Body(panel, "campaignTitle", At({0, 264}, {400, 40}), "CAMPAIGN", 30);
    kit::Body(panel, "shopsTitle", At({0, -110}, {400, 40}), "SHOPS AND COLLECTION", 30);

    auto& home = root.Add<Home>();
    home.buttonMapDesign = tile("buttonMapDesign", {-160, 176}, "map", "Map", theme::kPlain);
    home.buttonChooseTeam = tile("buttonChooseTeam", {0, 176}, "team", "Team", theme::kPlain);
    home.buttonIDHMap = tile("buttonIDHMap", {160, 176}, "chest-open", "Rewards", theme::kPlain);
    home.buttonFightDragon = kit::PushButton(panel, "buttonFightDragon", At({0, 14}, {340, 104}),
                                             {.label = "BATTLE", .icon = "battle", .color = theme::kGo});
    home.buttonBuyPanel = tile("buttonBuyPanel", {-189, -202}, "shop", "Creatures", theme::kCoins);
    home.buttonBuyLand = tile("buttonBuyLand", {-63, -202}, "land", "Lands", theme::kCoins);
    home.buttonBuyFarm = tile("buttonBuyFarm", {63, -202}, "farm", "Farms", theme::kCoins);
    home.buttonBookPanel = tile("buttonBookPanel", {189, -202}, "book", "Book", theme::kCoins);
    home.btnClose = kit::CloseButton(panel, "btnClose");
  });
}
