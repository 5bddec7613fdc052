/*
 * Pairs each panel field of the hub with the template made by the feature that owns the panel. The
 * templates come from the arena, the autobattle, the meta screens and the shell alike, and meet
 * only at this level of the program. BuildMainLevel calls it right after making the hub.
 */
#include "app/assembly.h"
#include "arena/hud/hud_templates.h"
#include "arena/offers/panel_victory_iap.h"
#include "arena/result/victory_panel.h"
#include "autobattle/hub/ovn_map.h"
#include "autobattle/map/map_design.h"
#include "autobattle/team/new_choose_team.h"
#include "keys/pg_board_loader.h"
#include "meta/book/book_product.h"
#include "meta/lands/panel_land_layout.h"
#include "meta/lands/plot_shops.h"
#include "meta/offers/ad_request_panel.h"
#include "meta/offers/get_product_panel.h"
#include "meta/quests/panel_quest.h"
#include "meta/shop/buy_product.h"
#include "meta/shop/panel_product_detail.h"
#include "meta/shop/panel_zav_buy_product.h"
#include "meta/start/home.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/product_evolve.h"
#include "meta/upgrade/product_upgrade.h"
#include "shell/hub/ui_manager.h"
#include "shell/service_views/service_views.h"

// A new panel needs both a field in UIManager and a line here; the order of the lines carries no
// meaning.
void FillPanelTable(UIManager& hub) {
  hub.crossPromoMiniPrefab = CrossPromoMiniTemplate();
  hub.zavStartPanelPrefabs = StartPanelTemplate();
  hub.homePanelPrefab = HomeTemplate();
  hub.buyProductPanelPrefab = BuyProductTemplate();
  hub.productDetailPanelPrefab = PanelProductDetailTemplate();
  hub.zavBuyProductPanelPrefab = PanelZAVBuyProductTemplate();
  hub.bookPanelPrefab = BookProductTemplate();
  hub.productUpgradePanelPrefab = ProductUpgradeTemplate();
  hub.EvolvePanelPrefab = ProductEvolveTemplate();
  hub.questPanelPrefabs = PanelQuestTemplate();
  hub.buyLandPrefabs = BuyProductLandTemplate();
  hub.buyFarmPrefabs = BuyFarmTemplate();
  hub.landLayoutPrefabs = PanelLandLayoutTemplate();
  // Field and template do not share a name here, nor do they for `buyLandPrefabs`, so search for
  // the template function to learn which field a panel sits in.
  hub.buyProductByPlayPrefab = GetProductPanelTemplate();
  hub.adRequestPanel = AdRequestPanelTemplate();
  hub.ovnMapPanelPrefabs = OVNMapTemplate();
  hub.mapDesignPrefab = MapDesignTemplate();
  hub.chooseTeamPanelPrefab = NewChooseTeamTemplate();
  // The exception in the table: this template is a member of a loaded board object rather than the
  // result of a template function.
  hub.pgBoardPrefab = PgBoardSO::Load().pgBoardPrefab;
  hub.panelVictory_Prefab = VictoryPanelTemplate();
  hub.victoryOfferPrefab = PanelVictoryIAPTemplate();
  hub.zavGamePanelPrefabs = GamePanelTemplate();
  hub.zavGameLeaderBoardPrefabs = GameLeaderBoardTemplate();
}
