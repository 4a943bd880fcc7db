/*
 * Turns taps of the shovel into harvests and new plots. Dig sets isSpawn and requests the prefab;
 * on arrival it becomes currentSpawmObject, which the panel follows until Confirm keeps it or
 * Cancel destroys it. While the prefab loads, isSpawn is true but currentSpawmObject is still
 * empty, so the methods that can run in that time test the object itself. The number in digRequest
 * ties each arrival to the tap that asked for it.
 */
#include "game/ui/world_menus/garden/shovel_garden_button.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/online/content/bundles_manager.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/ui/world_menus/building/step_aside.h"
#include "game/ui/world_menus/garden/garden_menu.h"
#include "game/world/locations/level_manager.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector3;

constexpr float kPanelHeight = 2;  ///< Above the new plot, in units.

/// Half a cell back onto the lattice, where the cell is the second of its pair.
float Snap(float coordinate) {
  // A coordinate of 3 gives cell 3, which is odd, so it moves back to 2; a coordinate of 4 stays.
  const int cell = static_cast<int>(std::trunc(coordinate + 0.5f));
  return cell % 2 == 1 ? coordinate - 1 : coordinate;
}

}  // namespace

ENGINE_REGISTER(ShovelGardenButton);

void ShovelGardenButton::Describe(engine::Fields<ShovelGardenButton>& fields) {
  fields.Base<AbstractGardenButton>();
  fields.Required("buttonsView", &ShovelGardenButton::buttonsView);
  fields.Required("deleteButton", &ShovelGardenButton::deleteButton);
  fields.Required("spawnButton", &ShovelGardenButton::spawnButton);
}

Vector3 ShovelGardenButton::SnapToPlot(Vector3 cellCenter) {
  return {Snap(cellCenter.x), cellCenter.y, Snap(cellCenter.z)};
}

void ShovelGardenButton::Init(GardenMenu& menu, Ref<player::PlayerController> player) {
  AbstractGardenButton::Init(menu, player);
  gardenMenu = &menu;
  buttonsView->GetNode().SetActive(false);
  deleteButton->onClick.Add(this, &ShovelGardenButton::Cancel);
  spawnButton->onClick.Add(this, &ShovelGardenButton::Confirm);
}

void ShovelGardenButton::OnPointerClickUpdate(GardenMenu& menu, Vector3 position,
                                              objects::LevelGrid& grid) {
  // One new plot at a time: further taps do nothing while it loads or waits for an answer.
  if (isSpawn) return;
  // Snapped before the tests below, so that they judge the place where the plot would stand and
  // not the cell that was tapped.
  const Vector3 place = SnapToPlot(grid.GetGrid().WorldToGridCenterPosition(position));
  if (!menu.BuildZone().ZoneContains(place)) return;

  if (!grid.CellIsFree(place)) {
    const Ref<engine::Node> standing = grid.GetObjectOnGrid(place);
    // The object on the grid may be a part of the plot, so the plot is looked for among its
    // parents.
    const auto plot = standing ? standing->GetInParents<objects::MiniGardendedObject>() : nullptr;
    if (plot && !plot->IsEmpty()) Harvest(*plot);
    // An occupied cell ends the tap here, whether or not there was something to harvest.
    return;
  }
  if (menu.IsCanGrowGarden()) return Dig(place);
  Refuse([&] { OfferUpgrade(menu); });
}

