/*
 * Shows the selected creature beside a blackened model of its next age, compares their stats and
 * sells the evolution for coins. Start hides the start screen's stage, switches the animation
 * canvas to the camera and has Initialize fill the page. Evolve charges the wallet and evolves the
 * creature, then leaves through CrossCallback, which reverses Start's changes and destroys the
 * models. PairView moves the shared camera while the page is enabled and puts it back afterwards.
 * The template builds all this and links it to the upgrade screen, which shows the result.
 */
#include "meta/upgrade/product_evolve.h"

#include "arena/match/game_manager.h"
#include "core/store_panel.h"
#include "data/creatures/objects.h"
#include "data/data_hooks.h"
#include "data/database/transaction.h"
#include "data/player/resources_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "meta/start/start_panel.h"
#include "meta/upgrade/product_upgrade.h"
#include "services/cross_promo/ad_loader.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void ProductEvolve::Start() {
  if (!instance) instance = this;
  // This call and the canvas switch below are undone only in CrossCallback, so each way out of the
  // page has to go through it.
  StartPanel::sharedInstance->GoToPanel();
  UIManager::SwitchAnimCanvas(RenderMode::Camera);
  btnEvolve->OnClick(*this, &ProductEvolve::Evolve);
  // The tap sound is a listener of its own and not part of CrossCallback, because Evolve closes
  // the page through that method too and plays a different sound.
  btncrossCall->OnClick(*this, PlayTapSound);
  btncrossCall->OnClick(*this, &ProductEvolve::CrossCallback);
  // Keeps the balance on the page current when the wallet changes while it is open, as after an
  // offer of coins.
  Listen(DataHooks::Instance().walletChanged, [this] { LoadResource(ResourceIndex::coinsIndex); });
  Initialize(ProductData::GetSelectedProductData());
}

void ProductEvolve::Initialize(ProductRef data) {
  if (!productData) DebugLog("PRODCUT DATA IS null");
  productData = std::move(data);
  ShowModels();

  const int nextTier = productData->myProduct.my_tier + 1;
  const int rarity = productData->productInfo->rarity;
  const DBFighterEvolve& nextFighterEvolveInfo = DBFighterEvolve::Create(nextTier, rarity);
  const FighterStats now = productData->myFighter;
  // The next stats start as a copy of the present ones and gain the evolution's share, then that
  // of the ordinary upgrade step, which may not exist for this tier and rarity.
  FighterStats next = now;
  next.AddStats(nextFighterEvolveInfo);
  if (const auto* step = DBFighterUpdate::Create(nextTier, rarity)) next.AddStats(*step);

  // The order must match kRows in AddStatsTable, and the count the size of statsText: labels and
  // values meet only through the row number.
  const std::pair<int, int> rows[]{
      {productData->fighterEvolveInfo->level_capacity, nextFighterEvolveInfo.level_capacity},
      {now.power, next.power},
      {now.health, next.health},
      {now.attack, next.attack},
      {now.defence, next.defence}};
  for (size_t row = 0; row < statsText.size(); ++row) {
    statsText[row].txtCurrentValue->text = std::to_string(rows[row].first);
    statsText[row].txtNextValue->text = std::to_string(rows[row].second);
  }

  // The charge is the price's evolution material, paid in coins. The catalogue's evolutions hold none, so that this is
  // the upgrade screen's free evolution, at its price and under its name.
  LoadResource(ResourceIndex::coinsIndex);
  // Zero stands both for a free evolution and for one not open yet. The button's state, set below,
  // tells them apart.
  price = productData->CanEvolve()
              ? ResourcesData::GetAmountResource(nextFighterEvolveInfo.evolve_price, ResourceIndex::evoMatarialsIndex)
              : 0;
  txtBucksCost->text = price > 0 ? std::to_string(price) : "EVOLVE";
  imgResourceButtonImage->sprite = kit::Icon(price > 0 ? "coin" : "evolve");
  btnEvolve->isInteractable = productData->CanEvolve();
  txtCurrentLevel->text = std::to_string(productData->myProduct.my_level);
  txtNextLevel->text = std::to_string(productData->myProduct.my_level + 1);
}

void ProductEvolve::ShowModels() {
  AnimPreFabsList& factory = *AnimPreFabsList::Instance;
  // The second model takes the age that one more level would bring.
  const int nextAge = Objects::ProductAgeLevel(productData->myProduct.my_level + 1);
  // The page is responsible for both models, and CrossCallback destroys them.
  animCurentProduct =
      factory.GetAnimObject(*productData, true).SetLocalPosition({-0.67f, -1.4f, -5}).SetLocalRotation(Euler(0, 75, 0));
  animNextProduct = factory.GetAnimObject(productData->productInfo->productid, nextAge, true);
  animNextProduct->SetLocalPosition({-5.3f, -1.4f, -0.65f}).SetLocalRotation(Euler(0, 75, 0));
  animNextProduct->GetInChildren<MeshRenderer>()->material.color = kBlack;
}

