#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"

namespace core {
class ObjectData;
}

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace objects {
class BuildZone;
class MovementBuildObject;
}  // namespace objects

namespace player {
class PlayerController;
}

namespace ui {

class BuildTypeView;
class BuildView;
class SubButtonView;

/// Edits a build zone. The stick moves a marker over its ground, and the camera follows. The marker
/// carries at most one building: the preview of one from the catalogue, which costs nothing until
/// it is accepted, or a standing one that the player has tapped.
class BuildMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<BuildMenu>& fields);

  void Init(engine::Ref<objects::BuildZone> buildZone, engine::Vector3 markerPosition,
            engine::Ref<player::PlayerController> player, engine::Vector3 offsetPlayer,
            engine::Vector3 offsetBuild, engine::Vector3 rotationBuild);
  void UpdateView() override;

  // The catalogue, in build_menu_catalogue.cpp

  /// Chooses a tab,
  void UpdateBuild(engine::Ref<BuildTypeView> view);
  /// and a card.
  void OnSelectBuild(engine::Ref<BuildView> buildView);
  /// Asks for a preview of the chosen kind, if the player could pay in gold, or else in crystals.
  void OnClickBuild(bool isGold);
  /// Sends the player to raise the farm's level for the chosen kind.
  void OnClickHelp();

  /// The kind that the current quest asks the player to place, if any.
  static engine::Ref<core::ObjectData> CurrentDataInQuest();
  /// The tab that lists it, or else the first.
  engine::Ref<BuildTypeView> CurrentBuildTypeInQuest() const;

  // The moving building, in build_menu_placing.cpp

  /// Picks up a standing building.
  void MoveBuilding(engine::Ref<objects::MovementBuildObject> movementBuildObject);
  /// Sets it down, if its cells are free. After a new building the menu closes.
  void OnAccept();
  /// A quarter turn to the right.
  void OnRotate();
  /// Drops a preview, or offers to store a standing building in the build basket.
  void OnDelete();

 private:
  void OnCreate() override;
  void Update() override;

  void ShowCatalogue(bool value);
  void Exit();
  void SwitchToGarden();

  void CreateTabs();
  void PulseWantedCard();
  void ScrollTo(const BuildView& card);
  void UpdateOffer();
  void ShowPrice(int price);
  void OfferToFindMoney();

  void RequestPreview();
  void Carry(engine::Ref<objects::MovementBuildObject> building);
  bool CanRotate() const;
  engine::Vector3 SteerMarker() const;
  void FollowMarker();
  void PlaceNewBuilding();
  void Pay() const;
  void StoreInBasket();
  /// Drops a preview, or puts a standing building back where it stood.
  void ResetMovementObject();
  void LetGo();

  engine::LayerMask layerMaskTerrain = 0;  ///< What the marker stands on.
  engine::Ref<BuildTypeView> buildTypeViewPrefab;
  engine::Ref<BuildView> buildViewPrefab;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Node> buildMenu;  ///< The catalogue, which takes turns with the controls.
  engine::Ref<engine::Node> buildControls;
  engine::Ref<engine::Button> gardenButton;
  engine::Ref<engine::Node> gardenButtonAnimation;
  engine::Ref<engine::Button> selectBuildMenu;  ///< Opens the catalogue.
  engine::Ref<engine::Button> closeBuildMenu;
  engine::Ref<engine::Button> accept;
  engine::Ref<SubButtonView> rotate;
  engine::Ref<SubButtonView> deleteView;  ///< "delete" in content.
  engine::Ref<engine::Button> buildCrystalButton;
  engine::Ref<engine::Label> crystalCount;
  engine::Ref<engine::Button> buildButton;
  engine::Ref<engine::Node> iconGold;
  engine::Ref<engine::Label> goldCount;
  engine::Ref<engine::Node> iconSilver;
  engine::Ref<engine::Label> silverCount;
  engine::Ref<engine::Node> iconBronse;
  engine::Ref<engine::Label> bronseCount;
  engine::Ref<engine::Button> helpButton;
  engine::Ref<engine::Node> fxRootBuild;  ///< The template of the marker.
  engine::Ref<engine::Node> fxBuild;      ///< Created where a new building is set down.
  engine::Ref<engine::Node> animationSelectBuildButton;

  engine::Ref<objects::BuildZone> zone;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<engine::Node> rootBuild;  ///< The marker.
  engine::Vector3 cameraOffsetPlayer;
  engine::Vector3 cameraOffsetBuild;
  engine::Vector3 cameraRotationBuild;

  std::vector<engine::Ref<BuildTypeView>> typeViews;
  std::vector<engine::Ref<BuildView>> buildViews;
  engine::Ref<BuildTypeView> currentType;
  engine::Ref<BuildView> currentView;
  engine::Ref<core::ObjectData>
      currentBuild;  ///< The chosen kind. None while a standing one moves.
  bool currentBuildInBacket = false;
  engine::Ref<core::ObjectData> currentDataInQuest;

  engine::Ref<objects::MovementBuildObject> buildGO;  ///< The moving building.
  engine::Quaternion rotation;                        ///< What it is turning to.
  engine::Vector3 startPosition;                      ///< Where a standing one stood.
  engine::Quaternion startRotation;
  int previewRequest = 0;  ///< The number of the one preview that is still wanted when it arrives.
};

}  // namespace ui
