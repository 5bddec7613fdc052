/*
 * Plays the start screen through taps, frames and waits, and checks what its coin claims, alerts,
 * panels, sound switch, creatures and translations show or keep. Shell launches in SetUp and
 * remembers the balance, so that credits can be measured against it. PanelEntrance launches inside
 * its tests instead, since one of them needs a new window size for each launch, and it follows a
 * panel's entrance frame by frame. One test reads a translation table without any game.
 */
#include "core/delimited_text.h"
#include "core/localization/localization_manager.h"
#include "core/store_panel.h"
#include "data/player/resources_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/ui/elements.h"
#include "engine/ui/inspection.h"
#include "shell/alerts/alert_view_manager.h"
#include "shell/claim/resource_claim_animation.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/creatures/texture_transition.h"
#include "shell/hub/ui_manager.h"
#include "shell/kit/kit.h"
#include "shell/kit/kit_button.h"
#include "support/game_test.h"

#include "engine/render/texture.h"

namespace {

using testing::ElementsAre;

class Shell : public GameTest {
 protected:
  void SetUp() override {
    LaunchToStartScreen();
    coins = game.Coins();
  }
  // Starts a claim that flies to a counter made for it, and returns before the coins are credited.
  // Each call adds one more counter to the canvas, and the reference lasts as long as that
  // counter's object.
  Text& Claim(int amount) {
    Object& canvas = *UIManager::sharedInstance->Canvas;
    Text& counter = kit::Heading(canvas, "counter", At({0, 300}, {200, 50}), "");
    ResourceClaimAnimation::Instance->PlayResourceClaimAnimationModified(1, 25, canvas, counter.object, canvas,
                                                                         counter.object, amount);
    return counter;
  }

