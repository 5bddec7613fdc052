/*
 * Runs a board of chests that are opened with keys. The amounts are shuffled once for a round and
 * handed out in the order of opening, whichever chest is tapped; a creature may take the place of
 * one late amount. A tap settles the reward and the key at once, and the routine that follows
 * merely shows it. Key counts live in the preferences and are changed through static calls, so
 * play outside the board can add keys too.
 */
#include "keys/pg_board.h"

#include <algorithm>

#include "core/store_panel.h"
#include "data/creatures/product_data.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "engine/motion/tween.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "services/adverts/ad_viewer.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/creatures/render_texture_container.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr std::string_view kKeyCount = "puzzleGameUnlockedKeysAmount";
// What a player holds before any count has been stored.
constexpr int kFirstKeys = 2;
// One amount for a chest, nine in all. The highest, 100, is also shown as the best reward.
constexpr std::array puzzleGameItemsArray{10, 20, 40, 50, 100, 50, 60, 20, 70};
/// The card with its chests swings through its spring smoothly, turning without a jolt at either end.
constexpr Ease kSpringEase = Ease::InOutSine;
/// The card and what stands on the sea fade in through the spring's first swing and on, so that the full card with
/// its chests is not seen to leap.
constexpr float kContentsSeconds = 0.35f;

}  // namespace

void ButtonReward::LoadAnimation() {
  object.Require<Image>().SetEnabled(true);
  tween::RotateBy(imgLocked, {0, 360, 0}, 0.3f);
}

void PanelClaimProduct::Start() {
  tween::Scale(rawImageIconRect->object.SetLocalScale(0.1f), 1, 1);
  object.SetSiblingIndex(object.Parent()->ChildCount());
  PlaySound(SoundManager::Clip("rewardProgressDone"));
  btnClaim->OnClick(*this, [this] {
    PlayTapSound();
    // Just hides the panel: the creature was given when the chest was tapped.
    object.SetActive(false);
  });
}

int PGBoard::getUnlockedKeysAmount() {
  // A save edited beyond what the key bar holds opens no more chests.
  return std::clamp(Prefs().GetInt(kKeyCount, kFirstKeys), 0, puzzleGameUnlockedKeysAmount);
}

// Changes of the count go through here, so that the listeners hear of them. The upper limit is
// kept by the reader and by addUnlockedKeysAmount, not here.
void PGBoard::setUnlockedKeysAmount(int amount) {
  Prefs().SetInt(kKeyCount, amount);
  onUpdateKey();
}

void PGBoard::addUnlockedKeysAmount(int amount) {
  // Keys beyond the limit are lost: with one slot free, a gift of several adds one.
  setUnlockedKeysAmount(std::min(getUnlockedKeysAmount() + amount, puzzleGameUnlockedKeysAmount));
}

void PGBoard::OnCreate() {
  if (!Instance) Instance = this;
  crossBtn->OnClick(*this, &PGBoard::crossCallBack);
  btnPlus->OnClick(*this, &PGBoard::btnPlusCallBack);
  onOpenClose(true);
}

void PGBoard::OnDestroy() {
  // The container was made without the board as its parent, so it does not go with the board.
  if (_renderTextureContainer) _renderTextureContainer->Destroy();
}

void PGBoard::InitializeAgain() {
  // The list is emptied first, so it holds no chest that is being destroyed. New ones come in
  // AfterBGLoad.
  for (const auto& chest : std::exchange(itemBtn, {})) chest->object.Destroy();

  _itemCollectedCount = 0;
  canItemOpenNow = true;
  loadAllData();

  lblReward->text = std::to_string(std::ranges::max(puzzleGameItemsArray));
  updateCoinCounter();
  for (const Ref<Object>& place : places) place->SetActive(true);
  // The screen under the board goes under its sea first, so that no label of the board is drawn over one of it.
  cover->color.a = 0;
  contents->alpha = 0;
  // The card's spring takes 0.45 seconds after the cover has faded in, and the chests are made
  // when it ends.
  tween::Sequence(*this)
      .Append(tween::Fade(cover, 1, kCoverSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] { tween::Fade(contents, 1, kContentsSeconds).SetEase(Ease::Linear); })
      .Append(tween::Scale(imgItemsBackBg->SetLocalScale(0.2f), 1.2f, 0.15f).SetEase(kSpringEase))
      .Append(tween::Scale(imgItemsBackBg, 0.8f, 0.15f).SetEase(kSpringEase))
      .Append(tween::Scale(imgItemsBackBg, 1, 0.15f).SetEase(kSpringEase))
      .AppendCallback([this] { AfterBGLoad(); });
  // The chests do not exist yet, so this reaches the key slots and the buttons but no advert icon.
  loadUnlockedKeys();
  CheckForBestReward();
  panelClaimProduct->object.SetActive(false);
}

