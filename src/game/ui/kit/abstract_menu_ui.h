#pragma once

#include "engine/scene/component.h"

namespace ui {

/// Where a menu lies among the others of its host, from the bottom up.
enum class MenuLayer { Ordinary, Tutorial, Loading };

/// The base of every screen. A host copies it from its template and destroys it when it is closed.
/// It closes itself only by raising its own close call on the event bus.
class AbstractMenuUI : public engine::Component {
 public:
  /// Right after it is created, and whenever it is shown again after being hidden.
  virtual void Open() {}
  /// Right before it is destroyed, and whenever it is hidden while it stays open.
  virtual void Close() {}
  /// Refreshes its contents.
  virtual void UpdateView() {}

  virtual MenuLayer Layer() const { return MenuLayer::Ordinary; }
};

}  // namespace ui
