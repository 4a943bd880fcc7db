#pragma once

#include "engine/base/values/math.h"
#include "engine/scene/system.h"

namespace engine {

/// The size of the picture. Screen space is 1080 units high and as wide as the picture's shape
/// makes it, but never narrower than 1440 units: a picture narrower than 4:3, such as a phone held
/// upright, keeps that width and grows taller instead, so that widgets anchored to either side keep
/// their room. The origin is at the bottom left, with y up. It needs no window.
class Screen : public System {
 public:
  static constexpr float kHeight = 1080;  ///< At least.
  static constexpr float kWidth = 1440;   ///< At least.

  Vector2Int PixelSize() const { return pixelSize; }
  /// An empty size, as of a minimised window, is ignored.
  void SetPixelSize(Vector2Int size) {
    if (size.x > 0 && size.y > 0) pixelSize = size;
  }

  /// In units.
  Vector2 Size() const {
    const Vector2 pixels(pixelSize);
    if (pixels.x * kHeight >= pixels.y * kWidth) return {kHeight * pixels.x / pixels.y, kHeight};
    return {kWidth, kWidth * pixels.y / pixels.x};
  }
  float PixelsPerUnit() const { return float(pixelSize.x) / Size().x; }

 private:
  Vector2Int pixelSize{1280, 720};
};

/// In screen units.
inline Vector2 ScreenSize() { return GetSystem<Screen>().Size(); }

}  // namespace engine
