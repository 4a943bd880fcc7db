#pragma once

#include "engine/base/values/color.h"
#include "engine/base/values/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something drawn in the rectangle of its node's widget.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  /// Whether a pointer stops at its rectangle, however transparent it is.
  bool BlocksPointer() const { return blocksPointer; }
  void SetBlocksPointer(bool value) { blocksPointer = value; }

  virtual void Paint(Painter& painter, const Rect& rect) = 0;

  void Validate(Problems& problems) const override;

 private:
  Color color;
  bool blocksPointer = false;
};

}  // namespace engine
