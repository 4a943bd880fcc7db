/*
 * Keeps a crafting job by timestamps instead of a running counter. Craft time is the span from
 * startCraftTime to now, and DueUnits turns it into units that are owed, both for live ticks and
 * after an absence. When fuel is missing, the start is moved later so that craft time stands
 * still. Produce hands the goods to the station, and each tick or catch-up ends in StampAndSave,
 * which marks the point from which the next absence is measured.
 */
#include "game/objects/crafting/craft.h"

#include "engine/assets/localization.h"
#include "engine/base/fields.h"
#include "game/core/catalogue/recipes_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/objects/crafting/craft_object.h"
#include "game/online/notifications/notification_manager.h"

namespace objects {
namespace {

using core::TimeTick;
using core::Utility;
using online::NotificationManager;

constexpr float kLongestJobWithoutReminder = 60;

double SecondsSince(const std::string& timestamp) {
  return (TimeTick::Now() - Utility::ConvertToDateTime(timestamp)).TotalSeconds();
}

}  // namespace

void Craft::Describe(engine::Fields<Craft>& fields) {
  fields.Optional("recipeID", &Craft::recipeID);
  fields.Optional("lastUpdateCraftTime", &Craft::lastUpdateCraftTime);
  fields.Optional("startCraftTime", &Craft::startCraftTime);
  fields.Optional("craftProgress", &Craft::craftProgress).Within(0);
  fields.Optional("needCount", &Craft::needCount).Within(0);
  fields.Optional("maxCount", &Craft::maxCount).Within(0);
  fields.Optional("isBoost", &Craft::isBoost);
}

// The recipe ID and the count must be set before MaxTime is called, which looks the recipe up
// again by that ID. The time of the last update stays empty until the first tick stamps it.
Craft::Craft(const CraftObject& station, const core::RecipeData& recipe, int count)
    : recipeID(recipe.ID()), needCount(count), maxCount(count) {
  SetCraftTime(0);
  // A job of exactly 60 seconds gets no reminder.
  if (MaxTime() > kLongestJobWithoutReminder) {
    const std::string name = recipe.Result().GetItem()->NameItem();
    NotificationManager::CreateNotification(station.GlobalIdWithLocation(),
                                            engine::Translate("Notification", "CraftTitle", name),
                                            engine::Translate("Notification", "CraftText", name),
                                            TimeTick::Now().AddSeconds(MaxTime()));
  }
  // Asked for whatever the length of the job, and under the same identifier as the reminder above.
  station.RemindOfFuel(MaxTime());
}

engine::Ref<core::RecipeData> Craft::GetRecipeData() const {
  return core::ItemManager::Recipes()->GetRecipeDataByID(recipeID);
}

float Craft::MaxTime() const { return GetRecipeData()->Time() * static_cast<float>(maxCount); }

float Craft::CurrentCraftTime() const { return static_cast<float>(SecondsSince(startCraftTime)); }

// The yield is per unit: 3 units of a recipe that gives 2 make 6 items. The product saturates
// instead of overflowing.
int Craft::ItemsIn(int units) const {
  return engine::SaturatedProduct(units, GetRecipeData()->Result().Count());
}

// Units earned by time, less those already made. With 5 ordered, 3 still to make, 10 seconds a
// unit and 34 seconds of craft time, 3 are earned and 2 made, so 1 is due.
int Craft::DueUnits() const {
  const double unitTime = GetRecipeData()->Time();
  // A recipe without a duration owes everything at once, and must not reach the division.
  if (unitTime <= 0) return needCount;
  const double earned = std::floor(SecondsSince(startCraftTime) / unitTime);
  // The clamp covers a craft time that has fallen behind the units made, and an absence far longer
  // than the job.
  return engine::Clamp(engine::ToInt(earned - maxCount + needCount), 0, needCount);
}

void Craft::UpdateTime(CraftObject& station, float deltaTime) {
  if (IsFinish()) return;
  // An empty timestamp cannot be counted from, so craft time begins with this tick.
  if (startCraftTime.empty()) SetCraftTime(0);
  if (isBoost || GetRecipeData()->Time() == 0) {
    Produce(station, needCount);
  } else {
    Advance(station, deltaTime);
  }
  StampAndSave(station);
}

void Craft::Advance(CraftObject& station, float deltaTime) {
  const engine::Ref<core::Inventory> fuelSlots = station.FuelInventory();
  // A station without fuel slots never stalls.
  const bool isStalled = fuelSlots && !station.Fuel().Update(station, *fuelSlots, deltaTime);
  station.UpdateCraftView(isStalled);
  if (isStalled) {
    // Takes the tick back out of the craft time: 40 seconds become 39 after a stalled tick of one
    // second.
    SetCraftTime(SecondsSince(startCraftTime) - deltaTime);
  } else if (DueUnits() > 0) {
    // At most one unit a tick. Others that are due stay due, since DueUnits counts from the start
    // of the job.
    Produce(station, 1);
  }
}

// Credits only the fuelled part of the absence. With 500 seconds since the start, 400 of them away
// and fuel for 150, craft time becomes 500 - 400 + 150 = 250. A station without fuel slots is
// credited in full.
void Craft::CalculateOffline(CraftObject& station) {
  if (isBoost || IsFinish()) return;
  if (const engine::Ref<core::Inventory> fuelSlots = station.FuelInventory()) {
    const double away = SecondsSince(lastUpdateCraftTime);
    const double burned = std::min<double>(station.Fuel().GetAllTime(*fuelSlots), away);
    station.Fuel().AddTime(static_cast<float>(burned), *fuelSlots);
    SetCraftTime(SecondsSince(startCraftTime) - away + burned);
  }
  if (const int due = DueUnits(); due > 0) Produce(station, due);
  // Without a new stamp, the next catch-up would count this absence again.
  StampAndSave(station);
}

void Craft::Boost(CraftObject& station) {
  // With the whole duration credited, no time is left, while isBoost makes the next tick produce
  // all remaining units.
  SetCraftTime(MaxTime());
  isBoost = true;
  station.UpdateProperties();
  NotificationManager::RemoveNotification(station.GlobalIdWithLocation());
}

void Craft::Produce(CraftObject& station, int units) {
  needCount -= units;
  const core::FastItem goods = GetRecipeData()->Result().GetItem()->GetFastItem(ItemsIn(units));
  station.GetInventory().AddItem(goods, true);
}

// Writes the start as that many seconds ago, so that SecondsSince gives the same number back.
void Craft::SetCraftTime(double seconds) {
  startCraftTime = Utility::ConvertToString(TimeTick::Now().AddSeconds(-seconds));
}

void Craft::StampAndSave(CraftObject& station) {
  lastUpdateCraftTime = Utility::ConvertToString(TimeTick::Now());
  station.UpdateProperties();
}

}  // namespace objects
