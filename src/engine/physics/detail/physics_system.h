#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/shape_factory.h"
#include "engine/physics/detail/volume.h"
#include "engine/scene/system.h"

namespace engine::detail {

/// Keeps the enabled colliders in Bullet's world. All work starts from a collider that has changed:
/// its volume catches up before the next query, and its contacts in the next fixed step.
class PhysicsSystem : public System {
 public:
  std::unique_ptr<Volume> Add(Collider& collider);
  void Remove(Volume& volume);
  void MarkChanged(Volume& volume);

  // The volumes whose boxes meet an area or a line, oldest first.
  std::vector<Volume*> Within(const Bounds& area);
  std::vector<Volume*> Along(Vector3 from, Vector3 to);

  Dynamics& GetDynamics() { return dynamics; }

  void FixedStep() override;

 private:
  void CatchUp();
  void Refresh(Volume& volume);
  void Place(Volume& volume);
  void Displace(Volume& volume);
  void ReportTriggers();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  ShapeFactory shapes;
  Dynamics dynamics{world, shapes};

  VolumeId lastId = 0;
  VolumesByAge volumes;
  VolumesByAge stale;       ///< Behind their colliders.
  VolumesByAge unreported;  ///< Changed since the last fixed step.
};

}  // namespace engine::detail
