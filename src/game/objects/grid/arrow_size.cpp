/*
 * Turns a pointer drag into signed steps along a fixed axis: the camera's yaw makes a ground
 * direction of the screen movement, and `Drag` fires once that is well aligned and long enough.
 */
#include "game/objects/grid/arrow_size.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"

namespace objects {
namespace {

constexpr float kLeastAlignment = 0.6f;  ///< The cosine of the widest angle off the axis.
constexpr float kStepLength = 0.03f;     ///< As a share of the screen.

}  // namespace

ENGINE_REGISTER(ArrowSize);

void ArrowSize::Describe(engine::Fields<ArrowSize>& fields) {
  fields.Required("arrowDirection", &ArrowSize::arrowDirection);
}

void ArrowSize::OnDrag(const engine::PointerEvent& event) {
  const engine::Vector2 moved = event.position - startPosition;
  const float yaw = engine::EulerAngles(engine::Camera::Main()->GetNode().Rotation()).y;
  direction = engine::Euler(0, yaw, 0) * engine::Normalized(engine::Vector3(moved.x, 0, moved.y));

  const float alignment = glm::dot(arrowDirection, direction);
  if (std::abs(alignment) < kLeastAlignment) return;
  if (glm::length(moved / engine::ScreenSize()) < kStepLength) return;
  // Moves on only with a step, so that slow movement adds up. On a screen 1000 wide, a level drag
  // steps at 30 pixels.
  startPosition = event.position;
  Drag(arrowDirection, alignment > 0 ? 1 : -1);
}

}  // namespace objects
