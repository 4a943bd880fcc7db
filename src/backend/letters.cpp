/*
 * Rebuilds letters in a fixed shape and puts letters into a saved state. `CheckedLetter` copies
 * just the members it knows, each through a check that fills in a default or throws, so unknown
 * members are dropped. `AppendLetters` makes no such checks and stores letters as they come, so
 * they have to be checked before.
 */
#include "backend/letters.h"

#include <cmath>

#include "engine/base/error.h"

namespace backend {
namespace {

using engine::Error;
using engine::Value;

constexpr size_t kLongestText = 1000;  ///< Bytes of a letter's key or quest name.
constexpr size_t kMostItems = 32;
constexpr double kLargestCount = 1'000'000;
constexpr double kLargestId = 1 << 30;

/// Null, or an empty list or record, which JSON from Lua cannot tell apart.
bool IsEmpty(const Value& value) {
  return value.IsNull() || (value.IsList() && value.AsList().empty()) ||
         (value.IsRecord() && value.AsRecord().empty());
}

// A null member counts as left out. The result is a copy, since the fallback may be a temporary of
// the caller.
Value Member(const Value& record, std::string_view name, const Value& fallback) {
  const Value* member = record.Find(name);
  return member && !member->IsNull() ? *member : fallback;
}

std::string Text(const Value& record, std::string_view name, const Value& fallback = "") {
  const Value value = Member(record, name, fallback);
  if (!value.IsString()) throw Error("its {} is no text", name);
  if (value.AsString().size() > kLongestText) throw Error("its {} is too long", name);
  return value.AsString();
}

// A member left out reads as 0, so a `lowest` above 0 would make it required. 1.5 fails against
// its floor, NaN fails since it equals nothing, and infinity passes the floor but fails the upper
// bound.
std::int64_t Whole(const Value& record, std::string_view name, double lowest, double highest) {
  const Value value = Member(record, name, 0);
  if (!value.IsNumber() || value.AsNumber() != std::floor(value.AsNumber()) ||
      value.AsNumber() < lowest || value.AsNumber() > highest) {
    throw Error("its {} is no whole number from {} to {}", name, lowest, highest);
  }
  return value.AsInteger();
}

Value CheckedItem(const Value& item) {
  if (!item.IsRecord()) throw Error("an item is no record");
  // Whatever `additiveItems` the given item has, the checked one gets an empty list.
  return Value::Members{{"id", Whole(item, "id", 0, kLargestId)},
                        {"type", Whole(item, "type", 0, kLargestId)},
                        {"count", Whole(item, "count", 0, kLargestCount)},
                        {"lifetime", Text(item, "lifetime")},
                        {"additiveItems", Value::List()}};
}

}  // namespace

Value CheckedLetter(const Value& letter) {
  if (!letter.IsRecord()) throw Error("a letter is a record");
  if (!letter.Find("text")) throw Error("a letter needs its text");

  const Value items = Member(letter, "items", Value::List());
  if (!items.IsList() && !IsEmpty(items)) throw Error("its items are no list");
  if (items.AsList().size() > kMostItems) throw Error("it has more than {} items", kMostItems);
  Value::List checkedItems;
  for (const Value& item : items.AsList()) checkedItems.push_back(CheckedItem(item));

  const Value isRead = Member(letter, "isRead", false);
  if (!isRead.IsBool()) throw Error("its isRead is no boolean");
  return Value::Members{{"text", Text(letter, "text")},
                        {"typeLetter", Whole(letter, "typeLetter", 0, 1)},
                        {"items", std::move(checkedItems)},
                        {"questName", Text(letter, "questName")},
                        {"isRead", isRead}};
}

bool AppendLetters(Value& state, const Value::List& letters) {
  if (!state.IsRecord()) return false;
  Value* mail = state.Find("mail");
  // An empty list here may have been an empty record in Lua, so it is replaced by a record, not
  // refused.
  if (!mail || IsEmpty(*mail)) mail = &state.Set("mail", Value::Members{});
  // No false follows a change: each `Set` makes just the shape that the check after it asks for,
  // and newly made mail has no `data` that could fail.
  if (!mail->IsRecord()) return false;
  Value* list = mail->Find("data");
  if (!list || IsEmpty(*list)) list = &mail->Set("data", Value::List());
  if (!list->IsList()) return false;
  for (const Value& letter : letters) list->AsList().push_back(letter);
  return true;
}

}  // namespace backend