void PGBoard::loadAllData() {
  itemsArray = puzzleGameItemsArray;
  collectedItemsArray = {};
  // Swaps change the order but not the set of amounts, so a round's total stays the same.
  for (int swap = 0; swap < puzzleGameTotalItems; ++swap) ShuffleItem();
}

void PGBoard::ShuffleItem() {
  // Must be a reference, so that the swap moves the amounts in the array itself. Both picks may
  // fall on the same place, which changes nothing.
  int& first = Random::Pick(itemsArray);
  std::swap(first, Random::Pick(itemsArray));
}

void PGBoard::AfterBGLoad() {
  loadAllItems();
  // Needed again now that there are chests to carry the icons.
  loadAdIconOnChestButton();
}

void PGBoard::CheckForBestReward() {
  // Counts opened chests: a draw of 7 puts the creature in the seventh one opened. It has no
  // effect when no creature is left to win.
  _maxRewardInCount = Random::Range(7, 10);
  const auto& unowned = ProductData::GetAllNotBuyProduct();
  _isMaxRewardAvailable = !unowned.empty();
  bestRewardIcon->SetActive(!_isMaxRewardAvailable);
  bestRewardAmount->SetActive(!_isMaxRewardAvailable);
  bestRewardRenderTex->object.SetActive(_isMaxRewardAvailable);
  if (!_isMaxRewardAvailable) return;

  _rewardedProductId = Random::Pick(unowned)->productid;
  // A board set up again would otherwise leave the last round's container behind.
  if (_renderTextureContainer) _renderTextureContainer->Destroy();
  _renderTextureContainer = Instantiate(renderTextureContainerPrefab);
  auto& view = _renderTextureContainer->Require<RenderTextureContainer>();
  view.ShowCharacter(_rewardedProductId);
  // The card and the claim panel share one view, so both show the creature that will be given.
  bestRewardRenderTex->sprite = panelClaimProduct->rawImageIconRect->sprite = view.Picture();
}

Vec3 PGBoard::GetItemPosition(int position, float chestHeight) {
  // Lays out rows of three around the centre. With a height of 100, position 0 lies at -120, 115,
  // position 4 at 0, 0 and position 5 at 120, 0.
  return {(chestHeight + 20) * (position % 3 - 1), (chestHeight + 15) * (1 - position / 3), 0};
}

void PGBoard::loadAllItems() {
  for (int position = 0; position < puzzleGameTotalItems; ++position) {
    Object& made = Instantiate(btnItems, &object);
    // The tap handler reads the position back from this name, so it must stay a plain number.
    made.name = std::to_string(position);
    made.SetLocalPosition(GetItemPosition(position, made.Require<Rect>().Size().y));
    auto& button = made.Require<Button>();
    button.OnClick(*this, [this, &button] { OnClickedItemBtnClicked(button); });

    // The reference is to the component and not to the list's element, so it outlasts the growth
    // of the list. A chest's index here equals its position.
    ButtonReward& chest = *itemBtn.emplace_back(made.Require<ButtonReward>());
    // The chest stands on its picture, whose tile shows until the chest's own does.
    const Ref<Object> place = position < static_cast<int>(places.size()) ? places[position] : Ref<Object>();
    if (place) place->Child(0).SetActive(false);
    // Chests appear one after another: position 8 comes 0.4 seconds after position 0.
    chest.CallAfter(0.05f * position, [&chest, place] {
      chest.LoadAnimation();
      if (place) place->SetActive(false);
    });
    // Closed chests pulse in turn: the delay is 0.08 seconds for position 0 and 0.72 for position
    // 8.
    tween::Sequence(chest)
        .AppendInterval(2)
        .Append(tween::Scale(chest.imgLocked, {0.9f, 0.9f, 1}, 0.4f))
        .Append(tween::Scale(chest.imgLocked, 1, 0.4f))
        .SetDelay(0.08f * (position + 1))
        .SetLoops(kForever);
  }
}

