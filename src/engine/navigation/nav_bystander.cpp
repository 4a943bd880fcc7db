#include "engine/navigation/nav_bystander.h"

#include "engine/base/fields/fields.h"
#include "engine/navigation/detail/navigation_system.h"

namespace engine {
namespace {

/// Faster than this, in units a second, it has been put somewhere rather than got there.
constexpr float kFastestPace = 30;

detail::NavigationSystem& Navigation() { return GetSystem<detail::NavigationSystem>(); }

}  // namespace

ENGINE_REGISTER(NavBystander);

void NavBystander::Describe(Fields<NavBystander>& fields) {
  fields.Optional("radius", &NavBystander::radius).Within(0);
}

void NavBystander::OnEnable() {
  Navigation().Join(*this);
  last = GetNode().Position();
  velocity = {};
}

void NavBystander::OnDisable() {
  Navigation().Leave(*this);
  velocity = {};
}

void NavBystander::LateUpdate() {
  const Vector3 here = GetNode().Position();
  const float seconds = DeltaTime();
  if (seconds > 0) {
    velocity = Flat(here - last) / seconds;
    if (glm::length(velocity) > kFastestPace) velocity = {};
  }
  last = here;
}

}  // namespace engine
