/*
 * Keeps a Bullet collision object in step with each enabled collider and uses Bullet only to find
 * overlaps and ray hits, not to move anything. Add creates a proxy, and Mirror later gives it a
 * shape and puts it into the Bullet world. On each physics step the current contacts are found,
 * sorted by serial numbers and compared with the previous ones, which decides between enter, stay
 * and exit. Handlers may switch colliders off while contacts are being reported, so proxies are
 * looked up again along the way.
 */
#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include "engine/scene/engine.h"
#include "engine/scene/levels.h"

namespace {

// Resting bodies are left this deep in what they rest on, so that the contact lasts.
constexpr float kSkin = 0.005f;
// Serves both as the least measure of a shape and as the change in measures that is too small to
// rebuild it for.
constexpr float kSmallest = 0.01f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A collider's shape in world units: a box's half extents, or the radius and the length between a capsule's caps.
struct Form {
  Collider::Shape shape{};
  int axis = 0;
  // No real form has negative measures, so a new proxy's form is unlike any other and its first
  // Mirror builds a shape.
  Vec3 measures{-1};

  bool IsLike(const Form& other) const {
    return shape == other.shape && axis == other.axis && glm::distance(measures, other.measures) < kSmallest;
  }
};

Form FormOf(const Collider& collider) {
  const Vec3 scale = collider.object.WorldScale();
  const int axis = collider.axis;
  Vec3 measures = collider.size * scale / 2.0f;
  if (collider.shape == Collider::Shape::Sphere)
    measures = Vec3(collider.radius * std::max({scale.x, scale.y, scale.z}));
  if (collider.shape == Collider::Shape::Capsule) {
    const float radius = collider.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The caps are part of the full length: radius 0.5 and length 2 leave 1 between them. A
    // capsule shorter than its two caps would come out negative, and is raised to kSmallest below.
    measures = {radius, collider.length * scale[axis] - 2 * radius, 0};
  }
  return {collider.shape, axis, glm::max(measures, Vec3(kSmallest))};
}

std::unique_ptr<btCollisionShape> MakeShape(const Form& form) {
  const Vec3 measures = form.measures;
  if (form.shape == Collider::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(measures));
  if (form.shape == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(measures.x);
  if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(measures.x, measures.y);
  if (form.axis == 1) return std::make_unique<btCapsuleShape>(measures.x, measures.y);
  return std::make_unique<btCapsuleShapeZ>(measures.x, measures.y);
}

/// Finds the deepest point at which two shapes overlap.
struct Overlap : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet's distance is negative where shapes overlap, so depth is its opposite. Starting from
    // -1, a depth that is still negative after the test means that the shapes do not touch.
    if (-point.getDistance() >= depth) {
      depth = -point.getDistance();
      // The normal points from the second object towards the first. It is turned round when the
      // subject is the second, so that it leads the subject out.
      wayOut = FromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == subject ? 1.0f : -1.0f);
    }
    return 0;
  }

  const btCollisionObject* subject = nullptr;
  float depth = -1;
  Vec3 wayOut{0};
};

}  // namespace

struct PhysicsWorld::Proxy {
  static Proxy& Of(const btBroadphaseProxy* handle) {
    // Relies on the user pointer that Mirror sets before the object enters the world.
    return *static_cast<Proxy*>(static_cast<btCollisionObject*>(handle->m_clientObject)->getUserPointer());
  }

  Collider& collider;
  uint64_t serial;
  Form form;
  std::unique_ptr<btCollisionShape> shape;
  // Bullet and the user pointer hold addresses inside the proxy, so a proxy must stay where it was
  // allocated.
  btCollisionObject object;
  Ref<Rigidbody> body;
  // Cleared by FindBodyAgain; the next Mirror then refreshes both `body` and `reports`.
  bool knowsBody = false;
  bool reports = false;
  Mat4 mirroredMatrix{0};
  Vec3 mirroredCenter{0};
};

struct PhysicsWorld::Bullet {
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet sets these pools aside up front. When one runs out, its dispatcher takes more from
    // the heap, so the size is no limit on contacts.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
  }

  Overlap Test(Proxy& subject, Proxy& other) {
    Overlap overlap;
    overlap.subject = &subject.object;
    world.contactPairTest(&subject.object, &other.object, overlap);
    return overlap;
  }

  // The order matters: the dispatcher uses the configuration, and the world uses all three, so it
  // is built last and destroyed first.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
  Engine::Current().Hook(Phase::Physics, [this] { Step(); });
  Levels::Unloaded().connect([this] { ignoredLayers = {}; });
}

// Members are destroyed in reverse order, which would free the proxies first. The Bullet world
// still points to their objects and visits them as it is destroyed, so it has to go before them.
PhysicsWorld::~PhysicsWorld() { bullet.reset(); }