Image& PGBoard::KeyInSlot(int slot) const {
  // Slots are numbered from 1 in the object names.
  return KeyHolder->Find("Keyplace" + std::to_string(slot))->Find("key")->Require<Image>();
}

void PGBoard::loadAdIconOnChestButton() {
  const int keys = getUnlockedKeysAmount();
  for (size_t position = 0; position < itemBtn.size(); ++position) {
    // Without keys a tap on a closed chest leads to an advert; opened chests get no icon.
    itemBtn[position]->imgAdIcon->SetActive(keys <= 0 && !collectedItemsArray[position]);
  }
}

void PGBoard::CheckKeyLeft() {
  loadAdIconOnChestButton();
  const int keys = getUnlockedKeysAmount();
  for (int slot = 1; slot <= puzzleGameUnlockedKeysAmount; ++slot)
    KeyInSlot(slot).sprite = keys < slot ? keyDeActive : keyActive;
}

void PGBoard::loadUnlockedKeys() {
  CheckKeyLeft();

  const int keys = getUnlockedKeysAmount();
  // Once all chests are open neither keys nor adverts are offered, whatever the count of keys.
  const bool isEmptied = _itemCollectedCount == puzzleGameTotalItems;
  adWatchBtn->SetActive(!isEmptied && keys <= 0);
  tapToOpen->SetActive(!isEmptied && keys > 0);
  KeyHolder->SetActive(!isEmptied && keys > 0);
  unlockDragonBtn->SetActive(isEmptied);
}

void PGBoard::updateCoinCounter() {
  crossBtn->object.SetActive(true);
  // The shown balance starts from the wallet here; afterwards it is moved on by the amounts that
  // fly to it.
  coinsShown = ResourcesData::Coins();
  txtResCount->text = StorePanel::GetStringFromValue(coinsShown);
}

void PGBoard::OnClickedItemBtnClicked(Button& button) {
  const int position = std::stoi(button.object.name);
  if (collectedItemsArray.at(position) || !canItemOpenNow) return;

  PlaySound(tapRewardSFX);
  // Nothing is marked yet, so the same chest can be tapped again once the advert has brought keys.
  if (getUnlockedKeysAmount() < 1) {
    watchAds();
    return;
  }

  canItemOpenNow = false;
  // The mark, the reward's count and the spent key all come before loadUnlockedKeys, which reads
  // the three of them. The animation starts last, so closing the board midway takes no reward
  // back.
  collectedItemsArray[position] = true;
  const Reward reward = GiveNextReward();
  setUnlockedKeysAmount(getUnlockedKeysAmount() - 1);
  loadUnlockedKeys();
  StartRoutine(sequence(itemBtn[position], reward));
}

PGBoard::Reward PGBoard::GiveNextReward() {
  const int coins = itemsArray.at(_itemCollectedCount++);
  // The count has already been raised: at a limit of 7 the seventh opening takes index 6 and
  // compares 7. The amount at that index is then not paid.
  if (_isMaxRewardAvailable && _itemCollectedCount == _maxRewardInCount) {
    GiveProduct();
    return {.isCreature = true};
  }
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, coins, false);
  return {.coins = coins};
}

void PGBoard::GiveProduct() const {
  ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(_rewardedProductId), true);
}

Object& PGBoard::startAnimation(const Object& chest) {
  // The key is already spent, so its slot is one above the count: with 2 left it flies from slot
  // 3.
  const Object& spentKey = KeyInSlot(std::min(getUnlockedKeysAmount() + 1, puzzleGameUnlockedKeysAmount)).object;
  Object& key = Instantiate(imgKeys, spentKey.Position(), kNoRotation, &object);
  // The slot itself has been redrawn as empty, so the flying copy gets the full picture.
  key.Require<Image>().sprite = keyActive;
  tween::Move(key, chest.Position(), 0.5f);
  return key;
}

