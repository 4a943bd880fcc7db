#include "game/core/items/fast_item.h"

#include "engine/base/fields/fields.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"

namespace core {
namespace {

/// Whether a save's stack can come into play: some of an item that the catalogue lacks would be a
/// stack that nothing can show or use. One that holds none is nothing already, and stays as it is.
/// Without a catalogue any will do.
bool IsPlayable(int id, int count, engine::Mends& mends) {
  const engine::Ref<ItemManager> manager = ItemManager::Registered();
  if (id == kNoItem || count <= 0 || !manager || !manager->Items()) return true;
  if (manager->Items()->GetItemByID(id)) return true;
  mends.Note(fmt::format("there is no item {}, so the stack is empty", id));
  return false;
}

void MendAdditive(FastItemAdditive& stack, engine::Mends& mends) {
  if (!IsPlayable(stack.id, stack.count, mends)) stack = FastItemAdditive::None();
}

void MendStack(FastItem& stack, engine::Mends& mends) {
  if (!IsPlayable(stack.id, stack.count, mends)) stack = FastItem::None();
}

}  // namespace

void FastItemAdditive::Describe(engine::Fields<FastItemAdditive>& fields) {
  fields.Optional("id", &FastItemAdditive::id);
  fields.Optional("type", &FastItemAdditive::type);
  fields.Optional("count", &FastItemAdditive::count).Within(0);
  fields.Mend(&MendAdditive);
}

FastItem FastItemAdditive::GetFastItem() const { return {id, GetItemType(), count}; }

void FastItem::Describe(engine::Fields<FastItem>& fields) {
  fields.Optional("id", &FastItem::id);
  fields.Optional("type", &FastItem::type);
  fields.Optional("count", &FastItem::count).Within(0);
  fields.Optional("lifetime", &FastItem::lifetime);
  fields.Optional("additiveItems", &FastItem::additiveItems);
  fields.Mend(&MendStack);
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
