/*
 * Places a marker widget for a point in the world. UpdatePosition picks what to aim at, the marked
 * point or a way through a room, and UpdateIndicatorPosition projects that to the screen, pulls it
 * in to the border if need be and turns the arrow.
 */
#include "game/ui/screens/hud/markers/marker_view.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/widget.h"
#include "game/objects/rooms/inside_room.h"
#include "game/objects/rooms/inside_zone.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using objects::InsideZone;

constexpr float kDoorHeight = 1.5f;

/// The point itself, or the next door on the player's way to it.
Vector3 AimPoint(Vector3 point, Vector3 playerPosition) {
  const Ref<InsideZone> zone = InsideZone::IsInsideOnZone(point);
  if (!zone) return point;
  const Ref<InsideZone> playerZone = InsideZone::IsInsideOnZone(playerPosition);
  if (playerZone == zone) return point;

  Ref<engine::Component> way = zone->GetInsideRoom()->Door();
  if (playerZone) way = playerZone->GetInsideRoom();
  return way ? way->GetNode().Position() + engine::kUp * kDoorHeight : point;
}

}  // namespace

void MarkerView::Describe(engine::Fields<MarkerView>& fields) {
  fields.Required("arrow", &MarkerView::arrow);
}

engine::Widget& MarkerView::Rect() const { return engine::WidgetOf(*this); }

void MarkerView::SetActiveVisual(bool value) {
  // isActive starts as true, so a first call with true leaves the alpha as the scene has it.
  if (value == isActive) return;
  isActive = value;
  GetComponent<engine::FadeGroup>()->SetAlpha(value ? 1 : 0);
}

void MarkerView::UpdatePosition(const engine::Camera& camera, Vector3 playerPosition,
                                float realBorder) {
  // Returning here leaves onScreen as it was, so OnScreen then tells of the last placement.
  if (!isActive || !Marked()) return;
  UpdateIndicatorPosition(camera, AimPoint(Marked()->Position() + Offset(), playerPosition),
                          realBorder);
}

void MarkerView::UpdateIndicatorPosition(const engine::Camera& camera, Vector3 targetPosition,
                                         float realBorder) {
  const Vector3 projected = camera.WorldToScreenPoint(targetPosition);
  if (projected.z == 0) return;  // Level with the lens, it has no place in the picture.

  // In screens, from the middle. What lies behind the camera is projected to the opposite side.
  const bool isBehind = projected.z < 0;
  Vector2 place = Vector2(projected) / engine::ScreenSize() - 0.5f;
  // A point exactly behind the camera gives no direction, so the right side is chosen. This also
  // keeps reach above 0 for the division below.
  if (isBehind) place = place == Vector2() ? Vector2(1, 0) : -place;

  const float limit = 0.5f - realBorder;
  const float reach = std::max(std::abs(place.x), std::abs(place.y));
  onScreen = !isBehind && reach <= limit;
  // Scaling both axes alike keeps the direction. With a border of 0.1 the limit is 0.4, and (0.8,
  // 0.2) becomes (0.4, 0.1). A point behind the camera is pushed outwards in the same way, from
  // (0.1, 0.05) to (0.4, 0.2).
  if (!onScreen) place *= limit / reach;

  Rect().SetAnchoredPosition(place * engine::ScreenSize());
  // Measured from straight down, where the unturned arrow points: the right edge gives 90 degrees,
  // the top 180.
  const float turn = onScreen ? 0 : glm::degrees(std::atan2(place.x, -place.y));
  arrow->SetLocalRotation(engine::Euler({0, 0, turn}));
}

}  // namespace ui
