/*
 * Converts item types between their stored form and the enum. Content may spell a type as a name
 * or a list of names, looked up in one table; other values are read as a plain integer, the form
 * that Write produces.
 */
#include "game/core/items/item_type.h"

#include "engine/base/fields/codecs.h"

namespace engine {
namespace {

using core::ItemType;

constexpr std::pair<std::string_view, ItemType> kTypeNames[] = {
    {"None", ItemType::None},
    {"Food", ItemType::Food},
    {"Resources", ItemType::Resources},
    {"Head", ItemType::Head},
    {"Body", ItemType::Body},
    {"Backpack", ItemType::Backpack},
    {"Weapon", ItemType::Weapon},
    {"Tool", ItemType::Tool},
    {"Money", ItemType::Money},
    {"Trash", ItemType::Trash},
    {"Hoverboard", ItemType::Hoverboard},
};

// The match is exact, case included, and an unknown name throws instead of falling back to None.
ItemType TypeNamed(std::string_view wanted) {
  for (const auto& [name, type] : kTypeNames) {
    if (name == wanted) return type;
  }
  throw Error("ItemType has no value \"{}\"", wanted);
}

}  // namespace

void Codec<ItemType>::Read(ItemType& to, const Value& value, Reading reading) {
  if (reading.IsContent() && value.IsString()) {
    to = TypeNamed(value.AsString());
  } else if (reading.IsContent() && value.IsList()) {
    // Starting from None lets the list alone decide the bits: Food and Tool together give a mask
    // with both, and an empty list gives None.
    to = ItemType::None;
    for (const Value& name : value.AsList()) to = to | TypeNamed(name.AsString());
  } else {
    int bits = 0;
    Codec<int>::Read(bits, value, reading);
    to = static_cast<ItemType>(bits);
  }
}

void Codec<ItemType>::Write(ItemType from, JsonWriter& writer) {
  Codec<int>::Write(static_cast<int>(from), writer);
}

}  // namespace engine
