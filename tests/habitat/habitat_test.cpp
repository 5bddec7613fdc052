/*
 * Provides the shared steps of the habitat tests: entering with a prepared save, moving the
 * keeper, handing him food and gathering coins. Moving comes in two kinds, placing him at once
 * with StandAt() and steering him by the stick with WalkTo(), which can fail when something is in
 * his way. The feeding and coin helpers build on these and on counting objects in the scene. Save
 * data has to be written before the level loads, which is the order Enter() keeps.
 */
#include "habitat_test.h"

#include "engine/scene/levels.h"
#include "engine/ui/graphic.h"
#include "habitat/coins/resource_manager.h"
#include "habitat/game_manager.h"
#include "platform/files.h"

using namespace habitat;

constexpr Vec2 kThumb{540, 400};

void HabitatTest::Enter(int coins, Scenario scenario, const std::function<void(SaveSystem::GameData&)>& prepare) {
  LaunchToStartScreen(std::move(scenario));
  // Adds the difference, which may be negative, so the total is exact whatever the launch brought.
  ResourceManager::AddCoin(coins - game.Coins());
  if (prepare) {
    // Starts from default data, so a test changes only the fields it cares about.
    SaveSystem::GameData data;
    prepare(data);
    Saves().SaveGameData(data, "GameData");
  }
  LoadLevel();
  game.Down(kThumb);
  game.Up();
}

void HabitatTest::EnterWithEverythingOpen() {
  Enter(0, {.preferences = {{"TutorialComplete", 1}}}, [](SaveSystem::GameData& data) {
    for (auto& row : data.productLandDataList) row.landUnlockPrice = 0;
    for (auto& row : data.IsLandDataList) row.islandUnlockPrice = 0;
    for (auto& row : data.IsLandPortionDataList) row.unlockPrice = 0;
  });
}

void HabitatTest::LoadLevel() {
  Levels::Load("GameScene");
  game.Wait(0.3);
}

std::string HabitatTest::TextOf(std::string_view owner, std::string_view name) const {
  return Ref(The(owner).Find(name))->Require<Text>().text;
}

// Searches for the name with its quotes, so that a longer name containing it is not counted. A log
// that does not exist yet gives 0.
int HabitatTest::Logged(std::string_view event) const {
  const std::string log = platform::ReadFile(dataFolder.path / "analytics.jsonl").value_or("");
  const std::string quoted = fmt::format("\"{}\"", event);
  int count = 0;
  for (size_t at = log.find(quoted); at != log.npos; at = log.find(quoted, at + 1)) ++count;
  return count;
}

// Puts the keeper on the ground whatever the height of the place, then runs a frame so that the
// game notices him there.
void HabitatTest::StandAt(Vec3 place) {
  Keeper().SetPosition({place.x, kGroundHeight, place.z});
  game.RunFrame();
}

bool HabitatTest::WalkTo(Vec3 place) {
  constexpr float kStride = 0.4f, kNear = 0.5f;
  const auto gap = [&] { return Vec2(place.x - Keeper().Position().x, place.z - Keeper().Position().z); };

  game.Down(kThumb);
  // The limit of strides ends the walk when the keeper is blocked: 8 units allow about 8 / 0.4 +
  // 10 = 30. The direction is taken anew each time, so he corrects his course if he slides along
  // something.
  for (int strides = 10 + static_cast<int>(glm::length(gap()) / kStride); strides > 0 && glm::length(gap()) > kNear;
       --strides) {
    game.Move(kThumb + Normalized(gap()) * 200.0f);
  }
  game.Up();
  return glm::length(gap()) <= kNear;
}

// Skips the counters and stacks the items in the order given, the first at the bottom.
void HabitatTest::Carry(std::initializer_list<FoodType> foods) {
  for (FoodType food : foods) {
    Object& item = Object::Create("carried");
    item.AddChild("model");
    Stack().ArrangeFoodOnFoodStack(item.Add<Food>(), food);
  }
}

void HabitatTest::Carry(FoodType food, int count) {
  for (int i = 0; i < count; ++i) Carry({food});
}

void HabitatTest::FeedTheFirstShark() {
  const int before = GameManager::FoodServeCount();
  Carry(FoodType::SmallFish_1, 5);
  // On the rim of its pool, on the path's side.
  StandAt(The("Land1").Position() + Vec3(5.3f, 0, 0));
  // Compares with the earlier count, so it works after any number of meals. The 35 seconds leave
  // time for a creature that has just eaten to grow hungry again.
  ASSERT_TRUE(game.WaitUntil([&] { return GameManager::FoodServeCount() > before; }, 35));
}

void HabitatTest::PickUpAllCoins() {
  // The limit on tries keeps a coin that cannot be picked up from hanging the test.
  for (int tries = 0; tries < 100 && Count("CoinPrefab") > 0; ++tries) {
    StandAt("CoinPrefab");
    game.Wait(0.2);
  }
  game.Wait(0.7);
}

void HabitatTest::WalkToAllCoins() {
  // Coins vanish when the keeper passes them on his way to another, so each is held by a Ref and
  // tested before use; a plain pointer could dangle.
  std::vector<Ref<Object>> coins;
  for (Object* coin : game.Find("CoinPrefab")) coins.emplace_back(*coin);
  for (const Ref<Object>& coin : coins) {
    if (coin) WalkTo(coin->Position());
  }
  game.Wait(0.7);
}
