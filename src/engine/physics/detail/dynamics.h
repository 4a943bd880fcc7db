#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/shape_factory.h"

namespace engine::detail {

/// The dynamic bodies. The simulation runs only while one of them is awake.
class Dynamics {
 public:
  Dynamics(btDynamicsWorld& world, ShapeFactory& shapes);
  ~Dynamics();

  void Add(Body& body);
  void Remove(Body& body);
  void AddForce(Body& body, Vector3 force);

  /// Simulates one fixed step, and moves the bodies' nodes.
  void Step();

 private:
  struct Simulated;

  btDynamicsWorld& world;
  ShapeFactory& shapes;
  std::vector<std::unique_ptr<Simulated>> bodies;
};

}  // namespace engine::detail
