#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "habitat/creatures/products.h"

namespace _Emberwood::Scripts {

/// The card over a fed creature's pen that takes it into the arena.
class PlayPopUp : public Component {
 public:
  Ref<Button> btnPlay;
  Ref<Image> imgCreature;
  Ref<Text> txtName;

  void Init(Products& products);

 private:
  void Start() override;
  void Play();

  Ref<Products> _products;
};

}  // namespace _Emberwood::Scripts
