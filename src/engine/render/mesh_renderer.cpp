/*
 * Builds a tree of scene objects from a loaded model and sets materials across such a tree.
 * AddModel names the root after the file, gives it the body's renderer, hangs the parts below it
 * and adds an Animator last, when there are clips to play.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/animator.h"
#include "engine/resources/model.h"

namespace {

void AddRenderer(Object& object, const Model::Part& part) {
  if (!part.mesh) return;

  if (part.skeleton) {
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.skeleton = part.skeleton;
  } else {
    object.Add<MeshRenderer>().mesh = part.mesh;
  }
}

}  // namespace

Object& AddModel(Object& parent, std::string_view path, std::string_view clip) {
  // Without a slash rfind gives npos, and adding 1 wraps that to 0, so the whole path becomes the
  // name.
  Object& root = parent.AddChild(std::string(path.substr(path.rfind('/') + 1)));
  const auto model = Resources::LoadModel(path);
  if (!model) return root;

  AddRenderer(root, model->body);
  std::vector<Object*> objects;
  for (const Model::Part& part : model->parts) {
    // `parent` indexes the objects made so far, so a part has to come after its parent in the
    // list; a negative one hangs the part on the root.
    Object& child = (part.parent < 0 ? root : *objects[part.parent]).AddChild(part.name, part.pose.position);
    child.SetLocalRotation(part.pose.rotation).SetLocalScale(part.pose.scale);
    AddRenderer(child, part);
    objects.push_back(&child);
  }
  // Waits until the parts exist, since it passes the layer on to the children present at this
  // moment.
  root.SetLayerInChildren(parent.layer);
  if (model->clips.empty()) return root;

  auto& animator = root.Add<Animator>();
  animator.model = model;
  animator.defaultClip = !clip.empty() ? std::string(clip) : model->FindClip("idle") ? "idle" : model->clips[0]->name;
  return root;
}

void SetMaterialInChildren(Object& root, const Material& material) {
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) renderer->material = material;
}
