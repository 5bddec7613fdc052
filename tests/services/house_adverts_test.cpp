/*
 * Follows the game's own adverts from the catalogue to the screen: the full-screen advert that
 * pays a reward, the tile on the start screen and the small panel on a return to the level.
 * AskForReward opens an advert and the outcome arrives in the fixture's answers, while links and
 * events show what was reported outside. The tile depends on the stored count of games and on the
 * device being online, so the tests about it set TotalGameCount before they launch. The layout
 * tests compare the corners of drawn objects, so they hold for positions as they come out and not
 * as they were set.
 */
#include "arena/match/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "meta/start/start_panel.h"
#include "services/cross_promo/ad_loader.h"
#include "services/cross_promo/ads_library.h"
#include "services/cross_promo/ads_loader_mini.h"
#include "services/cross_promo/cp_mini_rect_view.h"
#include "services_test.h"

using namespace Marlo;
using namespace testing;

namespace {

class HouseAdverts : public ServicesTest {
 protected:
  // Looked up afresh at each call, because a test may launch several times and a reference kept
  // from an earlier launch would point into a game that is gone.
  static AdsLibrary& Library() { return AdLoader::Instance->object.Require<AdsLibrary>(); }
  bool SeesTile() const { return game.CanTap("CPPanel/onClickAdButton"); }
};

TEST_F(HouseAdverts, WithoutANetworkTheHouseAdvertRunsTenSecondsAndPaysOnce) {
  LaunchToStartScreen();
  TakeEvents();
  // A copy, taken before the advert runs, so that the expected name, link and tag do not depend on
  // what the library selects later.
  const HouseAd ad = *Library().selectedAd;
  const std::string tag = ad.EventTag(true);
  // With the game's time stopped, the countdown below can move on only if it runs on real time.
  Time::SetScale(0);

  AskForReward();
  EXPECT_EQ(game.Text("timerText"), "10 s Remaining");
  game.Wait(1.1);
  EXPECT_EQ(game.Text("timerText"), "9 s Remaining");
  EXPECT_EQ(game.Text("gameName"), ad.name);
  EXPECT_FALSE(game.CanTap("onClickEndCardButton"));

  // This makes 9.6 seconds in all: the end card can be tapped, but the advert can't be closed and
  // nothing is paid. The 0.8 seconds after the tap pass the tenth second, at 10.4.
  game.Wait(8.5);
  game.Tap("onClickEndCardButton");
  // The referrer is one value of the link, so its own = and & are escaped as %3D and %26.
  // Unescaped, the & would end it after utm_source.
  EXPECT_THAT(TheDevice().OpenedLinks(),
              ElementsAre(ad.storelink + "&referrer=utm_source%3Dcom.quorbel.tidecrown%26utm_medium%3D_Marlo_AD"));
  EXPECT_FALSE(game.CanTap("closeButton"));
  EXPECT_THAT(answers, IsEmpty());

  game.Wait(0.8);
  game.Tap("closeButton");
  // A second tap on the same button must find nothing, or the reward could be paid twice.
  EXPECT_FALSE(game.TryTap("adContainerPortrait/closeButton"));
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(TakeEvents(),
              ElementsAre("TestAdWatchCalled", "gae_RewadwatchClicked", "TestCrossPromoOpen", "gView_" + tag,
                          "gaeCrossPromoClickedOnline", "gURL_" + tag, "gaeCrossPromoStoreOpenOnline",
                          "TestCrossPromoComplete", "gaeCrossPromoShowCompletedOnline"));
}

TEST_F(HouseAdverts, AnOpenAdvertTakesAllInput) {
  // Two games played put the tile on the start screen too, so there is a button underneath that
  // the advert has to shut out.
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}});
  AskForReward();
  game.RunFrame();
  EXPECT_THAT(ui::PressableButtons(), ElementsAre(Field(&ui::ButtonOnScreen::path, HasSubstr("adContainerPortrait"))));
  game.Down({20, 900});
  EXPECT_FALSE(Input::WasPressed() || Input::IsHeld());
  game.Up();

  WatchAdvert();
  game.Down({1070, 5});
  EXPECT_TRUE(Input::WasPressed());
}

