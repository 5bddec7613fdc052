/*
 * Runs the start screen: it shows a creature's model, opens other panels and starts matches or
 * loads other levels. Start reads the switches, loads the model and binds the buttons. A play
 * press settles the mode, playCallBack settles the map or hands over to the land layout, and
 * LoadGame starts the match and destroys this screen with its model. Other ways out hide the
 * screen, or just its stage, until it is wanted again. animProduct and currentAgeLevel describe
 * the same model and must change together, since UpdateProduct compares that age with the selected
 * creature's to detect an evolution.
 */
#include "meta/start/start_panel.h"

#include "arena/match/game_manager.h"
#include "arena/match/map_manager.h"
#include "core/constants.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/campaign/map_data.h"
#include "data/creatures/objects.h"
#include "data/creatures/product_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/levels.h"
#include "engine/ui/inspection.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"
#include "meta/start/home.h"
#include "meta/upgrade/product_upgrade.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ads_loader_mini.h"
#include "services/telemetry/user_stats.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/hub/scene_loader_helper.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/settings_layer.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/panel_loading.h"

namespace {

// These helpers dereference without a test, so the managers must exist before the screen starts.
GameManager& Arena() { return *GameManager::Instance; }
Marlo::AdLoader& Promotion() { return *Marlo::AdLoader::Instance; }
int SelectedAge() { return Objects::ProductAgeLevel(ProductData::GetSelectedProductData()->myProduct); }

// Stopping the mini video is part of leaving for a panel or a level, so this helper and EnterLevel
// both do it and their callers need not.
void OpenPanel(Panel id) {
  PlayTapSound();
  UIManager::sharedInstance->LoadStorePanel(id);
  Promotion().StopCrossPromoMiniVideo();
}

void EnterLevel(std::string_view name) {
  PlaySound(SoundManager::Clip("PlayButton"));
  Promotion().StopCrossPromoMiniVideo();
  Levels::Load(name);
}

}  // namespace

void StartPanel::Start() {
  // Layout 0 shows the two mode buttons, layout 1 the single play button. Another value leaves all
  // three as the template built them.
  if (const int layout = TagManager::GetGameShowType(); layout == 0 || layout == 1) {
    btnPlayUnderWater->object.SetActive(layout == 0);
    btnPlayUpperWater->object.SetActive(layout == 0);
    btnPlayMultiple->object.SetActive(layout == 1);
  }
  gameCounter = Prefs().GetInt(Constants::SessionCounter);
  btnQuest->object.SetActive(gameCounter < 2);
  btnLoadQuest->object.SetActive(gameCounter >= 2);
  btnSharkIsland->object.SetActive(TagManager::IsWaterParkInSAEnabled());
  btnBattle->isInteractable = MapData::GetCurrentMapData(true) != nullptr;

  LoadProduct(0);
  // The index just after the background's puts the upgrade view in front of the backdrop but
  // behind the controls, which the template adds later.
  Instantiate(ProductUpgrade2Prefab, &object).SetSiblingIndex(imgBackground->object.SiblingIndex() + 1);
  WireButtons();
  UpdateScoreBar();
  if (SoundManager::sharedInstance) SoundManager::sharedInstance->PlayMainMenuAudio();

  Listen(PGBoard::onOpenClose, [this](bool isOpen) {
    if (isOpen) Promotion().StopCrossPromoMiniVideo();
    // The board may close while this screen is hidden, and then the advert must not come back.
    if (!isOpen && object.IsActive()) Promotion().ShowCrossPromoMiniAd();
  });
  // Arriving from the idle arcade skips the menu and goes straight through the play press.
  if (AppDelegate::sharedManager().IsFromIdleArcade) {
    PlayCallBackMultiple();
  } else {
    Promotion().ShowCrossPromoMiniAdIfUnlocked();
  }
}

