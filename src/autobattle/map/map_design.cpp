/*
 * Shows the campaign's map and leads from it to the choice of a team. OnCreate takes the current
 * battle's map, or the last campaign map when there is none, then adds scenery, buttons and dots.
 * The current battle is marked last, as that needs its button in allBtnBattles. Battles are
 * addressed by their index in the map's lists, and a button carries that index as its name. A tap
 * on a battle or on the fight button ends in battleCallBack, which lets only a running battle
 * through.
 */
#include "autobattle/map/map_design.h"

#include "autobattle/campaign.h"
#include "autobattle/fight_button.h"
#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/store_panel.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "shell/hub/ui_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr int kBattlesPerMap = 10;
constexpr int kDotsPerStep = 3;
/// Over the scenery and under the buttons.
constexpr int kDotsChildIndex = 5;

/// Along and across, in the bends of the first map's route. Every second map mirrors it.
constexpr std::array<Vec2, 3> kLandmarkPlaces{{{365, 125}, {680, 495}, {1010, 150}}};

bool IsPortrait() { return AppDelegate::sharedManager().isPortraitEnable; }

// Places are kept as along and across. Upright, the way along is y, so (365, 125) becomes (125,
// 365).
Vec2 OnMap(Vec2 alongAndAcross, bool isPortrait) {
  return isPortrait ? Vec2(alongAndAcross.y, alongAndAcross.x) : alongAndAcross;
}

Sprite MapSprite(std::string_view name) {
  return Resources::LoadSprite(fmt::format("{}{}", Constants::folderResourcesImagesFightMapDesign, name));
}

}  // namespace

// Maps 1 to 4 get 1, 3, 5 and 7, and the number after it is the second background. From map 5 on
// it is 1 again.
int MapDesign::FirstBackground(int mapId) { return 2 * mapId - 1 < 8 ? 2 * mapId - 1 : 1; }

// Each ten battles fill one length of the map, and `location` counts from the start of its length.
// Index 23 at "365,125" lies 2 * kMapLength + 365 along. A location that isn't two numbers gives
// the origin.
Vec2 MapDesign::BattlePosition(std::string_view location, int index, bool isPortrait) {
  const std::vector<std::string> parts = Split(location, ",");
  if (parts.size() != 2) return {};
  const std::optional<float> along = TryParseFloat(parts[0]);
  const std::optional<float> across = TryParseFloat(parts[1]);
  if (!along || !across) return {};

  return OnMap({static_cast<float>(index / kBattlesPerMap) * kMapLength + *along, *across}, isPortrait);
}

Vec2 MapDesign::PositionOf(int index) const {
  return BattlePosition(mapData->allBattleInfo[index]->battle_location, index, IsPortrait());
}

void MapDesign::OnCreate() {
  sharedInstance = this;
  btnCross->OnClick(*this, [this] {
    PlayTapSound();
    CrossCallBack();
  });
  Prefs().SetInt("newBattleUnlocked", 0);

  const MapRef current = campaign::CurrentBattle();
  if (current) current->CreateOpponents();
  mapData = current ? current : MapData::Create(DBMapInfo::GetAllMapInfo(BattleType::Campaign).back()->map_id);
  LoadScenery();

  const int battles = std::ssize(mapData->allBattleInfo);
  for (int index = 0; index < battles; ++index) AddBattleButton(index);
  // Rounds up to whole lengths: 10 battles take one, 11 take two. An empty list still gets one,
  // since -1 / 10 is 0.
  mapDesignScorll->SetContentLength(static_cast<float>((battles - 1) / kBattlesPerMap + 1) * kMapLength);
  mapDesignScorll->SetNormalizedPosition(0);

  btnFight->object.SetActive(current != nullptr);
  if (current) MarkCurrentBattle(current->GetBattleIndex());
}

void MapDesign::OnDisable() {
  mapDesignScorll->SetNormalizedPosition(0);
  // Rewound before they are killed, so that neither button is left half grown or half grey.
  animBattle.Rewind().Kill();
  animFight.Rewind().Kill();
}

void MapDesign::LoadScenery() {
  txtMapName->text = mapData->mapInfo.map_name;
  const int first = FirstBackground(mapData->mapId);
  imgMapBackground1->sprite = MapSprite(fmt::format("bg-map-design-{}", first));
  imgMapBackground2->sprite = MapSprite(fmt::format("bg-map-design-{}", first + 1));

  // Turns the background back into a number from 1 to 4: 1 gives 1, 7 gives 4. Map 5 thus shares
  // its landmarks with map 1.
  const int region = (first + 1) / 2;
  for (size_t index = 0; index < landmarks.size(); ++index) {
    Vec2 place = kLandmarkPlaces.at(index);
    if (region % 2 == 0) place.y = kMapBreadth - place.y;
    landmarks[index]->sprite = MapSprite(fmt::format("landmark-{}-{}", region, index + 1));
    landmarks[index]->object.SetLocalPosition({OnMap(place, IsPortrait()), 0});
  }
}