TEST_F(HouseAdverts, AnEmptyCatalogueStillPays) {
  Launch({.preferences = {{"gameOpenCounter", 5}}});
  game.RunFrame();
  // Emptied early in the launch, before any advert is asked for. With nothing to show, the event
  // carries an empty tag, "gView_", and the reward is still paid.
  Library().SetAds({});
  game.Wait(4);
  AskForReward();
  WatchAdvert();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(TakeEvents(), IsSupersetOf({"gView_", "gaeCrossPromoShowCompletedOffline"}));
}

TEST_F(HouseAdverts, TheDrawFollowsTheWeightsOfOtherGames) {
  LaunchToStartScreen();
  Library().SetAds(ParseHouseAds(R"({"ads": [
      {"name": "three", "bundleId": "a", "clipWeight": 3, "unknown": true},
      {"name": "ours", "bundleId": "com.quorbel.tidecrown", "clipWeight": 9},
      {"name": "blank", "bundleId": " ", "clipWeight": 9},
      {"name": "never", "bundleId": "b"},
      {"name": "five", "bundleId": "c", "clipWeight": 5}]})"));
  // Each entry is the first and last number that draw its advert. The game itself and the blank id
  // are left out; "three" holds 0 to 2, "never" has no weight and so the empty range 3 to 2, and
  // "five" holds 3 to 7.
  EXPECT_THAT(Library().adsWeight, ElementsAre(FieldsAre(0, 2), FieldsAre(3, 2), FieldsAre(3, 7)));

  std::map<std::string, double> drawn;
  for (int i = 0; i < 800; ++i) ++drawn[Library().Draw()->name];
  // Of 8 numbers 5 belong to "five", so 800 draws give about 500 and 300. The spread is about 14,
  // which makes a miss by 60 very unlikely although the draw is random.
  EXPECT_THAT(drawn, ElementsAre(Pair("five", DoubleNear(500, 60)), Pair("three", DoubleNear(300, 60))));

  // Neither has a weight, so there is no number to draw, and the first in the list is taken.
  Library().SetAds({{.name = "first", .bundleId = "a"}, {.name = "second", .bundleId = "b"}});
  EXPECT_EQ(Library().Draw()->name, "first");
}

TEST(HouseAd, ItsTagComesFromTheStoreLink) {
  // The tag takes the value after "id=", or the whole link where there is none, drops what stands
  // before the first dot and joins the rest: com.example.seagame becomes exampleseagame. A value
  // without a dot leaves nothing.
  EXPECT_EQ(HouseAd{.storelink = "x?a=b&id=com.example.seagame"}.EventTag(true), "OwnAdON_ZEB_exampleseagame");
  EXPECT_EQ(HouseAd{.storelink = "one.two"}.EventTag(false), "OwnAdOFF_ZEB_two");
  EXPECT_EQ(HouseAd{.storelink = "id=plain"}.EventTag(true), "OwnAdON_ZEB_");
}

TEST_F(HouseAdverts, EachRegionReadsItsOwnCatalogueAndHasAllItsMedia) {
  for (const int isRegional : {0, 1}) {
    LaunchToStartScreen({.preferences = {{"IsChineseVersion", isRegional}}});
    // Ends the test on a wrong count, since the loop over an empty catalogue would check nothing
    // and pass.
    ASSERT_EQ(Library().allAdsGP.size(), 3u);
    for (const HouseAd& ad : Library().allAdsGP) {
      EXPECT_EQ(ad.storelink.starts_with("https://cn."), isRegional);
      for (const std::string& file : {ad.icon_name + ".png", ad.videoname + ".ogv", ad.endcardname + ".ogv"}) {
        EXPECT_TRUE(platform::FindAsset(ad.MediaPath(file))) << ad.MediaPath(file);
      }
    }
  }
}

