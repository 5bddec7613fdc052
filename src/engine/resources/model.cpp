/*
 * Builds a Model from a .glb: its meshes, skeletons, clips and parts, with x mirrored throughout.
 * ModelReader works in a fixed order over shared tables. Walk records each node's parent,
 * ReadSkeleton marks the bones among the nodes, and ReadParts comes last because it needs the
 * marks, the meshes and the skeletons. Broken files throw inside the reader, and LoadModel turns
 * that into a log line and null.
 */
#include "engine/resources/model.h"

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/resources/gltf_file.h"
#include "engine/resources/resource_cache.h"
#include "engine/resources/resources.h"

namespace {

// glTF is right-handed. Mirroring x makes it left-handed, and reverses turns about the other two axes.
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
constexpr Vec4 kMirrorTurn{1, -1, -1, 1};

// Flips the entries where just one of row and column is x, which equals mirroring before and after
// the matrix. A move of (3, 1, 2) becomes (-3, 1, 2), while a scale of 2 along x stays 2. Products
// of mirrored matrices are therefore the mirrored products.
Mat4 Mirrored(const Mat4& matrix) { return glm::matrixCompMult(matrix, glm::outerProduct(kMirrorPoint, kMirrorPoint)); }

// From linear light to sRGB, through a table filled on the first call so that no vertex needs a
// pow. Input above 1 counts as 1, and input that is negative or not a number gives 0. For example,
// 0.5 reads step 2040 of 4080, about 0.735.
float ToScreenColor(float linear) {
  constexpr int kSteps = 255 * 16;
  static const auto table = [] {
    std::array<float, kSteps + 1> values;
    for (int step = 0; step <= kSteps; ++step) {
      const float value = static_cast<float>(step) / kSteps;
      values[step] = value < 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    }
    return values;
  }();
  return linear > 0 ? table[static_cast<int>(std::min(linear, 1.0f) * kSteps + 0.5f)] : 0;
}

BonePose PoseFrom(const Mat4& matrix) {
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // A mirroring matrix has a negative determinant, and no quaternion can hold that, so x takes the
  // sign. The diagonal (2, 3, -4) gives the scale (-2, 3, 4), and leaves a half turn about y.
  const Vec3 scale(std::copysign(glm::length(x), glm::determinant(matrix)), glm::length(y), glm::length(z));
  return {matrix[3], glm::quat_cast(glm::mat3(x / scale.x, y / scale.y, z / scale.z)), scale};
}

BonePose PoseOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return PoseFrom(Mirrored(glm::make_mat4(node.matrix.data())));

  BonePose pose;
  if (node.translation.size() == 3) pose.position = Vec3(glm::make_vec3(node.translation.data())) * Vec3(kMirrorPoint);
  // Scale needs no mirroring, as the two flips along x cancel out.
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  if (node.rotation.size() == 4) {
    const Vec4 turn = Vec4(glm::make_vec4(node.rotation.data())) * kMirrorTurn;
    // glTF stores w last, while the constructor takes it first.
    pose.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
  }
  return pose;
}

// Nodes with equal names get equal ids, which lets a clip from one file move another's skeleton.
// std::hash may differ between runs of the program, so an id is not for saving.
BoneId IdOf(const tinygltf::Node& node) { return std::hash<std::string>()(node.name); }

class ModelReader {
 public:
  explicit ModelReader(const std::filesystem::path& path) : file(path), content(file.content) {}

  void ReadInto(Model& model) {
    // defaultScene is -1 when the file names none, and the first scene is then used.
    const tinygltf::Scene& scene = content.scenes.at(std::max(content.defaultScene, 0));
    for (int node : scene.nodes) Walk(node, -1);
    for (const tinygltf::Skin& skin : content.skins) skeletons.push_back(ReadSkeleton(skin));
    for (const tinygltf::Mesh& mesh : content.meshes) meshes.push_back(ReadMesh(mesh));
    for (const tinygltf::Animation& animation : content.animations) model.clips.push_back(ReadClip(animation));
    ReadParts(model);
  }

