/*
 * Builds the campaign map's screen: a scrolling strip with two background pictures, three
 * landmarks and the fight button, and over it a ribbon for the name and a close button. The strip
 * runs upwards in portrait and to the right otherwise. Everything on it is placed from its bottom
 * left corner. Battle buttons and dots are only handed to MapDesign as templates.
 */
#include "autobattle/fight_button.h"
#include "autobattle/map/map_design.h"
#include "data/app_delegate.h"

namespace {

constexpr float kLength = MapDesign::kMapLength;
constexpr float kBreadth = MapDesign::kMapBreadth;

constexpr Place OnMap(Vec2 size, Vec2 position = {}) { return At(Anchor::BottomLeft, position, size); }

ScrollView& AddMapView(Object& root, bool isPortrait) {
  if (isPortrait)
    return AddScrollView(kit::Column(root), "mapDesignScorll", Fill(), ScrollDirection::Vertical, kLength);

  // Lying down, the map is scaled until its breadth fills the screen's height.
  const float kZoom = Canvas::Reference().y / kBreadth;
  // The anchors are narrowed by the zoom, so that scaling brings the strip back to the full width.
  // At a zoom of 1.25 they are 0.1 and 0.9, and 0.8 of the width times 1.25 is the whole.
  const Place kStrip{{0.5f - 0.5f / kZoom, 0.5f}, {0.5f + 0.5f / kZoom, 0.5f}, {}, {0, kBreadth}};
  ScrollView& view = AddScrollView(root, "mapDesignScorll", kStrip, ScrollDirection::Horizontal, kLength);
  view.object.SetLocalScale(kZoom);
  return view;
}

/// The pictures are drawn for a map that runs upwards; lying down they are mirrored about the diagonal.
Image& AddBackground(Object& content, int half, bool isPortrait) {
  const float along = kLength * (0.25f + 0.5f * static_cast<float>(half));
  const Vec2 middle = isPortrait ? Vec2(kBreadth / 2, along) : Vec2(along, kBreadth / 2);
  // The two middles lie at 350 and 1050 along the map. Each picture is 701 long instead of 700, so
  // the pair overlaps by one unit and no gap shows at the seam.
  Image& picture =
      AddImage(content, fmt::format("imgMapBackground{}", half + 1), OnMap({kBreadth, kLength / 2 + 1}, middle));
  // Flipping y and then turning by 90 degrees swaps the axes: a point (x, y) of the picture lands
  // at (y, x), so its upward run becomes a run to the right.
  if (!isPortrait) picture.object.SetLocalRotation(Euler(0, 0, 90)).SetLocalScale({1, -1, 1});
  return picture;
}

void BuildBattleButton(Object& root) {
  root.Add<Rect>().SetPlace(OnMap(Vec2(theme::kTarget)));
  root.Add<Image>();
  root.Add<Button>();
  kit::Heading(root, "label", At({0, 8}, {70, 50}), "", 44);
  kit::Picture(root, "won", At({36, 36}, Vec2(44)), kit::Icon("star"));
}

void BuildDot(Object& root) {
  root.Add<Rect>().SetPlace(OnMap(Vec2(26)));
  root.Add<Image>().sprite = Resources::LoadSprite("Images/Fight/MapDesign/dot");
}

}  // namespace

Template MapDesignTemplate() {
  return kit::ScreenTemplate(
      "MapDesign",
      [](Object& root) {
        const bool isPortrait = AppDelegate::sharedManager().isPortraitEnable;
        auto& map = root.Add<MapDesign>();
        AddImage(root, "deep", Fill(), nullptr, theme::kDeep).blocksInput = true;
        map.mapDesignScorll = AddMapView(root, isPortrait);

        Object& content = map.mapDesignScorll->content->object;
        map.imgMapBackground1 = AddBackground(content, 0, isPortrait);
        map.imgMapBackground2 = AddBackground(content, 1, isPortrait);
        for (int i = 0; i < 3; ++i) map.landmarks.emplace_back(AddImage(content, "landmark", OnMap(Vec2(236))));
        map.btnFight = campaign::AddFightButton(content, OnMap({176, 66}));
        map.prefabBattle = {"battle", BuildBattleButton};
        map.imgDot = {"dot", BuildDot};

        map.txtMapName = kit::Ribbon(root, At(Anchor::Top, {0, -62}, {360, 84}), "", theme::kCoral);
        map.btnCross = kit::CloseButton(root, "btnCross", At(Anchor::TopRight, {-54, -62}, {72, 76}));
      },
      kit::kArrangedForWide);
}