void ProductEvolve::LoadResource(int resourcetype) {
  txtOwnedBucks->text = StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(resourcetype));
}

void ProductEvolve::Evolve() {
  ResourcesData& wallet = ResourcesData::sharedManager();
  if (!productData->CanEvolve()) return;
  // Too few coins leave the page open and nothing charged, so the player can try again once the
  // balance has grown.
  if (!wallet.CheckResourceAvailable(ResourceIndex::coinsIndex, price, false)) {
    DebugLog("You dont have enough to buy this product");
    ProductUpgrade::OfferCoins();
    return;
  }

  {
    // The charge and the evolution share one transaction, so that neither is saved without the
    // other. The braces end it before the page closes.
    const Transaction transaction;
    wallet.AddResource(ResourceIndex::coinsIndex, -price, true);
    productData->Evolve();
  }
  SoundManager::sharedInstance->PlaySFX(SoundManager::sharedInstance->GillForge);
  // Closing first brings back the stage that Start hid, so that the upgrade screen's effect plays
  // in view.
  CrossCallback();
  productUpgrade->AssignProductValues();
  EvolveFXMethod();
}

void ProductEvolve::EvolveFXMethod() const { productUpgrade->EvolveFXVisual(); }

void ProductEvolve::CrossCallback() {
  UIManager::SwitchAnimCanvas(RenderMode::Overlay);
  StartPanel::sharedInstance->ReturnFromPanel();
  Marlo::AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  animCurentProduct->Destroy();
  animNextProduct->Destroy();
  object.Destroy();
}

namespace {

/// Upright, the two cards stand over the stats and the button. A wide screen is too low for that: there the cards
/// stand on the left, a little smaller, and the stats with the button on the right.
constexpr float kWideScale = 0.85f;
// Canvas units from the middle of the screen. AddStage places the cards by these, and PairView
// aims the models at the same point, so both follow a change made here.
constexpr float kWidePairX = -290;
constexpr float kWideCardY = 30;
constexpr float kWideStatsX = 275;
/// Upright the screen is higher, and so the models larger, than on a wide one.
constexpr float kWideDistance = 0.5625f / kWideScale;

void AddStatsTable(ProductEvolve& panel, Object& parent) {
  const Place place = kit::IsWide() ? At({kWideStatsX, 10}, {596, 300}) : At({0, -214}, {596, 300});
  Object& table = kit::Panel(parent, "stats", place).object;
  if (kit::IsWide()) table.SetLocalScale(0.9f);
  constexpr std::pair<const char*, const char*> kRows[]{
      {"Level cap", "upgrade"}, {"Power", "power"}, {"Health", "heart"}, {"Attack", "attack"}, {"Defence", "defence"}};
  for (int index = 0; const auto& [name, icon] : kRows) {
    // The five rows stand at 110, 57, 4, -49 and -102.
    Object& row = kit::Plate(table, name, At({0, 110 - 53 * index}, {536, 47})).object;
    kit::Picture(row, "icon", At(Anchor::Left, {30, 0}, {40, 40}), kit::Icon(icon));
    kit::Body(row, "Name", At(Anchor::Left, {150, 0}, {180, 40}), name).align = Text::Align::Left;
    kit::Picture(row, "arrow", At({116, 0}, {28, 28}), kit::Icon("next"));
    // Both texts stay empty until Initialize fills them. The index grows only here, after the
    // row's place has been worked out from it.
    panel.statsText[index++] = {kit::Body(row, "txtCurrentValue", At({40, 0}, {110, 40}), "", 30),
                                kit::Heading(row, "txtNextValue", At({196, 0}, {110, 40}), "", 32, theme::kGo)};
  }
}

/// Steps the showcase's camera back while the panel is open, so that each of the two models swims before its card.
class PairView : public Component {
  void OnEnable() override {
    constexpr Vec3 kBetweenModels{0.2f, -1.75f, 5.1f};
    const GameManager& arena = *GameManager::Instance;
    camera = arena.uiCamera->object;
    // Saved before the first move, for OnDisable to restore.
    position = camera->Position();
    rotation = camera->Rotation();

    const Vec3 middle = arena.productHolder->Position() + kBetweenModels;
    // The camera stands 24 units back from the pair's middle and 3 above it. Aiming 4.3 below the
    // middle makes the models appear above the screen's centre, where the upright cards are.
    camera->SetPosition(middle + Vec3(0, 3, -24)).LookAt(middle - 4.3f * kUp);
    if (kit::IsWide()) FrameOnTheLeft(middle);
  }
  /// A wide screen shows the pair at the size of its cards, which stand left of the stats there.
  void FrameOnTheLeft(Vec3 middle) {
    const Camera& lens = *GameManager::Instance->uiCamera;
    // 0.5625 / 0.85 is about 0.66, so the camera comes in to some two thirds of its distance from
    // the pair and keeps its rotation.
    camera->SetPosition(middle + (camera->Position() - middle) * kWideDistance);
    // The pixel where the pair's middle should appear. At a scale factor of 1.5, the card offset
    // of (-290, 30) becomes 435 pixels left and 45 up from the centre.
    const Vec2 wanted = Screen::Size() / 2.0f + Vec2(kWidePairX, kWideCardY) * Canvas::ScaleFactor();
    const Vec3 seen = lens.WorldToScreen(middle);
    const Vec3 right = camera->Rotation() * Vec3(1, 0, 0), up = camera->Rotation() * Vec3(0, 1, 0);
    // A probe point one unit right and one up tells how many pixels a unit covers at this depth,
    // for both axes at once.
    const Vec3 step = lens.WorldToScreen(middle + right + up) - seen;
    // The picture moves against the camera: a middle seen 200 pixels too far right, at 50 pixels a
    // unit, gives a shift of 4, and 4 units to the right bring it into place.
    const Vec2 shift = (Vec2(seen) - wanted) / Vec2(step);
    camera->SetPosition(camera->Position() + right * shift.x + up * shift.y);
  }
  void OnDisable() override {
    // The camera may be gone before the page is.
    if (camera) camera->SetPosition(position).SetRotation(rotation);
  }

