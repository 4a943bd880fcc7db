// How a station works its job: ticks, fuel and the goods that come of them.

#include "engine/assets/localization.h"
#include "game/core/catalogue/recipes_data.h"
#include "game/core/time/time_tick.h"
#include "game/objects/crafting/craft_object.h"
#include "game/online/notifications/notification_manager.h"

namespace objects {
namespace {

using core::TimeTick;
using online::NotificationManager;

constexpr float kLongestJobWithoutReminder = 60;

}  // namespace

// Replaces any earlier job. The completion reminder is skipped for jobs of up to 60 seconds, but
// the fuel reminder is considered for each job.
void CraftObject::StartJob(const core::RecipeData& recipe, int count) {
  craft.emplace(recipe, count);
  if (craft->MaxTime() > kLongestJobWithoutReminder) {
    const std::string name = recipe.Result().GetItem()->NameItem();
    NotificationManager::CreateNotification(GlobalIdWithLocation(),
                                            engine::Translate("Notification", "CraftTitle", name),
                                            engine::Translate("Notification", "CraftText", name),
                                            TimeTick::Now().AddSeconds(craft->MaxTime()));
  }
  RemindOfFuel(craft->MaxTime());
}

// Needs a job whose recipe is still in the catalogue. Boosted jobs and recipes without a duration
// skip the fuel check and make all their units in this one call.
void CraftObject::TickJob(float deltaTime) {
  if (craft->IsFinish()) return;
  if (craft->startCraftTime.empty()) craft->SetCraftTime(0);
  if (craft->isBoost || craft->GetRecipeData()->Time() == 0) {
    Produce(craft->needCount);
  } else {
    AdvanceJob(deltaTime);
  }
  StampJob();
}

void CraftObject::AdvanceJob(float deltaTime) {
  const engine::Ref<core::Inventory> fuelSlots = FuelInventory();
  const bool isStalled = fuelSlots && !fuel.Update(OnUpdatePollution, *fuelSlots, deltaTime);
  UpdateCraftView(isStalled);
  if (isStalled) {
    // Undoes the second that has just passed on the clock, so a stalled job waits at the same
    // craft time instead of earning units.
    craft->SetCraftTime(craft->SecondsSinceStart() - deltaTime);
  } else if (craft->DueUnits() > 0) {
    Produce(1);
  }
}

// A boosted job is left to the next tick, which finishes it without fuel.
void CraftObject::CatchUpJob() {
  if (craft->isBoost || craft->IsFinish()) return;
  if (const engine::Ref<core::Inventory> fuelSlots = FuelInventory()) {
    const double away = craft->SecondsSinceLastUpdate();
    // The job ran until the fuel or the absence ended, whichever came first. Away for 600 seconds
    // with fuel for 90, it gains 90, and the other 510 are taken out of the craft time.
    const double burned = std::min<double>(fuel.GetAllTime(*fuelSlots), away);
    fuel.AddTime(static_cast<float>(burned), *fuelSlots);
    craft->SetCraftTime(craft->SecondsSinceStart() - away + burned);
  }
  if (const int due = craft->DueUnits(); due > 0) Produce(due);
  // Stamped even when nothing was due, because the fuel is already charged for this stretch.
  StampJob();
}

void CraftObject::BoostJob() {
  craft->SetCraftTime(craft->MaxTime());
  craft->isBoost = true;
  UpdateProperties();
  NotificationManager::RemoveNotification(GlobalIdWithLocation());
}

void CraftObject::Produce(int units) {
  // Counted off before the goods go in, so that whatever reacts to the new items finds the job up
  // to date.
  craft->needCount -= units;
  const engine::Ref<core::Item> result = craft->GetRecipeData()->Result().GetItem();
  GetInventory().AddItem(result->GetFastItem(craft->ItemsIn(units)), true);
}

void CraftObject::StampJob() {
  craft->StampUpdate();
  UpdateProperties();
}

}  // namespace objects
