#pragma once

#include "engine/base/fields/type_info.h"

namespace core {

/// The kind of an item. Stocks and catalogue queries join several into a set with `|`.
enum class ItemType {
  None = 0,
  Food = 1,
  Resources = 2,
  Head = 4,
  Body = 8,
  Backpack = 16,
  Weapon = 32,
  Tool = 64,
  Money = 128,
  Trash = 256,
  Hoverboard = 512,
};

constexpr ItemType operator|(ItemType a, ItemType b) {
  return static_cast<ItemType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether `type` belongs to the set `types`. `None` belongs only to the empty set.
constexpr bool IsAmong(ItemType type, ItemType types) {
  return type == types || (static_cast<int>(type) & static_cast<int>(types)) != 0;
}

enum class RareItemType { Defoult, Rare, Uncommon, Epic };

/// Gold, crystals and tickets.
enum class MoneyType { Soft, Hard, Ticket };

}  // namespace core

namespace engine {

template <class T>
struct Codec;

/// Written as a number. Content gives a name, or a list of names for a set.
template <>
struct Codec<core::ItemType> {
  static void Read(core::ItemType& to, const Value& value, Reading reading);
  static void Write(core::ItemType from, JsonWriter& writer);
  static void Copy(core::ItemType from, core::ItemType& to, const Copies&) { to = from; }
};

}  // namespace engine
