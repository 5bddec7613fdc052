#include "app/assembly.h"
#include "arena/hud/hud_templates.h"
#include "shell/hub/ui_manager.h"

void FillPanelTable(UIManager& hub) {
  hub.zavGamePanelPrefabs = GamePanelTemplate();
  hub.zavGameLeaderBoardPrefabs = GameLeaderBoardTemplate();
}
