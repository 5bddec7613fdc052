/*
 * Shows the islands as a recycled list and starts a match on the one that is tapped. The list asks
 * the panel for its count, sizes and cells; each cell then fills itself from its index and from
 * two saved values, the number of open maps and the games played on its own. The panel reports to
 * StartPanel when it starts, and leaves either by its cross, which reports again, or by loading a
 * game.
 */
#include "meta/lands/panel_land_layout.h"

#include "arena/match/game_manager.h"
#include "core/constants.h"
#include "engine/scene/engine.h"
#include "meta/lands/card_list.h"
#include "meta/start/start_panel.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int maxCount = AppDelegate::gameCountToNextLevel;

// Maps open in order, so this count is also the index of the first locked one: with 3, indices 0
// to 2 are open and 3 is locked.
int UnlockedMaps() { return Prefs().GetInt(Constants::levelUnderWater); }

/// The islands lie to either side of the list's middle in turn.
Vec2 Sideways() { return ByOrientation<Vec2>({-136, 0}, {0, -116}); }

}  // namespace

void PanelLandLayout::Start() {
  StartPanel::sharedInstance->GoToPanel();
  btnCross->OnClick(*this, &PanelLandLayout::CrossCallBack);
  myScoller->SetDelegate(*this);
  myScoller->Reload();
  myScoller->JumpTo(UnlockedMaps() - 1, 0.5f);
}

void PanelLandLayout::CrossCallBack() {
  PlayTapSound();
  StartPanel::sharedInstance->ReturnFromPanel();
  object.Destroy();
}

int PanelLandLayout::CellCount() { return Constants::MaxIsland; }

float PanelLandLayout::CellSize(int /*index*/) { return LengthInList(LandLayoutItem::kSize); }

Object& PanelLandLayout::CellView(RecyclingList& list, int index) {
  auto& island = list.TakeCell<LandLayoutItem>(buttonLandPrefab);
  island.AssignValues(index);
  return island.object;
}

void LandLayoutItem::Start() { buttonLandLayout->OnClick(*this, &LandLayoutItem::ButtonLandLayoutCallBack); }

// A cell is reused for other islands, so whatever one index shows or hides must be set again for
// the next.
void LandLayoutItem::AssignValues(int index) {
  mapIndex = index;
  Arrange();

  const bool isLocked = mapIndex >= UnlockedMaps();
  Image& picture = buttonLandLayout->object.Require<Image>();
  picture.sprite =
      Resources::LoadSprite(fmt::format("{}LandLayout-{}", Constants::folderResourcesImagesStoreIsland, mapIndex + 1));
  picture.color = isLocked ? Rgb(0x7F93BD) : kWhite;
  txtNumber->text = std::to_string(mapIndex + 1);
  imgLock->SetActive(isLocked);
  imgWinCount->SetActive(!isLocked);
  // A locked island leaves the count of the cell's former island in place; the tap handler returns
  // before reading it.
  if (isLocked) return;

  currentMapPlayCount = Prefs().GetInt(Constants::GetMapIndexKey(mapIndex));
  // On the newest island the count stops at maxCount, so once it is full it reads as full and each
  // tap starts a bonus game.
  if (mapIndex == UnlockedMaps() - 1) currentMapPlayCount = std::min(currentMapPlayCount, maxCount);
  // An older island past maxCount shows one game less: maxCount + 3 reads as maxCount + 2.
  txtCount->text = currentMapPlayCount <= maxCount ? fmt::format("{}/{}", currentMapPlayCount, maxCount)
                                                   : std::to_string(currentMapPlayCount - 1);
}

void LandLayoutItem::Arrange() {
  // In portrait an even island sits at (-136, 0). The next lies one cell lower on the other side,
  // so seen from this cell it is at (0, -310) - (-136, 0) = (136, -310).
  const Vec2 here = Sideways() * (mapIndex % 2 == 0 ? 1.0f : -1.0f);
  const Vec2 next = ByOrientation<Vec2>({0, -kSize.y}, {kSize.x, 0}) - here;
  buttonLandLayout->object.SetLocalPosition(Vec3(here, 0));
  route->SetActive(mapIndex + 1 < Constants::MaxIsland);
  // The five dots of BuildIsland stand at 0.26 to 0.62 of the way, 70 lower; for an even island in
  // portrait the first is at (-65.28, -150.6).
  for (int dot = 0; dot < route->ChildCount(); ++dot)
    route->Child(dot).SetLocalPosition(Vec3(glm::mix(here, next, 0.26f + 0.09f * dot) + Vec2(0, -70), 0));
}

void LandLayoutItem::ButtonLandLayoutCallBack() {
  if (mapIndex >= UnlockedMaps() || object.IsBeingDestroyed()) return;

  // Set before LoadGame, so that the type is in place when loading begins.
  if (currentMapPlayCount == maxCount) GameManager::Instance->gameType = GameType::Bonus;
  StartPanel::sharedInstance->LoadGame(mapIndex);
  UIManager::sharedInstance->GetPanel(Panel::LandLayout)->Destroy();
}

namespace {

void BuildIsland(Object& root) {
  root.Add<Rect>().SetPlace(At({}, LandLayoutItem::kSize));
  auto& item = root.Add<LandLayoutItem>();
  item.route = AddRect(root, "route", At({}, {}));
  for (int dot = 0; dot < 5; ++dot) kit::Plate(*item.route, "dot", At({}, {16, 16}), WithAlpha(theme::kFoam, 0.8f), 8);

  Object& island = kit::Picture(root, "buttonLandLayout", At({}, {300, 300}), nullptr).object;
  item.buttonLandLayout = kit::Tappable(island);
  item.txtNumber = kit::Badge(island, "number", At({-104, -124}, {58, 58}), "", theme::kCoral);
  item.imgLock = kit::Picture(island, "imgLock", At({0, -84}, {96, 96}), kit::Icon("lock")).object;
  item.txtCount = kit::Pill(island, "imgWinCount", "txtCount", At({22, -124}, {164, 48}), kit::Icon("trophy"));
  // The text's parent is the whole pill, so hiding it takes the trophy along.
  item.imgWinCount = item.txtCount->object.Parent();
}

}  // namespace

Template PanelLandLayoutTemplate() {
  return kit::ScreenTemplate(
      "PanelLandLayout",
      [](Object& root) {
        auto& panel = root.Add<PanelLandLayout>();
        panel.btnCross = kit::Page(root, "ISLANDS", "btnCross", "ocean").close;
        panel.myScoller = AddCardList(root, "myScoller");
        panel.myScoller->spacing = 0;
        // The islands slide under the title, right to the screen's edge.
        panel.myScoller->object.SetSiblingIndex(1);
        panel.myScoller->object.Require<Rect>().SetPlace(Fill());
        panel.myScoller->padding = ByOrientation(120, 48);
        panel.buttonLandPrefab = {"LandLayoutItem", BuildIsland};
      },
      kit::kArrangedForWide);
}
