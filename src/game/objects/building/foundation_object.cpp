/*
 * Runs a construction site from its first resource to the finished building. While resources are
 * missing, using the site opens the foundation menu; OnCanBuild fills the inventory and sets
 * isBuilding, after which using it puts the player into the build state. OnBuild then requests the
 * building asynchronously, and GiveWayTo swaps it in and destroys the site. The inventory is what
 * decides readiness after a start, because IEStart derives isBuilding from it again.
 */
#include "game/objects/building/foundation_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/save/location_object.h"
#include "game/events/hud_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/online/content/bundles_manager.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/build_state.h"
#include "game/quests/quests_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/world/locations/level_manager.h"

namespace objects {

using core::EventBus;
using engine::Ref;
using online::BundlesManager;
using player::PlayerController;

ENGINE_REGISTER(FoundationObject);

void FoundationObject::Describe(engine::Fields<FoundationObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("onSupplied", &FoundationObject::onSupplied);
}

// The base must have started first. A site that already holds its whole cost becomes ready here
// without a player, hence the empty reference.
engine::Routine FoundationObject::IEStart() {
  co_await InteractiveGameObject::IEStart();
  startBuild = false;
  if (HoldsAllResources()) OnCanBuild({});
}

// Each cost is checked against the amount held: for 10 of one item and 4 of another, holding 10
// and 3 is not enough. A building with an empty cost list counts as supplied at once.
bool FoundationObject::HoldsAllResources() const {
  const auto isHeld = [this](const core::FastItem& cost) {
    return GetInventory().GetCount(cost.ID()) >= cost.Count();
  };
  return std::ranges::all_of(data->BuildResurces().GetResurces()->GetFastItems(), isHeld);
}

// Use

void FoundationObject::OnPersonSelect(Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (!value) {
    HideHints();
  } else if (isBuilding) {
    quests::TutorialManager::ShowObjetPressIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  }
}

void FoundationObject::OnInteractive(Person person) {
  const Ref<PlayerController> player = AsPlayer(person);
  if (!player) return;

  if (isBuilding) {
    player->ChangeState<player::BuildState>(player::BuildStateTransition(this));
  } else {
    EventBus::RaiseEvent(&events::IFoundationUIHandler::ShowFoundation, player, this,
                         player->Data()->PositionCameraFoundation(),
                         player->Data()->PositionCameraPlayer());
  }
}

void FoundationObject::OnCanBuild(Ref<PlayerController> playerController) {
  // Set before the reselection below, because OnPersonSelect reads it to choose between the press
  // hint and the click hint.
  isBuilding = true;
  // Selecting it anew changes the hint.
  OnPersonSelect(playerController, false);
  OnPersonSelect(playerController, true);
  UpdateResurces(*data->BuildResurces().GetResurces());
  UpdateProperties();
  // Raised last, so that listeners find the resources already in the inventory.
  onSupplied();
}

void FoundationObject::Take(Ref<PlayerController> playerController) {
  if (GetInventory().IsEmpty()) return;
  // Announced before the transfer, while the inventory still lists what is being picked up.
  EventBus::RaiseEvent<events::IAddItemUIHundler>([this](auto& handler) {
    handler.OnPickUpItem(PositionWithOffset(), GetInventory().GetFastItems());
  });
  // Keep this last: a site that is emptied by it goes away.
  playerController->Inventory()->AddItems(GetInventory());
}

// Becoming the building

void FoundationObject::OnBuild() {
  // Only the first call after a start requests the building. Without the latch, a repeated call
  // during loading would put a second building on the same spot.
  if (std::exchange(startBuild, true)) return;
  const engine::Node& site = GetNode();
  BundlesManager::InstantiateAsync(
      data->AssetReferencePrefab(), site.Position(), site.Rotation(), site.Parent(),
      engine::Guarded(this, [this](Ref<engine::Node> building) { GiveWayTo(building); }));
}

void FoundationObject::GiveWayTo(Ref<engine::Node> building) {
  engine::Node& site = GetNode();
  // The request carried the position of an earlier frame, so the site's present one is applied
  // again.
  building->SetPosition(site.Position());
  building->SetRotation(site.Rotation());
  const Ref<LevelGrid> grid = world::LevelManager::Grid();
  if (grid && GetBuildCollider()) {
    // The grid entry passes straight from the site's collider to the building's. This needs both
    // colliders, so it comes before the site is removed.
    grid->UpdateObjectInGrid(*GetBuildCollider(), building->Get<BuildCollider>());
  }
  EventBus::RaiseEvent(&events::IHealthChangeHundler::OnHide);

  Remove();
  if (const Ref<InteractiveObject> object = building->Get<InteractiveObject>()) {
    object->Spawn();
    // The building takes over the room that the site belonged to.
    object->SetInRoom(insideRoom);
  }

  // The effect is optional. It is placed at the site without its rotation, and nothing waits for
  // it to load.
  if (const engine::AssetReference& effect = data->AssetReferencefxBuild()) {
    BundlesManager::InstantiateAsync(effect, site.Position(), engine::Euler({}));
  }
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, "BUILD " + data->NameKeyBuild());
  quests::QuestsManager::UpdateQuests();
  // Destroyed last, since the steps above still read the site's node and its data after Remove.
  site.Destroy();
}

// Only the type differs from the base record. Readiness needs no field of its own, as the
// inventory implies it.
core::LocationObject FoundationObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Foundament;
  return record;
}

}  // namespace objects
