#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace world {
class LocationData;
}

namespace ui {

/// One entry of a list of places to travel to. It is locked until the player has been there.
class LocationView : public engine::Component {
 public:
  using Move = std::function<void(engine::Ref<world::LocationData>)>;

  static void Describe(engine::Fields<LocationView>& fields);

  void Init(engine::Ref<world::LocationData> location, Move move);
  void OnClick();

 private:
  void OnCreate() override;

  engine::Ref<engine::Label> nameLocation;
  engine::Ref<engine::Node> lockGo;
  engine::Ref<engine::Button> button;

  engine::Ref<world::LocationData> locationData;
  Move onMove;
  bool isLock = true;
};

}  // namespace ui
