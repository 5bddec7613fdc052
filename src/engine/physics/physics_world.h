#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics.h"

/// Mirrors the enabled colliders in a Bullet collision world and reports their contacts after every physics step.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void FindBodyAgain(Collider& collider);

  /// The move that frees a solid collider from the solid that it is deepest in; zero when it is free.
  Vec3 WayOutOfSolids(Collider& collider);
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask);

  /// For each layer, the layers that it passes through.
  std::array<uint32_t, 32> ignoredLayers{};

 private:
  struct Bullet;
  struct Proxy;
  struct Contact {
    /// The two proxies' serial numbers, which order contacts the same way in every run.
    std::pair<uint64_t, uint64_t> key;
    Ref<Collider> first;
    Ref<Collider> second;
  };
  using Handler = void (Component::*)(Collider&);

  void Step();
  void Mirror(Proxy& proxy);
  void MirrorAll();
  bool MayTouch(const Proxy& a, const Proxy& b) const;
  std::vector<Contact> FindContacts();
  void Report(const Contact& contact, Handler asTrigger, Handler asCollision);
  void Tell(Collider& collider, Collider& other, Handler handler);

  std::unique_ptr<Bullet> bullet;
  std::map<uint64_t, std::unique_ptr<Proxy>> proxies;
  std::unordered_map<const Collider*, Proxy*> proxyOf;
  uint64_t lastSerial = 0;
  std::vector<Contact> contacts;
};
