/*
 * Opens, refreshes and closes the build menu. Init takes over the grid view, the zone's objects,
 * the camera and the grass, then builds the tabs; Exit hands them back and asks for the menu to be
 * closed through the event bus. In between, UpdateView derives what is visible from the carried
 * building, the zone and the chosen card, so code that changes these calls it afterwards.
 */
#include "game/ui/world_menus/build/build_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/player/player_controller.h"
#include "game/ui/kit/widgets/button_view.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/world_menus/build/build_type_view.h"
#include "game/ui/world_menus/build/build_view.h"
#include "game/world/locations/level_manager.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using engine::Vector3;
using world::LevelManager;

ENGINE_REGISTER(BuildMenu);

void BuildMenu::Describe(engine::Fields<BuildMenu>& fields) {
  fields.Required("layerMaskTerrain", &BuildMenu::layerMaskTerrain);
  fields.Required("buildTypeViewPrefab", &BuildMenu::buildTypeViewPrefab);
  fields.Required("buildViewPrefab", &BuildMenu::buildViewPrefab);
  fields.Required("close", &BuildMenu::close);
  fields.Required("buildMenu", &BuildMenu::buildMenu);
  fields.Required("buildControls", &BuildMenu::buildControls);
  fields.Required("gardenButton", &BuildMenu::gardenButton);
  fields.Required("gardenButtonAnimation", &BuildMenu::gardenButtonAnimation);
  fields.Required("selectBuildMenu", &BuildMenu::selectBuildMenu);
  fields.Required("closeBuildMenu", &BuildMenu::closeBuildMenu);
  fields.Required("accept", &BuildMenu::accept);
  fields.Required("rotate", &BuildMenu::rotate);
  fields.Required("delete", &BuildMenu::deleteView);
  fields.Required("buildCrystalButton", &BuildMenu::buildCrystalButton);
  fields.Required("crystalCount", &BuildMenu::crystalCount);
  fields.Required("buildButton", &BuildMenu::buildButton);
  fields.Required("iconGold", &BuildMenu::iconGold);
  fields.Required("goldCount", &BuildMenu::goldCount);
  fields.Required("iconSilver", &BuildMenu::iconSilver);
  fields.Required("silverCount", &BuildMenu::silverCount);
  fields.Required("iconBronse", &BuildMenu::iconBronse);
  fields.Required("bronseCount", &BuildMenu::bronseCount);
  fields.Required("helpButton", &BuildMenu::helpButton);
  fields.Required("fxRootBuild", &BuildMenu::fxRootBuild);
  fields.Required("fxBuild", &BuildMenu::fxBuild);
  fields.Required("animationSelectBuildButton", &BuildMenu::animationSelectBuildButton);
}

void BuildMenu::OnCreate() {
  close->onClick.Add(this, &BuildMenu::Exit);
  gardenButton->onClick.Add(this, &BuildMenu::SwitchToGarden);
  // The reset comes first so that a building in hand is settled before the player chooses another.
  // It also cancels a preview that is still loading.
  selectBuildMenu->onClick.Add(this, [this] {
    ResetMovementObject();
    ShowCatalogue(true);
  });
  // Going back to the controls keeps the chosen card.
  closeBuildMenu->onClick.Add(this, [this] { ShowCatalogue(false); });
  buildButton->onClick.Add(this, [this] { OnClickBuild(true); });
  buildCrystalButton->onClick.Add(this, [this] { OnClickBuild(false); });
  helpButton->onClick.Add(this, &BuildMenu::OnClickHelp);
  accept->onClick.Add(this, &BuildMenu::OnAccept);
  rotate->GetButton()->onClick.Add(this, &BuildMenu::OnRotate);
  deleteView->GetButton()->onClick.Add(this, &BuildMenu::OnDelete);
  ShowCatalogue(false);
}

void BuildMenu::Init(Ref<objects::BuildZone> buildZone, Vector3 markerPosition,
                     Ref<player::PlayerController> player, Vector3 offsetPlayer,
                     Vector3 offsetBuild, Vector3 rotationBuild) {
  // A second pass would overwrite rootBuild, and the first marker would stay in the scene with
  // nothing left to destroy it.
  if (zone) return;  // Two fingers have pressed the build button in one frame.
  zone = buildZone;
  playerController = player;
  cameraOffsetPlayer = offsetPlayer;
  cameraOffsetBuild = offsetBuild;
  cameraRotationBuild = rotationBuild;

  LevelManager::Grid()->SetActiveGridView(true, *zone);
  zone->SetActiveDisactiveObjects(false);
  // The marker must exist before the camera targets it and before UpdateBuild, which reaches
  // UpdateView and shows or hides it.
  rootBuild = fxRootBuild->Instantiate(markerPosition, fxRootBuild->Rotation());
  EventBus::RaiseEvent<events::ICameraHandler>([this](auto& camera) {
    camera.SetTarget(rootBuild, cameraOffsetBuild, cameraRotationBuild);
  });
  EventBus::RaiseEvent(&events::IDetailsHandler::HideGrass);

  // The order matters: the search for the quest's tab runs over the tabs made here. UpdateBuild
  // ends in UpdateView, so Init needs no refresh of its own.
  CreateTabs();
  UpdateBuild(CurrentBuildTypeInQuest());
  SetShown(animationSelectBuildButton, zone->IsCurrentBuildTypeInQuest());
}

void BuildMenu::UpdateView() {
  // Accept, delete and rotate make sense only with a building in hand. Without one they are hidden
  // and the marker is shown.
  const bool isMoving = static_cast<bool>(buildGO);
  SetShown(accept, isMoving);
  SetShown(deleteView, isMoving);
  // CanRotate dereferences buildGO, so isMoving has to be tested first.
  SetShown(rotate, isMoving && CanRotate());
  // One that goes from cell to cell would not stay on the marker.
  SetShown(rootBuild, !isMoving || !buildGO->CellMovement());

  SetShown(gardenButton, zone->Data()->IsGarden());
  SetShown(gardenButtonAnimation, zone->IsCurrentBuildTypeInQuestGarden());
  // The offer comes after the cards have refreshed themselves, because it marks the chosen card as
  // selected.
  for (const Ref<BuildView>& card : buildViews) card->UpdateView();
  UpdateOffer();
}

void BuildMenu::ShowCatalogue(bool value) {
  buildMenu->SetActive(value);
  buildControls->SetActive(!value);
}

void BuildMenu::Exit() {
  // Must run while the marker and zone are still in use: letting go of a building refreshes the
  // view, and a standing one is entered in the grid again.
  ResetMovementObject();
  zone->SetActiveDisactiveObjects(true);
  rootBuild->Destroy();
  LevelManager::Grid()->SetActiveGridView(false, *zone);

  // The camera was following the marker that has just been destroyed, so it is given the player as
  // its target again.
  EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                       cameraOffsetPlayer);
  // This event comes back to the build UI handler, which dismisses the menu.
  EventBus::RaiseEvent(&events::IBuildUIHandler::CloseBuildMenu);
  EventBus::RaiseEvent(&events::IDetailsHandler::ShowGrass);
}

void BuildMenu::SwitchToGarden() {
  // Read before Exit destroys the marker, so that the garden menu starts at the same spot.
  const Vector3 markerPosition = rootBuild->Position();
  Exit();
  // Exit leaves the zone, player and camera fields set, so they can still be passed on here.
  EventBus::RaiseEvent(&events::IBuildUIHandler::ShowGardenMenu, zone, markerPosition,
                       playerController, playerController->GetDron(), cameraOffsetPlayer,
                       cameraOffsetBuild, cameraRotationBuild);
}

}  // namespace ui
