#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace core {
struct LocationObject;
}
namespace engine {
class Label;
class Widget;
}  // namespace engine
namespace player {
class PlayerController;
}
namespace world {
class LocationData;
}

namespace ui {

class TeleportTargetView;

/// One location's part of the map picture, with its markers.
class MapLocationView : public engine::Component {
 public:
  using Select = std::function<void(engine::Ref<world::LocationData>, const core::LocationObject&)>;

  static void Describe(engine::Fields<MapLocationView>& fields);

  /// Turns it anticlockwise by `angle` degrees.
  static engine::Vector2 Rotate(engine::Vector2 vector, float angle);
  /// Where the map shows the player: indoors, that is at the room's door.
  static engine::Vector3 GetPlayerWorldPosition(const engine::Node& player);

  engine::Ref<world::LocationData> CurrentLocation() const { return locationData; }
  engine::Widget& Rect() const;
  /// From a place in the location to an anchored position among the markers.
  engine::Vector2 ConvertWorldToMapPosition(engine::Vector3 position) const;

  /// Makes a copy of `original` for each of the location's travel points.
  void ShowTeleports(engine::Ref<TeleportTargetView> original, Select select);
  void ShowPlayer(engine::Ref<engine::Widget> marker, const player::PlayerController& player);
  void ShowPlayer(engine::Ref<engine::Widget> marker, engine::Vector3 position);
  /// Of the markers.
  void UpdateScale(float size);

  void OnClickTeleport(const core::LocationObject& record) {
    onSelectTeleport(locationData, record);
  }

 private:
  void OnCreate() override;

  engine::Ref<world::LocationData> locationData;
  engine::Ref<engine::Node> targetsRect;  ///< The parent of the markers.
  engine::Ref<engine::Label> nameText;

  engine::Ref<engine::Widget> rectTargetPlayer;  ///< The player's marker, if it is here.
  std::vector<engine::Ref<TeleportTargetView>> travels;
  Select onSelectTeleport;
};

}  // namespace ui
