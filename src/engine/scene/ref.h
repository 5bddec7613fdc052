#pragma once

#include <memory>
#include <type_traits>

/// What a Ref can point to: an object or a component.
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 protected:
  ~Entity() = default;
  /// From now on every Ref to this reads as none.
  void Expire() { life.reset(); }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads as none once its target is gone. Following an empty one throws, which ends the handler.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& entity) : target(&entity), life(entity.Entity::life) {}
  Ref(T* entity) {
    if (entity) *this = Ref(*entity);
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }
  T& operator*() const {
    if (life.expired()) ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};
