#include "app/assembly.h"
#include "arena/sharks/shark_templates.h"
#include "data/data_hooks.h"
#include "data/player/resources_data.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/hub/ui_manager.h"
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

void ConnectArena() { ShellHooks::Instance().botBuilt.connect(&FitBot); }

}  // namespace

void ConnectFloors() {
  ConnectData();
  ConnectArena();
}