// The index is used for allBattleInfo and allMyBattle alike, so both lists must keep the same
// order.
void MapDesign::AddBattleButton(int index) {
  const DBMyBattle& progress = mapData->allMyBattle[index];
  const bool isUnlocked = progress.is_unlock != 0;

  Object& button = *allBtnBattles.emplace_back(Instantiate(prefabBattle, &mapDesignScorll->content->object));
  button.name = std::to_string(index);
  button.SetLocalPosition({PositionOf(index), 0});
  button.Require<Button>().OnClick(*this, [this, name = button.name] { battleCallBack(name); });
  button.GetInChildren<Text>()->text = isUnlocked ? std::to_string(progress.battleid) : "";
  button.Find("won")->SetActive(progress.is_claim == 1);

  const Sprite normal = MapSprite(isUnlocked ? "btn-map-design-play-normal" : "btn-map-design-locked");
  StorePanel::SetButtonSprite(button, normal, isUnlocked ? MapSprite("btn-map-design-play-selected") : normal);
  if (normal) button.Require<Rect>().SetSize(Vec2(normal->width, normal->height));

  // The first battle has none before it to lead from, and no dots lead to a locked one.
  if (isUnlocked && index > 0) AddDots(PositionOf(index - 1), PositionOf(index));
}

// Divides the way into four, so that no dot falls on either end: from 0 to 400 they stand at 100,
// 200 and 300.
void MapDesign::AddDots(Vec2 from, Vec2 to) {
  for (int step = 1; step <= kDotsPerStep; ++step) {
    Object& dot = *allImgDot.emplace_back(Instantiate(imgDot, &mapDesignScorll->content->object));
    dot.name = std::to_string(allImgDot.size());
    dot.SetLocalPosition({Lerp(from, to, static_cast<float>(step) / (kDotsPerStep + 1)), 0});
    dot.SetSiblingIndex(kDotsChildIndex);
  }
}

void MapDesign::MarkCurrentBattle(int index) {
  const Ref<Object> button = allBtnBattles[index];
  animBattle = tween::Sequence(*this)
                   .Insert(0.2f, tween::Scale(button, 1.2f, 0.4f))
                   .Append(tween::Scale(button, 1, 0.4f))
                   .SetLoops(kForever);

  scrollMoveLocation = PositionOf(index);
  Object& fight = btnFight->object;
  // With the battle's own name, a tap here goes through the same check as one on its button.
  fight.name = button->name;
  fight.SetSiblingIndex(fight.Parent()->ChildCount());
  fight.SetLocalPosition({scrollMoveLocation - Vec2(0, 60), 0});
  btnFight->OnClick(*this, [this] { battleCallBack(btnFight->object.name); });
  animFight = campaign::Blink(*btnFight);
  RevealCurrentBattle();
}

// Leaves the view alone when the battle already shows near the start, short of the last 240 units.
void MapDesign::RevealCurrentBattle() {
  constexpr float kHeaderRoom = 240;
  ScrollView& view = *mapDesignScorll;
  const float along = IsPortrait() ? scrollMoveLocation.y : scrollMoveLocation.x;
  if (along < view.ViewLength() - kHeaderRoom) return;

  // Brings the battle to the middle, but not past the end: in a view of 1000, one at 1500 asks for
  // 1000, and a limit of 800 makes it 800.
  const float travel = std::min(along - view.ViewLength() / 2, view.MaxPosition());
  // Upright, the scroll position runs against the route, so a travel of 300 out of 800 becomes
  // 500.
  view.ScrollTo(IsPortrait() ? view.MaxPosition() - travel : travel, 0.6f);
}

void MapDesign::battleCallBack(std::string_view strTag) {
  const int index = ParseInt(strTag);
  // The range is checked before the list is read, since the index comes out of a name.
  if (index < 0 || index >= std::ssize(mapData->allMyBattle) || !mapData->allMyBattle[index].IsRunning()) return;

  PlayTapSound();
  startBattle();
}

void MapDesign::startBattle() {
  // mapData is still read after this has called Destroy, so the component must live on until the
  // method returns.
  CrossCallBack();
  mapData->PrepareFight();
  UIManager::sharedInstance->OnClickChooseTeam();
}

void MapDesign::CrossCallBack() {
  object.Destroy();
  UIManager::sharedInstance->LoadStorePanel(Panel::OVN);
}
