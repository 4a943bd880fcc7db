// The build menu's marker, and the building that moves with it.

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/events/message_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/online/content/bundles_manager.h"
#include "game/player/input/input_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/ui/world_menus/build/build_menu.h"
#include "game/ui/world_menus/build/build_view.h"
#include "game/ui/world_menus/building/step_aside.h"
#include "game/world/locations/level_manager.h"

namespace ui {
namespace {

using core::LocationObject;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using objects::InteractiveObject;
using objects::MovementBuildObject;
using online::BundlesManager;
using world::LevelManager;

constexpr float kMarkerSpeed = 5;  ///< Units a second.
// In a frame of 0.02 seconds the building covers 5 * 0.02 = 0.1 of the turn that remains, so it
// slows down as it gets close.
constexpr float kTurnRate = 5;     ///< At which a building closes in on its rotation, a second.
constexpr float kQuarterTurn = 90;
// The ground is looked for from this far above the marker to this far below it.
constexpr float kGroundAbove = 10;
constexpr float kGroundBelow = 1;

/// The record of the finished building that the basket would hand out. A site begins anew.
std::optional<LocationObject> StoredBuilding(const core::ObjectData& kind) {
  const LocationObject* record = kind.GetLocationObject();
  // With no result the caller places the foundation prefab instead of the finished one.
  if (!record || record->TypeObject == core::TypeObject::Foundament) return std::nullopt;
  return *record;
}

/// Makes a new object part of the location, in the state of `stored` if there is one.
void Settle(Node& created, Ref<objects::InsideRoom> room, std::optional<LocationObject> stored) {
  const Ref<InteractiveObject> object = created.Get<InteractiveObject>();
  object->Spawn();
  object->SetInRoom(room);
  if (stored) {
    // The record still holds the old place and id. These are replaced before the second Spawn, and
    // the rest of the state is kept. The parameter is a copy, so the caller's record does not
    // change.
    stored->Position = created.Position();
    stored->Rotation = engine::EulerAngles(created.Rotation());
    stored->GlobalID = object->GlobalID();
    object->Spawn(*stored);
    object->UpdateProperties();
  }
  quests::QuestsManager::UpdateQuests();
}

// Shared by accepting a move and by undoing one. In both cases the building is entered in the grid
// first.
void FinishMove(MovementBuildObject& building) {
  building.FinishMovementOnGrid();
  if (const auto object = building.GetComponent<InteractiveObject>()) object->UpdateProperties();
}

}  // namespace

// Picking up

void BuildMenu::RequestPreview() {
  // Also raises previewRequest, so the number must be captured after this call, or the preview
  // would be refused on arrival.
  ResetMovementObject();
  rotation = engine::Euler({});
  const auto arrive = [menu = Ref<BuildMenu>(this), request = previewRequest](Ref<Node> preview) {
    // The menu has gone, or a later reset has raised the number. If request 4 is loading and the
    // player picks another card, the number becomes 5 and the node of request 4 is destroyed here,
    // since nothing else holds it.
    if (!menu || menu->previewRequest != request) return preview->Destroy();
    menu->Carry(preview->Get<MovementBuildObject>());
    menu->animationSelectBuildButton->SetActive(false);
  };
  BundlesManager::InstantiateAsync(currentBuild->AssetReferencePrefab(), rootBuild->Position(),
                                   rotation, arrive);
}

void BuildMenu::MoveBuilding(Ref<MovementBuildObject> movementBuildObject) {
  // Without this, tapping the building in hand would send it back to where it started.
  if (movementBuildObject == buildGO) return;
  // Garden objects are not carried by this menu. In a garden zone they lead to the garden menu,
  // elsewhere the tap is ignored.
  if (movementBuildObject->GetComponent<objects::MiniGardendedObject>()) {
    if (zone->Data()->IsGarden()) SwitchToGarden();
    return;
  }

  // The reset still needs the former building's start position and rotation, and currentBuild as
  // it was, so these are overwritten only afterwards.
  ResetMovementObject();
  currentBuild = {};
  startPosition = movementBuildObject->GetNode().Position();
  rotation = startRotation = movementBuildObject->GetNode().Rotation();
  // The building follows the marker each frame, so the marker has to move to it, or the building
  // would jump.
  rootBuild->SetPosition(startPosition);
  Carry(movementBuildObject);
}

void BuildMenu::Carry(Ref<MovementBuildObject> building) {
  // Set before UpdateView, which shows the controls by this field.
  buildGO = building;
  buildGO->StartMovementOnGrid();
  UpdateView();
}

// Moving

void BuildMenu::Update() {
  LevelManager::Grid()->UpdateCells();
  // The marker moves first, so the building follows to this frame's position and not the last one.
  rootBuild->SetPosition(SteerMarker());
  if (buildGO) FollowMarker();
}

Vector3 BuildMenu::SteerMarker() const {
  const engine::Vector2 stick = player::InputManager::Movement();
  // The stick's vertical axis becomes z, and the player's space turns the result, so the direction
  // is relative to that space and not to the world.
  const Vector3 direction = playerController->Space() * Vector3(stick.x, 0, stick.y);
  Vector3 place = rootBuild->Position() + direction * kMarkerSpeed * engine::DeltaTime();

  // With the marker at height 3 the ray starts at 13 and ends at 2, so it finds ground that rises
  // steeply or drops slightly. If it hits nothing, the height stays as it was.
  const engine::Ray down{place + engine::kUp * kGroundAbove, -engine::kUp};
  const auto ground =
      engine::CastRay(down, kGroundAbove + kGroundBelow, {.layers = layerMaskTerrain});
  if (ground) place.y = ground->point.y;

  // The zone is reduced by the building's size, so its edges stay inside and not just its centre:
  // a zone 20 wide leaves 16 for a building 4 wide. The target rotation is used, so the limits
  // change as soon as a turn is asked for.
  const Vector3 footprint = buildGO ? buildGO->Collider()->SizeByRotation(rotation) : Vector3();
  const auto room = engine::Bounds::Around(zone->Center(), zone->Size() - footprint);
  return {engine::Clamp(place.x, room.min.x, room.max.x), place.y,
          engine::Clamp(place.z, room.min.z, room.max.z)};
}

void BuildMenu::FollowMarker() {
  Vector3 place = rootBuild->Position();
  // Truncation goes towards zero: 3.7 becomes 3 and -3.7 becomes -3. Only the building snaps; the
  // marker keeps its exact place, so small steps still add up.
  if (buildGO->CellMovement()) place = {std::trunc(place.x), place.y, std::trunc(place.z)};

  Node& building = buildGO->GetNode();
  building.SetPosition(place);
  building.SetRotation(
      engine::Slerp(building.Rotation(), rotation, kTurnRate * engine::DeltaTime()));
  // Cells are tested for the rotation being turned to, not the one on screen, which matches what
  // OnAccept will check.
  LevelManager::Grid()->UpdateCells(*buildGO->Collider(), rotation);
}

bool BuildMenu::CanRotate() const {
  const auto object = buildGO->GetComponent<objects::InteractiveGameObject>();
  // A building without this component or without data may be turned.
  return !object || !object->Data() || object->Data()->CanRotation();
}

void BuildMenu::OnRotate() {
  // Changes the target only; FollowMarker does the turning. Two quick taps add up to 180 degrees.
  if (buildGO)
    rotation = engine::Euler(engine::EulerAngles(rotation) + Vector3(0, kQuarterTurn, 0));
}

// Setting down

void BuildMenu::OnAccept() {
  if (!buildGO) return;
  buildGO->GetNode().SetRotation(rotation);  // It may be in mid-turn.
  // Tests the cells and takes them in one call. If they are not free, the building stays in hand
  // and the player can go on moving it.
  if (!LevelManager::Grid()->CanAndAddObjectInGrid(*buildGO->Collider(), rotation)) return;
  StepAside(playerController->GetNode(), *buildGO->Collider(), *zone);

  // A chosen kind means that the building in hand is a preview; without one it is a standing
  // building, and the menu stays open after the move.
  if (currentBuild) {
    PlaceNewBuilding();
    // PlaceNewBuilding has already let go, so the reset inside Exit finds nothing to destroy or
    // put back.
    Exit();
  } else {
    FinishMove(*buildGO);
    LetGo();
  }
}

void BuildMenu::PlaceNewBuilding() {
  Node& preview = buildGO->GetNode();
  fxBuild->Instantiate(preview.Position(), fxBuild->Rotation());

  // Copied before Pay takes the building out of the basket.
  const std::optional<LocationObject> stored = StoredBuilding(*currentBuild);
  BundlesManager::InstantiateAsync(stored ? currentBuild->AssetReferencePrefab()
                                          : currentBuild->AssetReferencePrefabFoundation(),
                                   preview.Position(), preview.Rotation(),
                                   [room = zone->GetInsideRoom(), stored](Ref<Node> created) {
                                     // Loading may end after the menu has closed, so this works on
                                     // its own copies of the room and the record and does not
                                     // touch the menu.
                                     Settle(*created, room, stored);
                                   });
  // Destroyed only after its position and rotation have been handed to the new object.
  preview.Destroy();
  Pay();
  LetGo();
}

void BuildMenu::Pay() const {
  const Ref<player::PlayerInventory> purse = player::PlayerManager::Inventory();
  // One branch applies. With an unlock price of 30 crystals and a build price of 500, only the 30
  // crystals are taken.
  if (currentBuildInBacket) {
    currentBuild->RemoveOnBacket();
  } else if (currentView->PriceUnlockCount() > 0) {
    purse->RemoveCrystal(currentView->PriceUnlockCount(), "BUILD_" + currentBuild->NameBuild());
  } else {
    purse->RemoveMoney(currentBuild->PriceBuild());
  }
}

void BuildMenu::OnDelete() {
  if (!buildGO) return;
  if (currentBuild) {
    // The reset must still see currentBuild, or it would put the preview down as a standing
    // building.
    ResetMovementObject();
    currentBuild = {};
    // The refresh inside the reset ran while the kind was still chosen, so the offer has to be
    // updated again.
    return UpdateView();
  }
  const std::function<void()> store = engine::Guarded(this, [this] { StoreInBasket(); });
  core::EventBus::RaiseEvent<events::IMessageUIHandler>(
      [&](auto& messages) { messages.ShowMessagePanel("DeleteBuild", store, [] {}); });
}

void BuildMenu::StoreInBasket() {
  // The answer to the message may come after the building has been let go.
  if (!buildGO) return;
  if (const Ref<InteractiveObject> object = buildGO->GetComponent<InteractiveObject>()) {
    // The record goes into the basket before the object is removed.
    session::SaveManager::GetData().BuildBasket().AddObject(object->GetLocationObject());
    object->Remove();
  }
  buildGO->GetNode().Destroy();
  LetGo();
}

void BuildMenu::ResetMovementObject() {
  // Raised even with nothing in hand, so that a preview still loading is dropped when it arrives.
  ++previewRequest;
  if (!buildGO) return;

  Node& building = buildGO->GetNode();
  if (currentBuild) {
    building.Destroy();
  } else {
    building.SetPosition(startPosition);
    building.SetRotation(startRotation);
    // Added without the check that OnAccept makes, since the building returns to the place it was
    // picked up from.
    LevelManager::Grid()->AddObjectInGrid(*buildGO->Collider(), startRotation);
    FinishMove(*buildGO);
  }
  LetGo();
}

void BuildMenu::LetGo() {
  // Clears the handle only: callers have already placed or destroyed the building. It must come
  // before UpdateView, which would otherwise still show the moving controls.
  buildGO = {};
  LevelManager::Grid()->UpdateCells();
  UpdateView();
}

}  // namespace ui
