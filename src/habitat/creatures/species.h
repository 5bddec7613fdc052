#pragma once

#include <array>

#include "habitat/creatures/products.h"

namespace _Emberwood::Scripts {

/// Hops and spins in place until it is hungry. Its first child is its model.
class Dragon : public Products {
 public:
  void ServeFood() override;

 private:
  void Start() override;
  Routine ProductAnimSeq() override;
  void Hop();

  /// Noted once: several hop routines run at a time, and one may begin while the dragon is in the air.
  float restingHeight = 0;
};

/// A creature that swims round and round its pen.
class Pacer : public Products {
 protected:
  /// `reach` is how far it strays to each side, in its own space.
  void Pace(float reach);
  virtual void OnWaypoint(size_t index);

 private:
  /// In the world; the last point is the first again.
  std::array<Vec3, 5> path{};
  size_t nextWaypoint = 0;
};

class Saurel : public Pacer {
 public:
  void ServeFood() override;

 private:
  void Start() override;
  void SaurelMovement() { Pace(4); }
  void OnWaypoint(size_t index) override;
};

class Shark : public Pacer {
 private:
  void Start() override;
  void SharkMovement() { Pace(5); }
};

}  // namespace _Emberwood::Scripts
