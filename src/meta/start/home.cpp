/*
 * Builds the harbour menu and wires its buttons to the campaign, the shops and the collection. The
 * template lays out the dialog and fills each button reference that Start later dereferences, so a
 * button removed from one must go from the other too. Five buttons merely load a panel by its id;
 * the team, the battle, the catalogue and the close button have handlers of their own.
 */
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
    // Copies the id into the handler, which is called long after the loop and its list are gone.
    button->OnClick(*this, [id = id] {
      PlayTapSound();
      UIManager::sharedInstance->LoadStorePanel(id);
    });
  }
  buttonChooseTeam->OnClick(*this, [] {
    PlayTapSound();
    UIManager::sharedInstance->OnClickChooseTeam();
  });
  // Decided once, when the menu opens: without a current map there is neither a team to choose nor
  // a battle to start.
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
  // Asks for the map again instead of relying on the button's state, and does nothing if there is
  // none. The fight is prepared before its panel is loaded.
  const MapRef battle = MapData::GetCurrentMapData(true);
  if (!battle) return;

  PlaySound(SoundManager::Clip("PlayButton"));
  battle->PrepareFight();
  UIManager::sharedInstance->LoadStorePanel(Panel::FightDragonAuto);
}

Template HomeTemplate() {
  return kit::ScreenTemplate(
      "Home",
      [](Object& root) {
        // Upright, the campaign stands over the shops. A wide screen is too low for that: there they stand side by
        // side.
        const bool isWide = kit::IsWide();
        Object& panel = kit::Dialog(root, "HARBOUR", isWide ? Vec2(1040, 440) : Vec2(580, 716));
        // The middles of the two plates. Titles and tiles are placed relative to them, so a group
        // moves as a whole. On a wide screen the plates are 490 wide and 512 apart, which leaves
        // 22 between them; upright the gap is 18.
        const Vec2 campaign = isWide ? Vec2(-256, -26) : Vec2(0, 118);
        const Vec2 shops = isWide ? Vec2(256, -26) : Vec2(0, -198);
        const auto tile = [&](std::string name, Vec2 at, std::string icon, std::string caption,
                              Color color) -> Button& {
          return kit::PushButton(panel, std::move(name), At(at, {110, 114}),
                                 {.icon = icon, .color = color, .caption = caption});
        };
        kit::Plate(panel, "campaign", At(campaign, isWide ? Vec2(490, 356) : Vec2(524, 356)), theme::kInset, 30);
        kit::Plate(panel, "shops", At(shops, isWide ? Vec2(490, 356) : Vec2(524, 240)), theme::kInset, 30);
        kit::Body(panel, "campaignTitle", At(campaign + Vec2(0, isWide ? 152 : 146), {400, 40}), "CAMPAIGN", 30);
        kit::Body(panel, "shopsTitle", At(shops + Vec2(0, isWide ? 152 : 88), {400, 40}), "SHOPS AND COLLECTION", 30);

        // The component sits on the root, so destroying its object closes the whole screen.
        auto& home = root.Add<Home>();
        const Vec2 campaignTiles = campaign + Vec2(0, isWide ? 70 : 58);
        home.buttonMapDesign = tile("buttonMapDesign", campaignTiles + Vec2(-160, 0), "map", "Map", theme::kPlain);
        home.buttonChooseTeam = tile("buttonChooseTeam", campaignTiles, "team", "Team", theme::kPlain);
        home.buttonIDHMap = tile("buttonIDHMap", campaignTiles + Vec2(160, 0), "chest-open", "Rewards", theme::kPlain);
        home.buttonFightDragon =
            kit::PushButton(panel, "buttonFightDragon", At(campaign + Vec2(0, isWide ? -104 : -104), {340, 104}),
                            {.label = "BATTLE", .icon = "battle", .color = theme::kGo});
        // In a row upright, two by two on a wide screen.
        const auto shopTile = [&](int index) {
          // On a wide screen the index runs left to right and then down: 1 gives (80, 70) and 2
          // gives (-80, -86) from the middle of the plate. Upright the four stand at -189, -63, 63
          // and 189, and tiles 110 wide leave 16 between them. A fifth tile would fall outside
          // either arrangement.
          return isWide ? shops + Vec2(index % 2 ? 80 : -80, index < 2 ? 70 : -86)
                        : shops + Vec2(-189 + 126 * index, -4);
        };
        home.buttonBuyPanel = tile("buttonBuyPanel", shopTile(0), "shop", "Creatures", theme::kCoins);
        home.buttonBuyLand = tile("buttonBuyLand", shopTile(1), "land", "Lands", theme::kCoins);
        home.buttonBuyFarm = tile("buttonBuyFarm", shopTile(2), "farm", "Farms", theme::kCoins);
        home.buttonBookPanel = tile("buttonBookPanel", shopTile(3), "book", "Book", theme::kCoins);
        home.btnClose = kit::CloseButton(panel, "btnClose");
      },
      kit::kArrangedForWide);
}