void StartPanel::WireButtons() {
  btnPlayMultiple->OnClick(*this, &StartPanel::PlayCallBackMultiple);
  btnPlayUnderWater->OnClick(*this, &StartPanel::PlayCallbackUnderWater);
  btnPlayUpperWater->OnClick(*this, &StartPanel::PlayCallbackUpperWater);
  btnBuyProduct->OnClick(*this, &StartPanel::ProductUnlockCallback);
  if (btnBookButton) btnBookButton->OnClick(*this, &StartPanel::bookCallback);
  btnQuest->OnClick(*this, &StartPanel::QuestCallBack);
  btnLoadQuest->OnClick(*this, &StartPanel::LoadQuest);
  btnSettings->OnClick(*this, &StartPanel::btnSettingsCallBack);
  btnBattle->OnClick(*this, &StartPanel::BattleCallBack);
  btnPGBoard->OnClick(*this, &StartPanel::PGBoardCallback);
  btnSharkIsland->OnClick(*this, [] { EnterLevel("GameScene"); });
  btnReefbite->OnClick(*this, [] { EnterLevel("Reefbite2"); });
  btnHome->OnClick(*this, [] { OpenPanel(Panel::Home); });
}

bool StartPanel::IsGulpfinDue() {
  const int every = TagManager::GetBreachModeLevelMultiplier();
  // With a multiplier of 3, Gulpfin is due after 2, 5 or 8 victories, because 2 + 1 divides by 3.
  // A multiplier below 2 switches it off, which also keeps zero out of the remainder.
  return every >= 2 && (Prefs().GetInt(Constants::totalVictory) + 1) % every == 0;
}

void StartPanel::PlayCallBackMultiple() {
  // A further press while the screen is being destroyed must not start a second match.
  if (object.IsBeingDestroyed()) return;

  Arena().directionalLight->intensity = 1;
  if (IsGulpfinDue()) {
    // While this flag stands, Start presses play by itself.
    AppDelegate::sharedManager().IsFromIdleArcade = false;
    PlaySound(SoundManager::Clip("PlayButton"));
    Instantiate(LoadingPanelTemplate(), UIManager::sharedInstance->Canvas.Get());
    StartRoutine(_Emberwood::Scripts::SceneLoaderHelper::sharedManager().LoadAsyncScene("GulpfinIO"));
  } else {
    Prefs().GetInt(Constants::previousPlayedGame) != 0 ? PlayCallbackUnderWater() : PlayCallbackUpperWater();
  }

  // LoadGame may have destroyed the screen by now, so what follows uses shared services only and
  // no member.
  Promotion().StopCrossPromoMiniVideo();
  Marlo::LogEvent("playBtnTap");
  if (Prefs().GetInt("Played") != 0) return;
  Prefs().SetInt("Played", 1);
  Marlo::UserStats::GetInstance().SendOnce("first_battle_start");
}

void StartPanel::PlayCallbackUnderWater() {
  Arena().gameMode = GameMode::UnderWater;
  playCallBack();
}

void StartPanel::PlayCallbackUpperWater() {
  Arena().gameMode = GameMode::UpperWater;
  playCallBack();
}

void StartPanel::playCallBack() {
  TheDevice().KeepScreenAwake(true);
  // The very first visit goes straight to map 0, past the land layout and the bonus check.
  if (gameCounter == 0) {
    LoadGame(0);
    return;
  }
  if (TagManager::IsLandLayoutEnabled()) {
    OpenPanel(Panel::LandLayout);
    return;
  }

  // Levels are stored from 1 and maps are counted from 0: a stored 0 or 1 gives map 0, a stored 4
  // gives map 3.
  const int mapIndex = std::max(Prefs().GetInt(Constants::levelUnderWater), 1) - 1;
  // Below the required count, gameType is left as it stands.
  if (Prefs().GetInt(Constants::GetMapIndexKey(mapIndex)) >= AppDelegate::gameCountToNextLevel) {
    Arena().gameType = TagManager::IsBonusLevelEnabled() ? GameType::Bonus : GameType::Regular;
  }
  LoadGame(mapIndex);
}

void StartPanel::LoadGame(int mapIndex) {
  Arena().directionalLight->intensity = 1;
  Arena().ProductViewAnim(false);
  MapManager::Instance->LoadMap(mapIndex);
  Arena().ActivateEnvironment();
  CrossCallBack();

  SoundManager& sounds = *SoundManager::sharedInstance;
  Arena().projectorBubbles->SetActive(!Arena().IsAboveWater());
  Arena().IsAboveWater() ? sounds.PlaySharkAttackBackGroundAudio() : sounds.PlayBackGroundAudio();
  sounds.PlaySFX(sounds.PlayButton);
  Promotion().ForceStopCrossPromoMiniVideo();
}

void StartPanel::BattleCallBack() {
  Promotion().StopCrossPromoMiniVideo();
  CrossCallBack();
  // Being static, this can still run after the line above has destroyed the screen.
  Home::battleCalBack();
}

