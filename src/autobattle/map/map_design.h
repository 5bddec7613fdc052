#pragma once

#include "data/campaign/map_data.h"
#include "engine/ui/scroll_view.h"
#include "shell/kit/kit_button.h"

/// The campaign's current map. Only the battle that is next can be started; with all won, it shows the last map.
class MapDesign : public Component {
 public:
  static inline Ref<MapDesign> sharedInstance;

  /// The length of a map of ten battles, and its breadth.
  static constexpr float kMapLength = 1400;
  static constexpr float kMapBreadth = 640;

  Ref<ScrollView> mapDesignScorll;
  Ref<Button> btnCross;
  Ref<Text> txtMapName;
  Ref<Image> imgMapBackground1, imgMapBackground2;
  /// Kept apart from the backgrounds, so that they stand upright whichever way the map lies.
  std::vector<Ref<Image>> landmarks;
  Template prefabBattle;
  Ref<KitButton> btnFight;
  Template imgDot;

  std::vector<Ref<Object>> allBtnBattles;
  std::vector<Ref<Object>> allImgDot;
  MapRef mapData;
  /// Of the current battle.
  Vec2 scrollMoveLocation{0};
  Tween animBattle, animFight;

  /// `strTag` is a battle's position on this map.
  void battleCallBack(std::string_view strTag);
  void CrossCallBack();

  /// The number of the first of a map's two pictures.
  static int FirstBackground(int mapId);
  /// From the map's bottom left corner. In portrait the map runs upwards, otherwise to the right.
  static Vec2 BattlePosition(std::string_view location, int index, bool isPortrait);

 private:
  void OnCreate() override;
  void OnDisable() override;

  void LoadScenery();
  void AddBattleButton(int index);
  void AddDots(Vec2 from, Vec2 to);
  void MarkCurrentBattle(int index);
  void RevealCurrentBattle();
  Vec2 PositionOf(int index) const;
  void startBattle();
};

Template MapDesignTemplate();
