#include "arena/offers/panel_victory_iap.h"

#include "arena/match/game_manager.h"
#include "arena/offers/try_this_shark.h"
#include "core/constants.h"
#include "data/creatures/product_data.h"
#include "data/database/transaction.h"
#include "engine/scene/engine.h"
#include "engine/scene/levels.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void PanelVictoryIAP::Start() {
  UIManager::SwitchAnimCanvas(RenderMode::Camera);
  GameManager::Instance->uiCamera->object.SetLocalPosition({0, 15, -50}).SetRotation(kNoRotation);
  for (const auto& button : {btnNext, btnCross}) button->OnClick(*this, NextCallBack);

  if (Prefs().GetInt(Constants::tryingSharkBool) == 1) {
    const int openings = Prefs().GetInt(Constants::tryThisSharkCount) + 1;
    Prefs().SetInt(Constants::tryThisSharkCount, openings);
    if (openings > 1) RemoveTrialProduct();
  }
  InitTryThisSharkItem();
}

void PanelVictoryIAP::InitTryThisSharkItem() { trythisshark->InitializeTrySHark(); }

void PanelVictoryIAP::NextCallBack() {
  PlayTapSound();
  GoTOStartPanel();
}

void PanelVictoryIAP::GoTOStartPanel() { Levels::Load(0); }

void PanelVictoryIAP::RemoveTrialProduct() {
  // The flag goes first: a kill in between leaves the creature with the player, and never marks a bought one as lent.
  Prefs().SetInt(Constants::tryingSharkBool, 0);

  // Only a creature that the player lacks is lent, so the oldest copy is the lent one.
  const ProductRef lent = ProductData::GetProductDataForProductId(Prefs().GetInt(Constants::tryThisSharkID));
  if (!lent) return;
  const Transaction transaction;
  DBMyProduct::DeleteDatabase(lent->myProduct.my_productid);
  DBMyFighter::DeleteDatabase(lent->myFighter.my_fighterid);
  ProductData::ReloadProductData();
}

Template PanelVictoryIAPTemplate() {
  return kit::ScreenTemplate(
      "PanelVictoryIAP",
      [](Object& root) {
        // The creature turns in the middle of the screen. A wide screen is too low for the upright column around it:
        // there the words and the buttons close in on it, and the way out stands in the screen's own corner.
        const bool isWide = kit::IsWide();
        kit::Sea(root);
        kit::Picture(root, "logo", At({0, 80}, {500, 300}), Resources::LoadSprite("Images/Logo"));

        auto& panel = root.Add<PanelVictoryIAP>();
        Object& group = AddRect(root, "TrySharkPanel");
        kit::Sea(group);
        kit::Sunburst(group, kit::Arranged({0, -60}, {0, -10}, {760, 760}), WithAlpha(theme::kCoins, 0.6f));

        auto& offer = root.Add<TryThisShark>();
        panel.trythisshark = offer;
        offer.TrySharkPanel = group;
        offer.trythisshark = kit::Heading(group, "trythisshark",
                                          kit::Arranged({0, 330}, {0, 250}, {isWide ? 900.0f : 600.0f, 90}), "", 62);
        offer.numberOfAdsToWatch =
            kit::Heading(group, "numberOfAdsToWatch", kit::Arranged({0, 230}, {0, 184}, {isWide ? 700.0f : 560.0f, 50}),
                         "", isWide ? 38.0f : 32.0f, theme::kCoins);
        offer.txtCongratulations =
            kit::Heading(group, "txtCongratulations", kit::Arranged({0, 230}, {0, 184}, {560, 64}), "Congratulations!",
                         52, theme::kGo)
                .object;

        const Place action = kit::Arranged({0, -374}, {0, -190}, {400, 116});
        offer.btnTrythisShark = kit::PushButton(group, "btnTrythisShark", action,
                                                {.label = " ", .icon = "advert", .color = theme::kAdvert});
        offer.btnAdSequence =
            kit::PushButton(group, "btnAdSequence", action, {.label = " ", .icon = "advert", .color = theme::kAdvert});
        offer.btnPlay =
            kit::PushButton(group, "btnPlay", action, {.label = "PLAY", .icon = "play", .color = theme::kGo});
        panel.btnNext = kit::QuietButton(root, "btnNext", kit::Arranged({0, -490}, {0, -282}, {260, 68}), "Continue");
        panel.btnCross =
            kit::CloseButton(isWide ? root : kit::Column(root), "btnCross", At(Anchor::TopRight, {-54, -56}, {72, 76}));
      },
      kit::kArrangedForWide);
}
