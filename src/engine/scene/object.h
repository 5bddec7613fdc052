#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

/// A passing disturbance of a pose. It shows in the world matrix, and so on screen and in the children, but the
/// object's own position, rotation and scale read as without it.
struct Wobble {
  Vec3 position{0};
  Vec3 degrees{0};
  Vec3 scale{0};
};

/// A named node of the scene's tree: a transform and its components. The scene owns it; hold it by Ref.
class Object final : public Entity {
 public:
  /// An empty object, at the top level without a parent.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string childName, Vec3 atLocalPosition = {});
  ~Object();

  std::string name;
  std::string tag;
  /// 0 to 31. Cameras and rays choose layers by mask.
  int layer = 0;

  bool HasTag(std::string_view wanted) const { return tag == wanted; }
  void SetLayerInChildren(int newLayer);
  /// The names from the top level down, joined by "/".
  std::string Path() const;

  bool IsActiveSelf() const { return isActiveSelf; }
  /// Active itself, under active parents.
  bool IsActive() const { return isActive; }
  void SetActive(bool active);
  /// Removes the object and its children at the end of the frame, or of the first one after `seconds`.
  void Destroy(float seconds = 0);
  bool IsBeingDestroyed() const { return isDoomed || (parent && parent->IsBeingDestroyed()); }
  /// Moves the object to the top level and lets it survive level loads.
  void KeepAcrossLevels();

  /// Inside a template or a BuildScope the component is created when that ends, elsewhere at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    BeginComponent();
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }
  /// The first on this object or below it, depth first, inactive objects included.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&](Object& each) {
      for (const auto& component : each.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  /// The first on this object or above it.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParent<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Object* Parent() const { return parent; }
  /// The top-level object above this one, or this one.
  Object& Root();
  /// Keeps the world pose, or else the local one. A null parent is the top level.
  void SetParent(Object* newParent, bool keepWorldPose = true);
  /// Copy the list before a loop that adds or moves children.
  const std::vector<Object*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Object& Child(int index) const { return *children.at(index); }
  /// The first object of that name below this one, at any depth.
  Object* Find(std::string_view descendantName) const;
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones in a canvas. An index past the end means last.
  void SetSiblingIndex(int index);
  void DestroyChildren();
  /// This object and all below it, parents first.
  void Visit(const std::function<void(Object&)>& visitor);

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
  /// The point in the parent's space that the local position is measured from: a Rect's anchor. Otherwise zero.
  void SetLocalOrigin(Vec3 origin);

  void AddWobble(const Wobble& change);

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 WorldScale() const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// By a world vector.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// By Euler angles about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class Scene;

  explicit Object(std::string name) : name(std::move(name)) {}
  void BeginComponent();
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void RefreshActive();
  void Moved();

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localOrigin{0};
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  std::unique_ptr<Wobble> wobble;
  mutable Mat4 worldMatrix{1};
  mutable bool isMatrixStale = true;
  bool isActiveSelf = true;
  bool isActive = true;
  bool isDoomed = false;
  bool survivesLoads = false;
  size_t slot = 0;
};

/// While one lives, new components wait; when the outermost ends they are created, in the order they were added.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
};

/// A recipe for an object: `build` fills a fresh object that is named `name` and already stands in its place.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

/// Throws for an empty template.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
/// The world pose replaces any that the template gives its root, before the components are created.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent = nullptr);

/// The first active object with that tag or name, in tree order.
Object* FindWithTag(std::string_view tag);
Object* FindByName(std::string_view name);
