#include "game/core/items/fast_item.h"

#include "engine/base/fields/fields.h"
#include "game/core/utility.h"

namespace core {

void FastItemAdditive::Describe(engine::Fields<FastItemAdditive>& fields) {
  fields.Optional("id", &FastItemAdditive::id);
  fields.Optional("type", &FastItemAdditive::type);
  fields.Optional("count", &FastItemAdditive::count);
}

FastItem FastItemAdditive::GetFastItem() const { return {id, GetItemType(), count}; }

void FastItem::Describe(engine::Fields<FastItem>& fields) {
  fields.Optional("id", &FastItem::id);
  fields.Optional("type", &FastItem::type);
  fields.Optional("count", &FastItem::count);
  fields.Optional("lifetime", &FastItem::lifetime);
  fields.Optional("additiveItems", &FastItem::additiveItems);
}

FastItem::FastItem(int id, ItemType itemType, int count, Additives additiveItems,
                   std::string lifetime)
    : id(id),
      type(static_cast<int>(itemType)),
      count(count),
      lifetime(std::move(lifetime)),
      additiveItems(std::make_shared<Additives>(std::move(additiveItems))) {}

FastItem::FastItem(int id, ItemType itemType, int count, Additives additiveItems,
                   engine::DateTime lifetime)
    : FastItem(id, itemType, count, std::move(additiveItems), Utility::ConvertToString(lifetime)) {}

engine::DateTime FastItem::Lifetime() const {
  if (HasLifetime()) return Utility::ConvertToDateTime(lifetime);
  return *engine::DateTime::From(9999, 12, 31, 23, 59, 59);
}

}  // namespace core
