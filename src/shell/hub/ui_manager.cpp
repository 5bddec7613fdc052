/*
 * Creates the hub's panels on request from the table kPanels, which ties a panel id to the hub
 * members that hold its template, its instance and its parent canvas. LoadStorePanel finds the
 * row, then reuses the stored instance or builds a new one as the row's mode says, while GetPanel
 * merely looks an instance up. AddUIManager makes the hub and its canvases; later OnCreate loads
 * the player's data and Start opens the first screens. The templates these two use have to be set
 * before they run.
 */
#include "shell/hub/ui_manager.h"

#include "core/constants.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/database/database_manager.h"
#include "data/quests/quest_data.h"
#include "engine/scene/levels.h"
#include "services/game_loader.h"
#include "services/prompts/idfa_access_controller.h"
#include "shell/canvas_order.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/shell_hooks.h"

namespace {

/// What a request does while the panel exists.
enum class Mode { Once, Reshow, Always };

// Holds pointers to members rather than objects, so the table can be constexpr and is applied to
// the hub at the time of the request.
struct Row {
  Panel id;
  Template UIManager::*recipe;
  /// Null for a panel that the hub forgets.
  Ref<Object> UIManager::*instance;
  Ref<Object> UIManager::*canvas;
  Mode mode;
  // May be true only in a row with an instance, because GetPanel follows that pointer without a
  // check.
  bool canBeLookedUp = false;
};

using Hub = UIManager;
// A new panel needs an id, a template member and a row here; without the row a request answers
// null. Rows without an instance use Mode::Always, as there is nothing to reuse.
constexpr Row kPanels[]{
    {Panel::Home, &Hub::homePanelPrefab, &Hub::homePanel, &Hub::Canvas, Mode::Once, true},
    {Panel::BuyProduct, &Hub::buyProductPanelPrefab, &Hub::buyProductPanel, &Hub::AnimationCanvas, Mode::Reshow, true},
    {Panel::ProductUpdate, &Hub::productUpgradePanelPrefab, &Hub::productUpgradePanel, &Hub::AnimationCanvas,
     Mode::Reshow, true},
    {Panel::MyBook, &Hub::bookPanelPrefab, &Hub::bookPanel, &Hub::Canvas, Mode::Reshow, true},
    {Panel::ChooseTeam, &Hub::chooseTeamPanelPrefab, &Hub::chooseTeamPanel, &Hub::Canvas, Mode::Reshow, true},
    {Panel::MapDesign, &Hub::mapDesignPrefab, &Hub::mapDesignPanel, &Hub::Canvas, Mode::Reshow, true},
    {Panel::BuyLand, &Hub::buyLandPrefabs, &Hub::buyLand, &Hub::Canvas, Mode::Reshow, true},
    {Panel::BuyFarm, &Hub::buyFarmPrefabs, &Hub::buyFarm, &Hub::Canvas, Mode::Reshow, true},
    {Panel::OVN, &Hub::ovnMapPanelPrefabs, &Hub::ovnMapPanel, &Hub::Canvas, Mode::Always, true},
    {Panel::Quest, &Hub::questPanelPrefabs, &Hub::questPanel, &Hub::Canvas, Mode::Once},
    {Panel::CrossPromoMini, &Hub::crossPromoMiniPrefab, &Hub::crossPromoMiniPanel, &Hub::AnimationCanvas, Mode::Once},
    {Panel::LandLayout, &Hub::landLayoutPrefabs, &Hub::landLayoutPanel, &Hub::GameCanvas, Mode::Once, true},
    {Panel::zavStart, &Hub::zavStartPanelPrefabs, &Hub::zavStartPanel, &Hub::AnimationCanvas, Mode::Always, true},
    {Panel::zavGame, &Hub::zavGamePanelPrefabs, &Hub::zavGamePanel, &Hub::GameCanvas, Mode::Always, true},
    {Panel::zavGameLeaderBoard, &Hub::zavGameLeaderBoardPrefabs, &Hub::zavGameLeaderBoard, &Hub::LeaderBoardCanvas,
     Mode::Always, true},
    {Panel::zavBuyProduct, &Hub::zavBuyProductPanelPrefab, &Hub::zavBuyProductPanel, &Hub::AnimationCanvas,
     Mode::Always},
    {Panel::Evolve, &Hub::EvolvePanelPrefab, &Hub::EvolvePanel, &Hub::AnimationCanvas, Mode::Reshow},
    {Panel::RewardRequest, &Hub::adRequestPanel, nullptr, &Hub::Canvas, Mode::Always},
    {Panel::buyProductByPlay, &Hub::buyProductByPlayPrefab, nullptr, &Hub::AnimationCanvas, Mode::Always},
    {Panel::VictoryOffer, &Hub::victoryOfferPrefab, &Hub::victoryOfferPanel, &Hub::AnimationCanvas, Mode::Once},
    {Panel::Victory, &Hub::panelVictory_Prefab, &Hub::panelVictory, &Hub::GameCanvas, Mode::Once, true},
    {Panel::PGBoard, &Hub::pgBoardPrefab, nullptr, &Hub::GameCanvas, Mode::Always},
    {Panel::ProductDetail, &Hub::productDetailPanelPrefab, &Hub::productDetailpanel, &Hub::AnimationCanvas, Mode::Once},
};

const Row* RowOf(Panel id) {
  const Row* row = std::ranges::find(kPanels, id, &Row::id);
  return row == std::end(kPanels) ? nullptr : row;
}

}  // namespace

