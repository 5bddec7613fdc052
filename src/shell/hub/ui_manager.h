#pragma once

#include "engine/ui/canvas.h"

enum class Panel {
  Home = 1,
  BuyProduct = 2,
  ProductUpdate = 3,
  MyBook = 4,
  ChooseTeam = 5,
  MapDesign = 7,
  BuyLand = 8,
  BuyFarm = 9,
  OVN = 10,
  Quest = 11,
  CrossPromoMini = 12,
  FightDragonAuto = 40,
  LandLayout = 50,
  zavStart = 101,
  zavGame = 102,
  zavGameLeaderBoard = 103,
  zavBuyProduct = 104,
  Evolve = 105,
  RewardRequest = 107,
  RewardClaim = 108,
  buyProductByPlay = 120,
  VictoryOffer = 150,
  Victory = 151,
  PGBoard = 152,
  ProductDetail = 201,
};

/// The hub of level 0. It loads the player, opens the start screen, and makes every other panel on request. Panels
/// close themselves.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> sharedInstance;
  static Ref<UIManager> sharedManager() { return sharedInstance; }

  // The parents of new panels, from the top one down.
  Ref<Object> Canvas;
  Ref<Object> GameCanvas;
  Ref<Object> AnimationCanvas;
  Ref<Object> LeaderBoardCanvas;
  /// Holds the creature on show behind the start screen.
  Ref<Object> productHolder;
  Template resourceClaimAnimPrefab;

  Template homePanelPrefab;
  Template buyProductPanelPrefab;
  Template productUpgradePanelPrefab;
  Template bookPanelPrefab;
  Template chooseTeamPanelPrefab;
  Template mapDesignPrefab;
  Template buyLandPrefabs;
  Template buyFarmPrefabs;
  Template ovnMapPanelPrefabs;
  Template questPanelPrefabs;
  Template crossPromoMiniPrefab;
  Template landLayoutPrefabs;
  Template zavStartPanelPrefabs;
  Template zavGamePanelPrefabs;
  Template zavGameLeaderBoardPrefabs;
  Template zavBuyProductPanelPrefab;
  Template EvolvePanelPrefab;
  Template adRequestPanel;
  Template buyProductByPlayPrefab;
  Template victoryOfferPrefab;
  Template panelVictory_Prefab;
  Template pgBoardPrefab;
  Template productDetailPanelPrefab;

  // The panels that exist.
  Ref<Object> homePanel;
  Ref<Object> buyProductPanel;
  Ref<Object> productUpgradePanel;
  Ref<Object> bookPanel;
  Ref<Object> chooseTeamPanel;
  Ref<Object> mapDesignPanel;
  Ref<Object> buyLand;
  Ref<Object> buyFarm;
  Ref<Object> ovnMapPanel;
  Ref<Object> questPanel;
  Ref<Object> crossPromoMiniPanel;
  Ref<Object> landLayoutPanel;
  Ref<Object> zavStartPanel;
  Ref<Object> zavGamePanel;
  Ref<Object> zavGameLeaderBoard;
  Ref<Object> zavBuyProductPanel;
  Ref<Object> EvolvePanel;
  Ref<Object> victoryOfferPanel;
  Ref<Object> panelVictory;
  Ref<Object> productDetailpanel;

  /// Answers the panel; none for an id that has none, such as the one that loads the campaign's fight.
  Object* LoadStorePanel(Panel id);
  Object* LoadStorePanel(int id) { return LoadStorePanel(static_cast<Panel>(id)); }
  /// None while it does not exist. For a panel that cannot be looked up, the hub's own object.
  Object* GetPanel(Panel id);
  Object* GetPanel(int id) { return GetPanel(static_cast<Panel>(id)); }

  static bool CanReplaceDBFile();
  void OnClickChooseTeam();
  static void SwitchAnimCanvas(RenderMode renderMode);
  static void AskIDFAAccessAtTheBeginning();

 private:
  void OnCreate() override;
  void Start() override;
};

/// Gives the level its hub and the four canvases. The panels' templates are the caller's to set.
UIManager& AddUIManager();