void ShovelGardenButton::Dig(Vector3 place) {
  const Ref<core::ObjectData> kind = gardenMenu->BuildZone().Data()->Garden();
  // Tested before isSpawn is set; otherwise a zone without a kind of plot would leave the flag on
  // and block every later tap.
  if (!kind) return;
  // Set before the request and not on arrival, so that a second tap during loading cannot start
  // another plot.
  isSpawn = true;
  const auto arrive = [shovel = Ref<ShovelGardenButton>(this),
                       request = ++digRequest](Ref<engine::Node> plot) {
    // Drops a plot that nobody waits for any more. If request 1 is cancelled, the counter goes to
    // 2 and the next dig makes it 3; when plot 1 then arrives, isSpawn is true again, and only the
    // number tells that it is stale.
    if (!shovel || !shovel->isSpawn || shovel->digRequest != request) return plot->Destroy();
    shovel->currentSpawmObject = plot->Get<objects::InteractiveGameObject>();
    plot->Get<objects::MovementBuildObject>()->StartMovementOnGrid();
    shovel->buttonsView->GetNode().SetActive(true);
    // Places the panel and sets its button at once, so that neither shows an old state until the
    // next frame.
    shovel->Update();
  };
  online::BundlesManager::InstantiateAsync(kind->AssetReferencePrefab(), place, engine::Euler({}),
                                           arrive);
}

void ShovelGardenButton::OfferUpgrade(GardenMenu& menu) {
  const std::function<void()> find = engine::Guarded(&menu, [gardenMenu = Ref<GardenMenu>(&menu)] {
    // Without a board no quest is added, but the garden mode still closes.
    if (const Ref<objects::RandomQuestObject> board = objects::RandomQuestObject::First()) {
      quests::QuestsManager::AddNewUpgradeQuest("Upgrade", "FindResourcesToUpgrade",
                                                board->GlobalID(),
                                                board->GetUpgrade().GetResurces(), "");
    }
    gardenMenu->OnClose();
  });
  core::EventBus::RaiseEvent<events::IMessageUIHandler>(
      [&](auto& messages) { messages.ShowMessagePanel("NeedUpgradeGarden", find); });
}

// Update asks this every frame while a plot waits, and the answer enables the button that leads to
// Confirm. A plot without a footprint has nothing to test against the grid and may always be set
// down.
bool ShovelGardenButton::CanSetDown() const {
  const Ref<objects::BuildCollider> footprint = currentSpawmObject->GetBuildCollider();
  return !footprint || world::LevelManager::Grid()->CanAddObjectInGrid(
                           *footprint, currentSpawmObject->GetNode().Rotation());
}

void ShovelGardenButton::Confirm() {
  isSpawn = false;
  if (!currentSpawmObject) return;
  // Emptying the member hands the plot over: Update stops following it, and a later Cancel, such
  // as the one from OnLeave, finds nothing to destroy.
  const Ref<objects::InteractiveGameObject> plot = std::exchange(currentSpawmObject, {});
  plot->GetComponent<objects::MovementBuildObject>()->FinishMovementOnGrid();
  plot->Spawn();
  if (const Ref<objects::BuildCollider> footprint = plot->GetBuildCollider()) {
    footprint->AddOnGrid();
    StepAside(playerController->GetNode(), *footprint, gardenMenu->BuildZone());
  }
  buttonsView->GetNode().SetActive(false);
  gardenMenu->UpdateView();
  quests::QuestsManager::UpdateQuests();
}

void ShovelGardenButton::Cancel() {
  isSpawn = false;
  // Makes a prefab that is still loading stale, so that its arrival destroys it even if a new dig
  // has begun by then.
  ++digRequest;
  if (const Ref<objects::InteractiveGameObject> plot = std::exchange(currentSpawmObject, {})) {
    plot->OnDead({});
    plot->GetNode().Destroy();
  }
  buttonsView->GetNode().SetActive(false);
  if (gardenMenu) gardenMenu->UpdateView();
}

void ShovelGardenButton::Update() {
  if (!currentSpawmObject) return;
  // Worked out anew every frame, because the plot or the camera may have moved since the last one.
  const engine::Vector2 above = core::Utility::WorldToScreenPosition(
      currentSpawmObject->GetNode().Position() + engine::kUp * kPanelHeight);
  buttonsView->GetNode().SetPosition({above.x, above.y, 0});
  // A plot may not be set down over anything else.
  spawnButton->SetInteractable(CanSetDown());
}

}  // namespace ui
