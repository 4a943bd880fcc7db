#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace ui {

/// Lays its children out anticlockwise on an arc around its middle.
class CircleLayoutGroup : public engine::LayoutGroup {
 public:
  static void Describe(engine::Fields<CircleLayoutGroup>& fields);

  void Arrange(engine::Axis axis) override;

 private:
  float fDistance = 0;        ///< The radius.
  float OffsetAngle = 0;      ///< Degrees between neighbours.
  float StartAngle = 0;       ///< Degrees from the top to the middle of the arc.
  bool isLocalRotate = true;  ///< Each child stands with its foot towards the middle.
};

}  // namespace ui
