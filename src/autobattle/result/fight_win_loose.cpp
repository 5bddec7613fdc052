/*
 * Ends a battle: pays a first win, moves the campaign on and lets the reward's icons fly to the
 * counters. AssignValues runs this in order: it shows the old balances, notes them, pays and
 * stores inside one transaction, and then plays the animation from the noted values to the new
 * ones. A loss or a repeated win stops after the balances. Each button ends in RemoveFromPrarent,
 * which hands over to the fight manager once, whichever is pressed first.
 */
#include "autobattle/result/fight_win_loose.h"

#include "autobattle/fight/fight_dragon_auto.h"
#include "autobattle/fight/fight_manager.h"
#include "core/constants.h"
#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/database/transaction.h"
#include "data/player/resource_list.h"
#include "data/player/resources_data.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

namespace {

// Ties a resource id to its row, icon and counter. The member pointers let one constant table
// serve whichever panel is open; they are applied to it with this->*.
struct RewardKind {
  int id;
  const char* rowName;
  const char* icon;
  /// Null for a reward whose icons do not fly.
  Ref<Object> FightWinLoose::*target;
  Ref<Text> FightWinLoose::*counter;
};

/// The first stands for any other id too.
constexpr RewardKind kRewardKinds[]{
    {ResourceIndex::coinsIndex, "Coins", "win-resource-coin", &FightWinLoose::coinPos, &FightWinLoose::txtCoins},
    {ResourceIndex::xpIndex, "XP", "win-resource-xp", &FightWinLoose::xpPos, &FightWinLoose::txtLevel},
    {ResourceIndex::foodsIndex, "Foods", "win-resource-food", &FightWinLoose::foodPos, &FightWinLoose::txtFoods},
    {ResourceIndex::bucksIndex, "Bucks", "win-resource-gems", nullptr, nullptr},
    {ResourceIndex::evoMatarialsIndex, "Evo", "win-resource-evo", nullptr, nullptr},
};

int Amount(int id) { return ResourcesData::sharedManager().AmountOfResources(id); }
int Level() { return AppDelegate::sharedManager().userInfo.level; }

// An unknown id is treated as coins throughout: row name, icon, target and counter.
const RewardKind& KindOf(int id) {
  const RewardKind* kind = std::ranges::find(kRewardKinds, id, &RewardKind::id);
  return kind == std::end(kRewardKinds) ? kRewardKinds[0] : *kind;
}

std::string Balance(int id) {
  return StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(id));
}

}  // namespace

void FightWinLoose::Start() {
  for (const auto& [button, handler] : {std::pair{btnCross, &FightWinLoose::CrossCallBack},
                                        {btnCollect, &FightWinLoose::btnCollectCallBack},
                                        {btnRetry, &FightWinLoose::btnRetryCallBack},
                                        {btnLevelUp, &FightWinLoose::btnLevelUpCallBack},
                                        {btnSummon, &FightWinLoose::btnSummonCallBack}}) {
    if (button) button->OnClick(*this, handler);
  }
}

void FightWinLoose::AssignValues(FightDragonAuto& _fightDragonAuto, bool _isWin) {
  fightDragonAuto = _fightDragonAuto;
  fightMapData = _fightDragonAuto.mapData;
  isWin = _isWin;
  txtCoins->text = Balance(ResourceIndex::coinsIndex);
  txtFoods->text = Balance(ResourceIndex::foodsIndex);
  txtBucks->text = Balance(ResourceIndex::bucksIndex);
  if (txtLevel) txtLevel->text = StorePanel::GetStringFromValue(Level());

  // The claim flag is what makes a win pay once. Without a stored battle the win counts as new,
  // and is paid without moving the campaign on.
  const bool wasWonBefore = fightMapData->myBattle && fightMapData->myBattle->is_claim == 1;
  if (!isWin || wasWonBefore) return;

  // Must be read before ClaimReward changes them. Experience is represented by the level, since
  // that is what its counter shows.
  const std::map<int, int> before{{ResourceIndex::coinsIndex, Amount(ResourceIndex::coinsIndex)},
                                  {ResourceIndex::foodsIndex, Amount(ResourceIndex::foodsIndex)},
                                  {ResourceIndex::xpIndex, Level()}};
  std::optional<int> unlocked;
  {
    // The block bounds the transaction: the reward and the campaign's progress are written within
    // it, the preferences after it.
    const Transaction transaction;
    ClaimReward();
    if (fightMapData->myBattle) unlocked = updateBattleCampaign();
  }
  if (unlocked) {
    Prefs().SetInt("newUnlockingBattleIndex", *unlocked);
    Prefs().SetInt("newBattleUnlocked", 1);
  }
  LoadBattleCampaignWin(before);
}

