/*
 * Feeds the model and picture loaders with small files made here, then checks what the resource
 * cache keeps and how an animator poses a loaded skeleton. The triangle is wrapped as a binary
 * glTF, written to the fixture's data folder and read back through the same call that loads the
 * packaged models. Broken variants come from editing its JSON before it is wrapped, so the lengths
 * in the container stay right. The animation tests share one shark and compare whole poses, since
 * a clip's name does not show what the bones do.
 */
#include "engine/resources/model.h"

#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/levels.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

/// A triangle that faces +z, two units up, with a linear mid grey; and an empty at +x, turned left by a right angle.
constexpr std::string_view kTriangleJson = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"mesh": 0, "translation": [0, 2, 0]},
            {"name": "mark", "translation": [1, 2, 3], "rotation": [0, 0.70711, 0, 0.70711]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 72}], "buffers": [{"byteLength": 72}]})";

std::string Glb(std::string json) {
  const Vec3 grey(0.214f);
  const std::array data{Vec3(0), kRight, kUp, grey, grey, grey};
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  // A chunk's length must be a multiple of four. Negating the unsigned size wraps, so a size of 10
  // leaves a remainder of 2, and two spaces, which JSON ignores, are added.
  json.append(-json.size() % 4, ' ');
  // The count of 4 takes in the literal's closing zero, which the BIN chunk type needs as its
  // fourth byte.
  const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof data) + std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(&data), sizeof data);
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class Models : public EngineTest {
 protected:
  std::filesystem::path FileOf(std::string_view bytes) {
    platform::ReplaceFile(dataFolder.path / "asset", bytes);
    return dataFolder.path / "asset";
  }
};

TEST_F(Models, ComeIntoTheGamesSpaceAndColours) {
  const auto model = Model::FromFile("triangle", FileOf(Glb(std::string(kTriangleJson))));

  const Mesh& mesh = *model->body.mesh;
  // x changes sign on the way in, and the node's translation is baked into the vertices: (1, 0, 0)
  // becomes (-1, 2, 0).
  EXPECT_THAT(mesh.vertices, ElementsAre(Vec3(0, 2, 0), Vec3(-1, 2, 0), Vec3(0, 3, 0)));
  const auto corner = [&](int index) { return mesh.vertices[mesh.indices[index]]; };
  // Mirroring x turns the winding round, so the loader has to swap it back; in the file's order
  // this product would be -z.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  EXPECT_THAT(mesh.colors[0], IsNear(Rgb(0x808080)));

  ASSERT_EQ(model->parts.size(), 1);
  EXPECT_THAT(model->parts[0].pose.position, IsNear(Vec3(-1, 2, 3)));
  EXPECT_THAT(model->parts[0].pose.rotation * kForward, IsNear(-kRight));
}

TEST_F(Models, BrokenOnesAreRefused) {
  // In turn: 300 vertices overrun the 72 bytes, 40 + 36 ends at 76, there is no mesh 5, node 1
  // becomes its own child, and there is no accessor 9.
  for (const auto& [sound, broken] : {std::pair<std::string, std::string>{R"("count": 3)", R"("count": 300)"},
                                      {R"("byteOffset": 36)", R"("byteOffset": 40)"},
                                      {R"("mesh": 0)", R"("mesh": 5)"},
                                      {R"("name": "mark")", R"("children": [1])"},
                                      {R"("attributes")", R"("indices": 9, "attributes")"}}) {
    std::string json(kTriangleJson);
    // If the text to replace were not found, this would throw outside the expectation and fail the
    // test.
    json.replace(json.find(sound), sound.size(), broken);
    EXPECT_ANY_THROW(Model::FromFile("broken", FileOf(Glb(json)))) << broken;
  }
  EXPECT_ANY_THROW(Model::FromFile("cut", FileOf(Glb(std::string(kTriangleJson)).substr(0, 200))));
}

TEST_F(Models, WhatIsMissingIsReportedOnceAndTheGameGoesOn) {
  Object& holder = Object::Create("holder");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(AddModel(holder, "No/Model").name, "Model");
    EXPECT_EQ(Resources::LoadTexture("No/Picture"), nullptr);
    EXPECT_EQ(Resources::LoadText("No/Text"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("No/Thing"));
  }
  EXPECT_THAT(TakeMissing(), ElementsAre("No/Model", "No/Picture", "No/Text"));
}