  int coins = 0;
};

TEST_F(Shell, AClaimFliesTenIconsAndCreditsAfterOneSecond) {
  Claim(100);
  game.Wait(0.95);
  EXPECT_EQ(game.Find("resourceSprite").size(), 10u);
  EXPECT_EQ(game.Coins(), coins);
  game.Wait(0.1);
  EXPECT_EQ(game.Coins(), coins + 100);
  game.Wait(0.75);
  EXPECT_THAT(game.Find("resourceSprite"), testing::IsEmpty());
}

// Frame by frame, a counter shows the old balance, then only numbers between, rising, then the new one.
TEST_F(Shell, AClaimsCounterCountsFromTheOldBalanceToTheNewAsItsIconsLand) {
  // Each with the least number of texts that it shows; the short format hides a small change to a large balance.
  for (const auto& [before, amount, texts] :
       {std::tuple{20, 7, 5u}, {500, 100, 7u}, {9950, 100, 4u}, {914397, 10, 1u}, {2'000'000'000, 30'000'000, 3u}}) {
    SCOPED_TRACE(amount);
    // Adds the difference, negative if need be, so the balance becomes exactly the case's first
    // number: from 600 down to 20 it adds -580.
    ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, before - game.Coins(), true);
    Text& counter = Claim(amount);
    counter.text = StorePanel::GetStringFromValue(before);

    std::vector<std::string> shown{counter.text};
    for (int frame = 0; frame < 2 * 60; ++frame) {
      game.RunFrame();
      if (counter.text != shown.back()) shown.push_back(counter.text);
    }
    // Turns a short text back into a number: 12 K loses its last two characters and gives 12 *
    // 1000. Texts are compared by value, since as text 9 would sort after 10.
    const auto value = [](const std::string& text) {
      const int64_t unit = text.ends_with(" K") ? 1000 : text.ends_with(" M") ? 1'000'000 : 1;
      return unit * ParseInt(unit == 1 ? text : text.substr(0, text.size() - 2));
    };
    EXPECT_EQ(shown.front(), StorePanel::GetStringFromValue(before));
    EXPECT_EQ(shown.back(), StorePanel::GetStringFromValue(before + amount));
    EXPECT_GE(shown.size(), texts);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(value(shown[i - 1]), value(shown[i])) << shown[i];
    counter.object.Destroy();
  }
}

TEST_F(Shell, EveryClaimIsCreditedOnceWhateverOverlapsOrEndsIt) {
  // The amounts are powers of two, so a wrong total tells which claim went astray: 5 in place of 7
  // would mean that the 2 was lost.
  Claim(1);
  Claim(2);
  game.Wait(0.7);
  // Destroys the target while two other claims are under way; its 4 coins still count.
  Claim(4).object.Destroy();
  game.Wait(3);
  EXPECT_EQ(game.Coins(), coins + 7);

  Claim(8);
  // The level goes in mid-claim, and further down the whole game does. Neither may cost coins: 7 +
  // 8 = 15, then 15 + 16 = 31.
  Levels::Load(0);
  game.Wait(3);
  EXPECT_EQ(game.Coins(), coins + 15);

  Claim(16);
  EXPECT_EQ(game.Relaunch().Coins(), coins + 31);
}

TEST_F(Shell, AnAlertCoversTheScreenAndReportsItsButtonButNotItsCross) {
  std::vector<std::pair<int, int>> answers;
  AlertViewManager& alerts = *AlertViewManager::Instance;
  alerts.callBack.connect([&](int tag, int button) { answers.emplace_back(tag, button); });
  for (const char* button : {"btnExitAlertView", "LATER"}) {
    alerts.Raise(7, "Title", "Message", {"BUY", "LATER"});
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("btnPlayMultiple"));
    game.Tap(button);
    EXPECT_TRUE(game.CanTap("btnPlayMultiple"));
  }
  // Buttons count from 1, so LATER is 2. The cross closed the first alert without an answer, which
  // is why a single pair is left.
  EXPECT_THAT(answers, ElementsAre(std::pair(7, 2)));
}

TEST_F(Shell, TheHubReshowsRemakesOrForgetsAPanelByItsId) {
  UIManager& hub = *UIManager::sharedInstance;
  const Template blank{"blank", [](Object&) {}};
  hub.buyProductPanelPrefab = hub.ovnMapPanelPrefabs = hub.adRequestPanel = blank;

  Object* shop = hub.LoadStorePanel(2);
  // Panel 2 is kept when hidden: loading it again must give the same object, shown. Once it is
  // destroyed, the hub must no longer know it a frame later.
  shop->SetActive(false);
  EXPECT_EQ(hub.LoadStorePanel(2), shop);
  EXPECT_TRUE(shop->IsActive());
  shop->Destroy();
  game.RunFrame();
  EXPECT_EQ(hub.GetPanel(2), nullptr);

  // Panels 10 and 107 are made anew at each load. The old pointer serves only as an address to
  // compare and must not be followed.
  const Object* first = hub.LoadStorePanel(10);
  EXPECT_NE(hub.LoadStorePanel(10), first);
  EXPECT_NE(hub.GetPanel(10), first);
  EXPECT_NE(hub.LoadStorePanel(107), hub.LoadStorePanel(107));
  EXPECT_EQ(hub.LoadStorePanel(6), nullptr);
}

TEST_F(Shell, EveryPanelOfTheStartScreenOpensByItsId) {
  const std::pair<int, const char*> panels[]{{1, "Home"},
                                             {2, "BuyProduct"},
                                             {3, "ProductUpgrade"},
                                             {4, "BookProduct"},
                                             {5, "NewChooseTeam"},
                                             {7, "MapDesign"},
                                             {8, "BuyProductLand"},
                                             {9, "BuyFarm"},
                                             {10, "OVNMap"},
                                             {11, "PanelQuest"},
                                             {12, "AdsLoaderMini"},
                                             {50, "PanelLandLayout"},
                                             {101, "StartPanel"},
                                             {104, "PanelZAVBuyProduct"},
                                             {105, "ProductEvolve"},
                                             {107, "AdRequestPanel"},

                                             {150, "PanelVictoryIAP"},
                                             {152, "PGBoard"}};
  for (const auto& [id, name] : panels) {
    // Each panel gets a new level, so none opens on top of the last, and TakeErrors empties the
    // list, so an error is laid to the panel that caused it.
    Levels::Load(0);
    game.Wait(0.05);
    EXPECT_EQ(UIManager::sharedInstance->LoadStorePanel(id)->name, name);
    game.Wait(0.05);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
  }
}

// A piece that its screen draws larger, as a wide advert's way out, springs up to that size every time it shows.
TEST_F(Shell, APieceThatSpringsUpComesToRestAtItsOwnSize) {
  Object& piece = AddRect(*UIManager::sharedInstance->Canvas, "piece", At({}, {80, 80}));
  piece.SetLocalScale(1.6f);
  kit::PopIn(piece);
  for (int showing = 0; showing < 2; ++showing) {
    game.RunFrame();
    EXPECT_LT(piece.LocalScale().x, 1.2f);
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(piece.LocalScale().x, 1.6f);
    // The game runs one frame with the piece hidden; the next showing must then start small again.
    piece.SetActive(false);
    game.RunFrame();
    piece.SetActive(true);
  }
}

TEST_F(Shell, TheSoundSwitchMutesTheGameAndIsKept) {
  game.Tap("btnSettings");
  game.TapWhenReady("btnSoundOn");
  EXPECT_EQ(Audio::MasterVolume(), 0);
  game.Relaunch().Wait(1);
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_EQ(Prefs().GetInt("virbration", -1), 1);
}

TEST_F(Shell, TheFactoryDressesACreatureForItsAge) {
  struct Case {
    int id, age;
    const char* skin;
    float scale;
  };
  // The skin changes with age from a to c, and the scales fit 0.7 + 0.05 * age: 0.75 at 1, 0.9 at
  // 4, 1.05 at 7. Creature 1 is dressed in a skin of 2808.
  for (const Case& each : {Case{2375, 1, "Animal/2375/2375a", 0.75f},
                           {2375, 4, "Animal/2375/2375b", 0.9f},
                           {2375, 7, "Animal/2375/2375c", 1.05f},
                           {1, 0, "Animal/2808/2808b", 1}}) {
    Object& model = AnimPreFabsList::Instance->GetAnimObject(each.id, each.age, false);
    game.RunFrame();
    EXPECT_EQ(model.GetInChildren<SkinnedMeshRenderer>()->material.texture->name, each.skin);
    EXPECT_EQ(model.Child(0).LocalScale().x, each.scale);
  }
}

TEST_F(Shell, AFlareWidensOneCreatureAndNotItsTwin) {
  Object& fat = AnimPreFabsList::Instance->GetAnimObject(2808, false);
  Object& twin = AnimPreFabsList::Instance->GetAnimObject(2808, false);
  game.RunFrame();
  fat.GetInChildren<SkinnedMeshFlareDeformer>()->Multiplier = 2;
  game.Wait(0.1);
  // The twin supplies the plain size. If both shared one mesh, it would be widened too and the
  // comparison would fail. The third axis stays: a corner at (1, 1, 3) goes to (2, 2, 3).
  const Vec3 plain = twin.GetInChildren<MeshRenderer>()->mesh->GetBounds().max;
  EXPECT_LT(glm::distance(fat.GetInChildren<MeshRenderer>()->mesh->GetBounds().max, plain * Vec3(2, 2, 1)), 1e-3f);
}

TEST_F(Shell, EveryLanguageHasEveryKeyWithItsNumberAndItsGlyphs) {
  // A copy, because the loop relaunches the game in other languages and still needs the English
  // keys.
  const TextTable english = LocalizationManager::getInstance().valueMap;
  for (const char* language : {"French", "German", "Spanish", "Arabic"}) {
    game.options.device.language = language;
    game.Relaunch();
    EXPECT_NE(Localize("Killed in Action"), "Killed in Action");
    for (const auto& [key, text] : english) {
      EXPECT_TRUE(LocalizationManager::getInstance().valueMap.contains(key)) << language << key;
      // As many pieces means as many places for a number. A translation that dropped one %d would
      // come out a piece short.
      EXPECT_EQ(Split(Localize(key), "%d").size(), Split(key, "%d").size()) << language << key;
      EXPECT_FALSE(ui::HasMissingGlyphs(Localize(key))) << language << key;
    }
  }
  // Arabic is still loaded from the last turn of the loop. Its letters are expected in their
  // joined forms and in the order they are drawn from the left, so the last letter comes first;
  // Sentence turns the words round likewise.
  EXPECT_EQ(Localize("You"), "\uFE96\uFEE7\uFE83");
  EXPECT_EQ(Sentence({"first", "last"}), "last first");
  EXPECT_EQ(Localize("No such key"), "No such key");
}

TEST(Translations, TheTableKeepsQuotedCommasTheFirstRowOfAKeyAndNoShortRows) {
  // The second row for a loses to the first, and short is dropped for having two columns of three.
  // The header counts as a row, hence key with french.
  const CSVLoader table{
      "\"key\",\"english\",\"french\"\r\n\"a\",\"x\", \"un, deux\"\r\n\"a\",\"y\",\"z\"\n\"short\",\"s\"\n"};
  EXPECT_TRUE(table.CheckAvailableLanguage("French"));
  EXPECT_THAT(table.GetDictionaryValues("french"), ElementsAre(std::pair("a", "un, deux"), std::pair("key", "french")));
  EXPECT_THAT(table.GetDictionaryValues("german"), testing::IsEmpty());
}

}  // namespace

