#pragma once

#include "engine/widgets/fade_group.h"

namespace ui {

/// Off, the widget is dimmed and takes no taps.
inline void SetAvailable(const engine::Component& widget, bool value) {
  constexpr float kDimmedAlpha = 0.6f;
  const engine::Ref<engine::FadeGroup> group = widget.GetNode().GetOrAdd<engine::FadeGroup>();
  group->SetAlpha(value ? 1 : kDimmedAlpha);
  group->SetBlocksPointer(value);
}

}  // namespace ui
