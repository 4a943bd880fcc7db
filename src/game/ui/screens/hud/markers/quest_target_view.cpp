/*
 * Adds a distance label to the marker's placement.
 */
#include "game/ui/screens/hud/markers/quest_target_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"

namespace ui {

ENGINE_REGISTER(QuestTargetView);

void QuestTargetView::Describe(engine::Fields<QuestTargetView>& fields) {
  fields.Base<MarkerView>();
  fields.Required("distText", &QuestTargetView::distText);
}

void QuestTargetView::UpdatePosition(const engine::Camera& camera, engine::Vector3 playerPosition,
                                     float realBorder) {
  // The base class checks this as well, but the distance below needs the node too.
  if (!Marked()) return;
  MarkerView::UpdatePosition(camera, playerPosition, realBorder);
  // Measured straight to the target, even while the arrow aims at a door, and updated for a hidden
  // marker too.
  const float distance = glm::distance(playerPosition, Marked()->Position());
  distText->SetText(fmt::format("{}m", engine::ToInt(distance)));
}

}  // namespace ui
