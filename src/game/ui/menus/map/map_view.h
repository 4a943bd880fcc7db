#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace core {
struct LocationObject;
}
namespace engine {
class Widget;
}
namespace world {
class LocationData;
}

namespace ui {

class MapLocationView;
class MessagePanel;
class TeleportTargetView;

/// The picture of the world, which drags pan and the wheel zooms. It shows where the player is, and
/// sends them to an open travel point for a ticket.
class MapView : public engine::Component, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<MapView>& fields);

  void OnBeginDrag(const engine::PointerEvent& event) override { startPosition = event.position; }
  /// Pans by one step in the direction of the drag, however far that went.
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& /*event*/) override { startPosition = {}; }
  /// `scrollDelta` is in notches of the wheel. The markers shrink as the picture grows.
  void OnScroll(engine::Vector2 scrollDelta);

  /// Asks whether to go to that travel point.
  void OnClickTeleport(engine::Ref<world::LocationData> location,
                       const core::LocationObject& record);
  void MoveTo(engine::Ref<world::LocationData> location, const core::LocationObject& record);

 private:
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

  /// Gives the view that got the marker, if any did.
  engine::Ref<MapLocationView> ShowPlayer();
  engine::Ref<MapLocationView> ViewOf(const world::LocationData& location) const;
  /// Cuts a shift of the picture down to what keeps its edges beyond the screen's, or within them
  /// while it is smaller than the screen: the table it lies on never shows beside it.
  engine::Vector2 WithinReach(engine::Vector2 shift) const;

  engine::Ref<engine::Widget> mapRect;
  engine::Ref<engine::Widget> playerTargetView;
  engine::Ref<TeleportTargetView> teleportTargetViewPrefab;
  engine::Ref<MessagePanel> messagePanel;  ///< Asks before a ticket is spent.
  std::vector<engine::Ref<MapLocationView>> mapLocationViews;
  float smooth = 100;  ///< Screen units that one drag event pans.

  engine::Vector2 startPosition;  ///< Of the pointer, at the last drag event.
  engine::Vector2 offset;         ///< The pan, before the zoom.
  float size = 1;                 ///< The scale of the picture,
  float sizeTargets = 1;          ///< and of the markers on it.
  engine::Vector2 startMapPosition;
};

}  // namespace ui
