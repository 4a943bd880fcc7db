#pragma once

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace core {
class ObjectData;
}

namespace objects {
class InteractiveGameObject;
class InteractiveObject;
}  // namespace objects

namespace player {
class PlayerController;
}

namespace ui {

/// A menu that names and describes one building, and keeps the camera on it while it is open.
class BuildingMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<BuildingMenu>& fields);

 protected:
  void OnCreate() override;

  /// Shows the building's kind, and swings the camera onto it.
  void Show(engine::Ref<player::PlayerController> player, objects::InteractiveGameObject& building,
            engine::Vector3 cameraOffset, engine::Vector3 playerOffset);
  /// The same for an object that names its kind itself.
  void Show(engine::Ref<player::PlayerController> player, const core::ObjectData& kind,
            objects::InteractiveObject& object, engine::Vector3 cameraOffset,
            engine::Vector3 playerOffset);
  /// Gives the camera back to the player, and closes the menu.
  void Exit();
  virtual void RaiseClose() = 0;

  engine::Ref<player::PlayerController> playerController;
  engine::Ref<engine::Button> closeButton;  ///< Each menu lists it among its own fields.

 private:
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> descriptionText;
  engine::Ref<engine::Picture> icon;

  engine::Vector3 cameraPlayerOffset;
};

}  // namespace ui
