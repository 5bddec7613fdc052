/*
 * Registers a builder for each playable level under its name and holds the builder of level "0".
 * The builders are handed over as functions, so a level is put together when it is loaded, not
 * when it is defined. Game adds the disk-full level itself, because that builder needs the game's
 * own quit flag.
 */
#include "engine/scene/levels.h"

#include "app/assembly.h"
#include "app/restored_save_notice.h"
#include "arena/level/arena_level.h"
#include "arena/match/game_manager.h"
#include "arena/sharks/shark_templates.h"
#include "autobattle/fight/fight_level.h"
#include "data/player/resources_data.h"
#include "habitat/level/habitat_level.h"
#include "meta/start/product_view.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/levels/levels.h"
#include "minigames/reefbite/game_manager.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/hub/ui_manager.h"
#include "shell/service_views/service_views.h"
#include "shell/sound/sound_manager.h"

namespace {

/// The start screen, every panel and the arena.
void BuildMainLevel() {
  AddServices();

  UIManager& hub = AddUIManager();
  FillPanelTable(hub);
  AddAlertViewManager().callBack.connect(&ResourcesData::AlertViewCallBack);
  Object::Create("RestoredSaveNotice").Add<RestoredSaveNotice>();
  AddSoundManager();
  AddAnimPreFabsList().playerCanvas = NamePlateTemplate();

  const GameManager& arena = AddArena();
  // The hub borrows the arena's product holder and UI camera, so these lines must stay below both
  // AddUIManager and AddArena.
  hub.productHolder = arena.productHolder;
  hub.AnimationCanvas->Require<Canvas>().camera = arena.uiCamera;
  arena.uiCamera->object.Add<ProductView>();
}

}  // namespace

// Has to run before the first Levels::Load, which Game's constructor makes near its end.
void DefineLevels() {
  Levels::Define("0", BuildMainLevel);
  Levels::Define("1", campaign::BuildFightLevel);
  Levels::Define(Gulpfin::kLevel, BuildGulpfinLevel);
  Levels::Define(Reefbite2::kLevel, BuildReefbiteLevel);
  Levels::Define(_Emberwood::Scripts::kHabitatLevel, _Emberwood::Scripts::BuildHabitatLevel);
}