// The parameters are values because the routine runs on after its caller has returned.
Routine PGBoard::sequence(Ref<ButtonReward> chest, Reward reward) {
  const Ref<Object> key = startAnimation(chest->object);
  co_await Seconds(0.5f + 0.2f);

  key->Destroy();
  // The next chest may be tapped as soon as the key has landed, while this one still plays.
  canItemOpenNow = true;
  chest->imgLocked->SetActive(false);
  chest->imgUnLocked->SetActive(true);
  PlaySound(rewardBoxOpenSFX);
  addImageExplosion(chest->object);
  co_await Seconds(0.2f);

  chest->imgUnLocked->SetActive(false);
  chest->object.Require<Image>().sprite = spritePuzzleGameSlot;
  Object& icon = chest->coinImage->object;
  icon.SetActive(true);
  // Two passes of the yoyo lift the icon by 20 and bring it back.
  tween::MoveLocal(icon, tween::Y, icon.LocalPosition().y + 20, 0.2f).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
  if (reward.isCreature) {
    chest->coinImage->sprite = ResourceUtility::GetIcon(_rewardedProductId);
    panelClaimProduct->object.SetActive(true);
  } else {
    chest->lblAMount->text = std::to_string(reward.coins);
    ShowResourceFlyPGBoard(chest->object, reward.coins);
  }
}

void PGBoard::addImageExplosion(Object& chest) const {
  // Borrows the key's prefab for its image and puts the star picture on it.
  auto& burst = Instantiate(imgKeys, &chest).Require<Image>();
  burst.sprite = spriteStarBlast;
  tween::Scale(burst.object, {3, 3, 1}, 0.3f);
  tween::Fade(burst, 0.7f, 0.2f);
  burst.object.Destroy(0.3f);
}

void PGBoard::ShowResourceFlyPGBoard(Object& chest, int coins) {
  crossBtn->object.SetActive(false);
  PlaySound(coinFlySFX);
  if (!ResourceClaimAnimation::Instance) Instantiate(ResourceClaimAnimationTemplate());
  // The coins were credited at the tap; the balance text counts them up as they land, chest after chest.
  const ClaimCount count{txtResCount->object, coinsShown, coinsShown + coins};
  // Moved on before the coins land, so a chest opened meanwhile counts from the right sum: from
  // 500, rewards of 40 and 20 run 500 to 540 and 540 to 560.
  coinsShown = count.to;
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimationPGBoard(
      ResourceIndex::coinsIndex, 10, chest, *CoinImage, object, Guarded([this] { crossBtn->object.SetActive(true); }),
      {.scatter = Vec2(100, 200) * Screen::Size() / Canvas::Reference(), .DestroyTime = 2, .count = count});
}

void PGBoard::watchAds() {
  // Holds a reference that can be tested instead of a bare `this`: the keys are credited even if
  // the board has gone, and the redraw is skipped.
  const auto provideContentForViewAdd = [board = Ref<PGBoard>(this)](bool completed) {
    if (!completed) return;
    addUnlockedKeysAmount(puzzleGameUnlockedKeysAmount);
    if (board) board->loadUnlockedKeys();
  };
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(provideContentForViewAdd, "PGBoard");
}

void PGBoard::crossCallBack() {
  if (isClosing) return;
  // The board lives on while it fades; without the flag a second call would announce the closing
  // twice.
  isClosing = true;
  PlaySound(btnTap);
  // A board on its way out is closed: a new one may open, and registers in its place.
  if (Instance == this) Instance = nullptr;
  onOpenClose(false);

  // It gives way to the screen under it, its card shrinking a little as it fades, and is removed at the end.
  auto* group = object.Get<CanvasGroup>();
  if (!group) group = &object.Add<CanvasGroup>();
  group->isInteractable = false;
  group->blocksInput = false;
  tween::Fade(*group, 0, kLeaveSeconds).SetEase(Ease::InQuad).InRealTime();
  tween::Scale(imgItemsBackBg, 0.9f, kLeaveSeconds).SetEase(Ease::InQuad).InRealTime();
  object.Destroy(kLeaveSeconds);
}
