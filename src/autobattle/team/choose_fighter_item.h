#pragma once

#include "data/creatures/product_data.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class NewChooseTeam;

/// A creature's card in the team picker. A tap puts it into the team or takes it out, and stores that at once.
class ChooseFighterItem : public Component {
 public:
  Ref<Image> productImage, elementImage, cellImage;
  /// Its children are the stars.
  Ref<Object> starsHolder;
  Ref<Object> selectedTick, selectedShade;
  Ref<Button> selectFigtherButton;
  Ref<Text> ownedCountText;
  Ref<Text> txtName, txtLevel;

  ProductRef productData;
  int myID = 0;
  Ref<NewChooseTeam> chooseTeam;
  bool isSelected = false;

  void AssignProductValues(ProductRef _productData);
  void OnClickFighterItem();

 private:
  void Start() override;
  /// From the stored team, so that a recycled card never shows another creature's mark.
  void UpdateSelection();
};
