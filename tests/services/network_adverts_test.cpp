/*
 * Plays adverts from the local network, which ends each one as the test has scripted it, and
 * checks the reward, the counters and the events that follow. A request goes through AdViewer,
 * which shows a network video or, at certain counts, a house advert, and its result lands in the
 * fixture's answers. After an advert the next one needs a moment to load, so the tests wait about
 * 0.2 seconds before they ask again.
 */
#include "engine/scene/levels.h"
#include "services/adverts/mobile_ads_manager.h"
#include "services/adverts/video_ads_manager.h"
#include "services_test.h"

using namespace Marlo;
using namespace testing;

namespace {

using NetworkAdverts = ServicesTest;
using Format = platform::AdMediation::Format;

TEST_F(NetworkAdverts, AVideoWatchedToItsEndPaysAndASkippedOneDoesNot) {
  LaunchWithNetwork();
  AskForReward("CoinShort");
  game.Wait(5.5);
  EXPECT_FALSE(game.CanTap("btnCloseAd"));
  WatchAdvert();
  EXPECT_THAT(TakeEvents(), ElementsAre("CoinShortAdWatchCalled", "gae_RewadwatchClicked", "CoinShortOnlineAdOpen",
                                        "gae_RewadwatchShow", "CoinShortOnlineAdComplete", "gae_Rewadwatchcompleted"));

  game.Wait(0.2);
  // An empty source leaves the first event without a prefix, while the event of the opening advert
  // falls back to "DefaultAdSource".
  AskForReward("");
  game.TapWhenReady("btnSkipAd");
  game.Wait(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("AdWatchCalled", "gae_RewadwatchClicked", "DefaultAdSourceOnlineAdOpen",
                                        "gae_RewadwatchShow"));

  WatchNetworkVideo(Ending::Fail);
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  // The watched, the skipped and the failed video all count, although just the first one paid.
  EXPECT_EQ(Prefs().GetInt("videoAdsImpression"), 3);
  EXPECT_EQ(Prefs().GetInt("AdCounter"), 3);
}

TEST_F(NetworkAdverts, AListedCountForcesOneHouseAdvert) {
  LaunchWithNetwork({.preferences = {{"videoAdsImpression", 3}}});
  AskForReward();
  WatchAdvert();
  EXPECT_THAT(TakeEvents(), AllOf(Contains("TestForcedCrossPromo"), Not(Contains("TestOnlineAdOpen"))));
  // The count that forced the house advert is stored, so it does not force another: the two
  // requests that follow go to the network.
  EXPECT_EQ(Prefs().GetInt("LastForcedCrossPromoIndex"), 3);

  WatchNetworkVideo(Ending::Reward);
  WatchNetworkVideo(Ending::Reward);
  EXPECT_THAT(TakeEvents(), Contains("TestOnlineAdComplete").Times(2));
  EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(NetworkAdverts, LateAndRepeatedEventsPayNothing) {
  LaunchWithNetwork();
  auto& events = TheDevice().Adverts().EventsOf(Format::Rewarded);
  WatchNetworkVideo(Ending::Skip);
  // No video is open at this point, so the reward belongs to nobody. It must neither answer the
  // finished request again nor be kept for the next one, which is skipped and has to answer false.
  events.rewardReceived.emit();
  events.hidden.emit();
  WatchNetworkVideo(Ending::Skip);
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(Prefs().GetInt("videoAdsImpression"), 2);
}

TEST_F(NetworkAdverts, StartingTwiceAnswersEachEventOnce) {
  Launch({.preferences = {{"gameOpenCounter", 5}}, .settings = {{"advertNetwork", "local"}}});
  game.Wait(0.1);
  // If the second start connected the handlers again, each event would be handled twice: two load
  // events below and an AdCounter of 2 after one video.
  VideoAdsManager::Instance->Init();
  game.Wait(4);
  EXPECT_THAT(TakeEvents(), Contains("gae_InterstitialLoad").Times(1));
  WatchNetworkVideo(Ending::Reward);
  EXPECT_EQ(Prefs().GetInt("AdCounter"), 1);
}

TEST_F(NetworkAdverts, ACallerThatFailsDoesNotStopTheNextLoad) {
  LaunchWithNetwork();
  TheDevice().Adverts().Script(Ending::Reward);
  // The answer is given while the network's event is being handled. An exception that broke off
  // that handling would leave no video loaded for the next request.
  AdViewer::Instance().ShowVideoAdOrCrossPromo([](bool) { throw std::runtime_error("gone"); }, "Test");
  game.Wait(0.2);
  EXPECT_THAT(TakeErrors(), ElementsAre("gone"));
  EXPECT_TRUE(VideoAdsManager::Instance->IsVideoAdsAvailable());
}

TEST_F(NetworkAdverts, FailedLoadsAreRetriedAtOnceUpToTheListsLengthThenEveryTenSeconds) {
  for (const auto& [list, counts] : {std::pair{"701", std::array{1, 2}}, {"701,801,701", std::array{3, 5}}}) {
    Launch({.preferences = {{"gameOpenCounter", 5}}, .remote = {{"adSearchOrder2", list}}});
    int failures = 0;
    // Connected before the first frame after the launch, so that no failure is missed. One entry
    // in the list gives 1 failure in ten seconds and 2 in twenty; three entries give 3 and 5.
    TheDevice().Adverts().EventsOf(Format::Rewarded).loadFailed.connect([&] { ++failures; });
    game.Wait(10);
    EXPECT_EQ(failures, counts[0]) << list;
    game.Wait(10);
    EXPECT_EQ(failures, counts[1]) << list;
  }
}

TEST_F(NetworkAdverts, AnInterstitialIsCountedWhenAskedForAndAnsweredWhenItCloses) {
  LaunchWithNetwork();
  MobileAdsManager& manager = MobileAdsManager::GetInstance();
  manager.ShowInterstitial(NoteAnswer());
  EXPECT_EQ(Prefs().GetInt("IntAdCounter"), 100001);
  EXPECT_THAT(answers, IsEmpty());
  WatchAdvert();

  // Asked for too soon, this one is refused: it answers false at once and leaves the counter
  // alone. The failing one below is accepted first and so does count, which makes 100002 after
  // three requests.
  manager.ShowInterstitial(NoteAnswer());
  EXPECT_THAT(answers, ElementsAre(true, false)) << "the next one is still loading";
  game.Wait(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("gae_InterstitialShow", "gae_InterstitialCompleted", "gae_InterstitialLoad"));

  TheDevice().Adverts().Script(Ending::Fail);
  manager.ShowInterstitial(NoteAnswer());
  game.Wait(0.2);
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_EQ(Prefs().GetInt("IntAdCounter"), 100002);
}

TEST_F(NetworkAdverts, TheBannerFollowsItsSwitchAndStaysHiddenOnceHidden) {
  LaunchWithNetwork();
  EXPECT_FALSE(game.CanTap("bannerCanvas/banner"));

  LaunchWithNetwork({.remote = {{"BannerStatus", "1"}}});
  EXPECT_TRUE(game.CanTap("bannerCanvas/banner"));
  MobileAdsManager::GetInstance().HideBanner();
  // Entering the level again must not bring back a banner that was hidden, though its switch is
  // still on.
  Levels::Load(0);
  game.Wait(2);
  EXPECT_FALSE(game.CanTap("bannerCanvas/banner"));
}

}  // namespace