void PhysicsWorld::Add(Collider& collider) {
  ++lastSerial;
  // Serials only grow, so a collider that is enabled again comes back under a new one and its
  // contacts count as new.
  proxyOf[&collider] = (proxies[lastSerial] = std::unique_ptr<Proxy>(new Proxy{collider, lastSerial})).get();
}

void PhysicsWorld::Remove(Collider& collider) {
  Proxy& proxy = *proxyOf.extract(&collider).mapped();
  // Only a proxy that has been mirrored has a shape and is in the Bullet world.
  if (proxy.shape) bullet->world.removeCollisionObject(&proxy.object);
  // The key is copied, because the proxy that holds it is destroyed by the erase.
  proxies.erase(uint64_t{proxy.serial});
}

void PhysicsWorld::FindBodyAgain(Collider& collider) {
  if (const auto found = proxyOf.find(&collider); found != proxyOf.end()) found->second->knowsBody = false;
}

void PhysicsWorld::Mirror(Proxy& proxy) {
  Collider& collider = proxy.collider;
  if (!std::exchange(proxy.knowsBody, true)) {
    proxy.body = collider.Body();
    proxy.reports = proxy.body || dynamic_cast<CharacterController*>(&collider);
  }

  const Form form = FormOf(collider);
  // Compared with the form last built, not the one last seen, so slow growth adds up until the
  // shape is rebuilt.
  const bool keepsForm = form.IsLike(proxy.form);
  const Mat4& matrix = collider.object.WorldMatrix();
  // Colliders that have not moved or changed stop here, which keeps mirroring all of them cheap.
  if (keepsForm && matrix == proxy.mirroredMatrix && collider.center == proxy.mirroredCenter) return;

  proxy.mirroredMatrix = matrix;
  proxy.mirroredCenter = collider.center;
  const Quat rotation = collider.object.Rotation();
  proxy.object.setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                             ToBullet(collider.object.TransformPoint(collider.center))));

  // Must be read before the shape is made, since having no shape is what marks a proxy as new.
  const bool isNew = !proxy.shape;
  if (!keepsForm) {
    proxy.form = form;
    proxy.shape = MakeShape(form);
    proxy.object.setCollisionShape(proxy.shape.get());
  }
  if (isNew) {
    proxy.object.setUserPointer(&proxy);
    // Bullet takes the bounding box from the shape and the transform, so both are set by now.
    bullet->world.addCollisionObject(&proxy.object);
  } else {
    bullet->world.updateSingleAabb(&proxy.object);
  }
}

void PhysicsWorld::MirrorAll() {
  for (auto& [serial, proxy] : proxies) Mirror(*proxy);
}

bool PhysicsWorld::MayTouch(const Proxy& a, const Proxy& b) const {
  if (!a.reports && !b.reports) return false;
  // Colliders of one body never touch each other. Without a body the test is skipped, or two
  // colliders that both lack one would count as the same.
  if (a.body && (a.body == b.body || !a.body->detectsCollisions)) return false;
  if (b.body && !b.body->detectsCollisions) return false;
  // If layer 2 ignores layer 5, bit 5 of entry 2 is set. Looking one way is enough, because
  // IgnoreLayers sets both.
  return !(ignoredLayers[a.collider.object.layer] >> b.collider.object.layer & 1);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() {
  MirrorAll();
  bullet->world.computeOverlappingPairs();

  std::vector<Contact> found;
  const btBroadphasePairArray& pairs = bullet->world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphaseProxy *one = pairs[i].m_pProxy0, *other = pairs[i].m_pProxy1;
    // The broadphase may keep pairs whose boxes have already parted, so the boxes are compared
    // again before the costlier test of the shapes.
    if (!TestAabbAgainstAabb2(one->m_aabbMin, one->m_aabbMax, other->m_aabbMin, other->m_aabbMax)) continue;

    Proxy *a = &Proxy::Of(one), *b = &Proxy::Of(other);
    // Bullet may give a pair in either order. Putting the older proxy first gives the pair the
    // same key in every step.
    if (a->serial > b->serial) std::swap(a, b);
    if (MayTouch(*a, *b) && bullet->Test(*a, *b).depth >= 0) {
      found.push_back({{a->serial, b->serial}, a->collider, b->collider});
    }
  }
  // Step searches this list by bisection, which needs it sorted.
  std::ranges::sort(found, {}, &Contact::key);
  return found;
}

