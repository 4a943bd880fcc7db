/*
 * Spreads the children at equal angles along a circle and can turn each one. Angles count in
 * degrees anticlockwise from the right, and become radians just for the sine and cosine.
 */
#include "game/ui/kit/widgets/circle_layout_group.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/widget.h"

namespace ui {

ENGINE_REGISTER(CircleLayoutGroup);

void CircleLayoutGroup::Describe(engine::Fields<CircleLayoutGroup>& fields) {
  fields.Required("fDistance", &CircleLayoutGroup::fDistance);
  fields.Required("OffsetAngle", &CircleLayoutGroup::OffsetAngle);
  fields.Optional("StartAngle", &CircleLayoutGroup::StartAngle);
  fields.Optional("isLocalRotate", &CircleLayoutGroup::isLocalRotate);
}

void CircleLayoutGroup::Arrange(engine::Axis /*axis*/) {
  constexpr float kTop = 90;
  const engine::Vector2 middle(0.5f);
  const std::vector<engine::Widget*> items = Items();

  // Taking off half the spread centres the arc. With StartAngle 0, three items 30 degrees apart
  // stand at 60, 90 and 120, and a single item at 90.
  float angle = StartAngle + kTop - OffsetAngle * static_cast<float>(std::ssize(items) - 1) / 2;
  for (engine::Widget* item : items) {
    const float radians = glm::radians(angle);
    const engine::Vector2 position =
        engine::Vector2(std::cos(radians), std::sin(radians)) * fDistance;
    const float inward = glm::degrees(std::atan2(1 - position.y, -position.x));
    // With anchors and pivot in the middle, the position is the offset from the parent's centre to
    // the child's.
    item->SetAnchors(middle, middle);
    item->SetPivot(middle);
    item->SetAnchoredPosition(position);
    item->GetNode().SetLocalRotation(engine::Euler(0, 0, isLocalRotate ? inward + kTop : 0));
    angle += OffsetAngle;
  }
}

}  // namespace ui
