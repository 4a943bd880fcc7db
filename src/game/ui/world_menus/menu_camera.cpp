#include "game/ui/world_menus/menu_camera.h"

#include "engine/physics/queries.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace ui {
namespace {

using engine::Vector3;

constexpr float kPastThePlayer = -15;  ///< Degrees, so that the player does not hide the object.
constexpr float kMostAskew = 20;       ///< Degrees off the object's front, for the same purpose.
/// What is added to the best heading until the view is clear, in degrees.
constexpr float kDetours[] = {0, -20, 20, -40, 40, -65, 65, -90, 90, -120, 120, -150, 150, 180};
constexpr float kSightHeight = 1.2f;  ///< Of the point of the object that has to be seen.
constexpr float kSightRadius = 0.5f;

/// The share of the way from the object to the camera that is free.
float Clearance(const engine::Node& object, Vector3 offset, float heading) {
  const Vector3 sight = engine::kUp * kSightHeight;
  const Vector3 way = engine::Euler(0, heading, 0) * offset - sight;
  const engine::QueryFilter solids{
      .layers = engine::kAllLayers & ~engine::MaskOf(engine::kPlayerLayer), .skipTriggers = true};
  // It starts inside the object's own body, which therefore does not count.
  const auto hit = engine::CastSphere({object.Position() + sight, engine::Normalized(way)},
                                      kSightRadius, glm::length(way), solids);
  return hit ? hit->distance / glm::length(way) : 1;
}

}  // namespace

void SwingCameraOnto(engine::Node& object, Vector3 playerPosition, Vector3 offset) {
  const float front = engine::EulerAngles(object.Rotation()).y;
  const Vector3 ahead = engine::Euler(0, -front, 0) * (object.Position() - playerPosition);
  const float best = engine::Clamp(glm::degrees(std::atan2(ahead.x, ahead.z)) + kPastThePlayer,
                                   -kMostAskew, kMostAskew);
  const float detour = std::ranges::max(
      kDetours, {}, [&](float turn) { return Clearance(object, offset, front + best + turn); });

  // The rig keeps its last rotation, and counts it from the heading of its new target.
  core::EventBus::RaiseEvent<events::ICameraHandler>([&](auto& camera) {
    camera.SetRotation({0, best + detour, 0});
    camera.SetTarget(&object, offset);
  });
}

}  // namespace ui