void FightWinLoose::ClaimReward() {
  resourcesRewardAmount = fightDragonAuto->ResourcesRewardAmount();
  if (resourcesRewardAmount.empty()) return;

  ResourcesData::sharedManager().AddResource(resourcesRewardAmount);
  // The wallet keeps no experience: like the idle reward's, it goes to the player's record, which the row promises.
  int64_t experience = 0;
  for (const auto [id, amount] : RPGRewardData::ResourceReward(resourcesRewardAmount)) {
    if (id == ResourceIndex::xpIndex) experience += amount;
  }
  if (experience == 0) return;
  DBUserInfo& user = AppDelegate::sharedManager().userInfo;
  // Stops at the type's limit instead of wrapping round.
  user.experience = SaturatingAdd(user.experience, experience);
  user.UpdateDatabase(true);
}

std::optional<int> FightWinLoose::updateBattleCampaign() {
  // This is the flag that AssignValues tests, so winning the battle again pays nothing.
  fightMapData->myBattle->is_claim = 1;
  fightMapData->myBattle->UpdateDatabase();

  std::optional<int> unlocked;
  const std::span<DBMyBattle> battles = fightMapData->allMyBattle;
  // The first locked battle is the next one. With unlock flags 1, 1, 0, 0 it is the third, and the
  // answer is position 2; with no 0 left, the map itself is marked instead.
  if (const auto next = std::ranges::find(battles, 0, &DBMyBattle::is_unlock); next != battles.end()) {
    next->is_unlock = 1;
    next->last_time_collect = AppDelegate::GetTime();
    next->UpdateDatabase();
    unlocked = static_cast<int>(next - battles.begin());
  } else {
    fightMapData->myMap->is_unlock = 1;
    fightMapData->myMap->is_claim = 1;
    fightMapData->myMap->UpdateDatabase();
  }
  MapData::GetCurrentMapData(true);

  AppDelegate& app = AppDelegate::sharedManager();
  // With battle 7 as the last complete one the level becomes 8. AssignValues noted the old level
  // earlier, so the counter has both its ends.
  if (app.isVillageLevelBattleLevelSame) app.userInfo.UpdateLevel(MapData::GetLastCompleteBattleNumber() + 1, true);
  return unlocked;
}

void FightWinLoose::LoadBattleCampaignWin(const std::map<int, int>& before) {
  const std::vector<ResourceAmount> rewards = RPGRewardData::ResourceReward(resourcesRewardAmount);
  for (const auto [id, amount] : rewards) {
    Object& row = Instantiate(winRewardPrefab, menuReward.Get());
    row.name = KindOf(id).rowName;
    Image& icon = row.Find("imgRewardIcon")->Require<Image>();
    icon.sprite =
        Resources::LoadSprite(fmt::format("{}{}", Constants::folderResourcesImagesFightWinLoose, KindOf(id).icon));
    if (icon.sprite) icon.object.Require<Rect>().SetSize(Vec2(icon.sprite->width, icon.sprite->height));
    row.Find("txtValue")->Require<Text>().text = StorePanel::GetStringFromValue(amount);
  }
  // The icons start their flight from where the rows lie, so the rows must be arranged before the
  // animation.
  menuReward->Require<Layout>().Arrange();

  // A counter counts from its balance before the win to its balance now, which the last of its icons brings.
  for (int row = 0; const auto [id, amount] : rewards) {
    // The row number advances before the skip below, so that rewards and rows stay in step. Child
    // 0 is the icon, the first thing that the row's template adds.
    Object& icon = menuReward->Child(row++).Child(0);
    const RewardKind& kind = KindOf(id);
    if (!kind.target || amount <= 0) continue;

    std::optional<ClaimCount> count;
    if (const Ref<Text>& counter = this->*kind.counter) {
      const int now = kind.id == ResourceIndex::xpIndex ? Level() : Amount(kind.id);
      // The kinds with a target are coins, experience and foods, exactly the keys of the map;
      // another would make at() throw.
      count = ClaimCount{counter->object, before.at(kind.id), now};
    }
    ResourceClaimAnimation::Instance->PlayResourceClaimAnimation(kind.id, amount, icon, *(this->*kind.target),
                                                                 *FightManager::sharedInstance->canvas, {}, count);
  }
}

void FightWinLoose::btnLevelUpCallBack() {
  AppDelegate::sharedManager().startPanelIndex = static_cast<int>(Panel::MyBook);
  RemoveFromPrarent();
}

void FightWinLoose::btnSummonCallBack() {
  AppDelegate::sharedManager().startPanelIndex = static_cast<int>(Panel::zavBuyProduct);
  RemoveFromPrarent();
}

void FightWinLoose::RemoveFromPrarent() {
  // Only the first press gets through; a second one during the pop-out would start leaving again.
  if (std::exchange(isLeaving, true)) return;
  PlayTapSound();
  tween::KillAll(object);
  // It gives way as the loading panel comes over it, and goes once that hides it.
  if (content) kit::PopOut(*content, Curtain::kCoverSeconds);
  FightManager::sharedInstance->CrossCallBack(Guarded([this] { object.Destroy(); }));
}