 private:
  struct Place {
    int parent = -1;
    bool isBone = false;
    /// The nearest part at or above the node, and the node's matrix in that part's space.
    int part = -1;
    Mat4 fromPart{1};
    Mat4 fromModel{1};
  };

  void Walk(int node, int parent) {
    // Also stops a node that is its own ancestor, which would otherwise be walked without end.
    if (!places.emplace(node, Place{.parent = parent}).second) throw std::runtime_error("a node has two parents");
    parentsFirst.push_back(node);
    for (int child : content.nodes.at(node).children) Walk(child, node);
  }

  std::shared_ptr<const Skeleton> ReadSkeleton(const tinygltf::Skin& skin) {
    auto skeleton = std::make_shared<Skeleton>();
    // The entry for -1 ends the climb above a root node.
    std::map<int, int> bonesByNode{{-1, -1}};
    // Adds a node's ancestors before the node itself, so that a parent's index is always lower
    // than its child's. If joint 7 hangs from 4, and 4 from root 0, the bones are 0, 4, 7 with
    // parents -1, 0, 1. A node already added is only looked up. One outside the scene that was
    // walked makes places.at throw.
    const std::function<int(int)> boneOf = [&](int node) {
      if (bonesByNode.contains(node)) return bonesByNode[node];
      const int parent = boneOf(places.at(node).parent);
      places[node].isBone = true;
      skeleton->bones.push_back({IdOf(content.nodes[node]), parent, PoseOf(content.nodes[node])});
      return bonesByNode[node] = skeleton->bones.size() - 1;
    };

    const std::vector<Mat4> inverseBinds = file.ReadMatrices(skin.inverseBindMatrices);
    for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
      // Without this, -1 would find the entry for the root's parent and pass as a bone.
      if (skin.joints[joint] < 0) throw std::runtime_error("a joint is no node");
      skeleton->joints.push_back({boneOf(skin.joints[joint]), Mirrored(inverseBinds.at(joint))});
    }
    return skeleton;
  }

  MeshRef ReadMesh(const tinygltf::Mesh& source) const {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& primitive : source.primitives) {
      if (primitive.mode == TINYGLTF_MODE_TRIANGLES) Append(primitive, *mesh);
    }
    return mesh;
  }

  // Adds one primitive to the end of the mesh, so that all of its primitives share one set of
  // lists.
  void Append(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    const size_t first = mesh.vertices.size();
    const size_t count = content.accessors.at(primitive.attributes.at("POSITION")).count;
    const auto read = [&](const char* name, auto& list, auto convert) {
      const auto attribute = primitive.attributes.find(name);
      if (attribute == primitive.attributes.end()) return;
      // The filler's w of 1 makes colours that come without alpha opaque.
      const std::vector<Vec4> values = file.ReadVectors(attribute->second, {0, 0, 0, 1});
      // The list must be as long as the vertices that came before. If an earlier primitive with 10
      // vertices had no normals, this one's would land on the wrong vertices, so it throws.
      if (values.size() != count || list.size() != first) throw std::runtime_error("a mesh's attributes differ");
      list.reserve(first + count);
      for (const Vec4& value : values) list.push_back(convert(value));
    };
    const auto mirror = [](Vec4 value) { return value * kMirrorPoint; };
    read("POSITION", mesh.vertices, mirror);
    read("NORMAL", mesh.normals, mirror);
    read("TEXCOORD_0", mesh.uvs, std::identity());
    read("JOINTS_0", mesh.joints, std::identity());
    read("WEIGHTS_0", mesh.weights, std::identity());
    read("COLOR_0", mesh.colors, [](Vec4 linear) {
      return Color(ToScreenColor(linear.r), ToScreenColor(linear.g), ToScreenColor(linear.b), linear.a);
    });

    std::vector<uint32_t> indices(count);
    // A primitive without indices uses its vertices in order, three to a triangle.
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = file.ReadIndices(primitive.indices);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // Mirroring turns triangles inside out, and swapping the last two corners turns them back.
      for (uint32_t index : {indices[i], indices[i + 2], indices[i + 1]}) {
        // Checked before `first` is added, as afterwards a wrong index could name a vertex of
        // another primitive.
        if (index >= count) throw std::runtime_error("a triangle names a vertex that is not there");
        mesh.indices.push_back(first + index);
      }
    }
  }

  std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    std::map<int, AnimationClip::Track> tracksByNode;
    for (const tinygltf::AnimationChannel& target : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(target.sampler);
      // Channels for the same node come together in one track. Paths other than the three below,
      // such as morph weights, are passed over.
      AnimationClip::Track& track = tracksByNode[target.target_node];
      track.bone = IdOf(content.nodes.at(target.target_node));
      if (target.target_path == "translation") track.position = ReadChannel(sampler, kMirrorPoint);
      if (target.target_path == "rotation") track.rotation = ReadChannel(sampler, kMirrorTurn);
      if (target.target_path == "scale") track.scale = ReadChannel(sampler, Vec4(1));
    }

    for (auto& [node, track] : tracksByNode) {
      std::vector<Vec4>& turns = track.rotation.values;
      for (size_t i = 1; i < turns.size(); ++i) {
        // A quaternion and its negative are the same turn, but Sample mixes their numbers, and
        // would go the long way round between opposite signs. Each key is compared with the one
        // before after that one may have been flipped.
        if (glm::dot(turns[i - 1], turns[i]) < 0) turns[i] = -turns[i];
      }
      for (const auto* channel : {&track.position, &track.rotation, &track.scale}) {
        // A clip lasts until the latest key of any channel.
        if (!channel->times.empty()) clip->seconds = std::max(clip->seconds, channel->times.back());
      }
      clip->tracks.push_back(std::move(track));
    }
    return clip;
  }

  AnimationClip::Channel ReadChannel(const tinygltf::AnimationSampler& sampler, Vec4 mirror) const {
    AnimationClip::Channel channel{.isStepped = sampler.interpolation == "STEP"};
    for (const Vec4& time : file.ReadVectors(sampler.input)) channel.times.push_back(time.x);
    for (const Vec4& value : file.ReadVectors(sampler.output)) channel.values.push_back(value * mirror);
    // Cubic splines store three values for each key, and so are turned away here.
    if (channel.values.size() != channel.times.size()) throw std::runtime_error("a clip needs one value for each key");
    return channel;
  }

  void ReadParts(Model& model) {
    const auto hasMesh = [&](int node) { return content.nodes[node].mesh >= 0; };
    // Counts nodes, not meshes, so one mesh placed by two nodes gives two parts. A body's mesh
    // thus has a single node, and Transform may change it in place.
    const bool hasOneMesh = std::ranges::count_if(parentsFirst, hasMesh) == 1;

    for (int index : parentsFirst) {
      const tinygltf::Node& node = content.nodes[index];
      Place& place = places[index];
      // Parents come first in the list, so what stands above is already worked out. A root starts
      // from no part and the identity.
      const Place above = place.parent < 0 ? Place() : places[place.parent];
      place.part = above.part;
      place.fromPart = above.fromPart * PoseOf(node).Matrix();
      place.fromModel = above.fromModel * PoseOf(node).Matrix();
      // A bare bone makes no part, but its matrix stays in fromPart. If it moves by (1, 0, 0)
      // below a part, and its child part by (0, 2, 0), the child is placed at (1, 2, 0) from the
      // upper part.
      if (place.isBone && !hasMesh(index)) continue;

      Model::Part part = PartOf(node, place);
      if (part.mesh && hasOneMesh) {
        // The body has no place of its own, so the node's matrix goes into the vertices.
        if (!part.skeleton) Transform(*part.mesh, place.fromModel);
        model.body = std::move(part);
        // The body is not in `parts`, so nodes below it hang from the part above, with the body's
        // matrix still in their fromPart.
        continue;
      }
      model.parts.push_back(std::move(part));
      place.part = model.parts.size() - 1;
      // The node now is the part, so what lies below is measured from here.
      place.fromPart = Mat4(1);
    }
  }

  Model::Part PartOf(const tinygltf::Node& node, const Place& place) const {
    const MeshRef mesh = node.mesh < 0 ? nullptr : meshes.at(node.mesh);
    if (!mesh || node.skin < 0) return {node.name, place.part, PoseFrom(place.fromPart), mesh};

    // A skinned mesh is placed by its bones alone.
    const auto& skeleton = skeletons.at(node.skin);
    for (const glm::u8vec4& joints : mesh->joints) {
      // Checked once here for all four joints of each vertex, whatever their weights.
      if (std::max({joints.x, joints.y, joints.z, joints.w}) >= skeleton->joints.size()) {
        throw std::runtime_error("a vertex names a joint that is not there");
      }
    }
    return {.name = node.name, .mesh = mesh, .skeleton = skeleton};
  }

  static void Transform(Mesh& mesh, const Mat4& matrix) {
    if (matrix == Mat4(1)) return;

    // The inverse transpose keeps normals upright on a surface that is scaled unevenly: doubling x
    // turns (1, 1, 0) towards (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vec3& vertex : mesh.vertices) vertex = matrix * Vec4(vertex, 1);
    for (Vec3& normal : mesh.normals) normal = Normalized(normalMatrix * normal);
    // A mirroring matrix flips the winding. Reversing the whole list flips it back and keeps each
    // three together: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(mesh.indices);
  }

  GltfFile file;
  // Refers into `file`, which must be declared first to be constructed first.
  const tinygltf::Model& content;
  std::map<int, Place> places;
  std::vector<int> parentsFirst;
  std::vector<MeshRef> meshes;
  std::vector<std::shared_ptr<const Skeleton>> skeletons;
};

}  // namespace

