#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}  // namespace engine

namespace objects {
class BuildZone;
class MiniGardendedObject;
}  // namespace objects

namespace player {
class Dron;
class PlayerController;
}  // namespace player

namespace ui {

class AbstractGardenButton;
class GardenView;
class InfoGardenButton;
class MovepadDoubleClick;

/// The editing mode of a garden zone. The grid lies over the zone, and the camera looks down on a
/// target that the stick moves over it. The chosen tool, or else the information tool, acts where
/// the player taps or strokes the ground, and the drone flies there.
class GardenMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<GardenMenu>& fields);

  void Init(engine::Ref<objects::BuildZone> zone, engine::Vector3 startPosition,
            engine::Ref<player::PlayerController> player, engine::Ref<player::Dron> dron,
            engine::Vector3 cameraOffsetPlayer, engine::Vector3 cameraOffsetBuild,
            engine::Vector3 cameraRotationBuild);
  /// Counts the plots again, and colours the grid.
  void UpdateView() override;
  /// Leaves the garden mode for the world.
  void OnClose();
  /// Opens the panel of a plot.
  void OnClickGarden(engine::Ref<objects::MiniGardendedObject> miniGardendedObject);

  objects::BuildZone& BuildZone() const { return *zone; }
  bool IsCanGrowGarden() const { return countGardens < maxGardens; }
  int CountGardens() const { return countGardens; }
  int MaxGardens() const { return maxGardens; }
  engine::Ref<AbstractGardenButton> CurrentGardenButton() const { return currentGardenButton; }
  /// How far the camera has slid along its offset, from -5 (nearer) to 5.
  float CurrentScroll() const { return currentScroll; }

 private:
  void OnCreate() override;
  void Update() override;
  void LateUpdate() override;

  void OnClickButton(engine::Ref<AbstractGardenButton> button);
  void OnDragClick(engine::Vector2 position) { Act(position, false); }
  void OnPointerClick(engine::Vector2 position);
  void Act(engine::Vector2 position, bool isTap);
  void GardenViewHide();
  /// Back to the build menu, where the target is.
  void Back();
  void SteerTarget();

  engine::LayerMask layerMaskTerrain = 0;
  engine::Ref<engine::Button> close;
  std::vector<engine::Ref<AbstractGardenButton>> gardenButtons;  ///< As the row shows them.
  engine::Ref<MovepadDoubleClick> movepadDoubleClick;
  engine::Ref<GardenView> gardenView;
  engine::Ref<engine::LayoutGroup> buttons;  ///< The tool row.
  engine::Ref<engine::Label> countGardensText;
  engine::Ref<InfoGardenButton> infoGardenButton;  ///< Acts while no tool is chosen.

  engine::Ref<AbstractGardenButton> currentGardenButton;
  engine::Ref<objects::BuildZone> zone;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<player::Dron> dron;
  engine::Ref<engine::Node> rootBuild;  ///< What the camera looks at.
  engine::Vector3 cameraOffsetPlayer;
  engine::Vector3 cameraOffsetBuild;
  engine::Vector3 cameraRotationBuild;
  float currentScroll = 0;
  int countGardens = 0;
  int maxGardens = 0;
};

}  // namespace ui
