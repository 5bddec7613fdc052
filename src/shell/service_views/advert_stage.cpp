#include "shell/service_views/advert_stage.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"

namespace advert {
namespace {

/// Half the frame around the video, and the gap beside it.
constexpr float kFrameHalfWidth = kVideoPlace.size.x / 2 + 18;
constexpr float kGap = 24;
/// The widest piece that stands beside the video, unscaled: the info card.
constexpr float kWidestBeside = 420;

/// As large as the upright pieces would be at full scale, where the room beside the frame allows.
float WideGrowth() {
  const float halfWidth = Screen::Width() / Canvas::UprightScaleFactor() / 2;
  const float fullScale = Canvas::ScaleFactor() / Canvas::UprightScaleFactor();
  return std::clamp((halfWidth - kFrameHalfWidth - 2 * kGap) / kWidestBeside, 1.0f, std::min(fullScale, 1.6f));
}

class Stage : public Component {
  void OnEnable() override {
    Input::Capture(*this);
    object.Require<AudioSource>().Play();
  }
  void OnDisable() override { object.Require<AudioSource>().Stop(); }
};

/// An Image without a sprite is a plain fill, which here should be a dark screen rather than a white one.
class Surface : public Image {
  void LateUpdate() override { color = sprite ? kWhite : theme::kInk; }
};

}  // namespace

Object& AddStage(Object& parent, std::string name) {
  Object& stage = AddRect(parent, std::move(name));
  Image& blocker = AddImage(stage, "imgTouchBlocker", Fill(), nullptr, Rgb(0x5B34B8));
  blocker.bottomTint = Color(0.3f, 0.55f, 0.5f, 1);
  blocker.blocksInput = true;

  kit::Panel(stage, "frame", At(kVideoPlace.position - Vec2(0, 3), kVideoPlace.size + Vec2(36, 42)));
  Beside(*kit::Badge(stage, "mark", At({-256, 518}, {76, 48}), "AD", theme::kAdvert).object.Parent(), -1, 470);

  auto& jingle = stage.Add<AudioSource>();
  jingle.clip = Resources::LoadSound("Ads/jingle");
  jingle.loops = true;
  jingle.silencesMusic = true;
  stage.Add<Stage>();
  return stage;
}

Image& AddSurface(Object& parent, std::string name, const Place& place) {
  auto& surface = AddRect(parent, std::move(name), place).Add<Surface>();
  surface.fit = Image::Fit::Cover;
  return surface;
}

Text& AddTimer(Object& parent, const Place& place) {
  Object& capsule = kit::Plate(parent, "timeIndicator", place, WithAlpha(theme::kInk, 0.7f), 60).object;
  return kit::Heading(capsule, "timerText", Fill(20, 2, 20, 2), "", theme::kBodySize);
}

void Beside(Object& piece, float side, float y) {
  if (!kit::IsWide()) return;
  const float growth = WideGrowth();
  const float halfWidth = piece.Require<Rect>().Size().x / 2 * growth;
  piece.SetLocalPosition({side * (kFrameHalfWidth + kGap + halfWidth), y, 0});
  piece.SetLocalScale(growth);
}

InfoCard AddInfoCard(Object& parent) {
  const bool isWide = kit::IsWide();
  Object& info = kit::Card(parent, "info", At({0, -488}, isWide ? Vec2(kWidestBeside, 176) : Vec2(580, 128))).object;
  Image& icon = kit::Picture(info, "iconImage", At(Anchor::Left, {68, 3}, {96, 96}), nullptr);

  Text& gameName =
      kit::Body(info, "gameName", isWide ? Fill(132, 22, 16, 90) : Fill(132, 14, 176, 20), "", theme::kHeadingSize);
  gameName.align = Text::Align::Left;
  gameName.wraps = false;

  const Place install =
      isWide ? At(Anchor::BottomLeft, {132 + 82, 50}, {164, 56}) : At(Anchor::Right, {-94, 3}, {144, 56});
  kit::Badge(info, "storeImageGP", install, "INSTALL", theme::kGo).fontSize = 26;
  Beside(info, 1, -300);
  return {info, icon, gameName};
}

}  // namespace advert
