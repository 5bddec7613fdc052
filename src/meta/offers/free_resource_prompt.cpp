/*
 * Runs a small prompt that pays coins or bucks for an advert and shows both balances above its
 * card. On start the prompter picks the currency from the price the player was about to pay, hands
 * it to the card with an amount and the balances, and has them follow the wallet. A tap plays the
 * advert, and a completed one starts the flight of icons, which counts up the matching balance.
 * The card stays open afterwards, ready for another round.
 */
#include "meta/offers/free_resource_prompt.h"

#include "core/store_panel.h"
#include "data/app_delegate.h"
#include "data/data_hooks.h"
#include "data/player/resource_utility.h"
#include "data/player/resources_data.h"
#include "services/adverts/ad_viewer.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void IapScoreBar::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  // Each counter is judged by itself, so while a reward counts the coins up, the bucks are still
  // refreshed. Without the test below, a wallet change would make the moving number jump.
  for (const auto& [text, resource] :
       {std::pair{textCoins, ResourceIndex::coinsIndex}, {textBucks, ResourceIndex::bucksIndex}}) {
    // A reward in flight counts its own counter up.
    if (ResourceClaimAnimation::Instance && ResourceClaimAnimation::Instance->IsCounting(text->object)) continue;
    text->text = StorePanel::GetStringFromValue(wallet.AmountOfResources(resource));
  }
}

// Must run before the first tap, because Pay reads the type and value stored here.
void FreeResoursePrompt::Assign(int type, int value, Ref<IapScoreBar> scoreBar) {
  currencyType = type;
  resourceValue = value;
  myIapScoreBar = scoreBar;
  txtValue->text = fmt::format("+{}", value);
  imgProduct->sprite = type == ResourceIndex::coinsIndex ? coinOfferSprite : gemsOfferSprite;
  imgResource->sprite = ResourceUtility::ResourceImageGetter(type);
  // With balances the icons fly to the matching one; without them dummyPlace stays the spot that
  // AddCard made at the card's top.
  if (scoreBar) dummyPlace = type == ResourceIndex::coinsIndex ? scoreBar->coinImageRect : scoreBar->bucksImageRect;
}

void FreeResoursePrompt::Start() {
  if (btnConfirm) btnConfirm->OnClick(*this, &FreeResoursePrompt::Confirm);
  CallRepeating(1, 2, [this] { tween::PunchScale(objClaimBUtton, 0.25f, 0.5f, 3, 0.5f); });
}

void FreeResoursePrompt::Confirm() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool completed) {
                                                        // An advert that was not completed changes nothing:
                                                        // the card stays as it was and can be tapped again.
                                                        if (completed) Pay();
                                                      }),
                                                      AdSource);
}

void FreeResoursePrompt::Pay() {
  PlaySound(SoundManager::Clip("CoinFlyFX"));
  const bool isCoins = currencyType == ResourceIndex::coinsIndex;
  // Only coins and bucks have a counter and a picture to fly to, so another type ends here.
  if (!isCoins && currencyType != ResourceIndex::bucksIndex) return;

  Ref<Object> counter;
  // Stays empty when the card has no balances.
  if (myIapScoreBar) counter = (isCoins ? myIapScoreBar->textCoins : myIapScoreBar->textBucks)->object;
  // Sends ten icons from the card's resource picture to dummyPlace. The amount and the counter go
  // along with them; this method makes no change to the wallet itself.
  ResourceClaimAnimation::Instance->PlayResourceClaimAnimationModified(
      currencyType, 10, imgResource->object, *dummyPlace, *UIManager::sharedInstance->GameCanvas, counter,
      resourceValue, {}, false);
}

