#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

/// A chest of the key board, named by its position, "0" to "8".
class ButtonReward : public Component {
 public:
  Ref<Object> imgLocked;
  Ref<Object> imgUnLocked;
  Ref<Image> coinImage;
  Ref<Text> lblAMount;
  Ref<Object> imgAdIcon;

  /// Shows the chest's tile and spins the chest.
  void LoadAnimation();
};

/// Presents the creature that a chest has given.
class PanelClaimProduct : public Component {
 public:
  Ref<Button> btnClaim;
  Ref<Image> rawImageIconRect;

 private:
  void Start() override;
};

/// Nine chests that each take a key and pay coins; the 7th, 8th or 9th of a visit gives a creature instead. A reward is
/// the player's from the tap that spends its key, and only shown afterwards. This class also keeps the key count.
class PGBoard : public Component {
 public:
  /// Where a chest of that height stands on the board, from its middle.
  static Vec3 GetItemPosition(int position, float chestHeight);
  static constexpr int puzzleGameUnlockedKeysAmount = 3;
  static constexpr int puzzleGameTotalItems = 9;
  /// How long the sea takes to cover the screen under the board, before the board's card springs up.
  static constexpr float kCoverSeconds = 0.2f;
  /// How long it takes to give way to the screen under it once it is closed.
  static constexpr float kLeaveSeconds = 0.25f;

  static inline Ref<PGBoard> Instance;
  static inline sigc::signal<void(bool isOpen)> onOpenClose;
  /// After every write of the key count.
  static inline sigc::signal<void()> onUpdateKey;

  static int getUnlockedKeysAmount();
  static void setUnlockedKeysAmount(int amount);
  /// Up to the most that a player can hold.
  static void addUnlockedKeysAmount(int amount);

  Template btnItems;
  Ref<Object> imgItemsBackBg;
  Ref<Button> crossBtn;
  /// On the coin counter; it leads back to the game, where coins are earned.
  Ref<Button> btnPlus;
  Ref<Object> adWatchBtn;
  Ref<Object> unlockDragonBtn;
  /// Holds "Keyplace1" to "Keyplace3", each with an image "key".
  Ref<Object> KeyHolder;
  Ref<Object> tapToOpen;
  Ref<Text> lblReward;
  Ref<Object> bestRewardIcon;
  Ref<Object> bestRewardAmount;
  Ref<Image> bestRewardRenderTex;
  Ref<Text> txtResCount;
  Ref<Object> CoinImage;
  Ref<PanelClaimProduct> panelClaimProduct;
  /// The board's opaque sea, and everything that stands on it but the chests. The sea covers the screen under the
  /// board before anything of the board is drawn over it.
  Ref<Image> cover;
  Ref<CanvasGroup> contents;
  /// By position: a closed chest's picture on the card, which stands for the chest until it is laid there.
  std::vector<Ref<Object>> places;
  Template imgKeys;
  Template renderTextureContainerPrefab;
  Sprite keyActive;
  Sprite keyDeActive;
  Sprite spritePuzzleGameSlot;
  Sprite spriteStarBlast;
  SoundRef btnTap;
  SoundRef tapRewardSFX;
  SoundRef rewardBoxOpenSFX;
  SoundRef coinFlySFX;

  void OnClickedItemBtnClicked(Button& button);
  void watchAds();
  void crossCallBack();
  void btnPlusCallBack() { crossCallBack(); }

 private:
  struct Reward {
    int coins = 0;
    bool isCreature = false;
  };

  void OnCreate() override;
  void OnEnable() override { InitializeAgain(); }
  void OnDestroy() override;
  void InitializeAgain();
  void loadAllData();
  void ShuffleItem();
  void CheckForBestReward();
  void AfterBGLoad();
  void loadAllItems();
  void loadUnlockedKeys();
  void CheckKeyLeft();
  void loadAdIconOnChestButton();
  Image& KeyInSlot(int slot) const;
  void updateCoinCounter();

  Reward GiveNextReward();
  void GiveProduct() const;
  /// Flies the key just spent to the chest, and answers it.
  Object& startAnimation(const Object& chest);
  Routine sequence(Ref<ButtonReward> chest, Reward reward);
  void addImageExplosion(Object& chest) const;
  /// Counts the balance text up by `coins` as they land.
  void ShowResourceFlyPGBoard(Object& chest, int coins);

  /// In the order in which they are paid.
  std::array<int, puzzleGameTotalItems> itemsArray{};
  /// By position: whether the chest is open.
  std::array<bool, puzzleGameTotalItems> collectedItemsArray{};
  std::vector<Ref<ButtonReward>> itemBtn;
  bool canItemOpenNow = true;
  int _itemCollectedCount = 0;
  /// What the balance text shows once the coins in flight have landed.
  int64_t coinsShown = 0;
  /// The opening that gives the creature.
  int _maxRewardInCount = 0;
  bool _isMaxRewardAvailable = false;
  int _rewardedProductId = 0;
  Ref<Object> _renderTextureContainer;
  bool isClosing = false;
};
