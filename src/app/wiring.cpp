/*
 * Connects the signals and hooks of the data, service and shell code to the screens and managers
 * that answer them. The lambdas look up their singletons when a signal fires, not when they are
 * connected, because the connecting is done before any level has built those objects. A new link
 * belongs in the function for the part that answers or raises it, which ConnectFloors then runs.
 */
#include "app/assembly.h"
#include "arena/sharks/shark_templates.h"
#include "autobattle/team/new_choose_team.h"
#include "core/tag_manager.h"
#include "data/data_hooks.h"
#include "data/player/resources_data.h"
#include "meta/shop/buy_product.h"
#include "meta/shop/panel_product_detail.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/product_upgrade.h"
#include "services/analytics/firebase_manager.h"
#include "services/service_hooks.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/hub/ui_manager.h"
#include "shell/service_views/service_views.h"
#include "shell/shell_hooks.h"
#include "shell/sound/sound_manager.h"

namespace {

void ConnectData() {
  DataHooks& data = DataHooks::Instance();
  data.scoreBarChanged.connect([] {
    // The score can change while no score bar exists; the update is then dropped.
    if (ZOMAScorebar::sharedInstance) ZOMAScorebar::sharedInstance->UpdateScoreBar();
  });
  data.alertRequested.connect([](const AlertRequest& alert) {
    AlertViewManager::Instance->Raise(alert.tag, alert.title, alert.message, alert.buttons);
  });
  data.purchaseFellShort.connect([] { UIManager::sharedInstance->LoadStorePanel(Panel::RewardRequest); });
}

void ConnectServices() {
  Marlo::FirebaseManager::ServeSwitches();
  Marlo::ServiceHooks::Instance().idfaPrompt = IDFAPromptTemplate();
}

void ConnectArena() { ShellHooks::Instance().botBuilt.connect(&FitBot); }

// The detail panel gets its cross callback in any case, but the rest is for a purchase made with
// the upgrade screen present; without that screen the function ends there. The product holder is
// then shown for a free product and hidden for a paid one.
void ShowBoughtCreature(bool isFreeProduct) {
  if (PanelProductDetail::Instance) PanelProductDetail::Instance->CrossCallBack();
  if (!ProductUpgrade::sharedInstance) return;

  PlaySound(SoundManager::Clip("ProductBuyButton"));
  ProductUpgrade::sharedInstance->Initialize();
  UIManager::sharedInstance->productHolder->SetActive(isFreeProduct);
  StartPanel::UpdateScoreBar();
  if (BuyProduct::Instance) BuyProduct::Instance->CrossCallback();
  ProductUpgrade::sharedInstance->IgnoreSecondTap();
}

void ConnectStartScreen() {
  Marlo::ServiceHooks::Instance().firstMatchRequested.connect(
      [] { StartPanel::sharedInstance->PlayCallBackMultiple(); });
  DataHooks::Instance().walletChanged.connect(&StartPanel::UpdateScoreBar);
  DataHooks::Instance().productBought.connect(&ShowBoughtCreature);
  // Each model built replaces the one before as `selectedShark`; those built while there is no
  // upgrade screen are ignored.
  ShellHooks::Instance().flaringModelBuilt.connect([](Object& model) {
    if (ProductUpgrade::sharedInstance) ProductUpgrade::sharedInstance->selectedShark = model;
  });
}

void ConnectCampaign() {
  // The signal carries a plain Object, so the picker component is looked up here and set up for a
  // campaign battle.
  ShellHooks::Instance().teamPickerOpened.connect(
      [](Object& picker) { picker.Require<NewChooseTeam>().Init(BattleType::Campaign, true); });
}

}  // namespace

// Game's constructor calls this before it reads the save or loads a level, so signals raised
// during either already have their answers.
void ConnectFloors() {
  ConnectData();
  ConnectServices();
  ConnectArena();
  ConnectStartScreen();
  ConnectCampaign();
}
