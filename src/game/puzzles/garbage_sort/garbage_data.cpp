/*
 * Registers a kind of garbage as an asset, checks the range of its yield and rolls the yield from
 * that range.
 */
#include "game/puzzles/garbage_sort/garbage_data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "game/core/items/item.h"

namespace puzzles {

ENGINE_REGISTER(GarbageData);

void GarbageData::Describe(engine::Fields<GarbageData>& fields) {
  fields.Required("id", &GarbageData::id);
  fields.Optional("nameGarbage", &GarbageData::nameGarbage);
  fields.Required("garbagePrefab", &GarbageData::garbagePrefab);
  fields.Required("item", &GarbageData::item);
  fields.Optional("minCountItem", &GarbageData::minCountItem);
  fields.Optional("maxnCountItem", &GarbageData::maxnCountItem);
}

void GarbageData::Validate(engine::Problems& problems) const {
  if (minCountItem < 0 || maxnCountItem < minCountItem) {
    problems.push_back("the yield needs 0 <= \"minCountItem\" <= \"maxnCountItem\"");
  }
}

core::FastItem GarbageData::FItem() const {
  // The upper bound is left out of the roll: 2 and 5 give 2, 3 or 4 of the item, while 3 and 3,
  // which Validate lets through, give 3.
  return item->GetFastItem(engine::RandomRange(minCountItem, maxnCountItem));
}

}  // namespace puzzles
