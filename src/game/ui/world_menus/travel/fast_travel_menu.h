#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}
namespace objects {
class FastTravel;
}
namespace player {
class PlayerController;
}
namespace world {
class LocationData;
}

namespace ui {

class LocationView;

/// The frame of a travel point's own screen. Nothing opens it and it lists no destinations:
/// travelling is done on the world map.
class FastTravelMenu : public AbstractMenuUI {
 public:
  using Locations = std::vector<engine::Ref<world::LocationData>>;

  static void Describe(engine::Fields<FastTravelMenu>& fields);

  void Init(engine::Ref<objects::FastTravel> point, engine::Ref<player::PlayerController> player,
            Locations destinations, engine::Vector3 offset, engine::Vector3 playerOffset);
  void MoveTo(engine::Ref<world::LocationData> /*locationData*/) {}
  void Exit();

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> close;
  engine::Ref<LocationView> locationViewPrefab;

  engine::Ref<objects::FastTravel> fastTravel;
  engine::Ref<player::PlayerController> playerController;
  Locations locations;
  engine::Vector3 cameraOffset;
  engine::Vector3 cameraPlayerOffset;
};

}  // namespace ui
