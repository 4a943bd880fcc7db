/*
 * Shows how much water a garden bed holds and moves water between the bed and the player's
 * inventory. The buttons move one unit and the slider moves the difference between its value and
 * currentCountWater; both go through AddWater and RemoveWater, whose results tell ChangeWater
 * whether to ignore the rest of a drag. UpdateWater reads the bed again and sets the slider to
 * what is really there. Init has to supply the inventory and the bed before water can move.
 */
#include "game/ui/world_menus/garden/bed_water_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/picture.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/message_handlers.h"
#include "game/objects/garden/garden_bed.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/kit/recipes/recource_view.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;
using events::IMessageUIHandler;

const core::Item& Water() { return *core::ItemManager::Items()->GetItemWater(); }

}  // namespace

ENGINE_REGISTER(BedWaterView);

void BedWaterView::Describe(engine::Fields<BedWaterView>& fields) {
  fields.Required("waterCellView", &BedWaterView::waterCellView);
  fields.Required("addWaterButton", &BedWaterView::addWaterButton);
  fields.Required("removeWaterButton", &BedWaterView::removeWaterButton);
  fields.Required("sliderWater", &BedWaterView::sliderWater);
  fields.Required("waterBarFill", &BedWaterView::waterBarFill);
}

void BedWaterView::OnCreate() {
  addWaterButton->onClick.Add(this, [this] { AddWater(1); });
  removeWaterButton->onClick.Add(this, [this] { RemoveWater(1); });
  sliderWater->onGrabbed.Add(this, [this] { isDragRefused = false; });
  sliderWater->onValueChanged.Add(this, &BedWaterView::ChangeWater);
}

void BedWaterView::Init(Ref<player::PlayerInventory> inventory, Ref<objects::GardenBed> bed) {
  playerInventory = inventory;
  gardenBed = bed;
  UpdateWater();
}

int BedWaterView::CarriedWater() const { return playerInventory->GetCount(Water().ID(), false); }

void BedWaterView::SayNoWater() {
  // A player who still carries water gets the plain message; with none, the message also carries a
  // callback that raises OnFindWater.
  if (CarriedWater() > 0) {
    return EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "NoWater");
  }
  EventBus::RaiseEvent<IMessageUIHandler>([this](IMessageUIHandler& handler) {
    handler.ShowMessagePanel("NoWater", engine::Guarded(this, [this] { OnFindWater(); }));
  });
}

void BedWaterView::UpdateWater() {
  if (!gardenBed) return;
  const core::Inventory& held = gardenBed->Supplies().WaterInventory();
  const int capacity = gardenBed->Data()->MaxCountWaterInSlots() * held.CountSlots();
  // Set before the slider, so that if SetValue raises onValueChanged, ChangeWater finds no
  // difference and returns.
  currentCountWater = held.GetCount(Water().ID());
  waterCellView->Init(Water().Icon(), fmt::format("{}/{}", currentCountWater, capacity));
  sliderWater->SetRange(0, static_cast<float>(capacity));
  sliderWater->SetValue(static_cast<float>(currentCountWater));

  const float used = gardenBed->Supplies().WaterCount();
  waterBarFill->SetFillAmount(used == 0 ? 0 : 1 - used);
}

bool BedWaterView::AddWater(int count) {
  if (CarriedWater() == 0) {
    SayNoWater();
    return false;
  }
  // Asked for 5 with 3 carried, this offers 3, and if the bed takes 2, just 2 leave the inventory.
  const int taken = gardenBed->Pour(Water().GetFastItem(std::min(count, CarriedWater())));
  playerInventory->RemoveItemCount(Water().ID(), taken, false);
  return true;
}

bool BedWaterView::RemoveWater(int count) {
  core::Inventory& held = gardenBed->Supplies().WaterInventory();
  const int offered = std::min(count, held.GetCount(Water().ID()));
  // An empty bed is no refusal, so a drag goes on.
  if (offered == 0) return true;

  const int taken = playerInventory->AddItem(Water().GetFastItem(offered)).countAdded;
  held.RemoveItemCount(Water().ID(), taken);
  if (taken == 0) EventBus::RaiseEvent(&IMessageUIHandler::ShowMessagePanel, "NoInventorySpace");
  return taken > 0;
}

void BedWaterView::ChangeWater(float value) {
  const int change = engine::ToInt(value) - currentCountWater;
  if (change == 0) return;
  // With 4 held and the slider at 7, this adds 3. After a refusal the rest of the drag moves
  // nothing and shows no more messages, until onGrabbed clears the flag.
  if (!isDragRefused) isDragRefused = change > 0 ? !AddWater(change) : !RemoveWater(-change);
  UpdateWater();
}

}  // namespace ui
