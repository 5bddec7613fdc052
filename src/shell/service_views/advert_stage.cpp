#include "shell/service_views/advert_stage.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"

namespace advert {
namespace {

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
  kit::Badge(stage, "mark", At({-256, 518}, {76, 48}), "AD", theme::kAdvert);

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

InfoCard AddInfoCard(Object& parent) {
  Object& info = kit::Card(parent, "info", At({0, -488}, {580, 128})).object;
  Image& icon = kit::Picture(info, "iconImage", At(Anchor::Left, {68, 3}, {96, 96}), nullptr);

  Text& gameName = kit::Body(info, "gameName", Fill(132, 14, 176, 20), "", theme::kHeadingSize);
  gameName.align = Text::Align::Left;
  gameName.wraps = false;

  kit::Badge(info, "storeImageGP", At(Anchor::Right, {-94, 3}, {144, 56}), "INSTALL", theme::kGo).fontSize = 26;
  return {info, icon, gameName};
}

}  // namespace advert