void PhysicsWorld::Step() {
  // With contacts 1-2 and 1-3 before, and 1-3 and 2-3 now, 1-2 exits first, then 1-3 stays and 2-3
  // enters.
  const std::vector<Contact> before = std::exchange(contacts, FindContacts());
  for (const Contact& contact : before) {
    if (!std::ranges::binary_search(contacts, contact.key, {}, &Contact::key)) {
      Report(contact, &Component::OnTriggerExit, nullptr);
    }
  }
  for (const Contact& contact : contacts) {
    if (std::ranges::binary_search(before, contact.key, {}, &Contact::key)) {
      Report(contact, &Component::OnTriggerStay, nullptr);
    } else {
      Report(contact, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
    }
  }
}

// A collider that an earlier handler has switched off or doomed takes part in nothing more, so what is eaten or picked
// up is so once.
void PhysicsWorld::Report(const Contact& contact, Handler asTrigger, Handler asCollision) {
  // Asked by serial, before the Refs are followed, because a contact from the last step may name a
  // collider that is gone.
  if (!proxies.contains(contact.key.first) || !proxies.contains(contact.key.second)) return;
  Collider &first = *contact.first, &second = *contact.second;
  if (first.object.IsBeingDestroyed() || second.object.IsBeingDestroyed()) return;

  const Handler handler = first.isTrigger || second.isTrigger ? asTrigger : asCollision;
  // Solid pairs have a handler only for entering; their stays and exits end here.
  if (!handler) return;
  Tell(first, second, handler);
  Tell(second, first, handler);
}

void PhysicsWorld::Tell(Collider& collider, Collider& other, Handler handler) {
  const auto tell = [&](Object& object) {
    // Counts by index and asks for the size each time, because a handler may add components and so
    // invalidate iterators.
    for (size_t i = 0; i < object.Components().size(); ++i) {
      Component& component = *object.Components()[i];
      if (component.isCreated) RunHandler([&] { (component.*handler)(other); });
    }
  };

  const auto proxy = proxyOf.find(&collider);
  // A handler in the first Tell may have disabled this collider and removed its proxy; its body is
  // then looked up directly.
  Rigidbody* body = proxy == proxyOf.end() ? collider.Body() : proxy->second->body.Get();
  tell(collider.object);
  // A body on the collider's own object has been told already.
  if (body && &body->object != &collider.object) tell(body->object);
}

Vec3 PhysicsWorld::WayOutOfSolids(Collider& collider) {
  struct Neighbours : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* handle) override {
      found.push_back(&Proxy::Of(handle));
      return true;
    }
    std::vector<Proxy*> found;
  } neighbours;

  if (collider.isTrigger || !collider.IsRunning()) return {};
  Proxy& subject = *proxyOf.at(&collider);
  // Proxies are mirrored in serial order, so if the newest has a shape, all of them do. Otherwise
  // new solids would be missing from the search below.
  if (!proxies.rbegin()->second->shape) MirrorAll();
  // Callers move the object between calls, so its own proxy is refreshed each time. The others
  // stay where they were last mirrored.
  Mirror(subject);
  const btBroadphaseProxy& handle = *subject.object.getBroadphaseHandle();
  bullet->broadphase.aabbTest(handle.m_aabbMin, handle.m_aabbMax, neighbours);

  Overlap deepest;
  for (Proxy* other : neighbours.found) {
    // The search finds the subject too, since its own box is in the broadphase.
    if (other == &subject || other->collider.isTrigger || !MayTouch(subject, *other)) continue;
    if (const Overlap overlap = bullet->Test(subject, *other); overlap.depth > deepest.depth) deepest = overlap;
  }
  // A depth of 0.105 gives a push of 0.1 and leaves 0.005. That is under the threshold of 0.006,
  // so the next call answers zero and the callers' loops come to rest.
  return deepest.depth > 1.2f * kSkin ? deepest.wayOut * (deepest.depth - kSkin) : Vec3(0);
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  struct Nearest : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* handle) const override {
      return layers >> Proxy::Of(handle).collider.object.layer & 1;
    }
    uint32_t layers = 0;
  };

  MirrorAll();
  Nearest nearest(ToBullet(ray.origin), ToBullet(ray.origin + Normalized(ray.direction) * maxDistance));
  nearest.layers = layerMask;
  bullet->world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
  if (!nearest.hasHit()) return {};
  // The hit fraction is a share of the whole ray, which is exactly maxDistance long because the
  // direction was normalized: 0.25 of 1000 is 250.
  return RayHit{Proxy::Of(nearest.m_collisionObject->getBroadphaseHandle()).collider,
                FromBullet(nearest.m_hitPointWorld), nearest.m_closestHitFraction * maxDistance};
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  return ProcessState<PhysicsWorld>().Raycast(ray, maxDistance, layerMask);
}

void Physics::IgnoreLayers(int layerA, int layerB) {
  auto& ignored = ProcessState<PhysicsWorld>().ignoredLayers;
  // Set for both layers, because MayTouch looks up only one collider's entry.
  ignored.at(layerA) |= 1u << layerB;
  ignored.at(layerB) |= 1u << layerA;
}
