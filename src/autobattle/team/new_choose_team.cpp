/*
 * Runs the team picker: slots for the chosen creatures, a recycling list of the owned ones and the
 * fight button. Init fills the slots from the stored team and loads the list; afterwards the cards
 * store each change and have the picker show or hide the slot's picture. A slot counts as taken
 * while its picture is enabled, so the pictures are the state that FirstFreeSlot goes by.
 * FightCallBack checks the team's size before it starts the battle.
 */
#include "autobattle/team/new_choose_team.h"

#include "autobattle/campaign.h"
#include "autobattle/fight_button.h"
#include "autobattle/team/choose_fighter_item.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

// The alert's text states this number as well, so the two change together.
constexpr size_t kSmallestTeam = 2;
constexpr int kTooFewAlertTag = 2;

}  // namespace

void NewChooseTeam::OnCreate() {
  btnCross->OnClick(*this, [this] {
    PlayTapSound();
    CrossCallBack();
  });
  btnFight->OnClick(*this, &NewChooseTeam::FightCallBack);
}

void NewChooseTeam::Init(int _battleType, bool _isGoTobattle) {
  battleType = _battleType;
  isGoToBattle = _isGoTobattle;
  FillSlots();
  myScroller->SetDelegate(*this);
  myScroller->Reload();

  btnFightSequence.Rewind().Kill();
  btnFight->isInteractable = campaign::CurrentBattle() != nullptr;
  if (btnFight->isInteractable) btnFightSequence = campaign::Blink(*btnFight);
}

void NewChooseTeam::FillSlots() {
  // The slots are emptied first, since IsFree would otherwise go by the pictures of an earlier
  // filling.
  for (int order = 1; order <= maxSlot; ++order) RemoveSelectedFighter(order);
  const auto show = [this](const ProductRef& member, int order) {
    AddSelectedFighter(StorePanel::GetFrontFaceImage(member->productInfo->productid), order);
  };

  selectedFightersData = ProductData::GetFighterList(battleType);
  std::vector<ProductRef> unseated;
  for (const ProductRef& member : selectedFightersData) {
    // Members with a valid, free order sit first, so that the unseated cannot take their places.
    // If two hold slot 2 and slot 1 is free, the first stays in 2 and the other moves to 1, which
    // is stored.
    if (const int order = member->myFighter.GetFighterOrder(battleType); IsFree(order)) {
      show(member, order);
    } else {
      unseated.push_back(member);
    }
  }

  // A creature bought after a lent one has gone back can be given a slot that is taken.
  for (const ProductRef& member : unseated) {
    if (const std::optional<int> slot = FirstFreeSlot()) {
      member->myFighter.AddFighterInTeam(battleType, *slot);
      show(member, *slot);
    } else {
      member->myFighter.RemoveFighterFromTeam(battleType);
    }
  }
}

// The range is tested first, as FaceIn looks up order - 1 and throws outside the list; an order of
// -1 is therefore simply not free.
bool NewChooseTeam::IsFree(int order) const { return order >= 1 && order <= maxSlot && !FaceIn(order).IsEnabled(); }

std::optional<int> NewChooseTeam::FirstFreeSlot() const {
  for (int order = 1; order <= maxSlot; ++order) {
    if (IsFree(order)) return order;
  }
  return std::nullopt;
}

void NewChooseTeam::AddSelectedFighter(Sprite productSprite, int order) {
  Image& face = FaceIn(order);
  face.sprite = std::move(productSprite);
  face.SetEnabled(true);
  tween::PunchScale(face.object, 0.15f, 0.3f);
}

void NewChooseTeam::RemoveSelectedFighter(int order) { FaceIn(order).SetEnabled(false); }

int NewChooseTeam::CellCount() { return std::ssize(AppDelegate::sharedManager().allProductData); }

Object& NewChooseTeam::CellView(RecyclingList& list, int index) {
  auto& cell = list.TakeCell<ChooseFighterItem>(chooseFighterItemPrefab);
  cell.AssignProductValues(AppDelegate::sharedManager().allProductData.at(index));
  return cell.object;
}

void NewChooseTeam::FightCallBack() {
  const AppDelegate& app = AppDelegate::sharedManager();
  const MapRef battle = campaign::CurrentBattle();
  if (!battle) return;

  // Reads the team anew, as selectedFightersData is still that of the opening.
  if (ProductData::GetFighterList(app.selectedBattleType).size() < kSmallestTeam) {
    PlayTapSound();
    AlertViewManager::sharedManager()->Raise(kTooFewAlertTag, fmt::format("Select {}s", app.animalName),
                                             fmt::format("Select atleast 2 {}s to Battle", app.animalName), {"OK"});
    return;
  }

  PlaySound(SoundManager::Clip("PlayButton"));
  // This destroys the picker, so what follows uses the local battle and no member.
  CrossCallBack();
  // The picker also opens without the map, and the stored opponents are then an earlier battle's, or none.
  battle->PrepareFight();
  UIManager::sharedInstance->LoadStorePanel(Panel::FightDragonAuto);
}

void NewChooseTeam::CrossCallBack() {
  btnFightSequence.Rewind().Kill();
  object.Destroy();
}