TEST_F(Models, WhatNothingHoldsIsForgottenOnceALevelHasGoneByWithoutIt) {
  Levels::Define("next", [] { AddModel(Object::Create("shown"), "Models/Arena/SeaBed"); });
  // Weak pointers, so that the test itself keeps nothing alive.
  const std::weak_ptr<Model> shown = Resources::LoadModel("Models/Arena/SeaBed");
  const std::weak_ptr<Model> dropped = Resources::LoadModel("Models/Arena/Reef");
  const std::weak_ptr<Texture> picture = Resources::LoadTexture("Animal/Icon/i2808");
  EXPECT_EQ(Resources::LoadTexture("No/Picture"), nullptr);

  Levels::Load("next");
  RunFrames();
  EXPECT_FALSE(dropped.expired() || picture.expired()) << "what the level that ended asked for may come again";

  // The first load ended the level that asked for the reef and the picture; this one ends a level
  // that did not, so they go.
  Levels::Load("next");
  RunFrames();
  EXPECT_TRUE(dropped.expired() && picture.expired());
  EXPECT_EQ(shown.lock(), Resources::LoadModel("Models/Arena/SeaBed")) << "what a level shows is not read again";
  EXPECT_NE(Resources::LoadModel("Models/Arena/Reef"), nullptr);
  EXPECT_EQ(Resources::LoadTexture("No/Picture"), nullptr);
  EXPECT_THAT(TakeMissing(), ElementsAre("No/Picture")) << "a missing file is reported once, loads or not";
}

TEST_F(Models, ABrokenPictureIsRefusedOrTurnsOutClear) {
  EXPECT_EQ(Texture::FromFile("words", FileOf("no picture at all, though long enough")), nullptr);

  const std::string whole = *platform::ReadFile(*platform::FindAsset("Animal/Icon/i2808.png"));
  // Forty bytes take in the PNG signature and header, 33 together, so the size can be read but the
  // pixels cannot.
  const TextureRef cut = Texture::FromFile("cut", FileOf(whole.substr(0, 40)));
  ASSERT_NE(cut, nullptr);
  EXPECT_THAT(TakeMissing(), testing::IsEmpty()) << "pixels are not decoded until they are needed";
  EXPECT_EQ(std::ranges::count(cut->Pixels(), 0), cut->width * cut->height * 4);
  EXPECT_THAT(TakeMissing(), ElementsAre("cut"));
}

TEST_F(Models, EveryPackagedOneLoads) {
  const auto root = platform::FindAsset("Animal/Skeleton.glb")->parent_path().parent_path();
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".glb") continue;
    EXPECT_NO_THROW(Model::FromFile("", entry.path())) << entry.path();
    ++count;
  }
  // Without this, a folder with no models would pass.
  EXPECT_GT(count, 0);
}

class Animation : public EngineTest {
 protected:
  // The order is a ranking: dead stands before swim and wins while both are set.
  Animation() { animator.states = {{"dead", "die"}, {"bite", "atk"}, {"swim", "wlk", true}}; }

  std::vector<BonePose> Pose() const {
    std::vector<BonePose> poses;
    animator.PoseBones(*animator.object.Require<SkinnedMeshRenderer>().skeleton, poses);
    return poses;
  }

  // Poses match when each bone takes the point (1, 1, 1) to within a thousandth of the same place.
  bool IsIn(const std::vector<BonePose>& pose) const {
    return std::ranges::equal(Pose(), pose, [](const BonePose& a, const BonePose& b) {
      return glm::distance(a.Matrix() * Vec4(1), b.Matrix() * Vec4(1)) < 1e-3f;
    });
  }

  Animator& animator = AddModel(Object::Create("shark"), "Animal/2808/2808").Require<Animator>();
};

TEST_F(Animation, ATriggerPlaysOnceAtTheAnimatorsSpeed) {
  animator.speed = 0.5f;
  animator.SetTrigger("bite");
  animator.SetTrigger("unknown");
  // Half speed doubles the clip's time, and the two checks fall 0.1 s before and after its end.
  Wait(2 * animator.ClipSeconds("atk") - 0.1f);
  EXPECT_EQ(animator.CurrentClip(), "atk");
  Wait(0.2f);
  EXPECT_EQ(animator.CurrentClip(), "idle");
}

TEST_F(Animation, ABoolWinsOverTriggersAndLaterBoolsAndHoldsItsEnd) {
  animator.SetBool("swim", true);
  animator.SetTrigger("bite");
  EXPECT_EQ(animator.CurrentClip(), "wlk");

  animator.SetBool("dead", true);
  Wait(2);
  const auto lastPose = Pose();
  Wait(0.3f);
  EXPECT_TRUE(IsIn(lastPose));

  animator.SetBool("dead", false);
  EXPECT_EQ(animator.CurrentClip(), "wlk");
  EXPECT_TRUE(IsIn(lastPose)) << "the change is a fade, not a jump";
  Wait(0.3f);
  EXPECT_FALSE(IsIn(lastPose));
}

TEST_F(Animation, AClipFromAnotherFileDrivesTheBonesOfTheSameNames) {
  animator.Loop("wlk");
  // The phase is fixed and no frame runs below, so a different pose can come only from a different
  // clip.
  animator.SetPhase(0.3f);
  const auto swimming = Pose();

  animator.OverrideClip("wlk", animator.model->FindClip("idle"));
  EXPECT_FALSE(IsIn(swimming));
  animator.OverrideClip("wlk", Resources::LoadClip("Animal/Animations/2808/2808@wlk"));
  EXPECT_TRUE(IsIn(swimming));
}

}  // namespace
