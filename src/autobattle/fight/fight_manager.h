#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class FightDragonAuto;

/// The battle's overlay: a line of commentary and the way out.
class FightDragonHud : public Component {
 public:
  Ref<Text> lblComentry;
  Ref<Button> btnCross;

  void LoadComentry(std::string strComentry);
  void CrossCallBack();

 private:
  void Start() override;
};

/// The root of the fight's level: it makes the battle and its overlay, and leaves for the start screen.
class FightManager : public Component {
 public:
  static inline Ref<FightManager> sharedInstance;

  Ref<Object> canvas;
  Ref<AudioSource> music;
  Template fightDragonAutoPrefabs;
  Template fightDragonHudPrefabs;
  Template panelLoadingPrefab;
  Template resourceClaimAnimPrefab;
  /// World positions, by place in the team.
  std::vector<Vec3> ownedFightersPositionList;
  std::vector<Vec3> opponentFightersPositionList;

  Ref<FightDragonAuto> fightDragonAuto;
  Ref<FightDragonHud> fightDragonHud;

  /// A battle that is still on ends without a result. The loading panel comes in over the field, which goes once it
  /// is hidden, with whatever `whenCovered` takes away.
  void CrossCallBack(std::function<void()> whenCovered = {});

 private:
  void Start() override;

  Ref<Object> panelLoading;
};
