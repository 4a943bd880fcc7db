#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/math.h"

namespace engine {

/// A picture for screens. It stays a drawing until it is shown, so it is sharp at any size.
/// Each SVG file under content/ui and content/icons is one.
class Sprite : public Asset {
 public:
  static void Describe(Fields<Sprite>& fields);
  void Validate(Problems& problems) const override;

  std::string svg;
  Vector2 size;    ///< Of the drawing, in screen units.
  Vector2 border;  ///< The width and height of the corners that keep their size (nine-slice).
  /// Rasterised once, as large as may be, for a picture whose size changes from frame to frame.
  bool zooms = false;
};

}  // namespace engine