TEST_F(HouseAdverts, TheTileShowsOnlineFromTheSecondGameOn) {
  for (const auto& [games, isOnline, isShown] : {std::tuple{1, true, false}, {2, false, false}, {2, true, true}}) {
    game.options.device.isOnline = isOnline;
    LaunchToStartScreen({.preferences = {{"TotalGameCount", games}}});
    EXPECT_EQ(SeesTile(), isShown) << games << " " << isOnline;
  }
}

TEST_F(HouseAdverts, TheTileIsCountedOncePerShowAndStaysAwayOnceStopped) {
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}});
  AdLoader& loader = *AdLoader::Instance;
  const auto show = [&] {
    loader.ShowCrossPromoMiniAd();
    game.Wait(0.1);
    return SeesTile();
  };
  EXPECT_TRUE(show());
  EXPECT_EQ(Prefs().GetInt("CrossPromoAdCounter"), 1);

  // All three calls fall within one frame. The last one decides, so the show in the middle must
  // not bring the tile up a moment later.
  loader.StopCrossPromoMiniVideo();
  loader.ShowCrossPromoMiniAd();
  loader.StopCrossPromoMiniVideo();
  game.Wait(0.1);
  EXPECT_FALSE(SeesTile());
  EXPECT_TRUE(show());

  // Unlike the plain stop above, a forced stop holds against further shows until an advert is
  // selected for the tile again.
  loader.ForceStopCrossPromoMiniVideo();
  EXPECT_FALSE(show()) << "its video still plays";
  loader.SelectCrossPromoMiniAd(0);
  EXPECT_TRUE(show());
  // The tile has come up three times by now: at first, after the plain stops and after the new
  // selection. The show that was cancelled and the one that was refused are not in the count.
  EXPECT_EQ(Prefs().GetInt("CrossPromoAdCounter"), 3);

  game.Tap("CPPanel/onClickAdButton");
  EXPECT_THAT(TheDevice().OpenedLinks(), ElementsAre(Library().CPMini_SelectedAd->ConversionURL()));

  // A level with nothing in it, to show that the tile does not follow the player out of the start
  // screen.
  Levels::Define("elsewhere", [] {});
  Levels::Load("elsewhere");
  game.Wait(0.1);
  EXPECT_FALSE(SeesTile());
}

TEST_F(HouseAdverts, TheRemoteSwitchMovesTheTileToTheRightEdge) {
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}, .remote = {{"CrossPromoMiniRectPosition", "2"}}});
  // Measured from the right edge, a negative x leads inwards, so the tile stands 30 units inside
  // the screen.
  const Place place = AdLoader::Instance->cpMiniRectView->CPMiniRectTransform->GetPlace();
  EXPECT_EQ(place.anchorMin, Anchor::Right);
  EXPECT_EQ(place.position, Vec2(-30, -225));
  EXPECT_TRUE(SeesTile());
}

TEST_F(HouseAdverts, NeitherTheBannerNorATileCoversTheStartScreensButtons) {
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}},
                       .remote = {{"CrossPromoMiniRectPosition", "2"}, {"BannerStatus", "1"}},
                       .settings = {{"advertNetwork", "local"}}});
  // Gives the lower and upper edge of an object in world space, where y grows upwards. Their own
  // rectangles could not be compared, as each is relative to its parent.
  const auto edges = [&](std::string_view name) {
    const Object& found = *game.Find(name).at(0);
    const Box bounds = found.Require<Rect>().Bounds();
    return std::pair(found.TransformPoint(Vec3(bounds.min, 0)).y, found.TransformPoint(Vec3(bounds.max, 0)).y);
  };
  EXPECT_GT(edges("btnPlayMultiple").first, edges("banner").second);
  EXPECT_GT(edges("CPPanel").first, edges("btnUpdateButton").second);
  EXPECT_LT(edges("CPPanel").second, edges("btnHome").first);
}

