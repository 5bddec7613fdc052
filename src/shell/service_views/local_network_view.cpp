/*
 * Plays the game's own adverts in place of a network's. The device's AdMediation object signals
 * when a view opens or closes and when the banner changes, and the component answers by showing or
 * hiding the objects that BuildViews made. A show runs from Open through Play and the CountDown
 * routine to a tap on Skip or Close. Those buttons only report an ending; the view itself is
 * hidden by Close, on the viewClosed signal.
 */
#include "shell/service_views/local_network_view.h"

#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/video/video_player.h"
#include "platform/ad_mediation.h"
#include "services/cross_promo/house_ad.h"
#include "services/prompts/notch_fix.h"
#include "shell/canvas_order.h"
#include "shell/service_views/advert_stage.h"
#include "shell/sound/sound_manager.h"

namespace {

using platform::AdMediation;
using enum AdMediation::Ending;

constexpr int kRewardedSeconds = 6;
constexpr int kInterstitialSeconds = 3;
constexpr float kBannerHeight = 80;
constexpr std::string_view kBannerFolder = "PuddlePip";

AdMediation& Network() { return TheDevice().Adverts(); }

/// Plays a packaged clip for each show. A rewarded one may be skipped during its countdown, which forfeits the reward.
class LocalNetworkView : public Component {
 public:
  static inline Ref<LocalNetworkView> Instance;

  Ref<Object> view;
  Ref<VideoPlayer> player;
  Ref<Image> surface;
  Ref<Image> iconImage;
  Ref<Text> gameName;
  Ref<Text> timerText;
  Ref<Button> btnVisit;
  Ref<Button> btnSkipAd;
  Ref<Button> btnCloseAd;
  Ref<Button> banner;

 private:
  // Uses player, banner and the three view buttons unchecked, so BuildViews must have filled them
  // in before this runs.
  void OnCreate() override {
    Instance = this;
    object.KeepAcrossLevels();
    Listen(Network().viewOpened, &LocalNetworkView::Open);
    Listen(Network().viewClosed, &LocalNetworkView::Close);
    Listen(Network().bannerChanged, [this](bool isShown) {
      banner->object.SetActive(isShown);
      // The same constant sizes the banner in BuildViews, so the height given out here matches
      // what is on screen.
      Marlo::NotchFix::BannerHeight() = isShown ? kBannerHeight : 0;
    });
    // The advert's clip is played without looping, so its end brings on the end card, which loops.
    Listen(player->ended, [this] { Play(shown.endcardname, true); });

    btnSkipAd->OnClick(*this, [] { Network().End(Skip); });
    // CountDown shows this button only once the wait is over, so Reward is never reported early.
    // An interstitial ends with Reward too.
    btnCloseAd->OnClick(*this, [] { Network().End(Reward); });
    btnVisit->OnClick(*this, [this] {
      Network().Click();
      TheDevice().OpenUrl(shown.storelink);
    });
    banner->OnClick(*this, [this] {
      // The banner's picture is fixed, so its link comes from the advert with that folder and not
      // from the one last shown. If the list has no such advert, a tap does nothing.
      const auto pictured = std::ranges::find(adverts, kBannerFolder, &Marlo::HouseAd::folder_name);
      if (pictured != adverts.end()) TheDevice().OpenUrl(pictured->storelink);
    });
  }

  void Open(AdMediation::Format format) {
    // Fails before anything is drawn, and keeps Random::Pick from an empty list.
    if (adverts.empty()) {
      Network().End(Fail);
      return;
    }

    // Kept in a member because the end card and the store link are needed later and must belong to
    // the same advert.
    shown = Random::Pick(adverts);
    iconImage->sprite = Resources::LoadSprite(shown.MediaPath(shown.icon_name));
    gameName->text = shown.name;
    Play(shown.videoname, false);
    view->SetActive(true);
    StartRoutine(CountDown(format == AdMediation::Format::Rewarded));
  }

  void Play(const std::string& file, bool loops) {
    player->SetClip(shown.MediaPath(file));
    player->loops = loops;
    player->Prepare();
    player->Play();
    surface->sprite = player->Picture();
  }

  // A rewarded show reads "Reward in 6 s" down to "Reward in 1 s", an interstitial "Close in 3 s"
  // down to "Close in 1 s". Then the close button takes the place of the timer and of Skip.
  Routine CountDown(bool isRewarded) {
    Object& timeIndicator = *timerText->object.Parent();
    timeIndicator.SetActive(true);
    btnSkipAd->object.SetActive(isRewarded);
    btnCloseAd->object.SetActive(false);

    for (int left = isRewarded ? kRewardedSeconds : kInterstitialSeconds; left > 0; --left) {
      timerText->text = fmt::format("{} in {} s", isRewarded ? "Reward" : "Close", left);
      co_await RealSeconds(1);
    }
    timeIndicator.SetActive(false);
    btnSkipAd->object.SetActive(false);
    btnCloseAd->object.SetActive(true);
  }

  void Close() {
    // Skip can end a show in mid-countdown. A routine left running would bring up the close button
    // too early in the next show.
    StopAllRoutines();
    player->Pause();
    view->SetActive(false);
  }

  // Read once, when the component is made.
  const std::vector<Marlo::HouseAd> adverts = Marlo::ParseHouseAds(Resources::LoadText("Ads/AdsGP").value_or(""));
  Marlo::HouseAd shown;
};

void BuildViews(Object& root) {
  auto& network = root.Add<LocalNetworkView>();
  network.player = root.Add<VideoPlayer>();

  Object& bannerCanvas = AddCanvas(&root, "bannerCanvas", CanvasOrder::AdvertBanner).object;
  Object& banner =
      AddImage(bannerCanvas, "banner", Across(0, kBannerHeight / 2, kBannerHeight), nullptr, theme::kInk).object;
  kit::Picture(banner, "picture", Fill(), Resources::LoadSprite("Ads/banner"));
  // Stays hidden until bannerChanged reports true.
  banner.SetActive(false);
  network.banner = banner.Add<Button>();

  Canvas& viewCanvas = AddCanvas(&root, "view", CanvasOrder::Advert);
  viewCanvas.KeepUpright();
  Object& view = viewCanvas.object;
  view.SetActive(false);
  network.view = view;
  advert::AddStage(view, "stage");
  network.surface = advert::AddSurface(view, "surface");
  const advert::InfoCard card = advert::AddInfoCard(view);
  network.iconImage = card.iconImage;
  network.gameName = card.gameName;
  network.timerText = advert::AddTimer(view, At({0, advert::kTimerPlace.position.y}, advert::kTimerPlace.size));
  network.btnVisit = AddRect(view, "btnVisit", advert::kTapPlace).Add<Button>();
  network.btnSkipAd = kit::QuietButton(view, "btnSkipAd", At({232, advert::kTimerPlace.position.y}, {140, 68}), "Skip");
  network.btnCloseAd = kit::CloseButton(view, "btnCloseAd", advert::kClosePlace);
  advert::Beside(*network.timerText->object.Parent(), 1, 470);
  advert::Beside(network.btnSkipAd->object, 1, 370);
  advert::Beside(network.btnCloseAd->object, 1, 470);
  kit::PopIn(network.btnCloseAd->object);
  network.btnSkipAd->OnClick(network, PlayTapSound);
  network.btnCloseAd->OnClick(network, PlayTapSound);
}

}  // namespace

void AddLocalNetworkViews() {
  // The view outlives its level, so a later entry finds Instance set and must not build a second
  // one that answers the same signals.
  if (Network().IsLocal() && !LocalNetworkView::Instance) Instantiate({"LocalAdNetwork", BuildViews});
}
