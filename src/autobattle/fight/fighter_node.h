#pragma once

#include "data/fighters/fighter_attributes.h"
#include "engine/ui/graphic.h"

class FighterNode;

/// Health and damage are shown this many times larger than they are counted.
inline constexpr int kShownHealthFactor = 10;

/// A fighter's step in an exchange.
enum class FightSequence { Approaching = 0, Idle = 1, Striking = 4, Struck = 5 };

/// One creature in a battle. Nothing of it is stored.
struct FighterObjects {
  FighterObjects(ProductRef creature, bool isOwned);

  ProductRef productData;
  bool isOwned;
  FighterAttributes fighterAttributes;
  int health;
  int maxHealth;
  int productLevel;
  int ageLevel;
  float fighterScaleFactor;
  FightSequence fightSequence = FightSequence::Idle;
  Ref<Object> nodeFighter;
  Ref<FighterNode> fighterNode;
};

/// A fighter's place on the field. The health bar stays here while the model goes out to strike.
class FighterNode : public Component {
 public:
  static constexpr Vec3 animFighterBaseScale{0.25f};

  Ref<Object> fighterHolder;
  /// The box, as seen and in world units, that a legendary model fills; a younger one keeps its share of it.
  Vec2 fitSize{0};
  /// Named by the fighter's side and place, as in "2,0".
  Ref<Object> bodyFighter;
  Ref<Image> imgProgressBarBack;
  Ref<Image> imgProgressBar;
  Ref<Text> lblHealth;
  Ref<Image> imgLevelShow;
  Ref<Text> lblLevel;

  Ref<Object> animFighter;
  std::shared_ptr<const FighterObjects> fighterObjects;

  void LoadFighter(std::shared_ptr<const FighterObjects> _fighterObjects);
  void updateProgressBar();
  /// Faces the way that side does.
  void SetRotation(bool isOwned);

 private:
  /// Sizes the holder so that the model fills its share of `fitSize`, whatever its kind.
  void FitModel();
};
