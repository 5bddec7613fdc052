#include "app/assembly.h"
#include "arena/sharks/shark_templates.h"
#include "data/data_hooks.h"
#include "data/player/resources_data.h"
#include "services/analytics/firebase_manager.h"
#include "services/service_hooks.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/hub/ui_manager.h"
#include "shell/service_views/service_views.h"
#include "shell/shell_hooks.h"

namespace {

void ConnectData() {
  DataHooks& data = DataHooks::Instance();
  data.scoreBarChanged.connect([] {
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

}  // namespace

void ConnectFloors() {
  ConnectData();
  ConnectServices();
  ConnectArena();
}
