/*
 * Builds the start screen: Build adds the StartPanel component to the root, creates the controls
 * and stores them in its fields. The buttons get their handlers later, from
 * StartPanel::WireButtons, which uses nearly all of these fields without a test, so a control
 * removed here must be removed there too. The background is made first, so that the controls stand
 * in front of it.
 */
#include "engine/scene/input.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/sound/settings_layer.h"

namespace {

/// Down the left (-1) or the right (1) edge. A wide screen has no coin bar over them, so they start higher up.
Button& AddSideButton(Object& root, std::string name, float side, int row, const kit::ButtonLook& look) {
  const bool isWide = kit::IsWide();
  // On an upright screen, side 1 and row 2 give the anchor x = 1 and the offset (-56, -160 - 224 =
  // -384): 56 units in from the right edge and 384 down from the top. Side -1 mirrors this with
  // the anchor x = 0 and the offset 56.
  const Vec2 offset(-side * 56, (isWide ? -64 : -160) - 112 * row);
  return kit::PushButton(root, std::move(name), At({0.5f + side / 2, 1}, offset, {80, 82}), look);
}

void AddPlayButtons(StartPanel& panel) {
  Object& root = panel.object;
  panel.btnPlayMultiple = kit::PushButton(root, "btnPlayMultiple", At(Anchor::Bottom, {0, 88}, {336, 128}),
                                          {.label = "PLAY", .icon = "play", .color = theme::kGo});
  kit::Pulse(panel.btnPlayMultiple->object, 0.04f);

  // At -86 and 86, each 164 wide, the two mode buttons span -168 to 168, exactly the 336 of the
  // single play button whose place they take. They stay hidden unless StartPanel::Start finds
  // layout 0.
  const auto addMode = [&](std::string name, float x, kit::ButtonLook look) -> Button& {
    Button& button = kit::PushButton(root, std::move(name), At(Anchor::Bottom, {x, 92}, {164, 120}), look);
    button.object.SetActive(false);
    return button;
  };
  panel.btnPlayUpperWater =
      addMode("btnPlayUpperWater", -86, {.icon = "wave", .color = theme::kGo, .caption = "BEACH"});
  panel.btnPlayUnderWater =
      addMode("btnPlayUnderWater", 86, {.icon = "bubbles", .color = theme::kGo, .caption = "DIVE"});

  panel.btnSharkIsland = kit::PushButton(root, "btnSharkIsland", At(Anchor::Bottom, {-248, 88}, {108, 108}),
                                         {.icon = "island", .color = theme::kShallows, .caption = "Habitat"});
  panel.btnReefbite = kit::PushButton(root, "btnReefbite", At(Anchor::Bottom, {248, 88}, {108, 108}),
                                      {.icon = "jaws", .color = theme::kCoral, .caption = "Reefbite"});
}

void Build(Object& root) {
  auto& panel = root.Add<StartPanel>();
  // Behind the controls, which stand lower on a wide screen.
  const Place shade = kit::IsWide() ? Across(0, 150, 300) : Across(0, 230, 460);
  panel.imgBackground =
      AddImage(root, "imgBackground", shade, Resources::LoadSprite("Images/Kit/shade"), Rgb(0x0858C0));
  AddPlayButtons(panel);

  panel.btnBuyProduct = AddSideButton(root, "btnBuyProduct", -1, 0, {.icon = "shop", .caption = "Shop"});
  panel.btnBookButton = AddSideButton(root, "btnBookButton", -1, 1, {.icon = "book", .caption = "Book"});
  panel.btnQuest = AddSideButton(root, "btnQuest", -1, 2, {.icon = "quest", .caption = "Quests"});
  // Shares row 2 with btnQuest, because StartPanel::Start leaves just one of the two active.
  panel.btnLoadQuest = AddSideButton(root, "btnLoadQuest", -1, 2, {.icon = "quest", .caption = "Quests"});
  panel.btnPGBoard = AddSideButton(root, "btnPGBoard", 1, 0, {.icon = "chest", .caption = "Chests"});
  panel.btnBattle = AddSideButton(root, "btnBattle", 1, 1, {.icon = "battle", .caption = "Battle"});
  panel.btnHome = AddSideButton(root, "btnHome", 1, 2, {.icon = "home", .caption = "Harbour"});

  const Place corner = At(Anchor::Top, {-270, -54}, {72, 74});
  panel.settingslayer = AddSettingsLayer(root, corner);
  panel.btnSettings = kit::PushButton(root, "btnSettings", corner, {.icon = "gear"});
  panel.ProductUpgrade2Prefab = ProductUpgradeTemplate();
  panel.EvolveFX = fx::Evolution();
}

}  // namespace

Template StartPanelTemplate() { return kit::ScreenTemplate("StartPanel", Build, kit::kArrangedForWide); }
