#pragma once

#include "engine/platform/window/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace ui {

/// Measures a widget as if its parent were the whole screen, in screen units.
struct RectTransformExtension {
  static engine::Ref<engine::Canvas> GetCanvas(const engine::Widget& rect) {
    return rect.GetNode().GetInParents<engine::Canvas>();
  }

  static float GetWidth(const engine::Widget& rect) { return SizeOf(rect).x; }
  static float GetHeight(const engine::Widget& rect) { return SizeOf(rect).y; }

 private:
  static engine::Vector2 SizeOf(const engine::Widget& rect) {
    return rect.SizeDelta() + (rect.AnchorMax() - rect.AnchorMin()) * engine::ScreenSize();
  }
};

}  // namespace ui
