/*
 * Times a sorting job by the game clock. The constructor stores the start as text, and
 * `CurrentTime` turns that text back into a date on each call, so nothing has to tick between
 * calls. `IsFinish` compares the result with `maxTime` and keeps the outcome in a saved flag.
 */
#include "game/core/records/sort.h"

#include "engine/base/fields/fields.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {

void Sort::Describe(engine::Fields<Sort>& fields) {
  fields.Optional("itemId", &Sort::itemId);
  fields.Optional("garbageItemDatas", &Sort::garbageItemDatas);
  fields.Optional("maxTime", &Sort::maxTime);
  fields.Optional("startSortRecipe", &Sort::startSortRecipe);
  fields.Optional("isFinished", &Sort::isFinished);
}

Sort::Sort(int itemId, std::vector<core::FastItem> garbageItemDatas, float maxTime)
    : itemId(itemId),
      garbageItemDatas(std::move(garbageItemDatas)),
      maxTime(maxTime),
      startSortRecipe(core::Utility::ConvertToString(core::TimeTick::Now())) {}

float Sort::CurrentTime() const {
  const engine::DateTime start = core::Utility::ConvertToDateTime(startSortRecipe);
  return static_cast<float>((core::TimeTick::Now() - start).TotalSeconds());
}

bool Sort::IsFinish() {
  // With a `maxTime` of 60, 59.5 seconds give false and exactly 60 finish the job. `IsFinished`
  // stays false until this has been called.
  if (CurrentTime() < maxTime) return false;
  isFinished = true;
  return true;
}

}  // namespace core