void StartPanel::LoadProduct(int productId) {
  if (animProduct) animProduct->Destroy();

  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  // Only the selected creature is shown at its own age; one named by its id appears young.
  currentAgeLevel = productId == 0 ? SelectedAge() : Objects::kYoungAge;
  animProduct = productId == 0 ? factory.GetRunningAnimObject(true) : factory.GetAnimObject(productId, true);
  if (auto* flare = animProduct->GetInChildren<SkinnedMeshFlareDeformer>()) {
    if (productId != 0) flare->setdefaultMat();
    if (productId == 0 && TagManager::GetWaterReflectionAndSharkShaderTexture() == 2) flare->setMatBlend();
  }
  // The model starts at half size and grows to full size in half a second.
  tween::Scale(animProduct->SetLocalScale(0.5f), 1, 0.5f);
}

void StartPanel::UpdateProduct() {
  const int age = SelectedAge();
  // An unchanged age ends the call here, so it may be made after any upgrade, not just after an
  // evolution.
  if (age == currentAgeLevel) return;

  const Ref<Object> holder = Arena().productHolder;

  Instantiate(EvolveFX).SetPosition(holder->Position()).Destroy(2.5f);
  // Stays off during the spin. The delayed call below switches it on again after 1.5 seconds, the
  // length of the rotation.
  Arena().ProductViewAnim(false);
  tween::ShakeScale(holder, 0.1f, 1);
  tween::Rotate(holder, {360, 510, 360}, 1.5f, tween::Turn::Beyond360);

  // Not a routine, which would stop half-way when the catalogue hides this screen.
  CallAfter(1.5f, [this, age, model = animProduct] {
    tween::Tint(imgBackground, Rgb(0x41465A), 2);
    Arena().ProductViewAnim(true);
    // The player may have turned to another creature meanwhile.
    if (!model) return;
    // The model's name must begin with its creature's number, or stoi throws. If LoadProduct has
    // replaced the model, it has also recorded the new one's age, so the early return above loses
    // nothing.
    AnimPreFabsList::Instance->SetPlayerTexture(*model, std::stoi(model->name), age);
    currentAgeLevel = age;
  });
}

// Unlike hideAllItems, this leaves the screen's own object active and hides only what stands
// behind a full-screen panel.
void StartPanel::ShowStage(bool shown) {
  if (Marlo::AdsLoaderMini::Instance) Marlo::AdsLoaderMini::Instance->MakeActive(shown);
  if (animProduct) animProduct->SetActive(shown);
  Arena().ProductViewAnim(shown);
  Arena().ShowBackdrop(shown);
}

void StartPanel::hideAllItems() {
  Promotion().StopCrossPromoMiniVideo();
  animProduct->SetActive(false);
  object.SetActive(false);
}

void StartPanel::showAllItems() {
  UIManager::sharedInstance->productHolder->SetActive(true);
  animProduct->SetActive(true);
  object.SetActive(true);
}

void StartPanel::CrossCallBack() {
  if (animProduct) animProduct->Destroy();
  object.Destroy();
}

void StartPanel::UpdateScoreBar() {
  if (ProductUpgrade::sharedInstance) ProductUpgrade::sharedInstance->UpdateScoreBar();
}

void StartPanel::ProductUnlockCallback() {
  OpenPanel(Panel::BuyProduct);
  hideAllItems();
}

void StartPanel::bookCallback() { OpenPanel(Panel::MyBook); }

void StartPanel::QuestCallBack() { OpenPanel(Panel::Quest); }

void StartPanel::LoadQuest() {
  // Reads the stored counter afresh, whereas gameCounter keeps the value found in Start. A stored
  // 0 or 1 opens nothing.
  if (Prefs().GetInt(Constants::SessionCounter) <= 1) return;

  CallAfter(0.5f, [this] {
    // A panel opened in the meantime would be left standing over the match that a quest's guide starts.
    if (!ui::WhyNotPressable(*btnLoadQuest)) QuestCallBack();
  });
}

void StartPanel::PGBoardCallback() {
  PlayTapSound();
  PgBoardLoader::Instance().GetPgBoard(object);
}

void StartPanel::btnSettingsCallBack() {
  PlayTapSound();
  if (settingslayer) settingslayer->btnSettingsCallBack();
}
