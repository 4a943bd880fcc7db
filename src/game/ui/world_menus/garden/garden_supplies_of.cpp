/*
 * Finds the supplies of a garden object by its runtime type, so that callers can treat beds and
 * plots alike.
 */
#include "game/ui/world_menus/garden/garden_supplies_of.h"

#include "game/objects/garden/garden_bed.h"
#include "game/objects/garden/mini_gardended_object.h"

namespace ui {

objects::GardenSupplies* SuppliesOf(objects::InteractiveGameObject& garden) {
  if (auto* bed = dynamic_cast<objects::GardenBed*>(&garden)) return &bed->Supplies();
  if (auto* plot = dynamic_cast<objects::MiniGardendedObject*>(&garden)) return &plot->Supplies();
  return nullptr;
}

int PourInto(objects::InteractiveGameObject& garden, const core::FastItem& water) {
  // A bed splashes as it fills.
  if (auto* bed = dynamic_cast<objects::GardenBed*>(&garden)) return bed->Pour(water);
  // A bed has returned above, so this finds a plot's supplies or null, and null counts as 0
  // poured.
  objects::GardenSupplies* supplies = SuppliesOf(garden);
  return supplies ? supplies->WaterInventory().AddItem(water, true).countAdded : 0;
}

}  // namespace ui
