/*
 * Works out the ground that an obstacle covers, and marks it as changed in the navigation system
 * when it is enabled, moved or reshaped.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/base/fields/fields.h"
#include "engine/navigation/detail/navigation_system.h"

namespace engine {

ENGINE_REGISTER(NavObstacle);

void NavObstacle::Describe(Fields<NavObstacle>& fields) {
  fields.Optional("shape", &NavObstacle::shape);
  fields.Optional("center", &NavObstacle::center);
  fields.Optional("radius", &NavObstacle::radius);
  fields.Optional("height", &NavObstacle::height);
  fields.Optional("size", &NavObstacle::size);
}

void NavObstacle::SetCapsule(Vector3 newCenter, float newRadius, float newHeight) {
  shape = Shape::Capsule;
  center = newCenter;
  radius = newRadius;
  height = newHeight;
  // While it is disabled this marks nothing, and `OnEnable` does so later.
  OnMoved();
}

NavObstacle::Footprint NavObstacle::GetFootprint() const {
  const Node& node = GetNode();
  const Vector3 stretch = glm::abs(node.WorldScale());
  if (shape == Shape::Box) {
    // Only the yaw is kept, so a tilted box counts as upright.
    return {node.ToWorld(center), glm::abs(size) * stretch * 0.5f, EulerAngles(node.Rotation()).y};
  }
  // A circle is a rectangle without width, grown by `radius`. The larger ground scale counts:
  // radius 0.5 at scale (2, 1, 3) gives 1.5.
  return {.center = node.ToWorld(center),
          .halfSize = kUp * (height * stretch.y / 2),
          .radius = radius * std::max(stretch.x, stretch.z)};
}

void NavObstacle::OnEnable() { GetSystem<detail::NavigationSystem>().MarkChanged(*this); }

void NavObstacle::OnDisable() { GetSystem<detail::NavigationSystem>().Remove(*this); }

void NavObstacle::OnMoved() {
  if (IsActiveAndEnabled()) GetSystem<detail::NavigationSystem>().MarkChanged(*this);
}

}  // namespace engine