void UIManager::OnCreate() {
  // Comes first, so that code run by the loads below can already reach the hub.
  sharedInstance = this;
  AppDelegate::sharedManager().LoadUserInfo(CanReplaceDBFile());
  ProductData::ReloadProductData();
  QuestData::ReloadQuestData();
  Instantiate(resourceClaimAnimPrefab, object.Parent());
  // -1 stands for a missing entry, so a level stored earlier is kept.
  if (Prefs().GetInt(Constants::levelUnderWater, -1) == -1) Prefs().SetInt(Constants::levelUnderWater, 1);
}

void UIManager::Start() {
  LoadStorePanel(Panel::zavStart);
  // Taking the index also resets it to -1, so the requested panel opens once and not again on the
  // next visit. -1 has no row, so without a request this does nothing.
  LoadStorePanel(std::exchange(AppDelegate::sharedManager().startPanelIndex, -1));
  if (ZOMAScorebar::sharedInstance) ZOMAScorebar::sharedInstance->UpdateScoreBar();
  if (Marlo::GameLoader::loadCompleted() && TagManager::GetCrossPromoMiniStatus())
    LoadStorePanel(Panel::CrossPromoMini);
  CallAfter(4, AskIDFAAccessAtTheBeginning);
}

Object* UIManager::LoadStorePanel(Panel id) {
  // This id has no row, so after asking for the level the method answers null.
  if (id == Panel::FightDragonAuto) Levels::Load(1);
  const Row* row = RowOf(id);
  if (!row) return nullptr;

  Object* panel = row->instance ? (this->*row->instance).Get() : nullptr;
  // A panel on its way out counts as gone, and a new one is made. Otherwise a second request
  // leaves Home as it is, even if hidden, shows BuyProduct again, and makes another OVN.
  if (panel && !panel->IsBeingDestroyed() && row->mode != Mode::Always) {
    if (row->mode == Mode::Reshow) panel->SetActive(true);
    return panel;
  }

  // The panel is stored before its components are created.
  const BuildScope scope;
  panel = &Instantiate(this->*row->recipe, (this->*row->canvas).Get());
  // With Mode::Always the newest panel replaces the stored one; an older one stays until it closes
  // itself.
  if (row->instance) this->*row->instance = panel;
  return panel;
}

Object* UIManager::GetPanel(Panel id) {
  const Row* row = RowOf(id);
  // Quest is stored but not open to lookup, so asking for it gives the hub's object, whereas a
  // missing Home gives null. A caller can't take a non-null answer as proof that the panel exists.
  return row && row->canBeLookedUp ? (this->*row->instance).Get() : &object;
}

bool UIManager::CanReplaceDBFile() { return DatabaseManager::CanReplaceDBFile(); }

void UIManager::OnClickChooseTeam() {
  // Dereferenced unchecked, which holds as long as ChooseTeam keeps its row.
  Object& picker = *LoadStorePanel(Panel::ChooseTeam);
  // Set before the hook runs, so that its handler finds the battle type.
  AppDelegate::sharedManager().selectedBattleType = BattleType::Campaign;
  ShellHooks::Instance().teamPickerOpened(picker);
}

void UIManager::SwitchAnimCanvas(RenderMode renderMode) {
  // The hub must exist, as this goes through the shared instance. The leading :: is needed because
  // the member Canvas hides the type of that name.
  sharedInstance->AnimationCanvas->Require<::Canvas>().SetMode(renderMode);
}

void UIManager::AskIDFAAccessAtTheBeginning() { Marlo::IDFAAccessController::AskIDFAAccessAtTheBeginning(); }

UIManager& AddUIManager() {
  auto& hub = Object::Create("UIManager").Add<UIManager>();
  hub.Canvas = AddCanvas(nullptr, "Canvas", CanvasOrder::Main).object;
  hub.GameCanvas = AddCanvas(nullptr, "GameCanvas", CanvasOrder::Game).object;
  hub.AnimationCanvas = AddCanvas(nullptr, "AnimationCanvas", CanvasOrder::Animation).object;
  hub.LeaderBoardCanvas = AddCanvas(nullptr, "LeaderBoardCanvas", CanvasOrder::LeaderBoard).object;
  hub.resourceClaimAnimPrefab = ResourceClaimAnimationTemplate();
  return hub;
}
