/*
 * Turns time and plant counts into whole units taken from the slots. FeedOneSecond serves the
 * running game and CatchUp the time since the last Stamp; both end in BurnWater and
 * UpdateFertilizer, which keep the fraction left over in `water` and `fertilizer`. Fertilizer also
 * acts on water, as its multiplier scales what the plants drink. Read and Write carry the slots,
 * both fractions and the stamp across a save.
 */
#include "game/objects/garden/garden_supplies.h"

#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/location_object.h"
#include "game/core/utility.h"

namespace objects {
namespace {

using core::Item;
using engine::Ref;

/// Adds `amount` to `fraction`, and takes the whole units out of it.
int TakeWholeUnits(float& fraction, float amount) {
  // From 0.75 used, adding 2.5 gives 3.25: 3 units are due and 0.25 stays. A negative amount, as
  // from a clock set back, stops at 0 and returns nothing to the slots.
  const float sum = std::max(fraction + amount, 0.0f);
  // An infinite sum minus its own floor is not a number and would spoil every later sum, so the
  // fraction starts again at 0.
  fraction = std::isfinite(sum) ? sum - std::floor(sum) : 0;
  return engine::ToInt(sum);
}

/// A record lists every slot, so those that were added come back too.
void Refill(core::Inventory& inventory, const std::vector<core::FastItem>& saved) {
  inventory.AddSlots(static_cast<int>(saved.size()) - inventory.CountSlots());
  inventory.AddItems(saved);
}

}  // namespace

GardenSupplies::GardenSupplies(const InteractiveGameObject& owner)
    : owner(owner),
      waterInentory(owner.Data()->StartCountWaterSlots(), owner.Data()->MaxCountWaterInSlots()),
      fertilizerInentory(owner.Data()->StartCountFertilizerSlots(),
                         owner.Data()->MaxCountFertilizerInSlots()) {}

void GardenSupplies::UpdateInventory(const std::vector<core::FastItem>& items) {
  for (const core::FastItem& stack : items) {
    const Ref<Item> item = core::ItemManager::Items()->GetItemByID(stack.ID());
    if (!item) continue;
    if (item->IsWater()) waterInentory.AddItem(stack, true);
    if (item->IsFertilizer()) fertilizerInentory.AddItem(stack, true);
  }
}

float GardenSupplies::GetFertilizerMultiplierWater() const {
  return FirstMultiplier(&Item::FertilizerMultiplierWater);
}

float GardenSupplies::GetFertilizerMultiplierGrow() const {
  return FirstMultiplier(&Item::FertilizerMultiplierGrow);
}

float GardenSupplies::FirstMultiplier(float (Item::*multiplier)() const) const {
  for (const auto& slot : fertilizerInentory.Slots()) {
    const Ref<Item> item = slot->GetItem();
    if (!item || !item->IsFertilizer()) continue;
    // A fertilizer with the neutral 1 is passed over: with 1, 1.5 and 2 in the slots, in that
    // order, 1.5 counts.
    if (const float value = std::invoke(multiplier, *item); value != 1) return value;
  }
  return 1;
}

// Using them up

void GardenSupplies::BurnWater(float units) {
  int due = TakeWholeUnits(water, units);
  for (const auto& slot : waterInentory.Slots()) {
    const Ref<Item> item = slot->GetItem();
    // What one slot lacks is asked of the next: 5 due from slots of 3 and 4 takes 3, then 2.
    if (due > 0 && item && item->IsWater()) due -= slot->RemoveCount(due).countRemoved;
  }
}

void GardenSupplies::UpdateFertilizer(float value) {
  // With none held the fraction stays as it is, so time without fertilizer is not charged to the
  // next unit.
  if (fertilizerInentory.IsEmpty()) return;
  int due = TakeWholeUnits(fertilizer, value);
  for (const auto& slot : fertilizerInentory.Slots()) {
    const Ref<Item> item = slot->GetItem();
    if (due <= 0 || !item || !item->IsFertilizer()) continue;
    if (owner.OnUpdatePollution) {
      const auto units = static_cast<float>(due);
      owner.OnUpdatePollution(item->PollutionGround() * units, item->PollutionWater() * units,
                              item->PollutionAir() * units);
    }
    due -= slot->RemoveCount(due).countRemoved;
  }
}

void GardenSupplies::FeedOneSecond(const core::RecipeData& recipe, int plants) {
  // The recipe's number divides, so it works as the seconds one plant takes over a unit: 4 plants
  // at 8 use 0.5 units. Water goes first, while the fertilizer that sets its multiplier is still
  // held.
  UpdateWater(static_cast<float>(plants) / recipe.WaterConsumptionInSecond());
  UpdateFertilizer(static_cast<float>(plants) / recipe.FertilizerConsumptionInSecond());
}

void GardenSupplies::CatchUp(const core::RecipeData& recipe, int plants, engine::DateTime now) {
  // Without a stamp nothing has burnt yet; counting from year 1 would empty every slot.
  const engine::DateTime since = core::Utility::ConvertToDateTime(lastTimeUpdate);
  if (since.Year() == 1) return;
  const engine::TimeSpan elapsed = now - since;
  const auto plantSeconds = static_cast<float>(elapsed.TotalSeconds() * plants);
  const auto capped = [this](float units) {
    return std::min(units, static_cast<float>(waterInentory.GetAllCount()));
  };
  BurnWater(
      capped(GetFertilizerMultiplierWater() * plantSeconds / recipe.WaterConsumptionInSecond()));
  UpdateFertilizer(capped(plantSeconds / recipe.FertilizerConsumptionInSecond()));
}

void GardenSupplies::Stamp(engine::DateTime now) {
  lastTimeUpdate = core::Utility::ConvertToString(now);
}

float GardenSupplies::SecondsOfWater(const core::RecipeData& recipe, int plants) const {
  // The unit in use counts only for what is left of it: 3 units with 0.5 used are 2.5, which 2
  // plants at 60 drink in 75 seconds at multiplier 1. `plants` must not be 0, as it divides.
  const float held = static_cast<float>(waterInentory.GetAllCount()) - WaterCount();
  return held * recipe.WaterConsumptionInSecond() /
         (static_cast<float>(plants) * GetFertilizerMultiplierWater());
}

// Their record

void GardenSupplies::Read(const core::LocationObject& record) {
  water = record.CurrentWater;
  fertilizer = record.CurrentFertilizer;
  lastTimeUpdate = record.LastTimeUpdate;
  Refill(waterInentory, record.Water);
  Refill(fertilizerInentory, record.Fertilizer);
}

void GardenSupplies::Write(core::LocationObject& record) const {
  record.CurrentWater = water;
  record.CurrentFertilizer = fertilizer;
  record.LastTimeUpdate = lastTimeUpdate;
  record.Water = waterInentory.GetFastItems();
  record.Fertilizer = fertilizerInentory.GetFastItems();
}

}  // namespace objects