// The quests hide the tile and bring it back when they close.
TEST_F(HouseAdverts, TheTileComesBackWhenTheQuestsClose) {
  LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}});
  ASSERT_TRUE(SeesTile());
  game.Tap("btnLoadQuest");
  game.Wait(1);
  EXPECT_FALSE(SeesTile());
  game.Tap("questBg/btnCross");
  game.Wait(0.5);
  EXPECT_TRUE(SeesTile());
}

// On tall, short and wide windows the tile stands under the left column: below the Quests caption, by no more than
// the column's width from the edge, where the turning creature never reaches.
TEST_F(HouseAdverts, TheStartScreensTileStandsClearOfTheQuestsCaptionAndTheCreature) {
  for (const auto& window : {platform::WindowSize{540, 960}, {486, 1080}, {960, 540}}) {
    SCOPED_TRACE(window.width);
    game.options.window = window;
    LaunchToStartScreen({.preferences = {{"TotalGameCount", 2}}});
    ASSERT_TRUE(SeesTile());
    const auto box = [&](const Object& found) {
      const Box bounds = found.Require<Rect>().Bounds();
      return std::pair(Vec2(found.TransformPoint(Vec3(bounds.min, 0))),
                       Vec2(found.TransformPoint(Vec3(bounds.max, 0))));
    };
    const Object& tile = *game.Find("CPPanel").at(0)->Find("onClickAdButton");
    const auto [tileLow, tileHigh] = box(tile);
    const auto [badgeLow, badgeHigh] = box(*tile.Find("mark"));
    const Object& quests = *game.Find("btnLoadQuest").at(0);
    const auto [questLow, questHigh] = box(quests);
    const auto [captionLow, captionHigh] = box(*quests.Find("caption"));
    // The badge may stand out above the tile and the caption below the button, so the outermost
    // edge of each pair counts.
    EXPECT_LT(std::max(tileHigh.y, badgeHigh.y), std::min(questLow.y, captionLow.y) - 10) << "under the caption";
    EXPECT_LT(tileHigh.x, 2.2f * questHigh.x);

    // Wherever the turntable swings the creature, no point of it that is seen at the tile's height lies over the tile.
    const Object& holder = *GameManager::Instance->productHolder;
    float reach = 1e9f;
    for (const MeshRenderer* body : StartPanel::sharedInstance->animProduct->GetAllInChildren<MeshRenderer>()) {
      for (const Vec3& vertex : body->mesh->vertices) {
        // Takes the creature's present turn and the holder's position out of the point, so that
        // each turn tried below starts from the same pose. From -225 to -125 degrees in steps of 5
        // that makes 21 poses.
        const Vec3 point = glm::inverse(holder.Rotation()) * (body->object.TransformPoint(vertex) - holder.Position());
        for (float turn = -225; turn <= -125; turn += 5) {
          const Vec3 screen = Camera::Main()->WorldToScreen(holder.Position() + Euler(0, turn, 0) * point);
          // Keeps the leftmost point within the tile's height. Points above or below it may lie
          // further left without touching the tile. The tile's corners and the camera's screen
          // points are compared directly, so both must be in the same units.
          if (screen.y >= tileLow.y && screen.y <= tileHigh.y) reach = std::min(reach, screen.x);
        }
      }
    }
    EXPECT_LT(tileHigh.x, reach);
    game.Quit();
  }
}

TEST_F(HouseAdverts, TheSmallPanelOpensOnAReturnToTheLevelAndReportsNothing) {
  LaunchToStartScreen({.remote = {{"CrossPromoMiniOn", "1"}}});
  EXPECT_FALSE(AdsLoaderMini::Instance);
  // The panel is absent after the first start even with its switch on; it is the second entry to
  // the level that opens it.
  Levels::Load(0);
  game.Wait(1);
  TakeEvents();

  game.Tap("portraitContainer/onClickAdButton");
  EXPECT_THAT(TheDevice().OpenedLinks(), ElementsAre(HasSubstr("&referrer=")));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  game.Tap("portraitContainer/closeButton");
  EXPECT_FALSE(AdsLoaderMini::Instance);
}

}  // namespace
