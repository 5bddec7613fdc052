/*
 * Builds the team picker's screen: a board with the slots, a hint, a shelf with the list of cards
 * and the fight button. The page is laid out once, for an upright or a wide screen, while cards
 * come from BuildCell when the list needs them. The code here creates and connects the parts; the
 * creatures' pictures and texts start empty and are filled by ChooseFighterItem and NewChooseTeam.
 */
#include "autobattle/fight_button.h"
#include "autobattle/team/choose_fighter_item.h"
#include "autobattle/team/new_choose_team.h"
#include "core/tag_manager.h"
#include "data/creatures/elements.h"
#include "engine/ui/layout.h"
#include "shell/kit/kit.h"

namespace {

void BuildCell(Object& root) {
  // The list is told the same width by CellSize, so card and spacing change together.
  root.Add<Rect>().SetPlace(At({}, NewChooseTeam::kCellSize));
  auto& cell = root.Add<ChooseFighterItem>();
  cell.selectFigtherButton = kit::Tappable(root);

  cell.cellImage = AddImage(root, "cellImage", At({0, 32}, {168, 210}));
  Object& card = cell.cellImage->object;
  cell.productImage = kit::Picture(card, "productImage", At({0, 6}, Vec2(148)), nullptr);
  cell.starsHolder = AddRow(card, "starsHolder", Across(0, 28, 30), -3).object;
  // AssignProductValues switches the stars on by child index, so the row must hold nothing else.
  for (int star = 0; star < Elements::NumberofStar(); ++star) {
    kit::Picture(*cell.starsHolder, "star", At({}, Vec2(31)), kit::Icon("star"));
  }
  cell.ownedCountText = kit::Heading(card, "ownedCountText", At(Anchor::BottomRight, {-34, 60}, {50, 28}), "", 24);
  cell.selectedShade = kit::Plate(card, "selectedShade", Fill(5), WithAlpha(theme::kInk, 0.3f), 20).object;
  cell.elementImage = kit::Picture(card, "elementImage", At(Anchor::TopLeft, {32, -28}, Vec2(58)), nullptr);
  cell.selectedTick =
      kit::Picture(card, "selectedTick", At(Anchor::TopRight, {-30, -28}, Vec2(64)), kit::Icon("check")).object;

  cell.txtName = kit::Heading(root, "txtName", Across(0, 52, 34, 4), "", 28);
  cell.txtLevel = kit::Heading(root, "txtLevel", Across(0, 20, 28, 4), "", 23, theme::kCoins);
}

// Returns the picture inside the well, not the well, as that picture's enabled state tells whether
// the slot is taken. The fin behind it marks an empty slot.
Object& AddSlot(Object& holder, int order) {
  const std::string number = std::to_string(order);
  Object& well = kit::Plate(holder, "slot", At({}, {168, 156}), theme::kInset, 28).object;
  kit::Picture(well, "empty", At({}, Vec2(72)), kit::Icon("fin")).color = WithAlpha(kWhite, 0.22f);
  Image& face = kit::Picture(well, number, Fill(4), nullptr);
  // The slot starts free; Init seats the stored team.
  face.SetEnabled(false);
  face.object.Add<SelectedFighterItem>().fighterOrder = order;
  kit::Badge(well, "number", At(Anchor::TopLeft, {20, -18}, Vec2(42)), number, theme::kPlain);
  return face.object;
}

}  // namespace

Template NewChooseTeamTemplate() {
  return kit::ScreenTemplate(
      "NewChooseTeam",
      [](Object& root) {
        auto& picker = root.Add<NewChooseTeam>();
        const kit::PageParts page = kit::Page(root, "YOUR TEAM", "btnCross");
        picker.btnCross = page.close;

        // Upright, the team stands over the hint, the shelf and the fight button. A wide screen is too low for that:
        // there the team and the fight button stand on the left, and the hint over the shelf on the right.
        const bool isWide = kit::IsWide();
        // Chooses the position alone; a size that differs is chosen at the call.
        const auto place = [isWide](Vec2 upright, Vec2 wide, Vec2 size) { return At(isWide ? wide : upright, size); };
        Object& board =
            kit::Panel(page.content, "board", isWide ? At({-278, 64}, {540, 350}) : At({0, 284}, {592, 390})).object;
        const Vec2 gaps = isWide ? Vec2(8) : Vec2(16);
        // With three slots to a row, 3 x 168 and two gaps make 520 of the board's 540 on a wide
        // screen, and 536 of 592 upright.
        picker.selectedFightersHolder = AddGrid(board, "selectedFightersHolder", Fill(0, 0, 0, 8), 3, gaps).object;
        picker.maxSlot = TagManager::MaxFighterInTeam(BattleType::Campaign);
        // Added in ascending order from 1, as FaceIn looks for slot 3 at index 2.
        for (int order = 1; order <= picker.maxSlot; ++order) {
          picker.selectedFighters.emplace_back(AddSlot(*picker.selectedFightersHolder, order));
        }

        kit::Heading(page.content, "txtHint", place({0, 50}, {292, 200}, {isWide ? 540.0f : 600.0f, 40}),
                     "Tap a card to add or remove a fighter", 28);
        Object& shelf = kit::Plate(page.content, "shelf", place({0, -140}, {292, 0}, {isWide ? 540.0f : 616.0f, 318}),
                                   WithAlpha(theme::kInk, 0.88f), 28)
                            .object;
        // The shelf's 318 less 6 at both edges leaves 306 for cards that are 290 high.
        picker.myScroller = AddRecyclingList(shelf, "myScroller", Fill(6), ScrollDirection::Horizontal);
        picker.myScroller->padding = 6;
        picker.chooseFighterItemPrefab = {"ChooseFighterItem", BuildCell};
        picker.btnFight =
            campaign::AddFightButton(page.content, place({0, -396}, {-278, -196}, {370, isWide ? 110.0f : 120.0f}));
      },
      kit::kArrangedForWide);
}