std::shared_ptr<Model> Model::FromFile(std::string name, const std::filesystem::path& file) {
  auto model = std::make_shared<Model>();
  model->name = std::move(name);
  ModelReader(file).ReadInto(*model);
  return model;
}

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
  return found == clips.end() ? nullptr : *found;
}

// Tells whether anyone outside the model holds one of its meshes or clips, by comparing each
// use_count with the shares that the model itself has. A mesh in two parts has a count of 2 and is
// not lent; a third holder makes it so. Skeletons are not looked at.
bool Model::LendsParts() const {
  std::map<const void*, long> ownShares;
  std::vector<std::pair<const void*, long>> allShares;
  const auto count = [&](const auto& shared) {
    if (!shared) return;
    ++ownShares[shared.get()];
    allShares.emplace_back(shared.get(), shared.use_count());
  };
  count(body.mesh);
  for (const Part& part : parts) count(part.mesh);
  for (const auto& clip : clips) count(clip);
  // Compared only after all are counted, as a mesh's own shares may be spread over several parts.
  return std::ranges::any_of(allShares, [&](const auto& each) { return each.second > ownShares[each.first]; });
}

namespace Resources {

std::shared_ptr<Model> LoadModel(std::string_view path) {
  return LoadCached<Model>(path, {".glb"}, [path](const auto& file) -> std::shared_ptr<Model> {
    try {
      return Model::FromFile(std::string(path), file);
    } catch (const std::exception& error) {
      DebugLog(error.what());
      return nullptr;
    }
  });
}

// Gives the file's first clip, and reports the path as missing if the model did not load or has no
// clips. The caller gets a share of its own, which LendsParts then sees.
std::shared_ptr<AnimationClip> LoadClip(std::string_view path) {
  const auto model = LoadModel(path);
  if (model && !model->clips.empty()) return model->clips.front();

  Engine::Current().ReportMissing(path);
  return nullptr;
}

}  // namespace Resources
