#include "app/assembly.h"
#include "arena/hud/hud_templates.h"
#include "keys/pg_board_loader.h"
#include "shell/hub/ui_manager.h"
#include "shell/service_views/service_views.h"

void FillPanelTable(UIManager& hub) {
  hub.crossPromoMiniPrefab = CrossPromoMiniTemplate();
  hub.pgBoardPrefab = PgBoardSO::Load().pgBoardPrefab;
  hub.zavGamePanelPrefabs = GamePanelTemplate();
  hub.zavGameLeaderBoardPrefabs = GameLeaderBoardTemplate();
}