void IapSmallAdPrompter::Start() {
  if (scoreBar) {
    scoreBar->UpdateScoreBar();
    // Follows the wallet for as long as the prompt is open, so purchases and rewards made
    // elsewhere show up too.
    Listen(DataHooks::Instance().walletChanged, [this] { scoreBar->UpdateScoreBar(); });
  }
  if (freeResoursePrompt) {
    // Read once, so ProductBuyPrice has to be set before the prompt starts. A price in coins
    // offers 100 coins; otherwise the offer is 10.
    const int type = ResourceUtility::StringParser(AppDelegate::sharedManager().ProductBuyPrice).Id1;
    freeResoursePrompt->Assign(type, type == ResourceIndex::coinsIndex ? 100 : 10, scoreBar);
    freeResoursePrompt->AdSource = "OnlyAdPromptIapSmall";
  }
  if (btnCrossCallback) {
    btnCrossCallback->OnClick(*this, [this] {
      PlayTapSound();
      object.Destroy();
    });
  }
}

namespace {

IapScoreBar& AddBalances(Object& panel) {
  Object& root = AddRect(panel, "scoreBar", At(Anchor::Top, {0, 0}, {}));
  kit::Plate(root, "plate", At({}, {388, 54}), theme::kInk, 27);
  auto& bar = root.Add<IapScoreBar>();
  bar.textCoins = kit::Pill(root, "coins", "textCoins", At({-96, 0}, {176, 42}), kit::Icon("coin"));
  bar.textBucks = kit::Pill(root, "bucks", "textBucks", At({96, 0}, {176, 42}), kit::Icon("bucks"));
  // Found by the names given to the pills just above; these icons are where a reward's icons land.
  bar.coinImageRect = root.Find("coins")->Find("icon");
  bar.bucksImageRect = root.Find("bucks")->Find("icon");
  return bar;
}

FreeResoursePrompt& AddCard(Object& panel) {
  Object& root = AddRect(panel, "freeResoursePrompt", Fill(0, 10, 0, 0));
  auto& card = root.Add<FreeResoursePrompt>();
  card.coinOfferSprite = kit::Icon("coin-pile");
  card.gemsOfferSprite = kit::Icon("bucks-pile");
  kit::Sunburst(root, At({-200, 0}, {170, 170}));
  // The coin picture only holds the place until Assign chooses between the two sprites, as it does
  // for the resource icon and the value.
  card.imgProduct = kit::Picture(root, "imgProduct", At({-200, 0}, {116, 116}), card.coinOfferSprite);
  card.txtTitle = kit::Body(root, "txtTitle", At({-34, 34}, {190, 36}), "FREE TOP-UP");
  card.txtValue = kit::Heading(root, "txtValue", At({-60, -18}, {132, 60}), "", 54, theme::kCoins);
  card.imgResource = kit::Picture(root, "imgResource", At({34, -18}, {52, 52}), kit::Icon("coin"));
  card.btnConfirm = kit::PushButton(root, "btnConfirm", At({170, -6}, {184, 84}),
                                    {.label = "GET", .icon = "advert", .color = theme::kAdvert});
  // The button's own object, so the repeated punch in Start draws the eye to what should be
  // tapped.
  card.objClaimBUtton = card.btnConfirm->object;
  card.dummyPlace = AddRect(root, "dummyPlace", At(Anchor::Top, {0, 10}, {}));
  return card;
}

void BuildPrompt(Object& root) {
  // Under the creature's details, which a wide screen leaves less room below.
  const bool isWide = kit::IsWide();
  Object& panel = kit::Panel(root, "panel", At(Anchor::Bottom, {0, isWide ? 84.0f : 112.0f}, {590, 190})).object;
  // The scale applies to all that the panel holds: 590 by 190 appears as 472 by 152.
  if (isWide) panel.SetLocalScale(0.8f);
  kit::PopIn(panel);
  auto& prompt = root.Add<IapSmallAdPrompter>();
  prompt.freeResoursePrompt = AddCard(panel);
  prompt.scoreBar = AddBalances(panel);
  prompt.btnCrossCallback = kit::CloseButton(panel, "btnCrossCallback", At(Anchor::TopRight, {-22, -4}, {64, 68}));
}

}  // namespace

Template IapSmallAdPrompterTemplate() {
  return kit::ScreenTemplate("IapSmallAdPrompter", BuildPrompt, kit::kArrangedForWide);
}
