/*
 * Builds the places where a match and the start screen are set: a beach world with three shores,
 * an underwater world with three sea beds, and the showcase behind the start screen. The heavy
 * scenery sits in builders that run when their object is first shown, so a match loads only the
 * shore or sea bed it uses. The results are handed on through GameManager, which later switches
 * the worlds on and off. AddBeachWorld must run before AddShowcase, which hangs its cove on
 * upperWaterMap, and gameCamera must be set before AddUnderWaterWorld.
 */
#include "arena/level/arena_level.h"
#include "arena/match/game_manager.h"
#include "arena/prey/prey_templates.h"
#include "arena/scenery/sea_beach_manager.h"
#include "arena/scenery/set_dressing.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/kit/theme.h"

namespace {

/// The showcase stands out of sight of the arena.
constexpr Vec3 kShowcase{0, 0, -1600};

Material Water(uint32_t near, uint32_t far, float opacity = 0.3f) {
  return {.shading = Shading::Water, .blend = Blend::Alpha, .color = Rgb(near, opacity), .secondColor = Rgb(far, 0.9f)};
}

MeshRenderer& AddWater(Object& parent, float size, const Material& material) {
  auto& water = parent.AddChild("water").Add<MeshRenderer>();
  water.mesh = Mesh::Plane(Vec2(size), 24);
  water.material = material;
  return water;
}

/// A hidden child that is filled the first time it is shown.
Object& AddDormant(Object& parent, std::string name, std::function<void(Object&)> build) {
  Object& object = parent.AddChild(std::move(name));
  // Switched off before the builder is added, so that the builder does not find the object already
  // on show. This matters in AddShowcase, whose stage is active.
  object.SetActive(false);
  object.Add<BuiltWhenShown>(std::move(build));
  return object;
}

/// How a shore's land ends, 150 units inland, and the colours of its top and of its sand.
struct Hinterland {
  float height;
  uint32_t land;
  uint32_t sand;
};

/// The shores' land stops in a straight cut, which the closing flights would show against the sea. This bank runs
/// round that cut, down through sand into the shallows, so that the land ends in a beach seen from anywhere.
void AddOuterBank(Object& root, const Hinterland& land) {
  // The cut is a square 260 units from the middle, its corners rounded with a radius of 176.
  constexpr float kHalfSide = 84, kCornerRadius = 176;
  // Eighty points, twenty for each side with its corner. A side runs in steps of 21 from x = -84
  // to 63; its corner starts at 84 and stops at 82.5 degrees. Neither adds its own end point,
  // because the next stretch begins there: (-84, 260) turned once is (260, 84), where the first
  // corner ends.
  std::vector<std::pair<Vec2, Vec2>> outline;  // point of the cut, outwards
  for (int side = 0; side < 4; ++side) {
    const auto turn = [side](Vec2 v) {
      for (int i = 0; i < side; ++i) v = {v.y, -v.x};
      return v;
    };
    for (int step = 0; step < 8; ++step) {
      outline.emplace_back(turn({-kHalfSide + 2 * kHalfSide * step / 8, kHalfSide + kCornerRadius}), turn({0, 1}));
    }
    for (int step = 0; step < 12; ++step) {
      const float angle = glm::radians(90.0f * step / 12);
      const Vec2 out{std::sin(angle), std::cos(angle)};
      outline.emplace_back(turn(Vec2(kHalfSide) + kCornerRadius * out), turn(out));
    }
  }

  const float slope = land.height + 4;
  const Color wet = Lerp(Rgb(land.sand), Rgb(0xD9A860), 0.5f);
  // Each row holds the distance out from the cut, the height and the colour. For BeachTropical,
  // 5.9 high, the bank starts 4 units inside the cut at 5.5, just under the land's top, so that no
  // gap shows; it reaches the sand 9.9 units out at 1.1 and ends 39.9 units out at -9.
  const std::array<std::tuple<float, float, Color>, 6> profile{{{-4, land.height - 0.4f, Rgb(land.land)},
                                                                {slope * 0.45f, land.height * 0.8f, Rgb(land.land)},
                                                                {slope, 1.1f, Rgb(land.sand)},
                                                                {slope + 7, 0.4f, Rgb(land.sand)},
                                                                {slope + 13, -1.5f, wet},
                                                                {slope + 30, -9, Rgb(0xBFE2C4)}}};
  auto mesh = std::make_shared<Mesh>();
  for (const auto& [point, out] : outline) {
    for (const auto& [reach, height, color] : profile) {
      const Vec2 at = point + out * reach;
      mesh->vertices.emplace_back(at.x, height, at.y);
      mesh->colors.push_back(color);
    }
  }
  // Vertices lie in columns of six, so row r of column c is 6c + r. The modulo joins column 79 to
  // column 0 and closes the ring.
  const auto rows = static_cast<uint32_t>(profile.size()), columns = static_cast<uint32_t>(outline.size());
  for (uint32_t column = 0; column < columns; ++column) {
    const uint32_t next = (column + 1) % columns;
    for (uint32_t row = 0; row + 1 < rows; ++row) {
      const uint32_t a = column * rows + row, b = next * rows + row;
      // This winding makes the faces look up and outwards, and the normals below depend on it:
      // swapping two corners would point them into the ground.
      mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
  }
  mesh->normals.assign(mesh->vertices.size(), Vec3(0));
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    // The cross product is left unnormalised, so a corner's normal is an average weighted by the
    // area of its faces, which shades the bank smoothly.
    const Vec3 face = glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
    for (const uint32_t corner : {a, b, c}) mesh->normals[corner] += face;
  }
  for (Vec3& normal : mesh->normals) normal = Normalized(normal);

  auto& bank = root.AddChild("outerBank").Add<MeshRenderer>();
  bank.mesh = std::move(mesh);
}

void BuildBeach(Object& root, const std::string& shore) {
  AddModel(root, "Models/Arena/" + shore);
  AddModel(root, "Models/Arena/SeaBed");
  // Keyed by the model names that AddBeachWorld passes in; at() throws for a shore without an
  // entry here.
  static const std::map<std::string, Hinterland> kHinterlands{{"BeachTropical", {5.9f, 0x2FA86A, 0xFFE2A0}},
                                                              {"BeachPier", {1.3f, 0xB9C4E8, 0xFFE0B0}},
                                                              {"BeachVillage", {21.9f, 0x7FC45C, 0xFFF0CC}}};
  AddOuterBank(root, kHinterlands.at(shore));

  struct Placed {
    Template (*recipe)();
    Vec2 at;
    float yaw;
  };
  for (const Placed& each : {Placed{SmallBoatTemplate, {-28, 30}, 110},
                             {SmallBoatTemplate, {45, -35}, -50},
                             {SmallBoatTemplate, {20, 70}, 250},
                             {PoliceBoatTemplate, {-55, -30}, 0},
                             {PoliceBoatTemplate, {60, 48}, 180},
                             {ShooterTemplate, {-80, 82}, 140},
                             {ShooterTemplate, {84, -78}, -45}}) {
    // The two numbers of `at` are x and z, with the height fixed at 0. As children of the shore,
    // boats and shooters are hidden along with it.
    Instantiate(each.recipe(), {each.at.x, 0, each.at.y}, Euler(0, each.yaw, 0), &root);
  }
}

void AddRisingBubbles(Object& parent, Vec3 centre, Vec3 area, float rate, float size) {
  fx::AddEmitter(parent,
                 {.sprite = fx::Particle("bubble"),
                  .rate = rate,
                  .loops = true,
                  .isPrewarmed = true,
                  .area = area,
                  .cone = 12,
                  .speed = {1.5f, 3.5f},
                  .life = {3, 5},
                  .size = {size / 3, size},
                  .colors = {WithAlpha(kWhite, 0.7f)},
                  .fadeIn = 0.2f},
                 centre);
}

/// Slanted shafts of light that come and go in front of a camera.
Object& AddShafts(Object& camera, float distance) {
  // Each Vec3 packs the sideways offset, the width and the seconds of one swing. Offsets and sizes
  // grow with the distance, so the shafts fill the same part of the view however far off they are:
  // at 30 the third one is 7.2 to the side, 3.9 wide and 25.5 high.
  Object& shafts = camera.AddChild("LightRays");
  for (const Vec3& shaft : {Vec3(-0.2f, 0.11f, 3.1f), Vec3(0.02f, 0.07f, 2.3f), Vec3(0.24f, 0.13f, 3.7f)}) {
    auto& ray = shafts.AddChild("shaft", Vec3(shaft.x, 0.3f, 1) * distance).Add<SpriteRenderer>();
    ray.sprite = fx::Particle("shaft");
    ray.size = Vec2(shaft.y, 0.85f) * distance;
    ray.color = Rgb(0xD8FFFF, 0.3f);
    ray.blend = Blend::Additive;
    ray.facing = SpriteRenderer::Facing::Object;
    ray.object.SetLocalRotation(Euler(0, 0, -18));
    // Swings between -18 and -12 degrees; the unequal times of 3.1, 2.3 and 3.7 seconds keep the
    // shafts out of step.
    tween::RotateBy(ray.object, {0, 0, 6}, shaft.z).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
  return shafts;
}

void AddDepths(Object& object, Camera& camera, uint32_t color, float start, float end) {
  auto& depths = object.Add<Depths>();
  depths.camera = camera;
  depths.fog = {.isOn = true, .color = Rgb(color), .start = start, .end = end};
}

}  // namespace

void AddBeachWorld(GameManager& game) {
  Object& map = Object::Create("upperWaterMap");
  game.upperWaterMap = map;
  map.SetActive(false);

  auto& beaches = map.Add<SeaBeachManager>();
  beaches.watermats = {Water(0x1CC4E0, 0x0F8FD6), Water(0x22D2D0, 0x12A5D9), Water(0x18ADE8, 0x1173CC)};
  beaches.previousWaterMats = {Water(0x12A5D9, 0x12A5D9), Water(0x2BB8C8, 0x1C8FB8), Water(0x2F9FE0, 0x2470C0),
                               Water(0x30C8B0, 0x189CB0)};
  beaches.skymats = {Sky{}, Sky{.zenith = Rgb(0x5A8CF0), .horizon = Rgb(0xFFE0B8), .clouds = 0.3f},
                     Sky{.zenith = Rgb(0x22B4F0), .horizon = Rgb(0xE8FFF8), .clouds = 0.7f}};
  beaches.waterColor = AddWater(map, 1400, beaches.watermats.front()).object.Add<RandomWaterColor>();
  beaches.waterColor->mats = beaches.watermats;
  for (const std::string shore : {"BeachTropical", "BeachPier", "BeachVillage"}) {
    // The name is captured by value, since the builder runs after the loop has ended.
    beaches.SeaBeachList.push_back({AddDormant(map, shore, [shore](Object& root) { BuildBeach(root, shore); })});
  }
}

void AddUnderWaterWorld(GameManager& game) {
  Object& map = Object::Create("underWaterMap");
  game.underWaterMap = map;
  map.SetActive(false);

  for (const auto& [floor, fog] : {std::pair{"Reef", 0x0A78B4}, {"KelpForest", 0x087C94}, {"Ruins", 0x0E5CA0}}) {
    const std::string path = std::string("Models/Arena/") + floor;
    Object& environment = AddDormant(map, floor, [path](Object& root) {
      // Deep and dim, so that the fish and the sharks stand out against it.
      SetMaterialInChildren(AddModel(root, path).SetLocalPosition({0, -5, 0}), {.color = Rgb(0xA0C0D8)});
    });
    AddDepths(environment, *game.gameCamera, fog, 22, 135);
    game.underWaterEnvironmentList.emplace_back(environment);
  }

  game.projectorBubbles = map.AddChild("projectorBubbles", {0, -2.5f, 0});
  AddCaustics(*game.projectorBubbles, 26);
  // The shafts hang from the camera to move with the view, which puts them outside underWaterMap.
  // Hiding that map does not hide them, so ActivateEnvironment switches them separately.
  game.LightRays = AddShafts(game.gameCamera->object, 30);
  AddRisingBubbles(*game.LightRays, {0, 0, 55}, {34, 34, 12}, 14, 1.1f);
}

void AddShowcase(GameManager& game) {
  Object& stage = Object::Create("Showcase").SetPosition(kShowcase);
  // A wide screen has the start screen's controls in a row below the creature and its name just above it, so there
  // the creature is seen from a little further and higher up.
  const bool isWide = kit::IsWide();
  Object& camera = stage.AddChild("uiCamera", isWide ? Vec3(0, 6.3f, -17.5f) : Vec3(0, 5.5f, -14));
  camera.LookAt(kShowcase + Vec3(0, isWide ? 1.4f : 2.2f, 0));
  camera.tag = "MainCamera";
  game.uiCamera = camera.Add<Camera>();
  // The camera looks along z towards the arena, 1600 units away; a far plane of 600 ends the view
  // well before the worlds there.
  game.uiCamera->farPlane = 600;
  fx::AddEmitter(camera,
                 {.sprite = fx::Particle("spark"),
                  .blend = Blend::Additive,
                  .rate = 3,
                  .loops = true,
                  .isPrewarmed = true,
                  .area = {4, 3, 2},
                  .speed = {0.1f, 0.4f},
                  .life = {1, 2},
                  .size = {0.2f, 0.5f},
                  .fadeIn = 0.5f,
                  .fadeOut = 0.5f},
                 {0, 0.5f, 14});

  game.productHolder = stage.AddChild("productHolder", {0, 3.1f, 0}).SetLocalScale(1.25f);
  game.productHolder->tag = "ProductHolder";

  // The cove itself stays active and depends on upperWaterMap being off until it is wanted.
  // Showing the map builds it, and it goes on and off with the map.
  Object& cove = game.upperWaterMap->AddChild("cove").SetPosition(kShowcase);
  cove.Add<BuiltWhenShown>([](Object& root) {
    AddModel(root, "Models/Arena/StartCove");
    AddModel(root, "Models/Props/Pedestal").SetLocalScale(0.85f);
  });
  // Set before the water is added, which takes defaultMat as its first material.
  // GameManager::WaterLight swaps the two later.
  game.defaultMat = Water(0x2FD8DC, 0x12A5D9);
  game.lowLightMat = Water(0x1A8CA8, 0x0A5A94);
  game.waterTileCollection = {AddWater(cove, 900, game.defaultMat)};

  game.underWaterSandMap = AddDormant(stage, "underWaterSandMap", [](Object& garden) {
    AddModel(garden, "Models/Arena/StartGarden");
    AddModel(garden, "Models/Props/Pedestal").SetLocalScale(0.85f);
    AddCaustics(garden.AddChild("caustics", {0, 1.4f, 0}), 12);
    AddRisingBubbles(garden, {0, 4, 8}, {14, 5, 8}, 7, 0.6f);
    // A plain object at the upright camera's place takes the camera's part, so that the shafts
    // belong to the garden and hide with it.
    AddShafts(garden.AddChild("view", {0, 5.5f, -14}), 30);
  });
  AddDepths(*game.underWaterSandMap, *game.uiCamera, 0x12A5D9, 14, 110);
}
