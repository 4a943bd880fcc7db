/*
 * Shows one line between two cells and keeps its state, with two ways to change it: SetType
 * refuses to leave Selected or Blocked, while SetImidiatlyType changes any state and is what
 * SetType ends in.
 */
#include "game/puzzles/virus/views/line_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/widget.h"

namespace puzzles::virus {

ENGINE_REGISTER(LineView);

void LineView::Describe(engine::Fields<LineView>& fields) {
  fields.Optional("types", &LineView::types);
}

void LineView::Init(engine::Vector2 position, float degrees, const VirusCell& from,
                    const VirusCell& to) {
  start = from;
  end = to;
  if (const auto widget = GetComponent<engine::Widget>()) widget->SetAnchoredPosition(position);
  GetNode().SetLocalRotation(engine::Quaternion(engine::Vector3(0, 0, glm::radians(degrees))));
  SetType(CellType::Close);
}

void LineView::SetType(CellType type) {
  if (type == currentType) return;
  if (currentType == CellType::Selected || currentType == CellType::Blocked) return;
  SetImidiatlyType(type);
}

void LineView::SetImidiatlyType(CellType type) {
  // The look is switched first, because currentType must still name the old look for it to be
  // hidden.
  SwitchLook(types, currentType, type);
  currentType = type;
}

std::optional<VirusCell> LineView::GetTransactionCell(const VirusCell& cell) const {
  if (cell == start) return end;
  if (cell == end) return start;
  return std::nullopt;
}

}  // namespace puzzles::virus
