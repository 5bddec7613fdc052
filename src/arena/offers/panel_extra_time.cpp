/*
 * Ends the offer in one of two ways: a watched advert adds prey and seconds and then closes the
 * panel, while a refusal or a spent countdown just closes it. Both go through NoThanksCallBack,
 * which destroys the panel and resumes the match. The countdown task is the shared state: it is
 * stopped before an advert and started again if the advert gives no reward.
 */
#include "arena/offers/panel_extra_time.h"

#include "arena/hud/game_panel.h"
#include "arena/prey/human_spawner.h"
#include "services/adverts/ad_viewer.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

namespace {

// Used both for the grant and for the heading, so the panel promises what it gives.
constexpr int kExtraSeconds = 30;
constexpr int kExtraPrey = 50;

}  // namespace

void PanelExtraTime::Start() {
  btnWatchAd->OnClick(*this, &PanelExtraTime::WatchAdCallBack);
  // The tap sound is a listener of its own, since NoThanksCallBack also runs when the count ends
  // or the reward is paid, with no tap to answer.
  btnNoThanks->OnClick(*this, PlayTapSound);
  btnNoThanks->OnClick(*this, &PanelExtraTime::NoThanksCallBack);
  tween::Scale(btnWatchAd->object, 0.9f, 0.8f).SetLoops(kForever, Loop::Yoyo);
  countdown = StartRoutine(CountDown());
}

Routine PanelExtraTime::CountDown() {
  // The count is a member, so after a failed advert it goes on from the number last shown: stopped
  // at 2, it shows 2, 1 and 0 before it declines.
  for (; _timeCount >= 0; --_timeCount) {
    txtTimeCounter->text = std::to_string(_timeCount);
    co_await Seconds(1);
  }
  NoThanksCallBack();
}

void PanelExtraTime::WatchAdCallBack() {
  PlayTapSound();
  // A count left running could reach its end during the advert and destroy the panel before the
  // reward.
  Stop(countdown);
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool success) { OnCompleteAd(success); }),
                                                      "ExtraTimeRewAd");
}

void PanelExtraTime::OnCompleteAd(bool success) {
  if (!success) {
    countdown = StartRoutine(CountDown());
    return;
  }

  HumanSpawner::Instance->InitSpawner(kExtraPrey);
  GamePanel::sharedInstance->AddExtraTime(kExtraSeconds);
  NoThanksCallBack();
}

void PanelExtraTime::NoThanksCallBack() {
  Stop(countdown);
  object.Destroy();
  GamePanel::onGamPlayPaused(false);
}

Template PanelExtraTimeTemplate() {
  return kit::ScreenTemplate(
      "PanelExtraTime",
      [](Object& root) {
        // A wide screen is too low for the upright card and the way out under it: there the card is lower, with a
        // larger line, and the way out stands beside its main button.
        const bool isWide = kit::IsWide();
        Object& panel = kit::Dialog(root, "TIME'S UP!", {540, isWide ? 520.0f : 620.0f}, theme::kCoral);
        kit::Sunburst(panel, kit::Arranged({0, 110}, {0, 66}, {330, 330}));
        kit::Picture(panel, "clock", kit::Arranged({0, 116}, {0, 72}, {190, 190}), kit::Icon("clock"));
        kit::Heading(panel, "gain", kit::Arranged({0, -26}, {0, -56}, {460, 70}),
                     fmt::format("+{} SECONDS", kExtraSeconds), 58, theme::kGo);
        kit::Body(panel, "more", kit::Arranged({0, -82}, {0, -110}, {460, 40}), "and a fresh crowd to chase",
                  isWide ? 32.0f : theme::kBodySize);

        auto& offer = root.Add<PanelExtraTime>();
        offer.txtTimeCounter = kit::Badge(panel, "counter", kit::Arranged({100, 176}, {100, 132}, {76, 76}), "");
        offer.txtTimeCounter->object.name = "txtTimeCounter";
        offer.btnWatchAd = kit::PushButton(panel, "btnWatchAd", kit::Arranged({0, -196}, {0, -184}, {400, 116}),
                                           {.label = "KEEP GOING", .icon = "advert", .color = theme::kAdvert});
        offer.btnNoThanks =
            kit::QuietButton(root, "btnNoThanks", kit::Arranged({0, -372}, {420, -184}, {260, 68}), "No thanks");
      },
      kit::kArrangedForWide);
}
