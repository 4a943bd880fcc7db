#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/core/save/location_object.h"

namespace engine {
class Widget;
}

namespace ui {

/// A travel point's marker on the map. Its node has a button and a fade group.
class TeleportTargetView : public engine::Component {
 public:
  using Select = std::function<void(const core::LocationObject&)>;

  engine::Widget& Rect() const;

  /// A point that is still closed is faint; a tap on it asks why.
  void Init(core::LocationObject record, Select select);
  void OnClickTeleport() { onSelectTeleport(locationObject); }

 private:
  void OnCreate() override;

  core::LocationObject locationObject;
  Select onSelectTeleport;
};

}  // namespace ui
