#pragma once

#include "engine/base/values/math.h"
#include "engine/scene/system.h"

namespace engine {

/// The size of the picture. Screen space is 1080 units high and as wide as the picture's shape
/// makes it, with the origin at the bottom left and y up. It needs no window.
class Screen : public System {
 public:
  static constexpr float kHeight = 1080;

  Vector2Int PixelSize() const { return pixelSize; }
  /// An empty size, as of a minimised window, is ignored.
  void SetPixelSize(Vector2Int size) {
    if (size.x > 0 && size.y > 0) pixelSize = size;
  }

  Vector2 Size() const { return {kHeight * pixelSize.x / pixelSize.y, kHeight}; }  ///< In units.
  float PixelsPerUnit() const { return pixelSize.y / kHeight; }

 private:
  Vector2Int pixelSize{1280, 720};
};

/// In screen units.
inline Vector2 ScreenSize() { return GetSystem<Screen>().Size(); }

}  // namespace engine