namespace {

/// A panel springs up, and its entrance may swell it beyond its size for a moment: never beyond the screen's edge.
class PanelEntrance : public GameTest {
 protected:
  /// The most, in screen pixels, that anything whose path holds `part` stands out of the screen while it comes in.
  float MostBeyondTheEdge(Panel id, std::string_view part) {
    UIManager::sharedInstance->LoadStorePanel(static_cast<int>(id));
    const Box screen{Vec2(0), Screen::Size()};
    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
      game.RunFrame();
      for (const Element& element : ScreenElements()) {
        if (element.alpha <= 0 || element.GetObject().Path().find(part) == std::string::npos) continue;
        Box box = element.transform(element.bounds);
        // What a list shows of its rows.
        if (!element.clip.Contains(screen)) box = box.Within(element.clip);
        if (box.IsEmpty()) continue;
        // Distances out of each side, of which the largest counts: on a screen 540 wide, a box
        // from -3 to 541 gives 3. As the search starts at 0, the result is never negative.
        most = std::max({most, -box.min.x, -box.min.y, box.max.x - screen.max.x, box.max.y - screen.max.y});
      }
    }
    return most;
  }
};

TEST_F(PanelEntrance, AQuickTapShowsOnItsButtonAndTheDialogItOpensDimsTheScreenAsItComes) {
  LaunchToStartScreen();
  const KitButton& quests = game.Find("btnLoadQuest").at(0)->Require<KitButton>();
  const float rest = quests.face->object.LocalPosition().y;
  game.Tap("btnLoadQuest");
  // The tap is over when this starts, yet the face must stay down for five frames, or the player
  // would hardly see it pressed.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_LT(quests.face->object.LocalPosition().y, rest - 1) << "frame " << frame << " after the tap";
    game.RunFrame();
  }
  EXPECT_LT(SharpestChange(90, [this] { return game.Find("PanelQuest").size() == 1 && game.CanTap("btnCross"); }), 0.2)
      << "the quests cut in";
  // SharpestChange also ends after 90 frames with no dialog, so its small result alone proves
  // nothing.
  EXPECT_FALSE(game.Find("PanelQuest").empty());
}

TEST_F(PanelEntrance, NoDialogNorTheKeyBoardsCardIsCutByTheScreensEdgeWhileItSpringsUp) {
  for (const platform::WindowSize window : {platform::WindowSize{540, 960}, {960, 540}}) {
    game.options.window = window;
    LaunchToStartScreen({.preferences = {{"gameOpenCounter", 1}}});
    const std::tuple<Panel, std::string_view, const char*> springs[]{{Panel::Quest, "/room/", "quests"},
                                                                     {Panel::Home, "/room/", "harbour"},
                                                                     {Panel::RewardRequest, "/room/", "advert offer"},
                                                                     {Panel::PGBoard, "/imgItemsBackBg", "key board"}};
    for (const auto& [id, part, name] : springs) {
      SCOPED_TRACE(testing::Message() << name << " at " << window.width << " x " << window.height);
      Levels::Load(0);
      game.Wait(0.1);
      EXPECT_LE(MostBeyondTheEdge(id, part), 0.5f);
    }
    // Quits so that the next turn launches with its own window size.
    game.Quit();
  }
}

}  // namespace
