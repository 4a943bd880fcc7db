/*
 * Moves water between the player's inventory and the garden's, one unit per button press or
 * several at once by the slider. In both directions the receiver is filled first and the giver
 * then loses only what was taken, so a partial transfer keeps the total the same. UpdateWater runs
 * every frame and writes the garden's stock into the slider, while ChangeWater reads the slider
 * back; currentCountWater links the two, since a slider value equal to it means that there is
 * nothing to move.
 */
#include "game/ui/world_menus/garden/garden_water_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/picture.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/message_handlers.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/world_menus/garden/garden_supplies_of.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using events::IMessageUIHandler;

const core::Item& Water() { return *core::ItemManager::Items()->GetItemWater(); }

}  // namespace

ENGINE_REGISTER(GardenWaterView);

void GardenWaterView::Describe(engine::Fields<GardenWaterView>& fields) {
  fields.Required("waterCellView", &GardenWaterView::waterCellView);
  fields.Required("addWaterButton", &GardenWaterView::addWaterButton);
  fields.Required("removeWaterButton", &GardenWaterView::removeWaterButton);
  fields.Required("sliderWater", &GardenWaterView::sliderWater);
  fields.Required("waterBarFill", &GardenWaterView::waterBarFill);
}

void GardenWaterView::OnCreate() {
  addWaterButton->onClick.Add(this, [this] { AddWater(1); });
  removeWaterButton->onClick.Add(this, [this] { RemoveWater(1); });
  // A refusal lasts for one grab. Without this reset a single failed drag would leave the slider
  // dead for good.
  sliderWater->onGrabbed.Add(this, [this] { isDragRefused = false; });
  sliderWater->onValueChanged.Add(this, &GardenWaterView::ChangeWater);
}

void GardenWaterView::Init(Ref<player::PlayerInventory> inventory,
                           Ref<objects::InteractiveGameObject> gardenToFill) {
  playerInventory = inventory;
  garden = gardenToFill;
  UpdateWater();
}

objects::GardenSupplies& GardenWaterView::Supplies() const { return *SuppliesOf(*garden); }

int GardenWaterView::CarriedWater() const { return playerInventory->GetCount(Water().ID(), false); }

void GardenWaterView::SayNoWater() {
  if (CarriedWater() > 0) {
    return EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "NoWater");
  }
  EventBus::RaiseEvent<IMessageUIHandler>([this](IMessageUIHandler& handler) {
    handler.ShowMessagePanel("NoWater", engine::Guarded(this, [this] { OnFindWater(); }));
  });
}

void GardenWaterView::UpdateWater() {
  // Update may come before Init has given a garden, and Supplies would then dereference nothing.
  if (!garden) return;
  const core::Inventory& held = Supplies().WaterInventory();
  const int capacity = garden->Data()->MaxCountWaterInSlots() * held.CountSlots();
  // Stored before the slider is set, so that a change signal from SetValue compares equal in
  // ChangeWater and moves no water.
  currentCountWater = held.GetCount(Water().ID());
  waterCellView->Init(Water().Icon(), fmt::format("{}/{}", currentCountWater, capacity));
  sliderWater->SetRange(0, static_cast<float>(capacity));
  sliderWater->SetValue(static_cast<float>(currentCountWater));

  const float used = Supplies().WaterCount();
  // Zero shows an empty bar instead of a full one; a unit that is 0.25 used shows 0.75.
  waterBarFill->SetFillAmount(used == 0 ? 0 : 1 - used);
}

bool GardenWaterView::AddWater(int count) {
  if (CarriedWater() == 0) {
    SayNoWater();
    return false;
  }
  // Asked for 5 with 3 carried, this offers 3. The garden may take fewer, and the result is still
  // true, because only an empty-handed player counts as refused here.
  const int taken = PourInto(*garden, Water().GetFastItem(std::min(count, CarriedWater())));
  playerInventory->RemoveItemCount(Water().ID(), taken, false);
  return true;
}

bool GardenWaterView::RemoveWater(int count) {
  core::Inventory& held = Supplies().WaterInventory();
  const int offered = std::min(count, held.GetCount(Water().ID()));
  // An empty garden is no refusal: no message appears and the drag stays alive.
  if (offered == 0) return true;

  const int taken = playerInventory->AddItem(Water().GetFastItem(offered)).countAdded;
  // If 4 are offered and the player has room for 3, then 3 leave the garden and the fourth stays
  // in it.
  held.RemoveItemCount(Water().ID(), taken);
  if (taken == 0) EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "NoInventorySpace");
  return taken > 0;
}

void GardenWaterView::ChangeWater(float value) {
  // With 5 shown, a drag to 8 adds 3 and a drag to 2 removes 3.
  const int change = engine::ToInt(value) - currentCountWater;
  if (change == 0) return;
  // After a refusal the rest of the drag is ignored, or the message would be raised again at each
  // step of the slider.
  if (!isDragRefused) isDragRefused = change > 0 ? !AddWater(change) : !RemoveWater(-change);
  // Runs after a refusal too: it puts the handle back on the real stock and renews the count from
  // which the next change is measured.
  UpdateWater();
}

}  // namespace ui