  Ref<Object> camera;
  Vec3 position;
  Quat rotation;
};

/// The card behind a model, in the colours of a rarity. Answers the text of the level on its lower edge.
Text& AddStage(Object& parent, std::string name, float x, int rarity, Color color) {
  const Sprite rays = Resources::LoadSprite(fmt::format("Images/Rarity/Background/background-rarity-{}", rarity));
  // On a wide screen the spacing shrinks with the cards: an x of -154 becomes -290 - 130.9 =
  // -420.9, and 154 becomes -159.1.
  const Vec2 place = kit::IsWide() ? Vec2(kWidePairX + x * kWideScale, kWideCardY) : Vec2(x, 180);
  Object& stage = AddImage(parent, "stage", At(place, {288, 360}), rays).object;
  if (kit::IsWide()) stage.SetLocalScale(kWideScale);
  Object& card = kit::Card(stage, "level", At(Anchor::Bottom, {0, 2}, {170, 64}), color).object;
  kit::Heading(card, "label", At({-34, 2}, {70, 44}), "Lvl.", 32);
  return kit::Heading(card, std::move(name), At({36, 2}, {70, 44}), "", 38);
}

}  // namespace

Template ProductEvolveTemplate() {
  return kit::ScreenTemplate(
      "ProductEvolve",
      [](Object& root) {
        const kit::PageParts page = kit::Page(root, "EVOLUTION", "btncrossCall");
        Object& column = kit::Column(root, "column", kit::kArrangedForWide);
        root.Add<PairView>();

        auto& panel = root.Add<ProductEvolve>();
        // Read while the page is being built, so the upgrade screen must exist by then; Evolve
        // uses it without a test.
        panel.productUpgrade = ProductUpgrade::sharedInstance;
        panel.btncrossCall = page.close;
        panel.txtOwnedBucks =
            kit::Pill(page.content, "coins", "txtOwnedBucks",
                      At(Anchor::Top, {kit::IsWide() ? kWideStatsX : 0, -22}, {196, 46}), kit::Icon("coin"));
        // The 3 and the 1 merely pick the cards' backgrounds and do not depend on the creature's
        // rarity.
        panel.txtCurrentLevel = AddStage(column, "txtCurrentLevel", -154, 3, theme::kPlain);
        panel.txtNextLevel = AddStage(column, "txtNextLevel", 154, 1, theme::kGo);
        // Keeps the arrow 178 card units below the cards' centre: 180 - 178 = 2 upright, and 30 -
        // 178 * 0.85, about -121, on a wide screen.
        const Vec2 arrow = kit::IsWide() ? Vec2(kWidePairX, kWideCardY - 178 * kWideScale) : Vec2(0, 2);
        kit::Pulse(kit::Picture(column, "arrow", At(arrow, {84, 84}), kit::Icon("evolve"))
                       .object.SetLocalRotation(Euler(0, 0, -90)),
                   0.12f);
        AddStatsTable(panel, column);

        KitButton& evolve = kit::PushButton(column, "btnEvolve",
                                            At(kit::IsWide() ? Vec2(kWideStatsX, -220) : Vec2(0, -444), {340, 108}),
                                            {.label = " ", .icon = "coin", .color = theme::kCoins});
        panel.btnEvolve = evolve;
        panel.txtBucksCost = evolve.label;
        panel.imgResourceButtonImage = evolve.icon;
        evolve.label->object.name = "txtBucksCost";
      },
      kit::kArrangedForWide);
}
