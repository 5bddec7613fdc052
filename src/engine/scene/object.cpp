/*
 * Builds and changes the scene's tree of objects, and keeps two derived values for each: whether
 * it is active and its world matrix. A change of switch or parent goes through RefreshActive,
 * which updates the flags below and then lets the scene enable or disable the components. Pose
 * changes only mark matrices stale, and WorldMatrix rebuilds them when read. Destroy queues a
 * removal that the scene carries out later.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

Object& Object::Create(std::string name, Object* parent) {
  Object& object = Scene::Current().Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  object.parent = parent;
  object.Siblings().push_back(&object);
  if (parent) {
    object.isActive = parent->isActive;
    object.layer = parent->layer;
  }
  return object;
}

Object& Object::AddChild(std::string childName, Vec3 atLocalPosition) {
  return Create(std::move(childName), this).SetLocalPosition(atLocalPosition);
}

Object::~Object() = default;

void Object::SetLayerInChildren(int newLayer) {
  Visit([newLayer](Object& each) { each.layer = newLayer; });
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActive();
}

void Object::RefreshActive() {
  if (isActive == (isActiveSelf && (!parent || parent->isActive))) return;

  // The components are gathered first and reconciled after the walk, because their handlers may
  // change the tree. By then the flags of the whole subtree are up to date.
  std::vector<Component*> touched;
  Visit([&](Object& each) {
    each.isActive = each.isActiveSelf && (!each.parent || each.parent->isActive);
    for (auto& component : each.components) touched.push_back(component.get());
  });

  Scene& scene = Scene::Current();
  if (!isActive) scene.scheduler.StopInactiveRoutines();
  for (Component* component : touched) scene.Reconcile(*component);
}

void Object::Destroy(float seconds) {
  // An immediate request marks the object doomed at once, though it stays in the tree until
  // RemoveDue. A delayed one leaves the mark to Free, and the |= keeps an earlier mark.
  isDoomed |= seconds <= 0;
  Scene::Current().removals.push_back({this, Time::Now() + seconds});
}

void Object::DestroyChildren() {
  for (Object* child : children) child->Destroy();
}

void Object::KeepAcrossLevels() {
  SetParent(nullptr);
  // Must follow SetParent, which clears the flag.
  survivesLoads = true;
}

void Object::BeginComponent() { Scene::Current().objectUnderConstruction = this; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  Scene::Current().Reconcile(attached);
  return attached;
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : Scene::Current().roots; }

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  // Meeting this object on the way up would mean a loop, in which Root and Path would never end.
  for (const Object* above = newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error(name + " cannot be put under itself");
  }

  // The world pose has to be read before the parent changes. Siblings answers the old list before
  // the change and the new one after it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  survivesLoads = false;
  Moved();
  Visit([](Object& each) {
    for (auto& component : each.components) component->OnParentChanged();
  });

  if (keepWorldPose) {
    SetPosition(position).SetRotation(rotation);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. The floor of 1e-6 prevents
    // a division by zero under a flattened parent.
    SetLocalScale(parent ? scale / glm::max(parent->WorldScale(), Vec3(1e-6f)) : scale);
  }
  RefreshActive();
}

Object* Object::Find(std::string_view descendantName) const {
  for (Object* child : children) {
    if (child->name == descendantName) return child;
    if (Object* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places among the other siblings, as this one is already out of the list. With
  // three siblings, index 5 is clamped to 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::Visit(const std::function<void(Object&)>& visitor) {
  visitor(*this);
  // Goes by index and rereads the size, since a visitor that adds children may reallocate the
  // list.
  for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(visitor);
}

// A stale matrix implies stale matrices all the way down.
void Object::Moved() {
  if (std::exchange(isMatrixStale, true)) return;
  for (Object* child : children) child->Moved();
}

Object& Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  Moved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  Moved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Moved();
  return *this;
}

void Object::SetLocalOrigin(Vec3 origin) {
  localOrigin = origin;
  Moved();
}

void Object::AddWobble(const Wobble& change) {
  if (!wobble) wobble = std::make_unique<Wobble>();
  wobble->position += change.position;
  wobble->degrees += change.degrees;
  wobble->scale += change.scale;
  // Changes add up, so a caller takes its share back by adding the negative. A sum near zero drops
  // the wobble, rounding residue included.
  if (glm::length(wobble->position) + glm::length(wobble->degrees) + glm::length(wobble->scale) < 1e-4f) wobble.reset();
  Moved();
}

// Scale applies first, then rotation, then translation: each rotation column is multiplied by the
// scale of its axis. The parent's matrix is refreshed on the way, so a fresh matrix has no stale
// one above it, which is what lets Moved stop early.
const Mat4& Object::WorldMatrix() const {
  if (isMatrixStale) {
    Mat4 local = glm::mat4_cast(wobble ? localRotation * Euler(wobble->degrees) : localRotation);
    const Vec3 scale = wobble ? localScale + wobble->scale : localScale;
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(localOrigin + localPosition + (wobble ? wobble->position : Vec3(0)), 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    isMatrixStale = false;
  }
  return worldMatrix;
}

Vec3 Object::Position() const {
  return parent ? parent->TransformPoint(localOrigin + localPosition) : localOrigin + localPosition;
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 Object::WorldScale() const {
  const Mat4& world = WorldMatrix();
  return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes = WorldMatrix();
  if (std::abs(glm::determinant(axes)) > 1e-12f) return glm::inverse(axes) * (world - Vec3(WorldMatrix()[3]));

  // Level by level, so that an axis scaled to nothing loses only that coordinate.
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(localRotation) * (inParent - localOrigin - localPosition);
  // With scale (2, 0, 1), an offset of (4, 3, 5) after unrotating gives (2, 0, 5).
  for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
  return local;
}

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition((parent ? parent->InverseTransformPoint(position) : position) - localOrigin);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

BuildScope::BuildScope() { ++Scene::Current().buildDepth; }

BuildScope::~BuildScope() {
  Scene& scene = Scene::Current();
  // The depth must drop to zero first, or Reconcile would queue the components again instead of
  // creating them.
  if (--scene.buildDepth == 0) scene.CreatePending();
}

Object& Instantiate(const Template& recipe, Object* parent) {
  if (!recipe) throw std::runtime_error("the template '" + recipe.name + "' is empty");

  BuildScope scope;
  Object& object = Object::Create(recipe.name, parent);
  try {
    recipe.build(object);
  } catch (...) {
    // Reconcile does not create components of an inactive object, so those of the half-built one
    // get no OnCreate when the scope ends.
    object.SetActive(false);
    object.Destroy();
    throw;
  }
  return object;
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
  // This outer scope keeps the depth above zero when the inner one ends, so the pose is set before
  // any waiting OnCreate runs.
  BuildScope scope;
  return Instantiate(recipe, parent).SetPosition(position).SetRotation(rotation);
}

namespace {

Object* FindActive(const std::vector<Object*>& objects, std::string Object::*field, std::string_view wanted) {
  for (Object* object : objects) {
    // Nothing below an inactive object is active, so its whole subtree is skipped.
    if (!object->IsActive()) continue;
    if (object->*field == wanted) return object;
    if (Object* found = FindActive(object->Children(), field, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Object* FindWithTag(std::string_view tag) { return FindActive(Scene::Current().Roots(), &Object::tag, tag); }

Object* FindByName(std::string_view name) { return FindActive(Scene::Current().Roots(), &Object::name, name); }
