#pragma once

#include <vector>

#include "engine/scene/object.h"

class ProductData;

/// Builds every creature that the game shows, in the skin and at the size of its age (1, 4 or 7). The first one made
/// lasts for the whole run; the models belong to their callers.
class AnimPreFabsList : public Component {
 public:
  static inline Ref<AnimPreFabsList> Instance;
  static Ref<AnimPreFabsList> SharedManager() { return Instance; }

  /// Named by their product ids; see CreatureTemplate.
  std::vector<Template> animPrefabs;
  /// Where the start screen's model stands; found by its tag, "ProductHolder".
  Ref<Object> productHolder;

  // For arena bots.
  Template playerCanvas;
  /// Shows their off-screen arrows; any indicator does when it is not set.
  Ref<Object> demoFighterPanel;
  std::vector<Color> indicatorColors;

  Template DashParticleFxPrefab;
  Template LevelUpFxPrefab;
  Template NPCKillFxPrefab;
  Template NPCKillBloodFxPrefab;
  Template EnemyDeathFxPrefab;

  /// In the holder, or else under `parent`. An unknown id gives the start creature.
  Object& GetAnimObject(int productId, int myAgelevel, bool isProductHolder, Object* parent = nullptr);
  Object& GetAnimObject(const ProductData& productData, bool isProductHolder);
  Object& GetAnimObject(int productId, bool isProductHolder) { return GetAnimObject(productId, 1, isProductHolder); }
  /// At the top level.
  Object& GetAnimObject(const Template& obj, int myAgelevel);
  /// The selected creature.
  Object& GetRunningAnimObject(bool isProductHolder);
  /// An inactive arena bot from that entry of `animPrefabs`.
  Object& GetBotObject(int myAgelevel, Object* parent, int selectedBot);

  static int GetRunningProductLevel();
  static int GetMaxProductLevel();

  const Template& GetProductPrefab(std::string_view productId) const;
  int GetProductId(int productId) const;
  /// Also sets the scale.
  void SetPlayerTexture(Object& animObject, int productId, int myAgelevel) const;
  static void SetAnimScale(Object& animObject, int myAgelevel);

 private:
  void OnCreate() override;
};

/// Gives the run its factory, stocked with the catalogue's creatures and the common effects. The player must be loaded
/// by the time that its component is created.
AnimPreFabsList& AddAnimPreFabsList();
