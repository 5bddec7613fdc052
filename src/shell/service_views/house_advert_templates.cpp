#include "shell/service_views/house_advert_templates.h"

#include "data/app_delegate.h"
#include "engine/video/video_player.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ad_view.h"
#include "services/cross_promo/ads_library.h"
#include "services/cross_promo/ads_loader_mini.h"
#include "services/cross_promo/cp_mini_rect_view.h"
#include "shell/canvas_order.h"
#include "shell/service_views/advert_stage.h"
#include "shell/service_views/service_views.h"
#include "shell/sound/sound_manager.h"

using namespace Marlo;

namespace {

constexpr Vec2 kTileSize{132, 156};
/// From the middle of the right edge: where the small panel stands. A wide start screen has buttons there, so there it
/// stands farther in, over the scenery beside the creature.
constexpr float kTileHeight = 10;
Place SmallPanelPlace() {
  if (kit::IsWide()) return At(Anchor::Right, {-200 - kTileSize.x / 2, 40}, kTileSize);
  return At(Anchor::Right, {-36 - kTileSize.x / 2, kTileHeight}, kTileSize);
}
/// The tile stands this far above the rectangle that the position rule moves, whose right-hand place is on a button.
constexpr float kTileRise = 290;

/// The start screen's tile stands under its left column of buttons, clear of the Quests caption above and narrow
/// enough that the creature's snout passes beside it as it turns. On a wide screen it stands in the corner below the
/// level bar. From the top left corner.
struct TilePlace {
  Vec2 middle;
  float scale = 1;
};
constexpr Vec2 kStartScreenTileSize{104, 160};
TilePlace StartScreenTilePlace() {
  if (AppDelegate::sharedManager().isPortraitEnable) return {.middle = {55, -546}};
  return {.middle = {76, -566}, .scale = 0.9f};
}

VideoPlayer& AddPlayer(Object& parent, std::string name, bool loops) {
  auto& player = parent.AddChild(std::move(name)).Add<VideoPlayer>();
  player.loops = loops;
  return player;
}

AdView& AddFullScreenView(Object& parent) {
  Canvas& canvas = AddCanvas(&parent, "adContainerPortrait", CanvasOrder::Advert);
  canvas.KeepUpright();
  Object& root = canvas.object;
  auto& view = root.Add<AdView>();
  view.statusPanel = advert::AddStage(root, "statusPanel");
  view.videoRawImage = advert::AddSurface(root, "videoRawImage");

  const advert::InfoCard card = advert::AddInfoCard(root);
  view.info = card.info;
  view.iconImage = card.iconImage;
  view.gameName = card.gameName;
  card.iconImage.object.SetActive(false);

  view.timerText = advert::AddTimer(root);
  view.timeIndicator = view.timerText->object.Parent();
  advert::Beside(*view.timeIndicator, 1, 470);
  view.onClickAdButton = AddRect(root, "onClickAdButton", advert::kTapPlace).Add<Button>();
  view.onClickEndCardButton = AddRect(root, "onClickEndCardButton", advert::kTapPlace).Add<Button>();
  view.closeButton = kit::CloseButton(root, "closeButton", advert::kClosePlace);
  advert::Beside(view.closeButton->object, 1, 470);
  view.closeButton->OnClick(view, PlayTapSound);
  kit::PopIn(view.closeButton->object);
  kit::Pulse(view.closeButton->object, 0.08f);

  for (Object* part : root.Children()) part->SetActive(false);
  return view;
}

struct Tile {
  Image& surface;
  Text& name;
  Button& button;
};

/// A framed window on the middle of a video, over the game's name, which takes two lines where it needs them. Its words
/// are larger than the kit's smallest, since the start screen's position rule may draw the tile at 0.8 of its size.
Tile AddTile(Object& parent, std::string surfaceName, std::string textName) {
  constexpr float kWords = theme::kCaptionSize / 0.8f;
  Object& card = kit::Card(parent, "onClickAdButton", Fill()).object;
  Image& surface = advert::AddSurface(card, std::move(surfaceName), Fill(10, 10, 10, 74));
  Text& name = kit::Body(card, std::move(textName), Across(0, 38, 66, 1), "", kWords);
  kit::Badge(card, "mark", At(Anchor::TopLeft, {28, -8}, {62, kWords / 0.62f}), "AD", theme::kAdvert);

  Button& button = kit::Tappable(card);
  button.OnClick(button, PlayTapSound);
  return {surface, name, button};
}

CPMiniRectView& AddStartScreenTile(Object& parent) {
  Object& root = AddCanvas(&parent, "adContainerCrossPromoMiniRect", CanvasOrder::AdvertTile).object;
  const TilePlace tile = StartScreenTilePlace();
  Object& place = AddRect(root, "CPMiniRectTransform",
                          At(Anchor::TopLeft, tile.middle - Vec2(0, kTileRise * tile.scale), kStartScreenTileSize));
  place.SetLocalScale(tile.scale);
  Object& panel = AddRect(place, "CPPanel", At({0, kTileRise}, kStartScreenTileSize));
  panel.SetActive(false);
  kit::PopIn(panel);
  const Tile card = AddTile(panel, "crossPromoMiniRawImage", "gameName");

  auto& view = root.Add<CPMiniRectView>();
  view.CPMiniRectTransform = place.Require<Rect>();
  view.CPPanel = panel;
  view.crossPromoMiniRawImage = card.surface;
  view.gameName = card.name;
  view.onClickAdButton = card.button;
  return view;
}

void BuildAdLoader(Object& root) {
  root.Add<AdsLibrary>();
  auto& loader = root.Add<AdLoader>();
  loader.videoPlayerAd = AddPlayer(root, "videoPlayerAd", false);
  loader.videoPlayerEndCard = AddPlayer(root, "videoPlayerEndCard", true);
  loader.videoPlayerCPMiniRect = AddPlayer(root, "videoPlayerCPMiniRect", true);
  loader.videoPlayerCPMiniRect->isHalfSize = true;
  loader.selectedAdView = AddFullScreenView(root);
  loader.cpMiniRectView = AddStartScreenTile(root);
}

void BuildSmallPanel(Object& root) {
  Object& container = AddRect(root, "portraitContainer", SmallPanelPlace());
  container.SetActive(false);
  const Tile tile = AddTile(container, "videoRawImage", "lblGameName");

  auto& view = container.Add<AdViewMini>();
  view.videoRawImage = tile.surface;
  view.lblGameName = tile.name;
  view.onClickAdButton = tile.button;

  root.Add<AdsLibraryMini>();
  auto& loader = root.Add<AdsLoaderMini>();
  loader.portraitContainer = container;
  loader.videoPlayerAd = AddPlayer(root, "videoPlayerAd", true);
  loader.videoPlayerAd->isHalfSize = true;

  kit::CloseButton(container, "closeButton", At(Anchor::TopRight, {0, 0}, {64, 66})).OnClick(view, [&view, &root] {
    PlayTapSound();
    view.TryCloseAd();
    root.Destroy();
  });
}

}  // namespace

void AddHouseAdverts() {
  if (!AdLoader::Instance) Instantiate({"AdLoader", BuildAdLoader});
}

/// A tile at the screen's right edge, the same on a wide screen.
Template CrossPromoMiniTemplate() {
  return kit::ScreenTemplate("AdsLoaderMini", BuildSmallPanel, kit::kArrangedForWide);
}
